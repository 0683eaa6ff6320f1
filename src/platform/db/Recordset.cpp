#include "Recordset.h"

#include "RecordCursor.h"
#include "SqlText.h"

#include <QHash>

struct Recordset::Impl
{
    Database db;
    RecordSource source;
    Type type = Dynaset;
    std::unique_ptr<RecordCursor> cursor; // none while closed

    EditMode editMode = EditNone;
    QHash<QString, QVariant> pending; // upper-cased field name -> value
    QVariant lastModified;
    bool noMatch = false;

    QString indexColumn; // table type: the column of the chosen index ("rowid" for PrimaryKey)

    // A table without a key of its own is reached by the engine's row ids, which it gives
    // again to the next row added once a row is deleted: a row read, then deleted by
    // another program and its id taken by a row of another owner, must not be written or
    // deleted in its place. Such a row is written only while the columns below (the
    // record set's fields that are the table's own) still hold what was read. Empty for a
    // table whose rows carry their own key.
    QStringList guardColumns;
    QVariantList editFrom; // the row as it was read when the edit began

    // Whether the rows are walked in row-id order straight from the file.
    bool inRowIdOrder() const { return type != Snapshot && source.isOneTable() && source.order.isEmpty(); }
    // A cursor of the source's kind, opened on the first row.
    Outcome openCursor();
    Outcome readStoredColumns();

    const RecordCursor::Place &at() const { return cursor->place(); }
    int columnIndex(const QString &name) const { return cursor ? cursor->columnIndex(name) : -1; }

    // "AND col IS ? ..." over the guarded columns of a row as read, with its values.
    QString guard(const QVariantList &read, QVariantList *values) const
    {
        QString sql;
        for (const QString &column : guardColumns) {
            sql += QStringLiteral(" AND %1 IS ?").arg(quotedName(column));
            values->append(read.value(columnIndex(column)));
        }
        return sql;
    }

    // A guarded write that found no row to write: the row gone, its id given meanwhile to
    // a row this record set does not hold (another owner's), or still one of its rows but
    // written to by another program since it was read. The engine's error when that cannot
    // be read.
    DbError goneOrChanged() const
    {
        if (guardColumns.isEmpty())
            return DbError::make(DbError::RecordDeleted);
        const Result<bool> held = db.hasRow(
            QStringLiteral("SELECT 1 FROM %1%2")
                .arg(quotedName(source.table), source.filter(QStringLiteral("rowid = ?"))),
            QVariantList{at().rowid} + source.params);
        if (!held.ok())
            return held.error();
        return DbError::make(*held ? DbError::RecordChanged : DbError::RecordDeleted);
    }
};

Outcome Recordset::Impl::openCursor()
{
    if (inRowIdOrder())
        cursor = std::make_unique<RowIdCursor>(db, source);
    else if (type != Snapshot && source.isOneTable())
        cursor = std::make_unique<OrderedIdCursor>(db, source);
    else
        cursor = std::make_unique<SnapshotCursor>(db, source);
    if (const Outcome opened = cursor->open(); !opened)
        return opened;
    return cursor->isUpdatable() ? readStoredColumns() : Outcome();
}

Outcome Recordset::Impl::readStoredColumns()
{
    guardColumns.clear();
    const Result<Rows> info = db.query(QStringLiteral("SELECT name, pk, type FROM pragma_table_info(?)"),
                                       {source.table});
    if (!info.ok())
        return info.error();
    int keyColumns = 0;
    bool integerKey = false;
    QStringList stored;
    for (const QVariantList &row : info->rows) {
        if (row.value(1).toInt() > 0) {
            ++keyColumns;
            integerKey = row.value(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
        }
        if (columnIndex(row.value(0).toString()) >= 0)
            stored << row.value(0).toString();
    }
    if (keyColumns == 1 && integerKey)
        return {}; // the row id is the row's own key, never given to another row
    guardColumns = stored;
    return {};
}

// ---- construction --------------------------------------------------------------------

Recordset::Recordset() : d(std::make_unique<Impl>()) {}
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset &&) noexcept = default;
Recordset &Recordset::operator=(Recordset &&) noexcept = default;

