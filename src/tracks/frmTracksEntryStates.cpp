// The track window's two states: browsing the album's tracks, and adding a track.

#include "frmTracksEntry.h"

#include "TrackRecords.h"
#include "platform/forms/Controls.h"
#include "shell/WindowRoutines.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/TypeAheadCombo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QList<QLineEdit *> frmTracksEntry::trackFields() const
{
    return {txtTrack, txtRecordedAs, txtPosition, txtSide, txtMins, txtSecs, txtMusic, txtLyrics, txtChart};
}

QList<QLineEdit *> frmTracksEntry::chartFields() const { return {txtChartDate, txtChartWeek, txtChartYear}; }

void frmTracksEntry::EnterAddMode()
{
    for (QPushButton *b :
         {cmdAdd, cmdDelete, cmdSample, cmdVideo, cmdLyrics, cmdMusicians, cmdFind, cmdSoundex, cmdClose})
        b->setEnabled(false);
    cmdConfirm->setEnabled(true);
    cmdCancel->setEnabled(true);
    ReportWindowState(this);
    // The artist text keeps button face (it is hidden while adding), the chart boxes keep
    // theirs until a chart position is typed.
    for (QLineEdit *e : trackFields())
        EntryFields::setEntryLook(e, true);
    txtTrackArtist->setCursor(Qt::IBeamCursor);

    // A new choice, from the artists recorded now; Save checks the name.
    refreshArtistList(false);

    lblTrackID->clear();
    for (QLineEdit *e : trackFields() + chartFields())
        e->clear();
    for (QLineEdit *e : chartFields())
        e->setEnabled(false);
    txtTrackArtist->hide();
    cboArtist->show();
}

void frmTracksEntry::LeaveEditMode()
{
    for (QPushButton *b : {cmdFind, cmdSoundex, cmdClose})
        b->setEnabled(true);
    cmdAdd->setEnabled(m_albumId != 0); // a track is only added to an album shown
    cmdConfirm->setEnabled(false);
    cmdCancel->setEnabled(false);
    ReportWindowState(this);
    for (QLineEdit *e : trackFields() + chartFields())
        EntryFields::setEntryLook(e, false);
    txtTrackArtist->setCursor(Qt::ArrowCursor);
    lblTrackID->clear();
    // Emptying the artist and the title runs their change handlers, which keep Delete and
    // the track buttons disabled and bring the menus up to date.
    txtTrackArtist->clear();
    for (QLineEdit *e : trackFields() + chartFields())
        e->clear();
    for (QLineEdit *e : chartFields())
        e->setEnabled(true);
    txtTrackArtist->show();
    cboArtist->hide();
}
