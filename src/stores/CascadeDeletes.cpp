#include "CascadeDeletes.h"

#include "AlbumStore.h"
#include "ArtistStore.h"
#include "LoanStore.h"
#include "MusicianStore.h"
#include "NoteStore.h"
#include "TrackStore.h"

#include "platform/db/Transaction.h"

#include <functional>
#include <initializer_list>

namespace {

using Step = std::function<Outcome()>;

// Runs the steps in order, up to the first that fails, with that step's error.
Outcome inOrder(std::initializer_list<Step> steps)
{
    for (const Step &step : steps)
        if (const Outcome done = step(); !done)
            return done;
    return {};
}

// Runs the steps in order in one transaction: all of them, or at the first that fails
// none of them, with that step's error.
Outcome allOrNothing(const Database &db, std::initializer_list<Step> steps)
{
    Transaction tx(db);
    if (const Outcome open = tx.opened(); !open)
        return open;
    if (const Outcome done = inOrder(steps); !done)
        return done;
    return tx.commit();
}

// The steps of a delete its transaction has decided on: Removed once all of them are
// committed.
Result<Removal> removeDecided(Transaction &tx, std::initializer_list<Step> steps)
{
    if (const Outcome done = inOrder(steps); !done)
        return done.error();
    if (const Outcome committed = tx.commit(); !committed)
        return committed.error();
    return Removal::Removed;
}

// A delete decided in one transaction that holds the file from its start, so that no other
// program writes between the look and the delete: while the row of the record's ID is
// still the record shown (it holds `shown`), `decide` looks further and deletes, in that
// transaction; else Gone (no row has the ID) or Changed (another record there now), and
// nothing is written.
Result<Removal> whileAsShown(const Database &db, const QString &table, qint64 id, const ColumnValues &shown,
                             const std::function<Result<Removal>(Transaction &tx)> &decide)
{
    Transaction tx(db, Transaction::Lock::AtStart);
    if (const Outcome open = tx.opened(); !open)
        return open.error();
    const Result<StoreRows::Identified> found = StoreRows::identified(db, table, id, shown);
    if (!found)
        return found.error();
    switch (*found) {
    case StoreRows::Identified::AsShown: return decide(tx);
    case StoreRows::Identified::Other: return Removal::Changed;
    case StoreRows::Identified::None: break;
    }
    return Removal::Gone;
}

// Deletes every album of a set with everything that hangs on it, one statement per
// table: an artist with a thousand albums costs as many statements as one album does.
// The rows that refer to an album go before the album.
Outcome deleteAlbums(const Database &db, const KeySet &albums)
{
    const KeySet tracks = TrackStore::ofAlbums(albums);
    return allOrNothing(db, {
                                [&] { return MusicianStore(db, MusicianStore::Owner::Track).removeAllOf(tracks); },
                                [&] { return TrackStore(db).removeLyricsOf(tracks); },
                                [&] { return TrackStore(db).removeAllOfAlbums(albums); },
                                // A loan's notes carry the ID of the album that is lent.
                                [&] { return NoteStore(db, NoteStore::Owner::Loan).removeAllOf(albums); },
                                [&] { return LoanStore(db).removeAllOf(albums); },
                                [&] { return NoteStore(db, NoteStore::Owner::Album).removeAllOf(albums); },
                                [&] { return MusicianStore(db, MusicianStore::Owner::Album).removeAllOf(albums); },
                                [&] { return AlbumStore(db).removeAll(albums); },
                            });
}

} // namespace

Outcome toldAs(const Result<Removal> &removal)
{
    if (!removal)
        return removal.error();
    switch (*removal) {
    case Removal::Gone: return DbError::make(DbError::RecordDeleted);
    case Removal::Changed: return DbError::make(DbError::RecordChanged);
    case Removal::Removed:
    case Removal::HasAlbums: break;
    }
    return {};
}

Result<Removal> DeleteTrackCascade(const Database &db, qint64 trackId, qint64 albumId, const ColumnValues &shown)
{
    return whileAsShown(db, Table::Tracks, trackId, shown, [&](Transaction &tx) -> Result<Removal> {
        // A track another program moved to another album meanwhile is no longer on the
        // album shown.
        const Lookup<TrackStore::Track> onAlbum = TrackStore(db).track(trackId, albumId);
        if (!onAlbum)
            return onAlbum.error();
        if (!*onAlbum)
            return Removal::Gone;
        const KeySet track = TrackStore::one(trackId);
        return removeDecided(tx, {
                                     [&] { return MusicianStore(db, MusicianStore::Owner::Track).removeAllOf(track); },
                                     [&] { return TrackStore(db).removeLyricsOf(track); },
                                     [&] { return TrackStore(db).removeAll(track); },
                                 });
    });
}

Outcome DeleteAlbumLoans(const Database &db, qint64 albumId) { return LoanStore(db).removeLoan(albumId); }

Outcome DeleteAlbumCascade(const Database &db, qint64 albumId)
{
    // The album's own ID, not a lookup in Albums: rows left by an album already gone go too.
    return deleteAlbums(db, AlbumStore::one(albumId));
}

Result<Removal> DeleteAlbumAsShown(const Database &db, qint64 albumId, const ColumnValues &shown)
{
    return whileAsShown(db, Table::Albums, albumId, shown, [&](Transaction &tx) {
        return removeDecided(tx, {[&] { return DeleteAlbumCascade(db, albumId); }});
    });
}

Outcome DeleteArtistAlbumsCascade(const Database &db, qint64 artistId)
{
    return deleteAlbums(db, AlbumStore::ofArtist(artistId));
}

Result<Removal> DeleteArtistCascade(const Database &db, qint64 artistId, ArtistAlbums albums, const ColumnValues &shown)
{
    // No album can be added for the artist, nor the artist deleted or renamed, between
    // what is read here and what it decides.
    return whileAsShown(db, Table::Artists, artistId, shown, [&](Transaction &tx) -> Result<Removal> {
        // Not knowing whether the artist has albums is no "none": nothing is deleted.
        const Result<bool> hasAlbums = AlbumStore(db).hasAlbumsBy(artistId);
        if (!hasAlbums.ok())
            return hasAlbums.error();
        if (*hasAlbums && albums == ArtistAlbums::Refuse)
            return Removal::HasAlbums;
        return removeDecided(tx, {
                                     [&] { return *hasAlbums ? DeleteArtistAlbumsCascade(db, artistId) : Outcome(); },
                                     [&] { return NoteStore(db, NoteStore::Owner::Artist).removeAllOf(artistId); },
                                     [&] { return ArtistStore(db).remove(artistId); },
                                 });
    });
}
