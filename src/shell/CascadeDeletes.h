#pragma once

#include <QStringList>

class Database;

// Deleting a record of the catalogue together with everything that hangs on it. Each
// routine is one transaction, and nests inside a caller's (deleting an artist wraps
// several album deletes). A table an older catalogue lacks, or rows already gone, count
// as nothing to delete; any other failure undoes the whole delete and returns false.

// The album's tracks (each with its musicians and lyrics), its loans with their notes,
// its notes and musicians, then the album itself.
bool DeleteAlbumCascade(Database &db, qint64 albumId);

// The same for every album whose ArtistID is the artist's, all in one pass.
bool DeleteArtistAlbumsCascade(Database &db, qint64 artistId);

// The statements behind both, in their order: `albums` is the set of album IDs as SQL in
// parentheses, with ?1 for its key; the rows that refer to an album go before the album.
QStringList AlbumSetDeletes(const QString &albums);
// The set of an artist's albums, ?1 the artist's ID.
QString ArtistAlbumSet();

// The track's musicians and lyrics, then the track.
bool DeleteTrackCascade(Database &db, qint64 trackId);

// Every loan note of the album and one of its loans.
bool DeleteAlbumLoans(Database &db, qint64 albumId);
