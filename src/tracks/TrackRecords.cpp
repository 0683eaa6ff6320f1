#include "TrackRecords.h"

#include "platform/db/DateText.h"
#include "platform/db/Recordset.h"
#include "platform/fields/ChartWeek.h"
#include "shell/SharedRoutines.h"

namespace TrackRecords {

namespace {

// A blank optional field is stored as NULL, anything else trimmed.
QVariant optional(const QString &text)
{
    const QString t = TrimBlanks(text);
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// The cells of each row after its first column, the row's ID; one column may hold a date.
GridRows gridRows(const QueryResult &result, int dateColumn = -1)
{
    GridRows rows;
    rows.cells.reserve(size_t(result.rows.size()));
    rows.ids.reserve(size_t(result.rows.size()));
    for (const QVariantList &row : result.rows) {
        QStringList cells;
        for (int c = 1; c < int(row.size()); ++c)
            cells << (c == dateColumn ? DateText::isoToShort(shownText(row[c])) : shownText(row[c]));
        rows.cells.push_back(cells);
        rows.ids.push_back(row.value(0));
    }
    return rows;
}

} // namespace

QString countText(qsizetype n, const QString &one, const QString &many)
{
    if (n <= 0)
        return QString();
    return QStringLiteral(" %1 %2").arg(n).arg(n == 1 ? one : many);
}

QString shownText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

GridRows albumTracks(const Database &db, qint64 albumId)
{
    return gridRows(db.query(QStringLiteral("SELECT ID, Title, Artist, Side, Position, Chart, ChartDate FROM Tracks "
                                            "WHERE Album = ? ORDER BY Title"),
                             {albumId}),
                    6);
}

std::optional<Track> loadTrack(const Database &db, qint64 trackId, qint64 albumId)
{
    const QueryResult r = db.query(QStringLiteral("SELECT ID, Artist, Title, RecordedAs, Position, Side, Minutes, "
                                                  "Seconds, MusicBy, LyricsBy, Chart, ChartDate, ChartWeek, ChartYear "
                                                  "FROM Tracks WHERE ID = ? AND Album = ?"),
                                   {trackId, albumId});
    if (r.rows.isEmpty())
        return std::nullopt;
    const QVariantList &row = r.rows.first();
    auto at = [&row](int i) { return shownText(row.value(i)); };
    Track t;
    t.id = row.value(0).toLongLong();
    t.artist = at(1);
    t.title = at(2);
    t.recordedAs = at(3);
    t.position = at(4);
    t.side = at(5);
    t.minutes = at(6);
    t.seconds = at(7);
    t.musicBy = at(8);
    t.lyricsBy = at(9);
    t.chart = at(10);
    t.chartDate = DateText::isoToShort(at(11));
    t.chartWeek = at(12);
    t.chartYear = at(13);
    return t;
}

bool addTrack(Recordset &tracks, const NewTrack &t)
{
    // The chart date goes in as ISO text; the save hands over a whole date or nothing.
    const auto iso = DateText::shortToIso(TrimBlanks(t.chartDate));
    const bool chartDate = iso && !iso->isEmpty();
    const QList<QPair<const char *, QVariant>> fields{
        {"ChartDate", chartDate ? QVariant(*iso) : QVariant()},
        {"ChartWeek", chartDate ? optional(t.chartWeek) : QVariant()},
        {"ChartYear", chartDate ? optional(t.chartYear) : QVariant()},
        {"Artist", t.artist},
        {"Soundex", SoundexCode(TrimBlanks(t.title))},
        {"Title", TrimBlanks(t.title)},
        {"Album", t.album},
        {"AlbumTitle", t.albumTitle},
        {"RecordedAs", optional(t.recordedAs)},
        {"Position", optional(t.position)},
        {"Side", optional(t.side)},
        {"Minutes", optional(t.minutes)},
        {"Seconds", optional(t.seconds)},
        {"MusicBy", optional(t.musicBy)},
        {"LyricsBy", optional(t.lyricsBy)},
        {"Chart", optional(t.chart)}};
    if (!tracks.addNew())
        return false;
    for (const auto &[name, value] : fields) {
        if (!tracks.setValue(QString::fromLatin1(name), value)) {
            tracks.cancelUpdate();
            return false;
        }
    }
    if (!tracks.update()) {
        tracks.cancelUpdate();
        return false;
    }
    return true;
}

bool tooManySeconds(const QString &text) { return ChartWeek::leadingNumber(TrimBlanks(text)) > 59; }

GridRows trackMusicians(const Database &db, qint64 trackId)
{
    return gridRows(db.query(
        QStringLiteral("SELECT rowid, Name, Instrument FROM TrackMusicians WHERE TrackID = ? ORDER BY Name"),
        {trackId}));
}

bool addTrackMusician(const Database &db, qint64 trackId, const QString &name, const QString &instrument)
{
    return db.exec(
        QStringLiteral("INSERT INTO TrackMusicians (TrackID, Name, Instrument, Soundex) VALUES (?, ?, ?, ?)"),
        {trackId, TrimBlanks(name), TrimBlanks(instrument), SoundexCode(TrimBlanks(name))});
}

bool deleteTrackMusician(const Database &db, qint64 rowId, qint64 trackId)
{
    return db.exec(QStringLiteral("DELETE FROM TrackMusicians WHERE rowid = ? AND TrackID = ?"), {rowId, trackId});
}

std::optional<bool> trackExists(const Database &db, qint64 trackId)
{
    return db.hasRow(QStringLiteral("SELECT 1 FROM Tracks WHERE ID = ?"), {trackId});
}

QList<std::pair<qint64, QString>> artistChoices(const Database &db)
{
    QList<std::pair<qint64, QString>> artists;
    for (const QVariantList &row : db.query(QStringLiteral("SELECT ID, Artist FROM Artists ORDER BY Artist")).rows)
        artists.append({row.value(0).toLongLong(), row.value(1).toString()});
    return artists;
}

std::optional<AlbumHeading> albumHeading(const Database &db, qint64 albumId)
{
    const QueryResult r = db.query(QStringLiteral("SELECT a.Title, CASE WHEN ar.ID IS NULL THEN a.Artist ELSE ar.Artist END "
                                                  "FROM Albums a LEFT JOIN Artists ar ON ar.ID = a.ArtistID "
                                                  "WHERE a.ID = ?"),
                                   {albumId});
    if (!r.ok())
        return std::nullopt;
    AlbumHeading heading;
    if (r.isEmpty())
        return heading;
    heading.found = true;
    heading.title = r.rows.first().value(0);
    heading.artist = shownText(r.rows.first().value(1));
    return heading;
}

std::optional<TrackHeading> trackHeading(const Database &db, qint64 trackId)
{
    const QueryResult r = db.query(QStringLiteral("SELECT Title, Album FROM Tracks WHERE ID = ?"), {trackId});
    if (!r.ok())
        return std::nullopt;
    TrackHeading heading;
    if (r.isEmpty())
        return heading;
    const std::optional<AlbumHeading> album = albumHeading(db, r.rows.first().value(1).toLongLong());
    if (!album)
        return std::nullopt;
    heading.found = true;
    heading.title = shownText(r.rows.first().value(0));
    heading.album = *album;
    return heading;
}

QString lyricsHeading(const QString &title) { return u'\n' + title + QStringLiteral("\n\n"); }

} // namespace TrackRecords
