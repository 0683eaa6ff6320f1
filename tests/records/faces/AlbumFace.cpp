#include "records/RecordFace.h"

#include "common/Keys.h"
#include "common/ProgramFixture.h"

#include "albums/frmAlbumEntry.h"
#include "platform/forms/Forms.h"

SONDRILLA_RECORD_FACE(
    Album, RecordFace{
               QStringLiteral("album"),
               QStringLiteral(R"(
        INSERT INTO Categories VALUES ('Jazz'), ('Blues');
        INSERT INTO Medium VALUES ('Compact Disc', 'CD'), ('Long Play Vinyl', 'LP');
        INSERT INTO Artists (ID, Artist) VALUES (1, 'Miles Davis'), (2, 'Nina Simone');
        INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium, Chart, ChartDate, ChartWeek, ChartYear,
                            Soundex)
            VALUES (1, 'Kind of Blue', 'Miles Davis', 1, 'Jazz', 'CD', 10, '1959-08-20', 34, '59', 'K531'),
                   (2, 'Pastel Blues', 'Nina Simone', 2, 'Blues', 'LP', NULL, NULL, NULL, NULL, 'P234');
        INSERT INTO AlbumNotes (AlbumID, Title, Note, DateAdded, LastUpdate)
            VALUES (1, 'Sessions', 'Two sessions in 1959.', '2001-03-05', '2001-03-05');
    )"),
               [](ProgramFixture &p) -> RecordWindow * {
                   p.trigger(QStringLiteral("mnuAlbums"));
                   return qobject_cast<frmAlbumEntry *>(Forms::runtime().find(QStringLiteral("frmAlbumEntry")));
               },
               QStringLiteral("SELECT count(*) FROM Albums"),
               'A',
               'E',
               'S',
               'L',
               // The category list comes first, in an edit as in an add.
               QStringLiteral("cboCats"),
               QStringLiteral("cboCats"),
               [] {
                   // Each list completes what is typed; Enter goes on to the next field.
                   Keys::type(QStringLiteral("J"));
                   Keys::press(Qt::Key_Return);
                   Keys::type(QStringLiteral("C"));
                   Keys::press(Qt::Key_Return);
                   Keys::type(QStringLiteral("Sketches of Spain"));
                   Keys::press(Qt::Key_Return);
                   Keys::type(QStringLiteral("Mil"));
                   Keys::press(Qt::Key_Return);
               },
               // A new album is saved to have its tracks entered next.
               QStringLiteral("cmdTracks"),
               QStringLiteral("cmdAdd"),
               QStringLiteral("DELETE FROM Albums WHERE ID = 1"),
               QStringLiteral("This Album is no longer recorded in this Catalog.\nThe Album has not been saved."),
               QStringLiteral("Album has NOT been added!"),
               QStringLiteral("Album has NOT been edited!"),
               {},
               true,
               {},
               {},
               {},
               {},
               {},
               true,
               // The chart date's toggle only shows the date as its week, or back.
               {QStringLiteral("cmdWeek")},
               // The lists an album is chosen from, and no album yet.
               QStringLiteral(R"(
        INSERT INTO Categories VALUES ('Jazz'), ('Blues');
        INSERT INTO Medium VALUES ('Compact Disc', 'CD'), ('Long Play Vinyl', 'LP');
        INSERT INTO Artists (ID, Artist) VALUES (1, 'Miles Davis'), (2, 'Nina Simone');
    )"),
           })
