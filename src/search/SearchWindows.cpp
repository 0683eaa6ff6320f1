/*
 * Pairs each of the eight search and selection window classes with the request type it answers,
 * through RegisterWindow, in a single call that takes no arguments.
 */
#include "SearchWindows.h"

#include "frmAlbumSelect.h"
#include "frmArtistSelect.h"
#include "frmFind.h"
#include "frmMany.h"
#include "frmSGrid.h"
#include "frmSort.h"
#include "frmSoundex.h"
#include "frmTrackSelect.h"
#include "platform/forms/Asked.h"

void RegisterSearchWindows()
{
    RegisterWindow<frmAlbumSelect, AlbumSelectionRequest>();
    RegisterWindow<frmTrackSelect, TrackSelectionRequest>();
    RegisterWindow<frmArtistSelect, ArtistSelectionRequest>();
    RegisterWindow<frmSort, SortRequest>();
    RegisterWindow<frmSGrid, GridSearchRequest>();
    RegisterWindow<frmFind, FindRequest>();
    RegisterWindow<frmMany, AlbumOfTrackRequest>();
    RegisterWindow<frmSoundex, SoundexRequest>();
}
