// The album grid's tracks pane: shown and hidden by "Show Tracks", filled by a click on
// an album, divided by dragging the bar between the two grids.
#include "frmAGrid.h"

#include "GridKit.h"

#include "platform/forms/Busy.h"
#include "platform/forms/MessageService.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/PlaceKeeper.h"
#include "shell/AppState.h"
#include "stores/AlbumStore.h"

#include <QCheckBox>

void frmAGrid::chkTracks_Click(bool shown)
{
    Pane &pane = shownPane();
    if (shown) {
        pane.frame.control->show();
        pane.albums.move(0, 0, pane.frame.width, pane.frame.height / 2);
        pane.bar.move(0, pane.albums.height + 1, pane.frame.width, 60);
        pane.tracks.move(0, pane.bar.top + 61, pane.albums.width, pane.albums.height - 61);
        pane.trackGrid->show();
        pane.bar.control->show();
        chkTracks->setToolTip(QStringLiteral(" Use to Hide Tracks Grid "));
        return;
    }
    pane.albums.move(0, 0, pane.frame.width, pane.frame.height);
    m_tracksAlbum = QVariant();
    pane.trackGrid->hide();
    pane.bar.control->hide();
    FormatTracksGrid(pane);
    chkTracks->setToolTip(QStringLiteral(" Use to Display Tracks Grid "));
}

void frmAGrid::albumClicked(Pane &pane)
{
    if (pane.trackGrid->isHidden())
        chkTracks->setChecked(true);
    FlexGrid *albums = pane.albumGrid;
    // The album is found by the ID its row keeps, never by the text of a cell.
    m_tracksAlbum = albums->row() >= albums->fixedRows() ? albums->rowData(albums->row()) : QVariant();
    // The pane follows the tables its tracks are read from.
    const Result<Rows> tracks = m_tracksPane.readOwn([this] { return tracksOf(m_tracksAlbum); });
    if (!tracks) {
        // Tracks that cannot be read are not an album without tracks: the user is told.
        FormatTracksGrid(pane);
        m_tracks = Rows();
        TellUnreadable(tracks.error());
        return;
    }
    if (!showTracks(pane, *tracks))
        return;
    // Halving the album grid may have hidden the album clicked: it becomes the second row shown.
    if (!albums->rowIsVisible(albums->row()))
        albums->setTopRow(albums->row() - 1);
}

Result<Rows> frmAGrid::tracksOf(const QVariant &album) const
{
    return AlbumGridReads(App().CatalogDatabase).tracks(album, AlbumGrid::tracksColumns(), chkAlphaTracks->isChecked());
}

bool frmAGrid::showTracks(Pane &pane, const Rows &tracks)
{
    FormatTracksGrid(pane);
    m_tracks = tracks.isEmpty() ? Rows() : tracks;
    if (m_tracks.isEmpty())
        return false;
    FillTracksGrid(pane);
    return true;
}

// Albums that cannot be read have been told once: the pane stays as it is too, as it does
// while it shows no album's tracks.
bool frmAGrid::followsTracks() const { return m_tracksAlbum.isValid() && !m_albums.isUnreadable(); }

Outcome frmAGrid::refreshTracks()
{
    if (!followsTracks())
        return {};
    // A catalogue that cannot be read now is no album gone: the pane stays as it is.
    const Result<bool> stored = AlbumStore(App().CatalogDatabase).isStored(m_tracksAlbum.toLongLong());
    if (!stored.ok())
        return stored.error();
    if (!*stored)
        m_tracksAlbum = QVariant();
    const Result<Rows> tracks = *stored ? tracksOf(m_tracksAlbum) : Result<Rows>(Rows());
    if (!tracks)
        return tracks.error(); // and the pane keeps the tracks it lists
    showTracks(shownPane(), *tracks);
    return {};
}

std::function<void()> frmAGrid::keepTracksPlace()
{
    // The pane stays on its track, scrolled as it was, where the track is still listed.
    if (!followsTracks())
        return {};
    FlexGrid *tracks = shownPane().trackGrid;
    return [tracks, place = PlaceKeeper(tracks)] { place.restore(tracks); };
}

void frmAGrid::FormatTracksGrid(Pane &pane)
{
    FlexGrid *tracks = pane.trackGrid;
    tracks->setRows(1);
    applyLayout(tracks, AlbumGrid::tracksLayout(chkAlphaTracks->isChecked()), {});
    tracks->setFixedAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
}

void frmAGrid::FillTracksGrid(Pane &pane)
{
    const WaitCursor wait;
    FlexGrid *tracks = pane.trackGrid;
    const int count = int(m_tracks.rows.size());
    tracks->setColWidthTwips(0, AlbumGrid::numberColumnTwips(count));
    // Each row holds the pane's columns, then the track's ID.
    std::vector<QStringList> rows;
    std::vector<QVariant> ids;
    rows.reserve(size_t(count));
    ids.reserve(size_t(count));
    int n = 0;
    for (const QVariantList &t : std::as_const(m_tracks.rows)) {
        rows.push_back(AlbumGrid::tracksRow(++n, t));
        ids.push_back(t.last());
    }
    tracks->addRows(rows, ids);
    tracks->setRow(1);
    tracks->setCol(1);
}

void frmAGrid::albumsDragDrop(Pane &pane, int y)
{
    if (y <= 0)
        return;
    pane.bar.move(pane.bar.left, y, pane.bar.width, pane.bar.height);
    MoveSplitter();
}

void frmAGrid::tracksDragDrop(Pane &pane, int y)
{
    if (pane.tracks.height <= y)
        return;
    // The bar's lower edge lands on the point of the drop.
    pane.bar.move(pane.bar.left, pane.tracks.top + y - pane.bar.height, pane.bar.width, pane.bar.height);
    MoveSplitter();
}

void frmAGrid::MoveSplitter()
{
    Pane &pane = shownPane();
    if (pane.bar.top + pane.bar.height > pane.frame.height)
        pane.bar.move(pane.bar.left, pane.frame.height - pane.bar.height - 1, pane.bar.width, pane.bar.height);
    pane.albums.move(pane.albums.left, pane.albums.top, pane.albums.width, pane.bar.top - 1);
    pane.tracks.move(pane.tracks.left, pane.bar.top + pane.bar.height, pane.tracks.width,
                     pane.frame.height - (pane.albums.height + 62));
    FlexGrid *albums = pane.albumGrid;
    const int row = albums->row();
    if (row < albums->rows() - 1 ? !albums->rowIsVisible(row + 1) : !albums->rowIsVisible(row))
        albums->setTopRow(row - 1);
}
