#include "Recordset.h"

#include "SqlText.h"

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

    int count = -1;

    EditMode editMode = EditNone;
    QHash<QString, QVariant> pending; // upper-cased field name -> value
    QVariant lastModified;
    bool noMatch = false;

    QString indexColumn; // table type: the column of the chosen index ("rowid" for PrimaryKey)

    mutable DbError error;

    bool fail(int number, const QString &detail = QString()) const
    {
        error = DbError::make(number, detail);
        return false;
    }
    bool failFromDb() const
    {
        error = db.lastError();
        if (!error.isError())
            error = DbError::make(DbError::General);
        return false;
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

    bool isEmpty()
    {
        switch (mode) {
        case Mode::Keyset: return int(keys.size()) == deletedKeys.size();
        case Mode::Materialized: return rows.isEmpty();
        case Mode::Lazy: return rowCount() == 0;
        case Mode::Closed: return true;
        }
        return true;
    }

    int rowCount()
    {
        switch (mode) {
        case Mode::Keyset: return int(keys.size()) - int(deletedKeys.size());
        case Mode::Materialized: return int(rows.size());
        case Mode::Lazy:
            if (count < 0) {
                const QVariant n = db.scalar(
                    QStringLiteral("SELECT count(*) FROM %1%2").arg(quoteIdent(table), filterSql(QString())), params);
                count = n.isValid() ? n.toInt() : 0;
            }
            return count;
        case Mode::Closed: return 0;
        }
        return 0;
    }

    bool load(); // (re)reads keys or rows and moves to the first
    bool parseSource();
};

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
    columns = db.columnsOf(rowSql);
    if (columns.isEmpty())
        return failFromDb();

    if (mode == Mode::Keyset) {
        Statement st(db.connection(),
                     QStringLiteral("SELECT rowid FROM %1%2 ORDER BY %3")
                         .arg(quoteIdent(table), filterSql(QString()), orderBy));
        if (!st.bind(params))
            return failFromDb();
        while (st.step())
            keys.push_back(st.value(0).toLongLong());
        if (st.hasError())
            return failFromDb();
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

Recordset Recordset::open(const Database &db, const QString &source, Type type, const QVariantList &params)
{
    Recordset rs;
    Impl &d = *rs.d;
    d.db = db;
    d.type = type;
    d.source = source;
    d.params = params;
    if (!db.isOpen()) {
        d.fail(DbError::ObjectNotSet);
        return rs;
    }
    const bool simple = d.parseSource();
    if (type == Table && (!simple || d.projection != QLatin1String("*") || !d.where.isEmpty())) {
        d.fail(DbError::NotSupported, QStringLiteral("a table-type record set opens on a table name"));
        return rs;
    }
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
    if (d.mode == Mode::Lazy && !db.tableExists(d.table)) {
        d.fail(DbError::TableNotFound, d.table);
        d.mode = Mode::Closed;
        return rs;
    }
    if (!d.load())
        d.mode = Mode::Closed;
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

DbError Recordset::lastError() const { return d ? d->error : DbError(); }

Recordset::Type Recordset::type() const { return d->type; }

bool Recordset::isUpdatable() const
{
    return d->mode == Mode::Lazy || d->mode == Mode::Keyset;
}

QString Recordset::tableName() const { return isUpdatable() ? d->table : QString(); }

bool Recordset::isBof() const { return d->mode == Mode::Closed || d->bof; }
bool Recordset::isEof() const { return d->mode == Mode::Closed || d->eof; }
bool Recordset::hasCurrent() const { return d->haveCurrent && !d->currentDeleted; }

int Recordset::recordCount() { return d->rowCount(); }

// ---- navigation ----------------------------------------------------------------------

bool Recordset::moveFirst() { return toEnd(1); }

bool Recordset::moveLast() { return toEnd(-1); }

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

bool Recordset::moveNext() { return step(1); }

bool Recordset::movePrevious() { return step(-1); }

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
            return forward ? moveFirst() : moveLast();
        if (d->fetchLazy(forward ? QStringLiteral("rowid > ?") : QStringLiteral("rowid < ?"), {d->currentRowid},
                         forward ? QStringLiteral("rowid") : QStringLiteral("rowid DESC")))
            return true;
        if (d->error.isError())
            return false;
        d->setOffEnd(direction);
        return true;
    case Mode::Keyset:
        d->walkKeys(d->pos + direction, direction);
        return !d->error.isError();
    case Mode::Materialized:
        d->walkRows(d->pos + direction, direction);
        return true;
    case Mode::Closed: break;
    }
    return false;
}

