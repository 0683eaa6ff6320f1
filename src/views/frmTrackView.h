#pragma once

#include "OutlineView.h"

// The view as the View menu opens it: a new one for each request, beside those open.
struct TrackViewRequest
{
    static constexpr const char *kWindow = "frmTrackView";
    static constexpr bool kNewEach = true;
};

// Every distinct track title by its initial; every track bearing the picked title, with
// its album, in the grid.
class frmTrackView : public OutlineView
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmTrackView";
    frmTrackView();

    QFrame *const pnlTracks;

protected:
    void ResetDetailGrid() override;
    void FillDetailGrid() override;
    void resizeColumns() override;
    Result<std::optional<DetailRows>> readDetail(const QVariant &title) const override;
    bool closesWhenTreeEmpty() const override { return true; }
};
