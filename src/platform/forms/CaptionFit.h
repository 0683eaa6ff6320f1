#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Captions and boxes made room for when the program's font needs more than the layout gave.

// A caption (a label, check box or option button) grown, never shrunk, to show its whole
// text and check mark when the program's font needs more room than it was placed in: a
// right-aligned label keeps its right edge (as long as the window's left edge allows), any
// other caption its left edge; a taller caption keeps its vertical centre.
void FitCaption(QWidget *caption);
// The same for every check box and option button inside `controls`.
void FitCaptions(QWidget *controls);
// The control that follows a left-aligned caption on its line starts at least a blank after
// the caption's text: a font wider than the layout's would run the two together. It moves
// right and keeps its right edge.
void KeepClearOfCaption(const QLabel *caption, QWidget *next);
// A text box widened, keeping its left edge, until the sample shows whole inside its frame.
void FitTextBox(QLineEdit *box, const QString &sample);
