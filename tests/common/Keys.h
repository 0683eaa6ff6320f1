#pragma once

#include <QKeySequence>
#include <QString>
#include <QStringList>

class QWidget;
class QWindow;

// Keys pressed as a user presses them: to the window that has the keyboard (an open menu,
// a modal dialog, else the active window), through the toolkit's whole route: shortcuts,
// the program's own key handling, then the control with the focus.
namespace Keys {

// The window the next key goes to; a hidden one (a menu just closed) hands the keyboard
// back to the window under it, as the window manager does.
QWindow *target();
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void alt(char letter);
// Alt pressed and let go with no other key, as the platform sends it: going down without
// the Alt it holds, coming up with it.
void altAlone();
void type(const QString &text);
// The control with the focus in the window that has the keyboard.
QWidget *focus();
// Into the control as a click puts the user there; its text selected with the keys (End,
// then Shift+Home) and typed over, or the text pasted over it with Ctrl+V.
void typeOver(QWidget *control, const QString &text);
void pasteOver(QWidget *control, const QString &text);
// Tab, or else Shift+Tab, until the control has the focus; false when it never comes.
bool tabTo(const QWidget *target);
// The names of the controls beside `from` (in its window) that Tab takes, in the order it
// takes them, once round from `from` itself: shown or hidden, on or off.
QStringList tabOrder(const QWidget *from);
// The chain Tab follows through every control of `window` that takes the focus, those
// inside its frames too, and an option Tab passes over while another of its group is chosen.
QStringList tabOrderIn(const QWidget *window, const QWidget *from);
// A click on the control and a key to a widget, posted: they come in from the event loop,
// in the order posted, as the user's input waiting there does.
void postClick(QWidget *control);
void postKey(QWidget *to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {});

} // namespace Keys
