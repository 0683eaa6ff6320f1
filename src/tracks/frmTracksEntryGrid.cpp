// The album the track window shows, the grid of its tracks, and loading a clicked track.

#include "frmTracksEntry.h"

#include "TrackRecords.h"
#include "TrackWindows.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Busy.h"
#include "platform/forms/DataControl.h"
#include "platform/grid/FlexGrid.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "shell/WindowRoutines.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void frmTracksEntry::Data1_Reposition()
{
    Recordset &rs = Data1->recordset();
    if (!rs.isOpen() || rs.isBof() || rs.isEof())
        return;
    m_albumId = rs.value(QStringLiteral("ID")).toLongLong();
    if (!AddingTrack) {
        if (const Lookup<AlbumStore::Heading> album = AlbumStore(App().CatalogDatabase).heading(m_albumId);
            album && *album)
            showHeading(**album);
        cmdAdd->setEnabled(true);
        ReportStateIfActive(this);
    }
    ResetGrid();
    FillGrid();
}

void frmTracksEntry::showHeading(const AlbumStore::Heading &album)
{
    // The artist's current name, through the album's link; an album whose artist is gone
    // shows its own copy of the name rather than the previous album's artist.
    lblArtist->setText(TrimBlanks(TrackRecords::shownText(album.artist)));
    lblAlbum->setText(TrimBlanks(album.title.toString()));
}

void frmTracksEntry::ResetGrid()
{
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    Grid1->resetHeadings({"Track*", "Artist", "Side", "Pos.", "Chart", "Date"}, {2000, 2000, 600, 600, 600, 800},
                         {left, left, centred, centred, centred, left}, 450);
    m_currentRow = 0;
    lblTracks->clear();
}

void frmTracksEntry::FillGrid()
{
    const WaitCursor wait;
    // A catalogue that cannot be read lists nothing; the next write reads it again.
    if (const auto tracks = TrackStore(App().CatalogDatabase).albumTracks(shownAlbumId()))
        showTracks(*tracks);
}

void frmTracksEntry::showTracks(const QList<TrackStore::Listed> &tracks)
{
    const TrackRecords::GridRows rows = TrackRecords::trackRows(tracks);
    if (!rows.cells.empty()) {
        lblTracks->setText(TrackRecords::countText(qsizetype(rows.cells.size()), QStringLiteral("Track"),
                                                   QStringLiteral("Tracks")));
        Grid1->addRows(rows.cells, rows.ids);
        Grid1->setRow(1);
        Grid1->setCol(1);
        m_currentRow = 1;
    } else {
        lblTracks->clear();
    }
}

void frmTracksEntry::Grid1_Click()
{
    if (AddingTrack) {
        focusFirstBlank();
        return;
    }
    // A click on the headings leaves the current row as it was.
    if (Grid1->row() >= Grid1->fixedRows())
        m_currentRow = Grid1->row();
    else if (m_currentRow > 0)
        Grid1->setRow(m_currentRow);
    if (m_currentRow <= 0)
        return;
    // The row's track by its ID: titles alike, or holding pattern characters, still load
    // the track that was clicked.
    const Lookup<TrackStore::Track> track =
        TrackStore(App().CatalogDatabase).track(Grid1->rowData(m_currentRow).toLongLong(), shownAlbumId());
    if (!track || !*track)
        return; // unreadable, or gone meanwhile: the form stays until the notice of it
    showTrack(TrackRecords::shownTrack(**track));
}

void frmTracksEntry::showTrack(const TrackRecords::Track &track)
{
    lblTrackID->setText(QString::number(track.id));
    txtTrackArtist->setText(track.artist);
    txtTrack->setText(track.title);
    txtRecordedAs->setText(track.recordedAs);
    txtPosition->setText(track.position);
    txtSide->setText(track.side);
    txtMins->setText(track.minutes);
    txtSecs->setText(track.seconds);
    txtMusic->setText(track.musicBy);
    txtLyrics->setText(track.lyricsBy);
    txtChart->setText(track.chart);
    txtChartDate->setText(track.chartDate);
    txtChartWeek->setText(track.chartWeek);
    txtChartYear->setText(track.chartYear);
    // A value wider than its box shows from its first character, not from its end.
    for (QLineEdit *e : {txtTrackArtist, txtTrack, txtRecordedAs, txtMusic, txtLyrics, txtChartDate})
        e->home(false);
}

void frmTracksEntry::focusFirstBlank()
{
    // While adding, a click on the grid goes to the first field of the entry chain that
    // is still blank, or to Save.
    if (TrimBlanks(cboArtist->currentText()).isEmpty()) {
        cboArtist->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QLineEdit *e : trackFields()) {
        if (TrimBlanks(e->text()).isEmpty()) {
            e->clear();
            e->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    QList<QLineEdit *> chart;
    if (showsChartWeek())
        chart = {txtChartWeek, txtChartYear};
    else
        chart = {txtChartDate};
    for (QLineEdit *e : chart) {
        if (e->isEnabled() && TrimBlanks(e->text()).isEmpty()) {
            e->clear();
            e->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    cmdConfirm->setFocus(Qt::OtherFocusReason);
}
