#pragma once

#include "platform/db/Result.h"

#include <QtGlobal>

class Database;

// Deleting a record of the catalogue together with everything that hangs on it: each store
// deletes from its own tables, and these routines put the stores' deletes in order inside
// one transaction, which nests inside a caller's (deleting an artist wraps its albums'). A
// table an older catalogue lacks, or rows already gone, count as nothing to delete; any
// other failure undoes the whole delete and carries the engine's error.

// The album's tracks (each with its musicians and lyrics), its loans with their notes,
// its notes and musicians, then the album itself.
Outcome DeleteAlbumCascade(const Database &db, qint64 albumId);

// The same for every album whose ArtistID is the artist's, all in one pass.
Outcome DeleteArtistAlbumsCascade(const Database &db, qint64 artistId);

// The track's musicians and lyrics, then the track.
Outcome DeleteTrackCascade(const Database &db, qint64 trackId);

// Every loan note of the album and one of its loans.
Outcome DeleteAlbumLoans(const Database &db, qint64 albumId);

// The artist's notes and the artist, and first, with `withAlbums`, every album of the
// artist with everything on it, in the one transaction: an artist is never left half
// deleted, nor deleted while an album that could not go still names it.
Outcome DeleteArtistCascade(const Database &db, qint64 artistId, bool withAlbums);
