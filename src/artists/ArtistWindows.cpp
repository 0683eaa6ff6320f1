#include "ArtistWindows.h"

#include "frmAlbumList.h"
#include "frmArtists.h"
#include "frmCategory.h"
#include "frmMedium.h"
#include "frmNotes.h"
#include "platform/forms/Asked.h"

void RegisterArtistWindows()
{
    RegisterWindow<frmArtists>();
    RegisterWindow<frmAlbumList, AlbumListRequest>();
    RegisterWindow<frmNotes, NotesRequest>();
    RegisterWindow<frmCategory>();
    RegisterWindow<frmMedium>();
}
