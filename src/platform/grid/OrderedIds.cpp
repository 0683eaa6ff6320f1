#include "OrderedIds.h"

#include "platform/db/Statement.h"
#include "platform/forms/Busy.h"

#include <optional>

namespace {

QString both(const QString &where, const QString &condition)
{
    return where.isEmpty() ? condition : QStringLiteral("(%1) AND %2").arg(where, condition);
}

// How the engine would read the rows of a statement over one table.
struct ReadPlan
{
    bool wholeTable = false; // it passes over every row (of the table or of an index)
    bool lookUps = false;    // each row an index gives is looked up in the table
    bool sorts = false;      // the rows are sorted once they are found
};

// Nothing when the engine cannot plan the statement.
std::optional<ReadPlan> planOf(const Database &db, const QString &sql, const QVariantList &params)
{
    const Result<Rows> r = db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params);
    if (!r.ok() || r->isEmpty())
        return std::nullopt;
    ReadPlan plan;
    for (const QVariantList &row : r->rows) {
        const QString step = row.value(3).toString();
        if (step.startsWith(QLatin1String("SCAN ")) && !step.startsWith(QLatin1String("SCAN CONSTANT")))
            plan.wholeTable = true;
        // "USING COVERING INDEX" reads the index alone.
        if (step.contains(QLatin1String("USING INDEX")) || step.startsWith(QLatin1String("MULTI-INDEX")))
            plan.lookUps = true;
        if (step.contains(QLatin1String("TEMP B-TREE")))
            plan.sorts = true;
    }
    return plan;
}

} // namespace

// The column goes behind a unary plus, which keeps its collation but hides the index.
QString OrderedIds::sortedAfterwards(const OrderTerm &term) { return u'+' + term.text(); }

OrderedIds::AmongIds OrderedIds::among(const QString &rowid, const std::vector<qint64> &ids)
{
    QString list = QStringLiteral("[");
    for (const qint64 id : ids)
        list += QString::number(id) + u',';
    if (ids.empty())
        list += u']';
    else
        list.back() = u']';
    return {QStringLiteral("%1 IN (SELECT value FROM json_each(?))").arg(rowid), list};
}

Result<std::shared_ptr<OrderedIds>> OrderedIds::open(const Database &db, const Query &query, Counting counting,
                                                     const OrderedIds *earlier)
{
    std::shared_ptr<OrderedIds> ids(new OrderedIds);
    ids->m_db = db;
    ids->m_query = query;
    const auto fail = [&] { return ids->m_failure.isError() ? ids->m_failure : DbError::make(DbError::General); };
    if (!query.where.isEmpty()) {
        switch (ids->openFiltered()) {
        case Opened::Read: return ids;
        case Opened::Failed: return fail();
        case Opened::ByChunks: break;
        }
    } else {
        // Every row of the table: counted as the first chunk is read, unless a count taken
        // before still holds.
        ids->m_countMark = db.rowSetMark(ids->tableName());
        if (const std::optional<int> held = earlier ? earlier->countHeldFor(db, query, ids->m_countMark)
                                                    : std::nullopt) {
            ids->m_count = *held;
            if (!ids->split(query.where, query.order, ids->m_count, 0)
                || (ids->m_count > 0 && !ids->readChunk(ids->partOf(0), 0)))
                return fail();
            return ids;
        }
    }
    // Rows under a condition are counted first: the condition may be one that an index
    // narrows, for which a chunk read along the order's index would be the slow way.
    if (counting == Counting::Later && query.where.isEmpty()) {
        switch (ids->openUncounted()) {
        case Opened::Read: return ids;
        case Opened::Failed: return fail();
        case Opened::ByChunks: break;
        }
    }
    const Result<QVariant> count = db.scalar(ids->countSql(), query.params);
    if (!count) {
        ids->m_failure = count.error();
        return fail();
    }
    ids->m_count = count->toInt();
    if (!ids->split(query.where, query.order, ids->m_count, 0))
        return fail();
    // The first chunk is read at once: the first screen needs it, and an order the engine
    // refuses fails here rather than on the first row drawn.
    if (ids->m_count > 0 && !ids->readChunk(ids->partOf(0), 0))
        return fail();
    return ids;
}

