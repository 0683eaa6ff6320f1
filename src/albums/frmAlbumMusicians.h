#pragma once

#include "records/MusiciansWindow.h"

// The musicians who play on one album, each with the instruments they play: the album the
// album window served it with as it opened it.
class frmAlbumMusicians : public MusiciansWindow, public Serves<AlbumMusiciansRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = AlbumMusiciansRequest::kWindow;
    frmAlbumMusicians();

    void serve(const AlbumMusiciansRequest &request) override { serveRecord(request.album); }

protected:
    Lookup<QStringList> readHeading(qint64 albumId) const override;
};
