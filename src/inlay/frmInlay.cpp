/*
 * Builds and runs the tape inlay designer: a face panel at the window's left holding a picture, a
 * dotted divide line, two track lists with label copies behind them, A and B side marks, two
 * clickable notes and the inner and outer one-line labels, with the controls on a panel to its
 * right. The constructor builds the face, then the controls, then the tab chain, dialog and
 * picture helper, and wires signals last, because each step uses widgets the one before made. The
 * face options switch between the outer face and the inner face, which has taller lists, no labels
 * and no picture. The style controls act through selectedElement and targets(), which map the
 * chosen element and the property changed to the widgets that take it. Printing sets PrintingInlay
 * so that Form_Resize leaves the narrowed window alone until the face has printed.
 */
#include "frmInlay.h"

#include "InlayControls.h"
#include "InlayRules.h"
#include "frmSidePicker.h"
#include "frmTrkInlay.h"
#include "platform/fields/ControlEvents.h"
#include "platform/filelists/PickFile.h"
#include "platform/forms/CaptionFit.h"
#include "platform/forms/Controls.h"
#include "platform/forms/WindowPlacement.h"
#include "platform/print/PrintWindow.h"
#include "shell/AppState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// The window's outer size in twips, set in the constructor, again in Form_Load, and held by
// Form_Resize whenever no print is running.
constexpr int kWidth = 9195;
constexpr int kHeight = 5835;
// The face, at the window's left edge.
constexpr int kFaceWidth = 5790;
// The face panel's size in twips: 5790 wide, so the controls, which start at x 5925, stand clear
// of it.
constexpr int kFaceHeight = 5415;
// Narrowed for printing, the window shows the face whole and the controls beside it not at all.
constexpr int kPrintWidth = kFaceWidth + Form::kBorderWidthTwips;
// The spine and outer labels line up with the two track lists above them.
constexpr int kListsLeft = 75;
// From the left of list A (75) to the right of list B (2925 + 2790 = 5715), so the labels are 5715
// - 75 = 5640 twips wide.
constexpr int kListsWidth = 2925 + 2790 - kListsLeft;

// Readies a face text box: plain text only, in the design font at the given points, with its text
// centred on request.
void textBox(QTextEdit *t, double points, bool centred = false)
{
    t->setAcceptRichText(false);
    // Tab goes on along the window's tab order, as in every text box of the program; it
    // never types a tab into the inlay.
    t->setTabChangesFocus(true);
    // With both bars off, no scroll bar is ever drawn on the face, however much text the box
    // holds.
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    InlayStyle::startElement(t, InlayStyle::designFont(points));
    if (centred) {
        // Only the alignment: the box keeps its own way of breaking lines.
        QTextOption option = t->document()->defaultTextOption();
        option.setAlignment(Qt::AlignHCenter);
        t->document()->setDefaultTextOption(option);
    }
}

// Readies a face label with its caption and font; every label starts not opaque.
void faceLabel(QLabel *l, const char *caption, const QFont &font)
{
    l->setText(QString::fromLatin1(caption));
    // A track title such as "<Live>" is text to print, never markup.
    l->setTextFormat(Qt::PlainText);
    InlayStyle::startElement(l, font);
    InlayStyle::setOpaque(l, false);
}

} // namespace

// The steps run in order: setTabChain and wire reach widgets that buildFace and buildControls
// make, and InlayPicture needs Image1 and cmdRemove to exist first.
frmInlay::frmInlay() : Form(QString::fromLatin1(kName))
{
    setCaption(QStringLiteral(" Tape Inlay Designer"));
    setFont(InlayStyle::designFont(8.25)); // the window's font, which its controls take
    resizeTwips(kWidth, kHeight);
    // The panel under the whole window; both the face and the controls are made on it.
    Controls::make<&frmInlay::pnlForm>(this, {0, 0, 9015, 5490});
    pnlForm->setAutoFillBackground(true);
    InlayStyle::setBackColor(pnlForm, InlayStyle::buttonFace());
    buildFace();
    buildControls();
    setTabChain();
    Controls::make<&frmInlay::CMDialog1>(this, {});
    m_picture = std::make_unique<InlayPicture>(Image1, cmdRemove);
    wire();
}

frmInlay::~frmInlay() = default;

