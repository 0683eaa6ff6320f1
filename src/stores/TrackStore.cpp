/*
 * Reads and writes track rows and their lyrics through StoreRows helpers on m_db, building each
 * statement from Table and Column names; statements without per-call parts are built once into
 * static strings. Writes that must check something before changing it (add, the lyrics writes) run
 * inside a Transaction and report typed outcomes such as Saved and LyricsWrite, so a caller can
 * tell a deleted record from a changed one. KeySet values compose IN subqueries that the remove
 * methods hand to StoreRows::removeIn. Album data is read through an AlbumStore on the same
 * connection.
 */
#include "TrackStore.h"

#include "Schema.h"
#include "Tables.h"

#include "platform/db/Transaction.h"
#include "platform/text/PlainText.h"

#include <algorithm>

namespace {

namespace Col = Column::Tracks;
namespace LyricsCol = Column::Lyrics;
namespace AlbumCol = Column::Albums;

} // namespace

Result<QList<TrackStore::Listed>> TrackStore::albumTracks(qint64 albumId) const
{
    // The lambda below maps columns by position, so the Listed fields must follow this list's
    // order; only the ID is converted, and the rest stay QVariant.
    static const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                                   .arg(StoreRows::list({Col::ID, Col::Title, Col::Artist, Col::Side, Col::Position,
                                                         Col::Chart, Col::ChartDate}),
                                        Table::Tracks, Col::Album, Col::Title);
    return StoreRows::all<Listed>(m_db, sql, {albumId}, [](const QVariantList &row) {
        return Listed{row.value(0).toLongLong(),
                      row.value(1),
                      row.value(2),
                      row.value(3),
                      row.value(4),
                      row.value(5),
                      row.value(6)};
    });
}

Result<QList<TrackStore::Titled>> TrackStore::titlesOf(qint64 albumId) const
{
    // The first placeholder is reused in ORDER BY, so titles come back in track ID order, not by
    // title.
    return StoreRows::all<Titled>(m_db,
                                  QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? ORDER BY %1")
                                      .arg(Col::ID, Col::Title, Table::Tracks, Col::Album),
                                  {albumId}, [](const QVariantList &row) {
                                      return Titled{row.value(0).toLongLong(), row.value(1)};
                                  });
}

// A linear search where the first pair with that name wins; a column not held gives a
// default-constructed QVariant.
QVariant TrackStore::Track::value(const QString &column) const
{
    for (const auto &[name, stored] : values)
        if (name == column)
            return stored;
    return QVariant();
}

// Both keys must match, so a track that is not on the given album reads as absent rather than as
// an error.
Lookup<TrackStore::Track> TrackStore::track(qint64 trackId, qint64 albumId) const
{
    // Every column the layout describes, the ID first: a column described is read with the
    // others, with no list of them here to keep in step.
    static const QStringList columns = [] {
        QStringList names;
        for (const Schema::Column &column : Table::Tracks.columns)
            names << column.name();
        // Removing and then prepending puts the ID at index 0, where the lambda reads it; if the
        // layout has no ID column, it is still prepended.
        names.removeOne(Col::ID);
        names.prepend(Col::ID);
        return names;
    }();
    static const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND %4 = ?")
                                   .arg(StoreRows::list(columns), Table::Tracks, Col::ID, Col::Album);
    return StoreRows::first<Track>(m_db, sql, {trackId, albumId}, [](const QVariantList &row) {
        Track t;
        t.id = row.value(0).toLongLong();
        // Values keep the column order and include the ID pair at index 0.
        for (qsizetype i = 0; i < columns.size(); ++i)
            t.values << std::pair{columns.at(i), row.value(i)};
        return t;
    });
}

