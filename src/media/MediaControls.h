#pragma once

#include "platform/forms/Controls.h"
#include "platform/forms/MenuItem.h"

#include <QString>

class MMControl;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// Controls the media windows are made of, placed in twips.

// A label that shows its text as typed, never as markup.
QLabel *plainLabel(QLabel *label);
// The players' read-outs: green text on the button-shadow colour.
QLabel *readout(QLabel *label, const char *tip);
// Shows the text in a read-out sized to it from its own corner, ending left of `right` (in
// its parent's pixels): a text wider than that room is drawn smaller, so that it never runs
// over the edge of the box it lies on (the system's font may be wider than the one the
// window was laid out for).
void fitReadout(QLabel *readout, const QString &text, int right);

// The line under the players' multimedia control, across it from left to right, made by the
// window into its Line1.
Controls::Where lineUnder(int left, int top, int right);
QFrame *lineLook(QFrame *line);

// A check mark of the main window's menu.
void setMenuCheck(MenuItem item, bool checked);
