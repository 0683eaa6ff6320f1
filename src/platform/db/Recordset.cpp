#include "Recordset.h"

#include "SqlText.h"
#include "Statement.h"

#include <QRegularExpression>
#include <QSet>

namespace {

QString quoteIdent(const QString &name)
{
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

enum class Mode { Closed, Lazy, Keyset, Materialized };

} // namespace

struct Recordset::Impl
{
    Database db;
    Type type = Dynaset;
    Mode mode = Mode::Closed;
    QString source;
    QVariantList params;

    // Updatable modes: the base table, the projection, the filter and the order.
    QString table;
    QString projection = QStringLiteral("*");
    QString where;
    QString orderBy;
    QStringList columns;

    // Position. -1 before the first row (BOF), size() after the last (EOF) for the
    // keyset and materialised modes; the lazy mode keeps the row id and two flags.
    bool bof = true;
    bool eof = true;
    qint64 currentRowid = 0;
    bool currentDeleted = false;
    QVariantList current;
    bool haveCurrent = false;

    std::vector<qint64> keys;
    QSet<qint64> deletedKeys;
    int pos = -1;

    QList<QVariantList> rows;

    int count = -1; // -1: not counted yet (or the count could not be read)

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

    mutable DbError error;

    bool fail(int number, const QString &detail = QString()) const
    {
        error = DbError::make(number, detail);
        return false;
    }
    bool failWith(const DbError &why) const
    {
        error = why.isError() ? why : DbError::make(DbError::General);
        return false;
    }
    // A step's answer as the caller gets it: done, or the error kept on the way.
    Outcome outcome(bool ok) const
    {
        if (ok)
            return {};
        return error.isError() ? error : DbError::make(DbError::General);
    }

    QString filterSql(const QString &extra) const
    {
        QStringList parts;
        if (!extra.isEmpty())
            parts << extra;
        if (!where.isEmpty())
            parts << u'(' + where + u')';
        return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
    }

    int columnIndex(const QString &name) const
    {
        for (int i = 0; i < columns.size(); ++i)
            if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    // Lazy mode: one query gives the row id and the row.
    bool fetchLazy(const QString &extra, const QVariantList &extraParams, const QString &order)
    {
        const QString sql = QStringLiteral("SELECT rowid AS sondrilla_rowid, %1 FROM %2%3 ORDER BY %4 LIMIT 1")
                                .arg(projection, quoteIdent(table), filterSql(extra), order);
        QueryResult r = db.query(sql, extraParams + params);
        if (!r.ok()) {
            error = r.error;
            return false;
        }
        if (r.rows.isEmpty())
            return false;
        QVariantList row = r.rows.first();
        currentRowid = row.takeFirst().toLongLong();
        current = row;
        haveCurrent = true;
        currentDeleted = false;
        bof = eof = false;
        return true;
    }

    // Keyset mode: read the row of a key; false when it has gone.
    bool loadKey(int index)
    {
        const qint64 key = keys[size_t(index)];
        QueryResult r = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(projection, quoteIdent(table)),
                                 {key});
        if (!r.ok()) {
            error = r.error;
            return false;
        }
        if (r.rows.isEmpty())
            return false;
        pos = index;
        currentRowid = key;
        current = r.rows.first();
        haveCurrent = true;
        currentDeleted = false;
        bof = eof = false;
        return true;
    }

    // Keyset mode: from index, step by dir to the first live row.
    bool walkKeys(int index, int dir)
    {
        const int n = int(keys.size());
        for (int i = index; i >= 0 && i < n; i += dir) {
            if (deletedKeys.contains(keys[size_t(i)]))
                continue;
            if (loadKey(i))
                return true;
            if (error.isError())
                return false;
            deletedKeys.insert(keys[size_t(i)]); // removed behind our back
        }
        setOffEnd(dir);
        return false;
    }