Result<StoreRows::Saved> TrackStore::add(qint64 albumId, const ColumnValues &typed,
                                         const ColumnValues &albumShown) const
{
    const auto typedIn = [&typed](const QString &column) {
        return std::any_of(typed.cbegin(), typed.cend(),
                           [&column](const auto &field) { return field.first == column; });
    };
    // Only the presence of a chart date counts, not its value: typed {Title "X", ChartWeek 12}
    // with no ChartDate stores the title and drops the week.
    const bool charted = typedIn(Col::ChartDate);
    ColumnValues values;
    QString title;
    for (const auto &[column, value] : typed) {
        if (!charted && (column == Col::ChartWeek || column == Col::ChartYear))
            continue;
        // If Title appears more than once, the last one sets the title used for the Soundex code.
        if (column == Col::Title)
            title = value.toString();
        values << std::pair{column, value};
    }
    // The album is looked for in the add's own transaction, which holds the file from its
    // start: no other program can delete or change it between the look and the track
    // stored on it.
    Transaction tx(m_db, Transaction::Lock::AtStart);
    if (const Outcome open = tx.opened(); !open)
        return open.error();
    const Lookup<AlbumStore::Heading> album = AlbumStore(m_db).heading(albumId);
    if (!album)
        return album.error();
    if (!*album)
        return DbError::make(DbError::RecordDeleted);
    // identifiedAs appends conditions for the album values the user saw and adds their parameters
    // after the ID, so the row matches only if those values are unchanged.
    QVariantList shownParams{albumId};
    const Result<bool> shown = StoreRows::exists(
        m_db,
        QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(Table::Albums, AlbumCol::ID)
            + StoreRows::identifiedAs(albumShown, &shownParams),
        shownParams);
    if (!shown.ok())
        return shown.error();
    if (!*shown)
        return DbError::make(DbError::RecordChanged);
    // Checks that the typed artist exists in the Artists table; a non-empty result is returned as
    // Saved.notRecorded before anything is written.
    const Result<QString> gone = StoreRows::notRecorded(m_db, values,
                                                        {{Col::Artist, Table::Artists, Column::Artists::Artist}});
    if (!gone)
        return gone.error();
    if (!gone->isEmpty())
        return StoreRows::Saved{.notRecorded = *gone};
    // The album ID and a copy of the album's title are stored on the track; the Soundex code comes
    // from the trimmed title, or from an empty string if no Title was typed.
    values << ColumnValues{{Col::Album, QVariant(albumId)},
                           {Col::AlbumTitle, (*album)->title},
                           {Col::Soundex, QVariant(SoundexCode(TrimBlanks(title)))}};
    const Result<qint64> added = StoreRows::write(m_db, Table::Tracks, std::nullopt, values);
    if (!added)
        return added.error();
    // The commit comes only after every check and the write have succeeded.
    if (const Outcome done = tx.commit(); !done)
        return done.error();
    return StoreRows::Saved{*added};
}

Result<bool> TrackStore::isStored(qint64 trackId) const
{
    return StoreRows::exists(m_db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(Table::Tracks, Col::ID),
                             {trackId});
}

// The two reads run without a transaction. A missing track gives an empty optional; a missing
// album is not an error and yields a default AlbumStore::Heading.
Lookup<TrackStore::Heading> TrackStore::heading(qint64 trackId) const
{
    struct Row
    {
        QVariant title;
        qint64 album;
    };
    const Lookup<Row> track = StoreRows::first<Row>(
        m_db, QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?").arg(Col::Title, Col::Album, Table::Tracks, Col::ID),
        {trackId}, [](const QVariantList &row) {
            return Row{row.value(0), row.value(1).toLongLong()};
        });
    if (!track)
        return track.error();
    if (!*track)
        return std::optional<Heading>();
    const Lookup<AlbumStore::Heading> album = AlbumStore(m_db).heading((*track)->album);
    if (!album)
        return album.error();
    return std::optional<Heading>(Heading{(*track)->title, album->value_or(AlbumStore::Heading())});
}

