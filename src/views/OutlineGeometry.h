#pragma once

#include <QRect>

#include <optional>

// The arithmetic of an outline view's layout, in twips, without a window.

// A detail column's share of the grid: the grid's width divided by parts, less some,
// rounded to the nearest whole number (halves to even), never below 200.
int shareOfGrid(int gridWidth, int parts, int less);

// Column 0 numbers the rows: wider for four- and five-digit numbers; otherwise as it was.
int numberColumnWidth(int rowCount, int current);

// The list, the splitter bar and the grid around the bar's left edge. A width that would
// come out negative is not given: that control stays as it was.
struct SplitLayout
{
    int barLeft = 0;
    std::optional<int> listWidth;
    std::optional<QRect> grid;
};
SplitLayout arrangeSplit(int panelWidth, int panelHeight, int barLeft, int barWidth);

// Where a resize puts everything, from the window's inner size and outer width.
struct ResizeMetrics
{
    int heightBelowPanel; // the inner height less the main panel's height
    int listWidth;
    int buttonsGap; // from the main panel's height to the button panel's top
    int gridLeft;
};
struct ResizeLayout
{
    QRect main;
    QRect list;
    QRect bar;
    QRect grid;
    QPoint buttons;
};
ResizeLayout layoutForSize(int clientWidth, int clientHeight, int outerWidth, int barWidth, const ResizeMetrics &m);

// The outer size below which a view springs back.
inline constexpr int kMinOuterWidth = 9210;
inline constexpr int kMinOuterHeight = 6195;
