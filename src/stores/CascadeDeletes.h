#pragma once

#include "platform/db/Result.h"
#include "platform/db/Rows.h"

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
// the artist still has albums and they were not to go; nothing, the record no longer being
// where it was shown (deleted, or a track moved to another album); or nothing, the row
// where it was shown holding another record now (changed by another program, or another
// record given its ID). What hangs on a record goes with it, never what hangs on another
// in its place: each decides inside the transaction that deletes, which holds the file
// against other writers from its start.
enum class Removal { Removed, HasAlbums, Gone, Changed };
// How a window tells a delete that removed nothing for the record's sake: RecordDeleted
// (Gone), RecordChanged (Changed), or the engine's error; done otherwise.
Outcome toldAs(const Result<Removal> &removal);

// The album shown with everything on it (as DeleteAlbumCascade), while the row of its ID
// is still the album the window showed: `shown` holds its identity (AlbumStore::identity)
// as shown.
[[nodiscard]] Result<Removal> DeleteAlbumAsShown(const Database &db, qint64 albumId, const ColumnValues &shown);

// The track's musicians and lyrics, then the track, while the track is still on the album
// (Gone, and nothing written, once it is not) and holds `shown` (its title as shown;
// Changed, nothing written, when it holds another; none shown: whatever it holds).
[[nodiscard]] Result<Removal> DeleteTrackCascade(const Database &db, qint64 trackId, qint64 albumId,
                                                 const ColumnValues &shown = {});

// Every loan note of the album and one of its loans.
Outcome DeleteAlbumLoans(const Database &db, qint64 albumId);

// The artist's notes and the artist, and first, with DeleteWith, every album of the artist
// with everything on it, in the one transaction: an artist is never left half deleted, nor
// deleted while an album that could not go still names it. Whether the artist is still
// stored and whether it has albums are read inside that transaction, which holds the file
// against other writers from its start: an album another program adds while the user is
// asked is found here, and an artist renamed meanwhile (`shown`: its identity as shown,
// ArtistStore::identity; none: whatever its row holds) is not deleted. Gone, Changed, or
// (Refuse) HasAlbums, write nothing.
enum class ArtistAlbums { Refuse, DeleteWith };
[[nodiscard]] Result<Removal> DeleteArtistCascade(const Database &db, qint64 artistId, ArtistAlbums albums,
                                                  const ColumnValues &shown = {});
