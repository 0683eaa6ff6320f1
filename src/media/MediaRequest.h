#pragma once

#include <QString>

#include <optional>

// The media window: the kind of media asked for, the record it is attached to (none: the
// window shows no record) and that record's name as its opener shows it.
struct MediaRequest
{
    static constexpr const char *kWindow = "frmMultimedia";
    enum class Kind { AlbumsPhoto, AlbumsSound, AlbumsVideo, ArtistsPhoto, TracksSound, TracksVideo };
    Kind kind;
    std::optional<qint64> record;
    QString name = {};
};
