#include "ResultGrid.h"

#include "platform/forms/Busy.h"
#include "platform/forms/MessageService.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/QueryRowSource.h"
#include "shell/AppState.h"

#include <QItemSelectionModel>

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

namespace {

class NumberedRows : public GridRowSource
{
public:
    NumberedRows(std::shared_ptr<GridRowSource> rows, QList<int> shown, int valueColumn)
        : m_rows(std::move(rows)), m_shown(std::move(shown)), m_valueColumn(valueColumn)
    {}
    int rowCount() const override { return m_rows->rowCount(); }
    QStringList columnNames() const override
    {
        const QStringList names = m_rows->columnNames();
        QStringList shown{QString()};
        for (int c : m_shown)
            shown << names.value(c);
        return shown;
    }
    QString cell(int row, int col) override
    {
        if (row < 0 || row >= rowCount())
            return QString();
        return col == 0 ? rowNumber(row + 1) : m_rows->cell(row, m_shown.value(col - 1, -1));
    }
    QVariant rowValue(int row) override
    {
        if (m_valueColumn < 0)
            return m_rows->rowValue(row);
        return row >= 0 && row < rowCount() ? QVariant(m_rows->cell(row, m_valueColumn)) : QVariant();
    }

private:
    std::shared_ptr<GridRowSource> m_rows;
    QList<int> m_shown;
    int m_valueColumn;
};

} // namespace

void showNumberedRows(FlexGrid *grid, std::shared_ptr<GridRowSource> rows, const QList<int> &shown, int valueColumn)
{
    const int count = rows->rowCount();
    grid->setRowSource(std::make_shared<NumberedRows>(std::move(rows), shown, valueColumn));
    grid->setColWidthTwips(0, numberColumnTwips(count));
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

std::shared_ptr<QueryRowSource> openRows(const SearchReads::Rows &rows)
{
    const Result<std::shared_ptr<QueryRowSource>> source = [&rows] {
        const WaitCursor wait;
        return QueryRowSource::open(App().CatalogDatabase, {.table = rows.table,
                                                            .alias = rows.alias,
                                                            .where = rows.where,
                                                            .params = rows.params,
                                                            .order = rows.order,
                                                            .columns = rows.columns,
                                                            .joins = rows.joins});
    }();
    // Told once the wait is over.
    if (!source) {
        TellUnreadable(source.error());
        return nullptr;
    }
    return *source;
}

} // namespace ResultGrid
