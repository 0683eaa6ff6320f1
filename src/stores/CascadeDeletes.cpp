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

// Runs the steps in order in one transaction: all of them, or at the first that fails
// none of them, with that step's error.
Outcome allOrNothing(const Database &db, std::initializer_list<Step> steps)
{
    Transaction tx(db);
    if (const Outcome open = tx.opened(); !open)
        return open;
    for (const Step &step : steps)
        if (const Outcome done = step(); !done)
            return done;
    return tx.commit();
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

Outcome DeleteTrackCascade(const Database &db, qint64 trackId)
{
    const KeySet track = TrackStore::one(trackId);
    return allOrNothing(db, {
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

Outcome DeleteArtistCascade(const Database &db, qint64 artistId, bool withAlbums)
{
    return allOrNothing(db, {
                                [&] { return withAlbums ? DeleteArtistAlbumsCascade(db, artistId) : Outcome(); },
                                [&] { return NoteStore(db, NoteStore::Owner::Artist).removeAllOf(artistId); },
                                [&] { return ArtistStore(db).remove(artistId); },
                            });
}
