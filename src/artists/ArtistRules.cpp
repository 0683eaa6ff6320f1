#include "ArtistRules.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "shell/CascadeDeletes.h"
#include "shell/SharedRoutines.h"
#include "stores/ArtistStore.h"
#include "stores/NoteStore.h"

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

Outcome deleteArtist(const Database &db, qint64 artistId, bool withAlbums)
{
    // One transaction around the albums' own: an artist is never left half deleted, nor
    // deleted while an album that could not go still names it.
    Transaction tx(db);
    if (const Outcome open = tx.opened(); !open)
        return open;
    if (withAlbums)
        if (const Outcome albums = DeleteArtistAlbumsCascade(db, artistId); !albums)
            return albums;
    if (const Outcome notes = NoteStore(db, NoteStore::Owner::Artist).removeAllOf(artistId); !notes)
        return notes;
    if (const Outcome artist = ArtistStore(db).remove(artistId); !artist)
        return artist;
    return tx.commit();
}

} // namespace ArtistRules
