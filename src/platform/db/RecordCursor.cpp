/*
 * Walks a record set's rows in three ways behind one interface. RowIdCursor reads only the row
 * stood on, asking the engine for the next row id at each move. OrderedIdCursor keeps the ordered
 * row ids and reads each row again when it is stood on. SnapshotCursor holds every row read at
 * open. ListCursor gives the last two their moves through walk and standAt, passing over entries
 * whose row is gone. Every move ends in m_at, and a move that runs off either end goes through
 * standOffEnd, which asks count() so that an empty set stands at both ends.
 */
#include "RecordCursor.h"

#include "SqlText.h"
#include "Statement.h"

#include <optional>

namespace {

// The test of a keyed find, with the collation its comparison asks for.
QString equalTo(const QString &column, Recordset::Compare compare)
{
    // AsStored breaks out to the plain test, so the column's declared collation decides; the other
    // two name a collation that overrides it.
    switch (compare) {
    case Recordset::Compare::AsStored: break;
    case Recordset::Compare::Exact: return column + QStringLiteral(" = ? COLLATE BINARY");
    case Recordset::Compare::CaseBlind: return column + QStringLiteral(" = ? COLLATE NOCASE");
    }
    return column + QStringLiteral(" = ?");
}

QString rowSql(const RecordSource &source)
{
    // Reads by row id alone, without the source's filter, so a row that no longer meets the filter
    // is still returned while it exists.
    return QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(source.columnList(), quotedName(source.table));
}

// The columns of one table's source, without reading a row: preparing is enough.
Result<QStringList> columnsOfTable(const Database &db, const RecordSource &source)
{
    return db.columnsOf(rowSql(source));
}

// One row of the table by its row id; none when it is gone.
Result<std::optional<QVariantList>> rowOf(const Database &db, const RecordSource &source, qint64 rowid)
{
    Result<Rows> r = db.query(rowSql(source), {rowid});
    if (!r.ok())
        return r.error();
    // An empty optional, not an error, tells the caller that the row was deleted.
    if (r->rows.isEmpty())
        return std::optional<QVariantList>();
    return std::optional<QVariantList>(r->rows.first());
}

} // namespace

// ---- every kind ----------------------------------------------------------------------