OrderedIds::~OrderedIds() = default;

QString OrderedIds::tableName() const { return m_query.table.section(u' ', 0, 0, QString::SectionSkipEmpty); }

std::optional<int> OrderedIds::countHeldFor(const Database &db, const Query &query,
                                            const std::optional<RowSetMark> &now) const
{
    const QString table = query.table.section(u' ', 0, 0, QString::SectionSkipEmpty);
    if (m_countPending || !(m_db == db) || !m_query.where.isEmpty() || !query.where.isEmpty() || !now
        || m_countMark != now || tableName().compare(table, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return m_count;
}

OrderedIds::Opened OrderedIds::openFiltered()
{
    const Part whole{m_query.where, m_query.order, 0, 0, {}};
    const auto inOrder = planOf(m_db, select(whole, false), m_query.params);
    // An index that narrows the condition finds the rows, and the engine sorts the few of
    // them each chunk needs: the count and one chunk cost little. Where that index gives
    // the order as well (a range of the order's own column), the rows come sorted.
    if (!inOrder || !inOrder->wholeTable) {
        m_indexGivesOrder = inOrder && !inOrder->sorts;
        m_sortsEveryChunk = inOrder && inOrder->sorts;
        return Opened::ByChunks; // a statement the engine cannot plan fails with the count
    }
    if (!inOrder->sorts && !inOrder->lookUps)
        return readInOrder();
    const QString found = QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(m_query.rowid, m_query.table, m_query.where);
    return collectAndSort(found);
}

OrderedIds::Opened OrderedIds::failedWith(const DbError &error)
{
    m_failure = error;
    return Opened::Failed;
}

OrderedIds::Opened OrderedIds::readInOrder()
{
    const LongRead wait(m_db);
    const QString sql = select(Part{m_query.where, m_query.order, 0, 0, {}}, false);
    Connection *conn = wait.connectionFor(sql);
    Statement st(conn, sql);
    if (!st.bind(m_query.params))
        return failedWith(st.error());
    std::vector<qint64> ids;
    while (st.step())
        ids.push_back(st.integer(0));
    if (st.hasError())
        return failedWith(st.error());
    keepWhole(std::move(ids));
    return Opened::Read;
}

OrderedIds::Opened OrderedIds::collectAndSort(const QString &found)
{
    // A pass over every row, or a look-up and a sort of up to kSortedRows rows: either
    // may take a while.
    const LongRead wait(m_db);
    Connection *conn = wait.connectionFor(found);
    std::vector<qint64> ids;
    int count = 0;
    {
        Statement st(conn, found);
        if (!st.bind(m_query.params))
            return failedWith(st.error());
        for (; st.step(); ++count)
            if (count < kSortedRows)
                ids.push_back(st.integer(0));
        if (st.hasError())
            return failedWith(st.error());
    }
    if (count > kSortedRows) {
        // Rows enough for the order's index to give a chunk of them soon: read by chunks.
        m_count = count;
        if (!split(m_query.where, m_query.order, count, 0) || !readChunk(partOf(0), 0))
            return Opened::Failed;
        return Opened::Read;
    }
    if (ids.empty()) {
        keepWhole({});
        return Opened::Read;
    }
    // The rows found, looked up by their ids and sorted by the engine.
    const AmongIds listed = among(m_query.rowid, ids);
    Statement st(conn, select(Part{listed.condition, m_query.order, 0, 0, {}}, true));
    if (!st.bind({listed.value}))
        return failedWith(st.error());
    std::vector<qint64> ordered;
    ordered.reserve(ids.size());
    while (st.step())
        ordered.push_back(st.integer(0));
    if (st.hasError())
        return failedWith(st.error());
    keepWhole(std::move(ordered));
    return Opened::Read;
}

QString OrderedIds::countSql() const
{
    return QStringLiteral("SELECT count(*) FROM %1%2")
        .arg(m_query.table, m_query.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + m_query.where);
}

OrderedIds::Opened OrderedIds::openUncounted()
{
    // An order whose first term is empty on more rows than a chunk reads those rows as a
    // part of their own, placed by the counts: counted at once. A chunk's worth of them
    // at most is looked for, which tells as much.
    const QString column = m_query.order.size() >= 2 ? m_query.order.first().column : QString();
    if (!column.isEmpty()) {
        const Result<QVariant> empty = m_db.scalar(
            QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 WHERE %2 LIMIT %3)")
                .arg(m_query.table, both(m_query.where, column + QStringLiteral(" IS NULL")))
                .arg(kChunk + 1),
            m_query.params);
        if (!empty)
            return failedWith(empty.error());
        if (empty->toInt() > kChunk)
            return Opened::ByChunks;
    }
    // One id more than a chunk says whether there are more rows than the chunk holds.
    Statement st(m_db.connection(),
                 select(Part{m_query.where, m_query.order, 0, 0, {}}, false) + QStringLiteral(" LIMIT ?"));
    std::vector<qint64> ids;
    if (st.bind(m_query.params + QVariantList{kChunk + 1}))
        while (st.step())
            ids.push_back(st.integer(0));
    if (st.hasError())
        return failedWith(st.error());
    const bool more = ids.size() > size_t(kChunk);
    if (more)
        ids.pop_back();
    keepWhole(std::move(ids));
    m_countPending = more;
    return Opened::Read;
}

int OrderedIds::count()
{
    if (m_countPending) {
        if (m_counting)
            takeCount(m_counting->wait(), true);
        else
            countNow();
    }
    return m_count;
}

void OrderedIds::whenCounted(QObject *context, const std::function<void()> &counted)
{
    if (m_countPending)
        m_waiting.emplace_back(context, counted);
    else
        counted();
}

bool OrderedIds::countAside()
{
    if (!m_countPending || m_counting)
        return m_countPending;
    const std::optional<RowSetMark> mark = m_db.rowSetMark(tableName());
    m_counting = BackgroundRead::start(m_db, countSql(), m_query.params, [this] {
        if (m_countPending)
            takeCount(m_counting->wait(), true);
    });
    if (m_counting)
        m_countMark = mark;
    return m_counting != nullptr;
}

void OrderedIds::countNow()
{
    m_countMark = m_db.rowSetMark(tableName());
    takeCount(m_db.scalar(countSql(), m_query.params));
}

void OrderedIds::takeCount(const Result<QVariant> &counted, bool aside)
{
    // A count aside that could not be read (the file held by another program meanwhile)
    // is taken on the shared connection, as any count is.
    if (!counted.ok() && aside) {
        countNow();
        return;
    }
    m_countPending = false;
    // Rows gone since the first chunk was read keep their places, shown empty, as rows
    // gone since a count do, until the list is read again; a count that fails leaves the
    // first chunk as the rows.
    if (counted && counted->toInt() > m_count) {
        m_count = counted->toInt();
        Part &part = m_parts.front();
        part.count = m_count;
        part.chunks.resize(size_t((m_count + kChunk - 1) / kChunk));
    }
    if (!counted.ok())
        m_countMark.reset();
    const auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (const auto &[context, heard] : waiting)
        if (context)
            heard();
}

void OrderedIds::keepWhole(std::vector<qint64> ids)
{
    m_count = int(ids.size());
    Part part{m_query.where, m_query.order, 0, m_count, {}};
    for (size_t first = 0; first < ids.size(); first += kChunk)
        part.chunks.emplace_back(ids.begin() + ptrdiff_t(first),
                                 ids.begin() + ptrdiff_t(std::min(ids.size(), first + size_t(kChunk))));
    m_parts = {std::move(part)};
}

bool OrderedIds::split(const QString &where, const QList<OrderTerm> &order, int count, int first)
{
    const QString column = order.size() >= 2 ? order.first().column : QString();
    if (!column.isEmpty() && count > kChunk) {
        const Result<QVariant> empty = m_db.scalar(
            QStringLiteral("SELECT count(*) FROM %1 WHERE %2")
                .arg(m_query.table, both(where, column + QStringLiteral(" IS NULL"))),
            m_query.params);
        if (!empty) {
            m_failure = empty.error();
            return false;
        }
        const int nulls = empty->toInt();
        if (nulls > kChunk) {
            // The empty rows in the order of the other terms, found without the first
            // term's index; NULL is the smallest value, so they come first going up.
            const QString emptyWhere = both(where, u'+' + column + QStringLiteral(" IS NULL"));
            const QString filledWhere = both(where, column + QStringLiteral(" IS NOT NULL"));
            if (order.first().descending) {
                m_parts.push_back({filledWhere, order, first, count - nulls, {}});
                return split(emptyWhere, order.mid(1), nulls, first + count - nulls);
            }
            if (!split(emptyWhere, order.mid(1), nulls, first))
                return false;
            m_parts.push_back({filledWhere, order, first + nulls, count - nulls, {}});
            return true;
        }
    }
    m_parts.push_back({where, order, first, count, {}});
    return true;
}

QString OrderedIds::orderBy(const QList<OrderTerm> &order, bool sortFound) const
{
    QStringList terms;
    for (const OrderTerm &term : order)
        terms << (sortFound ? sortedAfterwards(term) : term.text());
    // The row id last, in the sense of the last term, so that equal keys keep one order
    // however the rows are cut into chunks (and an index read backwards still serves it).
    terms << m_query.rowid
                 + (!m_query.order.isEmpty() && m_query.order.last().descending ? QStringLiteral(" DESC") : QString());
    return terms.join(u", ");
}

QString OrderedIds::select(const Part &part, bool sortFound) const
{
    return QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4")
        .arg(m_query.rowid, m_query.table, part.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + part.where,
             orderBy(part.order, sortFound));
}

OrderedIds::Part &OrderedIds::partOf(int row)
{
    for (Part &part : m_parts)
        if (row < part.first + part.count)
            return part;
    return m_parts.back();
}

bool OrderedIds::readChunk(Part &part, int chunk)
{
    if (part.chunks.empty())
        part.chunks.resize(size_t((part.count + kChunk - 1) / kChunk));
    const int first = chunk * kChunk;
    const bool whole = part.count <= kChunk;
    const bool ownRows = part.where == m_query.where && part.order == m_query.order;
    const bool sorted = m_indexGivesOrder && ownRows;
    // Rows an index finds but the engine must sort are sorted again for every chunk: past
    // the first, every chunk left is read at once, for the price of one sort.
    const bool rest = !whole && chunk > 0 && m_sortsEveryChunk && ownRows;
    const int size = rest ? part.count - first : qMin(kChunk, part.count - first);
    std::vector<qint64> ids(size_t(size), 0);
    Statement st(m_db.connection(),
                 whole ? select(part, !sorted) : select(part, false) + QStringLiteral(" LIMIT ? OFFSET ?"));
    QVariantList params = m_query.params;
    if (!whole)
        params << (rest ? -1 : kChunk) << first;
    if (st.bind(params))
        for (int i = 0; i < size && st.step(); ++i)
            ids[size_t(i)] = st.integer(0);
    m_failure = st.error();
    // A read that failed leaves its rows 0: they show empty.
    for (int at = 0; at < size; at += kChunk)
        part.chunks[size_t(chunk + at / kChunk)].assign(ids.begin() + at, ids.begin() + qMin(size, at + kChunk));
    return !st.hasError();
}

qint64 OrderedIds::at(int row)
{
    if (row >= m_count && m_countPending)
        count();
    if (row < 0 || row >= m_count)
        return 0;
    Part &part = partOf(row);
    const int local = row - part.first;
    const size_t chunk = size_t(local / kChunk);
    if (part.chunks.empty() || part.chunks[chunk].empty())
        readChunk(part, int(chunk)); // a chunk that fails stays zeros: its rows show empty
    return part.chunks[chunk][size_t(local % kChunk)];
}

int OrderedIds::chunksRead() const
{
    int n = 0;
    for (const Part &part : m_parts)
        for (const auto &chunk : part.chunks)
            n += chunk.empty() ? 0 : 1;
    return n;
}
