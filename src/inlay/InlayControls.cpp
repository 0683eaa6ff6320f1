/*
 * Supplies the controls and helpers shared by the inlay designers. These include a label that
 * reports mouse and keyboard presses as MouseUp and Click, a colour panel built on it, and a
 * colour picker that one program-wide script can answer in place of the dialog. Also here are a
 * line drawn between two twip points, a track list that prints only its whole lines, and a text
 * box that shrinks its shown font to fit its widest line. Free functions set colours, fonts and
 * twip positions on any widget and fill the font and size lists. Positions set in twips are kept
 * in widget properties, so reading them back gives the exact twips while the widget stays at that
 * pixel.
 */
#include "InlayControls.h"

#include "InlayRules.h"
#include "platform/filelists/PickFile.h"
#include "platform/forms/CaptionFit.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ModalReturn.h"
#include "platform/forms/Twips.h"
#include "shell/SharedRoutines.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace {

// MouseUp carries 1 for the left button, 2 for the right and 4 for the middle; any other button
// gives 0.
int vbButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// One script serves the whole program. While it is set, ShowColor asks it and opens no dialog.
CommonDialog::Script &colourScript()
{
    static CommonDialog::Script script;
    return script;
}

bool isTextBox(const QWidget *w) { return qobject_cast<const QTextEdit *>(w) != nullptr; }

// The colour is set in all three groups, so the control looks the same in an inactive window and
// while disabled.
void setColour(QWidget *w, std::initializer_list<QPalette::ColorRole> roles, const QColor &colour)
{
    QPalette p = w->palette();
    for (QPalette::ColorRole role : roles)
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, role, colour);
    w->setPalette(p);
}

// The widget's current font is copied and changed, so only the changed attribute differs from
// before.
template<typename Change> void changeFont(QWidget *w, Change change)
{
    QFont f = w->font();
    change(f);
    w->setFont(f);
}

} // namespace

// ---- PressLabel, Panel3D ------------------------------------------------------------

PressLabel::PressLabel(QWidget *parent) : QLabel(parent) {}

void PressLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // A release outside the label emits nothing, so a press dragged off the label is not a click.
    if (!rect().contains(event->position().toPoint()))
        return;
    emit MouseUp(vbButton(event->button()));
    emit Click();
}

// TabFocus gives focus only by Tab, so a mouse click never takes the focus.
void PressLabel::setTabStop(bool stop) { setFocusPolicy(stop ? Qt::TabFocus : Qt::NoFocus); }

void PressLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // The keypad modifier is ignored so that keypad Enter counts. Any other modifier, or a label
    // without focus, passes the key on to QLabel.
    const bool plain = (event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) == Qt::NoModifier;
    if (!press || !plain || focusPolicy() == Qt::NoFocus) {
        QLabel::keyPressEvent(event);
        return;
    }
    // A key press is reported as a left-button MouseUp followed by Click, just as a mouse click
    // is.
    emit MouseUp(1);
    emit Click();
}

void PressLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Drawn by the style, in the label's own text colour, and only while the window shows
    // the keyboard's focus: a print never does.
    QPainter p(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
}

Panel3D::Panel3D(QWidget *parent) : PressLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
}

QColor Panel3D::fill() const { return palette().color(QPalette::Window); }
void Panel3D::setFill(const QColor &colour) { setColour(this, {QPalette::Window}, colour); }
QColor Panel3D::captionColour() const { return palette().color(QPalette::WindowText); }
void Panel3D::setCaptionColour(const QColor &colour) { setColour(this, {QPalette::WindowText}, colour); }

void Panel3D::paintEvent(QPaintEvent *event)
{
    // QLabel's own paint is called directly, so PressLabel's style-drawn focus frame is skipped. A
    // dotted rectangle inset 3 pixels is drawn instead.
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Dark on a light fill, light on a dark one, whatever colours the user has chosen.
    QPainter p(this);
    // A white fill has lightness 1.0, so its dots are drawn black.
    p.setPen(QPen(fill().lightnessF() > 0.5 ? Qt::black : Qt::white, 1, Qt::DotLine));
    p.drawRect(rect().adjusted(3, 3, -4, -4));
}

// ---- CommonDialog --------------------------------------------------------------------

