#pragma once

#include <QList>

class QAbstractButton;
class QKeyEvent;

// The keys that every window answers to alike, as users of the platform the windows were
// designed for expect them, handled once for the whole program before any control sees
// them:
//   Alt and a letter or digit is an access key (AccessKeys), never a typed character;
//   Ctrl+F4 closes the active child window; Ctrl+F6 and Ctrl+Tab move to the next one,
//     with Shift to the one before;
//   an arrow key in a group of option buttons moves the focus to the next option and then
//     chooses it, so that the option's click rule has the last word on the focus;
//   Esc on a drop-down of the menu bar closes it and gives the keyboard back to the window;
//   Alt on one waits for the key held with it: with a letter, the next menu with that
//     letter opens; let go alone, it closes the drop-down;
//   Alt pressed and let go alone, and F10, give the keys to the menu bar at its first menu
//     (and back to the window when the bar has them); on a drop-down they close it.
namespace Keyboard {

// Puts the handling ahead of every other application-wide filter; the main window and
// every window call it when they are made.
void install();

// -1 for Left and Up, 1 for Right and Down (with no modifier but the keypad's), 0 for any
// other key: the arrows inside a group of buttons.
int arrowStep(const QKeyEvent *event);
// The button of the group that the arrow's step comes to from `from`, passing those that
// are hidden or disabled, round from the end to the start; nullptr when there is none.
QAbstractButton *nextInGroup(const QList<QAbstractButton *> &group, QAbstractButton *from, int step);

} // namespace Keyboard
