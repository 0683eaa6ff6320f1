#pragma once

#include "OutlineView.h"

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
