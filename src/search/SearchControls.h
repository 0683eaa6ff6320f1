#pragma once

#include <QString>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TypeAheadCombo;

// Making and wiring the controls of the search and selection windows: each is named as
// the windows' callers find it, placed in twips inside its parent, with its tooltip.
namespace SearchControls {

QLineEdit *textBox(QWidget *parent, const char *name, const QString &tip, int left, int top, int width,
                   int maxLength = 0);
TypeAheadCombo *typeAhead(QWidget *parent, const char *name, const QString &tip, int left, int top, int width);
QLabel *label(QWidget *parent, const QString &objectName, const QString &caption, int left, int top, int width,
              int height = 195);
// A label whose caption wraps within the width given (twips), as high as its lines need,
// its bottom kept above `bottomLimit` (twips).
void wrapWithin(QLabel *label, int left, int top, int width, int height, int bottomLimit);
// A caption sized to its text and ending at `right` (twips), as a label before a field.
QLabel *captionEndingAt(QWidget *parent, const QString &objectName, const QString &caption, int right, int top);

// Enter on a focused button presses it, as Space does.
void enterClicks(QAbstractButton *button);
// Enter in the box moves the focus to the target (when it can take it) and never goes
// into the text.
void enterGoesTo(QLineEdit *box, QWidget *target);

// The entries in the order given, the first chosen.
void fillInOrder(TypeAheadCombo *list, const QStringList &entries);
// The first entry chosen again, its text shown even after the text was emptied.
void selectFirst(TypeAheadCombo *list);

} // namespace SearchControls
