#include "AlbumWindows.h"

#include "AlbumRules.h"
#include "frmAlbumEntry.h"
#include "frmAlbumMusicians.h"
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
    Form *window = Forms::runtime().get(QString::fromLatin1(frmAlbumEntry::kName));
    if (!window)
        return; // the item stays as it was
    window->Show();
}

} // namespace

void RegisterAlbumWindows()
{
    Forms &forms = Forms::runtime();
    forms.windows().registerFactory(QString::fromLatin1(frmAlbumEntry::kName), [] { return new frmAlbumEntry; });
    forms.windows().registerFactory(QString::fromLatin1(frmAlbumMusicians::kName),
                                    [] { return new frmAlbumMusicians; });
    forms.windows().registerCommand(QStringLiteral("mnuAlbums_Click"), openAlbumEntry);
}