// ---- fields --------------------------------------------------------------------------

QStringList Recordset::fieldNames() const { return d->columns; }

bool Recordset::hasField(const QString &name) const { return d->columnIndex(name) >= 0; }

QVariant Recordset::value(const QString &name) const
{
    d->error = DbError();
    const int i = d->columnIndex(name);
    if (i < 0) {
        d->fail(DbError::ItemNotFound, name);
        return {};
    }
    if (d->editMode != EditNone) {
        auto it = d->pending.constFind(name.toUpper());
        if (it != d->pending.constEnd())
            return *it;
        if (d->editMode == EditAdd)
            return {};
    }
    if (d->currentDeleted) {
        d->fail(DbError::RecordDeleted);
        return {};
    }
    if (!d->haveCurrent) {
        d->fail(DbError::NoCurrentRecord);
        return {};
    }
    return d->current.value(i);
}

QString Recordset::text(const QString &name) const
{
    const QVariant v = value(name);
    return v.isNull() ? QString() : v.toString();
}

bool Recordset::setValue(const QString &name, const QVariant &value)
{
    d->error = DbError();
    if (d->editMode == EditNone)
        return d->fail(DbError::UpdateWithoutEdit);
    if (d->columnIndex(name) < 0)
        return d->fail(DbError::ItemNotFound, name);
    d->pending.insert(name.toUpper(), value);
    return true;
}

// ---- changes -------------------------------------------------------------------------

bool Recordset::addNew()
{
    d->error = DbError();
    if (!isUpdatable())
        return d->fail(isOpen() ? DbError::ReadOnly : DbError::ObjectNotSet);
    d->pending.clear();
    d->editMode = EditAdd;
    return true;
}

bool Recordset::edit()
{
    d->error = DbError();
    if (!isUpdatable())
        return d->fail(isOpen() ? DbError::ReadOnly : DbError::ObjectNotSet);
    if (d->currentDeleted)
        return d->fail(DbError::RecordDeleted);
    if (!d->haveCurrent)
        return d->fail(DbError::NoCurrentRecord);
    d->pending.clear();
    d->editMode = EditInProgress;
    return true;
}

bool Recordset::update()
{
    d->error = DbError();
    if (d->editMode == EditNone)
        return d->fail(DbError::UpdateWithoutEdit);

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
        if (!d->db.exec(sql, values))
            return d->failFromDb();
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
            const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                    .arg(quoteIdent(d->table), sets.join(QStringLiteral(", ")));
            if (!d->db.exec(sql, values + QVariantList{d->currentRowid}))
                return d->failFromDb();
            if (d->db.changes() == 0)
                return d->fail(DbError::RecordDeleted);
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
    d->editMode = EditNone;
    return true;
}

void Recordset::cancelUpdate()
{
    d->pending.clear();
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

bool Recordset::remove()
{
    d->error = DbError();
    if (!isUpdatable())
        return d->fail(isOpen() ? DbError::ReadOnly : DbError::ObjectNotSet);
    if (d->currentDeleted)
        return d->fail(DbError::RecordDeleted);
    if (!d->haveCurrent)
        return d->fail(DbError::NoCurrentRecord);
    if (!d->db.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdent(d->table)), {d->currentRowid}))
        return d->failFromDb();
    d->editMode = EditNone;
    d->pending.clear();
    d->currentDeleted = true;
    d->current.clear();
    if (d->mode == Mode::Keyset)
        d->deletedKeys.insert(d->currentRowid);
    if (d->count >= 0)
        --d->count;
    return true;
}

