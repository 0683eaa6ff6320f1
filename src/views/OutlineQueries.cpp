#include "OutlineQueries.h"

#include "platform/grid/QueryRowSource.h"
#include "platform/text/BidiText.h"
#include "shell/SharedRoutines.h"
#include "stores/Tables.h"

#include <limits>

QString OutlineGroups::caption(int group)
{
    return group == kOthers ? QStringLiteral("Others") : QString(QChar(u'A' + group));
}

namespace {

using Range = GroupPages::Range;

// The key ranges of a group. Keys compare without regard to case, so "a" to "b" holds
// every key beginning with "a" or "A"; the others lie below "a" (and in the signs between
// "Z" and "a") or from "{" on, where every letter outside "A" to "Z" sorts.
QList<Range> rangesOf(const ItemSource &source, int group)
{
    const QString key = QString::fromLatin1(source.key);
    if (group != OutlineGroups::kOthers) {
        return {{QStringLiteral("%1 >= ? AND %1 < ?").arg(key),
                 {QString(QChar(u'a' + group)), QString(QChar(u'a' + group + 1))}}};
    }
    // Three ranges rather than one condition with OR, so that each is an index search.
    return {{QStringLiteral("%1 IS NULL").arg(key), {}, true},
            {QStringLiteral("%1 < ?").arg(key), {QStringLiteral("a")}},
            {QStringLiteral("%1 >= ?").arg(key), {QStringLiteral("{")}}};
}

// A column as an item shows it, by the grid cells' rule: NULL empty, a number as its
// digits. Read straight from the engine: a letter of a million tracks is tens of
// thousands of items.
QString textAt(const Statement &row, int i)
{
    switch (row.type(i)) {
    case Statement::Type::Null: return QString();
    case Statement::Type::Integer: return QString::number(row.integer(i));
    case Statement::Type::Real: return QString::number(row.realValue(i), 'g', 15);
    default: return QString::fromUtf8(row.utf8(i));
    }
}

OutlineItem makeAlbum(const Statement &row)
{
    // The title and the artist isolated: a right-to-left one would turn the line about.
    return {BidiText::isolated(textAt(row, 0)) + QLatin1String(" (Artist: ") + BidiText::isolated(textAt(row, 2))
                + QLatin1String(" - ID: ") + textAt(row, 1) + u')',
            row.value(1)};
}

OutlineItem makeById(const Statement &row) { return {textAt(row, 0), row.value(1)}; }

OutlineItem makeByName(const Statement &row)
{
    const QString name = textAt(row, 0);
    return {name, name};
}

// Runs a query and hands each row to `take`, without a copy of the row; false when the
// catalogue could not be read.
template <typename Take>
bool eachRow(const Database &db, const QString &sql, const QVariantList &params, Take take)
{
    Statement st(db.connection(), sql);
    if (!st.bind(params))
        return false;
    while (st.step())
        take(st);
    return !st.hasError();
}

// One parameter's detail rows, read whole: each pick's query joins tables, and the row
// source reads such a query in one pass.
DetailRows detailRows(const Database &db, const char *sql, const QVariant &param)
{
    return QueryRowSource::open(db, QString::fromLatin1(sql), {param}, {});
}

// Detail rows read as the grid draws them: the count and the ids in order at once, the
// rows a page at a time. For the picks that can bring tens of thousands of tracks.
DetailRows lazyRows(const Database &db, const RowQuery &query, const QStringList &dateColumns = {})
{
    return QueryRowSource::open(db, query, dateColumns);
}

const QString kTracksWithAlbums = QStringLiteral(" LEFT JOIN Albums a ON a.ID = t.Album");

// The artist's name as the tracks are matched against it: trimmed, as the name is shown.
#define ARTIST_NAME "(SELECT trim(Artist) FROM Artists WHERE ID = ?)"

} // namespace

