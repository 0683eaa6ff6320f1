#pragma once

#include "OutlineView.h"

class QRadioButton;

// The view as the View menu opens it: a new one for each request, beside those open.
struct ArtistViewRequest
{
    static constexpr const char *kWindow = "frmArtistView";
    static constexpr bool kNewEach = true;
};

// Every artist by initial; for the picked artist, the tracks credited to the name or the
// albums holding such a track, as the option buttons choose.
class frmArtistView : public OutlineView
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmArtistView";
    frmArtistView();

    QFrame *const pnlArtists;
    QRadioButton *optTracks = nullptr;
    QRadioButton *optAlbums = nullptr;

protected:
    void ResetDetailGrid() override;
    void FillDetailGrid() override;
    void resizeColumns() override;
    Result<std::optional<DetailRows>> readDetail(const QVariant &artistId) const override;

private:
    bool tracksMode() const;
    QList<int> layoutWidths() const;
};
