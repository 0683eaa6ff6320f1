#pragma once

#include "records/MusiciansWindow.h"

// The musicians who play on one track, each with the instruments played: the track the
// track window served it with as it opened it.
class frmTrackMusicians : public MusiciansWindow
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmTrackMusicians";
    frmTrackMusicians();

    QLabel *lblTrack = nullptr;

protected:
    Result<bool> readHeading(qint64 trackId) override;
    void clearHeading() override;
};
