#include "frmCDInlay.h"

#include "InlayControls.h"
#include "InlayRules.h"
#include "SpineLayer.h"
#include "frmSpine.h"
#include "frmTrkInlay.h"
#include "platform/filelists/PickFile.h"
#include "platform/forms/CaptionFit.h"
#include "platform/forms/Controls.h"
#include "platform/print/PrintWindow.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kHeight = 7215;

// The widths that change with the face.
struct FaceWidths
{
    int picture, elements, frame, buttonsLeft, window;
};
constexpr FaceWidths kFront{7150, 6765, 7095, 7100, 10350};
constexpr FaceWidths kBack{7860, 7590, 7845, 8590, 11880};

// The tracks' transparent copy. Switching to transparency hands it the list with each
// ampersand doubled, the track chooser the lines as they are; it shows a doubled pair as
// one ampersand and a single one as it stands, so both read as typed.
class TracksCopy : public TrackListCopy
{
public:
    using TrackListCopy::TrackListCopy;

protected:
    QString shownText() const override { return text().replace(QStringLiteral("&&"), QStringLiteral("&")); }
};

// A line of the inlay: its text shows as it was typed, never read as markup.
Controls::Where lineAt(QWidget *frame, int top) { return {0, top, 7590, 840, frame}; }

void inlayLine(QLabel *l)
{
    l->setTextFormat(Qt::PlainText);
    InlayStyle::startElement(l, InlayStyle::designFont(8.25));
    InlayStyle::setOpaque(l, true);
    InlayStyle::setSingleBorder(l, true);
}

} // namespace

frmCDInlay::frmCDInlay() : Form(QString::fromLatin1(kName))
{
    setCaption(QStringLiteral(" CD Inlay Designer"));
    setFont(InlayStyle::designFont(8.25)); // the window's font, which its controls take
    resizeTwips(kBack.window, kHeight);
    setAutoFillBackground(true);
    InlayStyle::setBackColor(this, Qt::white);
    buildInlay();
    // The spine is drawn on the window's own surface: over the inlay, under the controls.
    m_spine = Controls::make<SpineLayer>(this, QStringLiteral("SpineLayer"), {});
    buildControls();
    Controls::make<&frmCDInlay::CMDialog1>(this, {});
    m_picture = std::make_unique<InlayPicture>(Image1, cmdRemove);
    Controls::make<&frmCDInlay::Timer1>(this, {});
    Timer1->setInterval(500);
    Controls::make<&frmCDInlay::tmrPrinter>(this, {});
    tmrPrinter->setInterval(1000);
    wire();
}

frmCDInlay::~frmCDInlay() = default;

void frmCDInlay::buildInlay()
{
    Controls::make<&frmCDInlay::Frame1>(this, {475, -120, 7590, 6855});
    Frame1->setAutoFillBackground(true);
    InlayStyle::setBackColor(Frame1, Qt::white);
    InlayStyle::setForeColor(Frame1, Qt::black);
    Controls::make<&frmCDInlay::Image1>(this, {0, 0, 7590, 6870, Frame1});
    Image1->setScaledContents(true);
    inlayLine(Controls::make<&frmCDInlay::lblTitle>(this, lineAt(Frame1, 200)));
    inlayLine(Controls::make<&frmCDInlay::lblTracks, TracksCopy>(this, lineAt(Frame1, 975)));
    lblTracks->resize(lblTracks->width(), Twips::toPx(4890));
    lblTracks->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    InlayStyle::setOpaque(lblTracks, false);
    InlayStyle::setSingleBorder(lblTracks, false);
    lblTracks->hide();
    inlayLine(Controls::make<&frmCDInlay::lblArtist>(this, lineAt(Frame1, 6000)));
    Controls::make<&frmCDInlay::txtTracks>(this, {0, 1080, 7590, 4890, Frame1});
    txtTracks->setAcceptRichText(false);
    InlayStyle::setLinesFromLeft(txtTracks);
    InlayStyle::startElement(txtTracks, InlayStyle::designFont(8.25));
    const std::initializer_list<std::pair<QWidget *, int>> tops{
        {lblTitle, 200}, {lblTracks, 975}, {lblArtist, 6000}, {txtTracks, 1080}};
    for (const auto &[element, top] : tops) {
        InlayStyle::setElementLeft(element, 0);
        InlayStyle::setElementTop(element, top);
    }
}

