#pragma once

// The views the View menu opens: a new one for each request, beside those open.

struct AlbumViewRequest
{
    static constexpr const char *kWindow = "frmAlbumView";
    static constexpr bool kNewEach = true;
};

struct ArtistViewRequest
{
    static constexpr const char *kWindow = "frmArtistView";
    static constexpr bool kNewEach = true;
};

struct MusicianViewRequest
{
    static constexpr const char *kWindow = "frmMusicianView";
    static constexpr bool kNewEach = true;
};

struct TrackViewRequest
{
    static constexpr const char *kWindow = "frmTrackView";
    static constexpr bool kNewEach = true;
};
