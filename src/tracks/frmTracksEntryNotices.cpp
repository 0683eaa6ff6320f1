// The track window keeps up with what other windows write: the album shown and its tracks
// as they are stored now, an album that has left the catalogue shown as none, and a track
// being added kept as typed while the lists it chooses from are read again.

#include "frmTracksEntry.h"

#include "TrackRecords.h"
#include "TrackWindows.h"
#include "platform/db/ChangeNotices.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/grid/FlexGrid.h"
#include "shell/AppState.h"
#include "shell/WindowRoutines.h"
#include "stores/ArtistStore.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void frmTracksEntry::catalogChanged(const CatalogChanges &changes)
{
    if (changes.path != App().CatalogDatabase.path())
        return;
    if (changes.everything) {
        reopenCatalogue();
        return;
    }
    if (!m_albumId)
        return; // no album shown: only Find or Like brings one
    const bool album = changes.touches(Table::Albums, m_albumId);
    const bool artists = changes.touches(Table::Artists);
    const bool tracks = changes.touches(Table::Tracks);
    if (!album && !artists && !tracks)
        return;
    const Lookup<AlbumStore::Heading> heading = AlbumStore(App().CatalogDatabase).heading(m_albumId);
    if (!heading)
        return; // unreadable for now: what is shown stays until the next write
    if (!*heading) {
        showNoAlbum();
        return;
    }
    showHeading(**heading);
    if (tracks) {
        const bool shownChanged = changes.touches(Table::Tracks, lblTrackID->text().toLongLong());
        refreshTracks(shownChanged);
    }
    if (artists && AddingTrack)
        refreshArtistList();
    ReportStateIfActive(this);
}

void frmTracksEntry::reopenCatalogue()
{
    // Another catalogue in the old one's place: read as at loading, on the same album when
    // the new catalogue has one of that ID.
    const qint64 was = m_albumId;
    Data1->setDatabaseName(App().CatalogPathAndName);
    Data2->setDatabaseName(App().CatalogPathAndName);
    Data2->Refresh();
    if (!Data1->Refresh() || !Data1->recordset().hasCurrent()) {
        showNoAlbum();
        return;
    }
    if (was && was != m_albumId)
        Data1->findFirst(QStringLiteral("ID = ?"), {was});
    const Lookup<AlbumStore::Heading> heading = AlbumStore(App().CatalogDatabase).heading(m_albumId);
    if (heading && *heading)
        showHeading(**heading);
    if (m_albumId == was)
        refreshTracks(true);
    else if (!AddingTrack)
        emptyTrackForm();
    if (AddingTrack)
        refreshArtistList();
    ReportStateIfActive(this);
}

void frmTracksEntry::showNoAlbum()
{
    // Nothing is left to act on: no album, no tracks, no track; Find and Like reach
    // another album. A track being typed stays, and its Save is refused.
    m_albumId = 0;
    lblAlbum->clear();
    lblArtist->clear();
    ResetGrid();
    if (!AddingTrack) {
        emptyTrackForm();
        cmdAdd->setEnabled(false);
    }
    ReportStateIfActive(this);
}

void frmTracksEntry::refreshTracks(bool reloadShown)
{
    // The album's tracks as stored now, on the row the user had, when it is still there.
    const QVariant current = m_currentRow > 0 ? Grid1->rowData(m_currentRow) : QVariant();
    const int top = Grid1->topRow();
    const std::optional<QList<TrackStore::Listed>> listed = TrackStore(App().CatalogDatabase).albumTracks(m_albumId);
    if (!listed)
        return; // unreadable for now: the grid and the form stay as they are
    ResetGrid();
    showTracks(*listed);
    if (const int r = Grid1->rowOfData(current); r >= 0) {
        Grid1->setRow(r);
        m_currentRow = r;
    }
    if (top < Grid1->rows())
        Grid1->setTopRow(top);
    if (AddingTrack || !reloadShown || lblTrackID->text().isEmpty())
        return;
    // The track in the form: as stored now, or none once it has gone from this album.
    const Lookup<TrackStore::Track> track =
        TrackStore(App().CatalogDatabase).track(lblTrackID->text().toLongLong(), m_albumId);
    if (!track)
        return; // unreadable for now: the form stays as it is
    if (*track)
        showTrack(TrackRecords::shownTrack(**track));
    else
        emptyTrackForm();
}

void frmTracksEntry::refreshArtistList()
{
    // The names as they are now: an artist chosen before another window renamed it stays
    // chosen under its new name; other typed text stays, and Save checks it against the
    // artists recorded then.
    if (const auto artists = ArtistStore(App().CatalogDatabase).choices())
        cboArtist->setKeyedEntries(*artists);
}
