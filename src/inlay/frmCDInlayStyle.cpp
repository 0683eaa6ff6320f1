// The style controls of the CD inlay designer: font, size and flags, border,
// transparency and colours of the chosen element.

#include "frmCDInlay.h"

#include "InlayControls.h"
#include "InlayRules.h"
#include "platform/filelists/PickFile.h"
#include "shell/SharedRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>

// Maps the chosen element to the widget the style controls change. The spine has no widget and
// gives null: colours then act on the window itself, and fonts wait for the Text button.
QWidget *frmCDInlay::styleTarget() const
{
    switch (chosenElement()) {
    case Element::Artist: return lblArtist;
    case Element::Title: return lblTitle;
    case Element::Songs: return txtTracks;
    case Element::Spine: break;
    }
    return nullptr;
}

// Only the title and artist lines are labels. The tracks and the spine give null, so the border
// and opacity controls pass over them.
QLabel *frmCDInlay::labelTarget() const
{
    const Element element = chosenElement();
    return element == Element::Artist ? lblArtist : element == Element::Title ? lblTitle : nullptr;
}

void frmCDInlay::cboFont_Click()
{
    if (QWidget *target = styleTarget(); target && cboFont->currentIndex() >= 0)
        InlayStyle::setFontName(target, cboFont->currentText());
}

void frmCDInlay::cboFontSize_Click()
{
    // With Spine chosen the size waits for the Text button, which reads it.
    const std::optional<double> size = InlayRules::leadingNumber(cboFontSize->currentText());
    if (QWidget *target = styleTarget(); target && size)
        InlayStyle::setFontSize(target, *size);
}

void frmCDInlay::fontFlag_Click(QCheckBox *box)
{
    QWidget *target = styleTarget();
    if (!target)
        return;
    // A partly checked box counts as on.
    const bool on = box->checkState() != Qt::Unchecked;
    if (box == chkBold)
        InlayStyle::setBold(target, on);
    else if (box == chkItalic)
        InlayStyle::setItalic(target, on);
    else
        InlayStyle::setUnderline(target, on);
}

void frmCDInlay::chkBorder_Click()
{
    if (QLabel *line = labelTarget())
        InlayStyle::setSingleBorder(line, chkBorder->isChecked());
}

// A label only changes its opacity. For the tracks, the list is swapped with its label copy, and
// with the spine chosen nothing happens.
void frmCDInlay::chkTransparent_Click()
{
    const bool transparent = chkTransparent->isChecked();
    if (QLabel *line = labelTarget()) {
        InlayStyle::setOpaque(line, !transparent);
        return;
    }
    if (chosenElement() != Element::Songs)
        return;
    if (transparent) {
        InlayStyle::copyToTransparent(txtTracks, lblTracks);
        // The copy's own rule for its text: trimmed, each ampersand doubled.
        lblTracks->setText(DoubleAmpersands(txtTracks->toPlainText()));
        // The copy takes the list's place on the inlay while the list itself is hidden.
        lblTracks->show();
        txtTracks->hide();
    } else {
        lblTracks->hide();
        txtTracks->show();
    }
}

// The spine reads the window's background and the stored text colour, which Timer1_Timer draws it
// in.
QColor frmCDInlay::elementColour(bool background) const
{
    const QWidget *target = styleTarget();
    if (!target) // the spine: the window's own colours
        return background ? InlayStyle::backColor(this) : m_foreColor;
    return background ? InlayStyle::backColor(target) : InlayStyle::foreColor(target);
}

void frmCDInlay::setElementColour(bool background, const QColor &colour)
{
    QWidget *target = styleTarget();
    if (!target) {
        if (background)
            InlayStyle::setBackColor(this, colour);
        else
            m_foreColor = colour;
        return;
    }
    // Changing the tracks' colours also recolours Frame1 with the colour the tracks end up with.
    background ? InlayStyle::setBackColor(target, colour) : InlayStyle::setForeColor(target, colour);
    // The whole inlay takes the tracks' colours.
    if (target == txtTracks)
        background ? InlayStyle::setBackColor(Frame1, elementColour(true))
                   : InlayStyle::setForeColor(Frame1, elementColour(false));
}

void frmCDInlay::colourPanel_MouseUp(Panel3D *panel, bool background, int button)
{
    // The right button toggles black and white. The left button opens the colour dialog, and any
    // other button does nothing.
    if (button == 2) {
        // The background panel's caption, but the text panel's own fill.
        if (background)
            panel->setCaptionColour(InlayStyle::toggledBlackWhite(panel->captionColour()));
        else
            panel->setFill(InlayStyle::toggledBlackWhite(panel->fill()));
        return;
    }
    // A cancelled choice changes nothing.
    if (button != 1 || !CMDialog1->ShowColor(this))
        return;
    setElementColour(background, CMDialog1->Color);
    // The panel shows the colour the element now has, not the one the dialog returned.
    panel->setFill(elementColour(background));
}

void frmCDInlay::cmdPicture_Click() { m_picture->pick(Pickers::CDInlay); }
void frmCDInlay::cmdRemove_Click() { m_picture->toggle(); }