void frmInlay::buildFace()
{
    // The face at the panel's top left corner. PrintInlay prints exactly this rectangle.
    Controls::make<&frmInlay::pnlInlay>(this, {0, 0, kFaceWidth, kFaceHeight, pnlForm});
    pnlInlay->setAutoFillBackground(true);
    InlayStyle::setBackColor(pnlInlay, Qt::white);
    // Stacked as the face shows them: the picture behind all, the line and the labels
    // over it, the text boxes in front.
    Controls::make<&frmInlay::Image1>(this, {-10, 0, 5810, 3765, pnlInlay});
    Image1->setScaledContents(true);
    Controls::make<&frmInlay::Line1>(this, {.on = pnlInlay});
    // A vertical line at x 2895, midway between list A's right edge (75 + 2790 = 2865) and list
    // B's left edge (2925).
    Line1->setEnds(2895, 0, 2895, 3750);
    Line1->setBorderStyle(Qt::DotLine);
    const QFont small = InlayStyle::designFont(8.25);
    // The copies share their text boxes' rectangles exactly, so that showing one in place of the
    // other leaves the face unchanged.
    faceLabel(Controls::make<&frmInlay::lblA, TrackListCopy>(this, {75, 375, 2790, 3315, pnlInlay}), "", small);
    faceLabel(Controls::make<&frmInlay::lblB, TrackListCopy>(this, {2925, 375, 2790, 3315, pnlInlay}), "", small);
    for (QLabel *copy : {lblA, lblB}) {
        // The copies break long lines where their text boxes do.
        copy->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        copy->setWordWrap(true);
    }
    const QFont noteFont = InlayStyle::designFont(8.25, true);
    // Each note starts with the same caption. A click steps it through the captions that
    // noiseReduction_Click gets.
    faceLabel(Controls::make<&frmInlay::lblNRA, PressLabel>(this, {150, 75, 675, 195, pnlInlay}), "Dolby C", noteFont);
    faceLabel(Controls::make<&frmInlay::lblNRB, PressLabel>(this, {3075, 75, 675, 195, pnlInlay}), "Dolby C", noteFont);
    for (PressLabel *note : {lblNRA, lblNRB}) {
        // Shrinks each note to fit its caption; the 675 by 195 given above is only the starting
        // size.
        note->adjustSize();
        note->setTabStop(true); // pressed from the keyboard as with the mouse
    }
    faceLabel(Controls::make<&frmInlay::lblAMark>(this, {2550, 0, 315, 315, pnlInlay}), "A",
              InlayStyle::designFont(9.75, true));
    faceLabel(Controls::make<&frmInlay::lblBMark>(this, {5400, 0, 315, 315, pnlInlay}), "B",
              InlayStyle::designFont(9.75, true));
    // Both side marks start bordered, which matches the Borders box that buildControls checks.
    for (QLabel *mark : {lblAMark, lblBMark}) {
        mark->setAlignment(Qt::AlignCenter);
        InlayStyle::setSingleBorder(mark, true);
    }
    // Made after their copies, so that the boxes stack in front of them.
    textBox(Controls::make<&frmInlay::txtA>(this, {75, 375, 2790, 3315, pnlInlay}), 8.25);
    textBox(Controls::make<&frmInlay::txtB>(this, {2925, 375, 2790, 3315, pnlInlay}), 8.25);
    for (QTextEdit *list : {txtA, txtB})
        InlayStyle::setLinesFromLeft(list);
    // The inner label runs from y 3750 to 4590 and the outer label from 4575 to 5415, which is
    // kFaceHeight. The two overlap by 15 twips, and the outer one ends at the face's bottom edge.
    textBox(Controls::make<&frmInlay::txtInner, OneLineTextBox>(this, {kListsLeft, 3750, kListsWidth, 840, pnlInlay}),
            29.25, true);
    textBox(Controls::make<&frmInlay::txtOuter, OneLineTextBox>(this, {kListsLeft, 4575, kListsWidth, 840, pnlInlay}),
            29.25, true);
}

