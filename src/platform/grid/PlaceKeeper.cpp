#include "PlaceKeeper.h"

#include "FlexGrid.h"
#include "QueryRowSource.h"

#include <QItemSelectionModel>
#include <QListWidget>
#include <QScrollBar>

PlaceKeeper::PlaceKeeper(const FlexGrid *grid, By by)
{
    m_row = grid->row();
    m_col = grid->col();
    m_top = grid->topRow();
    if (m_row >= grid->fixedRows())
        m_id = grid->rowData(m_row);
    m_chosen = grid->selectionModel() && grid->selectionModel()->hasSelection();
    m_byPlace = by == By::Place && m_row >= grid->fixedRows();
}

PlaceKeeper::PlaceKeeper(const QListWidget *list)
{
    const QListWidgetItem *current = list->selectedItems().value(0);
    m_id = current ? current->data(Qt::UserRole) : QVariant();
    m_row = current ? list->row(current) : -1;
    m_top = list->verticalScrollBar()->value();
    m_chosen = current != nullptr;
}

namespace {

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
    if (auto rows = std::dynamic_pointer_cast<QueryRowSource>(grid->rowSource())) {
        const int found = rows->firstRowWhere(QStringLiteral("rowid = ?"), {id});
        return found < 0 ? -1 : found + grid->fixedRows();
    }
    return grid->rowOfData(id);
}

} // namespace

bool PlaceKeeper::restore(FlexGrid *grid) const
{
    grid->setCol(m_col);
    grid->setTopRow(qMin(m_top, rowsAsFarAs(grid, m_top) - 1));
    const int last = rowsAsFarAs(grid, m_row) - 1;
    const int now = !m_byPlace ? rowOfRecord(grid, m_id, m_row) : last >= grid->fixedRows() ? qMin(m_row, last) : -1;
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

void PlaceKeeper::refillInPlace(const QList<FlexGrid *> &grids, const std::function<void()> &refill)
{
    QList<PlaceKeeper> places;
    for (const FlexGrid *grid : grids)
        places << PlaceKeeper(grid);
    refill();
    for (int i = 0; i < grids.size(); ++i)
        places[i].restore(grids[i]);
}
