#pragma once

// The track window as the Data Entry menu opens it: as it is, the one open brought forward
// on the album it shows (the album window's request opens it afresh on its album).
struct TrackEntryRequest
{
    static constexpr const char *kWindow = "frmTracksEntry";
};