Result<Recordset> Recordset::open(const Database &db, const RecordSource &source, Type type)
{
    if (!db.isOpen())
        return DbError::make(DbError::ObjectNotSet);
    if (source.table.trimmed().isEmpty())
        return DbError::make(DbError::TableNotFound);
    const bool everyColumn = source.columns.isEmpty() || source.columns.trimmed() == QLatin1String("*");
    if (type == Table && (!source.isOneTable() || !everyColumn || !source.where.isEmpty()))
        return DbError::make(DbError::NotSupported, QStringLiteral("a table-type record set opens on a whole table"));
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

bool Recordset::isOpen() const { return d && d->cursor; }

void Recordset::close()
{
    if (d)
        d = std::make_unique<Impl>();
}

Recordset::Type Recordset::type() const { return d->type; }

bool Recordset::isUpdatable() const { return isOpen() && d->cursor->isUpdatable(); }

QString Recordset::tableName() const { return isUpdatable() ? d->source.table : QString(); }

bool Recordset::isBof() const { return !isOpen() || d->at().bof; }
bool Recordset::isEof() const { return !isOpen() || d->at().eof; }
bool Recordset::hasCurrent() const { return isOpen() && d->at().onRow && !d->at().gone; }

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
    if (!toEnd && (direction > 0 ? d->at().eof : d->at().bof))
        return DbError::make(DbError::NoCurrentRecord);
    if (d->editMode != EditNone)
        cancelUpdate();
    return toEnd ? d->cursor->toEnd(direction) : d->cursor->step(direction);
}

// ---- fields --------------------------------------------------------------------------

QStringList Recordset::fieldNames() const { return isOpen() ? d->cursor->columns() : QStringList(); }

bool Recordset::hasField(const QString &name) const { return d->columnIndex(name) >= 0; }

QVariant Recordset::value(const QString &name) const
{
    const int i = d->columnIndex(name);
    if (i < 0)
        return {};
    if (d->editMode != EditNone) {
        auto it = d->pending.constFind(name.toUpper());
        if (it != d->pending.constEnd())
            return *it;
        if (d->editMode == EditAdd)
            return {};
    }
    if (!hasCurrent())
        return {};
    return d->at().row.value(i);
}

QString Recordset::text(const QString &name) const
{
    const QVariant v = value(name);
    return v.isNull() ? QString() : v.toString();
}

Outcome Recordset::setValue(const QString &name, const QVariant &value)
{
    if (d->editMode == EditNone)
        return DbError::make(DbError::UpdateWithoutEdit);
    if (d->columnIndex(name) < 0)
        return DbError::make(DbError::ItemNotFound, name);
    d->pending.insert(name.toUpper(), value);
    return {};
}

// ---- changes -------------------------------------------------------------------------

Outcome Recordset::addNew()
{
    if (!isUpdatable())
        return DbError::make(isOpen() ? DbError::ReadOnly : DbError::ObjectNotSet);
    d->pending.clear();
    d->editMode = EditAdd;
    return {};
}

Outcome Recordset::edit()
{
    if (!isUpdatable())
        return DbError::make(isOpen() ? DbError::ReadOnly : DbError::ObjectNotSet);
    if (d->at().gone)
        return DbError::make(DbError::RecordDeleted);
    if (!d->at().onRow)
        return DbError::make(DbError::NoCurrentRecord);
    d->pending.clear();
    d->editFrom = d->at().row;
    d->editMode = EditInProgress;
    return {};
}

Outcome Recordset::update()
{
    if (d->editMode == EditNone)
        return DbError::make(DbError::UpdateWithoutEdit);

    // The pending values in the order of the record set's fields.
    QStringList names;
    QVariantList values;
    for (const QString &column : d->cursor->columns()) {
        auto it = d->pending.constFind(column.toUpper());
        if (it == d->pending.constEnd())
            continue;
        names << quotedName(column);
        values << *it;
    }

    const QString table = quotedName(d->source.table);
    if (d->editMode == EditAdd) {
        QString sql;
        if (names.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        }
        const Result<Written> added = d->db.exec(sql, values);
        if (!added)
            return added.error();
        d->lastModified = added->lastRowId;
        d->cursor->added(added->lastRowId);
    } else {
        const qint64 rowid = d->at().rowid;
        if (!names.isEmpty()) {
            QStringList sets;
            for (const QString &n : std::as_const(names))
                sets << n + QStringLiteral(" = ?");
            values << rowid;
            const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                                    .arg(table, sets.join(QStringLiteral(", ")), d->guard(d->editFrom, &values));
            const Result<Written> written = d->db.exec(sql, values);
            if (!written)
                return written.error();
            if (written->changes == 0)
                return d->goneOrChanged();
        }
        d->lastModified = rowid;
        d->cursor->reread();
    }
    d->pending.clear();
    d->editFrom.clear();
    d->editMode = EditNone;
    return {};
}