// Every control sits on pnlForm from x 5925 onward, to the right of the 5790-wide face.
void frmInlay::buildControls()
{
    QWidget *box = pnlForm;
    Controls::make<&frmInlay::SSPanel1>(this, {5925, 75, 3015, 390, box});
    Controls::make<&frmInlay::optInnerFace>(this, {150, 75, 1140, 192, SSPanel1}, QStringLiteral("Inner Face"));
    optInnerFace->setToolTip(QStringLiteral(" Use to Work on Inner Face of Inlay "));
    Controls::make<&frmInlay::optOuterFace>(this, {1650, 75, 1140, 192, SSPanel1}, QStringLiteral("Outer Face"));
    optOuterFace->setToolTip(QStringLiteral(" Use to Work on Outer Face of Inlay "));
    // Starts on the outer face, the one the face is built for; optOuterFace_Click runs only when
    // the user picks it again.
    optOuterFace->setChecked(true);
    Controls::make<&frmInlay::cmdRemove>(this, {5925, 525, 1455, 375, box}, QStringLiteral("&Remove"));
    cmdRemove->setToolTip(QStringLiteral(" Use to Remove Picture "));
    // Stays off until a picture is added; InlayPicture is handed this button.
    cmdRemove->setEnabled(false);
    Controls::make<&frmInlay::cmdPicture>(this, {7500, 525, 1455, 375, box}, QStringLiteral("&Picture..."));
    cmdPicture->setToolTip(QStringLiteral(" use to Add a Picture "));

    Controls::make<&frmInlay::SSPanel2>(this, {5925, 975, 3015, 915, box});
    Controls::make<&frmInlay::chkDivideLine>(this, {225, 150, 1215, 240, SSPanel2}, QStringLiteral("Divide Line"));
    chkDivideLine->setToolTip(QStringLiteral(" Check to Show Tracks Divide Line "));
    chkDivideLine->setChecked(true);
    Controls::make<&frmInlay::pnlDLineColor>(this, {1725, 150, 1065, 315, SSPanel2});
    pnlDLineColor->setToolTip(QStringLiteral(" Click to change Divide Line Color "));
    pnlDLineColor->setFill(Qt::black);
    pnlDLineColor->setTabStop(true);
    Controls::make<&frmInlay::optLine>(this, {225, 600, 690, 192, SSPanel2}, QStringLiteral("Line"));
    optLine->setToolTip(QStringLiteral(" Show Divide as Line "));
    Controls::make<&frmInlay::optDot>(this, {975, 600, 690, 192, SSPanel2}, QStringLiteral("Dot"));
    optDot->setToolTip(QStringLiteral(" Show Divide as Dotted Line "));
    // Dot starts selected, which matches the DotLine style buildFace gives Line1.
    optDot->setChecked(true);
    Controls::make<&frmInlay::optDashDot>(this, {1725, 600, 1140, 192, SSPanel2}, QStringLiteral("Dot / Dash"));
    optDashDot->setToolTip(QStringLiteral(" Show Divide Line as Dot / Dash "));
    Controls::make<&frmInlay::chkSideMarks>(this, {6150, 2025, 1515, 192, box}, QStringLiteral("Hide Side Marks"));
    chkSideMarks->setToolTip(QStringLiteral(" Check to Hide Side Marks "));
    Controls::make<&frmInlay::chkSideMarkLeft>(this, {7950, 2025, 690, 192, box}, QStringLiteral("Left"));
    chkSideMarkLeft->setToolTip(QStringLiteral(" Check to Move Side Marks to Left "));
    Controls::make<&frmInlay::chkBorders>(this, {6150, 2325, 990, 192, box}, QStringLiteral("Borders"));
    chkBorders->setToolTip(QStringLiteral(" Check to Show Side Mark Borders "));
    chkBorders->setChecked(true);
    // Places the shared style controls. The nine points are their positions in twips, in the order
    // the shared builder takes them.
    buildStyleControls(box);

    Controls::make<&frmInlay::SSPanel3>(this, {5925, 4125, 3015, 390, box});
    Controls::make<&frmInlay::optInner>(this, {150, 75, 690, 192, SSPanel3}, QStringLiteral("Lbl 1"));
    optInner->setToolTip(QStringLiteral(" Use to Work on Spine Label "));
    Controls::make<&frmInlay::optOuter>(this, {1050, 75, 690, 192, SSPanel3}, QStringLiteral("Lbl2"));
    optOuter->setToolTip(QStringLiteral(" Use to Work on Outer Label "));
    // Lbl2 starts chosen; Form_Load then gives txtOuter the focus, which agrees with it.
    optOuter->setChecked(true);
    Controls::make<&frmInlay::optSongs>(this, {1875, 75, 915, 192, SSPanel3}, QStringLiteral("Tracks"));
    optSongs->setToolTip(QStringLiteral(" Use to Work on Main Label "));
    Controls::make<&frmInlay::cmdTracks>(this, {5925, 4575, 1455, 375, box}, QStringLiteral("&Tracks..."));
    cmdTracks->setToolTip(QStringLiteral(" Click to Select Tracks "));
    Controls::make<&frmInlay::cmdPrint>(this, {5925, 5025, 1455, 375, box}, QStringLiteral("&Print"));
    Controls::make<&frmInlay::cmdClose>(this, {7500, 5025, 1455, 375, box}, QStringLiteral("&Close"));
    cmdClose->setToolTip(QStringLiteral(" Use to Close this Screen "));
    // Escape presses Close.
    setCancelButton(cmdClose);
    // Fits the captions of the buttons and boxes made on the panel.
    FitCaptions(box);
}

