#pragma once

// The grids the Grids menu opens: a new album, artist or track grid for each request,
// beside those open; the one custom grid, brought forward once open.

struct AlbumGridRequest
{
    static constexpr const char *kWindow = "frmAGrid";
    static constexpr bool kNewEach = true;
};

struct ArtistGridRequest
{
    static constexpr const char *kWindow = "frmArtistGrid";
    static constexpr bool kNewEach = true;
};

struct TrackGridRequest
{
    static constexpr const char *kWindow = "frmTGrid";
    static constexpr bool kNewEach = true;
};

struct CustomGridRequest
{
    static constexpr const char *kWindow = "frmCustomGrid";
};