int RecordCursor::columnIndex(const QString &name) const
{
    // Names match whatever the case of their letters; -1 when no column has the name.
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Only RowIdCursor can stand on a gap; every other kind answers false and leaves the place as it
// was.
bool RecordCursor::standWhereGone(qint64) { return false; }

void RecordCursor::standOffEnd(int direction)
{
    m_at.onRow = false;
    m_at.gone = false;
    m_at.row.clear();
    if (direction > 0)
        m_at.eof = true;
    else
        m_at.bof = true;
    // Lets a list cursor set its position to -1 or size(), so that a step back in the other
    // direction lands on the end entry again.
    keepPosition(direction);
    // Counted after the end is set: a failed count leaves only one end set, so the set is taken as
    // holding rows.
    const Result<int> n = count();
    if (n.ok() && *n == 0)
        m_at.bof = m_at.eof = true;
}

// ---- row-id order --------------------------------------------------------------------

Result<bool> RowIdCursor::fetch(const QString &extra, const QVariantList &values, const QString &order)
{
    // The row id comes first under its own alias, so it can be taken off the row before the
    // source's columns are kept; the extra condition's values are bound ahead of the source's own
    // parameters.
    const QString sql = QStringLiteral("SELECT rowid AS sondrilla_rowid, %1 FROM %2%3 ORDER BY %4 LIMIT 1")
                            .arg(m_source.columnList(), quotedName(m_source.table), m_source.filter(extra), order);
    Result<Rows> r = m_db.query(sql, values + m_source.params);
    if (!r.ok())
        return r.error();
    // No row: m_at is left as it was, which find and step rely on.
    if (r->rows.isEmpty())
        return false;
    QVariantList row = r->rows.first();
    m_at.rowid = row.takeFirst().toLongLong();
    m_at.row = row;
    m_at.onRow = true;
    m_at.gone = false;
    m_at.bof = m_at.eof = false;
    return true;
}

Outcome RowIdCursor::open()
{
    m_at = Place();
    // Reset so that the next count() asks the engine again.
    m_count = -1;
    const Result<QStringList> names = columnsOfTable(m_db, m_source);
    if (!names)
        return names.error();
    m_columns = *names;
    // Only the first row is read.
    return Outcome(fetch(QString(), {}, QStringLiteral("rowid")));
}

Outcome RowIdCursor::toEnd(int direction)
{
    const Result<bool> found = fetch(QString(), {},
                                     direction > 0 ? QStringLiteral("rowid") : QStringLiteral("rowid DESC"));
    if (found.ok() && *found)
        return {};
    // On an error as on an empty result the cursor stands off that end; only the empty result
    // becomes NoCurrentRecord.
    standOffEnd(direction);
    return found.ok() ? DbError::make(DbError::NoCurrentRecord) : found.error();
}

Outcome RowIdCursor::step(int direction)
{
    const bool forward = direction > 0;
    // From before the first row the next is the first; from past the last the previous
    // is the last.
    if (forward ? m_at.bof : m_at.eof)
        return toEnd(direction);
    // Goes by the kept row id, which a gap keeps too, so a step from a deleted row reaches its
    // neighbour: from a gap at id 7, forward asks for rowid > 7 in ascending order.
    const Result<bool> found = fetch(forward ? QStringLiteral("rowid > ?") : QStringLiteral("rowid < ?"), {m_at.rowid},
                                     forward ? QStringLiteral("rowid") : QStringLiteral("rowid DESC"));
    if (!found.ok())
        return found.error();
    // Nothing beyond is no error: the cursor stands off that end.
    if (!*found)
        standOffEnd(direction);
    return {};
}

Result<int> RowIdCursor::count()
{
    // -1 means not counted; a count of 0 is kept like any other.
    if (m_count < 0) {
        const Result<QVariant> n = m_db.scalar(
            QStringLiteral("SELECT count(*) FROM %1%2").arg(quotedName(m_source.table), m_source.filter()),
            m_source.params);
        if (!n)
            return n.error(); // not kept: asked again next time
        m_count = n->toInt();
    }
    return m_count;
}

Result<bool> RowIdCursor::find(const QString &column, const QVariant &value, Recordset::Compare compare)
{
    // A failed fetch leaves the cursor where it stood.
    return fetch(u'(' + equalTo(column, compare) + u')', {value}, QStringLiteral("rowid"));
}

Outcome RowIdCursor::toBookmark(const QVariant &bookmark)
{
    const Result<bool> found = fetch(QStringLiteral("rowid = ?"), {bookmark}, QStringLiteral("rowid"));
    if (!found.ok())
        return found.error();
    // The bookmark is a row id; a row that is gone, or no longer meets the source's condition,
    // gives RecordDeleted.
    return *found ? Outcome() : DbError::make(DbError::RecordDeleted);
}

bool RowIdCursor::standWhereGone(qint64 rowid)
{
    // The row id stays so that the next step goes on from it; the row is cleared, as there is
    // nothing to show.
    m_at.rowid = rowid;
    m_at.row.clear();
    m_at.onRow = true;
    m_at.gone = true;
    m_at.bof = m_at.eof = false;
    return true;
}

// ---- a list walked by place ----------------------------------------------------------

Outcome ListCursor::walk(int index, int direction)
{
    // With size 5, a forward walk from index 5 never enters the loop and goes straight off the
    // end; an error from standAt ends the walk at once.
    for (int i = index; i >= 0 && i < size(); i += direction) {
        const Result<bool> stood = standAt(i);
        if (!stood.ok())
            return stood.error();
        if (*stood)
            return {};
    }
    standOffEnd(direction);
    return {};
}

Outcome ListCursor::toEnd(int direction)
{
    // With no entries the start is -1 going back, or 0 with size 0 going forward, so the walk goes
    // straight off the end.
    if (const Outcome walked = walk(direction > 0 ? 0 : size() - 1, direction); !walked)
        return walked;
    return m_at.onRow ? Outcome() : DbError::make(DbError::NoCurrentRecord);
}

// An m_pos of -1 before the first entry makes a forward step start at 0, and size() after the last
// makes a backward step start at the last entry.
Outcome ListCursor::step(int direction) { return walk(m_pos + direction, direction); }

// ---- ordered row ids -----------------------------------------------------------------

Outcome OrderedIdCursor::open()
{
    m_at = Place();
    m_ids.clear();
    m_gone.clear();
    m_pos = -1;
    const Result<QStringList> names = columnsOfTable(m_db, m_source);
    if (!names)
        return names.error();
    m_columns = *names;
    // Only row ids are read here; each row is read by standAt when it is stood on.
    Statement ids(m_db.connection(), QStringLiteral("SELECT rowid FROM %1%2 ORDER BY %3")
                                         .arg(quotedName(m_source.table), m_source.filter(), m_source.orderList()));
    // A failed bind skips the steps; hasError then reports it, as it does a failed step.
    if (ids.bind(m_source.params))
        while (ids.step())
            m_ids.push_back(ids.integer(0));
    if (ids.hasError())
        return ids.error();
    return walk(0, 1);
}

// Rows learned to be gone are taken off, so the count drops only as deleted rows are met.
Result<int> OrderedIdCursor::count() { return int(m_ids.size()) - int(m_gone.size()); }

Result<bool> OrderedIdCursor::standAt(int index)
{
    const qint64 id = m_ids[size_t(index)];
    // A row already known to be gone is passed over without asking the engine again.
    if (m_gone.contains(id))
        return false;
    const auto row = rowOf(m_db, m_source, id);
    if (!row.ok())
        return row.error();
    if (!*row) {
        m_gone.insert(id); // deleted behind the cursor's back
        return false;
    }
    m_pos = index;
    m_at.rowid = id;
    m_at.row = **row;
    m_at.onRow = true;
    m_at.gone = false;
    m_at.bof = m_at.eof = false;
    return true;
}

Result<bool> OrderedIdCursor::find(const QString &column, const QVariant &value, Recordset::Compare compare)
{
    // The rows that match, in whatever order the engine finds them; the first of them in
    // the cursor's order is the one.
    QSet<qint64> hits;
    // The query leaves out the source's filter; the scan below keeps only ids that are in this
    // cursor's list.
    Statement found(
        m_db.connection(),
        QStringLiteral("SELECT rowid FROM %1 WHERE (%2)").arg(quotedName(m_source.table), equalTo(column, compare)));
    if (found.bind({value}))
        while (found.step())
            hits.insert(found.integer(0));
    if (found.hasError())
        return found.error();
    for (int i = 0; i < size(); ++i) {
        if (!hits.contains(m_ids[size_t(i)]))
            continue;
        const Result<bool> stood = standAt(i);
        // A matching row found gone is passed over and the next match in order is tried; an error
        // or a row stood on ends the search.
        if (!stood.ok() || *stood)
            return stood;
    }
    return false;
}

Outcome OrderedIdCursor::toBookmark(const QVariant &bookmark)
{
    // Looked for by a scan of the list: an id in the list whose row is gone gives RecordDeleted,
    // an id not in it gives NoCurrentRecord.
    for (int i = 0; i < size(); ++i) {
        if (m_ids[size_t(i)] != bookmark.toLongLong())
            continue;
        const Result<bool> stood = standAt(i);
        if (!stood.ok())
            return stood.error();
        return *stood ? Outcome() : DbError::make(DbError::RecordDeleted);
    }
    return DbError::make(DbError::NoCurrentRecord);
}

// ---- read once -----------------------------------------------------------------------

Outcome SnapshotCursor::open()
{
    m_at = Place();
    m_rows.clear();
    m_pos = -1;
    // from() may name several tables; with no order in the source none is asked for, and the rows
    // come in the engine's order.
    QString sql = QStringLiteral("SELECT %1 FROM %2%3").arg(m_source.columnList(), m_source.from(), m_source.filter());
    if (!m_source.order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + m_source.orderList();
    Result<Rows> r = m_db.query(sql, m_source.params);
    if (!r.ok())
        return r.error();
    m_columns = r->columns;
    m_rows = r->rows;
    return walk(0, 1);
}

Result<bool> SnapshotCursor::standAt(int index)
{
    m_pos = index;
    // rowid is not set here: the bookmark of this kind is the position, m_pos.
    m_at.row = m_rows[index];
    m_at.onRow = true;
    m_at.bof = m_at.eof = false;
    return true;
}

Result<bool> SnapshotCursor::find(const QString &column, const QVariant &value, Recordset::Compare compare)
{
    const int col = columnIndex(column);
    // An unknown column name is reported as TooFewParameters, with the name.
    if (col < 0)
        return DbError::make(DbError::TooFewParameters, column);
    // Any value that is not a text is compared as a number: 5 matches a stored 5.0, and a NULL
    // never matches.
    const bool numeric = value.typeId() != QMetaType::QString;
    // AsStored and CaseBlind both compare text whatever the case of its letters.
    const Qt::CaseSensitivity letters = compare == Recordset::Compare::Exact ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The scan starts at the first row whatever the position, and stands on the first match.
    for (int i = 0; i < m_rows.size(); ++i) {
        const QVariant &v = m_rows[i].value(col);
        const bool same = numeric ? (!v.isNull() && v.toDouble() == value.toDouble())
                                  : v.toString().compare(value.toString(), letters) == 0;
        if (same)
            return standAt(i);
    }
    return false;
}

Outcome SnapshotCursor::toBookmark(const QVariant &bookmark)
{
    // A place outside the rows stands after the last.
    if (const Outcome walked = walk(bookmark.toInt(), 1); !walked)
        return walked;
    return m_at.onRow ? Outcome() : DbError::make(DbError::NoCurrentRecord);
}
