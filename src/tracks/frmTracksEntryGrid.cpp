// The album the track window shows, the grid of its tracks, and loading a clicked track;
// and all of them following what other windows (and other programs) write.

#include "frmTracksEntry.h"

#include "TrackRecords.h"
#include "platform/db/ChangeNotices.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/Busy.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/PlaceKeeper.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>

Outcome frmTracksEntry::readRelated()
{
    if (const Result<bool> heading = refreshHeading(); !heading.ok())
        return heading.error();
    // Read again after a change, the grid keeps its place and the form its track; a move
    // to another album lists its tracks from the first.
    if (rereading()) {
        if (const Outcome listed = refreshTracks(); !listed)
            return listed;
        return showTrackInFormNow();
    }
    ResetGrid();
    return listTracks();
}

Result<bool> frmTracksEntry::refreshHeading()
{
    // Gone: false, and the heading stays until the album is shown as gone.
    const Lookup<AlbumStore::Heading> album = AlbumStore(App().CatalogDatabase).heading(shownAlbumId());
    if (!album)
        return album.error();
    // The artist's current name, through the album's link; an album whose artist is gone
    // shows its own copy of the name rather than the previous album's artist.
    if (*album) {
        lblArtist->setText(TrimBlanks(TrackRecords::shownText((*album)->artist)));
        lblAlbum->setText(TrimBlanks((*album)->title.toString()));
        // A track being added goes to the album as the heading shows it now: another
        // program's retitle shown here is no change the user has not seen.
        holdShownAs((*album)->identity);
    }
    return album->has_value();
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
    if (!listTracks())
        readAgain();
}

Outcome frmTracksEntry::listTracks()
{
    const WaitCursor wait;
    const Result<QList<TrackStore::Listed>> tracks = TrackStore(App().CatalogDatabase).albumTracks(shownAlbumId());
    if (!tracks)
        return tracks.error();
    showTracks(*tracks);
    return {};
}

void frmTracksEntry::showTracks(const QList<TrackStore::Listed> &tracks)
{
    const TrackRecords::GridRows rows = TrackRecords::trackRows(tracks);
    if (!rows.cells.empty()) {
        lblTracks->setText(
            TrackRecords::countText(qsizetype(rows.cells.size()), QStringLiteral("Track"), QStringLiteral("Tracks")));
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
    if (isEntering()) {
        focusFirstBlank();
        return;
    }
    // A click on the headings leaves the current row as it was.
    const int before = m_currentRow;
    if (Grid1->row() >= Grid1->fixedRows())
        m_currentRow = Grid1->row();
    else if (m_currentRow > 0)
        Grid1->setRow(m_currentRow);
    if (m_currentRow <= 0)
        return;
    // The row's track by its ID: titles alike, or holding pattern characters, still load
    // the track that was clicked. One that cannot be read, or has gone, leaves the grid on
    // the track in the form.
    const QVariant clicked = Grid1->rowData(m_currentRow);
    loadChosen(
        [this, clicked]() -> Result<bool> {
            const Lookup<TrackStore::Track> track =
                TrackStore(App().CatalogDatabase).track(clicked.toLongLong(), shownAlbumId());
            if (!track)
                return track.error();
            if (!*track)
                return false;
            showTrack(**track);
            return true;
        },
        [this, before] { backToTrackInForm(before); });
}

void frmTracksEntry::backToTrackInForm(int before)
{
    // The row of the track in the form, shown chosen; with none in the form, none is shown
    // chosen and the current row is the one before the click.
    const int row = m_trackInForm.isValid() ? Grid1->rowOfData(m_trackInForm) : -1;
    if (row >= Grid1->fixedRows()) {
        Grid1->chooseRow(row);
        m_currentRow = row;
        return;
    }
    Grid1->clearSelection();
    m_currentRow = before < Grid1->rows() ? before : 0;
    Grid1->setRow(m_currentRow);
}

void frmTracksEntry::showTrack(const TrackStore::Track &stored)
{
    setTrackInForm(stored.id);
    // What says which track it is, whatever the box holds of it.
    m_trackTitle = stored.value(Column::Tracks::Title);
    // Each field the table binds shows its column, as it is typed in an add.
    showInFields(stored.values);
    // A value wider than its box shows from its first character, not from its end.
    for (QLineEdit *e : typedBoxes())
        e->home(false);
}

void frmTracksEntry::focusFirstBlank()
{
    // While adding, a click on the grid goes to the first field of the entry chain that
    // is still blank, or to Save.
    // The chart boxes count only where the display shown has them open.
    QList<Mandatory::Field> chain;
    for (QWidget *e : entryFields())
        chain.append({e});
    for (QWidget *e : besideFields())
        if (!e->isHidden() && e->isEnabled())
            chain.append({e});
    if (Mandatory::filled(chain, false))
        cmdConfirm->setFocus(Qt::OtherFocusReason);
}

// ---- following the catalogue ---------------------------------------------------------

Result<Follower::State> frmTracksEntry::rereadAlbum(const QVariant &id)
{
    // Read as at loading, from the catalogue open now (another may stand in the old one's
    // place): the album of the same ID, or the first when none was shown. Its heading and
    // tracks are read beside it (readRelated).
    const Result<Follower::State> state = Follower::readAgainFrom(Data1, id);
    if (state && *state != Follower::State::Shown)
        showNoAlbum();
    return state;
}

Outcome frmTracksEntry::headingNow()
{
    // What cannot be read is never shown as gone: the window reads again (browsing), or
    // keeps what it shows and Save finds out (entering).
    const Result<bool> heading = refreshHeading();
    if (!heading.ok())
        return heading.error();
    if (!*heading)
        showNoAlbum();
    return {};
}

void frmTracksEntry::showNoAlbum()
{
    // Nothing is left to act on: no album, no tracks, no track; Find and Like reach
    // another album. A track being typed stays, and its Save is refused.
    lblAlbum->clear();
    lblArtist->clear();
    ResetGrid();
    if (!isEntering())
        emptyTrackForm();
}

Outcome frmTracksEntry::refreshTracks()
{
    // The album's tracks as stored now, on the row the user had while it is still listed;
    // a grid that had none (filled afresh) starts on its first row.
    const Result<QList<TrackStore::Listed>> listed = TrackStore(App().CatalogDatabase).albumTracks(shownAlbumId());
    if (!listed)
        return listed.error(); // the grid and the form stay as they are
    // The rows read again under the headings as they stand: the columns keep the widths
    // they have (a column widened for what was in view stays so), as a grid that follows
    // the catalogue keeps them.
    const PlaceKeeper place(Grid1);
    Grid1->setRows(Grid1->fixedRows());
    m_currentRow = 0;
    showTracks(*listed);
    if (place.id().isValid()) {
        place.restore(Grid1);
        m_currentRow = Grid1->row() >= Grid1->fixedRows() ? Grid1->row() : 0;
    }
    return {};
}

std::optional<qint64> frmTracksEntry::trackInFormKey() const
{
    return m_trackInForm.isValid() ? std::optional<qint64>(m_trackInForm.toLongLong()) : std::nullopt;
}

Outcome frmTracksEntry::showTrackInFormNow()
{
    if (isEntering() || !m_trackInForm.isValid())
        return {};
    // The track in the form: as stored now, or none once it has gone from this album.
    const Lookup<TrackStore::Track> track =
        TrackStore(App().CatalogDatabase).track(m_trackInForm.toLongLong(), shownAlbumId());
    if (!track)
        return track.error(); // the form stays as it is
    if (*track)
        showTrack(**track);
    else
        emptyTrackForm();
    return {};
}
