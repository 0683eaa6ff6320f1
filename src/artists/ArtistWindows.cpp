#include "ArtistWindows.h"

#include "frmAlbumList.h"
#include "frmArtists.h"
#include "frmCategory.h"
#include "frmMedium.h"
#include "frmNotes.h"
#include "platform/forms/Forms.h"

void RegisterArtistWindows()
{
    Forms &forms = Forms::runtime();
    forms.registerFactory(QString::fromLatin1(frmArtists::kName), [] { return new frmArtists; });
    forms.registerFactory(QString::fromLatin1(frmAlbumList::kName), [] { return new frmAlbumList; });
    forms.registerFactory(QString::fromLatin1(frmNotes::kName), [] { return new frmNotes; });
    forms.registerFactory(QString::fromLatin1(frmCategory::kName), [] { return new frmCategory; });
    forms.registerFactory(QString::fromLatin1(frmMedium::kName), [] { return new frmMedium; });
}
