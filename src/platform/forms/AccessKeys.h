#pragma once

#include <QChar>

class QAction;
class QMenuBar;
class QWidget;

// Access keys: the letter after a single "&" in a caption ("&&" shows an ampersand).
// One press of Alt and the letter acts in the active window: the one control there that
// carries it takes it (a button is pressed, an option chosen, the field of a label gets
// the focus); with several, each press moves the focus to the next of them; only when the
// window has none does the menu bar open its menu with that letter.
namespace AccessKeys {

// One press of the key in `scope`; false when no place there carries it.
bool press(QWidget *scope, QChar key);

// The menu bar's shown and enabled menus with that key; each press opens the next one
// after `open` (the menu that is open now, if any). False when there is none.
bool openMenu(QMenuBar *bar, QChar key, QAction *open);

} // namespace AccessKeys
