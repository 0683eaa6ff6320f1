/*
 * Records where an outline stood and puts it back after its items are read again. The constructor
 * keeps the picked item's value and level, the values of the open level-1 items, how many items
 * were listed and the scroll position. The caller reads the items again, calls reopen, finds the
 * index to pick with indexOf, then calls restore.
 */
#include "OutlinePlace.h"

#include "Outline.h"

#include <QScrollBar>

OutlinePlace::OutlinePlace(const Outline *outline)
{
    // When nothing is picked this is -1, so the level kept is 0, which matches no item in indexOf.
    const int picked = outline->listIndex();
    m_picked = outline->itemData(picked);
    m_pickedLevel = outline->indent(picked);
    for (int i = 0; i < outline->listCount(); ++i)
        if (outline->indent(i) == 1 && outline->isItemExpanded(i))
            m_open << outline->itemData(i);
    m_itemsShown = outline->listCount();
    m_scroll = outline->verticalScrollBar()->value();
}

void OutlinePlace::reopen(Outline *outline) const
{
    for (const QVariant &open : m_open)
        if (const int i = indexOf(outline, open, 1); i >= 0)
            outline->setItemExpanded(i, true);
    // Each pass scrolls to the bottom so the outline reads its next page. The loop stops once the
    // count reaches the old one, or when a pass adds nothing. Example: with 450 shown and 200 per
    // page, the count goes 200, 400, 600 and then stops.
    for (int read = -1; read != outline->listCount() && outline->listCount() < m_itemsShown;) {
        read = outline->listCount();
        outline->doItemsLayout();
        outline->verticalScrollBar()->setValue(outline->verticalScrollBar()->maximum());
    }
    outline->doItemsLayout();
}

void OutlinePlace::restore(Outline *outline, int index) const
{
    // Laying out first lets the scroll bar's range cover every item read, so the old position is
    // not cut to a smaller maximum.
    outline->doItemsLayout();
    outline->verticalScrollBar()->setValue(m_scroll);
    outline->setListIndex(index);
}

int OutlinePlace::indexOf(const Outline *outline, const QVariant &value, int level)
{
    // An invalid value means nothing was picked, so it matches nothing.
    if (!value.isValid())
        return -1;
    // A linear scan in which the first item with that value at that level wins.
    for (int i = 0; i < outline->listCount(); ++i)
        if (outline->indent(i) == level && outline->itemData(i) == value)
            return i;
    return -1;
}
