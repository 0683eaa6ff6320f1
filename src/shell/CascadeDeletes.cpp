#include "CascadeDeletes.h"

#include "platform/db/Transaction.h"

namespace {

// Runs a delete; a table that the catalogue does not have deletes nothing.
bool run(Database &db, const QString &sql, qint64 id)
{
    if (db.exec(sql, {id}))
        return true;
    return db.lastError().number == DbError::TableNotFound;
}

// The IDs of the rows that a query selects, or nothing when its table is missing.
bool ids(Database &db, const QString &sql, qint64 id, QList<qint64> *out)
{
    const QueryResult r = db.query(sql, {id});
    if (!r.ok())
        return r.error.number == DbError::TableNotFound;
    for (const QVariantList &row : r.rows)
        out->append(row.value(0).toLongLong());
    return true;
}

} // namespace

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

bool DeleteAlbumLoans(Database &db, qint64 albumId)
{
    Transaction tx(db);
    if (!tx.isActive())
        return false;
    const bool ok = run(db, QStringLiteral("DELETE FROM LoanNotes WHERE LoanID = ?"), albumId)
        && run(db,
               QStringLiteral("DELETE FROM Loans WHERE rowid = (SELECT rowid FROM Loans WHERE Album = ? "
                              "ORDER BY rowid LIMIT 1)"),
               albumId);
    return ok && tx.commit();
}

bool DeleteAlbumCascade(Database &db, qint64 albumId)
{
    Transaction tx(db);
    if (!tx.isActive())
        return false;

    QList<qint64> tracks;
    if (!ids(db, QStringLiteral("SELECT ID FROM Tracks WHERE Album = ?"), albumId, &tracks))
        return false;
    for (qint64 track : std::as_const(tracks))
        if (!DeleteTrackCascade(db, track))
            return false;

    // One call per loan row the album has now: each takes the notes and one loan.
    QList<qint64> loans;
    if (!ids(db, QStringLiteral("SELECT Album FROM Loans WHERE Album = ?"), albumId, &loans))
        return false;
    for (qint64 album : std::as_const(loans))
        if (!DeleteAlbumLoans(db, album))
            return false;

    const bool ok = run(db, QStringLiteral("DELETE FROM AlbumNotes WHERE AlbumID = ?"), albumId)
        && run(db, QStringLiteral("DELETE FROM AlbumMusicians WHERE AlbumID = ?"), albumId)
        && run(db, QStringLiteral("DELETE FROM Albums WHERE ID = ?"), albumId);
    return ok && tx.commit();
}
