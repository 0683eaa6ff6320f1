// The album grid's tracks pane: shown and hidden by "Show Tracks", filled by a click on
// an album, divided by dragging the bar between the two grids.
#include "frmAGrid.h"

#include "GridKit.h"

#include "platform/forms/Busy.h"
#include "platform/grid/FlexGrid.h"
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
    const bool alphabetical = chkAlphaTracks->isChecked();
    m_tracksAlbum = albums->row() >= albums->fixedRows() ? albums->rowData(albums->row()) : QVariant();
    m_tracks = App().CatalogDatabase.query(AlbumGrid::kTracksSelect + AlbumGrid::tracksOrder(alphabetical),
                                           {m_tracksAlbum});
    FormatTracksGrid(pane);
    // A pane that cannot be read lists nothing for the album clicked.
    if (!m_tracks.ok() || m_tracks.isEmpty()) {
        m_tracks = QueryResult();
        return;
    }
    FillTracksGrid(pane);
    // Halving the album grid may have hidden the album clicked: it becomes the second row shown.
    if (!albums->rowIsVisible(albums->row()))
        albums->setTopRow(albums->row() - 1);
}

void frmAGrid::refreshTracks()
{
    Pane &pane = shownPane();
    const Database &db = App().CatalogDatabase;
    // A catalogue that cannot be read now is no album gone: the pane stays as it is.
    const std::optional<bool> stored =
        m_tracksAlbum.isValid() ? AlbumStore(db).isStored(m_tracksAlbum.toLongLong()) : false;
    if (!stored)
        return;
    if (!*stored)
        m_tracksAlbum = QVariant();
    const int top = pane.trackGrid->topRow();
    const int row = pane.trackGrid->row();
    const QString sql = AlbumGrid::kTracksSelect + AlbumGrid::tracksOrder(chkAlphaTracks->isChecked());
    const QueryResult tracks = *stored ? db.query(sql, {m_tracksAlbum}) : QueryResult();
    if (!tracks.ok())
        return;
    m_tracks = tracks;
    FormatTracksGrid(pane);
    if (m_tracks.isEmpty()) {
        m_tracks = QueryResult();
        return;
    }
    FillTracksGrid(pane);
    pane.trackGrid->setTopRow(qMin(top, pane.trackGrid->rows() - 1));
    pane.trackGrid->setRow(qMin(row, pane.trackGrid->rows() - 1));
}

void frmAGrid::FormatTracksGrid(Pane &pane)
{
    FlexGrid *tracks = pane.trackGrid;
    tracks->setRows(1);
    applyLayout(tracks, AlbumGrid::tracksLayout(chkAlphaTracks->isChecked()), QString());
    tracks->setFixedAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
}

void frmAGrid::FillTracksGrid(Pane &pane)
{
    const WaitCursor wait;
    FlexGrid *tracks = pane.trackGrid;
    const int count = int(m_tracks.rows.size());
    tracks->setColWidthTwips(0, AlbumGrid::numberColumnTwips(count));
    // The record set's fields: Title, Artist, RecordedAs, Position, Side, Minutes, Seconds.
    std::vector<QStringList> rows;
    rows.reserve(size_t(count));
    int n = 0;
    for (const QVariantList &t : std::as_const(m_tracks.rows))
        rows.push_back({AlbumGrid::rowNumber(++n), gridCellText(t.value(0)), gridCellText(t.value(1)),
                        gridCellText(t.value(2)), gridCellText(t.value(4)), gridCellText(t.value(3)),
                        gridCellText(t.value(5)), AlbumGrid::twoDigitSeconds(t.value(6))});
    tracks->addRows(rows);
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
