#include "CascadeDeletes.h"

#include "platform/db/Transaction.h"
#include "stores/LoanStore.h"

namespace {

// Runs a delete; a table that the catalogue does not have deletes nothing.
bool run(Database &db, const QString &sql, qint64 key)
{
    if (db.exec(sql, {key}))
        return true;
    return db.lastError().number == DbError::TableNotFound;
}

// Deletes every album of a set with everything that hangs on it, one statement per
// table: an artist with a thousand albums costs as many statements as one album does.
bool deleteAlbumSet(Database &db, const QString &albums, qint64 key)
{
    Transaction tx(db);
    if (!tx.isActive())
        return false;
    for (const QString &sql : AlbumSetDeletes(albums))
        if (!run(db, sql, key))
            return false;
    return tx.commit();
}

} // namespace

QStringList AlbumSetDeletes(const QString &albums)
{
    const QString tracks = QStringLiteral("(SELECT ID FROM Tracks WHERE Album IN %1)").arg(albums);
    return {
        QStringLiteral("DELETE FROM TrackMusicians WHERE TrackID IN %1").arg(tracks),
        QStringLiteral("DELETE FROM Lyrics WHERE Track IN %1").arg(tracks),
        QStringLiteral("DELETE FROM Tracks WHERE Album IN %1").arg(albums),
        // A loan's notes carry the ID of the album that is lent.
        QStringLiteral("DELETE FROM LoanNotes WHERE LoanID IN %1").arg(albums),
        QStringLiteral("DELETE FROM Loans WHERE Album IN %1").arg(albums),
        QStringLiteral("DELETE FROM AlbumNotes WHERE AlbumID IN %1").arg(albums),
        QStringLiteral("DELETE FROM AlbumMusicians WHERE AlbumID IN %1").arg(albums),
        QStringLiteral("DELETE FROM Albums WHERE ID IN %1").arg(albums),
    };
}

bool DeleteTrackCascade(Database &db, qint64 trackId)
{
    Transaction tx(db);
    if (!tx.isActive())
        return false;
    const bool ok = run(db, QStringLiteral("DELETE FROM TrackMusicians WHERE TrackID = ?"), trackId)
        && run(db, QStringLiteral("DELETE FROM Lyrics WHERE Track = ?"), trackId)
        && run(db, QStringLiteral("DELETE FROM Tracks WHERE ID = ?"), trackId);
    return ok && tx.commit();
}

bool DeleteAlbumLoans(Database &db, qint64 albumId) { return LoanStore(db).removeLoan(albumId); }

bool DeleteAlbumCascade(Database &db, qint64 albumId)
{
    // The album's own ID, not a lookup in Albums: rows left by an album already gone go too.
    return deleteAlbumSet(db, QStringLiteral("(?1)"), albumId);
}

QString ArtistAlbumSet() { return QStringLiteral("(SELECT ID FROM Albums WHERE ArtistID = ?1)"); }

bool DeleteArtistAlbumsCascade(Database &db, qint64 artistId) { return deleteAlbumSet(db, ArtistAlbumSet(), artistId); }