const ItemSource &albumItems()
{
    static const ItemSource s{Table::Albums, "Title", "Title, ID, Artist", "ID", false, makeAlbum};
    return s;
}

const ItemSource &artistItems()
{
    static const ItemSource s{Table::Artists, "Artist", "Artist, ID", "ID", false, makeById};
    return s;
}

const ItemSource &trackTitleItems()
{
    static const ItemSource s{Table::Tracks, "Title", "Title", nullptr, true, makeByName};
    return s;
}

const ItemSource &musicianItems()
{
    static const ItemSource s{Table::TrackMusicians, "Name", "Name", nullptr, true, makeByName};
    return s;
}

namespace {

// Whether the statement gives a row.
Result<bool> givesRow(const Database &db, const QString &sql, const QVariantList &params = {})
{
    const QueryResult r = db.query(sql, params);
    if (!r.ok())
        return r.error;
    return !r.isEmpty();
}

} // namespace

Result<bool> hasAnyItem(const Database &db, const ItemSource &source)
{
    return givesRow(db, QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(source.table));
}

namespace {

// Whether the group holds an item (one meeting `also`, with its values, when given).
Result<bool> groupHolds(const Database &db, const ItemSource &source, int group, const QString &also = QString(),
                        const QVariantList &alsoParams = {})
{
    for (const Range &r : rangesOf(source, group)) {
        const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2%3 LIMIT 1")
                                .arg(source.table, r.where,
                                     also.isEmpty() ? QString() : QStringLiteral(" AND ") + also);
        const Result<bool> holds = givesRow(db, sql, r.params + alsoParams);
        if (!holds || *holds)
            return holds;
    }
    return false;
}

} // namespace

Result<std::array<bool, OutlineGroups::kCount>> groupsWithItems(const Database &db, const ItemSource &source)
{
    std::array<bool, OutlineGroups::kCount> found{};
    for (int g = 0; g < OutlineGroups::kCount; ++g) {
        const Result<bool> holds = groupHolds(db, source, g);
        if (!holds)
            return holds.error();
        found[size_t(g)] = *holds;
    }
    return found;
}

Result<int> groupOfItem(const Database &db, const ItemSource &source, const QVariant &item)
{
    const QString same = QStringLiteral("%1 = ?").arg(QString::fromLatin1(source.tiebreak ? source.tiebreak : source.key));
    for (int g = 0; g < OutlineGroups::kCount; ++g) {
        const Result<bool> holds = groupHolds(db, source, g, same, {item});
        if (!holds)
            return holds.error();
        if (*holds)
            return g;
    }
    return -1;
}

GroupPages::GroupPages(const Database &db, const ItemSource &source, int group)
    : m_db(db), m_source(&source), m_ranges(rangesOf(source, group))
{
}

QList<OutlineItem> GroupPages::operator()(int count)
{
    QList<OutlineItem> items;
    const QString key = QString::fromLatin1(m_source->key);
    const QString order = m_source->tiebreak ? key + QLatin1String(", ") + QLatin1String(m_source->tiebreak) : key;
    while (items.size() < count && m_range < m_ranges.size()) {
        const Range &r = m_ranges[m_range];
        QString where = r.where;
        QVariantList params = r.params;
        // Past the last item read: a key further on, or the same key and a later row.
        if (!m_last.isEmpty()) {
            if (r.nullKeys && !m_source->tiebreak) { // no value is one distinct key, read already
                ++m_range;
                m_last.clear();
                continue;
            }
            if (r.nullKeys) {
                where += QStringLiteral(" AND %1 > ?").arg(QLatin1String(m_source->tiebreak));
                params << m_last.value(1);
            } else if (m_source->tiebreak) {
                where += QStringLiteral(" AND %1 >= ? AND (%1 > ? OR %2 > ?)").arg(key, QLatin1String(m_source->tiebreak));
                params << m_last.value(0) << m_last.value(0) << m_last.value(1);
            } else {
                where += QStringLiteral(" AND %1 > ?").arg(key);
                params << m_last.value(0);
            }
        }
        const QString sql = QStringLiteral("SELECT %1%2 FROM %3 WHERE %4 ORDER BY %5 LIMIT ?")
                                .arg(QLatin1String(m_source->distinct ? "DISTINCT " : ""),
                                     QString::fromLatin1(m_source->columns), m_source->table, where,
                                     order);
        const qsizetype wanted = count - items.size();
        qsizetype read = 0;
        params << wanted;
        const bool ok = eachRow(m_db, sql, params, [&](const Statement &row) {
            items.append(m_source->make(row));
            m_last = m_source->tiebreak ? QVariantList{row.value(0), row.value(1)} : QVariantList{row.value(0)};
            ++read;
        });
        // A range read to its end (or one that cannot be read) gives way to the next.
        if (!ok || read < wanted) {
            ++m_range;
            m_last.clear();
        }
    }
    return items;
}

