#include "ArtistRules.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "shell/CascadeDeletes.h"
#include "shell/SharedRoutines.h"

namespace ArtistRules {

QString singleBlank(const QString &text) { return TrimBlanks(text).isEmpty() ? QStringLiteral(" ") : text; }

QString deleteQuestion(const QString &name) { return QStringLiteral("Do you wish to delete %1?").arg(name); }

QString restrictedRefusal()
{
    return QStringList{QStringLiteral("This Artist may not be deleted at this time as 1) the Artist appears"),
                       QStringLiteral("on Albums recorded in this Catalog, and 2) the Delete Method"),
                       QStringLiteral("for the program is currently set to \"Restricted\"."),
                       QStringLiteral("Do you wish to view the Albums on which the Artist appears?")}
        .join(u'\n');
}

QString cascadingWarning()
{
    return QStringList{QStringLiteral("This Artist currently appears on Albums recorded in this Catalog."),
                       QStringLiteral("As the program's Delete Method is set to 'Cascading', all Albums"),
                       QStringLiteral("(other than compilation Albums) on which this Artist appears will"),
                       QStringLiteral("be deleted if the Artist is deleted."),
                       QString(),
                       QStringLiteral("Do you still wish to delete this Artist?")}
        .join(u'\n');
}

bool deleteArtist(Database &db, qint64 artistId, bool withAlbums)
{
    // One transaction around the albums' own: an artist is never left half deleted, nor
    // deleted while an album that could not go still names it.
    Transaction tx(db);
    if (!tx.isActive())
        return false;
    if (withAlbums && !DeleteArtistAlbumsCascade(db, artistId))
        return false;
    const bool ok = db.exec(QStringLiteral("DELETE FROM ArtistNotes WHERE ArtistID = ?"), {artistId})
        && db.exec(QStringLiteral("DELETE FROM Artists WHERE ID = ?"), {artistId});
    return ok && tx.commit();
}

bool renameCopies(Database &db, const QString &oldName, const QString &newName)
{
    return db.exec(QStringLiteral("UPDATE Albums SET Artist = ? WHERE Artist = ?"), {newName, oldName})
        && db.exec(QStringLiteral("UPDATE Tracks SET Artist = ? WHERE Artist = ?"), {newName, oldName});
}

} // namespace ArtistRules
