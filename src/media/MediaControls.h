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

// The players' multimedia control and the line under it.
MMControl *addMediaControl(QWidget *parent, const char *name, const char *tip, int left, int top, int width,
                           int height);
QFrame *addLine(QWidget *parent, int left, int top, int right);

// A check mark of the main window's menu.
void setMenuCheck(MenuItem item, bool checked);
