#pragma once

#include "records/MusiciansWindow.h"

// The musicians who play on one album, each with the instruments they play: the album the
// album window served it with as it opened it.
class frmAlbumMusicians : public MusiciansWindow
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmAlbumMusicians";
    frmAlbumMusicians();

protected:
    Result<bool> readHeading(qint64 albumId) override;
};
