#pragma once

#include "platform/db/Database.h"
#include "platform/db/GridQuery.h"
#include "platform/db/Result.h"

#include <QObject>
#include <QPointer>

#include <memory>

class FlexGrid;
class QueryRowSource;

// A grid window's data control: a grid bound to a query over a database file. Every
// refresh puts the query's column names in the grid's heading row and its rows under it,
// one row per record, read lazily as they come into view (its date columns shown
// dd/MM/yyyy). A refresh that fails leaves the grid as it was and counts no rows.
//
// A refresh shows the first rows without counting them all: on a large table the count
// costs more than the screen. The grid counts them once it has shown them (or when anyone
// asks for their number), and RowsCounted tells when.
class GridBinding : public QObject
{
    Q_OBJECT

public:
    explicit GridBinding(QObject *parent, const QString &name = QStringLiteral("Data1"));

    void setDatabaseName(const QString &path) { m_databaseName = path; }
    QString databaseName() const { return m_databaseName; }
    // The grid's rows: its columns, its selection with the values bound, and its order.
    void setGridQuery(GridQuery query) { m_gridQuery = std::move(query); }
    const GridQuery &gridQuery() const { return m_gridQuery; }

    void bindGrid(FlexGrid *grid);
    int gridRowCount() const;
    // Whether the grid's rows are still to be counted; the rows known meanwhile (0 only
    // when there is none).
    bool gridCountPending() const;
    int gridRowsAtHand() const;

    // Reads the grid query afresh into the grid; the engine's error when the file or the
    // query cannot be read (and when no grid is bound: there is nothing to show it in).
    Outcome refresh();
    // The grid query's rows read afresh, not shown yet: the grid and its count stay as they
    // were until showRows. `sameRows`: another binding's rows just read, which select the
    // same rows in the same order (see refreshAlong). The engine's error as refresh gives it.
    Result<std::shared_ptr<QueryRowSource>> readRows(const QueryRowSource *sameRows = nullptr) const;
    // The rows read put in the grid, their column names in its heading row.
    void showRows(const std::shared_ptr<QueryRowSource> &rows);
    // Refreshes the grid whose query selects the same rows in the same order as the other
    // binding's, just refreshed (other columns of one table, the same WHERE, ORDER BY and
    // values): the row ids are taken from it rather than read a second time.
    Outcome refreshAlong(const GridBinding &other);
    // Refreshes the grid from a new query only when the query has rows, as its first
    // screen tells (the rows are counted after it, as a refresh counts them): true.
    // Otherwise the grid, its query and its count stay as they were, and the answer is false
    // (no rows) or the engine's error (the query could not be read: no rows is not what it
    // found).
    Result<bool> refreshUnlessEmpty(const GridQuery &query);

signals:
    // The grid's rows, whose count a refresh left for later, are counted.
    void RowsCounted();

private:
    Outcome refreshGrid(const QueryRowSource *sameRows);

    QString m_databaseName;
    QPointer<FlexGrid> m_grid;
    GridQuery m_gridQuery;
    std::shared_ptr<QueryRowSource> m_gridRows;
};