void frmCDInlay::buildControls()
{
    Controls::make<&frmCDInlay::fraButtons>(this, {kBack.buttonsLeft, -75, 3165, 6870});
    fraButtons->setAutoFillBackground(true);
    InlayStyle::setBackColor(fraButtons, InlayStyle::buttonFace());
    QWidget *box = fraButtons;
    Controls::make<&frmCDInlay::SSPanel1>(this, {75, 150, 3015, 390, box});
    SSPanel1->setFill(InlayStyle::buttonFace());
    Controls::make<&frmCDInlay::optInnerFace>(this, {300, 75, 840, 192, SSPanel1}, QStringLiteral("Front"));
    optInnerFace->setToolTip(QStringLiteral(" Use to Work on Inner Face of Inlay "));
    Controls::make<&frmCDInlay::optOuterFace>(this, {1650, 75, 1140, 192, SSPanel1}, QStringLiteral("Back"));
    optOuterFace->setToolTip(QStringLiteral(" Use to Work on Outer Face of Inlay "));
    optOuterFace->setChecked(true);
    Controls::make<&frmCDInlay::cmdRemove>(this, {75, 600, 1455, 375, box}, QStringLiteral("&Remove"));
    cmdRemove->setToolTip(QStringLiteral(" Use to Remove Picture "));
    cmdRemove->setEnabled(false);
    Controls::make<&frmCDInlay::cmdPicture>(this, {1650, 600, 1455, 375, box}, QStringLiteral("&Picture..."));
    cmdPicture->setToolTip(QStringLiteral(" use to Add a Picture "));
    buildStyleControls(*this, box,
                       {{75, 1050},
                        {150, 1425},
                        {525, 1425},
                        {300, 1800},
                        {1200, 1800},
                        {2175, 1800},
                        {300, 2175},
                        {75, 2475},
                        {1650, 2475}});
    Controls::make<&frmCDInlay::chkBorder>(this, {2175, 2175, 765, 192, box}, QStringLiteral("Border"));
    chkBorder->setEnabled(false);
    Controls::make<&frmCDInlay::SSPanel3>(this, {75, 2925, 3015, 690, box});
    SSPanel3->setFill(InlayStyle::buttonFace());
    Controls::make<&frmCDInlay::optSpine>(this, {375, 75, 1050, 192, SSPanel3}, QStringLiteral("Spine"));
    optSpine->setToolTip(QStringLiteral(" Use to Work on Outer Label "));
    Controls::make<&frmCDInlay::optSongs>(this, {1875, 75, 915, 192, SSPanel3}, QStringLiteral("Tracks"));
    optSongs->setToolTip(QStringLiteral(" Use to Work on Main Label "));
    optSongs->setChecked(true);
    Controls::make<&frmCDInlay::optArtist>(this, {375, 375, 1050, 192, SSPanel3}, QStringLiteral("Artist"));
    optArtist->setToolTip(QStringLiteral(" Use to Work on Outer Label "));
    Controls::make<&frmCDInlay::optTitle>(this, {1875, 375, 1050, 192, SSPanel3}, QStringLiteral("Title"));
    optTitle->setToolTip(QStringLiteral(" Use to Work on Outer Label "));
    Controls::make<&frmCDInlay::sldHorizontal>(this, {75, 3750, 2940, 465, box});
    sldHorizontal->setOrientation(Qt::Horizontal);
    sldHorizontal->setRange(0, 7000);
    Controls::make<&frmCDInlay::sldVertical>(this, {2475, 4200, 405, 2565, box});
    sldVertical->setOrientation(Qt::Vertical);
    sldVertical->setRange(0, 6000);
    sldVertical->setInvertedAppearance(true); // the smallest value at the top
    for (QSlider *s : {sldHorizontal, sldVertical}) {
        s->setSingleStep(1);
        s->setPageStep(5);
        s->setTickInterval(250);
        s->setTickPosition(QSlider::TicksBelow);
    }
    Controls::make<&frmCDInlay::cmdTracks>(this, {75, 4425, 1455, 375, box}, QStringLiteral("&Tracks..."));
    cmdTracks->setToolTip(QStringLiteral(" Click to Select Tracks "));
    Controls::make<&frmCDInlay::cmdText>(this, {75, 4875, 1440, 390, box}, QStringLiteral("Te&xt..."));
    Controls::make<&frmCDInlay::cmdPrint>(this, {75, 5850, 1455, 375, box}, QStringLiteral("&Print"));
    Controls::make<&frmCDInlay::cmdClose>(this, {75, 6300, 1455, 375, box}, QStringLiteral("&Close"));
    cmdClose->setToolTip(QStringLiteral(" Use to Close this Screen "));
    setCancelButton(cmdClose);
    setWindowMenus(WindowMenus::WhileInFront);
    FitCaptions(box);
}