void frmInlay::buildStyleControls(QWidget *box)
{
    ::buildStyleControls(*this, box,
                         {{5925, 2700},
                          {5925, 3225},
                          {6300, 3150},
                          {7275, 3150},
                          {7875, 3150},
                          {8475, 3150},
                          {7275, 3450},
                          {5925, 3750},
                          {7500, 3750}});
    // Transparency applies only to the tracks. selectElement turns it on with Songs chosen, and
    // Lbl2 is chosen at start.
    chkTransparent->setEnabled(false);
}

void frmInlay::setTabChain()
{
    // The noise-reduction notes follow the track lists: a keyboard reaches them as the
    // mouse does.
    const QList<QWidget *> chain{txtOuter,     txtInner,     txtA,       txtB,         lblNRA,          lblNRB,
                                 optOuterFace, optInnerFace, cmdRemove,  cmdPicture,   chkDivideLine,   pnlDLineColor,
                                 optLine,      optDot,       optDashDot, chkSideMarks, chkSideMarkLeft, chkBorders,
                                 cboFont,      cboFontSize,  chkBold,    chkUnderline, chkItalic,       chkTransparent,
                                 pnlColor,     pnlFontColor, optInner,   optOuter,     optSongs,        cmdTracks,
                                 cmdClose,     cmdPrint};
    // Sets the tab order to the list's order, from the outer label through to Print.
    Controls::tabChain(chain);
}

void frmInlay::wire()
{
    // toggled fires for the button that turns off as well as for the one that turns on, so the
    // handler runs only for the one turned on.
    auto onSelected = [this](QRadioButton *option, auto handler) {
        connect(option, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    onSelected(optInnerFace, &frmInlay::optInnerFace_Click);
    onSelected(optOuterFace, &frmInlay::optOuterFace_Click);
    connect(optInner, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            selectElement(Element::Inner);
    });
    connect(optOuter, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            selectElement(Element::Outer);
    });
    connect(optSongs, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            selectElement(Element::Songs);
    });
    // Clicking or tabbing into a box picks its element. The option's toggled then calls
    // selectElement, and the style controls show that box's settings.
    ControlEvents::of(txtInner)->GotFocus += [this] { optInner->setChecked(true); };
    ControlEvents::of(txtOuter)->GotFocus += [this] { optOuter->setChecked(true); };
    ControlEvents::of(txtA)->GotFocus += [this] { optSongs->setChecked(true); };
    ControlEvents::of(txtB)->GotFocus += [this] { optSongs->setChecked(true); };

    // A change made in code fires this as well; selectElement and Form_Load both rely on that.
    connect(cboFont, &QComboBox::currentIndexChanged, this, &frmInlay::cboFont_Click);
    connect(cboFontSize, &QComboBox::currentIndexChanged, this, &frmInlay::cboFontSize_Click);
    connect(chkBold, &QCheckBox::toggled, this, [this] { fontFlag_Click(Property::Bold, chkBold); });
    connect(chkItalic, &QCheckBox::toggled, this, [this] { fontFlag_Click(Property::Italic, chkItalic); });
    connect(chkUnderline, &QCheckBox::toggled, this, [this] { fontFlag_Click(Property::Underline, chkUnderline); });
    connect(pnlColor, &Panel3D::MouseUp, this,
            [this](int button) { colourPanel_MouseUp(pnlColor, Property::BackColor, button); });
    connect(pnlFontColor, &Panel3D::MouseUp, this,
            [this](int button) { colourPanel_MouseUp(pnlFontColor, Property::ForeColor, button); });

    connect(pnlDLineColor, &Panel3D::Click, this, &frmInlay::pnlDLineColor_Click);
    // The divide line is shown only while its box is checked.
    connect(chkDivideLine, &QCheckBox::toggled, Line1, &QWidget::setVisible);
    connect(optLine, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Line1->setBorderStyle(Qt::SolidLine);
    });
    connect(optDot, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Line1->setBorderStyle(Qt::DotLine);
    });
    connect(optDashDot, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Line1->setBorderStyle(Qt::DashDotDotLine);
    });
    connect(chkSideMarks, &QCheckBox::toggled, this, &frmInlay::chkSideMarks_Click);
    connect(chkBorders, &QCheckBox::toggled, this, &frmInlay::chkBorders_Click);
    connect(chkSideMarkLeft, &QCheckBox::toggled, this, &frmInlay::chkSideMarkLeft_Click);
    connect(chkTransparent, &QCheckBox::toggled, this, &frmInlay::chkTransparent_Click);

    connect(cmdPicture, &QPushButton::clicked, this, [this] { m_picture->pick(Pickers::Inlay); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { m_picture->toggle(); });
    connect(lblNRA, &PressLabel::MouseUp, this, [this] { noiseReduction_Click(lblNRA); });
    connect(lblNRB, &PressLabel::MouseUp, this, [this] { noiseReduction_Click(lblNRB); });
    connect(cmdTracks, &QPushButton::clicked, this, &frmInlay::cmdTracks_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmInlay::PrintInlay);
    setCloseButton(cmdClose);
    // The window menus are offered only while this window is in front.
    setWindowMenus(WindowMenus::WhileInFront);
}

