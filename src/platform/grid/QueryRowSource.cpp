#include "QueryRowSource.h"

#include "platform/db/DateText.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/forms/Busy.h"

#include <algorithm>

bool gridTextMatches(const QString &cell, const QString &sought, GridMatch how)
{
    if (how == GridMatch::Exact)
        return cell == sought;
    // Letters compare as the engine's pattern match folds them (one character for one), so
    // that a search finds the same rows among the cells at hand as the engine finds beyond.
    return cell.contains(sought, Qt::CaseInsensitive);
}

int GridRowSource::findRow(int from, int col, const QString &sought, GridMatch how)
{
    for (int r = qMax(0, from); r < rowCount(); ++r)
        if (gridTextMatches(cell(r, col), sought, how))
            return r;
    return -1;
}

namespace {

// The columns of a list the program wrote itself, one by one ("ID, Title, Artist").
QStringList splitTopLevel(const QString &text)
{
    QStringList parts;
    int start = 0;
    for (int at = findTopLevel(text, QStringLiteral(",")); at >= 0;
         at = findTopLevel(text, QStringLiteral(","), start)) {
        parts << text.mid(start, at - start).trimmed();
        start = at + 1;
    }
    parts << text.mid(start).trimmed();
    return parts;
}

} // namespace

QString gridCellText(const QVariant &value, bool date)
{
    if (!value.isValid() || value.isNull())
        return QString();
    if (date)
        return DateText::isoToShort(value.toString());
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

namespace {

// How the query names the row id of its table: bare when the table stands alone, by its
// alias (or name) when other tables are joined or the table has an alias.
QString rowidOf(const RecordSource &source)
{
    if (!source.alias.isEmpty())
        return source.alias + QStringLiteral(".rowid");
    return source.joins.isEmpty() ? QStringLiteral("rowid") : source.table + QStringLiteral(".rowid");
}

} // namespace

Result<std::shared_ptr<QueryRowSource>> QueryRowSource::withColumns(const Database &db, const QString &sql,
                                                                    const QStringList &dateColumns)
{
    if (!db.isOpen())
        return DbError::make(DbError::ObjectNotSet);
    std::shared_ptr<QueryRowSource> s(new QueryRowSource);
    s->m_db = db;
    const Result<QStringList> names = db.columnsOf(sql);
    if (!names)
        return names.error();
    s->m_names = *names;
    for (const QString &name : std::as_const(s->m_names))
        s->m_isDate.push_back(dateColumns.contains(name, Qt::CaseInsensitive));
    return s;
}

void QueryRowSource::takeExpressions(const QStringList &expressions)
{
    m_expressions = expressions;
    if (m_expressions.size() != m_names.size())
        m_expressions = m_names; // "*": each column by its name
}

Result<std::shared_ptr<QueryRowSource>> QueryRowSource::open(const Database &db, const GridQuery &query,
                                                             const QueryRowSource *sameRows,
                                                             OrderedIds::Counting counting,
                                                             const QueryRowSource *earlier, int firstRows)
{
    const QString sql = query.sql();
    auto opened = withColumns(db, sql, query.dateColumns());
    if (!opened)
        return opened;
    const std::shared_ptr<QueryRowSource> s = *opened;
    QStringList expressions;
    for (const GridQuery::Column &c : query.columns)
        expressions << c.column;
    s->takeExpressions(expressions);
    // A failure here is no failure of the query: the whole read decides, which is always
    // right, only slower.
    if (s->openPaged(query.source(), sameRows, counting, earlier, firstRows))
        return s;
    s->m_query.params = query.criteria.params;
    if (const Outcome read = s->openWhole(sql); !read)
        return read.error();
    return s;
}

Result<std::shared_ptr<QueryRowSource>> QueryRowSource::readWhole(const Database &db, const QString &sql,
                                                                  const QVariantList &params)
{
    auto opened = withColumns(db, sql, {});
    if (!opened)
        return opened;
    const std::shared_ptr<QueryRowSource> s = *opened;
    s->m_query.params = params;
    if (const Outcome read = s->openWhole(sql); !read)
        return read.error();
    return s;
}

Result<std::shared_ptr<QueryRowSource>> QueryRowSource::open(const Database &db, const RecordSource &source,
                                                             const QStringList &dateColumns,
                                                             OrderedIds::Counting counting)
{
    auto opened = withColumns(db, QStringLiteral("SELECT %1 FROM %2").arg(source.columnList(), source.from()),
                              dateColumns);
    if (!opened)
        return opened;
    const std::shared_ptr<QueryRowSource> s = *opened;
    s->takeExpressions(splitTopLevel(source.columnList()));
    if (const Outcome paged = s->openPaged(source, nullptr, counting); !paged)
        return paged.error();
    return s;
}

Outcome QueryRowSource::openPaged(const RecordSource &source, const QueryRowSource *sameRows,
                                  OrderedIds::Counting counting, const QueryRowSource *earlier, int firstRows)
{
    m_query = source;
    const OrderedIds::Query idQuery{source.table,  rowidOf(source), source.where,  source.order,
                                    source.params, source.alias,    source.indexes};
    if (sameRows && sameRows->m_ids && sameRows->m_ids->query() == idQuery) {
        m_ids = sameRows->m_ids;
    } else {
        Result<std::shared_ptr<OrderedIds>> ids = OrderedIds::open(m_db, idQuery, counting,
                                                                   earlier ? earlier->m_ids.get() : nullptr, firstRows);
        if (!ids)
            return ids.error();
        m_ids = *ids;
    }
    // The page's rows are looked up one by one in the order of their ids, as the screen
    // shows them: rows named by an IN list the engine reads in rowid order, and where they
    // lie close together (a table of a few hundred pages) the system takes those rising
    // reads for a file read through and reads far ahead of them.
    const QString rowid = idQuery.rowid.contains(u'.') ? idQuery.rowid
                                                       : source.table + QStringLiteral(".") + idQuery.rowid;
    m_pageSql = QStringLiteral("SELECT %1, %2 FROM (SELECT value AS wantedRow FROM json_each(?)) CROSS JOIN %3 "
                               "WHERE %1 = wantedRow")
                    .arg(rowid, source.columnList(), rowsFrom());
    return {};
}

Outcome QueryRowSource::openWhole(const QString &sql)
{
    m_ids.reset();
    WholeRows whole;
    Statement st(m_db.connection(), sql);
    whole.columns = st.columnCount();
    if (st.bind(m_query.params)) {
        while (st.step()) {
            for (int col = 0; col < whole.columns; ++col) {
                const bool date = size_t(col) < m_isDate.size() && m_isDate[size_t(col)];
                const Statement::Type type = st.type(col);
                // Text and whole numbers show as the engine gives them; other values (and
                // dates) as their cells show them.
                if (!date
                    && (type == Statement::Type::Text || type == Statement::Type::Integer
                        || type == Statement::Type::Blob))
                    whole.text += st.utf8(col);
                else if (type != Statement::Type::Null)
                    whole.text += gridCellText(st.value(col), date).toUtf8();
                whole.ends.push_back(whole.text.size());
            }
        }
    }
    if (st.hasError())
        return st.error();
    m_whole = std::move(whole);
    return {};
}

QString QueryRowSource::WholeRows::cell(int row, int col) const
{
    if (col >= columns)
        return QString();
    const size_t at = size_t(row) * size_t(columns) + size_t(col);
    const qsizetype start = at == 0 ? 0 : ends[at - 1];
    return start == ends[at] ? QString() : QString::fromUtf8(text.constData() + start, ends[at] - start);
}

int QueryRowSource::rowCount() const { return m_ids ? m_ids->count() : m_whole.rows(); }

int QueryRowSource::rowsAtHand() const { return m_ids ? m_ids->countAtHand() : m_whole.rows(); }

void QueryRowSource::whenCounted(QObject *context, const std::function<void()> &counted)
{
    if (m_ids)
        m_ids->whenCounted(context, counted);
    else
        counted();
}

QStringList QueryRowSource::shownRow(const QVariantList &values, int skip) const
{
    QStringList cells;
    cells.reserve(values.size() - skip);
    for (int i = skip; i < values.size(); ++i)
        cells << gridCellText(values[i], size_t(i - skip) < m_isDate.size() && m_isDate[size_t(i - skip)]);
    return cells;
}

const std::vector<QStringList> &QueryRowSource::page(int number, int needed)
{
    auto found = m_pages.find(number);
    if (found != m_pages.end()) {
        if (needed < int(found->second.size())) {
            m_pageUse.remove(number);
            m_pageUse.push_front(number);
            return found->second;
        }
        // A page read before every row of it was at hand, asked for a row past those.
        m_pageUse.remove(number);
        m_pages.erase(found);
    }
    const int first = number * kPageRows;
    readChunkNearFound(first);
    // A page among the rows at hand leaves a count that is still to come where it is: it
    // holds those rows alone until they are counted. Rows whose ids follow their count are
    // not waited for either while the page has the rows asked for.
    int last = qMin(countPending() ? rowsAtHand() : rowCount(), first + kPageRows);
    if (const int ready = m_ids->readyFrom(first, last - first); ready > needed)
        last = first + ready;
    std::vector<qint64> ids;
    ids.reserve(size_t(last - first));
    for (int r = first; r < last; ++r)
        ids.push_back(m_ids->at(r));
    const Result<Rows> r = m_db.query(m_pageSql, {OrderedIds::among(m_ids->query().rowid, ids).value});
    std::unordered_map<qint64, QStringList> byId;
    // A grid row has no way to say that it could not be read: a page that fails shows its
    // rows empty, as rows deleted meanwhile show.
    if (r.ok())
        for (const QVariantList &row : r->rows)
            byId.emplace(row.value(0).toLongLong(), shownRow(row, 1));
    // In the order of the ids; a row deleted since the grid opened shows empty.
    std::vector<QStringList> rows;
    rows.reserve(size_t(last - first));
    for (const qint64 id : ids) {
        auto it = byId.find(id);
        rows.push_back(it != byId.end() ? std::move(it->second) : QStringList());
    }
    if (m_pages.size() >= kKeptPages) {
        m_pages.erase(m_pageUse.back());
        m_pageUse.pop_back();
    }
    m_pageUse.push_front(number);
    return m_pages.emplace(number, std::move(rows)).first->second;
}

QString QueryRowSource::cell(int row, int col)
{
    if (!hasRow(row) || col < 0)
        return QString();
    if (!m_ids)
        return m_whole.cell(row, col);
    const int within = row % kPageRows;
    const std::vector<QStringList> &rows = page(row / kPageRows, within);
    return size_t(within) < rows.size() ? rows[size_t(within)].value(col) : QString();
}

QVariant QueryRowSource::rowValue(int row)
{
    if (!m_ids || !hasRow(row))
        return QVariant();
    const qint64 id = m_ids->at(row);
    return id ? QVariant(id) : QVariant();
}

QStringList QueryRowSource::orderKeys() const
{
    QStringList keys{m_ids->query().rowid};
    for (const OrderTerm &term : std::as_const(m_query.order))
        keys << term.column;
    return keys;
}

QList<QueryRowSource::Before> QueryRowSource::rowsBefore(const QVariantList &keys) const
{
    // The rows that come before a row in the order: each term in turn is smaller (larger,
    // downwards; NULL is the smallest value) while the terms before it are equal, and last
    // the row id breaks the tie. Those sets of rows do not overlap.
    QList<Before> before;
    QString equal;
    QVariantList equalValues;
    const auto add = [&](const QString &test, const QVariantList &values) {
        before.push_back({equal + test, equalValues + values});
    };
    for (int i = 0; i < m_query.order.size(); ++i) {
        const OrderTerm &term = m_query.order[i];
        const QString &e = term.column;
        const QVariant &v = keys[i + 1];
        const bool null = !v.isValid() || v.isNull();
        if (term.descending) {
            add(null ? QStringLiteral("%1 IS NOT NULL").arg(e) : QStringLiteral("%1 > ?").arg(e),
                null ? QVariantList() : QVariantList{v});
        } else if (!null) {
            add(QStringLiteral("%1 IS NULL").arg(e), {});
            add(QStringLiteral("%1 < ?").arg(e), {v});
        }
        equal += null ? QStringLiteral("%1 IS NULL AND ").arg(e) : QStringLiteral("%1 = ? AND ").arg(e);
        if (!null)
            equalValues << v;
    }
    const bool tieDown = !m_query.order.isEmpty() && m_query.order.last().descending;
    add(QStringLiteral("%1 %2 ?").arg(m_ids->query().rowid, tieDown ? QStringLiteral(">") : QStringLiteral("<")),
        {keys[0]});
    return before;
}

QList<QueryRowSource::Before> QueryRowSource::rowsFrom(const QVariantList &keys) const
{
    // The row and those of equal keys after it by their row id, then, from the last term to
    // the first, the rows equal on the terms before it and later on it (larger, smaller
    // downwards; NULL is the smallest value).
    const int terms = int(m_query.order.size());
    QList<Before> equal{{QString(), {}}}; // the terms before term i equal
    for (int i = 0; i < terms; ++i) {
        const QString &e = m_query.order[i].column;
        const QVariant &v = keys[i + 1];
        Before next = equal.last();
        if (!v.isValid() || v.isNull()) {
            next.condition += QStringLiteral("%1 IS NULL AND ").arg(e);
        } else {
            next.condition += QStringLiteral("%1 = ? AND ").arg(e);
            next.values << v;
        }
        equal << next;
    }
    const bool tieDown = terms > 0 && m_query.order.last().descending;
    QList<Before> from{{equal.last().condition
                            + QStringLiteral("%1 %2 ?").arg(m_ids->query().rowid,
                                                            tieDown ? QStringLiteral("<=") : QStringLiteral(">=")),
                        equal.last().values + QVariantList{keys[0]}}};
    for (int i = terms - 1; i >= 0; --i) {
        const QString &e = m_query.order[i].column;
        const QVariant &v = keys[i + 1];
        const Before &before = equal[i];
        const bool null = !v.isValid() || v.isNull();
        if (m_query.order[i].descending && !null) {
            from.push_back({before.condition + QStringLiteral("%1 < ?").arg(e), before.values + QVariantList{v}});
            from.push_back({before.condition + QStringLiteral("%1 IS NULL").arg(e), before.values});
        } else if (!m_query.order[i].descending) {
            from.push_back(
                null ? Before{before.condition + QStringLiteral("%1 IS NOT NULL").arg(e), before.values}
                     : Before{before.condition + QStringLiteral("%1 > ?").arg(e), before.values + QVariantList{v}});
        }
    }
    return from;
}

std::vector<qint64> QueryRowSource::idsBeside(bool from, int limit)
{
    QList<Before> parts = from ? rowsFrom(m_found.keys) : rowsBefore(m_found.keys);
    if (!from)
        std::reverse(parts.begin(), parts.end()); // the nearest first
    // Before the row the order runs backwards, each term and the row id turned about.
    QStringList backwards;
    for (const OrderTerm &term : std::as_const(m_query.order))
        backwards << term.column + (term.descending ? QString() : QStringLiteral(" DESC"));
    const bool tieDown = !m_query.order.isEmpty() && m_query.order.last().descending;
    backwards << m_ids->query().rowid + (tieDown ? QString() : QStringLiteral(" DESC"));
    const QString order = from ? m_ids->orderBy(m_query.order, false) : backwards.join(u", ");
    const QString where = m_query.where.isEmpty() ? QString() : QStringLiteral("(%1) AND ").arg(m_query.where);
    std::vector<qint64> ids;
    for (const Before &part : std::as_const(parts)) {
        if (int(ids.size()) >= limit)
            break;
        const Result<Rows> found = m_db.query(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3%4 ORDER BY %5 LIMIT ?")
                .arg(m_ids->query().rowid, m_query.tableAs(), where, part.condition, order),
            m_query.params + part.values + QVariantList{limit - int(ids.size())});
        if (!found.ok())
            return {};
        for (const QVariantList &row : found->rows)
            ids.push_back(row.value(0).toLongLong());
    }
    return ids;
}

void QueryRowSource::readChunkNearFound(int row)
{
    if (m_found.place < 0 || !m_ids->readsChunks() || m_ids->hasChunkOf(row))
        return;
    const int start = row - row % OrderedIds::kChunk;
    const int end = qMin(start + OrderedIds::kChunk, rowCount());
    const int found = m_found.place;
    // Only about the row: further off, a skip to the chunk costs no more than the seeks.
    if (found < start - OrderedIds::kChunk || found >= end + OrderedIds::kChunk)
        return;
    // The rows from the chunk's start (or the row found) to the row found, and from it to
    // the chunk's end: what lies outside the chunk is left out.
    const int before = qMax(0, found - start);
    const int after = qMax(0, end - found);
    std::vector<qint64> ids = idsBeside(false, before);
    std::reverse(ids.begin(), ids.end());
    const std::vector<qint64> rest = idsBeside(true, after);
    // Rows come or gone since the place was counted: the chunk is read as any other.
    if (int(ids.size()) != before || int(rest.size()) != after)
        return;
    ids.insert(ids.end(), rest.begin(), rest.end());
    const int skip = qMax(0, start - found);
    m_ids->takeChunk(row / OrderedIds::kChunk,
                     std::vector<qint64>(ids.begin() + skip, ids.begin() + skip + (end - start)));
}

int QueryRowSource::placeOf(const QVariantList &keys)
{
    // Each set of rows before it counted on its own, as one range of an index, and the
    // counts added.
    const QString where = m_query.where.isEmpty() ? QString() : QStringLiteral("(%1) AND ").arg(m_query.where);
    int place = 0;
    for (const Before &part : rowsBefore(keys)) {
        const Result<QVariant> n = m_db.scalar(
            QStringLiteral("SELECT count(*) FROM %1 WHERE %2%3").arg(m_query.tableAs(), where, part.condition),
            m_query.params + part.values);
        if (!n)
            return -1;
        place += n->toInt();
    }
    return place < rowsAtHand() ? place : qMin(place, rowCount() - 1);
}

int QueryRowSource::firstRow(const QString &condition, const QVariantList &params, bool sortFound, qint64 *id)
{
    const QString where = m_query.where.isEmpty() ? QString() : QStringLiteral("(%1) AND ").arg(m_query.where);
    const QString order = m_ids->orderBy(m_query.order, sortFound);
    const Result<Rows> found = m_db.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3(%4) ORDER BY %5 LIMIT 1")
                                              .arg(orderKeys().join(u", "), m_query.tableAs(), where, condition, order),
                                          m_query.params + params);
    if (!found.ok() || found->isEmpty())
        return -1;
    if (id)
        *id = found->rows.first().value(0).toLongLong();
    const int place = placeOf(found->rows.first());
    m_found = {place, found->rows.first()};
    return place;
}

