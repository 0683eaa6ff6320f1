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

Result<Removal> DeleteTrackCascade(const Database &db, qint64 trackId, qint64 albumId)
{
    // Held from the look to the commit: a track another program moves meanwhile waits for
    // the delete, or has moved before it looks.
    Transaction tx(db, Transaction::Lock::AtStart);
    if (const Outcome open = tx.opened(); !open)
        return open.error();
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
}

Outcome DeleteAlbumLoans(const Database &db, qint64 albumId) { return LoanStore(db).removeLoan(albumId); }

Outcome DeleteAlbumCascade(const Database &db, qint64 albumId)
{
    // The album's own ID, not a lookup in Albums: rows left by an album already gone go too.
    return deleteAlbums(db, AlbumStore::one(albumId));
}

Outcome DeleteArtistAlbumsCascade(const Database &db, qint64 artistId)
{
    return deleteAlbums(db, AlbumStore::ofArtist(artistId));
}

Result<Removal> DeleteArtistCascade(const Database &db, qint64 artistId, ArtistAlbums albums)
{
    // Held from the look to the commit: no album can be added for the artist, nor the
    // artist deleted, between what is read here and what it decides.
    Transaction tx(db, Transaction::Lock::AtStart);
    if (const Outcome open = tx.opened(); !open)
        return open.error();
    const Result<bool> stored = ArtistStore(db).isStored(artistId);
    if (!stored.ok())
        return stored.error();
    if (!*stored)
        return Removal::Gone;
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
}