    bool walkRows(int index, int dir)
    {
        const int n = int(rows.size());
        if (index >= 0 && index < n) {
            pos = index;
            current = rows[index];
            haveCurrent = true;
            bof = eof = false;
            return true;
        }
        setOffEnd(dir);
        return false;
    }

    void setOffEnd(int dir)
    {
        haveCurrent = false;
        current.clear();
        currentDeleted = false;
        if (dir > 0) {
            eof = true;
            pos = mode == Mode::Keyset ? int(keys.size()) : int(rows.size());
        } else {
            bof = true;
            pos = -1;
        }
        if (isEmpty())
            bof = eof = true;
    }

    // Whether no row is left; a set whose rows could not be counted is taken as holding
    // some, so that a move off its end finds out for itself.
    bool isEmpty()
    {
        switch (mode) {
        case Mode::Keyset: return int(keys.size()) == deletedKeys.size();
        case Mode::Materialized: return rows.isEmpty();
        case Mode::Lazy: {
            const Result<int> n = rowCount();
            return n.ok() && *n == 0;
        }
        case Mode::Closed: return true;
        }
        return true;
    }

    Result<int> rowCount()
    {
        switch (mode) {
        case Mode::Keyset: return int(keys.size()) - int(deletedKeys.size());
        case Mode::Materialized: return int(rows.size());
        case Mode::Lazy:
            if (count < 0) {
                const Result<QVariant> n = db.scalar(
                    QStringLiteral("SELECT count(*) FROM %1%2").arg(quoteIdent(table), filterSql(QString())), params);
                if (!n)
                    return n.error(); // not kept: asked again next time
                count = n->toInt();
            }
            return count;
        case Mode::Closed: return DbError::make(DbError::ObjectNotSet);
        }
        return 0;
    }

    bool load(); // (re)reads keys or rows and moves to the first
    bool parseSource();
    bool readStoredColumns();

