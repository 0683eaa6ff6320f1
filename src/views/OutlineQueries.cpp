#include "OutlineQueries.h"

#include "platform/db/DateText.h"
#include "platform/db/Transaction.h"
#include "shell/SharedRoutines.h"

QString OutlineGroups::caption(int group)
{
    return group == kOthers ? QStringLiteral("Others") : QString(QChar(u'A' + group));
}

namespace {

struct Range
{
    QString where;
    QVariantList params;
};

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
    return {{QStringLiteral("%1 IS NULL").arg(key), {}},
            {QStringLiteral("%1 < ?").arg(key), {QStringLiteral("a")}},
            {QStringLiteral("%1 >= ?").arg(key), {QStringLiteral("{")}}};
}

QString itemText(const QVariant &value) { return value.isNull() ? QString() : value.toString(); }

OutlineItem makeAlbum(const QVariantList &row)
{
    return {QStringLiteral("%1 (Artist: %2 - ID: %3)").arg(itemText(row[0]), itemText(row[2]), itemText(row[1])),
            row[1]};
}

OutlineItem makeById(const QVariantList &row) { return {itemText(row[0]), row[1]}; }

OutlineItem makeByName(const QVariantList &row) { return {itemText(row[0]), itemText(row[0])}; }

std::optional<GridRows> rowsOf(const QueryResult &result, int chartDateColumn = -1)
{
    if (!result.ok())
        return std::nullopt;
    GridRows rows;
    rows.reserve(size_t(result.rows.size()));
    for (const QVariantList &r : result.rows) {
        QStringList cells;
        cells.reserve(r.size());
        for (int c = 0; c < r.size(); ++c)
            cells << (c == chartDateColumn ? DateText::isoToShort(cellText(r[c])) : cellText(r[c]));
        rows.push_back(std::move(cells));
    }
    return rows;
}

// One parameter's detail rows; the chart date column, if any, in its shown form.
std::optional<GridRows> detailRows(const Database &db, const char *sql, const QVariant &param,
                                   int chartDateColumn = -1)
{
    return rowsOf(db.query(QString::fromLatin1(sql), {param}), chartDateColumn);
}

// The artist's name as the tracks are matched against it: trimmed, as the name is shown.
#define ARTIST_NAME "(SELECT trim(Artist) FROM Artists WHERE ID = ?)"

} // namespace

const ItemSource &albumItems()
{
    static const ItemSource s{"Albums", "Title", "Title, ID, Artist", "Title, ID", false, makeAlbum};
    return s;
}

const ItemSource &artistItems()
{
    static const ItemSource s{"Artists", "Artist", "Artist, ID", "Artist, ID", false, makeById};
    return s;
}

const ItemSource &trackTitleItems()
{
    static const ItemSource s{"Tracks", "Title", "Title", "Title", true, makeByName};
    return s;
}

const ItemSource &musicianItems()
{
    static const ItemSource s{"TrackMusicians", "Name", "Name", "Name", true, makeByName};
    return s;
}

bool hasAnyItem(const Database &db, const ItemSource &source)
{
    return db.query(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(QString::fromLatin1(source.table))).rows.size() > 0;
}

std::array<bool, OutlineGroups::kCount> groupsWithItems(const Database &db, const ItemSource &source)
{
    std::array<bool, OutlineGroups::kCount> found{};
    for (int g = 0; g < OutlineGroups::kCount; ++g) {
        for (const Range &r : rangesOf(source, g)) {
            const QString sql =
                QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(QString::fromLatin1(source.table), r.where);
            if (!db.query(sql, r.params).isEmpty()) {
                found[size_t(g)] = true;
                break;
            }
        }
    }
    return found;
}

