// The style controls of the tape inlay designer: choosing the element they act on, the
// font, size and flags, the colours, the divide line, the side marks and transparency.

#include "frmInlay.h"

#include "InlayControls.h"
#include "InlayRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>

// Returns Inner or Outer only when its button is checked; in every other case, including neither
// button checked, the style controls act on the tracks.
frmInlay::Element frmInlay::selectedElement() const
{
    if (optInner->isChecked())
        return Element::Inner;
    if (optOuter->isChecked())
        return Element::Outer;
    return Element::Songs;
}

// The tracks have no single box of their own, so txtA stands for them. Its font and colours are
// what the controls show and what the colour panels take back after a change.
QTextEdit *frmInlay::sourceOf(Element element) const
{
    switch (element) {
    case Element::Inner: return txtInner;
    case Element::Outer: return txtOuter;
    case Element::Songs: break;
    }
    return txtA;
}

// A label or outer element is styled alone, but the tracks spread each change over several
// widgets. For example, Underline on the tracks reaches txtA, txtB, lblNRA and lblNRB but not the
// side marks, and BackColor also repaints pnlInlay. txtA is always first in the list, which the
// colour code depends on.
QList<QWidget *> frmInlay::targets(Property property) const
{
    const Element element = selectedElement();
    if (element != Element::Songs)
        return {sourceOf(element)};
    // The members of the tracks that each control reaches.
    QList<QWidget *> members{txtA, txtB};
    switch (property) {
    case Property::FontName: members << lblAMark << lblBMark; break;
    case Property::FontSize: break;
    case Property::Bold:
    case Property::Italic:
    case Property::ForeColor: members << lblAMark << lblBMark << lblNRA << lblNRB; break;
    case Property::Underline: members << lblNRA << lblNRB; break;
    case Property::BackColor: members << lblAMark << lblBMark << pnlInlay; break;
    }
    return members;
}

void frmInlay::selectElement(Element element)
{
    // Transparency applies only to the track lists, so the box is usable only while the tracks are
    // selected.
    chkTransparent->setEnabled(element == Element::Songs);
    const QTextEdit *source = sourceOf(element);
    // The panels are filled from the element's current colours so the next change starts from what
    // is shown.
    pnlColor->setFill(InlayStyle::backColor(source));
    pnlFontColor->setFill(InlayStyle::foreColor(source));
    // Each box or list that changes applies its new value to the element, as a click would.
    chkBold->setChecked(source->font().bold());
    chkUnderline->setChecked(source->font().underline());
    chkItalic->setChecked(source->font().italic());
    InlayLists::selectSize(cboFontSize, source->font().pointSizeF());
    InlayLists::selectFont(cboFont, source->font().family());
}

void frmInlay::cboFont_Click()
{
    // An index below zero means no font is chosen, and nothing is changed.
    if (cboFont->currentIndex() < 0)
        return;
    for (QWidget *w : targets(Property::FontName))
        InlayStyle::setFontName(w, cboFont->currentText());
}

void frmInlay::cboFontSize_Click()
{
    // If the size text has no leading number, every target keeps its size.
    const std::optional<double> size = InlayRules::leadingNumber(cboFontSize->currentText());
    if (!size)
        return;
    for (QWidget *w : targets(Property::FontSize))
        InlayStyle::setFontSize(w, *size);
}

void frmInlay::fontFlag_Click(Property property, QCheckBox *box)
{
    // A partly checked box counts as on.
    const bool on = box->checkState() != Qt::Unchecked;
    for (QWidget *w : targets(property)) {
        if (property == Property::Bold)
            InlayStyle::setBold(w, on);
        else if (property == Property::Italic)
            InlayStyle::setItalic(w, on);
        else
            InlayStyle::setUnderline(w, on);
    }
}

void frmInlay::colourPanel_MouseUp(Panel3D *panel, Property property, int button)
{
    // The right button opens no dialog and changes no element. It only swaps the panel's caption
    // colour between black and white through toggledBlackWhite.
    if (button == 2) {
        panel->setCaptionColour(InlayStyle::toggledBlackWhite(panel->captionColour()));
        return;
    }
    // A cancelled choice changes nothing.
    if (button != 1 || !CMDialog1->ShowColor(this))
        return;
    const bool background = property == Property::BackColor;
    auto colourOf = [background](const QWidget *w) {
        return background ? InlayStyle::backColor(w) : InlayStyle::foreColor(w);
    };
    QTextEdit *source = sourceOf(selectedElement());
    const QList<QWidget *> members = targets(property);
    // The first member takes the dialog's colour and hands its own on to the others.
    for (QWidget *w : members) {
        // This works only because the source comes first in members. By the time the later members
        // are reached, the source already holds the chosen colour, so each of them reads it back
        // from the source.
        const QColor colour = w == source ? CMDialog1->Color : colourOf(source);
        background ? InlayStyle::setBackColor(w, colour) : InlayStyle::setForeColor(w, colour);
    }
    // The panel is filled from the source after the change, not from the dialog, so it shows the
    // colour the element actually took.
    panel->setFill(colourOf(source));
}

void frmInlay::pnlDLineColor_Click()
{
    // If the dialog is cancelled, the line and its panel keep their colour.
    if (!CMDialog1->ShowColor(this))
        return;
    Line1->setBorderColor(CMDialog1->Color);
    pnlDLineColor->setFill(Line1->borderColor());
}

void frmInlay::chkSideMarks_Click()
{
    // A checked box hides the marks. While they are hidden, their left-placement box is disabled
    // because it has nothing to move.
    const bool hide = chkSideMarks->isChecked();
    lblAMark->setVisible(!hide);
    lblBMark->setVisible(!hide);
    chkSideMarkLeft->setEnabled(!hide);
}

void frmInlay::chkBorders_Click()
{
    // Both marks follow the same box, so they always share one border style.
    InlayStyle::setSingleBorder(lblAMark, chkBorders->isChecked());
    InlayStyle::setSingleBorder(lblBMark, chkBorders->isChecked());
}

void frmInlay::chkSideMarkLeft_Click()
{
    // The places are in twips and are converted to pixels. Only the x positions change; each mark
    // and note keeps its height on the face.
    const InlayRules::SideMarkPlaces at = InlayRules::sideMarkPlaces(chkSideMarkLeft->isChecked());
    lblAMark->move(Twips::toPx(at.markA), lblAMark->y());
    lblBMark->move(Twips::toPx(at.markB), lblBMark->y());
    lblNRA->move(Twips::toPx(at.noteA), lblNRA->y());
    lblNRB->move(Twips::toPx(at.noteB), lblNRB->y());
}

void frmInlay::chkTransparent_Click()
{
    const bool transparent = chkTransparent->isChecked();
    // The labels get a copy of the lists only when transparency is switched on. Later edits to
    // txtA or txtB reach the labels only after the box is switched off and on again.
    if (transparent) {
        InlayStyle::copyToTransparent(txtA, lblA);
        InlayStyle::copyToTransparent(txtB, lblB);
    }
    lblA->setVisible(transparent);
    lblB->setVisible(transparent);
    txtA->setVisible(!transparent);
    txtB->setVisible(!transparent);
    // The side marks lose their opaque fill while the lists are transparent and get it back when
    // they are not.
    InlayStyle::setOpaque(lblAMark, !transparent);
    InlayStyle::setOpaque(lblBMark, !transparent);
}
