/*
 * Keeps a record set's state in an Impl reached through d: the database, the source, the type, a
 * no-match flag and a cursor that exists only while the set is open. open checks the database and
 * the table name, then picks one of three cursor kinds and opens it on the first row. Every move,
 * read, find and bookmark first asks isOpen() and then hands off to the cursor and the place it
 * reports. close() swaps in a fresh Impl, so a closed set reads as both Bof and Eof, with no row;
 * refresh() builds a new cursor over the same source.
 */
#include "Recordset.h"

#include "RecordCursor.h"

struct Recordset::Impl
{
    Database db;
    RecordSource source;
    Type type = Dynaset;
    std::unique_ptr<RecordCursor> cursor; // none while closed
    // Set by findEqual; it is set true before any check, so a find that failed or ran on a closed
    // set also reads as no match.
    bool noMatch = false;

    // Whether the rows are walked in row-id order straight from the file.
    bool inRowIdOrder() const { return type != Snapshot && source.isOneTable() && source.order.isEmpty(); }
    // A cursor of the source's kind, opened on the first row.
    Outcome openCursor();

    // Only valid with a cursor: every caller tests isOpen() first.
    const RecordCursor::Place &at() const { return cursor->place(); }
    // -1 when closed, so value() then gives an invalid QVariant.
    int columnIndex(const QString &name) const { return cursor ? cursor->columnIndex(name) : -1; }
};

Outcome Recordset::Impl::openCursor()
{
    // The choice goes by type and source. A Dynaset over one table with no order gets a
    // RowIdCursor, and one with an order gets an OrderedIdCursor. A Snapshot, or any source with a
    // join or an alias, gets a SnapshotCursor. For example, a Dynaset over "Tracks t" has an
    // alias, so isOneTable() is false and its rows come through a SnapshotCursor.
    if (inRowIdOrder())
        cursor = std::make_unique<RowIdCursor>(db, source);
    else if (type != Snapshot && source.isOneTable())
        cursor = std::make_unique<OrderedIdCursor>(db, source);
    else
        cursor = std::make_unique<SnapshotCursor>(db, source);
    // The new cursor has already replaced the old one when open() is asked, so refresh() never
    // returns to the old cursor.
    return cursor->open();
}

// ---- construction --------------------------------------------------------------------

Recordset::Recordset() : d(std::make_unique<Impl>()) {}
// Defaulted here, where Impl is complete, because unique_ptr can only destroy a complete type; a
// moved-from set is left with a null d.
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset &&) noexcept = default;
Recordset &Recordset::operator=(Recordset &&) noexcept = default;

Result<Recordset> Recordset::open(const Database &db, const RecordSource &source, Type type)
{
    if (!db.isOpen())
        return DbError::make(DbError::ObjectNotSet);
    if (source.table.trimmed().isEmpty())
        return DbError::make(DbError::TableNotFound);
    Recordset rs;
    Impl &d = *rs.d;
    d.db = db;
    d.type = type;
    d.source = source;
    if (d.inRowIdOrder()) {
        // A file locked or damaged is told as such, never as a table that is not there.
        const Result<bool> exists = db.tableExists(source.table);
        if (!exists.ok())
            return exists.error();
        if (!*exists)
            return DbError::make(DbError::TableNotFound, source.table);
    }
    if (const Outcome opened = d.openCursor(); !opened)
        return opened.error();
    return rs;
}

// Tests d as well as the cursor, so a moved-from set reads as closed.
bool Recordset::isOpen() const { return d && d->cursor; }

void Recordset::close()
{
    // A fresh Impl clears the source, the database and noMatch along with the cursor; a moved-from
    // set keeps its null d.
    if (d)
        d = std::make_unique<Impl>();
}

bool Recordset::isBof() const { return !isOpen() || d->at().bof; }
bool Recordset::isEof() const { return !isOpen() || d->at().eof; }
bool Recordset::hasCurrent() const { return isOpen() && d->at().onRow && !d->at().gone; }

