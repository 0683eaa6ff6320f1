#pragma once

#include <QString>
#include <QVariant>

// The record whose media a record window's Photo, Sound or Video button asks for, handed to
// the media window as a value: which kind of media ("AlbumsPhoto", "AlbumsSound",
// "AlbumsVideo", "ArtistsPhoto", "TracksSound", "TracksVideo"), the record's ID (invalid:
// the window shows no record) and its name as the window shows it.
struct MediaRequest
{
    QString kind;
    QVariant id;
    QString name;
};

// The media window as its openers see it.
class MediaWindow
{
public:
    static constexpr const char *kName = "frmMultimedia";
    virtual ~MediaWindow() = default;
    // Serves the record and kind asked for; the same record and kind again are only brought
    // forward.
    virtual void serveRequest(const MediaRequest &request) = 0;
};

// The media window, modeless, serving the request: loaded for it, or brought forward to
// serve it when it is open already.
void OpenMediaWindow(const MediaRequest &request);
