/*
 * Defines the album musicians face over the two-track catalogue plus one musician for each album,
 * opened through the album window's Musicians button; the last SQL deletes album 1 together with
 * its musician.
 */
#include "HangingWindows.h"

// The musicians of the album the album window shows (Kind of Blue, one musician).
SONDRILLA_RECORD_FACE(
    AlbumMusicians,
    HangingWindows::musiciansFace(
        QStringLiteral("album musicians"), HangingWindows::twoTracks() + QStringLiteral(R"(
                              INSERT INTO AlbumMusicians (AlbumID, Name, Instrument, Soundex) VALUES
                                  (1, 'Bill Evans', 'Piano', 'B415'), (2, 'Red Garland', 'Piano', 'R364');
                          )"),
        [](ProgramFixture &p) {
            // Grid row 0 clicks no row, so the window opens on the album the album window already
            // shows.
            return HangingWindows::openFrom(p, "mnuAlbums", "frmAlbumEntry", 0, "cmdMusicians", "frmAlbumMusicians");
        },
        QStringLiteral("AlbumMusicians"),
        QStringLiteral("DELETE FROM AlbumMusicians WHERE AlbumID = 1; DELETE FROM Albums WHERE ID = 1")))
