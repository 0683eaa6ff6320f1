/*
 * Layout arithmetic for the outline views, in twips: each function takes the sizes it needs and
 * gives back numbers or rectangles, which OutlineView then places.
 */
#include "OutlineGeometry.h"

#include <cmath>

int shareOfGrid(int gridWidth, int parts, int less)
{
    // For example, a 5010-twip grid in 3 parts less 100 gives 1670 - 100 = 1570, and 5010 in 4
    // parts less 0 gives 1252.5, which rounds to 1252.
    const double share = std::nearbyint(double(gridWidth) / parts - less); // halves to even
    return share < 200 ? 200 : int(share);
}

int numberColumnWidth(int rowCount, int current)
{
    if (rowCount > 9999)
        return 700;
    if (rowCount > 999)
        return 600;
    return current;
}

SplitLayout arrangeSplit(int panelWidth, int panelHeight, int barLeft, int barWidth)
{
    SplitLayout s;
    // A bar whose right edge would pass the panel is pulled back one twip inside it: panel 8865,
    // bar 120 and left 8800 give 8744.
    s.barLeft = barLeft + barWidth > panelWidth ? panelWidth - barWidth - 1 : barLeft;
    if (s.barLeft - 1 >= 0)
        s.listWidth = s.barLeft - 1;
    // The grid starts 10 twips after the bar: a left of 3750 and a bar of 120 in an 8865 panel
    // give a grid at 3880, 4985 wide.
    const int gridWidth = panelWidth - s.barLeft - barWidth - 10;
    if (gridWidth >= 0)
        s.grid = QRect(s.barLeft + barWidth + 10, 0, gridWidth, panelHeight);
    return s;
}

ResizeLayout layoutForSize(int clientWidth, int clientHeight, int outerWidth, int barWidth, const ResizeMetrics &m)
{
    ResizeLayout r;
    // The main panel keeps 168 twips at its left and top and 252 less width than the window's
    // inner width.
    r.main = QRect(168, 168, clientWidth - 252, clientHeight - m.heightBelowPanel);
    const int h = r.main.height();
    r.list = QRect(0, 0, m.listWidth, h);
    r.bar = QRect(m.listWidth + 1, 0, barWidth, h);
    r.grid = QRect(m.gridLeft, 0, r.main.width() - m.gridLeft, h);
    r.buttons = QPoint(outerWidth - 9000, h + m.buttonsGap);
    return r;
}
