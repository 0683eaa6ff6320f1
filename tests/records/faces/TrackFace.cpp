#include "records/RecordFace.h"

#include "common/Keys.h"
#include "common/ProgramFixture.h"

#include "platform/forms/Forms.h"
#include "tracks/frmTracksEntry.h"

// The track window shows an album and adds tracks to it; it edits none. The record that
// can be gone is the album, which takes its one track with it.
SONDRILLA_RECORD_FACE(
    Track,
    choosing(RecordFace{
                 .name = QStringLiteral("track"),
                 .catalog = QStringLiteral(R"(
        INSERT INTO Categories VALUES ('Jazz');
        INSERT INTO Medium VALUES ('Compact Disc', 'CD');
        INSERT INTO Artists (ID, Artist, Soundex) VALUES (1, 'Miles Davis', 'M423'), (2, 'Nina Simone', 'N525');
        INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium) VALUES
            (1, 'Kind of Blue', 'Miles Davis', 1, 'Jazz', 'CD'),
            (2, 'Pastel Blues', 'Nina Simone', 2, 'Jazz', 'CD');
        INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, Soundex) VALUES
            (1, 1, 'Kind of Blue', 'So What', 'Miles Davis', 'S3'),
            (2, 2, 'Pastel Blues', 'Be My Husband', 'Nina Simone', 'B526');
    )"),
                 .open = [](ProgramFixture &p) -> RecordWindow * {
                     p.trigger(QStringLiteral("mnuTracks"));
                     return qobject_cast<frmTracksEntry *>(Forms::runtime().find(QStringLiteral("frmTracksEntry")));
                 },
                 .count = QStringLiteral("SELECT count(*) FROM Tracks"),
                 .edit = 0,
                 .addField = QStringLiteral("cboArtist"),
                 // The artist list completes the name; Enter goes on to the title.
                 .typeNew =
                     [] {
                         Keys::type(QStringLiteral("mi"));
                         Keys::press(Qt::Key_Return);
                         Keys::type(QStringLiteral("Flamenco Sketches"));
                     },
                 .afterAdd = QStringLiteral("cmdAdd"),
                 .afterEntry = QStringLiteral("cmdAdd"),
                 .goneSql = QStringLiteral("DELETE FROM Tracks WHERE Album = 1; DELETE FROM Albums WHERE ID = 1"),
                 .notAdded = QStringLiteral("Track has NOT been added!"),
                 .ownerGoneSql = QStringLiteral("DELETE FROM Tracks WHERE Album = 1; DELETE FROM Albums WHERE ID = 1"),
                 .ownerGoneAtSave =
                     QStringLiteral("This Album is no longer recorded in this Catalog.\nThe Track has not been added."),
                 // Find and Like look for another album, whatever became of the one shown; the
                 // chart date's toggle only shows the date as its week, or back.
                 .offeredUnreadable = {QStringLiteral("cmdFind"), QStringLiteral("cmdSoundex"),
                                       QStringLiteral("cmdWeek")},
             },
             "Grid1", 1))