void frmCDInlay::wire()
{
    auto onChosen = [this](QRadioButton *option, void (frmCDInlay::*handler)()) {
        connect(option, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    onChosen(optInnerFace, &frmCDInlay::optInnerFace_Click);
    onChosen(optOuterFace, &frmCDInlay::optOuterFace_Click);
    onChosen(optSpine, &frmCDInlay::optSpine_Click);
    onChosen(optSongs, &frmCDInlay::optSongs_Click);
    onChosen(optArtist, &frmCDInlay::optArtist_Click);
    onChosen(optTitle, &frmCDInlay::optTitle_Click);
    connect(sldHorizontal, &QSlider::valueChanged, this, &frmCDInlay::sldHorizontal_Change);
    connect(sldHorizontal, &QSlider::sliderMoved, this, &frmCDInlay::sldHorizontal_Scroll);
    connect(sldVertical, &QSlider::valueChanged, this, &frmCDInlay::sldVertical_Change);
    connect(sldVertical, &QSlider::sliderMoved, this, &frmCDInlay::sldVertical_Scroll);
    connect(cboFont, &QComboBox::currentIndexChanged, this, &frmCDInlay::cboFont_Click);
    connect(cboFontSize, &QComboBox::currentIndexChanged, this, &frmCDInlay::cboFontSize_Click);
    connect(chkBold, &QCheckBox::toggled, this, &frmCDInlay::chkBold_Click);
    connect(chkItalic, &QCheckBox::toggled, this, &frmCDInlay::chkItalic_Click);
    connect(chkUnderline, &QCheckBox::toggled, this, &frmCDInlay::chkUnderline_Click);
    connect(chkBorder, &QCheckBox::toggled, this, &frmCDInlay::chkBorder_Click);
    connect(chkTransparent, &QCheckBox::toggled, this, &frmCDInlay::chkTransparent_Click);
    connect(pnlColor, &Panel3D::MouseUp, this, &frmCDInlay::pnlColor_MouseUp);
    connect(pnlFontColor, &Panel3D::MouseUp, this, &frmCDInlay::pnlFontColor_MouseUp);
    connect(cmdPicture, &QPushButton::clicked, this, &frmCDInlay::cmdPicture_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmCDInlay::cmdRemove_Click);
    connect(cmdTracks, &QPushButton::clicked, this, &frmCDInlay::cmdTracks_Click);
    connect(cmdText, &QPushButton::clicked, this, &frmCDInlay::cmdText_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCDInlay::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmCDInlay::cmdClose_Click);
    connect(Timer1, &QTimer::timeout, this, &frmCDInlay::Timer1_Timer);
    connect(tmrPrinter, &QTimer::timeout, this, &frmCDInlay::tmrPrinter_Timer);
}

// ---- life cycle ----------------------------------------------------------------------

void frmCDInlay::Form_Load()
{
    OuterFace = true;
    sldVertical->setValue(InlayStyle::elementTop(txtTracks));
    sldHorizontal->setValue(InlayStyle::elementLeft(txtTracks));
    m_windowFontSize = InlayLists::fillSizes(cboFontSize, InlayStyle::designFont(8.25));
    InlayLists::selectSize(cboFontSize, txtTracks->font().pointSizeF());
    // The tracks start in the font they show in: where the designed face is missing, the
    // desktop's sans serif, never whichever font the system happens to list first.
    InlayLists::fillFonts(cboFont, InlayRules::familyName(QFontInfo(txtTracks->font()).family()));
    // The style controls show the tracks as they are from the start: a bold box ticked over
    // a list that is not bold would make its first press change nothing that shows.
    chooseElement(chosenElement());
    Timer1->start();
}

void frmCDInlay::Form_Activate() { ReportDesignerActive(this, true); }
void frmCDInlay::Form_Deactivate() { ReportDesignerActive(this, false); }
void frmCDInlay::Form_Unload(bool &) { ReportDesignerActive(this, false); }

void frmCDInlay::Form_Resize()
{
    if (!Printing)
        HoldWindowSize(this, faceWidth(), kHeight);
}

int frmCDInlay::faceWidth() const { return OuterFace ? kBack.window : kFront.window; }

// ---- faces and elements --------------------------------------------------------------

void frmCDInlay::setFace(bool outer)
{
    OuterFace = outer;
    const FaceWidths &w = outer ? kBack : kFront;
    Image1->resize(Twips::toPx(w.picture), Image1->height());
    for (QWidget *e : {static_cast<QWidget *>(lblTitle), static_cast<QWidget *>(txtTracks),
                       static_cast<QWidget *>(lblTracks), static_cast<QWidget *>(lblArtist)})
        e->resize(Twips::toPx(w.elements), e->height());
    Frame1->resize(Twips::toPx(w.frame), Frame1->height());
    placeButtons();
    resizeTwips(w.window, heightTwips());
}

void frmCDInlay::placeButtons()
{
    fraButtons->move(Twips::toPx((OuterFace ? kBack : kFront).buttonsLeft), fraButtons->y());
}

frmCDInlay::Element frmCDInlay::chosenElement() const
{
    if (optArtist->isChecked())
        return Element::Artist;
    if (optTitle->isChecked())
        return Element::Title;
    if (optSongs->isChecked())
        return Element::Songs;
    return Element::Spine;
}

void frmCDInlay::chooseElement(Element element)
{
    const bool spine = element == Element::Spine;
    QWidget *target = styleTarget();
    if (!spine) {
        sldVertical->setValue(InlayStyle::elementTop(target));
        sldVertical->setEnabled(true);
        sldHorizontal->setValue(InlayStyle::elementLeft(target));
        sldHorizontal->setEnabled(true);
    } else {
        sldVertical->setEnabled(false);
        sldHorizontal->setEnabled(false);
    }
    for (QWidget *w :
         {static_cast<QWidget *>(cboFont), static_cast<QWidget *>(chkTransparent), static_cast<QWidget *>(chkBold),
          static_cast<QWidget *>(chkUnderline), static_cast<QWidget *>(chkItalic)})
        w->setEnabled(!spine);
    chkBorder->setEnabled(element == Element::Artist || element == Element::Title);
    pnlColor->setFill(elementColour(true));
    pnlFontColor->setFill(elementColour(false));
    if (spine) {
        InlayLists::selectSize(cboFontSize, m_windowFontSize);
        return;
    }
    // Each control set to the element's state applies it again, as a user change would.
    QLabel *line = labelTarget();
    chkTransparent->setChecked(line ? !InlayStyle::isOpaque(line) : txtTracks->isHidden());
    chkBold->setChecked(target->font().bold());
    chkUnderline->setChecked(target->font().underline());
    chkItalic->setChecked(target->font().italic());
    if (line)
        chkBorder->setChecked(InlayStyle::hasSingleBorder(line));
    InlayLists::selectSize(cboFontSize, target->font().pointSizeF());
    InlayLists::selectFont(cboFont, target->font().family());
}

QList<QWidget *> frmCDInlay::movedElements() const
{
    switch (chosenElement()) {
    case Element::Artist: return {lblArtist};
    case Element::Title: return {lblTitle};
    default: return {txtTracks, lblTracks};
    }
}

void frmCDInlay::sldHorizontal_Change()
{
    for (QWidget *w : movedElements())
        InlayStyle::setElementLeft(w, sldHorizontal->value());
}

void frmCDInlay::sldVertical_Change()
{
    for (QWidget *w : movedElements())
        InlayStyle::setElementTop(w, sldVertical->value());
}

void frmCDInlay::cmdTracks_Click()
{
    const std::optional<QStringList> tracks = Ask(InlayTracksRequest{});
    if (!tracks)
        return;
    // Both the text box and its copy are rewritten, whichever shows.
    const QString text = InlayTrackText(*tracks);
    lblTracks->setText(text);
    txtTracks->setPlainText(text);
}

void frmCDInlay::cmdClose_Click() { Unload(); }

// The style controls of the CD inlay designer: font, size and flags, border,
// transparency and colours of the chosen element.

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
        lblTracks->show();
        txtTracks->hide();
    } else {
        lblTracks->hide();
        txtTracks->show();
    }
}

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
    background ? InlayStyle::setBackColor(target, colour) : InlayStyle::setForeColor(target, colour);
    // The whole inlay takes the tracks' colours.
    if (target == txtTracks)
        background ? InlayStyle::setBackColor(Frame1, elementColour(true))
                   : InlayStyle::setForeColor(Frame1, elementColour(false));
}