Recordset::EditMode Recordset::editMode() const { return d->editMode; }

QVariant Recordset::lastModified() const { return d->lastModified; }

// ---- finding -------------------------------------------------------------------------

bool Recordset::findEqual(const QString &column, const QVariant &value, Compare compare)
{
    static const QString collations[] = {QString(), QStringLiteral(" COLLATE BINARY"), QStringLiteral(" COLLATE NOCASE")};
    return findFirst(column + QStringLiteral(" = ?") + collations[int(compare)], {value});
}

bool Recordset::findFirst(const QString &criteria, const QVariantList &params)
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
        if (!st.bind(params))
            return d->failFromDb();
        while (st.step())
            hits.insert(st.value(0).toLongLong());
        if (st.hasError())
            return d->failFromDb();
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
        static const QRegularExpression eq(QStringLiteral("^\\s*\\[?(\\w+)\\]?\\s*=\\s*(\\?|-?\\d+(?:\\.\\d+)?|'(?:[^']|'')*')\\s*$"));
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

bool Recordset::setBookmark(const QVariant &bookmark)
{
    d->error = DbError();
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

bool Recordset::requery()
{
    if (d->mode == Mode::Closed)
        return d->fail(DbError::ObjectNotSet);
    cancelUpdate();
    return d->load();
}

bool Recordset::setSort(const QString &orderBy)
{
    if (d->mode == Mode::Closed)
        return d->fail(DbError::ObjectNotSet);
    d->orderBy = orderBy.trimmed();
    if (d->mode == Mode::Lazy && !d->orderBy.isEmpty())
        d->mode = Mode::Keyset;
    else if (d->mode == Mode::Keyset && d->orderBy.isEmpty())
        d->mode = Mode::Lazy;
    return requery();
}

bool Recordset::setIndex(const QString &indexName)
{
    d->error = DbError();
    if (d->type != Table || d->mode == Mode::Closed)
        return d->fail(DbError::NotSupported);
    if (indexName.compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) == 0) {
        d->indexColumn = QStringLiteral("rowid");
        return true;
    }
    QueryResult owner = d->db.query(
        QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = ?"), {indexName});
    if (owner.rows.isEmpty() || owner.rows.first().value(0).toString().compare(d->table, Qt::CaseInsensitive) != 0)
        return d->fail(DbError::ItemNotFound, indexName);
    QueryResult info = d->db.query(QStringLiteral("SELECT name FROM pragma_index_info(?)"), {indexName});
    if (info.rows.isEmpty())
        return d->fail(DbError::ItemNotFound, indexName);
    d->indexColumn = info.rows.first().value(0).toString();
    return true;
}

bool Recordset::seek(const QString &op, const QVariant &key)
{
    d->error = DbError();
    d->noMatch = true;
    if (d->type != Table || d->mode == Mode::Closed)
        return d->fail(DbError::NotSupported);
    if (d->indexColumn.isEmpty())
        return d->fail(DbError::NotSupported, QStringLiteral("no index chosen"));
    static const QStringList ops{QStringLiteral("="), QStringLiteral(">="), QStringLiteral(">"),
                                 QStringLiteral("<="), QStringLiteral("<")};
    const QString o = op.trimmed();
    if (!ops.contains(o))
        return d->fail(DbError::NotSupported, op);
    const QString column = d->indexColumn == QLatin1String("rowid") ? d->indexColumn : quoteIdent(d->indexColumn);
    const bool descending = o.startsWith(u'<');
    const QString order = column + (descending ? QStringLiteral(" DESC") : QString());
    if (d->fetchLazy(QStringLiteral("%1 %2 ?").arg(column, o), {key}, order)) {
        d->noMatch = false;
        return true;
    }
    return !d->error.isError();
}
