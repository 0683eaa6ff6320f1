#include "AlbumWindows.h"

#include "AlbumRules.h"
#include "frmAlbumEntry.h"
#include "frmAlbumMusicians.h"
#include "platform/forms/Asked.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"

namespace {

// Data Entry > Albums: the album window, on a catalogue that can take new albums.
void openAlbumEntry()
{
    const Result<AlbumRules::Missing> missing = AlbumRules::missingChoices(App().CatalogDatabase);
    if (!missing) {
        TellUnreadable(missing.error());
        return;
    }
    const QString refusal = AlbumRules::addRefusal(*missing);
    if (!refusal.isEmpty()) {
        MsgBox(refusal, Vb::Information | Vb::OKOnly);
        return;
    }
    Open(AlbumEntryRequest{}); // one that cannot open leaves the item as it was
}

} // namespace

void RegisterAlbumWindows()
{
    RegisterWindow<frmAlbumEntry, AlbumEntryRequest>();
    RegisterWindow<frmAlbumMusicians, AlbumMusiciansRequest>();
    Forms::runtime().windows().registerCommand(QStringLiteral("mnuAlbums_Click"), openAlbumEntry);
}
