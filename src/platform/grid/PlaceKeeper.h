#pragma once

#include <QList>
#include <QVariant>

#include <functional>

class FlexGrid;
class QListWidget;
class RowListBox;

// Where a grid or a list stood before its rows were read again: the record of its current
// row (found again by the ID the row carries, wherever the new order puts it), the row,
// the scroll and the column, and whether the row was shown chosen. One keeper serves every
// grid and list that follows the catalogue while other windows write to it.
class PlaceKeeper
{
public:
    // How a grid's current row is found again: by the record it carries, or by its place
    // (the same row, or the last where fewer are left), for rows that are no records of
    // their own to follow (the details of a pick, some read whole without their IDs).
    enum class By { Record, Place };
    // A grid's rows carry their record's ID as row data.
    explicit PlaceKeeper(const FlexGrid *grid, By by = By::Record);
    // A list's items carry their record's ID in Qt::UserRole.
    explicit PlaceKeeper(const QListWidget *list);
    explicit PlaceKeeper(const RowListBox *list);

    // The record that was current; invalid when none was (the heading row, no item).
    QVariant id() const { return m_id; }
    bool wasChosen() const { return m_chosen; }

    // Back on the record's row, scrolled as before, chosen as before. A record no longer
    // listed leaves no row current (a grid's heading row, no item of a list): false then;
    // a grid's view then stays on the rows that stood around it, wherever rows gone above
    // have moved them.
    bool restore(FlexGrid *grid) const;
    bool restore(QListWidget *list) const;
    bool restore(RowListBox *list) const;

    // Runs `refill` (which reads the grids' rows again) and puts each grid back in place.
    static void refillInPlace(const QList<FlexGrid *> &grids, const std::function<void()> &refill);

private:
    static constexpr int kMostShown = 256; // more rows than any grid shows at once
    QVariant m_id;
    int m_row = 0;
    int m_top = 0; // a grid's first row in view; a list's scroll
    int m_col = 0;
    bool m_chosen = false;
    bool m_byPlace = false; // a grid's current row is found again at its place
    // A grid's records in view, from its first row in view down: the first of them still
    // listed keeps its height in the view when the current record has gone.
    QVariantList m_shown;
};