void frmCDInlay::colourPanel_MouseUp(Panel3D *panel, bool background, int button)
{
    if (button == 2) {
        // The background panel's caption, but the text panel's own fill.
        if (background)
            panel->setCaptionColour(InlayStyle::toggledBlackWhite(panel->captionColour()));
        else
            panel->setFill(InlayStyle::toggledBlackWhite(panel->fill()));
        return;
    }
    if (button != 1)
        return;
    // The choice opens on the colour it changes, so that Enter keeps it; a cancelled choice
    // changes nothing.
    CMDialog1->Color = elementColour(background);
    if (!CMDialog1->ShowColor(this))
        return;
    setElementColour(background, CMDialog1->Color);
    panel->setFill(elementColour(background));
}

void frmCDInlay::cmdPicture_Click() { m_picture->pick(Pickers::CDInlay); }
void frmCDInlay::cmdRemove_Click() { m_picture->toggle(); }

// The CD inlay designer's Text button (the spine text, drawn turned on the window a second
// after it is confirmed, and the title and artist lines) and its printing, which narrows
// the window to the face and sends the print on the print timer's tick.

namespace {

// Where the spine text is drawn, in pixels of the window's inner area, by direction.
struct SpinePoint
{
    int angle, x, y;
};
constexpr SpinePoint kSpineUp{90, 524, 430};
constexpr SpinePoint kSpineDown{270, 554, 10};

// The Back face runs on past the frame to this width of the window.
constexpr int kPrintWidthBack = 8590;

} // namespace

