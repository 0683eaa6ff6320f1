#pragma once

#include <QList>
#include <QVariant>

class Outline;

// Where an outline stood before its items were read again: the item picked (found again
// by its value and level, never by its text), the level-1 items that were open, how many
// items had been read (scrolling reads them a page at a time) and the scroll. The outline
// views keep their place with it as the grids and lists keep theirs with PlaceKeeper.
class OutlinePlace
{
public:
    explicit OutlinePlace(const Outline *outline);

    QVariant picked() const { return m_picked; }
    int pickedLevel() const { return m_pickedLevel; }

    // Once the items are read again: the items that were open opened again, and as many
    // items read as were shown, no more.
    void reopen(Outline *outline) const;
    // Back at the scroll, with the item at `index` picked (-1: none).
    void restore(Outline *outline, int index) const;

    // The list index of the item with that value at that level; -1 when it is not listed.
    static int indexOf(const Outline *outline, const QVariant &value, int level);

private:
    QVariant m_picked;
    int m_pickedLevel = 0;
    QList<QVariant> m_open;
    int m_itemsShown = 0;
    int m_scroll = 0;
};
