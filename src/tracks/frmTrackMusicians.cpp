/*
 * The musicians window for one track: the constructor sets up the base MusiciansWindow for the
 * track owner, with its caption, captions, count and grid places, and kFields binds the musician
 * and instrument boxes to their columns and sets the Tab order of the commands and the grid.
 * readHeading gives a track's heading texts, and headingLabels lists the labels in the same order:
 * track, album, artist.
 */
#include "frmTrackMusicians.h"

#include "TrackRecords.h"
#include "platform/forms/Controls.h"
#include "platform/forms/ElidedLabel.h"
#include "platform/grid/FlexGrid.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Row = RecordFields::Field<frmTrackMusicians>;

// The musician and the instruments, then the commands and the list.
constexpr Row kFields[] = {
    Row::made<&frmTrackMusicians::txtMusician>(nullptr)
        .storedIn(&Column::Musicians::Name)
        .named("Musician")
        .onItsLine(),
    Row::made<&frmTrackMusicians::txtInstrument>(nullptr)
        .storedIn(&Column::Musicians::Instrument)
        .named("Instrument")
        .onItsLine(),
    Row::tabPlace<&frmTrackMusicians::cmdAdd>(),
    Row::tabPlace<&frmTrackMusicians::cmdDelete>(),
    Row::tabPlace<&frmTrackMusicians::cmdConfirm>(),
    Row::tabPlace<&frmTrackMusicians::cmdCancel>(),
    Row::tabPlace<&frmTrackMusicians::cmdClose>(),
    Row::tabPlace<&frmTrackMusicians::Grid1>(),
};

} // namespace

frmTrackMusicians::frmTrackMusicians()
    : MusiciansWindow(kName,
                      {.owner = MusicianStore::Owner::Track,
                       .caption = QStringLiteral(" Musicians (on Track)"),
                       .helpContextId = 29,
                       .labels = {{"Album", {105, 225, 1440, 195}},
                                  {"Artist (Album)", {105, 600, 1440, 195}},
                                  {"Track", {105, 975, 1440, 195}}},
                       .boxCaptions = {{"Musician", {105, 75, 1440, 195}}, {"Instrument(s)", {105, 75, 1440, 195}}},
                       .headingWidth = 3900,
                       .idWidth = 480,
                       .firstLine = 1275,
                       .count = {105, 0, 1440, 195},
                       .countCaption = "",
                       .grid = {1650, 0, 5640, 2940},
                       .addTip = " Use to Add a New Musician  "})
{
    // lblTrack stands at the "Track" caption's height, 975, beside it at 1650, with the heading's
    // width of 3900.
    Controls::showsValue(Controls::make<&frmTrackMusicians::lblTrack, ElidedLabel>(this, {1650, 975, 3900, 195}),
                         QStringLiteral(" Currently Displayed Track "));
    declareEntries(this, kFields);
}

Lookup<QStringList> frmTrackMusicians::readHeading(qint64 trackId) const
{
    const Lookup<TrackStore::Heading> track = TrackStore(database()).heading(trackId);
    // A catalogue that cannot be read returns its error, so it is never taken for a missing track.
    if (!track)
        return track.error();
    // A track that is not found gives no heading, which is not an error.
    if (!*track)
        return std::optional<QStringList>();
    // The texts are the track's title, then the album's title and the album's artist, each trimmed
    // of blanks.
    return std::optional(QStringList{TrackRecords::shownText((*track)->title),
                                     TrimBlanks((*track)->album.title.toString()),
                                     TrimBlanks(TrackRecords::shownText((*track)->album.artist))});
}

QList<QLabel *> frmTrackMusicians::headingLabels() const { return {lblTrack, lblAlbum, lblArtist}; }
