#pragma once

#include "records/MusiciansWindow.h"

// The musicians who play on one track, each with the instruments played: the track the
// track window shows when this window opens.
class frmTrackMusicians : public MusiciansWindow
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmTrackMusicians";
    frmTrackMusicians();

    QLabel *lblTrack = nullptr;

protected:
    QVariant takeRecordFromOpener() override;
    Result<bool> readHeading(qint64 trackId) override;
    void clearHeading() override;
};
