#include "HangingWindows.h"

namespace {

// The record a musicians window hangs on, and how the user opens it: by its button in the
// window the menu item opens, once a click on that row of its grid has chosen the record
// (none: the record it shows). The record is number 1 of its table, with one musician.
struct Owner
{
    const char *name;
    const char *menuItem;
    const char *window;
    int gridRow;
    const char *musiciansWindow;
    const char *table;     // the record's
    const char *musicians; // the table of its musicians
    const char *keyColumn; // which names the record there
};

// A musicians window: entries added to the record shown and deleted, never edited; the
// record that goes is the one it hangs on, its entries with it (the catalogue gives it
// exactly one); only the window's own buttons act, and Cancel says nothing.
RecordFace musiciansOf(const Owner &owner)
{
    const QString musicians = QString::fromLatin1(owner.musicians);
    const QString key = QString::fromLatin1(owner.keyColumn);
    return {
        .name = QString::fromLatin1(owner.name) + QStringLiteral(" musicians"),
        .catalog = HangingWindows::twoTracks()
                   + QStringLiteral(R"(
            INSERT INTO %1 (%2, Name, Instrument, Soundex) VALUES
                (1, 'Bill Evans', 'Piano', 'B415'), (2, 'Red Garland', 'Piano', 'R364');
        )")
                         .arg(musicians, key),
        .open =
            [owner](ProgramFixture &p) {
                return HangingWindows::openFrom(p, owner.menuItem, owner.window, owner.gridRow, "cmdMusicians",
                                                owner.musiciansWindow);
            },
        .count = QStringLiteral("SELECT count(*) FROM %1").arg(musicians),
        .edit = 0,
        .addField = QStringLiteral("txtMusician"),
        .typeNew =
            [] {
                Keys::type(QStringLiteral("Wynton Kelly"));
                Keys::press(Qt::Key_Return);
                Keys::type(QStringLiteral("Piano"));
            },
        .afterAdd = QStringLiteral("cmdAdd"),
        .afterEntry = QStringLiteral("cmdAdd"),
        .goneSql = QStringLiteral("DELETE FROM %1 WHERE %2 = 1; DELETE FROM %3 WHERE ID = 1")
                       .arg(musicians, key, QString::fromLatin1(owner.table)),
        .mainMenus = false,
        .chooseIn = QStringLiteral("Grid1"),
        .chooseRow = 1,
    };
}

} // namespace

// The musicians of the album the album window shows (Kind of Blue), and of the track
// loaded in the track window (So What, second in title order).
SONDRILLA_RECORD_FACE(AlbumMusicians, musiciansOf({"album", "mnuAlbums", "frmAlbumEntry", 0, "frmAlbumMusicians",
                                                   "Albums", "AlbumMusicians", "AlbumID"}))
SONDRILLA_RECORD_FACE(TrackMusicians, musiciansOf({"track", "mnuTracks", "frmTracksEntry", 2, "frmTrackMusicians",
                                                   "Tracks", "TrackMusicians", "TrackID"}))