Result<QList<TrackStore::AlbumOfTrack>> TrackStore::albumsHoldingTrack(qint64 trackId) const
{
    // The stored texts are compared whole, so no character in them acts as a pattern. A
    // track with an artist is sought among that artist's tracks, through the artist's
    // index (a common title lies on tens of thousands of tracks); one without, among the
    // tracks of its title without an artist.
    static const QString sql =
        QStringLiteral("SELECT t.%1, a.%2, t.%7 FROM %3 chosen JOIN %3 t ON t.%8 = chosen.%8 AND t.%4 IS chosen.%4 "
                       "LEFT JOIN %5 a ON a.%6 = t.%1 WHERE chosen.%7 = ?1 AND IFNULL(chosen.%8, '') <> '' "
                       "UNION ALL "
                       "SELECT t.%1, a.%2, t.%7 FROM %3 chosen JOIN %3 t ON t.%4 IS chosen.%4 "
                       "LEFT JOIN %5 a ON a.%6 = t.%1 WHERE chosen.%7 = ?1 AND IFNULL(chosen.%8, '') = '' "
                       "AND IFNULL(t.%8, '') = '' ORDER BY 3")
            .arg(Col::Album, AlbumCol::Title, Table::Tracks, Col::Title, Table::Albums, Column::Albums::ID, Col::ID,
                 Col::Artist);
    // ?1 binds the one trackId in both branches. Titles are compared with IS, so NULL titles match
    // each other. The first branch covers a chosen track with a non-empty artist; the second
    // covers one whose artist is NULL or empty and matches only tracks likewise without an artist.
    // The chosen track is itself in the result, the LEFT JOIN leaves the album title NULL when no
    // album row matches, and ORDER BY 3 sorts by track ID.
    return StoreRows::all<AlbumOfTrack>(m_db, sql, {trackId}, [](const QVariantList &row) {
        return AlbumOfTrack{row.value(0), row.value(1)};
    });
}

Outcome TrackStore::renameArtistCopies(const QString &oldName, const QString &newName) const
{
    // Only exact matches of oldName are changed.
    return StoreRows::run(m_db, QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(Table::Tracks, Col::Artist),
                          {newName, oldName});
}

// Parenthesized so the fragment can follow IN directly.
KeySet TrackStore::one(qint64 trackId) { return {QStringLiteral("(?1)"), trackId}; }

KeySet TrackStore::ofAlbums(const KeySet &albums)
{
    // Keeps the albums' key, so any ?1 in their SQL stays bound. The subquery reads the tracks
    // table, so removeLyricsOf(ofAlbums(...)) must run before removeAllOfAlbums, or it would find
    // no tracks.
    return {QStringLiteral("(SELECT %1 FROM %2 WHERE %3 IN %4)").arg(Col::ID, Table::Tracks, Col::Album, albums.sql),
            albums.key};
}

Outcome TrackStore::removeLyricsOf(const KeySet &tracks) const
{
    return StoreRows::removeIn(m_db, Table::Lyrics, LyricsCol::Track, tracks);
}

Outcome TrackStore::removeAll(const KeySet &tracks) const
{
    return StoreRows::removeIn(m_db, Table::Tracks, Col::ID, tracks);
}

Outcome TrackStore::removeAllOfAlbums(const KeySet &albums) const
{
    return StoreRows::removeIn(m_db, Table::Tracks, Col::Album, albums);
}

Outcome TrackStore::retitleAlbumCopies(qint64 albumId, const QString &title) const
{
    // The IS NOT condition (NULL-safe) skips rows that already hold the title, so they are not
    // rewritten.
    return Outcome(m_db.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND %2 IS NOT ?")
                                 .arg(Table::Tracks, Col::AlbumTitle, Col::Album),
                             {title, albumId, title}));
}

Lookup<TrackStore::StoredLyrics> TrackStore::storedLyrics(qint64 trackId) const
{
    // If a track has several lyrics rows, the one with the lowest rowid is returned.
    static const QString sql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? ORDER BY %1 LIMIT 1")
                                   .arg(Column::Rowid, LyricsCol::Lyrics, Table::Lyrics, LyricsCol::Track);
    return StoreRows::first<StoredLyrics>(m_db, sql, {trackId}, [](const QVariantList &row) {
        return StoredLyrics{row.value(0).toLongLong(), row.value(1).toString()};
    });
}

