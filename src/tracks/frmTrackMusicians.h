#pragma once

#include "records/MusiciansWindow.h"

// The musicians who play on one track, each with the instruments played: the track the
// track window served it with as it opened it.
class frmTrackMusicians : public MusiciansWindow, public Serves<TrackMusiciansRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = TrackMusiciansRequest::kWindow;
    frmTrackMusicians();

    void serve(const TrackMusiciansRequest &request) override { serveRecord(request.track); }

    QLabel *lblTrack = nullptr;

protected:
    Lookup<QStringList> readHeading(qint64 trackId) const override;
    QList<QLabel *> headingLabels() const override;
};
