#pragma once

#include "OutlineView.h"

// The view as the View menu opens it: a new one for each request, beside those open.
struct AlbumViewRequest
{
    static constexpr const char *kWindow = "frmAlbumView";
    static constexpr bool kNewEach = true;
};

// Every album by the initial of its title; the picked album's tracks in the grid.
class frmAlbumView : public OutlineView
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmAlbumView";
    frmAlbumView();

    QFrame *const pnlAlbums;

protected:
    void ResetDetailGrid() override;
    void FillDetailGrid() override;
    void resizeColumns() override;
    Result<std::optional<DetailRows>> readDetail(const QVariant &albumId) const override;

private:
    QList<int> columnWidths() const;
};