// ---- life cycle ----------------------------------------------------------------------

void frmInlay::Form_Load()
{
    // Set again on each load, then centred on the screen.
    resizeTwips(kWidth, kHeight);
    CenterForm(this);
    pnlFontColor->setCaptionColour(Qt::white);
    pnlColor->setCaptionColour(Qt::black);
    // Clears what the inner face remembers; no picture has been hidden yet.
    RemoveWasEnabled = false;
    PictureWasShown = false;
    // The last (largest) size goes to the outer label through the list, then to both labels.
    InlayLists::fillSizes(cboFontSize, InlayStyle::designFont(8.25));
    cboFontSize->setCurrentIndex(cboFontSize->count() - 1);
    // A size with no leading number gives 0 to both labels.
    const double size = InlayRules::leadingNumber(cboFontSize->currentText()).value_or(0);
    InlayStyle::setFontSize(txtInner, size);
    InlayStyle::setFontSize(txtOuter, size);
    // Selects the outer label's family in the freshly filled font list.
    InlayLists::fillFonts(cboFont, txtOuter->font().family());
    txtOuter->setFocus(Qt::OtherFocusReason);
}

void frmInlay::Form_Activate() { ReportDesignerActive(this, true); }
void frmInlay::Form_Deactivate() { ReportDesignerActive(this, false); }
void frmInlay::Form_Unload(bool &) { ReportDesignerActive(this, false); }

// Snaps every resize back to 9195 by 5835 twips; during a print the narrowed width must hold, so
// the rule is skipped then.
void frmInlay::Form_Resize()
{
    if (!PrintingInlay)
        HoldWindowSize(this, kWidth, kHeight);
}

// ---- faces ---------------------------------------------------------------------------

void frmInlay::optInnerFace_Click()
{
    offerLabels(false);
    optSongs->setChecked(true);
    PictureWasShown = Image1->isVisibleTo(this);
    if (PictureWasShown)
        Image1->hide();
    RemoveWasEnabled = cmdRemove->isEnabled();
    if (RemoveWasEnabled)
        cmdRemove->setEnabled(false);
    setListHeights(4044, 4452);
}

// Restores the labels, then the picture and Remove only if they were on when the inner face was
// chosen. The lists go back to 2868 twips, with the line to 3276.
void frmInlay::optOuterFace_Click()
{
    offerLabels(true);
    if (PictureWasShown)
        Image1->show();
    cmdRemove->setEnabled(RemoveWasEnabled);
    setListHeights(2868, 3276);
}

