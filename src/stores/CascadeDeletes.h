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

// What a delete that decides for itself did: the record removed; nothing written because
// the artist still has albums and they were not to go; or nothing, the record no longer
// being where it was shown (deleted, or a track moved to another album).
enum class Removal { Removed, HasAlbums, Gone };

// The track's musicians and lyrics, then the track, while the track is still on the album:
// Gone, and nothing written, once it is not.
[[nodiscard]] Result<Removal> DeleteTrackCascade(const Database &db, qint64 trackId, qint64 albumId);

// Every loan note of the album and one of its loans.
Outcome DeleteAlbumLoans(const Database &db, qint64 albumId);

// The artist's notes and the artist, and first, with DeleteWith, every album of the artist
// with everything on it, in the one transaction: an artist is never left half deleted, nor
// deleted while an album that could not go still names it. Whether the artist is still
// stored and whether it has albums are read inside that transaction, which holds the file
// against other writers from its start: an album another program adds while the user is
// asked is found here. Gone, or (Refuse) HasAlbums, write nothing.
enum class ArtistAlbums { Refuse, DeleteWith };
[[nodiscard]] Result<Removal> DeleteArtistCascade(const Database &db, qint64 artistId, ArtistAlbums albums);
