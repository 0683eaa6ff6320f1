#pragma once

#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The controls the windows are made of, named and placed in twips, made alike everywhere.
namespace Controls {

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QString &tip, int left, int top,
                    int width = 1455, int height = 360);
QLineEdit *textBox(QWidget *parent, const char *name, int maxLength, int left, int top, int width, int height,
                   const QString &tip);
// A label of a control array: objectName "Label_<index>".
QLabel *arrayLabel(QWidget *parent, int index, const QString &caption, int left, int top, int width, int height,
                   bool rightAligned);
// A label that shows a record's value (an album, an artist) in the highlight colour, as
// plain text; a value wider than the label is cut at its end, with "…" (ElidedLabel).
QLabel *valueLabel(QWidget *parent, const char *name, const QString &tip, int left, int top, int width);
// The four buttons that move through the records, "<<", "<", ">" and ">>" (cmdFirst,
// cmdPrevious, cmdNext, cmdLast): square, 525 twips apart from `left`, captions in 9.75 points.
struct RecordMoves
{
    QPushButton *first;
    QPushButton *previous;
    QPushButton *next;
    QPushButton *last;
};
RecordMoves recordMoveButtons(QWidget *parent, int left, int top, int size);

// Captions and the text boxes they name, laid out together from a window's table of fields
// (all in twips). Every caption is right-aligned, at the top of its place.
struct CaptionStyle
{
    enum Place {
        // Each caption ends just before its field (4 pixels), as tall as its text; it reaches
        // left to the row's caption left (0: no further than its text), never narrower
        // than its text.
        BeforeField,
        // Each caption fills a place of its own at the row's caption left and top, `width`
        // wide and `height` high; with `fit`, grown to its text, keeping its right edge.
        InColumn,
    };
    Place place = BeforeField;
    int width = 0;
    int height = 0;
    bool fit = false;
};

// One caption of the table, beside the field at fieldLeft.
QLabel *caption(QWidget *parent, const char *text, int left, int top, int fieldLeft, const CaptionStyle &style,
                const char *name, int index, QList<QLabel *> &labels);
QLineEdit *fieldBox(QWidget *parent, const char *name, int maxLength, int left, int top, int width, const char *tip,
                    bool figures);

// The tab order, in the order given: the one way a window sets it. A control that Tab does
// not stop at is passed over, so the controls on either side of it follow each other.
void tabChain(const QList<QWidget *> &controls);
// The focus put in the control as if Tab had brought it there: a list's text is selected,
// whether or not its window is the active one already.
void tabInto(QWidget *control);

} // namespace Controls