// The checks run in this order, so a row that has gone reports RecordDeleted even where the place
// still says onRow.
Outcome Recordset::currentRow() const
{
    if (!isOpen())
        return DbError::make(DbError::ObjectNotSet);
    if (d->at().gone)
        return DbError::make(DbError::RecordDeleted);
    if (!d->at().onRow)
        return DbError::make(DbError::NoCurrentRecord);
    return {};
}

Result<int> Recordset::recordCount()
{
    if (!isOpen())
        return DbError::make(DbError::ObjectNotSet);
    return d->cursor->count();
}

// ---- navigation ----------------------------------------------------------------------

Outcome Recordset::moveFirst() { return move(1, true); }
Outcome Recordset::moveLast() { return move(-1, true); }
Outcome Recordset::moveNext() { return move(1, false); }
Outcome Recordset::movePrevious() { return move(-1, false); }

Outcome Recordset::move(int direction, bool toEnd)
{
    if (!isOpen())
        return DbError::make(DbError::ObjectNotSet);
    // A step past an end it already stands at is refused, while moveFirst and moveLast go ahead
    // from Bof or Eof. moveNext at Eof gives NoCurrentRecord; moveFirst at Eof calls toEnd(1).
    if (!toEnd && (direction > 0 ? d->at().eof : d->at().bof))
        return DbError::make(DbError::NoCurrentRecord);
    return toEnd ? d->cursor->toEnd(direction) : d->cursor->step(direction);
}

// ---- fields --------------------------------------------------------------------------

QVariant Recordset::value(const QString &name) const
{
    const int i = d->columnIndex(name);
    if (i < 0 || !hasCurrent())
        return {};
    return d->at().row.value(i);
}

RowRead Recordset::current() const
{
    RowRead read;
    if (!hasCurrent())
        return read;
    // rowId is the bookmark, so RowRead::isRow() holds exactly when a bookmark could be read.
    read.rowId = bookmark();
    const QStringList &columns = d->cursor->columns();
    // Names and values are paired by position in the cursor's columns.
    for (int i = 0; i < columns.size(); ++i)
        read.values << std::pair{columns.at(i), d->at().row.value(i)};
    return read;
}

QString Recordset::text(const QString &name) const
{
    const QVariant v = value(name);
    // An unknown column also reads as empty text, since value() gives an invalid QVariant for it.
    return v.isNull() ? QString() : v.toString();
}

bool Recordset::standWhereGone(qint64 rowid)
{
    if (!isOpen())
        return false;
    return d->cursor->standWhereGone(rowid);
}

// ---- finding -------------------------------------------------------------------------

Outcome Recordset::findEqual(const QString &column, const QVariant &value, Compare compare)
{
    d->noMatch = true;
    if (!isOpen())
        return DbError::make(DbError::ObjectNotSet);
    const Result<bool> found = d->cursor->find(column, value, compare);
    if (!found.ok())
        return found.error();
    // Reached only when the cursor answered, so noMatch then mirrors its answer.
    d->noMatch = !*found;
    return {};
}

bool Recordset::noMatch() const { return d->noMatch; }

QVariant Recordset::bookmark() const
{
    // This tests onRow and not hasCurrent(), so a row stood on that has gone still gives its
    // bookmark.
    if (!isOpen() || !d->at().onRow)
        return {};
    return d->cursor->bookmark();
}

Outcome Recordset::setBookmark(const QVariant &bookmark)
{
    // Tested before isOpen(), so an invalid bookmark on a closed set reports NoCurrentRecord
    // rather than ObjectNotSet.
    if (!bookmark.isValid())
        return DbError::make(DbError::NoCurrentRecord);
    if (!isOpen())
        return DbError::make(DbError::ObjectNotSet);
    return d->cursor->toBookmark(bookmark);
}

Outcome Recordset::refresh()
{
    if (!isOpen())
        return DbError::make(DbError::ObjectNotSet);
    // The cursor kind is chosen again from the type and the source.
    return d->openCursor();
}
