#pragma once

#include <QList>
#include <Qt>

class QMdiArea;
class QMdiSubWindow;

// The Window menu's arrangements of the child windows.
namespace WindowArrangement {

// Child windows that are not minimised, in window order.
QList<QMdiSubWindow *> arrangeable(QMdiArea *area);
// Side by side in one direction, each taking an equal share of the area.
void tile(QMdiArea *area, Qt::Orientation stack);
// Minimised windows in a row along the bottom of the area.
void arrangeIcons(QMdiArea *area);

} // namespace WindowArrangement
