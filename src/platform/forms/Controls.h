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
// The tab order, in the order given.
void tabChain(const QList<QWidget *> &controls);

} // namespace Controls
