#pragma once

#include <QVariant>

#include <optional>

// What the windows that hang on a record window are opened for: the record shown there,
// none when it shows none.

// The ID a record window shows, as a request carries it.
inline std::optional<qint64> requestedRecord(const QVariant &shownId)
{
    bool numbered = false;
    const qint64 id = shownId.toLongLong(&numbered);
    return shownId.isValid() && numbered ? std::optional<qint64>(id) : std::nullopt;
}

// The musicians of an album.
struct AlbumMusiciansRequest
{
    static constexpr const char *kWindow = "frmAlbumMusicians";
    std::optional<qint64> album;
};

// The musicians of a track.
struct TrackMusiciansRequest
{
    static constexpr const char *kWindow = "frmTrackMusicians";
    std::optional<qint64> track;
};

// The lyrics of a track.
struct LyricsRequest
{
    static constexpr const char *kWindow = "frmLyrics";
    std::optional<qint64> track;
};

// The track window opened by the album window: it moves to the album shown there once it
// has loaded. It always loads afresh for it: one open is closed first.
struct TracksRequest
{
    static constexpr const char *kWindow = "frmTracksEntry";
    static constexpr bool kAfresh = true;
    std::optional<qint64> album;
};
