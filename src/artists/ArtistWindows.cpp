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
    forms.windows().registerFactory(QString::fromLatin1(frmArtists::kName), [] { return new frmArtists; });
    forms.windows().registerFactory(QString::fromLatin1(frmAlbumList::kName), [] { return new frmAlbumList; });
    forms.windows().registerFactory(QString::fromLatin1(frmNotes::kName), [] { return new frmNotes; });
    forms.windows().registerFactory(QString::fromLatin1(frmCategory::kName), [] { return new frmCategory; });
    forms.windows().registerFactory(QString::fromLatin1(frmMedium::kName), [] { return new frmMedium; });
}
