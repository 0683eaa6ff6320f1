#include "ViewWindows.h"

#include "frmAlbumView.h"
#include "frmArtistView.h"
#include "frmMusicianView.h"
#include "frmTrackView.h"

#include "platform/forms/Forms.h"

void RegisterViewWindows()
{
    Forms &forms = Forms::runtime();
    forms.windows().registerFactory(QString::fromLatin1(frmAlbumView::kName), [] { return new frmAlbumView; });
    forms.windows().registerFactory(QString::fromLatin1(frmArtistView::kName), [] { return new frmArtistView; });
    forms.windows().registerFactory(QString::fromLatin1(frmTrackView::kName), [] { return new frmTrackView; });
    forms.windows().registerFactory(QString::fromLatin1(frmMusicianView::kName), [] { return new frmMusicianView; });
}
