#pragma once

#include "platform/forms/Twips.h"

#include <QColor>
#include <QLabel>
#include <QTextEdit>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

struct PickerKind;

class Form;
class QCheckBox;
class QComboBox;
class QPushButton;

// The controls the inlay designers are made of beyond Qt's own: the 3-D panel (a caption
// on a fill colour, raising mouse events), the colour choice of the common dialog, and the
// line drawn across the face. Beside them the style rules both designers apply to their
// elements: font name, size, bold, italic, underline, colours, border, transparency.

// A label pressed with the mouse and, once made a Tab stop, with the keys: releasing a
// mouse button over it raises MouseUp with the button (1 left, 2 right, 4 middle) and
// then Click; Space or Enter while it has the focus acts as the left button. It shows the
// focus as every control does, and a print never does (the noise-reduction notes).
class PressLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PressLabel(QWidget *parent);

    void setTabStop(bool stop);

signals:
    void MouseUp(int button);
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// A panel with a centred caption. Its fill is the background colour, its caption the text
// colour. A panel made a Tab stop (the colour panels) shows a dotted frame while it has
// the focus, dark or light against its fill.
class Panel3D : public PressLabel
{
    Q_OBJECT

public:
    explicit Panel3D(QWidget *parent);

    QColor fill() const;
    void setFill(const QColor &colour);
    QColor captionColour() const;
    void setCaptionColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The colour choice: shown modally on the colour Color holds (the designers set it to the
// colour the choice changes), it keeps the colour it last returned. Tests answer it through
// a script, given the colour it opens on: the colour chosen, or nothing for Cancel.
class CommonDialog : public QObject
{
    Q_OBJECT

public:
    explicit CommonDialog(QObject *parent);

    QColor Color = Qt::black;
    // True when the user confirmed; Color then holds the choice.
    bool ShowColor(QWidget *parent);

    using Script = std::function<std::optional<QColor>(const QColor &current)>;
    static void setScript(Script script);
};

// A straight line between two points of its container, in twips, drawn solid, dotted or
// in another pen style. It takes no mouse events.
class LineControl : public QWidget
{
    Q_OBJECT

public:
    explicit LineControl(QWidget *container);

    void setEnds(int x1, int y1, int x2, int y2);
    int y2() const { return m_y2; }
    void setBorderStyle(Qt::PenStyle style);
    void setBorderColor(const QColor &colour);
    QColor borderColor() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    Qt::PenStyle m_style = Qt::SolidLine;
    QColor m_colour = Qt::black;
};

// A text box of an inlay face that keeps each line it holds on one line of the box: a line
// wider than the box is drawn smaller until it fits, never wrapped onto a second line the
// box has no room to show. The font the user chose stays the box's font; only the drawing
// shrinks, and it grows back as the text gets shorter.
class OneLineTextBox : public QTextEdit
{
    Q_OBJECT

public:
    explicit OneLineTextBox(QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitLines();
};

// A designer's track list that may hold more lines than it shows: on the screen it offers a
// scroll bar for them; printed, it shows what it holds in view, in whole lines, with no
// scroll bar, no text cursor and no selection.
class TrackListBox : public QTextEdit
{
    Q_OBJECT

public:
    explicit TrackListBox(QWidget *parent) : QTextEdit(parent) {}
    void setPrinting(bool printing);
    bool isPrinting() const { return m_printing; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The band of the box, in its viewport's pixels, that the lines wholly in view take.
    std::pair<int, int> wholeLines() const;
    bool m_printing = false;
};

// The transparent copy of a designer's track list, standing in for its text box on the
// face: its lines read from the left, number first, as the box's do (see
// InlayStyle::setLinesFromLeft), whatever the direction of a title. A label on its own
// would take its direction from the first title and turn every line about.
class TrackListCopy : public QLabel
{
public:
    explicit TrackListCopy(QWidget *parent) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent *event) override;
    // The text as it is drawn: the label's own.
    virtual QString shownText() const { return text(); }
};

// Properties of an element of an inlay face, whether label, text box or panel.
namespace InlayStyle {

QColor backColor(const QWidget *w);
void setBackColor(QWidget *w, const QColor &colour);
QColor foreColor(const QWidget *w);
void setForeColor(QWidget *w, const QColor &colour);

void setFontName(QWidget *w, const QString &name);
void setFontSize(QWidget *w, double points);
void setBold(QWidget *w, bool on);
void setItalic(QWidget *w, bool on);
void setUnderline(QWidget *w, bool on);

// An element's place in twips, kept as it was given (the screen shows it to the nearest
// pixel); an element never placed this way reads its place from the screen.
int elementLeft(const QWidget *w);
int elementTop(const QWidget *w);
void setElementLeft(QWidget *w, int left);
void setElementTop(QWidget *w, int top);

// A label's background: opaque in its background colour, or transparent.
void setOpaque(QLabel *label, bool opaque);
bool isOpaque(const QLabel *label);
void setSingleBorder(QLabel *label, bool border);
bool hasSingleBorder(const QLabel *label);

// A track list's text box lays out each line from the left, its number first and at the
// box's alignment, whatever the writing direction of the title after the number. Only the
// box's layout says so: its text is the lines as they came, with no marks of direction
// that copying or printing would carry along.
void setLinesFromLeft(QTextEdit *box);
// A text box's text given to its transparent copy, trimmed of blanks (an ampersand shows
// as it is), with the text box's font and text colour.
void copyToTransparent(const QTextEdit *box, QLabel *copy);
// An element of an inlay face as the window opens with it: its font, black on white.
void startElement(QWidget *element, const QFont &font);
// The designers' own font, "MS Sans Serif" (another sans serif where the system has none).
QFont designFont(double points, bool bold = false);
// The light grey of the system's buttons and panels, behind the designers' controls.
QColor buttonFace();
// White becomes black, any other colour white.
QColor toggledBlackWhite(const QColor &colour);

} // namespace InlayStyle

// The font and size lists both designers build when they load, and the lookups the
// element choice makes in them.
namespace InlayLists {

// The sizes the font takes when asked for each size from 5 to 32 (see InlayRules); returns
// the size the font took for the last request.
double fillSizes(QComboBox *list, const QFont &windowFont);
// Fills the font list, then selects the entry of that name or, when there is none, the first.
void fillFonts(QComboBox *list, const QString &selected);
// Selects the first entry of that size or name; false (and no change) when there is none.
bool selectSize(QComboBox *list, double points);
bool selectFont(QComboBox *list, const QString &name);

} // namespace InlayLists

// The font, size, bold, underline, italic, transparency and colour controls both designers
// have: each designer is a StyleControls, made into by buildStyleControls, each control at
// its own place (the left and top of each, in twips).
struct StyleControls
{
    QComboBox *cboFont = nullptr;
    QLabel *lblFontSize = nullptr;
    QComboBox *cboFontSize = nullptr;
    QCheckBox *chkBold = nullptr;
    QCheckBox *chkUnderline = nullptr;
    QCheckBox *chkItalic = nullptr;
    QCheckBox *chkTransparent = nullptr;
    Panel3D *pnlColor = nullptr;
    Panel3D *pnlFontColor = nullptr;
};
struct StylePlaces
{
    QPoint font, sizeLabel, size, bold, underline, italic, transparent, background, text;
};
void buildStyleControls(StyleControls &into, QWidget *box, const StylePlaces &at);

// Gives a designer its fixed outer size again after a resize, unless it is minimised or
// maximised.
void HoldWindowSize(Form *window, int width, int height);

// A designer tells the main window when it becomes active (File > Print and the toolbar's
// Print button offered) and when it is deactivated or closes; it declares the Window
// menu's items for while it is in front.
void ReportDesignerActive(Form *designer, bool active);

// A designer's picture: the image stretched over the face and the button that hides and
// shows it again.
class InlayPicture
{
public:
    InlayPicture(QLabel *image, QPushButton *remove) : m_image(image), m_remove(remove) {}

    // Picks a bitmap through the shared file picker and shows it. Nothing chosen changes
    // nothing; a file that is no picture keeps the previous picture.
    void pick(const PickerKind &kind);
    // "&Remove" hides the picture, "&Replace" shows it again.
    void toggle();

private:
    QLabel *m_image;
    QPushButton *m_remove;
};