void Recordset::cancelUpdate()
{
    d->pending.clear();
    d->editFrom.clear();
    d->editMode = EditNone;
}

bool Recordset::standWhereGone(qint64 rowid)
{
    if (!isOpen() || d->editMode != EditNone)
        return false;
    return d->cursor->standWhereGone(rowid);
}

Outcome Recordset::remove()
{
    if (!isUpdatable())
        return DbError::make(isOpen() ? DbError::ReadOnly : DbError::ObjectNotSet);
    if (d->at().gone)
        return DbError::make(DbError::RecordDeleted);
    if (!d->at().onRow)
        return DbError::make(DbError::NoCurrentRecord);
    QVariantList values{d->at().rowid};
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE rowid = ?%2")
                            .arg(quotedName(d->source.table), d->guard(d->at().row, &values));
    const Result<Written> deleted = d->db.exec(sql, values);
    if (!deleted)
        return deleted.error();
    // A row already gone, or one whose id another row now holds, was not this one to
    // delete: a failure, never a delete that did nothing.
    if (deleted->changes == 0)
        return DbError::make(DbError::RecordDeleted);
    d->editMode = EditNone;
    d->editFrom.clear();
    d->pending.clear();
    d->cursor->removed();
    return {};
}

Recordset::EditMode Recordset::editMode() const { return d->editMode; }

QVariant Recordset::lastModified() const { return d->lastModified; }

// ---- finding -------------------------------------------------------------------------

Outcome Recordset::findEqual(const QString &column, const QVariant &value, Compare compare)
{
    d->noMatch = true;
    if (!isOpen())
        return DbError::make(DbError::ObjectNotSet);
    const Result<bool> found = d->cursor->find(column, value, compare);
    if (!found.ok())
        return found.error();
    d->noMatch = !*found;
    return {};
}

bool Recordset::noMatch() const { return d->noMatch; }

QVariant Recordset::bookmark() const
{
    if (!isOpen() || !d->at().onRow)
        return {};
    return d->cursor->bookmark();
}

Outcome Recordset::setBookmark(const QVariant &bookmark)
{
    if (!bookmark.isValid())
        return DbError::make(DbError::NoCurrentRecord);
    if (!isOpen())
        return DbError::make(DbError::ObjectNotSet);
    return d->cursor->toBookmark(bookmark);
}

Outcome Recordset::requery()
{
    if (!isOpen())
        return DbError::make(DbError::ObjectNotSet);
    cancelUpdate();
    return d->openCursor();
}

Outcome Recordset::setSort(const QStringList &order)
{
    if (!isOpen())
        return DbError::make(DbError::ObjectNotSet);
    d->source.order = order;
    return requery();
}

Outcome Recordset::setIndex(const QString &indexName)
{
    if (d->type != Table || !isOpen())
        return DbError::make(DbError::NotSupported);
    if (indexName.compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) == 0) {
        d->indexColumn = QStringLiteral("rowid");
        return {};
    }
    const Result<Rows> owner = d->db.query(
        QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = ?"), {indexName});
    if (!owner.ok())
        return owner.error();
    if (owner->rows.isEmpty()
        || owner->rows.first().value(0).toString().compare(d->source.table, Qt::CaseInsensitive) != 0)
        return DbError::make(DbError::ItemNotFound, indexName);
    const Result<Rows> info = d->db.query(QStringLiteral("SELECT name FROM pragma_index_info(?)"), {indexName});
    if (!info.ok())
        return info.error();
    if (info->rows.isEmpty())
        return DbError::make(DbError::ItemNotFound, indexName);
    d->indexColumn = info->rows.first().value(0).toString();
    return {};
}

Outcome Recordset::seek(const QString &op, const QVariant &key)
{
    d->noMatch = true;
    if (d->type != Table || !isOpen())
        return DbError::make(DbError::NotSupported);
    if (d->indexColumn.isEmpty())
        return DbError::make(DbError::NotSupported, QStringLiteral("no index chosen"));
    static const QStringList ops{QStringLiteral("="), QStringLiteral(">="), QStringLiteral(">"), QStringLiteral("<="),
                                 QStringLiteral("<")};
    const QString o = op.trimmed();
    if (!ops.contains(o))
        return DbError::make(DbError::NotSupported, op);
    const QString column = d->indexColumn == QLatin1String("rowid") ? d->indexColumn : quotedName(d->indexColumn);
    const Result<bool> found = d->cursor->seek(column, o, key);
    if (!found.ok())
        return found.error();
    d->noMatch = !*found;
    return {};
}
