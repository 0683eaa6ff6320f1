/*
 * Asks the album store whether the catalogue holds an album, and tells the user when it does not.
 */
#include "AlbumGuard.h"

#include "AppState.h"
#include "platform/forms/MessageService.h"
#include "stores/AlbumStore.h"

bool AlbumsRecordedFor(const QString &screen)
{
    const Result<bool> albums = AlbumStore(App().CatalogDatabase).hasAlbums();
    // An unreadable catalogue gets its own message and false, never the no-album one.
    if (!albums.ok()) {
        TellUnreadable(albums.error());
        return false;
    }
    if (!*albums)
        MsgBox(QStringLiteral("There must be at least one Album recorded by this Catalog\n"
                              "before you are able to open the %1.")
                   .arg(screen),
               Vb::Information | Vb::OKOnly);
    return *albums;
}
