#pragma once

#include <QChar>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QMenuBar;

// Access keys: the letter after a single "&" in a caption ("&&" shows an ampersand).
// One press of Alt and the letter acts in the active window: the one control there that
// carries it takes it (a button is pressed, an option chosen, the field of a label gets
// the focus); with
// several, each press moves the focus to the next of them; only when the window has none
// does the menu bar open its menu with that letter.
namespace AccessKeys {

// The caption's access key, in capitals; a null character when it has none. A caption
// that marks two letters ("&Cance&l") answers to the last one: the second mark was added
// to set it apart from a neighbour that has the first letter ("&Close").
QChar of(const QString &caption);

// A place that answers to an access key: a control, or one tab of a tab bar.
struct Target
{
    QPointer<QWidget> control;
    int tab = -1;
};

// The visible, enabled places inside `scope` whose caption carries the key, in tab order.
QList<Target> targets(QWidget *scope, QChar key);

// One press of the key in `scope`; false when no place there carries it.
bool press(QWidget *scope, QChar key);

// The menu bar's shown and enabled menus with that key; each press opens the next one
// after `open` (the menu that is open now, if any). False when there is none.
bool openMenu(QMenuBar *bar, QChar key, QAction *open);

} // namespace AccessKeys
