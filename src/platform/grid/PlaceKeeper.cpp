#include "PlaceKeeper.h"

#include "FlexGrid.h"
#include "QueryRowSource.h"
#include "RowListBox.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QScrollBar>

#include <optional>

PlaceKeeper::PlaceKeeper(const FlexGrid *grid, By by)
{
    m_row = grid->row();
    m_col = grid->col();
    m_top = grid->topRow();
    if (m_row >= grid->fixedRows())
        m_id = grid->rowData(m_row);
    m_chosen = grid->selectionModel() && grid->selectionModel()->hasSelection();
    m_byPlace = by == By::Place && m_row >= grid->fixedRows();
    if (by == By::Record && m_id.isValid() && grid->isVisible()) {
        // The rows in view only, as far as the rows at hand: never a count waited for.
        const int shown = grid->model()->rowCount();
        const int below = grid->rowAt(grid->viewport()->height() - 1);
        const int last = qMin(below < 0 ? shown - 1 : below, m_top + kMostShown - 1);
        for (int r = qMax(m_top, grid->fixedRows()); r <= last && r < shown; ++r)
            m_shown << grid->rowData(r);
    }
}

PlaceKeeper::PlaceKeeper(const QListWidget *list)
{
    const QListWidgetItem *current = list->selectedItems().value(0);
    m_id = current ? current->data(Qt::UserRole) : QVariant();
    m_row = current ? list->row(current) : -1;
    m_top = list->verticalScrollBar()->value();
    m_chosen = current != nullptr;
}

PlaceKeeper::PlaceKeeper(const RowListBox *list)
{
    m_row = list->chosenRow();
    m_id = list->chosenValue();
    m_top = list->verticalScrollBar()->value();
    m_chosen = m_row >= 0;
}

namespace {

// Where the engine places the record in the rows' order, when the rows are a query's
// (never a walk along every row): -1 when it is gone; nothing for other rows.
std::optional<int> placeOfRecord(const std::shared_ptr<GridRowSource> &source, const QVariant &id)
{
    if (auto rows = std::dynamic_pointer_cast<QueryRowSource>(source))
        return rows->firstRowWhere(QStringLiteral("rowid = ?"), {id});
    return std::nullopt;
}

// The grid's rows as far as `row`: those it shows when the row lies among them, so that a
// count still to come is waited for only when the place lies past them.
int rowsAsFarAs(const FlexGrid *grid, int row)
{
    const int shown = grid->model()->rowCount();
    return row < shown ? shown : grid->rows();
}

// The row that now holds the record: where it stood when nothing moved it, else where the
// engine places it in the rows' order (never a walk along every row); -1 when it is gone.
int rowOfRecord(const FlexGrid *grid, const QVariant &id, int near)
{
    if (!id.isValid())
        return -1;
    if (near < rowsAsFarAs(grid, near) && grid->rowData(near) == id)
        return near;
    if (const std::optional<int> found = placeOfRecord(grid->rowSource(), id))
        return *found < 0 ? -1 : *found + grid->fixedRows();
    return grid->rowOfData(id);
}

// The row of the first of those records, in the grid's order, that is still listed, and
// its place among them; -1 when none is.
std::pair<int, int> firstStillListed(const FlexGrid *grid, const QVariantList &records)
{
    if (records.isEmpty())
        return {-1, -1};
    int row = -1;
    if (auto rows = std::dynamic_pointer_cast<QueryRowSource>(grid->rowSource()); rows && rows->isPaged()) {
        // The engine finds it through its indexes, however many rows have gone above it.
        QStringList marks;
        for (qsizetype i = 0; i < records.size(); ++i)
            marks << QStringLiteral("?");
        const int found = rows->firstRowWhere(QStringLiteral("rowid IN (%1)").arg(marks.join(u',')), records);
        row = found < 0 ? -1 : found + grid->fixedRows();
    } else {
        for (int r = grid->fixedRows(); row < 0 && r < grid->rows(); ++r)
            if (records.contains(grid->rowData(r)))
                row = r;
    }
    return {row, row < 0 ? -1 : int(records.indexOf(grid->rowData(row)))};
}

} // namespace

bool PlaceKeeper::restore(FlexGrid *grid) const
{
    grid->setCol(m_col);
    const int last = rowsAsFarAs(grid, m_row) - 1;
    const int now = !m_byPlace ? rowOfRecord(grid, m_id, m_row) : last >= grid->fixedRows() ? qMin(m_row, last) : -1;
    // A record gone takes no row with it to scroll to: the first record in view still
    // listed keeps its height in the view, however many rows have gone above it.
    const auto [neighbour, place] = now < 0 && m_id.isValid() ? firstStillListed(grid, m_shown) : std::pair(-1, -1);
    grid->setTopRow(neighbour >= 0 ? qMax(grid->fixedRows(), neighbour - place)
                                   : qMin(m_top, rowsAsFarAs(grid, m_top) - 1));
    if (now < 0) {
        grid->chooseRow(0);
        return !m_id.isValid();
    }
    if (m_chosen)
        grid->chooseRow(now);
    else
        grid->setRow(now);
    return true;
}

bool PlaceKeeper::restore(QListWidget *list) const
{
    list->verticalScrollBar()->setValue(m_top);
    if (!m_id.isValid())
        return true;
    const auto isRecord = [&](int i) { return list->item(i)->data(Qt::UserRole) == m_id; };
    int now = m_row >= 0 && m_row < list->count() && isRecord(m_row) ? m_row : -1;
    for (int i = 0; now < 0 && i < list->count(); ++i)
        if (isRecord(i))
            now = i;
    if (now < 0)
        return false;
    list->setCurrentRow(now);
    return true;
}

bool PlaceKeeper::restore(RowListBox *list) const
{
    list->reach(m_top);
    list->verticalScrollBar()->setValue(m_top);
    if (!m_id.isValid())
        return true;
    int now = m_row >= 0 && m_row < list->count() && list->value(m_row) == m_id ? m_row : -1;
    if (now < 0)
        now = placeOfRecord(list->rows(), m_id).value_or(-1);
    if (now < 0)
        return false;
    list->setCurrentRow(now);
    return true;
}

void PlaceKeeper::refillInPlace(const QList<FlexGrid *> &grids, const std::function<void()> &refill)
{
    QList<PlaceKeeper> places;
    for (const FlexGrid *grid : grids)
        places << PlaceKeeper(grid);
    refill();
    for (int i = 0; i < grids.size(); ++i)
        places[i].restore(grids[i]);
}