QList<OutlineItem> itemsOfGroup(const Database &db, const ItemSource &source, int group)
{
    QList<OutlineItem> items;
    for (const Range &r : rangesOf(source, group)) {
        const QString sql = QStringLiteral("SELECT %1%2 FROM %3 WHERE %4 ORDER BY %5")
                                .arg(QLatin1String(source.distinct ? "DISTINCT " : ""),
                                     QString::fromLatin1(source.columns), QString::fromLatin1(source.table), r.where,
                                     QString::fromLatin1(source.order));
        const QueryResult result = db.query(sql, r.params);
        items.reserve(items.size() + result.rows.size());
        for (const QVariantList &row : result.rows)
            items.append(source.make(row));
    }
    return items;
}

std::optional<GridRows> albumTracks(const Database &db, const QVariant &albumId)
{
    return detailRows(db,
                      "SELECT t.Title, a.Medium, t.Artist FROM Tracks t LEFT JOIN Albums a ON a.ID = t.Album "
                      "WHERE t.Album = ? ORDER BY t.ID",
                      albumId);
}

std::optional<GridRows> artistTracks(const Database &db, const QVariant &artistId)
{
    return detailRows(db,
                      "SELECT t.Title, a.Title, a.Medium, a.Artist FROM Tracks t LEFT JOIN Albums a ON a.ID = t.Album "
                      "WHERE t.Artist = " ARTIST_NAME " ORDER BY t.Title, t.ID",
                      artistId);
}

std::optional<GridRows> artistAlbums(const Database &db, const QVariant &artistId)
{
    return detailRows(db,
                      "SELECT a.Title, a.Medium, a.Artist FROM Albums a JOIN (SELECT Album, min(ID) AS First "
                      "FROM Tracks WHERE Artist = " ARTIST_NAME " GROUP BY Album) f ON f.Album = a.ID ORDER BY f.First",
                      artistId);
}

#undef ARTIST_NAME

std::optional<GridRows> titleTracks(const Database &db, const QString &title)
{
    return detailRows(db,
                      "SELECT a.Title, a.Medium, t.Artist, t.Chart, t.ChartDate, a.Artist FROM Tracks t "
                      "LEFT JOIN Albums a ON a.ID = t.Album WHERE t.Title = ? ORDER BY t.ID",
                      TrimBlanks(title), 4);
}

MusicianTracks rewriteMusicianTracks(const Database &db, const QString &name)
{
    const QString musician = TrimBlanks(name);
    const QueryResult found = db.query(QStringLiteral("SELECT 1 FROM TrackMusicians WHERE Name = ? LIMIT 1"), {musician});
    if (!found.ok())
        return {MusicianTracks::Failed, {}, found.error.text};
    if (found.isEmpty())
        return {MusicianTracks::NoSuchMusician, {}, {}};
    // The work table lives with the connection, not in the catalogue file: a pick rewrites
    // it without a write to the file, and every view on this catalogue shares it. The
    // rows go in in title order, so the read-back needs no second sort.
    Transaction tx(db);
    if (!tx.isActive()
        || !db.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS wtblMusicians (Track TEXT COLLATE NOCASE, "
                                   "Album TEXT COLLATE NOCASE, Medium TEXT COLLATE NOCASE, Artist TEXT COLLATE NOCASE)"))
        || !db.exec(QStringLiteral("DELETE FROM temp.wtblMusicians"))
        || !db.exec(QStringLiteral("INSERT INTO temp.wtblMusicians (Track, Album, Medium, Artist) "
                                   "SELECT t.Title, a.Title, a.Medium, a.Artist FROM TrackMusicians m "
                                   "JOIN Tracks t ON t.ID = m.TrackID JOIN Albums a ON a.ID = t.Album "
                                   "WHERE m.Name = ? ORDER BY t.Title, m.rowid"),
                    {musician}))
        return {MusicianTracks::Failed, {}, db.lastError().text};
    // Read inside the transaction: what is shown is what this pick wrote.
    std::optional<GridRows> rows =
        rowsOf(db.query(QStringLiteral("SELECT Track, Album, Medium, Artist FROM temp.wtblMusicians ORDER BY rowid")));
    if (!rows || !tx.commit())
        return {MusicianTracks::Failed, {}, db.lastError().text};
    return {MusicianTracks::Listed, std::move(*rows), {}};
}

QString cellText(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return QString();
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}