QList<OutlineItem> itemsOfGroup(const Database &db, const ItemSource &source, int group)
{
    return GroupPages(db, source, group)(std::numeric_limits<int>::max());
}

DetailRows albumTracks(const Database &db, const QVariant &albumId)
{
    return detailRows(db,
                      "SELECT t.Title, a.Medium, t.Artist FROM Tracks t LEFT JOIN Albums a ON a.ID = t.Album "
                      "WHERE t.Album = ? ORDER BY t.ID",
                      albumId);
}

DetailRows artistTracks(const Database &db, const QVariant &artistId)
{
    return lazyRows(db, RowQuery{QStringLiteral("t.Title, a.Title, a.Medium, a.Artist"), QStringLiteral("Tracks t"),
                                 kTracksWithAlbums, QStringLiteral("t.Artist = " ARTIST_NAME),
                                 {QStringLiteral("t.Title")}, {artistId}});
}

DetailRows artistAlbums(const Database &db, const QVariant &artistId)
{
    return detailRows(db,
                      "SELECT a.Title, a.Medium, a.Artist FROM Albums a JOIN (SELECT Album, min(ID) AS First "
                      "FROM Tracks WHERE Artist = " ARTIST_NAME " GROUP BY Album) f ON f.Album = a.ID ORDER BY f.First",
                      artistId);
}

#undef ARTIST_NAME

DetailRows titleTracks(const Database &db, const QString &title)
{
    // In track order, which is the title index's own: the first screen of the commonest
    // title is read without looking at the others.
    return lazyRows(db,
                    RowQuery{QStringLiteral("a.Title, a.Medium, t.Artist, t.Chart, t.ChartDate, a.Artist"),
                             QStringLiteral("Tracks t"), kTracksWithAlbums, QStringLiteral("t.Title = ?"), {},
                             {TrimBlanks(title)}},
                    {QStringLiteral("ChartDate")});
}

MusicianTracks musicianTracks(const Database &db, const QString &name)
{
    const QString musician = TrimBlanks(name);
    const std::optional<bool> recorded =
        db.hasRow(QStringLiteral("SELECT 1 FROM TrackMusicians WHERE Name = ? LIMIT 1"), {musician});
    if (!recorded)
        return {MusicianTracks::Failed, {}, db.lastError().text};
    if (!*recorded)
        return {MusicianTracks::NoSuchMusician, {}, {}};
    // Read straight from the tables: a pick writes nothing, and the rows come sorted from
    // the one statement that finds them.
    DetailRows rows =
        detailRows(db,
                   "SELECT t.Title, a.Title, a.Medium, a.Artist FROM TrackMusicians m JOIN Tracks t ON t.ID = m.TrackID "
                   "JOIN Albums a ON a.ID = t.Album WHERE m.Name = ? ORDER BY t.Title, m.rowid",
                   musician);
    if (!rows)
        return {MusicianTracks::Failed, {}, db.lastError().text};
    return {MusicianTracks::Listed, std::move(rows), {}};
}
