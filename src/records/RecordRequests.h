#pragma once

#include <QVariant>

#include <optional>

// What the windows that hang on a record window are opened for: the record shown there.

inline std::optional<qint64> requestedRecord(const QVariant &shownId)
{
    bool numbered = false;
    const qint64 id = shownId.toLongLong(&numbered);
    return shownId.isValid() && numbered ? std::optional<qint64>(id) : std::nullopt;
}

struct AlbumMusiciansRequest
{
    static constexpr const char *kWindow = "frmAlbumMusicians";
    std::optional<qint64> album;
};

struct TrackMusiciansRequest
{
    static constexpr const char *kWindow = "frmTrackMusicians";
    std::optional<qint64> track;
};

struct LyricsRequest
{
    static constexpr const char *kWindow = "frmLyrics";
    std::optional<qint64> track;
};

// The track window always loads afresh for the album window: one open is closed first.
struct TracksRequest
{
    static constexpr const char *kWindow = "frmTracksEntry";
    static constexpr bool kAfresh = true;
    std::optional<qint64> album;
};
