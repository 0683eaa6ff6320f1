// Deleting an artist: restricted while the artist has albums, or cascading through them.

#include "frmArtists.h"

#include "ArtistRules.h"
#include "frmAlbumList.h"
#include "platform/forms/Busy.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"
#include "stores/AlbumStore.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

void sayNotLocated()
{
    MsgBox(QStringLiteral("Artist cannot be located.\nNo deletion made."), Vb::Information | Vb::OKOnly);
}

} // namespace

bool frmArtists::deleteShown()
{
    // An artist another program has deleted is not asked about: it cannot be located.
    if (const RecordFollower::State now = shownNow(); now != RecordFollower::State::Shown) {
        if (now == RecordFollower::State::Gone)
            sayNotLocated();
        return false;
    }
    if (MsgBox(ArtistRules::deleteQuestion(txtName->text()), Vb::Question | Vb::YesNo | Vb::DefaultButton2) != Vb::Yes)
        return false;
    const qint64 artistId = shownId().toLongLong();
    Database &db = App().CatalogDatabase;
    const Result<bool> albums = AlbumStore(db).hasAlbumsBy(artistId);
    if (!albums.ok()) {
        // Not knowing whether the artist has albums is no "none": the delete method could
        // not be kept, so nothing is deleted.
        sayDeleteFailed(albums.error());
        return false;
    }
    const bool hasAlbums = *albums;
    if (hasAlbums) {
        if (App().RestrictedDeletes) {
            if (MsgBox(ArtistRules::restrictedRefusal(), Vb::Question | Vb::YesNo) == Vb::Yes)
                showAlbumList(artistId);
            return false;
        }
        if (MsgBox(ArtistRules::cascadingWarning(), Vb::Exclamation | Vb::YesNo | Vb::DefaultButton2) != Vb::Yes)
            return false;
    }
    const Result<bool> located = Data1->findEqual(Column::Artists::ID, artistId);
    if (!located.ok()) {
        sayDeleteFailed(located.error());
        return false;
    }
    if (!*located) {
        sayNotLocated();
        return false;
    }
    Outcome deleted;
    {
        // An artist with a thousand albums takes the engine a while to delete.
        const WaitCursor wait;
        deleted = ArtistRules::deleteArtist(db, artistId, hasAlbums);
    }
    if (!deleted)
        sayDeleteFailed(deleted.error());
    return deleted.ok();
}

void frmArtists::showAlbumList(qint64 artistId)
{
    if (auto *list = qobject_cast<frmAlbumList *>(Forms::runtime().get(QString::fromLatin1(frmAlbumList::kName))))
        list->showAlbumsOf(artistId);
}