    // "AND col IS ? ..." over the guarded columns of a row as read, with its values.
    QString guard(const QVariantList &read, QVariantList *values) const
    {
        QString sql;
        for (const QString &column : guardColumns) {
            sql += QStringLiteral(" AND %1 IS ?").arg(quoteIdent(column));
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
            QStringLiteral("SELECT 1 FROM %1%2").arg(quoteIdent(table), filterSql(QStringLiteral("rowid = ?"))),
            QVariantList{currentRowid} + params);
        if (!held.ok())
            return held.error();
        return DbError::make(*held ? DbError::RecordChanged : DbError::RecordDeleted);
    }
};

bool Recordset::Impl::readStoredColumns()
{
    guardColumns.clear();
    const QueryResult info = db.query(QStringLiteral("SELECT name, pk, type FROM pragma_table_info(?)"), {table});
    if (!info.ok())
        return failWith(info.error);
    int keyColumns = 0;
    bool integerKey = false;
    QStringList stored;
    for (const QVariantList &row : info.rows) {
        if (row.value(1).toInt() > 0) {
            ++keyColumns;
            integerKey = row.value(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
        }
        if (columnIndex(row.value(0).toString()) >= 0)
            stored << row.value(0).toString();
    }
    if (keyColumns == 1 && integerKey)
        return true; // the row id is the row's own key, never given to another row
    guardColumns = stored;
    return true;
}

bool Recordset::Impl::parseSource()
{
    static const QRegularExpression bareTable(QStringLiteral("^\\s*\\[?([A-Za-z_]\\w*)\\]?\\s*$"));
    static const QRegularExpression selectFrom(
        QStringLiteral("^\\s*SELECT\\s+(.+?)\\s+FROM\\s+\\[?([A-Za-z_]\\w*)\\]?(.*)$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression aggregate(QStringLiteral("\\b(count|sum|avg|min|max|total|group_concat)\\s*\\("),
                                              QRegularExpression::CaseInsensitiveOption);

    if (auto m = bareTable.match(source); m.hasMatch()) {
        table = m.captured(1);
        return true;
    }
    const auto m = selectFrom.match(source);
    if (!m.hasMatch())
        return false;
    const QString proj = m.captured(1).trimmed();
    QString rest = m.captured(3).trimmed();
    if (rest.endsWith(u';'))
        rest.chop(1);
    if (proj.startsWith(QLatin1String("DISTINCT"), Qt::CaseInsensitive) || aggregate.match(proj).hasMatch())
        return false;
    for (const char *kw : {"JOIN", "GROUP", "HAVING", "UNION", "LIMIT", "EXCEPT", "INTERSECT"})
        if (findTopLevel(rest, QLatin1String(kw)) >= 0)
            return false;
    if (findTopLevel(rest, QStringLiteral(",")) >= 0 && findTopLevel(rest, QStringLiteral("ORDER")) < 0)
        return false;
    const int orderAt = findTopLevel(rest, QStringLiteral("ORDER"));
    QString beforeOrder = orderAt >= 0 ? rest.left(orderAt).trimmed() : rest;
    if (findTopLevel(beforeOrder, QStringLiteral(",")) >= 0)
        return false; // FROM a, b
    if (!beforeOrder.isEmpty()) {
        if (!beforeOrder.startsWith(QLatin1String("WHERE"), Qt::CaseInsensitive))
            return false; // an alias or something we do not read
        where = beforeOrder.mid(5).trimmed();
    }
    if (orderAt >= 0) {
        static const QRegularExpression orderByRe(QStringLiteral("^ORDER\\s+BY\\s+(.+)$"),
                                                  QRegularExpression::CaseInsensitiveOption
                                                      | QRegularExpression::DotMatchesEverythingOption);
        const auto om = orderByRe.match(rest.mid(orderAt).trimmed());
        if (!om.hasMatch())
            return false;
        orderBy = om.captured(1).trimmed();
    }
    table = m.captured(2);
    projection = proj;
    return true;
}

bool Recordset::Impl::load()
{
    error = DbError();
    keys.clear();
    deletedKeys.clear();
    rows.clear();
    count = -1;
    haveCurrent = false;
    current.clear();
    pos = -1;
    bof = eof = true;

    if (mode == Mode::Materialized) {
        QString sql = source;
        if (!orderBy.isEmpty())
            sql = QStringLiteral("SELECT * FROM (%1) ORDER BY %2").arg(source, orderBy);
        QueryResult r = db.query(sql, params);
        if (!r.ok()) {
            error = r.error;
            return false;
        }
        columns = r.columns;
        rows = r.rows;
        walkRows(0, 1);
        return true;
    }

    // The columns, without reading a row: preparing the statement is enough.
    const QString rowSql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(projection, quoteIdent(table));
    const Result<QStringList> names = db.columnsOf(rowSql);
    if (!names)
        return failWith(names.error());
    columns = *names;
    if (!readStoredColumns())
        return false;

    if (mode == Mode::Keyset) {
        Statement st(
            db.connection(),
            QStringLiteral("SELECT rowid FROM %1%2 ORDER BY %3").arg(quoteIdent(table), filterSql(QString()), orderBy));
        if (st.bind(params))
            while (st.step())
                keys.push_back(st.value(0).toLongLong());
        if (st.hasError())
            return failWith(st.error());
        walkKeys(0, 1);
        return !error.isError();
    }

    // Lazy: only the first row is read.
    if (!fetchLazy(QString(), {}, QStringLiteral("rowid")) && error.isError())
        return false;
    return true;
}

// ---- construction --------------------------------------------------------------------

Recordset::Recordset() : d(std::make_unique<Impl>()) {}
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset &&) noexcept = default;
Recordset &Recordset::operator=(Recordset &&) noexcept = default;

Result<Recordset> Recordset::open(const Database &db, const QString &source, Type type, const QVariantList &params)
{
    Recordset rs;
    Impl &d = *rs.d;
    d.db = db;
    d.type = type;
    d.source = source;
    d.params = params;
    if (!db.isOpen())
        return DbError::make(DbError::ObjectNotSet);
    const bool simple = d.parseSource();
    if (type == Table && (!simple || d.projection != QLatin1String("*") || !d.where.isEmpty()))
        return DbError::make(DbError::NotSupported, QStringLiteral("a table-type record set opens on a table name"));
    if (type == Snapshot || !simple) {
        if (simple && d.table.compare(source.trimmed().remove(u'[').remove(u']'), Qt::CaseInsensitive) == 0)
            d.source = QStringLiteral("SELECT * FROM ") + quoteIdent(d.table); // a bare table name
        d.mode = Mode::Materialized;
        d.table.clear();
        d.where.clear();
        d.orderBy.clear();
    } else {
        d.mode = d.orderBy.isEmpty() ? Mode::Lazy : Mode::Keyset;
    }
    if (d.mode == Mode::Lazy) {
        // A file locked or damaged is told as such, never as a table that is not there.
        const Result<bool> exists = db.tableExists(d.table);
        if (!exists.ok())
            return exists.error();
        if (!*exists)
            return DbError::make(DbError::TableNotFound, d.table);
    }
    if (!d.load())
        return d.outcome(false).error();
    return rs;
}

bool Recordset::isOpen() const { return d && d->mode != Mode::Closed; }

void Recordset::close()
{
    if (!d)
        return;
    const DbError keep = d->error;
    d = std::make_unique<Impl>();
    d->error = keep;
}

Recordset::Type Recordset::type() const { return d->type; }

bool Recordset::isUpdatable() const { return d->mode == Mode::Lazy || d->mode == Mode::Keyset; }

QString Recordset::tableName() const { return isUpdatable() ? d->table : QString(); }

bool Recordset::isBof() const { return d->mode == Mode::Closed || d->bof; }
bool Recordset::isEof() const { return d->mode == Mode::Closed || d->eof; }
bool Recordset::hasCurrent() const { return d->haveCurrent && !d->currentDeleted; }

Result<int> Recordset::recordCount() { return d->rowCount(); }

// ---- navigation ----------------------------------------------------------------------

Outcome Recordset::moveFirst() { return d->outcome(toEnd(1)); }

Outcome Recordset::moveLast() { return d->outcome(toEnd(-1)); }

bool Recordset::toEnd(int direction)
{
    const bool first = direction > 0;
    d->error = DbError();
    if (d->mode == Mode::Closed)
        return d->fail(DbError::ObjectNotSet);
    if (d->editMode != EditNone)
        cancelUpdate();
    switch (d->mode) {
    case Mode::Lazy:
        if (d->fetchLazy(QString(), {}, first ? QStringLiteral("rowid") : QStringLiteral("rowid DESC")))
            return true;
        d->setOffEnd(direction);
        return d->error.isError() ? false : d->fail(DbError::NoCurrentRecord);
    case Mode::Keyset:
        return d->walkKeys(first ? 0 : int(d->keys.size()) - 1, direction) || d->fail(DbError::NoCurrentRecord);
    case Mode::Materialized:
        return d->walkRows(first ? 0 : int(d->rows.size()) - 1, direction) || d->fail(DbError::NoCurrentRecord);
    case Mode::Closed: break;
    }
    return false;
}

Outcome Recordset::moveNext() { return d->outcome(step(1)); }

Outcome Recordset::movePrevious() { return d->outcome(step(-1)); }

bool Recordset::step(int direction)
{
    const bool forward = direction > 0;
    d->error = DbError();
    if (d->mode == Mode::Closed)
        return d->fail(DbError::ObjectNotSet);
    if (forward ? d->eof : d->bof)
        return d->fail(DbError::NoCurrentRecord);
    if (d->editMode != EditNone)
        cancelUpdate();
    switch (d->mode) {
    case Mode::Lazy:
        // From before the first row the next is the first; from past the last the previous
        // is the last.
        if (forward ? d->bof : d->eof)
            return toEnd(direction);
        if (d->fetchLazy(forward ? QStringLiteral("rowid > ?") : QStringLiteral("rowid < ?"), {d->currentRowid},
                         forward ? QStringLiteral("rowid") : QStringLiteral("rowid DESC")))
            return true;
        if (d->error.isError())
            return false;
        d->setOffEnd(direction);
        return true;
    case Mode::Keyset: d->walkKeys(d->pos + direction, direction); return !d->error.isError();
    case Mode::Materialized: d->walkRows(d->pos + direction, direction); return true;
    case Mode::Closed: break;
    }
    return false;
}

// ---- fields --------------------------------------------------------------------------

QStringList Recordset::fieldNames() const { return d->columns; }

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
    if (d->currentDeleted || !d->haveCurrent)
        return {};
    return d->current.value(i);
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
    if (d->currentDeleted)
        return DbError::make(DbError::RecordDeleted);
    if (!d->haveCurrent)
        return DbError::make(DbError::NoCurrentRecord);
    d->pending.clear();
    d->editFrom = d->current;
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
    for (const QString &column : std::as_const(d->columns)) {
        auto it = d->pending.constFind(column.toUpper());
        if (it == d->pending.constEnd())
            continue;
        names << quoteIdent(column);
        values << *it;
    }

    if (d->editMode == EditAdd) {
        QString sql;
        if (names.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdent(d->table));
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoteIdent(d->table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        }
        if (const Outcome added = d->db.exec(sql, values); !added)
            return added;
        const qint64 rowid = d->db.lastInsertRowId();
        d->lastModified = rowid;
        if (d->mode == Mode::Keyset) {
            d->keys.push_back(rowid);
            if (d->eof) // keep "after the last row" after the last row
                d->pos = int(d->keys.size());
        }
        if (d->count >= 0)
            ++d->count;
    } else {
        if (!names.isEmpty()) {
            QStringList sets;
            for (const QString &n : std::as_const(names))
                sets << n + QStringLiteral(" = ?");
            values << d->currentRowid;
            const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                                    .arg(quoteIdent(d->table), sets.join(QStringLiteral(", ")),
                                         d->guard(d->editFrom, &values));
            if (const Outcome written = d->db.exec(sql, values); !written)
                return written;
            if (d->db.changes() == 0)
                return d->goneOrChanged();
        }
        d->lastModified = d->currentRowid;
        // Read the row back: the engine may have changed the values' types.
        QueryResult r = d->db.query(
            QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(d->projection, quoteIdent(d->table)),
            {d->currentRowid});
        if (r.ok() && !r.rows.isEmpty())
            d->current = r.rows.first();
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
    if (d->mode != Mode::Lazy || d->editMode != EditNone)
        return false;
    d->currentRowid = rowid;
    d->current.clear();
    d->haveCurrent = true;
    d->currentDeleted = true;
    d->bof = d->eof = false;
    return true;
}

Outcome Recordset::remove()
{
    if (!isUpdatable())
        return DbError::make(isOpen() ? DbError::ReadOnly : DbError::ObjectNotSet);
    if (d->currentDeleted)
        return DbError::make(DbError::RecordDeleted);
    if (!d->haveCurrent)
        return DbError::make(DbError::NoCurrentRecord);
    QVariantList values{d->currentRowid};
    const QString sql =
        QStringLiteral("DELETE FROM %1 WHERE rowid = ?%2").arg(quoteIdent(d->table), d->guard(d->current, &values));
    if (const Outcome deleted = d->db.exec(sql, values); !deleted)
        return deleted;
    // A row already gone, or one whose id another row now holds, was not this one to
    // delete: a failure, never a delete that did nothing.
    if (d->db.changes() == 0)
        return DbError::make(DbError::RecordDeleted);
    d->editMode = EditNone;
    d->editFrom.clear();
    d->pending.clear();
    d->currentDeleted = true;
    d->current.clear();
    if (d->mode == Mode::Keyset)
        d->deletedKeys.insert(d->currentRowid);
    if (d->count >= 0)
        --d->count;
    return {};
}

Recordset::EditMode Recordset::editMode() const { return d->editMode; }

QVariant Recordset::lastModified() const { return d->lastModified; }

// ---- finding -------------------------------------------------------------------------

Outcome Recordset::findEqual(const QString &column, const QVariant &value, Compare compare)
{
    static const QString collations[] = {QString(), QStringLiteral(" COLLATE BINARY"),
                                         QStringLiteral(" COLLATE NOCASE")};
    d->error = DbError();
    return d->outcome(findWhere(column + QStringLiteral(" = ?") + collations[int(compare)], {value}));
}

bool Recordset::findWhere(const QString &criteria, const QVariantList &params)
{
    d->error = DbError();
    d->noMatch = true;
    switch (d->mode) {
    case Mode::Closed: return d->fail(DbError::ObjectNotSet);
    case Mode::Lazy: {
        // Remember the position: a failed find leaves it as it was.
        const qint64 rowid = d->currentRowid;
        const QVariantList current = d->current;
        const bool have = d->haveCurrent, deleted = d->currentDeleted, bof = d->bof, eof = d->eof;
        if (d->fetchLazy(u'(' + criteria + u')', params, QStringLiteral("rowid"))) {
            d->noMatch = false;
            return true;
        }
        d->currentRowid = rowid, d->current = current, d->haveCurrent = have;
        d->currentDeleted = deleted, d->bof = bof, d->eof = eof;
        return !d->error.isError();
    }
    case Mode::Keyset: {
        QSet<qint64> hits;
        Statement st(d->db.connection(),
                     QStringLiteral("SELECT rowid FROM %1 WHERE (%2)").arg(quoteIdent(d->table), criteria));
        if (st.bind(params))
            while (st.step())
                hits.insert(st.value(0).toLongLong());
        if (st.hasError())
            return d->failWith(st.error());
        for (int i = 0; i < int(d->keys.size()); ++i) {
            const qint64 key = d->keys[size_t(i)];
            if (hits.contains(key) && !d->deletedKeys.contains(key) && d->loadKey(i)) {
                d->noMatch = false;
                return true;
            }
        }
        return !d->error.isError();
    }
    case Mode::Materialized: {
        // Read rows can only be searched on "Field = value".
        static const QRegularExpression eq(
            QStringLiteral("^\\s*\\[?(\\w+)\\]?\\s*=\\s*(\\?|-?\\d+(?:\\.\\d+)?|'(?:[^']|'')*')\\s*$"));
        const auto m = eq.match(criteria);
        if (!m.hasMatch())
            return d->fail(DbError::NotSupported, criteria);
        const int col = d->columnIndex(m.captured(1));
        if (col < 0)
            return d->fail(DbError::TooFewParameters, m.captured(1));
        QVariant wanted;
        const QString lit = m.captured(2);
        if (lit == QLatin1String("?"))
            wanted = params.value(0);
        else if (lit.startsWith(u'\''))
            wanted = lit.mid(1, lit.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        else
            wanted = lit.toDouble();
        for (int i = 0; i < d->rows.size(); ++i) {
            const QVariant &v = d->rows[i].value(col);
            const bool numeric = wanted.typeId() != QMetaType::QString;
            const bool same = numeric ? (!v.isNull() && v.toDouble() == wanted.toDouble())
                                      : v.toString().compare(wanted.toString(), Qt::CaseInsensitive) == 0;
            if (same) {
                d->walkRows(i, 1);
                d->noMatch = false;
                return true;
            }
        }
        return true;
    }
    }
    return false;
}

bool Recordset::noMatch() const { return d->noMatch; }

QVariant Recordset::bookmark() const
{
    if (!d->haveCurrent && !d->currentDeleted) {
        d->fail(DbError::NoCurrentRecord);
        return {};
    }
    if (d->mode == Mode::Materialized)
        return d->pos;
    return d->currentRowid;
}

Outcome Recordset::setBookmark(const QVariant &bookmark)
{
    d->error = DbError();
    return d->outcome(toBookmark(bookmark));
}

bool Recordset::toBookmark(const QVariant &bookmark)
{
    if (!bookmark.isValid())
        return d->fail(DbError::NoCurrentRecord);
    switch (d->mode) {
    case Mode::Closed: return d->fail(DbError::ObjectNotSet);
    case Mode::Materialized: return d->walkRows(bookmark.toInt(), 1) || d->fail(DbError::NoCurrentRecord);
    case Mode::Lazy:
        return d->fetchLazy(QStringLiteral("rowid = ?"), {bookmark}, QStringLiteral("rowid"))
               || d->fail(DbError::RecordDeleted);
    case Mode::Keyset:
        for (int i = 0; i < int(d->keys.size()); ++i)
            if (d->keys[size_t(i)] == bookmark.toLongLong())
                return d->loadKey(i) || d->fail(DbError::RecordDeleted);
        return d->fail(DbError::NoCurrentRecord);
    }
    return false;
}

Outcome Recordset::requery()
{
    if (d->mode == Mode::Closed)
        return DbError::make(DbError::ObjectNotSet);
    cancelUpdate();
    return d->outcome(d->load());
}

Outcome Recordset::setSort(const QString &orderBy)
{
    if (d->mode == Mode::Closed)
        return DbError::make(DbError::ObjectNotSet);
    d->orderBy = orderBy.trimmed();
    if (d->mode == Mode::Lazy && !d->orderBy.isEmpty())
        d->mode = Mode::Keyset;
    else if (d->mode == Mode::Keyset && d->orderBy.isEmpty())
        d->mode = Mode::Lazy;
    return requery();
}

Outcome Recordset::setIndex(const QString &indexName)
{
    if (d->type != Table || d->mode == Mode::Closed)
        return DbError::make(DbError::NotSupported);
    if (indexName.compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) == 0) {
        d->indexColumn = QStringLiteral("rowid");
        return {};
    }
    const QueryResult owner = d->db.query(
        QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = ?"), {indexName});
    if (!owner.ok())
        return owner.error;
    if (owner.rows.isEmpty() || owner.rows.first().value(0).toString().compare(d->table, Qt::CaseInsensitive) != 0)
        return DbError::make(DbError::ItemNotFound, indexName);
    const QueryResult info = d->db.query(QStringLiteral("SELECT name FROM pragma_index_info(?)"), {indexName});
    if (!info.ok())
        return info.error;
    if (info.rows.isEmpty())
        return DbError::make(DbError::ItemNotFound, indexName);
    d->indexColumn = info.rows.first().value(0).toString();
    return {};
}

Outcome Recordset::seek(const QString &op, const QVariant &key)
{
    d->error = DbError();
    d->noMatch = true;
    if (d->type != Table || d->mode == Mode::Closed)
        return DbError::make(DbError::NotSupported);
    if (d->indexColumn.isEmpty())
        return DbError::make(DbError::NotSupported, QStringLiteral("no index chosen"));
    static const QStringList ops{QStringLiteral("="), QStringLiteral(">="), QStringLiteral(">"), QStringLiteral("<="),
                                 QStringLiteral("<")};
    const QString o = op.trimmed();
    if (!ops.contains(o))
        return DbError::make(DbError::NotSupported, op);
    const QString column = d->indexColumn == QLatin1String("rowid") ? d->indexColumn : quoteIdent(d->indexColumn);
    const bool descending = o.startsWith(u'<');
    const QString order = column + (descending ? QStringLiteral(" DESC") : QString());
    if (d->fetchLazy(QStringLiteral("%1 %2 ?").arg(column, o), {key}, order)) {
        d->noMatch = false;
        return {};
    }
    return d->outcome(!d->error.isError());
}
