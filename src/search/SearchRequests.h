#pragma once

#include "stores/TrackStore.h"

#include <QList>
#include <QString>

#include <optional>

// What the searches of the record windows are asked for, and what they answer. The window
// that asked moves itself to the record answered: no search reaches into a window.

// The find window: one list to choose a record from.
struct FindRequest
{
    static constexpr const char *kWindow = "frmFind";
    // Albums for the album window and the track window, tracks (answered by the album that
    // holds the track), artists, the albums that may be lent and those on loan.
    enum class List { Albums, TrackAlbums, Tracks, Artists, AlbumsToLend, AlbumsOnLoan };
    List list;

    // OK was pressed: the record chosen, or none when a track's album was not chosen (it is
    // on no album, or the user left the choice of its albums). The track window empties its
    // track either way.
    struct Found
    {
        std::optional<qint64> record;
    };
    using Answer = Found;
};

// The sound-alike search: the record chosen (for a track, the album that holds it).
struct SoundexRequest
{
    static constexpr const char *kWindow = "frmSoundex";
    enum class Of { Albums, TrackAlbums, Tracks, Artists };
    Of of;
    using Answer = qint64;
};

// The choice among the albums that hold the same track: the album chosen.
struct AlbumOfTrackRequest
{
    static constexpr const char *kWindow = "frmMany";
    QString track;
    QList<TrackStore::AlbumOfTrack> albums;
    using Answer = qint64;
};
