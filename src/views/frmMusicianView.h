#pragma once

#include "OutlineView.h"

// The view as the View menu opens it: a new one for each request, beside those open.
struct MusicianViewRequest
{
    static constexpr const char *kWindow = "frmMusicianView";
    static constexpr bool kNewEach = true;
};

// Every musician recorded on a track, by initial; the picked musician's tracks in the
// grid, read straight from the tracks and albums.
class frmMusicianView : public OutlineView
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmMusicianView";
    frmMusicianView();

    QFrame *const pnlAlbums;

protected:
    void ResetDetailGrid() override;
    void FillDetailGrid() override;
    void resizeColumns() override;
    Result<std::optional<DetailRows>> readDetail(const QVariant &name) const override;
    void tellDetailUnreadable(const DbError &error) const override;

private:
    int shareWidth() const { return shareOfGrid(gridWidth(), 3, 400); }
};
