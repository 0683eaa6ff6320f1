// Saving a track added to the album shown, deleting the track shown, and finding another
// album.

#include "frmTracksEntry.h"

#include "TrackRecords.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageService.h"
#include "records/ArtistChoice.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "shell/SharedWindows.h"
#include "shell/SoundexChoice.h"
#include "stores/CascadeDeletes.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {
void inform(const QString &text) { MsgBox(text, Vb::Information | Vb::OKOnly); }
} // namespace

Result<bool> frmTracksEntry::checkEntry()
{
    if (!Mandatory::filled({{cboArtist, QStringLiteral("Artist")}}))
        return false;
    // The list completes typed names, but Delete and a paste can leave any text in it:
    // only a recorded artist is stored.
    const Result<QVariant> artist = RecordedArtistId(cboArtist);
    if (!artist || !artist->isValid())
        return artist.ok() ? Result<bool>(false) : Result<bool>(artist.error());
    // Every field as leaving it leaves it (trimmed, the seconds and the chart date checked,
    // numbers checked), whatever the focus did: Save from the menu or the toolbar leaves
    // the focus where it is. The chart display shown gives the other one.
    return mandatoryFilled() && EntryFields::applySaveRules(this) && m_chart->settle();
}

Result<RecordWindow::Stored> frmTracksEntry::storeEntry()
{
    // A track is only added to an album that is still in the catalogue, with the album's
    // title as it is stored now; a catalogue that cannot be read is a failed save, not a
    // missing album.
    Database &db = App().CatalogDatabase;
    Lookup<AlbumStore::Heading> album = std::optional<AlbumStore::Heading>(); // no album shown: none
    if (const QVariant albumId = shownId(); albumId.isValid())
        album = AlbumStore(db).heading(albumId.toLongLong());
    if (!album)
        return album.error();
    if (!*album)
        return ownerGone();
    TrackRecords::NewTrack t;
    t.album = shownId();
    t.albumTitle = (*album)->title;
    t.artist = cboArtist->currentText();
    t.title = txtTrack->text();
    t.recordedAs = txtRecordedAs->text();
    t.position = txtPosition->text();
    t.side = txtSide->text();
    t.minutes = txtMins->text();
    t.seconds = txtSecs->text();
    t.musicBy = txtMusic->text();
    t.lyricsBy = txtLyrics->text();
    t.chart = txtChart->text();
    t.chartDate = txtChartDate->text();
    t.chartWeek = txtChartWeek->text();
    t.chartYear = txtChartYear->text();
    const Result<qint64> added = TrackStore(db).add(TrackRecords::storedTrack(t));
    if (!added)
        return added.error();
    dropEntry(); // the form empties for the next track; the grid lists this one
    return Stored{*added};
}

bool frmTracksEntry::deleteShown()
{
    if (!showsTrack()) {
        inform(QStringLiteral("No Track selected."));
        return false;
    }
    // The track shown is the one whose ID the form holds, whatever its title looks like.
    Database &db = App().CatalogDatabase;
    Lookup<TrackStore::Track> shown = std::optional<TrackStore::Track>(); // no ID shown: no track
    if (m_trackInForm.isValid())
        shown = TrackStore(db).track(m_trackInForm.toLongLong(), shownAlbumId());
    if (!shown) {
        // Not knowing whether the track is there is no "not located": nothing is deleted.
        sayDeleteFailed(shown.error());
        return false;
    }
    if (!*shown) {
        inform(QStringLiteral("Track cannot be located.\nNo deletion made."));
        return false;
    }
    // Its musicians, its lyrics and the track go together, or nothing goes.
    if (const Outcome deleted = DeleteTrackCascade(db, m_trackInForm.toLongLong()); !deleted) {
        sayDeleteFailed(deleted.error());
        return false;
    }
    emptyTrackForm();
    // The album's tracks as the notice of the delete brings them, the grid afresh.
    ResetGrid();
    return true;
}

void frmTracksEntry::FindRecord()
{
    if (isEntering())
        return;
    // The find window moves this window itself and empties its form.
    const QString tag = optAlbum->isChecked() ? QStringLiteral("TrackAlbums") : Table::Tracks;
    OpenSharedWindow(QStringLiteral("frmFind"), tag, true);
}

void frmTracksEntry::Soundex()
{
    if (isEntering())
        return;
    const bool byAlbum = optAlbum->isChecked();
    // The chosen album, or the album that holds the chosen track: never the track itself.
    const auto albumId = ChooseBySoundex(byAlbum ? QStringLiteral("TrackAlbums") : Table::Tracks);
    if (!albumId)
        return;
    showRecord(*albumId);
    emptyTrackForm();
}
