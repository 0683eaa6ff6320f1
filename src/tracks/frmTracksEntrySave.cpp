// Adding and saving a track, deleting the track shown, and finding another album.

#include "frmTracksEntry.h"

#include "TrackRecords.h"
#include "platform/forms/Controls.h"
#include "shell/WindowRoutines.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"
#include "shell/CascadeDeletes.h"
#include "shell/SharedRoutines.h"
#include "shell/WindowRoutines.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

void inform(const QString &text) { MsgBox(text, Vb::Information | Vb::OKOnly); }

// A refused write is reported, and the track stays in entry to be saved again.
void reportSaveFailure(const DbError &error)
{
    MsgBox(QStringLiteral("This Track could not be saved.\n") + error.text, Vb::Exclamation | Vb::OKOnly);
}

void reportDeleteFailure(const DbError &error)
{
    MsgBox(QStringLiteral("The Track could not be deleted:\n") + error.text, Vb::Exclamation | Vb::OKOnly);
}
} // namespace

void frmTracksEntry::AddNewRecord()
{
    if (AddingTrack)
        return;
    AddingTrack = true;
    EnterAddMode();
    cboArtist->setFocus(Qt::OtherFocusReason);
}

bool frmTracksEntry::storeTrack()
{
    // A track is only added to an album that is still in the catalogue, with the album's
    // title as it is stored now; a catalogue that cannot be read is a failed save, not a
    // missing album.
    Lookup<AlbumStore::Heading> album{std::in_place}; // no album shown: none
    if (m_albumId)
        album = AlbumStore(App().CatalogDatabase).heading(m_albumId);
    if (!album) {
        reportSaveFailure(App().CatalogDatabase.lastError());
        return false;
    }
    if (!*album) {
        MsgBox(QStringLiteral("This Album is no longer recorded in this Catalog.\nThe Track has not been added."),
               Vb::Exclamation | Vb::OKOnly);
        return false;
    }
    TrackRecords::NewTrack t;
    t.album = m_albumId;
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
    if (!Data2->recordset().isOpen())
        Data2->Refresh();
    if (!TrackStore::add(Data2->recordset(), TrackRecords::storedTrack(t))) {
        reportSaveFailure(Data2->recordset().lastError());
        return false;
    }
    Data2->Refresh();
    return true;
}

void frmTracksEntry::ConfirmUpdate()
{
    if (!AddingTrack)
        return;
    if (TrimBlanks(cboArtist->currentText()).isEmpty()) {
        MandatoryFieldMessage(QStringLiteral("Artist"));
        cboArtist->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The list completes typed names, but Delete and a paste can leave any text in it:
    // only a recorded artist is stored.
    DbError unreadable;
    if (!RecordedArtistId(cboArtist, &unreadable).isValid()) {
        if (unreadable)
            reportSaveFailure(unreadable);
        return;
    }
    // Every field as leaving it leaves it (trimmed, the seconds and the chart date checked,
    // numbers checked), whatever the focus did: Save from the menu or the toolbar leaves
    // the focus where it is. The chart display shown gives the other one.
    if (!RequireText(txtTrack, QStringLiteral("Track")) || !EntryFields::applySaveRules(this) || !m_chart->settle()
        || !storeTrack())
        return;
    AddingTrack = false;
    LeaveEditMode();
    // The new track is listed as the notice of the write brings it, the grid afresh.
    ResetGrid();
    followOwnWrite();
    cmdAdd->setFocus(Qt::OtherFocusReason);
}

void frmTracksEntry::CancelUpdate()
{
    if (!AddingTrack)
        return;
    AddingTrack = false;
    LeaveEditMode();
    inform(QStringLiteral("Track has NOT been added!"));
}

void frmTracksEntry::emptyForm(const QList<QWidget *> &fields)
{
    for (QWidget *w : fields) {
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->clear();
        else if (auto *l = qobject_cast<QLabel *>(w))
            l->clear();
    }
}

void frmTracksEntry::emptyTrackForm()
{
    emptyForm({txtTrackArtist, txtTrack, lblTrackID, txtRecordedAs, txtSide, txtPosition, txtMins, txtSecs, txtMusic,
               txtLyrics, txtChart, txtChartDate});
}

void frmTracksEntry::DeleteRecord()
{
    if (AddingTrack)
        return;
    if (TrimBlanks(txtTrackArtist->text()).isEmpty() || TrimBlanks(txtTrack->text()).isEmpty()) {
        inform(QStringLiteral("No Track selected."));
        return;
    }
    // The track shown is the one whose ID the form holds, whatever its title looks like.
    bool ok = false;
    const qint64 trackId = lblTrackID->text().toLongLong(&ok);
    Lookup<TrackStore::Track> shown{std::in_place}; // no ID shown: no track
    if (ok)
        shown = TrackStore(App().CatalogDatabase).track(trackId, shownAlbumId());
    if (!shown) {
        // Not knowing whether the track is there is no "not located": nothing is deleted.
        reportDeleteFailure(App().CatalogDatabase.lastError());
        return;
    }
    if (!*shown) {
        inform(QStringLiteral("Track cannot be located.\nNo deletion made."));
        return;
    }
    // Its musicians, its lyrics and the track go together, or nothing goes.
    if (!DeleteTrackCascade(App().CatalogDatabase, trackId)) {
        reportDeleteFailure(App().CatalogDatabase.lastError());
        return;
    }
    Data2->Refresh();
    emptyTrackForm();
    // The album's tracks as the notice of the delete brings them, the grid afresh.
    ResetGrid();
    followOwnWrite();
}

void frmTracksEntry::FindRecord()
{
    if (AddingTrack)
        return;
    // The find window moves this window itself and empties its form.
    const QString tag = optAlbum->isChecked() ? QStringLiteral("TrackAlbums") : Table::Tracks;
    OpenSharedWindow(QStringLiteral("frmFind"), tag, true);
}

void frmTracksEntry::Soundex()
{
    if (AddingTrack)
        return;
    const bool byAlbum = optAlbum->isChecked();
    // The chosen album, or the album that holds the chosen track: never the track itself.
    const auto albumId = ChooseBySoundex(byAlbum ? QStringLiteral("TrackAlbums") : Table::Tracks,
                                         byAlbum ? QStringLiteral("lblID") : QStringLiteral("lblAlbumID"));
    if (!albumId)
        return;
    Data1->findFirst(QStringLiteral("ID = ?"), {*albumId});
    emptyTrackForm();
}
