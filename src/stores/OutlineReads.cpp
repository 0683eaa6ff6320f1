#include "OutlineReads.h"

#include "Tables.h"

#include "platform/db/Statement.h"

namespace {

// Whether the statement gives a row.
Result<bool> givesRow(const Database &db, const QString &sql, const QVariantList &params = {})
{
    const Result<Rows> r = db.query(sql, params);
    if (!r.ok())
        return r.error();
    return !r->isEmpty();
}

// Runs a query and hands each row to `take`, without a copy of the row; false when the
// catalogue could not be read.
Outcome eachRow(const Database &db, const QString &sql, const QVariantList &params,
                const std::function<void(const Statement &)> &take)
{
    Statement st(db.connection(), sql);
    if (st.bind(params))
        while (st.step())
            take(st);
    return st.outcome();
}

const QString kTracksWithAlbums = QStringLiteral(" LEFT JOIN Albums a ON a.ID = t.Album");

// The artist's name as the tracks are matched against it: trimmed, as the name is shown.
const QString kArtistName = QStringLiteral("(SELECT trim(Artist) FROM Artists WHERE ID = ?)");

} // namespace

const OutlineReads::Items &OutlineReads::albums()
{
    static const Items s{Table::Albums, "Title", "Title, ID, Artist", "ID", false};
    return s;
}

const OutlineReads::Items &OutlineReads::artists()
{
    static const Items s{Table::Artists, "Artist", "Artist, ID", "ID", false};
    return s;
}

const OutlineReads::Items &OutlineReads::trackTitles()
{
    static const Items s{Table::Tracks, "Title", "Title", nullptr, true};
    return s;
}

const OutlineReads::Items &OutlineReads::musicians()
{
    static const Items s{Table::TrackMusicians, "Name", "Name", nullptr, true};
    return s;
}

// The key ranges of a group. Keys compare without regard to case, so "a" to "b" holds
// every key beginning with "a" or "A"; the others lie below "a" (and in the signs between
// "Z" and "a") or from "{" on, where every letter outside "A" to "Z" sorts.
QList<OutlineReads::Pages::Range> OutlineReads::Pages::rangesOf(const Items &items, int group)
{
    const QString key = QString::fromLatin1(items.key);
    if (group != kOthers) {
        return {{QStringLiteral("%1 >= ? AND %1 < ?").arg(key),
                 {QString(QChar(u'a' + group)), QString(QChar(u'a' + group + 1))}}};
    }
    // Three ranges rather than one condition with OR, so that each is an index search.
    return {{QStringLiteral("%1 IS NULL").arg(key), {}, true},
            {QStringLiteral("%1 < ?").arg(key), {QStringLiteral("a")}},
            {QStringLiteral("%1 >= ?").arg(key), {QStringLiteral("{")}}};
}

Result<bool> OutlineReads::hasAny() const
{
    return givesRow(m_db, QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(m_items->table));
}

Result<bool> OutlineReads::groupHolds(int group, const QString &also, const QVariantList &alsoParams) const
{
    for (const Pages::Range &r : Pages::rangesOf(*m_items, group)) {
        const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2%3 LIMIT 1")
                                .arg(m_items->table, r.where,
                                     also.isEmpty() ? QString() : QStringLiteral(" AND ") + also);
        const Result<bool> holds = givesRow(m_db, sql, r.params + alsoParams);
        if (!holds.ok() || *holds)
            return holds;
    }
    return false;
}

Result<std::array<bool, OutlineReads::kGroups>> OutlineReads::groupsWithItems() const
{
    std::array<bool, kGroups> found{};
    for (int g = 0; g < kGroups; ++g) {
        const Result<bool> holds = groupHolds(g);
        if (!holds.ok())
            return holds.error();
        found[size_t(g)] = *holds;
    }
    return found;
}

Result<int> OutlineReads::groupOf(const QVariant &item) const
{
    const QString same = QStringLiteral("%1 = ?").arg(
        QString::fromLatin1(m_items->tiebreak ? m_items->tiebreak : m_items->key));
    for (int g = 0; g < kGroups; ++g) {
        const Result<bool> holds = groupHolds(g, same, {item});
        if (!holds.ok())
            return holds.error();
        if (*holds)
            return g;
    }
    return -1;
}

OutlineReads::Pages::Pages(Database db, const Items &items, int group)
    : m_db(std::move(db)), m_items(&items), m_ranges(rangesOf(items, group))
{}