// Turns the two label options and Picture on or off together, and shows or hides both label boxes
// with them.
void frmInlay::offerLabels(bool offered)
{
    for (QWidget *w :
         {static_cast<QWidget *>(optInner), static_cast<QWidget *>(optOuter), static_cast<QWidget *>(cmdPicture)})
        w->setEnabled(offered);
    txtInner->setVisible(offered);
    txtOuter->setVisible(offered);
}

// Gives the two lists and their copies one height in twips, keeping their widths, and runs the
// divide line from the top down to lineEnd.
void frmInlay::setListHeights(int height, int lineEnd)
{
    Line1->setEnds(2895, 0, 2895, lineEnd);
    for (QWidget *w : {static_cast<QWidget *>(txtA), static_cast<QWidget *>(txtB), static_cast<QWidget *>(lblA),
                       static_cast<QWidget *>(lblB)})
        w->resize(w->width(), Twips::toPx(height));
}

// InlayRules gives the caption that follows the current one. When it gives none, the note stays as
// it is.
void frmInlay::noiseReduction_Click(PressLabel *note)
{
    const std::optional<QString> next = InlayRules::nextNoiseReduction(note->text());
    if (!next)
        return;
    note->setText(*next);
    if (next->isEmpty())
        note->resize(Twips::size(1524, 348)); // keeps an area to click on
    else
        note->adjustSize();
}

// Asks for the tracks, then for the side. Any answer other than A sends the text to side B;
// cancelling the track choice changes nothing.
void frmInlay::cmdTracks_Click()
{
    const std::optional<QStringList> tracks = Ask(InlayTracksRequest{});
    if (!tracks)
        return;
    const bool sideA = Ask(TapeSideRequest{}) == TapeSide::A;
    QTextEdit *box = sideA ? txtA : txtB;
    QLabel *copy = sideA ? lblA : lblB;
    const QString text = InlayTrackText(*tracks);
    // The copy and the box get the same text, so the face reads the same whether or not
    // Transparent is checked.
    copy->setText(text);
    box->setPlainText(text);
}

// ---- printing ------------------------------------------------------------------------

void frmInlay::PrintInlay()
{
    // The flag keeps the resize rule from undoing the narrowing while the face prints.
    PrintingInlay = true;
    // 5790 plus the border: the face shows whole and the controls are outside the window.
    resizeTwips(kPrintWidth, heightTwips());
    // Laid out and painted at the new width, with no event of the user's served meanwhile.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    repaint();
    // The face alone: not the strip of the window's own panel below it.
    Printing::PrintWindow(this, QRect(pnlInlay->mapTo(this, QPoint()), pnlInlay->size()));
    PrintingInlay = false;
    // Returns to the full width but keeps the height, which Form_Resize holds at kHeight in any
    // case.
    resizeTwips(kWidth, heightTwips());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    repaint();
}

// The style controls of the tape inlay designer: choosing the element they act on, the
// font, size and flags, the colours, the divide line, the side marks and transparency.

frmInlay::Element frmInlay::selectedElement() const
{
    if (optInner->isChecked())
        return Element::Inner;
    if (optOuter->isChecked())
        return Element::Outer;
    return Element::Songs;
}

// Tracks has no single box, so txtA stands for both lists. The style controls read it, and the
// colour changes copy it.
QTextEdit *frmInlay::sourceOf(Element element) const
{
    switch (element) {
    case Element::Inner: return txtInner;
    case Element::Outer: return txtOuter;
    case Element::Songs: break;
    }
    return txtA;
}

// The widgets a style change reaches. Lbl 1 or Lbl2 gives only its own box. Tracks with Bold gives
// txtA, txtB, both side marks and both notes. Tracks with FontSize gives only the two lists.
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
    // Transparent is offered only with Tracks chosen.
    chkTransparent->setEnabled(element == Element::Songs);
    const QTextEdit *source = sourceOf(element);
    pnlColor->setFill(InlayStyle::backColor(source));
    pnlFontColor->setFill(InlayStyle::foreColor(source));
    // Each box or list that changes applies its new value to the element, as a click would.
    chkBold->setChecked(source->font().bold());
    chkUnderline->setChecked(source->font().underline());
    chkItalic->setChecked(source->font().italic());
    InlayLists::selectSize(cboFontSize, source->font().pointSizeF());
    // The font list is set last, after the size and the flags have been applied to the element.
    InlayLists::selectFont(cboFont, source->font().family());
}