int QueryRowSource::firstRowWhere(const QString &condition, const QVariantList &params)
{
    return m_ids ? firstRow(condition, params, false) : -1;
}

int QueryRowSource::firstRowAmong(int from, const std::vector<qint64> &ids)
{
    const OrderedIds::AmongIds found = OrderedIds::among(m_ids->query().rowid, ids);
    QString condition = found.condition;
    QVariantList params{found.value};
    // At or after row `from`: in none of the sets of rows before it. A test that meets an
    // empty value is neither true nor false; there it counts as false.
    const qint64 at = m_ids->at(from);
    const Result<Rows> row = m_db.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                            .arg(orderKeys().join(u", "), m_query.tableAs(), m_ids->query().rowid),
                                        {at});
    if (!row.ok())
        return -1;
    if (row->isEmpty())
        return kPlaceLost;
    QStringList before;
    for (const Before &part : rowsBefore(row->rows.first())) {
        before << QStringLiteral("coalesce((%1), 0)").arg(part.condition);
        params += part.values;
    }
    condition += QStringLiteral(" AND NOT (%1)").arg(before.join(QStringLiteral(" OR ")));
    // The rows found are few next to the rows in the order: they are looked up by their
    // ids and sorted, rather than sought along the order.
    qint64 id = 0;
    const int place = firstRow(condition, params, true, &id);
    return place >= 0 && m_ids->at(place) != id ? kPlaceLost : place;
}

