#pragma once

#include "InlayControls.h"
#include "platform/forms/Form.h"
#include "platform/forms/RecordCommands.h"

#include <QList>

#include <memory>

class CommonDialog;
class InlayPicture;
class LineControl;
class Panel3D;
class PressLabel;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;

// The designer as the Tools menu opens it: a new one for each request.
struct TapeInlayRequest
{
    static constexpr const char *kWindow = "frmInlay";
    static constexpr bool kNewEach = true;
};

// The tape inlay designer: the face of a cassette's paper inlay (side A and side B track
// lists with their noise-reduction notes and side marks, a spine label, an outer label, a
// divide line and a picture behind them) beside the controls that fill, style and print
// it. A new window on every menu choice; nothing is kept when it closes.
class frmInlay : public Form, public RecordCommands, public StyleControls
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmInlay";
    frmInlay();
    ~frmInlay() override;

    // The face and its elements.
    QFrame *pnlForm = nullptr;
    QFrame *pnlInlay = nullptr;
    QLabel *Image1 = nullptr;
    LineControl *Line1 = nullptr;
    QLabel *lblA = nullptr;
    QLabel *lblB = nullptr;
    PressLabel *lblNRA = nullptr;
    PressLabel *lblNRB = nullptr;
    QLabel *lblAMark = nullptr;
    QLabel *lblBMark = nullptr;
    QTextEdit *txtA = nullptr;
    QTextEdit *txtB = nullptr;
    QTextEdit *txtInner = nullptr;
    QTextEdit *txtOuter = nullptr;

    // The controls beside it.
    Panel3D *SSPanel1 = nullptr;
    QRadioButton *optInnerFace = nullptr;
    QRadioButton *optOuterFace = nullptr;
    QPushButton *cmdRemove = nullptr;
    QPushButton *cmdPicture = nullptr;
    Panel3D *SSPanel2 = nullptr;
    QCheckBox *chkDivideLine = nullptr;
    Panel3D *pnlDLineColor = nullptr;
    QRadioButton *optLine = nullptr;
    QRadioButton *optDot = nullptr;
    QRadioButton *optDashDot = nullptr;
    QCheckBox *chkSideMarks = nullptr;
    QCheckBox *chkSideMarkLeft = nullptr;
    QCheckBox *chkBorders = nullptr;
    Panel3D *SSPanel3 = nullptr;
    QRadioButton *optInner = nullptr;
    QRadioButton *optOuter = nullptr;
    QRadioButton *optSongs = nullptr;
    QPushButton *cmdTracks = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdClose = nullptr;
    CommonDialog *CMDialog1 = nullptr;

    // Narrows the window to its face, prints the face and widens the window again.
    void PrintInlay();

    bool isPrinting() const { return PrintingInlay; }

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
    // The three elements the style controls act on.
    enum class Element { Inner, Outer, Songs };
    // What a style control changes; for the tracks each reaches its own members.
    enum class Property { FontName, FontSize, Bold, Italic, Underline, ForeColor, BackColor };

    // Layout (frmInlay.cpp).
    void buildFace();
    void buildControls();
    void buildStyleControls(QWidget *box);
    void setTabChain();
    void wire();

    // Faces, notes, tracks (frmInlay.cpp).
    void optInnerFace_Click();
    void optOuterFace_Click();
    // The spine and outer labels with their options and the picture button: the outer face's.
    void offerLabels(bool offered);
    void setListHeights(int height, int lineEnd);
    void noiseReduction_Click(PressLabel *note);
    void cmdTracks_Click();

    // Styling.
    Element selectedElement() const;
    QTextEdit *sourceOf(Element element) const;
    QList<QWidget *> targets(Property property) const;
    void selectElement(Element element);
    void cboFont_Click();
    void cboFontSize_Click();
    void fontFlag_Click(Property property, QCheckBox *box);
    void colourPanel_MouseUp(Panel3D *panel, Property property, int button);
    void pnlDLineColor_Click();
    void chkSideMarks_Click();
    void chkBorders_Click();
    void chkSideMarkLeft_Click();
    void chkTransparent_Click();

    bool PictureWasShown = false;
    bool RemoveWasEnabled = false;
    bool PrintingInlay = false;
    std::unique_ptr<InlayPicture> m_picture;
};
