#pragma once

#include "FlexGridPictureDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <set>

// Draws merged columns: a cell that continues the run above shows no text, and no line
// is drawn inside a run. With merging on, the delegate draws every cell's lines itself.
class FlexGrid::MergeDelegate : public FlexGrid::PictureDelegate
{
public:
    explicit MergeDelegate(FlexGrid *grid) : PictureDelegate(grid), m_grid(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        PictureDelegate::paint(painter, option, index);
        const QWidget *w = option.widget;
        const QStyle *style = w ? w->style() : QApplication::style();
        const QColor line = QColor::fromRgba(QRgb(style->styleHint(QStyle::SH_Table_GridLineColor, &option, w)));
        painter->save();
        painter->setPen(line);
        const QRect r = option.rect;
        painter->drawLine(r.topRight(), r.bottomRight());
        if (!m_grid->continuesAbove(index.row() + 1, index.column()))
            painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }

    std::set<int> merged;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        PictureDelegate::initStyleOption(option, index);
        // The run's text stands once: in its first row, or in the top row of the view when
        // the run begins above it.
        if (m_grid->continuesAbove(index.row(), index.column()) && index.row() != m_grid->topRow())
            option->text.clear();
    }

private:
    FlexGrid *m_grid;
};
