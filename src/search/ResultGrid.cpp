/*
 * Helpers for the numbered result grids. layOut writes the heading row and widths, and
 * showNumberedRows wraps a row source so that grid column 0 carries a running number, widening
 * that column again when a deferred count arrives. chooseRow and followKeyboard keep the grid's
 * own current row in step with its selection model. openRows opens a search on the catalogue with
 * the count left until later.
 */
#include "ResultGrid.h"

#include "platform/forms/Busy.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberedRows.h"
#include "platform/grid/QueryRowSource.h"
#include "shell/AppState.h"

#include <QItemSelectionModel>

namespace ResultGrid {

// Strict thresholds: 999 rows give 400, 1000 give 600, 9999 give 600 and 10000 give 700.
int numberColumnTwips(qint64 count)
{
    if (count > 9999)
        return 700;
    if (count > 999)
        return 600;
    return 400;
}

void layOut(FlexGrid *grid, const QList<Column> &columns, bool align)
{
    // One column more than the layout has, because column 0 is the number column; grid column c
    // shows columns[c - 1].
    grid->setCols(int(columns.size()) + 1);
    grid->setColWidthTwips(0, 400);
    grid->setRowHeightTwips(0, 450);
    for (int c = 1; c <= columns.size(); ++c) {
        const Column &column = columns[c - 1];
        grid->setColWidthTwips(c, column.widthTwips);
        if (align)
            grid->setColAlignment(c, column.alignment);
        grid->setTextMatrix(0, c, column.heading);
    }
}

void showNumberedRows(FlexGrid *grid, std::shared_ptr<GridRowSource> rows, const QList<int> &shown, int valueColumn)
{
    // The grid is given the numbering wrapper, not the source itself, so the source's columns move
    // one place right.
    const auto numbered = std::make_shared<NumberedRows>(rows, shown, valueColumn);
    grid->setRowSource(numbered);
    // Numbered for the rows at hand, and widened for the count when it comes.
    grid->setColWidthTwips(0, numberColumnTwips(rows->rowsAtHand()));
    // The callback holds only a weak pointer, so it does not keep the wrapper alive. It widens
    // column 0 only while the grid still shows that same wrapper: a count arriving after another
    // showNumberedRows call on the grid is ignored.
    if (rows->countPending())
        rows->whenCounted(grid, [grid, shownRows = std::weak_ptr<GridRowSource>(numbered)] {
            if (const auto counted = shownRows.lock(); counted && grid->rowSource() == counted)
                grid->setColWidthTwips(0, numberColumnTwips(counted->rowCount()));
        });
}

void chooseRow(FlexGrid *grid, int row)
{
    grid->setRow(row);
    // Rows above fixedRows() are the heading row, so choosing one leaves nothing selected.
    if (row < grid->fixedRows()) {
        grid->clearSelection();
        return;
    }
    if (!grid->rowIsVisible(row))
        grid->setTopRow(row - 1);
    // The blocker keeps currentChanged from reaching the followKeyboard handler, which would set
    // the row and column again. The view is not told of the change either, so the viewport is
    // repainted by hand below.
    const QSignalBlocker block(grid->selectionModel());
    grid->selectionModel()->setCurrentIndex(grid->model()->index(row, grid->col()),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->viewport()->update();
}

void followKeyboard(FlexGrid *grid)
{
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, grid,
                     [grid](const QModelIndex &current) {
                         // An invalid index, as after the selection is cleared, leaves the grid's
                         // row and column as they were.
                         if (!current.isValid())
                             return;
                         grid->setRow(current.row());
                         grid->setCol(current.column());
                     });
}

Result<std::shared_ptr<QueryRowSource>> openRows(const SearchReads::Rows &rows)
{
    // The wait cursor lasts only until open returns.
    const WaitCursor wait;
    // The first screen is read in the list's order through the index that serves it; the
    // rest is counted once the screen is drawn.
    return QueryRowSource::open(App().CatalogDatabase, rows, {}, OrderedIds::Counting::Later);
}

} // namespace ResultGrid
