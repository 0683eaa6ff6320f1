#include "OrderedIds.h"

#include "platform/db/Statement.h"
#include "platform/forms/Busy.h"

#include <optional>

namespace {

QString both(const QString &where, const QString &condition)
{
    return where.isEmpty() ? condition : QStringLiteral("(%1) AND %2").arg(where, condition);
}

QString whereText(const QString &where) { return where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where; }

// The ids a statement gives, up to `limit` of them (-1: every one).
Result<std::vector<qint64>> idsOf(Connection *conn, const QString &sql, const QVariantList &params, int limit = -1)
{
    Statement st(conn, sql);
    std::vector<qint64> ids;
    if (st.bind(params))
        while ((limit < 0 || int(ids.size()) < limit) && st.step())
            ids.push_back(st.integer(0));
    if (st.hasError())
        return st.error();
    return ids;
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

Result<std::shared_ptr<OrderedIds>> OrderedIds::failed() const
{
    return m_failure.isError() ? m_failure : DbError::make(DbError::General);
}

Result<std::shared_ptr<OrderedIds>> OrderedIds::open(const Database &db, const Query &query, Counting counting,
                                                     const OrderedIds *earlier, int firstRows)
{
    std::shared_ptr<OrderedIds> ids(new OrderedIds);
    ids->m_db = db;
    ids->m_query = query;
    if (!ids->divide())
        return ids->failed();
    bool alongIndexes = query.where.isEmpty();
    for (const Part &part : ids->m_parts)
        alongIndexes = alongIndexes && ids->readsAlongAnIndex(part.order);
    ids->m_whole = !alongIndexes;
    if (!ids->m_whole) {
        // Every row of the table: a count taken before may still hold.
        ids->m_countMark = db.rowSetMark(query.table);
        const std::optional<int> held = earlier ? earlier->countHeldFor(db, query, ids->m_countMark) : std::nullopt;
        // Parts want their own counts: one less than there are, the count held says the last.
        ids->m_heldTotal = held;
        if (held && ids->m_parts.size() == 1) {
            ids->m_count = *held;
            ids->m_parts.front().count = *held;
            ids->placeParts();
            // The first chunk is read at once: the first screen needs it, and an order the
            // engine refuses fails here rather than on the first row drawn.
            if (ids->m_count > 0 && !ids->readChunk(ids->m_parts.front(), 0))
                return ids->failed();
            return ids;
        }
    }
    if (counting == Counting::First && ids->m_whole) {
        // The rows read whole bring the first ones with them.
        ids->m_countPending = ids->m_idsPending = true;
        ids->readNow(Reading::Ids);
        return ids->m_failure.isError() ? ids->failed() : ids;
    }
    // Rows read whole: a screen's worth is found first. Along an index, a chunk's rows are
    // at hand from the start; where they are counted later, only the screen's ids are read
    // now (a leaf page of the index or two, where a chunk's ids take tens of them: from a
    // cold cache, most of what the first screen would wait for), and the rest of the chunk
    // once a row of it is asked for.
    const bool screenFirst = ids->m_whole || (counting == Counting::Later && ids->m_parts.size() == 1);
    if (!ids->readFirst(screenFirst ? qMax(1, firstRows) : kChunk))
        return ids->failed();
    if (!ids->m_whole && ids->m_countPending && !ids->holdFirstChunk())
        return ids->failed();
    if (counting == Counting::First && ids->m_countPending) {
        ids->readNow(ids->m_whole ? Reading::Ids : Reading::Counts);
        if (ids->m_failure.isError())
            return ids->failed();
    }
    return ids;
}

OrderedIds::~OrderedIds() = default;

OrderedIds::Part OrderedIds::part(const QString &where, const QList<OrderTerm> &order, const QString &counted)
{
    return {where, counted.isEmpty() ? where : counted, order, 0, -1, {}};
}

bool OrderedIds::readsAlongAnIndex(const QList<OrderTerm> &order) const
{
    if (order.isEmpty())
        return true; // the table's own order
    const QString &first = order.first().column;
    for (const QStringList &index : m_query.indexes) {
        if (index.isEmpty())
            continue;
        const QString &column = index.first();
        if (first.compare(column, Qt::CaseInsensitive) == 0
            || (!m_query.alias.isEmpty() && first.compare(m_query.alias + u'.' + column, Qt::CaseInsensitive) == 0))
            return true;
    }
    return false;
}

bool OrderedIds::divide()
{
    const QList<OrderTerm> &order = m_query.order;
    const QString &where = m_query.where;
    if (order.size() >= 2) {
        // A chunk's worth of empty first terms at most is looked for, which tells as much as
        // counting them all.
        const QString &column = order.first().column;
        const Result<QVariant> empty = m_db.scalar(
            QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 WHERE %2 LIMIT %3)")
                .arg(m_query.from(), both(where, column + QStringLiteral(" IS NULL")))
                .arg(kChunk + 1),
            m_query.params);
        if (!empty) {
            m_failure = empty.error();
            return false;
        }
        if (empty->toInt() > kChunk) {
            // The empty rows in the order of the other terms, found without the first term's
            // index; NULL is the smallest value, so they come first going up.
            Part emptyRows = part(both(where, u'+' + column + QStringLiteral(" IS NULL")), order.mid(1),
                                  both(where, column + QStringLiteral(" IS NULL")));
            Part filledRows = part(both(where, column + QStringLiteral(" IS NOT NULL")), order);
            if (order.first().descending)
                m_parts = {std::move(filledRows), std::move(emptyRows)};
            else
                m_parts = {std::move(emptyRows), std::move(filledRows)};
            return true;
        }
    }
    m_parts = {part(where, order)};
    return true;
}

bool OrderedIds::readFirst(int rows)
{
    // The rows along an index come at once; others may make the engine pass over every
    // row, in the wait state then, the windows painted meanwhile.
    std::optional<LongRead> wait;
    if (m_whole)
        wait.emplace(m_db);
    Connection *conn = wait ? nullptr : m_db.connection();
    int read = 0;
    bool more = false;
    for (Part &part : m_parts) {
        const int wanted = rows + 1 - read;
        const QString sql = select(part, false) + QStringLiteral(" LIMIT ?");
        const Result<std::vector<qint64>> found = idsOf(conn ? conn : wait->connectionFor(sql), sql,
                                                        m_query.params + QVariantList{wanted});
        if (!found) {
            m_failure = found.error();
            return false;
        }
        std::vector<qint64> ids = *found;
        part.first = read;
        more = int(ids.size()) == wanted;
        if (more)
            ids.pop_back(); // the one that says there are more
        else
            part.count = int(ids.size());
        read += int(ids.size());
        for (size_t at = 0; at < ids.size(); at += kChunk)
            part.chunks.emplace_back(ids.begin() + ptrdiff_t(at),
                                     ids.begin() + ptrdiff_t(std::min(ids.size(), at + size_t(kChunk))));
        if (more)
            break;
    }
    m_count = read;
    m_countPending = more;
    m_idsPending = more && m_whole;
    if (!more)
        placeParts();
    return true;
}

bool OrderedIds::holdFirstChunk()
{
    if (m_count >= kChunk)
        return true;
    // Every row of the table, up to a chunk and one more, counted through whichever index
    // the engine finds smallest: a few pages.
    const Result<QVariant> rows = m_db.scalar(
        QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 LIMIT %2)").arg(m_query.from()).arg(kChunk + 1));
    if (!rows) {
        m_failure = rows.error();
        return false;
    }
    const int held = rows->toInt();
    m_count = qMax(m_count, qMin(held, kChunk));
    if (held <= kChunk) {
        // That is every row.
        m_parts.front().count = m_count;
        m_countPending = false;
        placeParts();
    }
    return true;
}

void OrderedIds::placeParts()
{
    int first = 0;
    for (Part &part : m_parts) {
        part.first = first;
        first += qMax(0, part.count);
        part.chunks.resize(size_t((qMax(0, part.count) + kChunk - 1) / kChunk));
    }
}

std::optional<int> OrderedIds::countHeldFor(const Database &db, const Query &query,
                                            const std::optional<RowSetMark> &now) const
{
    if (m_countPending || !(m_db == db) || !m_query.where.isEmpty() || !query.where.isEmpty() || !now
        || m_countMark != now || m_query.table.compare(query.table, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return m_count;
}

OrderedIds::RestReads OrderedIds::restReads(Reading what) const
{
    RestReads reads{what, {}, m_query.params};
    for (const Part &part : m_parts) {
        if (what == Reading::Ids)
            reads.sql << select(part, true);
        else if (m_heldTotal && part.order != m_query.order)
            reads.sql << QString(); // the empty rows: every row but the others
        else
            reads.sql << QStringLiteral("SELECT count(*) FROM %1%2").arg(m_query.from(), whereText(part.counted));
    }
    return reads;
}

Result<QVariant> OrderedIds::readRest(Connection *conn, const RestReads &reads, Rest &rest)
{
    for (const QString &sql : reads.sql) {
        if (sql.isEmpty()) {
            rest.counts.push_back(-1);
            continue;
        }
        // Every id found by the condition's own best way, put in the order by one sort; or
        // the part's count.
        Result<std::vector<qint64>> ids = idsOf(conn, sql, reads.params, reads.what == Reading::Ids ? -1 : 1);
        if (!ids)
            return ids.error();
        if (reads.what == Reading::Ids)
            rest.ids.push_back(std::move(ids).value());
        else
            rest.counts.push_back(ids->empty() ? 0 : int(ids->front()));
    }
    return QVariant();
}

void OrderedIds::readNow(Reading what)
{
    // Rows read whole, or counted under a condition, may take a pass over every row: in
    // the wait state. A call made from within that wait (the windows painted meanwhile)
    // finds the read under way and the rows at hand as they are.
    if (m_readingNow)
        return;
    m_readingNow = true;
    if (m_query.where.isEmpty() && !m_heldTotal)
        m_countMark = m_db.rowSetMark(m_query.table);
    Rest rest;
    Result<QVariant> read = QVariant();
    {
        std::optional<LongRead> wait;
        if (m_whole)
            wait.emplace(m_db);
        const RestReads reads = restReads(what);
        // The reader of the wait, where it can run the statements; the file's own
        // connection otherwise.
        read = readRest(wait ? wait->connectionFor(reads.sql.value(0)) : m_db.connection(), reads, rest);
    }
    m_readingNow = false;
    m_rest = std::make_shared<Rest>(std::move(rest));
    take(what, read, false);
}

bool OrderedIds::readAside(Reading what)
{
    if (m_reading || m_readingNow)
        return true;
    const std::optional<RowSetMark> mark = m_query.where.isEmpty() ? m_db.rowSetMark(m_query.table) : std::nullopt;
    auto rest = std::make_shared<Rest>();
    m_reading = BackgroundRead::start(
        m_db,
        [reads = restReads(what), rest](const Database &reader) { return readRest(reader.connection(), reads, *rest); },
        [this] { finishAside(); }, what == Reading::Ids ? ReaderShelf::Use::Passes : ReaderShelf::Use::Counts);
    if (!m_reading)
        return false;
    m_readingWhat = what;
    m_rest = rest;
    if (!m_heldTotal)
        m_countMark = mark;
    return true;
}

void OrderedIds::finishAside()
{
    if (!m_reading)
        return;
    const Result<QVariant> read = m_reading->wait();
    // Kept a while longer: its hand-over may be what runs this.
    m_spent = std::move(m_reading);
    take(m_readingWhat, read, true);
}

int OrderedIds::count()
{
    if (m_countPending && m_reading)
        finishAside();
    if (m_countPending)
        readNow(Reading::Counts);
    return m_count;
}

void OrderedIds::readIds()
{
    // The count under way comes first, then the ids it goes on to read.
    while (m_reading)
        finishAside();
    if (m_idsPending)
        readNow(Reading::Ids);
}

void OrderedIds::whenCounted(QObject *context, const std::function<void()> &counted)
{
    if (m_countPending)
        m_waiting.emplace_back(context, counted);
    else
        counted();
}

bool OrderedIds::countAside() { return m_countPending && readAside(Reading::Counts); }

void OrderedIds::take(Reading what, const Result<QVariant> &read, bool aside)
{
    // A read aside that failed (the file held by another program meanwhile) is read again
    // on the file's own connection, as any count is.
    if (!read.ok() && aside) {
        readNow(what);
        return;
    }
    const int atHand = m_count;
    if (!read.ok() || !m_rest) {
        // A read that fails leaves the rows at hand as the rows (and tells open why).
        m_failure = read.ok() ? DbError::make(DbError::General) : read.error();
        m_countMark.reset();
        for (Part &part : m_parts) {
            if (part.count >= 0)
                continue;
            part.count = 0;
            for (const auto &chunk : part.chunks)
                part.count += int(chunk.size());
        }
        placeParts();
        m_idsPending = false;
    } else if (what == Reading::Counts) {
        for (size_t i = 0; i < m_parts.size(); ++i)
            m_parts[i].count = m_rest->counts[i];
        // A part not counted is every row of the count held but the other parts' rows.
        for (Part &part : m_parts) {
            if (part.count >= 0 || !m_heldTotal)
                continue;
            part.count = *m_heldTotal;
            for (const Part &other : m_parts)
                if (&other != &part)
                    part.count -= qMax(0, other.count);
            part.count = qMax(0, part.count);
        }
        placeParts();
        int counted = 0;
        for (const Part &part : m_parts)
            counted += part.count;
        // Rows gone since the first rows were read keep their places, shown empty, as rows
        // gone since a count do, until the list is read again.
        m_count = qMax(atHand, counted);
    } else {
        m_count = 0;
        for (size_t i = 0; i < m_parts.size(); ++i) {
            Part &part = m_parts[i];
            std::vector<qint64> &ids = m_rest->ids[i];
            part.count = int(ids.size());
            part.chunks.clear();
            for (size_t at = 0; at < ids.size(); at += kChunk)
                part.chunks.emplace_back(ids.begin() + ptrdiff_t(at),
                                         ids.begin() + ptrdiff_t(std::min(ids.size(), at + size_t(kChunk))));
            m_count += part.count;
        }
        placeParts();
        m_idsPending = false;
    }
    m_rest.reset();
    const bool counted = std::exchange(m_countPending, false);
    // The ids of rows read whole follow their count, aside as it came (or when first needed).
    if (m_idsPending && aside)
        readAside(Reading::Ids);
    if (!counted)
        return;
    const auto waiting = std::move(m_waiting);
    m_waiting.clear();
    for (const auto &[context, heard] : waiting)
        if (context)
            heard();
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
        .arg(m_query.rowid, m_query.from(), whereText(part.where), orderBy(part.order, sortFound));
}

OrderedIds::Part *OrderedIds::partOf(int row)
{
    for (Part &part : m_parts) {
        if (part.count < 0)
            return &part; // the rows from here on are not counted yet
        if (row < part.first + part.count)
            return &part;
    }
    return nullptr;
}

bool OrderedIds::readChunk(Part &part, int chunk)
{
    if (part.chunks.size() <= size_t(chunk))
        part.chunks.resize(size_t(chunk) + 1);
    const int first = chunk * kChunk;
    // Before the count, the rows at hand are those known to be there.
    const int size = qMin(kChunk, (part.count >= 0 ? part.count : m_count - part.first) - first);
    std::vector<qint64> ids(size_t(qMax(0, size)), 0);
    Statement st(m_db.connection(), select(part, false) + QStringLiteral(" LIMIT ? OFFSET ?"));
    if (st.bind(m_query.params + QVariantList{kChunk, first}))
        for (int i = 0; i < size && st.step(); ++i)
            ids[size_t(i)] = st.integer(0);
    m_failure = st.error();
    // A read that failed leaves its rows 0: they show empty.
    part.chunks[size_t(chunk)] = std::move(ids);
    return !st.hasError();
}

qint64 OrderedIds::at(int row)
{
    if (row < 0)
        return 0;
    if (row >= m_count && m_countPending)
        count();
    for (bool fetched = false;; fetched = true) {
        if (row >= m_count)
            return 0;
        Part *part = partOf(row);
        if (!part)
            return 0;
        const int local = row - part->first;
        const size_t chunk = size_t(local / kChunk);
        const size_t within = size_t(local % kChunk);
        if (chunk < part->chunks.size() && within < part->chunks[chunk].size())
            return part->chunks[chunk][within];
        if (fetched)
            return 0; // a read that failed leaves its rows 0: they show empty
        // Rows read whole come all at once; along an index, the row's chunk.
        if (m_whole)
            readIds();
        else
            readChunk(*part, int(chunk));
    }
}

int OrderedIds::readyFrom(int first, int rows) const
{
    int ready = 0;
    for (const Part &part : m_parts) {
        if (ready >= rows)
            break;
        const int row = first + ready;
        if (part.count >= 0 && row >= part.first + part.count)
            continue;
        // The rows of this part from `row` on, as far as its chunks at hand go.
        for (int local = row - part.first; ready < rows && (part.count < 0 || local < part.count); ++local) {
            const size_t chunk = size_t(local / kChunk);
            if (chunk >= part.chunks.size() || size_t(local % kChunk) >= part.chunks[chunk].size())
                return ready;
            ++ready;
        }
        if (part.count < 0)
            break;
    }
    return ready;
}

int OrderedIds::chunksRead() const
{
    int n = 0;
    for (const Part &part : m_parts)
        for (const auto &chunk : part.chunks)
            n += chunk.empty() ? 0 : 1;
    return n;
}

bool OrderedIds::hasChunkOf(int row) const
{
    const Part &part = m_parts.front();
    const size_t chunk = size_t((row - part.first) / kChunk);
    // The first chunk may hold only the first screen's ids.
    return chunk < part.chunks.size() && size_t((row - part.first) % kChunk) < part.chunks[chunk].size();
}

void OrderedIds::takeChunk(int chunk, std::vector<qint64> ids)
{
    Part &part = m_parts.front();
    if (part.chunks.size() <= size_t(chunk))
        part.chunks.resize(size_t(chunk) + 1);
    part.chunks[size_t(chunk)] = std::move(ids);
}
