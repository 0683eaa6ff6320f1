/*
 * Registers the track, track musicians and lyrics windows with the window run time, each with the
 * requests it answers.
 */
#include "TrackWindows.h"

#include "frmLyrics.h"
#include "frmTrackMusicians.h"
#include "frmTracksEntry.h"
#include "platform/forms/Asked.h"

void RegisterTrackWindows()
{
    RegisterWindow<frmTracksEntry, TracksRequest, TrackEntryRequest>();
    RegisterWindow<frmTrackMusicians, TrackMusiciansRequest>();
    RegisterWindow<frmLyrics, LyricsRequest>();
}