void frmInlay::cboFont_Click()
{
    // An index of -1 means the list has no selection, so nothing is applied.
    if (cboFont->currentIndex() < 0)
        return;
    for (QWidget *w : targets(Property::FontName))
        InlayStyle::setFontName(w, cboFont->currentText());
}

void frmInlay::cboFontSize_Click()
{
    const std::optional<double> size = InlayRules::leadingNumber(cboFontSize->currentText());
    // A size with no leading number leaves the fonts as they are.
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

// The right button swaps the panel's caption between black and white and changes no element. The
// left button opens the colour dialog. Any other button does nothing.
void frmInlay::colourPanel_MouseUp(Panel3D *panel, Property property, int button)
{
    if (button == 2) {
        panel->setCaptionColour(InlayStyle::toggledBlackWhite(panel->captionColour()));
        return;
    }
    if (button != 1)
        return;
    const bool background = property == Property::BackColor;
    auto colourOf = [background](const QWidget *w) {
        return background ? InlayStyle::backColor(w) : InlayStyle::foreColor(w);
    };
    QTextEdit *source = sourceOf(selectedElement());
    // The choice opens on the colour it changes, so that Enter keeps it; a cancelled choice
    // changes nothing.
    CMDialog1->Color = colourOf(source);
    if (!CMDialog1->ShowColor(this))
        return;
    const QList<QWidget *> members = targets(property);
    // The first member takes the dialog's colour and hands its own on to the others.
    for (QWidget *w : members) {
        // The source always comes first in targets(), so by the time the others read
        // colourOf(source) it already holds the chosen colour.
        const QColor colour = w == source ? CMDialog1->Color : colourOf(source);
        background ? InlayStyle::setBackColor(w, colour) : InlayStyle::setForeColor(w, colour);
    }
    // The panel shows the colour the element now has.
    panel->setFill(colourOf(source));
}

// The dialog opens on the line's current colour; cancelling leaves the line as it is.
void frmInlay::pnlDLineColor_Click()
{
    CMDialog1->Color = Line1->borderColor();
    if (!CMDialog1->ShowColor(this))
        return;
    Line1->setBorderColor(CMDialog1->Color);
    pnlDLineColor->setFill(Line1->borderColor());
}

void frmInlay::chkSideMarks_Click()
{
    // The Left option has no effect on hidden marks, so it is disabled while they are hidden.
    const bool hide = chkSideMarks->isChecked();
    lblAMark->setVisible(!hide);
    lblBMark->setVisible(!hide);
    chkSideMarkLeft->setEnabled(!hide);
}

void frmInlay::chkBorders_Click()
{
    InlayStyle::setSingleBorder(lblAMark, chkBorders->isChecked());
    InlayStyle::setSingleBorder(lblBMark, chkBorders->isChecked());
}

void frmInlay::chkSideMarkLeft_Click()
{
    // InlayRules gives x places for the marks and notes on the chosen side. Each keeps its own y.
    const InlayRules::SideMarkPlaces at = InlayRules::sideMarkPlaces(chkSideMarkLeft->isChecked());
    lblAMark->move(Twips::toPx(at.markA), lblAMark->y());
    lblBMark->move(Twips::toPx(at.markB), lblBMark->y());
    lblNRA->move(Twips::toPx(at.noteA), lblNRA->y());
    lblNRB->move(Twips::toPx(at.noteB), lblNRB->y());
}

// The lists are copied into their labels only when turning transparent on. Turning it off just
// shows the boxes again, which still hold the current text.
void frmInlay::chkTransparent_Click()
{
    const bool transparent = chkTransparent->isChecked();
    if (transparent) {
        InlayStyle::copyToTransparent(txtA, lblA);
        InlayStyle::copyToTransparent(txtB, lblB);
    }
    lblA->setVisible(transparent);
    lblB->setVisible(transparent);
    txtA->setVisible(!transparent);
    txtB->setVisible(!transparent);
    // The side marks become not opaque along with the tracks, and opaque again when transparency
    // is turned off.
    InlayStyle::setOpaque(lblAMark, !transparent);
    InlayStyle::setOpaque(lblBMark, !transparent);
}
