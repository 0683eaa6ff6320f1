#pragma once

#include "platform/forms/MenuItem.h"

#include <QString>

class MMControl;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// Controls the media windows are made of, placed in twips.

QLabel *addLabel(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height);
// The players' read-outs: green text on the button-shadow colour.
QLabel *addReadout(QWidget *parent, const char *name, const char *tip, int left, int top, int width, int height);
// Shows the text in a read-out sized to it from its own corner, ending left of `right` (in
// its parent's pixels): a text wider than that room is drawn smaller, so that it never runs
// over the edge of the box it lies on (the system's font may be wider than the one the
// window was laid out for).
void fitReadout(QLabel *readout, const QString &text, int right);

// The players' multimedia control and the line under it.
MMControl *addMediaControl(QWidget *parent, const char *name, const char *tip, int left, int top, int width,
                           int height);
QFrame *addLine(QWidget *parent, int left, int top, int right);

// A check mark of the main window's menu.
void setMenuCheck(MenuItem item, bool checked);
