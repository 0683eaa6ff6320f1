#include "ResultGrid.h"

#include "platform/db/Database.h"
#include "platform/grid/FlexGrid.h"

#include <QItemSelectionModel>

#include <algorithm>
#include <numeric>
#include <vector>

namespace ResultGrid {

QString rowNumber(qint64 n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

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

void sortByText(QueryResult &result, int column)
{
    // Each text is folded once, so that the sort compares plain strings.
    std::vector<QString> keys;
    keys.reserve(size_t(result.rows.size()));
    for (const QVariantList &row : result.rows)
        keys.push_back(row.value(column).toString().toCaseFolded());
    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) { return keys[size_t(a)] < keys[size_t(b)]; });
    QList<QVariantList> sorted;
    sorted.reserve(result.rows.size());
    for (qsizetype i : order)
        sorted.append(std::move(result.rows[i]));
    result.rows = std::move(sorted);
}

void addNumberedRows(FlexGrid *grid, const QueryResult &result, const QList<int> &shown, int id)
{
    std::vector<QStringList> rows;
    std::vector<QVariant> values;
    rows.reserve(size_t(result.rows.size()));
    values.reserve(size_t(result.rows.size()));
    qint64 n = 0;
    for (const QVariantList &record : result.rows) {
        QStringList cells{rowNumber(++n)};
        for (int field : shown)
            cells << record.value(field).toString();
        rows.push_back(std::move(cells));
        values.push_back(record.value(id));
    }
    grid->addRows(rows, values);
    grid->setColWidthTwips(0, numberColumnTwips(n));
}

void chooseRow(FlexGrid *grid, int row)
{
    grid->setRow(row);
    if (row < grid->fixedRows()) {
        grid->clearSelection();
        return;
    }
    if (!grid->rowIsVisible(row))
        grid->setTopRow(row - 1);
    const QSignalBlocker block(grid->selectionModel());
    grid->selectionModel()->setCurrentIndex(grid->model()->index(row, grid->col()),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->viewport()->update();
}

void followKeyboard(FlexGrid *grid)
{
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, grid,
                     [grid](const QModelIndex &current) {
                         if (!current.isValid())
                             return;
                         grid->setRow(current.row());
                         grid->setCol(current.column());
                     });
}

} // namespace ResultGrid
