/*
 * Builds the track musicians face with the shared musicians helper. There are two tracks with one
 * musician each, and the gone case deletes track 1 together with its musician.
 */
#include "HangingWindows.h"

// The musicians of the track loaded in the track window (So What, one musician).
SONDRILLA_RECORD_FACE(
    TrackMusicians,
    HangingWindows::musiciansFace(
        QStringLiteral("track musicians"), HangingWindows::twoTracks() + QStringLiteral(R"(
                              INSERT INTO TrackMusicians (TrackID, Name, Instrument, Soundex) VALUES
                                  (1, 'Bill Evans', 'Piano', 'B415'), (2, 'Paul Chambers', 'Bass', 'P4');
                          )"),
        [](ProgramFixture &p) {
            // A click on row 2 of the track window's grid picks the track, and then its Musicians
            // button opens the window.
            return HangingWindows::openFrom(p, "mnuTracks", "frmTracksEntry", 2, "cmdMusicians", "frmTrackMusicians");
        },
        QStringLiteral("TrackMusicians"),
        QStringLiteral("DELETE FROM TrackMusicians WHERE TrackID = 1; DELETE FROM Tracks WHERE ID = 1")))