CommonDialog::CommonDialog(QObject *parent) : QObject(parent) {}

void CommonDialog::setScript(Script script) { colourScript() = std::move(script); }

bool CommonDialog::ShowColor(QWidget *parent)
{
    std::optional<QColor> chosen;
    if (colourScript()) {
        // The script's empty answer counts as a cancel, just as the dialog's invalid colour does.
        // Either way Color keeps its value and false is returned.
        chosen = colourScript()(Color);
    } else {
        const ModalReturn back;
        const QColor c = QColorDialog::getColor(Color, parent);
        if (c.isValid())
            chosen = c;
    }
    if (!chosen)
        return false;
    Color = *chosen;
    return true;
}

// ---- LineControl ---------------------------------------------------------------------

LineControl::LineControl(QWidget *container) : QWidget(container) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LineControl::setEnds(int x1, int y1, int x2, int y2)
{
    // The ends are kept in twips. The widget covers the rectangle they span, normalised so the
    // ends may come in any order.
    m_x1 = x1, m_y1 = y1, m_x2 = x2, m_y2 = y2;
    const QPoint from(Twips::toPx(x1), Twips::toPx(y1));
    const QPoint to(Twips::toPx(x2), Twips::toPx(y2));
    setGeometry(QRect(from, to).normalized());
    update();
}

void LineControl::setBorderStyle(Qt::PenStyle style)
{
    m_style = style;
    update();
}

void LineControl::setBorderColor(const QColor &colour)
{
    m_colour = colour;
    update();
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(m_colour, 1, m_style));
    // Each end is shifted by the widget's top-left corner, because the painter draws in the
    // widget's own coordinates.
    const QPoint origin = geometry().topLeft();
    p.drawLine(QPoint(Twips::toPx(m_x1), Twips::toPx(m_y1)) - origin,
               QPoint(Twips::toPx(m_x2), Twips::toPx(m_y2)) - origin);
}

// ---- TrackListCopy -------------------------------------------------------------------

void TrackListCopy::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The text is always laid out left to right, with the alignment resolved as for a
    // left-to-right layout.
    int flags = int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) | Qt::TextForceLeftToRight;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), shownText(), foregroundRole());
}

// ---- TrackListBox --------------------------------------------------------------------

void TrackListBox::setPrinting(bool printing)
{
    m_printing = printing;
    // While printing the scroll bar is hidden, so it never shows on the page.
    setVerticalScrollBarPolicy(printing ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    viewport()->update();
}

// Walks every laid-out line in viewport coordinates. Lines starting above the top are skipped, and
// the walk stops at the first line running past the foot. Example: 15-pixel lines, scrolled 10, in
// a 40-pixel viewport have tops at -10, 5, 20 and 35. The first is skipped and the line at 35 ends
// at 50, past 40, so the result is {5, 35}.
std::pair<int, int> TrackListBox::wholeLines() const
{
    const int scrolled = verticalScrollBar()->value();
    const int height = viewport()->height();
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    int top = -1;
    int bottom = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const double blockTop = layout->blockBoundingRect(block).top() - scrolled;
        const QTextLayout *lines = block.layout();
        for (int i = 0; lines && i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double lineTop = blockTop + line.y();
            if (lineTop < 0)
                continue;
            if (lineTop + line.height() > height)
                return {qMax(0, top), bottom};
            if (top < 0)
                top = int(std::floor(lineTop));
            bottom = int(std::ceil(lineTop + line.height()));
        }
    }
    // When no line fits whole, top stays -1 and becomes 0 and bottom is 0, so the clip is empty.
    return {qMax(0, top), bottom};
}

void TrackListBox::paintEvent(QPaintEvent *event)
{
    if (!m_printing) {
        QTextEdit::paintEvent(event);
        return;
    }
    // The lines the box shows only in part, at its top or its foot, are left out: the
    // page shows the tracks it names whole.
    const auto [top, bottom] = wholeLines();
    QPainter painter(viewport());
    painter.setClipRect(QRect(0, top, viewport()->width(), bottom - top));
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // Translating by the scroll offsets draws the document just as the screen shows it, and the
    // context's clip is set in document coordinates to match.
    painter.translate(-scrolled);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.clip = QRectF(scrolled, viewport()->size());
    document()->documentLayout()->draw(&painter, context);
}

