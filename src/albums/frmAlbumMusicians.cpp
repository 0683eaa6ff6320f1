/*
 * Sets up the window listing the musicians on one album. A field table puts the musician and
 * instrument boxes first in Tab order, each on its own line and stored in the musicians' name and
 * instrument columns, followed by Close, the other commands and the grid. The constructor gives
 * MusiciansWindow the album owner with its captions and layout sizes, then declares those fields.
 * readHeading fills the heading with the album's title and artist, read through AlbumStore.
 */
#include "frmAlbumMusicians.h"

#include "platform/grid/FlexGrid.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "stores/AlbumStore.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Row = RecordFields::Field<frmAlbumMusicians>;

// The musician and the instruments, then Close before the other commands, then the list.
constexpr Row kFields[] = {
    Row::made<&frmAlbumMusicians::txtMusician>(nullptr)
        .storedIn(&Column::Musicians::Name)
        .named("Musician")
        .onItsLine(),
    Row::made<&frmAlbumMusicians::txtInstrument>(nullptr)
        .storedIn(&Column::Musicians::Instrument)
        .named("Instrument")
        .onItsLine(),
    Row::tabPlace<&frmAlbumMusicians::cmdClose>(),
    Row::tabPlace<&frmAlbumMusicians::cmdAdd>(),
    Row::tabPlace<&frmAlbumMusicians::cmdDelete>(),
    Row::tabPlace<&frmAlbumMusicians::cmdConfirm>(),
    Row::tabPlace<&frmAlbumMusicians::cmdCancel>(),
    Row::tabPlace<&frmAlbumMusicians::Grid1>(),
};

} // namespace

frmAlbumMusicians::frmAlbumMusicians()
    : MusiciansWindow(kName, {.owner = MusicianStore::Owner::Album,
                              .caption = QStringLiteral(" Musicians (on Album)"),
                              .helpContextId = 0,
                              .labels = {{"Album", {1065, 225, 435, 195}}, {"Artist (Album)", {600, 600, 915, 195}}},
                              .boxCaptions = {{"Musician", {885, 0, 630, 195}}, {"Instrument(s)", {615, 75, 900, 195}}},
                              .headingWidth = 5400,
                              .idWidth = 5400,
                              .firstLine = 1050,
                              .count = {810, 225, 705, 195},
                              .countCaption = "Musicians",
                              .grid = {1650, 0, 5640, 3165},
                              .addTip = " Use to Add a New Musician "})
{
    // Hands kFields to the window, so the boxes, their columns and the Tab order all come from
    // that one table.
    declareEntries(this, kFields);
}

Lookup<QStringList> frmAlbumMusicians::readHeading(qint64 albumId) const
{
    // The artist by the album's link, as the album window shows it; the album's own copy
    // of the name where the artist is gone.
    const Lookup<AlbumStore::Heading> heading = AlbumStore(database()).heading(albumId);
    // A read that failed is passed on as the lookup's error, never shown as an empty heading.
    if (!heading)
        return heading.error();
    // No album under that id gives an empty optional, which is a separate result from a failed
    // read.
    if (!*heading)
        return std::optional<QStringList>();
    // Title first, then artist, each with its blanks trimmed; a null value turns into an empty
    // text through toString.
    return std::optional(
        QStringList{TrimBlanks((*heading)->title.toString()), TrimBlanks((*heading)->artist.toString())});
}