Outcome OutlineReads::Pages::read(int count, const std::function<void(const Statement &)> &take)
{
    const QString key = QString::fromLatin1(m_items->key);
    const QString order = m_items->tiebreak ? key + QLatin1String(", ") + QLatin1String(m_items->tiebreak) : key;
    int done = 0;
    while (done < count && m_range < m_ranges.size()) {
        const Range &r = m_ranges[m_range];
        QString where = r.where;
        QVariantList params = r.params;
        // Past the last item read: a key further on, or the same key and a later row.
        if (!m_last.isEmpty()) {
            if (r.nullKeys && !m_items->tiebreak) { // no value is one distinct key, read already
                ++m_range;
                m_last.clear();
                continue;
            }
            if (r.nullKeys) {
                where += QStringLiteral(" AND %1 > ?").arg(QLatin1String(m_items->tiebreak));
                params << m_last.value(1);
            } else if (m_items->tiebreak) {
                where +=
                    QStringLiteral(" AND %1 >= ? AND (%1 > ? OR %2 > ?)").arg(key, QLatin1String(m_items->tiebreak));
                params << m_last.value(0) << m_last.value(0) << m_last.value(1);
            } else {
                where += QStringLiteral(" AND %1 > ?").arg(key);
                params << m_last.value(0);
            }
        }
        const QString sql = QStringLiteral("SELECT %1%2 FROM %3 WHERE %4 ORDER BY %5 LIMIT ?")
                                .arg(QLatin1String(m_items->distinct ? "DISTINCT " : ""),
                                     QString::fromLatin1(m_items->columns), m_items->table, where, order);
        const int wanted = count - done;
        int read = 0;
        params << wanted;
        const Outcome done_ = eachRow(m_db, sql, params, [&](const Statement &row) {
            take(row);
            m_last = m_items->tiebreak ? QVariantList{row.value(0), row.value(1)} : QVariantList{row.value(0)};
            ++read;
        });
        if (!done_) {
            m_range = int(m_ranges.size()); // nothing further can be read either
            return done_;
        }
        done += read;
        // A range read to its end gives way to the next.
        if (read < wanted) {
            ++m_range;
            m_last.clear();
        }
    }
    return {};
}

OutlineReads::Query OutlineReads::albumTracks(const QVariant &albumId)
{
    return {QStringLiteral("SELECT t.Title, a.Medium, t.Artist FROM Tracks t LEFT JOIN Albums a ON a.ID = t.Album "
                           "WHERE t.Album = ? ORDER BY t.ID"),
            {albumId}};
}

OutlineReads::Parts OutlineReads::artistTracks(const QVariant &artistId)
{
    return {QStringLiteral("t.Title, a.Title, a.Medium, a.Artist"),
            QStringLiteral("Tracks t"),
            kTracksWithAlbums,
            QStringLiteral("t.Artist = ") + kArtistName,
            {QStringLiteral("t.Title")},
            {artistId}};
}

OutlineReads::Query OutlineReads::artistAlbums(const QVariant &artistId)
{
    return {QStringLiteral("SELECT a.Title, a.Medium, a.Artist FROM Albums a JOIN (SELECT Album, min(ID) AS First "
                           "FROM Tracks WHERE Artist = ")
                + kArtistName + QStringLiteral(" GROUP BY Album) f ON f.Album = a.ID ORDER BY f.First"),
            {artistId}};
}

OutlineReads::Parts OutlineReads::titleTracks(const QString &title)
{
    // In track order, which is the title index's own: the first screen of the commonest
    // title is read without looking at the others.
    return {QStringLiteral("a.Title, a.Medium, t.Artist, t.Chart, t.ChartDate, a.Artist"),
            QStringLiteral("Tracks t"),
            kTracksWithAlbums,
            QStringLiteral("t.Title = ?"),
            {},
            {title}};
}

QString OutlineReads::chartDateColumn() { return QStringLiteral("ChartDate"); }

Result<bool> OutlineReads::hasMusician(const QString &name) const
{
    return givesRow(m_db, QStringLiteral("SELECT 1 FROM TrackMusicians WHERE Name = ? LIMIT 1"), {name});
}

OutlineReads::Query OutlineReads::musicianTracks(const QString &name)
{
    // Read straight from the tables: a pick writes nothing, and the rows come sorted from
    // the one statement that finds them.
    return {QStringLiteral("SELECT t.Title, a.Title, a.Medium, a.Artist FROM TrackMusicians m JOIN Tracks t ON t.ID = "
                           "m.TrackID JOIN Albums a ON a.ID = t.Album WHERE m.Name = ? ORDER BY t.Title, m.rowid"),
            {name}};
}