// ---- OneLineTextBox ------------------------------------------------------------------

OneLineTextBox::OneLineTextBox(QWidget *parent) : QTextEdit(parent)
{
    // Without wrapping, each line is as wide as its text, and fitLines shrinks the font instead of
    // breaking lines.
    setLineWrapMode(QTextEdit::NoWrap);
    connect(this, &QTextEdit::textChanged, this, &OneLineTextBox::fitLines);
}

void OneLineTextBox::changeEvent(QEvent *event)
{
    // The text box hands its new font to its text first; the fitting starts from that.
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitLines();
}

void OneLineTextBox::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    fitLines();
}

// Only the document's default font changes; the widget's font() keeps the size that was set, so
// every fit starts from it. Example: at 12 points, a widest line of 200 pixels in 150 pixels of
// room gives 9 points. If that is still too wide, it goes to 8.55, and so on.
void OneLineTextBox::fitLines()
{
    const QStringList lines = toPlainText().split(u'\n');
    auto widest = [&lines](const QFont &f) {
        const QFontMetricsF metrics(f);
        qreal width = 0;
        for (const QString &line : lines)
            width = qMax(width, metrics.horizontalAdvance(line));
        return width;
    };
    // The margins of the text and a pixel each side for the text cursor.
    const qreal room = viewport()->width() - 2 * document()->documentMargin() - 2;
    QFont shown = font();
    const qreal natural = widest(shown);
    // Nothing shrinks when there is no room, when the text already fits, or when the font's size
    // is set in pixels and its point size is -1.
    if (room > 0 && natural > room && shown.pointSizeF() > 0) {
        qreal points = shown.pointSizeF() * room / natural;
        shown.setPointSizeF(points);
        // Glyphs do not shrink quite in proportion on the screen: a little smaller until it fits.
        while (points > 1 && widest(shown) > room) {
            points *= 0.95;
            shown.setPointSizeF(points);
        }
    }
    if (document()->defaultFont() != shown)
        document()->setDefaultFont(shown);
}

// ---- InlayStyle ----------------------------------------------------------------------