Result<TrackStore::LyricsWrite> TrackStore::addLyrics(qint64 trackId, const QString &text) const
{
    // One statement checks and adds; when it added nothing, the same transaction tells why.
    static const QString add = QStringLiteral(
                                   "INSERT INTO %1 (%2, %3) SELECT ?, ? WHERE EXISTS (SELECT 1 FROM %4 WHERE %5 = ?) "
                                   "AND NOT EXISTS (SELECT 1 FROM %1 WHERE %2 = ?)")
                                   .arg(Table::Lyrics, LyricsCol::Track, LyricsCol::Lyrics, Table::Tracks, Col::ID);
    // Parameters follow the placeholders: track and text for the SELECT, the track for the EXISTS
    // on tracks, and the track again for the NOT EXISTS on lyrics. A nullopt rowId tells
    // writeLyrics this is an add.
    return writeLyrics(trackId, add, {trackId, text, trackId, trackId}, std::nullopt);
}

Result<TrackStore::LyricsWrite> TrackStore::storeLyrics(qint64 trackId, qint64 rowId, const QString &shown,
                                                        const QString &text) const
{
    static const QString store = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %6 = ? AND %3 = ? AND %2 IS ? "
                                                "AND EXISTS (SELECT 1 FROM %4 WHERE %5 = ?)")
                                     .arg(Table::Lyrics, LyricsCol::Lyrics, LyricsCol::Track, Table::Tracks, Col::ID,
                                          Column::Rowid);
    // The update applies only if the row is still the track's, its text still IS what was shown,
    // and the track exists; the parameters follow that placeholder order.
    return writeLyrics(trackId, store, {text, rowId, trackId, shown, trackId}, rowId);
}

Outcome TrackStore::removeLyrics(qint64 trackId, qint64 rowId, const QString &shown) const
{
    // The row is removed only if it is still the track's and still holds the lyrics shown.
    return StoreRows::removeShown(m_db,
                                  {Table::Lyrics, rowId, LyricsCol::Track, trackId, {{LyricsCol::Lyrics, shown}}});
}

Result<TrackStore::LyricsWrite> TrackStore::writeLyrics(qint64 trackId, const QString &sql, const QVariantList &params,
                                                        std::optional<qint64> rowId) const
{
    Transaction tx(m_db);
    if (const Outcome open = tx.opened(); !open)
        return open.error();
    const Result<Written> written = m_db.exec(sql, params);
    if (!written)
        return written.error();
    // Zero changes means a condition in the statement failed; the checks below, run in the same
    // transaction, find out which one.
    if (written->changes == 0) {
        // Nothing written: the track is gone, or (adding) it has lyrics, or (editing) the
        // row edited has gone from it.
        const Result<bool> track = isStored(trackId);
        if (!track.ok())
            return track.error();
        if (!*track)
            return LyricsWrite::TrackGone;
        // When adding, the track exists at this point, so the NOT EXISTS condition is the one that
        // failed.
        if (!rowId)
            return LyricsWrite::AlreadyRecorded;
        // The row edited, still the track's with other lyrics in it, was written to by
        // another program; otherwise it has gone.
        return StoreRows::goneOrChanged(m_db,
                                        QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %3 = ?")
                                            .arg(Table::Lyrics, Column::Rowid, LyricsCol::Track),
                                        {*rowId, trackId});
    }
    // The commit is reached only when a row was changed; the diagnosis paths above return without
    // committing.
    if (const Outcome done = tx.commit(); !done)
        return done.error();
    return LyricsWrite::Stored;
}

Lookup<Attachment> TrackStore::attachment(qint64 trackId, Attached kind) const
{
    // Passes Title as the column for the given kind of attachment.
    return StoreRows::attachment(m_db, Table::Tracks, Col::Title, kind, trackId);
}

Outcome TrackStore::setAttachment(qint64 trackId, Attached kind, const QString &path) const
{
    return StoreRows::setAttachment(m_db, Table::Tracks, kind, trackId, path);
}
