// The track form in the window's two states: browsing the album's tracks, one of them in
// the form, and adding a track to the album shown.

#include "frmTracksEntry.h"

#include "platform/fields/EntryFields.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/fields/TypeAheadCombo.h"
#include "shell/SharedRoutines.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QList<QLineEdit *> frmTracksEntry::trackFields() const
{
    return {txtTrack, txtRecordedAs, txtPosition, txtSide, txtMins, txtSecs, txtMusic, txtLyrics, txtChart};
}

QList<QLineEdit *> frmTracksEntry::chartFields() const { return {txtChartDate, txtChartWeek, txtChartYear}; }

bool frmTracksEntry::showsTrack() const
{
    // A track is shown while the form holds one, outside an add.
    return !isEntering() && m_trackInForm.isValid();
}

RecordCommands::State frmTracksEntry::recordState() const
{
    const bool album = shownState() == RecordFollower::State::Shown;
    State state{album && showsTrack(), isEntering(), album};
    offerAsButtons(state);
    // Find and Like look for another album, whatever became of the one shown.
    state.searching = !isEntering();
    return state;
}

Result<bool> frmTracksEntry::startEntry(Mode mode)
{
    // A stored track is never edited, and nothing is begun in the catalogue before Save.
    if (mode != Mode::Adding)
        return false;
    // A new choice, from the artists recorded now; Save checks the name.
    refreshArtistList(false);
    // The form starts empty (the artist text keeps its own, hidden under the list); the
    // chart boxes stay shut until a chart position is typed.
    setTrackInForm({});
    for (QLineEdit *e : trackFields() + chartFields())
        e->clear();
    for (QLineEdit *e : chartFields())
        e->setEnabled(false);
    return true;
}

void frmTracksEntry::stateApplied()
{
    // The track's own windows follow the track in the form.
    const bool track = showsTrack();
    for (QPushButton *b : {cmdSample, cmdVideo, cmdMusicians, cmdLyrics})
        b->setEnabled(track);
    if (isEntering())
        return;
    // Browsing, the chart boxes stand open in the browse look, as an add may have shut them.
    for (QLineEdit *e : chartFields()) {
        EntryFields::setEntryLook(e, false);
        e->setEnabled(true);
    }
}

void frmTracksEntry::emptyTrackForm(const QList<QWidget *> &fields)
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
    setTrackInForm({});
    emptyTrackForm({txtTrackArtist, txtTrack, txtRecordedAs, txtSide, txtPosition, txtMins, txtSecs, txtMusic,
                    txtLyrics, txtChart, txtChartDate});
}

void frmTracksEntry::emptyForm()
{
    // Moved to an album by the find window: no track of it is in the form, its chart
    // position and date no more than the rest.
    emptyTrackForm();
}

void frmTracksEntry::dropEntry()
{
    // Saved or not, an entry ends on an empty form, the artist text too.
    setTrackInForm({});
    txtTrackArtist->clear();
    for (QLineEdit *e : trackFields() + chartFields())
        e->clear();
}
