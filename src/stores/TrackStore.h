#pragma once

#include "AlbumStore.h"
#include "StoreRows.h"

#include "platform/db/Result.h"

#include <QVariant>

#include <optional>

// The tracks of a catalogue and their lyrics (Tracks, Lyrics). Values come as stored; the
// windows turn them into the texts they show.
class TrackStore
{
public:
    explicit TrackStore(Database db) : m_db(std::move(db)) {}

    // One track of an album as the track window's grid lists it.
    struct Listed
    {
        qint64 id = 0;
        QVariant title, artist, side, position, chart, chartDate;
    };
    // The album's tracks in title order.
    [[nodiscard]] Result<QList<Listed>> albumTracks(qint64 albumId) const;
    // The album's tracks, each with its ID, in the order they were added.
    struct Titled
    {
        qint64 id = 0;
        QVariant title;
    };
    [[nodiscard]] Result<QList<Titled>> titlesOf(qint64 albumId) const;

    // One track as stored: the value of every column the layout describes of a track, by
    // its name, for the track form to show the ones its fields are bound to.
    struct Track
    {
        qint64 id = 0;
        ColumnValues values;

        // The column's value; an invalid one for a column the layout does not describe.
        QVariant value(const QString &column) const;
    };
    // The track of that ID, when it is a track of that album.
    [[nodiscard]] Lookup<Track> track(qint64 trackId, qint64 albumId) const;

    // Adds a track to an album, as typed (its columns and values): with the album's ID, a
    // copy of the album's title as the album holds it now and the title's sound-alike code;
    // the chart week and year only beside a chart date. Only to the album shown: `albumShown`
    // holds the columns of its identity (AlbumStore::identity) as the window showed them
    // (none: the album of that ID, whatever it holds). The new track's ID, or the engine's
    // error (nothing is stored): RecordDeleted when the album has left the catalogue,
    // RecordChanged when the album of that ID holds another title or artist than shown
    // (changed by another program, or another album given its ID). The artist written is
    // one the catalogue records at that moment: one gone since it was chosen stores nothing,
    // and the answer names its column.
    [[nodiscard]] Result<StoreRows::Saved> add(qint64 albumId, const ColumnValues &typed,
                                               const ColumnValues &albumShown = {}) const;

    // Whether the track is still stored.
    [[nodiscard]] Result<bool> isStored(qint64 trackId) const;

    // A track as the windows that hang on it head it: its title, and its album's heading
    // (empty values when the album is gone).
    struct Heading
    {
        QVariant title;
        AlbumStore::Heading album;
    };
    [[nodiscard]] Lookup<Heading> heading(qint64 trackId) const;

    // The albums that hold the same track as this one (the same title and artist, case
    // ignored, each compared whole), in the order the tracks were added: the album's ID and
    // title (none when the album is gone).
    struct AlbumOfTrack
    {
        QVariant albumId;
        QVariant title;
    };
    [[nodiscard]] Result<QList<AlbumOfTrack>> albumsHoldingTrack(qint64 trackId) const;

    // One track, and every track of a set of albums, as a set that the deletes of what
    // hangs on tracks name.
    static KeySet one(qint64 trackId);
    static KeySet ofAlbums(const KeySet &albums);
    // Deletes the lyrics of the tracks of the set.
    [[nodiscard]] Outcome removeLyricsOf(const KeySet &tracks) const;
    // Deletes the tracks of the set (their rows alone); and every track of the albums.
    [[nodiscard]] Outcome removeAll(const KeySet &tracks) const;
    [[nodiscard]] Outcome removeAllOfAlbums(const KeySet &albums) const;

    // Every track's copy of an artist's old name takes the new one.
    [[nodiscard]] Outcome renameArtistCopies(const QString &oldName, const QString &newName) const;
    // Every track of the album keeps a copy of the album's title: each copy takes the title
    // the album has now (a copy that already says it is left unwritten).
    [[nodiscard]] Outcome retitleAlbumCopies(qint64 albumId, const QString &title) const;

    // The track's lyrics as stored, with the row they are kept in: the row an edit or a
    // delete names, and the text it names as shown.
    struct StoredLyrics
    {
        qint64 rowId = 0;
        QString text;
    };
    // The track's lyrics (the first stored, should there be more); none when it has none.
    [[nodiscard]] Lookup<StoredLyrics> storedLyrics(qint64 trackId) const;
    // What became of a write of a track's lyrics that the engine did not refuse. Whether the
    // track is still stored, and for an add whether it has no lyrics yet, is settled in the
    // write's own transaction, so that no other window or program can add lyrics or delete
    // the track in between.
    enum class LyricsWrite {
        Stored,
        TrackGone,       // the track is no longer stored: nothing stored
        AlreadyRecorded, // the track has lyrics already: nothing added
    };
    // Adds lyrics to a track that has none: one text per track.
    [[nodiscard]] Result<LyricsWrite> addLyrics(qint64 trackId, const QString &text) const;
    // Writes the text over the track's lyrics row `rowId`, only while that row is still the
    // track's and holds `shown`, the text the edit began from: the error RecordDeleted
    // when it has gone meanwhile (its row id may since have been given to another row),
    // RecordChanged when it is still the track's but another program wrote to it.
    [[nodiscard]] Result<LyricsWrite> storeLyrics(qint64 trackId, qint64 rowId, const QString &shown,
                                                  const QString &text) const;
    // Deletes the track's lyrics row `rowId`, only while it is still the track's and holds
    // `shown`: RecordChanged when it is still the track's with other lyrics in it,
    // RecordDeleted when it has gone meanwhile.
    [[nodiscard]] Outcome removeLyrics(qint64 trackId, qint64 rowId, const QString &shown) const;

    // The track's title and one of its attachments; and attaching or removing one.
    [[nodiscard]] Lookup<Attachment> attachment(qint64 trackId, Attached kind) const;
    [[nodiscard]] Outcome setAttachment(qint64 trackId, Attached kind, const QString &path) const;

private:
    // Runs a lyrics write that writes nothing when its checks fail, and says which failed.
    // An edit names the row it writes (`rowId`); an add names none.
    Result<LyricsWrite> writeLyrics(qint64 trackId, const QString &sql, const QVariantList &params,
                                    std::optional<qint64> rowId) const;

    Database m_db;
};
