#include "HangingWindows.h"

namespace {

// The lyrics of the track on that row of the track window's grid.
RecordWindow *lyricsOfRow(ProgramFixture &p, int row)
{
    return HangingWindows::openFrom(p, "mnuTracks", "frmTracksEntry", row, "cmdLyrics", "frmLyrics");
}

} // namespace

// One text a track: an add starts only on a track without lyrics (Blue in Green), an edit
// on one with (So What), and the record that goes is the track, with its lyrics. Only the
// window's own buttons act: nothing on the Data menu, and Cancel says nothing.
SONDRILLA_RECORD_FACE(
    Lyrics, RecordFace{
                .name = QStringLiteral("lyrics"),
                .catalog = HangingWindows::twoTracks()
                           + QStringLiteral("INSERT INTO Lyrics (Track, Lyrics) VALUES (1, 'So what?');"),
                .open = [](ProgramFixture &p) { return lyricsOfRow(p, 2); },
                .count = QStringLiteral("SELECT count(*) FROM Lyrics"),
                .addField = QStringLiteral("rtb1"),
                .editField = QStringLiteral("rtb1"),
                .typeNew = [] { Keys::type(QStringLiteral("Softly")); },
                .afterAdd = QStringLiteral("cmdClose"),
                .afterEntry = QStringLiteral("cmdAdd"),
                .goneSql = QStringLiteral("DELETE FROM Lyrics WHERE Track = 1; DELETE FROM Tracks WHERE ID = 1"),
                .goneAtSave = QStringLiteral(
                    "This Track is no longer recorded in this Catalog.\nThe Lyrics have not been saved."),
                .mainMenus = false,
                .openToAdd = [](ProgramFixture &p) { return lyricsOfRow(p, 1); },
                .afterEdit = QStringLiteral("cmdEdit"),
                .escCancels = true,
                .enterTypesLines = true,
                .bothChanged =
                    BothChanged{
                        .field = QStringLiteral("rtb1"),
                        .keys = QStringLiteral("So what now?"),
                        .otherSql = QStringLiteral("UPDATE Lyrics SET Lyrics = 'So what, then?' WHERE Track = 1"),
                        .named = QStringLiteral("Lyrics"),
                        .theirs = QStringLiteral("So what, then?"),
                        .storedSql = QStringLiteral("SELECT Lyrics FROM Lyrics WHERE Track = 1"),
                        .stored = QStringLiteral("So what now?"),
                    },
            })
