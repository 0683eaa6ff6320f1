/*
 * Opens the album window only once AlbumRules finds the catalogue readable and its medium,
 * category and artist tables each holding a row, and registers both album windows with their
 * request types.
 */
#include "AlbumWindows.h"

#include "AlbumRules.h"
#include "frmAlbumEntry.h"
#include "frmAlbumMusicians.h"
#include "platform/forms/Asked.h"
#include "platform/forms/MessageService.h"

void OpenAlbumEntry(const Database &db)
{
    const Result<AlbumRules::Missing> missing = AlbumRules::missingChoices(db);
    if (!missing) {
        TellUnreadable(missing.error());
        return;
    }
    // An empty refusal means none of the three tables is empty; otherwise the user is told which
    // are, and nothing opens.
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
