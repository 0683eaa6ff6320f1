#include "GridBinding.h"

#include "FlexGrid.h"
#include "QueryRowSource.h"

GridBinding::GridBinding(QObject *parent, const QString &name) : QObject(parent) { setObjectName(name); }

namespace {

OrderedIds::Counting countingToKeepPlace(const FlexGrid &grid, const GridQuery &query)
{
    // The grid keeps its place among the new rows: its current row, and the rows it shows.
    // A place below the rows a first read brings (a chunk of every row, a screen of a
    // selection) would be cut back to them, and the rows counted later would come in under
    // a view left there: the rest is read first. Reading it first also spares the view a
    // second reset on every row.
    const int firstRead = query.criteria.isEmpty() ? OrderedIds::kChunk : grid.rowsInView();
    const bool scrolled = grid.topRow() > grid.fixedRows();
    const int lastShown = scrolled ? grid.topRow() + grid.rowsInView() - 1 : 0;
    return qMax(grid.row(), lastShown) >= firstRead ? OrderedIds::Counting::First : OrderedIds::Counting::Later;
}

} // namespace

void GridBinding::bindGrid(FlexGrid *grid) { m_grid = grid; }

int GridBinding::gridRowCount() const { return m_gridRows ? m_gridRows->rowCount() : 0; }

bool GridBinding::gridCountPending() const { return m_gridRows && m_gridRows->countPending(); }

int GridBinding::gridRowsAtHand() const { return m_gridRows ? m_gridRows->rowsAtHand() : 0; }

Outcome GridBinding::refresh() { return refreshGrid(nullptr); }

Outcome GridBinding::refreshAlong(const GridBinding &other) { return refreshGrid(other.m_gridRows.get()); }

Outcome GridBinding::refreshGrid(const QueryRowSource *sameRows)
{
    const Result<std::shared_ptr<QueryRowSource>> rows = readRows(sameRows);
    if (!rows) {
        m_gridRows = nullptr; // a refresh that fails counts no rows
        return rows.error();
    }
    showRows(*rows);
    return {};
}

Result<std::shared_ptr<QueryRowSource>> GridBinding::readRows(const QueryRowSource *sameRows) const
{
    if (!m_grid)
        return DbError::make(DbError::ObjectNotSet);
    const Result<Database> db = Database::open(m_databaseName);
    if (!db)
        return db.error();
    // The rows read before, whose count holds for the new rows where none was added or
    // deleted since (another order, a change of some rows' values).
    return QueryRowSource::open(*db, m_gridQuery, sameRows, countingToKeepPlace(*m_grid, m_gridQuery), m_gridRows.get(),
                                m_grid->rowsInView());
}

Result<bool> GridBinding::refreshUnlessEmpty(const GridQuery &query)
{
    if (!m_grid)
        return false;
    const Result<Database> db = Database::open(m_databaseName);
    if (!db)
        return db.error();
    // The first screen tells whether there is any row; the rest follows it (RowsCounted).
    const auto rows = QueryRowSource::open(*db, query, nullptr, countingToKeepPlace(*m_grid, query), nullptr,
                                           m_grid->rowsInView());
    if (!rows)
        return rows.error();
    if ((*rows)->rowsAtHand() == 0)
        return false;
    setGridQuery(query);
    showRows(*rows);
    return true;
}

void GridBinding::showRows(const std::shared_ptr<QueryRowSource> &rows)
{
    m_gridRows = rows;
    const QStringList names = rows->columnNames();
    m_grid->setRowSource(rows);
    if (m_grid->cols() != names.size())
        m_grid->setCols(int(names.size()));
    for (int c = 0; c < names.size(); ++c)
        m_grid->setTextMatrix(0, c, names[c]);
    if (rows->countPending())
        rows->whenCounted(this, [this, shown = rows.get()] {
            if (m_gridRows.get() == shown)
                emit RowsCounted();
        });
}
