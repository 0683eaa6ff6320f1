#include "AlbumWindows.h"

#include "AlbumRules.h"
#include "frmAlbumEntry.h"
#include "frmAlbumMusicians.h"
#include "platform/forms/Asked.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"

void OpenAlbumEntry()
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

void RegisterAlbumWindows()
{
    RegisterWindow<frmAlbumEntry, AlbumEntryRequest>();
    RegisterWindow<frmAlbumMusicians, AlbumMusiciansRequest>();
}
