/*
 * Registers the artist folder's five windows, each paired with the request type that opens it.
 */
#include "ArtistWindows.h"

#include "frmAlbumList.h"
#include "frmArtists.h"
#include "frmCategory.h"
#include "frmMedium.h"
#include "frmNotes.h"
#include "platform/forms/Asked.h"

void RegisterArtistWindows()
{
    RegisterWindow<frmArtists, ArtistsRequest>();
    RegisterWindow<frmAlbumList, AlbumListRequest>();
    RegisterWindow<frmNotes, NotesRequest>();
    RegisterWindow<frmCategory, CategoriesRequest>();
    RegisterWindow<frmMedium, MediumsRequest>();
}