void frmCDInlay::cmdText_Click()
{
    if (optSpine->isChecked())
        askSpineText();
    else if (optTitle->isChecked())
        askLineText(lblTitle);
    else if (optArtist->isChecked())
        askLineText(lblArtist);
}

void frmCDInlay::askSpineText()
{
    if (!SpineFont)
        SpineFont.emplace();
    // A size list showing no number leaves the size as it was.
    if (const std::optional<double> size = InlayRules::leadingNumber(cboFontSize->currentText()))
        SpineFont->setPointSize(InlayRules::roundHalfEven(*size));
    const std::optional<SpineTextRequest::Typed> typed = Ask(SpineTextRequest{.orientation = true});
    if (!typed)
        return;
    m_spine->clear();
    SpineUp = typed->up;
    SpineFont->setAngle(SpineUp ? kSpineUp.angle : kSpineDown.angle);
    SpineText = typed->text;
    Timer1->start();
}

void frmCDInlay::askLineText(QLabel *line)
{
    if (const std::optional<SpineTextRequest::Typed> typed = Ask(SpineTextRequest{.orientation = false}))
        line->setText(typed->text); // as typed, blanks and all
}

void frmCDInlay::Timer1_Timer()
{
    // The spine is drawn on the second tick after the timer starts.
    if (++SpineTicks != 2)
        return;
    SpineTicks = 0;
    if (!SpineFont)
        SpineFont.emplace();
    const SpinePoint &at = SpineUp ? kSpineUp : kSpineDown;
    m_spine->draw(*SpineFont, SpineText, QPoint(at.x, at.y), m_foreColor, InlayStyle::backColor(this));
    Timer1->stop();
}

int frmCDInlay::printWidth() const
{
    // Never narrower than the frame, so that the inlay prints whole.
    const int frameEnd = Twips::fromPx(Frame1->geometry().right() + 1) + kBorderWidthTwips;
    return OuterFace ? std::max(kPrintWidthBack, frameEnd) : frameEnd;
}

void frmCDInlay::PrintInlay()
{
    // The flag keeps the resize rule from undoing the narrowing until the print is sent.
    Printing = true;
    txtTracks->setPrinting(true);
    resizeTwips(printWidth(), heightTwips());
    // On the Front the controls stand over the frame's last part: they step aside, out of
    // the narrowed window, until the print is sent.
    fraButtons->move(width(), fraButtons->y());
    // Laid out and painted so, with no event of the user's served meanwhile.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    repaint();
    tmrPrinter->start();
}

void frmCDInlay::tmrPrinter_Timer()
{
    ::Printing::PrintWindow(this);
    Printing = false;
    txtTracks->setPrinting(false);
    placeButtons();
    resizeTwips(faceWidth(), heightTwips());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    repaint();
    tmrPrinter->stop();
}