// The text as a wildcard pattern that matches it literally, anywhere in a value.
static QString containsPattern(const QString &text)
{
    QString pattern = QStringLiteral("*");
    for (const QChar c : text) {
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[')
            pattern += u'[' + QString(c) + u']';
        else
            pattern += c;
    }
    return pattern + u'*';
}

namespace {

// Whether a stored value, as its cell shows it, answers a search: a whole number or a text
// shown as it is stored is compared without making its cell's text (a pass over a hundred
// thousand IDs), any other value through the text its cell shows.
class ShownAs
{
public:
    ShownAs(const QString &sought, GridMatch how, bool date)
        : m_sought(sought), m_how(how), m_date(date), m_utf8(sought.toUtf8())
    {
        bool whole = false;
        m_number = sought.toLongLong(&whole);
        m_isNumber = whole && QString::number(m_number) == sought;
        m_textAsBytes = QString::fromUtf8(m_utf8) == sought;
    }

    bool matches(const Statement &st, int col) const
    {
        if (m_how == GridMatch::Exact && !m_date) {
            switch (st.type(col)) {
            case Statement::Type::Integer: return m_isNumber && st.integer(col) == m_number;
            case Statement::Type::Text:
                // Bytes that are no UTF-8 show as the replacement character: only a text
                // sought with one can be such a cell.
                if (!m_textAsBytes)
                    break;
                if (st.utf8(col) == QByteArrayView(m_utf8))
                    return true;
                if (!m_sought.contains(QChar::ReplacementCharacter))
                    return false;
                break;
            default: break;
            }
        }
        return gridTextMatches(gridCellText(st.value(col), m_date), m_sought, m_how);
    }

private:
    QString m_sought;
    GridMatch m_how;
    bool m_date;
    QByteArray m_utf8;
    qint64 m_number = 0;
    bool m_isNumber = false;
    bool m_textAsBytes = false; // the text sought is its bytes' text
};

} // namespace

const std::vector<qint64> &QueryRowSource::matchingIds(int col, const QString &sought, GridMatch how)
{
    if (m_matches.col == col && m_matches.sought == sought && m_matches.how == how)
        return m_matches.ids;
    m_matches = Matches{col, sought, how, {}};
    const bool date = size_t(col) < m_isDate.size() && m_isDate[size_t(col)];
    const QString expression = m_expressions.value(col);
    const QString rowid = m_ids->query().rowid;
    // One pass over the column's values in whatever order the engine likes best (an index
    // of that column alone is the least there is to read); the ids found go back to the
    // engine as a set, in no order. A stored value shown as it is can be tested by the
    // engine's wildcard match, which ignores case as the search does; the rows it gives are
    // checked again as shown. Other values are tested as shown, and an empty cell never
    // holds a text.
    const bool byEngine = how == GridMatch::Contains && !date;
    const QString sql =
        byEngine ? QStringLiteral("SELECT %1 FROM %2 WHERE jetlike(%3, ?)").arg(rowid, rowsFrom(), expression)
                 : QStringLiteral("SELECT %1, %2 FROM %3%4")
                       .arg(rowid, expression, rowsFrom(),
                            sought.isEmpty() ? QString() : QStringLiteral(" WHERE %1 IS NOT NULL").arg(expression));
    const LongRead wait(m_db);
    Statement st(wait.connectionFor(sql), sql);
    if (!st.isValid() || !st.bind(byEngine ? QVariantList{containsPattern(sought)} : QVariantList()))
        return m_matches.ids;
    const ShownAs shown(sought, how, date);
    while (st.step())
        if (byEngine || shown.matches(st, 1))
            m_matches.ids.push_back(st.integer(0));
    return m_matches.ids;
}

int QueryRowSource::findRow(int from, int col, const QString &sought, GridMatch how)
{
    if (!m_ids || col < 0 || col >= m_names.size())
        return GridRowSource::findRow(from, col, sought, how);
    const int n = rowCount();
    // The rows just below come from pages at hand or near by: a common value is found
    // there without a pass over the table.
    const int nearEnd = qMin(n, qMax(0, from) + kNearRows);
    for (int r = qMax(0, from); r < nearEnd; ++r)
        if (gridTextMatches(cell(r, col), sought, how))
            return r;
    const std::vector<qint64> &matches = matchingIds(col, sought, how);
    if (matches.empty())
        return -1;
    for (int r = nearEnd; r < n; ++r) {
        const int found = firstRowAmong(r, matches);
        // Rows that came or went since the grid opened put the table's places out of step
        // with the grid's rows: from here on the rows as shown are walked.
        if (found == kPlaceLost) {
            const WaitCursor wait;
            return GridRowSource::findRow(r, col, sought, how);
        }
        r = found;
        // The row as shown decides; a row may have changed since the grid opened.
        if (r < 0 || gridTextMatches(cell(r, col), sought, how))
            return r;
    }
    return -1;
}
