#pragma once

#include "InlayControls.h"
#include "ROTATEFONT.h"
#include "platform/forms/Form.h"
#include "platform/forms/RecordCommands.h"

#include <memory>
#include <optional>

class CommonDialog;
class InlayPicture;
class Panel3D;
class TrackListBox;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTextEdit;
class QTimer;
class SpineLayer;

// The designer as the Tools menu opens it: the one open brought forward.
struct CDInlayRequest
{
    static constexpr const char *kWindow = "frmCDInlay";
};

// The CD inlay designer: one face of a CD case insert (the back with its spine, or the
// front) at its printed size, with a picture, a title line, the track list and an artist
// line, beside the controls that fill, move, style and print it. One window for the whole
// program; nothing is kept when it closes.
class frmCDInlay : public Form, public RecordCommands, public StyleControls
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmCDInlay";
    frmCDInlay();
    ~frmCDInlay() override;

    // The inlay.
    QFrame *Frame1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *lblTitle = nullptr;
    TrackListBox *txtTracks = nullptr;
    QLabel *lblTracks = nullptr;
    QLabel *lblArtist = nullptr;

    // The controls.
    QFrame *fraButtons = nullptr;
    Panel3D *SSPanel1 = nullptr;
    QRadioButton *optInnerFace = nullptr;
    QRadioButton *optOuterFace = nullptr;
    QPushButton *cmdRemove = nullptr;
    QPushButton *cmdPicture = nullptr;
    QCheckBox *chkBorder = nullptr;
    Panel3D *SSPanel3 = nullptr;
    QRadioButton *optSpine = nullptr;
    QRadioButton *optSongs = nullptr;
    QRadioButton *optArtist = nullptr;
    QRadioButton *optTitle = nullptr;
    QSlider *sldHorizontal = nullptr;
    QSlider *sldVertical = nullptr;
    QPushButton *cmdTracks = nullptr;
    QPushButton *cmdText = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdClose = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *tmrPrinter = nullptr;
    CommonDialog *CMDialog1 = nullptr;

    // Narrows the window to the face in use; the print follows on tmrPrinter's tick.
    void PrintInlay();

    // The timers' ticks: the spine is drawn on Timer1's second, the print sent on tmrPrinter's.
    void Timer1_Timer();
    void tmrPrinter_Timer();

    bool isOuterFace() const { return OuterFace; }
    bool isPrinting() const { return Printing; }
    // The window's own text colour, which the spine text is drawn in.
    QColor windowForeColor() const { return m_foreColor; }
    // The spine's font, made on first use.
    const ROTATEFONT *spineFont() const { return SpineFont ? &*SpineFont : nullptr; }

    // What the main window offers for it on the Data menu and toolbar, and when.
    Commands recordCommands() const override { return Print; }
    void carryOut(Command command) override
    {
        if (command == Print)
            PrintInlay();
    }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool &cancel) override;
    void Form_Resize() override;

private:
    enum class Element { Spine, Songs, Artist, Title };

    // Layout (frmCDInlay.cpp).
    void buildInlay();
    void buildControls();
    void wire();

    // Faces, elements, sliders, tracks (frmCDInlay.cpp).
    void optInnerFace_Click() { setFace(false); }
    void optOuterFace_Click() { setFace(true); }
    void setFace(bool outer);
    int faceWidth() const;
    // The controls frame at its place for the face in use.
    void placeButtons();
    Element chosenElement() const;
    void optTitle_Click() { chooseElement(Element::Title); }
    void optArtist_Click() { chooseElement(Element::Artist); }
    void optSongs_Click() { chooseElement(Element::Songs); }
    void optSpine_Click() { chooseElement(Element::Spine); }
    void chooseElement(Element element);
    // Dragging a thumb moves the element as a change of value does.
    void sldHorizontal_Change();
    void sldHorizontal_Scroll() { sldHorizontal_Change(); }
    void sldVertical_Change();
    void sldVertical_Scroll() { sldVertical_Change(); }
    QList<QWidget *> movedElements() const;
    void cmdTracks_Click();
    void cmdClose_Click();

    // Styling.
    QWidget *styleTarget() const;
    QLabel *labelTarget() const;
    void cboFont_Click();
    void cboFontSize_Click();
    void chkBold_Click() { fontFlag_Click(chkBold); }
    void chkItalic_Click() { fontFlag_Click(chkItalic); }
    void chkUnderline_Click() { fontFlag_Click(chkUnderline); }
    void fontFlag_Click(QCheckBox *box);
    void chkBorder_Click();
    void chkTransparent_Click();
    void pnlColor_MouseUp(int button) { colourPanel_MouseUp(pnlColor, true, button); }
    void pnlFontColor_MouseUp(int button) { colourPanel_MouseUp(pnlFontColor, false, button); }
    void colourPanel_MouseUp(Panel3D *panel, bool background, int button);
    void cmdPicture_Click();
    void cmdRemove_Click();
    void setElementColour(bool background, const QColor &colour);
    QColor elementColour(bool background) const;

    // The Text button and printing.
    // The outer width the window is narrowed to for printing the face in use.
    int printWidth() const;
    void cmdText_Click();
    void cmdPrint_Click() { PrintInlay(); }
    void askSpineText();
    void askLineText(QLabel *line);

    bool OuterFace = true;
    bool Printing = false;
    QString SpineText;
    bool SpineUp = false;
    std::optional<ROTATEFONT> SpineFont;
    int SpineTicks = 0;
    double m_windowFontSize = 0;
    QColor m_foreColor = Qt::black;
    SpineLayer *m_spine = nullptr;
    std::unique_ptr<InlayPicture> m_picture;
};
