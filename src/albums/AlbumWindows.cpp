#include "AlbumWindows.h"

#include "frmAlbumEntry.h"
#include "frmAlbumMusicians.h"
#include "platform/forms/Forms.h"

void RegisterAlbumWindows()
{
    Forms &forms = Forms::runtime();
    forms.registerFactory(QString::fromLatin1(frmAlbumEntry::kName), [] { return new frmAlbumEntry; });
    forms.registerFactory(QString::fromLatin1(frmAlbumMusicians::kName), [] { return new frmAlbumMusicians; });
}
