/*
 * Places the child windows for the Window menu: tile lays the visible, non-minimised ones in equal
 * strips across the viewport, and arrangeIcons lines up the minimised ones along its bottom.
 */
#include "WindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>

QList<QMdiSubWindow *> WindowArrangement::arrangeable(QMdiArea *area)
{
    QList<QMdiSubWindow *> subs;
    for (QMdiSubWindow *s : area->subWindowList())
        if (s->isVisible() && !s->isMinimized())
            subs.append(s);
    return subs;
}

void WindowArrangement::tile(QMdiArea *area, Qt::Orientation stack)
{
    const QList<QMdiSubWindow *> subs = arrangeable(area);
    if (subs.isEmpty())
        return;
    const QRect r = area->viewport()->rect();
    const int n = int(subs.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow *s = subs[i];
        // A maximised window is restored first, so the geometry set next applies to it.
        if (s->isMaximized())
            s->showNormal();
        if (stack == Qt::Vertical) {
            // Integer division: a height of 100 shared by 3 gives strips of 33, which leaves the
            // bottom pixel row uncovered.
            const int h = r.height() / n;
            s->setGeometry(0, i * h, r.width(), h);
        } else {
            const int w = r.width() / n;
            s->setGeometry(i * w, 0, w, r.height());
        }
    }
}

void WindowArrangement::arrangeIcons(QMdiArea *area)
{
    const QRect r = area->viewport()->rect();
    int x = 0;
    for (QMdiSubWindow *s : area->subWindowList()) {
        if (!s->isMinimized())
            continue;
        const QSize size = s->size();
        s->move(x, r.height() - size.height());
        // Nothing wraps: the row keeps going right, past the viewport's width.
        x += size.width();
    }
}