namespace InlayStyle {

// A text box's background is read from Base and any other widget's from Window, the same roles its
// setter writes.
QColor backColor(const QWidget *w) { return w->palette().color(isTextBox(w) ? QPalette::Base : QPalette::Window); }

void setBackColor(QWidget *w, const QColor &colour)
{
    // Only a text box paints its background from the base colour; other controls keep the
    // base colour they inherit.
    if (isTextBox(w))
        setColour(w, {QPalette::Base, QPalette::Window}, colour);
    else
        setColour(w, {QPalette::Window}, colour);
}

QColor foreColor(const QWidget *w) { return w->palette().color(isTextBox(w) ? QPalette::Text : QPalette::WindowText); }

// A text box draws its text in Text, so both roles are set; other widgets use WindowText alone.
void setForeColor(QWidget *w, const QColor &colour)
{
    if (isTextBox(w))
        setColour(w, {QPalette::Text, QPalette::WindowText}, colour);
    else
        setColour(w, {QPalette::WindowText}, colour);
}

void setFontName(QWidget *w, const QString &name)
{
    changeFont(w, [&](QFont &f) { f.setFamily(name); });
}

void setFontSize(QWidget *w, double points)
{
    // A size of zero or less is ignored and the font is left unchanged.
    if (points > 0)
        changeFont(w, [&](QFont &f) { f.setPointSizeF(points); });
}

void setBold(QWidget *w, bool on)
{
    changeFont(w, [&](QFont &f) { f.setBold(on); });
}

void setItalic(QWidget *w, bool on)
{
    changeFont(w, [&](QFont &f) { f.setItalic(on); });
}

void setUnderline(QWidget *w, bool on)
{
    changeFont(w, [&](QFont &f) { f.setUnderline(on); });
}

int elementLeft(const QWidget *w)
{
    const QVariant kept = w->property("leftTwips");
    // The twips kept by setElementLeft are returned only while the widget still sits at their
    // pixel. Once it has moved elsewhere, the left is converted back from pixels.
    return kept.isValid() && Twips::toPx(kept.toInt()) == w->x() ? kept.toInt() : Twips::fromPx(w->x());
}

int elementTop(const QWidget *w)
{
    const QVariant kept = w->property("topTwips");
    return kept.isValid() && Twips::toPx(kept.toInt()) == w->y() ? kept.toInt() : Twips::fromPx(w->y());
}

void setElementLeft(QWidget *w, int left)
{
    // The twips are stored before the move, so the exact value survives rounding to pixels.
    w->setProperty("leftTwips", left);
    w->move(Twips::toPx(left), w->y());
}

void setElementTop(QWidget *w, int top)
{
    w->setProperty("topTwips", top);
    w->move(w->x(), Twips::toPx(top));
}

void setOpaque(QLabel *label, bool opaque) { label->setAutoFillBackground(opaque); }

bool isOpaque(const QLabel *label) { return label->autoFillBackground(); }

void setSingleBorder(QLabel *label, bool border)
{
    label->setFrameStyle(border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    label->setLineWidth(1);
}

// Only the frame's shape is checked, not its shadow or line width.
bool hasSingleBorder(const QLabel *label) { return label->frameShape() == QFrame::Box; }

void setLinesFromLeft(QTextEdit *box)
{
    QTextOption option = box->document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    box->document()->setDefaultTextOption(option);
}

void copyToTransparent(const QTextEdit *box, QLabel *copy)
{
    // The copy takes the trimmed text, the face, size, bold, italic, underline and text colour.
    // Its other font settings stay its own.
    copy->setText(TrimBlanks(box->toPlainText()));
    QFont f = copy->font();
    f.setPointSizeF(box->font().pointSizeF());
    f.setFamily(box->font().family());
    setForeColor(copy, foreColor(box));
    f.setItalic(box->font().italic());
    f.setBold(box->font().bold());
    f.setUnderline(box->font().underline());
    copy->setFont(f);
}

void startElement(QWidget *element, const QFont &font)
{
    element->setFont(font);
    setBackColor(element, Qt::white);
    setForeColor(element, Qt::black);
}

QFont designFont(double points, bool bold)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    // Where the system has no such face, the desktop's sans serif stands in for it.
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QColor buttonFace() { return QPalette().color(QPalette::Active, QPalette::Window); }

QColor toggledBlackWhite(const QColor &colour)
{
    // White gives black; every other colour, black included, gives white.
    return colour == QColor(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace InlayStyle

// ---- InlayLists ----------------------------------------------------------------------

namespace InlayLists {

namespace {

// A list box is filled with nothing selected: no entry is applied until one is chosen.
void fillQuietly(QComboBox *list, const QStringList &entries)
{
    // Signals are blocked while filling, so no entry is reported as chosen, and index -1 leaves
    // nothing selected.
    const QSignalBlocker quiet(list);
    list->addItems(entries);
    list->setCurrentIndex(-1);
}

} // namespace

double fillSizes(QComboBox *list, const QFont &windowFont)
{
    double last = 0;
    // For each requested size the list is handed the size the window's font actually gets. The
    // last of these is returned.
    const QStringList sizes = InlayRules::fontSizeList([&](int requested) {
        QFont f = windowFont;
        f.setPointSize(requested);
        last = QFontInfo(f).pointSizeF();
        return last;
    });
    fillQuietly(list, sizes);
    // The list shows its entries whole, however wide the system's digits are.
    list->resize(qMax(list->width(), list->sizeHint().width()), list->height());
    return last;
}

bool selectSize(QComboBox *list, double points)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    const int at = InlayRules::indexOfSize(entries, points);
    // When no entry matches the size, the selection is left as it was and false is returned.
    if (at < 0)
        return false;
    list->setCurrentIndex(at);
    return true;
}

bool selectFont(QComboBox *list, const QString &name)
{
    const int at = list->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at < 0)
        return false;
    list->setCurrentIndex(at);
    return true;
}

void fillFonts(QComboBox *list, const QString &selected)
{
    fillQuietly(list, InlayRules::fontNameList(QFontDatabase::families()));
    // An unknown name falls back to the first entry, which is selected although signals stay
    // quiet.
    if (!selectFont(list, selected))
        list->setCurrentIndex(0);
}

} // namespace InlayLists

// ---- the designers' shared controls ----------------------------------------------------

void buildStyleControls(StyleControls &c, QWidget *box, const StylePlaces &at)
{
    Controls::make<&StyleControls::cboFont>(&c, {at.font.x(), at.font.y(), 3015, 315, box});
    c.cboFont->setToolTip(QStringLiteral(" Use to Select Font "));
    Controls::make<&StyleControls::lblFontSize>(&c, {at.sizeLabel.x(), at.sizeLabel.y(), 300, 195, box},
                                                QStringLiteral("Size"));
    FitCaption(c.lblFontSize);
    Controls::make<&StyleControls::cboFontSize>(&c, {at.size.x(), at.size.y(), 840, 315, box});
    c.cboFontSize->setToolTip(QStringLiteral(" Use to Select Font Size "));
    Controls::make<&StyleControls::chkBold>(&c, {at.bold.x(), at.bold.y(), 465, 192, box}, QStringLiteral("B"));
    c.chkBold->setToolTip(QStringLiteral(" Check for Bold Text "));
    c.chkBold->setChecked(true);
    InlayStyle::setBold(c.chkBold, true);
    Controls::make<&StyleControls::chkUnderline>(&c, {at.underline.x(), at.underline.y(), 465, 192, box},
                                                 QStringLiteral("&U"));
    c.chkUnderline->setToolTip(QStringLiteral(" Check for Underlined Text "));
    Controls::make<&StyleControls::chkItalic>(&c, {at.italic.x(), at.italic.y(), 465, 192, box}, QStringLiteral("I"));
    c.chkItalic->setToolTip(QStringLiteral(" Check for Italicised Text "));
    InlayStyle::setItalic(c.chkItalic, true);
    Controls::make<&StyleControls::chkTransparent>(&c, {at.transparent.x(), at.transparent.y(), 1290, 192, box},
                                                   QStringLiteral("Transparent"));
    c.chkTransparent->setToolTip(QStringLiteral(" Check for Transparent Tracks Background "));
    Controls::make<&StyleControls::pnlColor>(&c, {at.background.x(), at.background.y(), 1440, 315, box});
    c.pnlColor->setText(QStringLiteral("Background"));
    c.pnlColor->setToolTip(QStringLiteral(" Click to change Background Color "));
    // The panels start with a white background and black text, each caption drawn in the opposite
    // colour so it stays readable.
    c.pnlColor->setFill(Qt::white);
    c.pnlColor->setCaptionColour(Qt::black);
    Controls::make<&StyleControls::pnlFontColor>(&c, {at.text.x(), at.text.y(), 1440, 315, box});
    c.pnlFontColor->setText(QStringLiteral("Text"));
    c.pnlFontColor->setToolTip(QStringLiteral(" Click to change Text Color "));
    c.pnlFontColor->setFill(Qt::black);
    c.pnlFontColor->setCaptionColour(Qt::white);
    for (Panel3D *colour : {c.pnlColor, c.pnlFontColor})
        colour->setTabStop(true);
}

void HoldWindowSize(Form *window, int width, int height)
{
    // A minimized window, or one whose host is maximized, is left alone. Otherwise it is resized
    // only when its twip size differs.
    if (window->isMinimized() || window->host()->isMaximized())
        return;
    if (window->widthTwips() != width || window->heightTwips() != height)
        window->resizeTwips(width, height);
}

void ReportDesignerActive(Form *designer, bool active) { Forms::runtime().reportState(designer, active); }

// ---- InlayPicture --------------------------------------------------------------------

void InlayPicture::pick(const PickerKind &kind)
{
    const std::optional<QString> path = PickFile(kind);
    // Cancelling the picker keeps the picture the face has; it never throws it away.
    if (!path)
        return;
    QPixmap picture;
    // If the file fails to load, the old pixmap stays, yet the image is shown and Remove is
    // enabled.
    if (picture.load(*path))
        m_image->setPixmap(picture);
    m_image->show();
    m_remove->setText(QStringLiteral("&Remove"));
    m_remove->setEnabled(true);
}

void InlayPicture::toggle()
{
    // The button's caption holds the state: Remove hides the picture and offers Replace, and
    // Replace shows it again. The pixmap itself is kept either way.
    const bool hide = m_remove->text() == QLatin1String("&Remove");
    m_image->setVisible(!hide);
    m_remove->setText(hide ? QStringLiteral("&Replace") : QStringLiteral("&Remove"));
}
