#include "OutlineReads.h"

#include "StoreRows.h"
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

namespace TrackCol = Column::Tracks;
namespace MusicianCol = Column::Musicians;
namespace AlbumCol = Column::Albums;
namespace ArtistCol = Column::Artists;

// The tracks "t" and the albums "a" they are on.
QString t(const QString &column) { return QStringLiteral("t.") + column; }
QString a(const QString &column) { return QStringLiteral("a.") + column; }

QString tracksWithAlbums()
{
    return QStringLiteral(" LEFT JOIN %1 a ON %2 = %3").arg(Table::Albums, a(AlbumCol::ID), t(TrackCol::Album));
}

// The artist's name as the tracks are matched against it: trimmed, as the name is shown.
QString artistName()
{
    return QStringLiteral("(SELECT trim(%1) FROM %2 WHERE %3 = ?)")
        .arg(ArtistCol::Artist, Table::Artists, ArtistCol::ID);
}

} // namespace

const OutlineReads::Items &OutlineReads::albums()
{
    static const Items s{
        Table::Albums, AlbumCol::Title, {AlbumCol::Title, AlbumCol::ID, AlbumCol::Artist}, AlbumCol::ID, false};
    return s;
}

const OutlineReads::Items &OutlineReads::artists()
{
    static const Items s{Table::Artists, ArtistCol::Artist, {ArtistCol::Artist, ArtistCol::ID}, ArtistCol::ID, false};
    return s;
}

const OutlineReads::Items &OutlineReads::trackTitles()
{
    static const Items s{Table::Tracks, TrackCol::Title, {TrackCol::Title}, {}, true};
    return s;
}

const OutlineReads::Items &OutlineReads::musicians()
{
    static const Items s{Table::TrackMusicians, MusicianCol::Name, {MusicianCol::Name}, {}, true};
    return s;
}

// The key ranges of a group. Keys compare without regard to case, so "a" to "b" holds
// every key beginning with "a" or "A"; the others lie below "a" (and in the signs between
// "Z" and "a") or from "{" on, where every letter outside "A" to "Z" sorts.
QList<OutlineReads::Pages::Range> OutlineReads::Pages::rangesOf(const Items &items, int group)
{
    const QString &key = items.key;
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
    const QString same = QStringLiteral("%1 = ?").arg(m_items->tiebreak.isEmpty() ? m_items->key : m_items->tiebreak);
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
    const QString &key = m_items->key;
    const QString &tiebreak = m_items->tiebreak;
    const QString order = tiebreak.isEmpty() ? key : key + QLatin1String(", ") + tiebreak;
    int done = 0;
    while (done < count && m_range < m_ranges.size()) {
        const Range &r = m_ranges[m_range];
        QString where = r.where;
        QVariantList params = r.params;
        // Past the last item read: a key further on, or the same key and a later row.
        if (!m_last.isEmpty()) {
            if (r.nullKeys && tiebreak.isEmpty()) { // no value is one distinct key, read already
                ++m_range;
                m_last.clear();
                continue;
            }
            if (r.nullKeys) {
                where += QStringLiteral(" AND %1 > ?").arg(tiebreak);
                params << m_last.value(1);
            } else if (!tiebreak.isEmpty()) {
                where += QStringLiteral(" AND %1 >= ? AND (%1 > ? OR %2 > ?)").arg(key, tiebreak);
                params << m_last.value(0) << m_last.value(0) << m_last.value(1);
            } else {
                where += QStringLiteral(" AND %1 > ?").arg(key);
                params << m_last.value(0);
            }
        }
        const QString sql = QStringLiteral("SELECT %1%2 FROM %3 WHERE %4 ORDER BY %5 LIMIT ?")
                                .arg(QLatin1String(m_items->distinct ? "DISTINCT " : ""),
                                     StoreRows::list(m_items->columns), m_items->table, where, order);
        const int wanted = count - done;
        int read = 0;
        params << wanted;
        const Outcome done_ = eachRow(m_db, sql, params, [&](const Statement &row) {
            take(row);
            m_last = tiebreak.isEmpty() ? QVariantList{row.value(0)} : QVariantList{row.value(0), row.value(1)};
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
    return {QStringLiteral("SELECT %1 FROM %2 t%3 WHERE %4 = ? ORDER BY %5")
                .arg(StoreRows::list({t(TrackCol::Title), a(AlbumCol::Medium), t(TrackCol::Artist)}), Table::Tracks,
                     tracksWithAlbums(), t(TrackCol::Album), t(TrackCol::ID)),
            {albumId}};
}

OutlineReads::Parts OutlineReads::artistTracks(const QVariant &artistId)
{
    return {StoreRows::list({t(TrackCol::Title), a(AlbumCol::Title), a(AlbumCol::Medium), a(AlbumCol::Artist)}),
            Table::Tracks,
            QStringLiteral("t"),
            tracksWithAlbums(),
            t(TrackCol::Artist) + QStringLiteral(" = ") + artistName(),
            {{t(TrackCol::Title)}},
            {artistId}};
}

OutlineReads::Query OutlineReads::artistAlbums(const QVariant &artistId)
{
    return {QStringLiteral("SELECT %1 FROM %2 a JOIN (SELECT %3, min(%4) AS First FROM %5 WHERE %6 = %7 GROUP BY %3) f "
                           "ON f.%3 = %8 ORDER BY f.First")
                .arg(StoreRows::list({a(AlbumCol::Title), a(AlbumCol::Medium), a(AlbumCol::Artist)}), Table::Albums,
                     TrackCol::Album, TrackCol::ID, Table::Tracks, TrackCol::Artist, artistName(), a(AlbumCol::ID)),
            {artistId}};
}

OutlineReads::Parts OutlineReads::titleTracks(const QString &title)
{
    // In track order, which is the title index's own: the first screen of the commonest
    // title is read without looking at the others.
    return {StoreRows::list({a(AlbumCol::Title), a(AlbumCol::Medium), t(TrackCol::Artist), t(TrackCol::Chart),
                             t(TrackCol::ChartDate), a(AlbumCol::Artist)}),
            Table::Tracks,
            QStringLiteral("t"),
            tracksWithAlbums(),
            t(TrackCol::Title) + QStringLiteral(" = ?"),
            {},
            {title}};
}

QString OutlineReads::chartDateColumn() { return TrackCol::ChartDate; }

Result<bool> OutlineReads::hasMusician(const QString &name) const
{
    return givesRow(
        m_db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(Table::TrackMusicians, MusicianCol::Name),
        {name});
}

OutlineReads::Query OutlineReads::musicianTracks(const QString &name)
{
    // Read straight from the tables: a pick writes nothing, and the rows come sorted from
    // the one statement that finds them.
    return {
        QStringLiteral("SELECT %1 FROM %2 m JOIN %3 t ON %4 = m.%5 JOIN %6 a ON %7 = %8 WHERE m.%9 = ? "
                       "ORDER BY %10, m.%11")
            .arg(StoreRows::list({t(TrackCol::Title), a(AlbumCol::Title), a(AlbumCol::Medium), a(AlbumCol::Artist)}),
                 Table::TrackMusicians, Table::Tracks, t(TrackCol::ID), MusicianCol::TrackID, Table::Albums,
                 a(AlbumCol::ID), t(TrackCol::Album), MusicianCol::Name)
            .arg(t(TrackCol::Title), Column::Rowid),
        {name}};
}
