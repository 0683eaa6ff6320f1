#include "SearchWindows.h"

#include "frmAlbumSelect.h"
#include "frmArtistSelect.h"
#include "frmFind.h"
#include "frmMany.h"
#include "frmSGrid.h"
#include "frmSort.h"
#include "frmSoundex.h"
#include "frmTrackSelect.h"
#include "platform/forms/Forms.h"

namespace {

template<typename T> void registerWindow(Forms &forms)
{
    forms.windows().registerFactory(QString::fromLatin1(T::kName), [] { return new T; });
}

} // namespace

void RegisterSearchWindows()
{
    Forms &forms = Forms::runtime();
    registerWindow<frmAlbumSelect>(forms);
    registerWindow<frmTrackSelect>(forms);
    registerWindow<frmArtistSelect>(forms);
    registerWindow<frmSort>(forms);
    registerWindow<frmSGrid>(forms);
    registerWindow<frmFind>(forms);
    registerWindow<frmMany>(forms);
    registerWindow<frmSoundex>(forms);
}
