/*
 * Builds the track-title view on the shared outline base, with a seven-column grid and six fixed
 * headings. The reset sets every width and the alignment of two columns. The fill passes no
 * widths, so those widths stay. A resize shares the grid between columns 1 and 3 alone.
 */
#include "frmTrackView.h"

#include "platform/grid/FlexGrid.h"

namespace {

const OutlineView::Texts kTexts{
    " Tracks (View)",
    " Use to Expand the Track List ",
    " Use to Collapse the Track List ",
    " Use to Expand the Track List ",
    nullptr,
    "  Use to Show All Tracks in List ",
    "  Use to Filter Track List Display ",
    " Click a Checkmark to Expand Selection ",
    "The database contains no Tracks to view.",
};

const QStringList kHeadings{QStringLiteral("Album*"), QStringLiteral("Med."), QStringLiteral("Artist (Track)"),
                            QStringLiteral("Chart"),  QStringLiteral("Date"), QStringLiteral("Artist (Album)")};

} // namespace

frmTrackView::frmTrackView()
    : OutlineView(kName, kTexts, trackTitleItems(), ResizeMetrics{1250, 4380, 228, 4472}, "pnlTracks"),
      pnlTracks(listPanel())
{}

void frmTrackView::ResetDetailGrid()
{
    // Fixed widths: they stand until the next resize shares the grid out again.
    resetGrid(7, {400, 1500, 600, 1500, 600, 530, 1500}, kHeadings);
    Grid1->setColAlignment(4, Qt::AlignCenter);
    Grid1->setColAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
}

// An empty width list leaves the widths from the reset or the last resize in place.
void frmTrackView::FillDetailGrid() { fillGrid(7, {}, kHeadings, 1); }

void frmTrackView::resizeColumns()
{
    // A two-way share; the other five columns keep their fixed widths from the reset.
    const int share = shareOfGrid(gridWidth(), 2, 400);
    setColWidths({share}, 1);
    setColWidths({share}, 3);
}

Result<std::optional<DetailRows>> frmTrackView::readDetail(const QVariant &title) const
{
    return listed(titleTracks(db(), title.toString()));
}
