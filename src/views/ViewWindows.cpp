/*
 * Registers the album, artist, track and musician view windows, each with the request that opens a
 * new one beside those open.
 */
#include "ViewWindows.h"

#include "frmAlbumView.h"
#include "frmArtistView.h"
#include "frmMusicianView.h"
#include "frmTrackView.h"

#include "platform/forms/Asked.h"

void RegisterViewWindows()
{
    RegisterWindow<frmAlbumView, AlbumViewRequest>();
    RegisterWindow<frmArtistView, ArtistViewRequest>();
    RegisterWindow<frmTrackView, TrackViewRequest>();
    RegisterWindow<frmMusicianView, MusicianViewRequest>();
}
