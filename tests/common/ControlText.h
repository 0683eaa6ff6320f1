#pragma once

#include "platform/grid/FlexGrid.h"

#include <QComboBox>
#include <QStringList>

// What a grid or a list shows, as text, for comparing with what a test expects.

inline QStringList gridRow(const FlexGrid *g, int row)
{
    QStringList cells;
    for (int c = 0; c < g->cols(); ++c)
        cells << g->textMatrix(row, c);
    return cells;
}

// The rows under the heading row, each its cells joined by "|".
inline QStringList gridRows(const FlexGrid *g)
{
    QStringList rows;
    for (int r = 1; r < g->rows(); ++r)
        rows << gridRow(g, r).join(u'|');
    return rows;
}

// A column's cells under the heading row.
inline QStringList gridColumn(const FlexGrid *g, int col)
{
    QStringList cells;
    for (int r = 1; r < g->rows(); ++r)
        cells << g->textMatrix(r, col);
    return cells;
}

inline QStringList entries(const QComboBox *list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->itemText(i);
    return all;
}
