/*
 * Configures the outline view for albums: its captions and tips, the album item source, resize
 * figures and the list panel named "pnlAlbums". The detail grid has four columns, and the picked
 * album's tracks fill it.
 */
#include "frmAlbumView.h"

namespace {

const OutlineView::Texts kTexts{
    " Albums (View)",
    " Use to Expand the Album List ",
    " Use to Collapse the Album List ",
    " Use to Expand the Album List ",
    nullptr,
    " Use to Show All Albums in List ",
    "  Use to Filter Album List Display ",
    " Click Checkmark to Display List ",
    "The database contains no Albums to view.",
};

const QStringList kHeadings{QStringLiteral("Title*"), QStringLiteral("Med."), QStringLiteral("Artist")};

} // namespace

frmAlbumView::frmAlbumView()
    : OutlineView(kName, kTexts, albumItems(), ResizeMetrics{1300, 4380, 278, 4472}, "pnlAlbums"),
      pnlAlbums(listPanel())
{}

QList<int> frmAlbumView::columnWidths() const
{
    // Title and artist get one equal width from shareOfGrid. Column 0 follows the row count and
    // column 2 holds the medium, at fixed widths.
    const int title = shareOfGrid(gridWidth(), 2, 400);
    return {400, title, 600, title};
}

void frmAlbumView::ResetDetailGrid() { resetGrid(4, columnWidths(), kHeadings); }

void frmAlbumView::FillDetailGrid() { fillGrid(4, columnWidths(), kHeadings, 1); }

void frmAlbumView::resizeColumns()
{
    // A resize leaves columns 0 and 2 alone and sets only the two shared columns.
    const int title = shareOfGrid(gridWidth(), 2, 300);
    setColWidths({title}, 1);
    setColWidths({title}, 3);
}

Result<std::optional<DetailRows>> frmAlbumView::readDetail(const QVariant &albumId) const
{
    return listed(albumTracks(db(), albumId));
}
