/*
 * Draws each cell through the standard delegate first, then looks up a picture for its row and
 * column and draws it centred at its logical size, over the cell's text.
 */
#pragma once

#include "FlexGrid.h"

#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <map>

// Draws each cell as usual, then the cell's picture centred over it.
class FlexGrid::PictureDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const auto it = pictures.find({index.row(), index.column()});
        if (it == pictures.end())
            return;
        // The device-independent size keeps a high-density pixmap at its logical size rather than
        // its pixel count.
        QRect place(QPoint(), it->second.deviceIndependentSize().toSize());
        place.moveCenter(option.rect.center());
        painter->drawPixmap(place, it->second);
    }

    std::map<std::pair<int, int>, QPixmap> pictures;
};
