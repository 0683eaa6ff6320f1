#include "records/RecordFace.h"

#include "common/Keys.h"
#include "common/ProgramFixture.h"

#include "artists/frmArtists.h"
#include "platform/forms/Forms.h"

SONDRILLA_RECORD_FACE(
    Artist, moving(RecordFace{
                QStringLiteral("artist"),
                QStringLiteral(R"(
        INSERT INTO Categories VALUES ('Jazz');
        INSERT INTO Artists (ID, Artist, AKA, PrimaryRole, PrimaryCategory, Definition, Soundex) VALUES
            (1, 'Miles Davis', ' ', 'Trumpeter', 'Jazz', ' ', 'M423'),
            (2, 'Nina Simone', ' ', 'Singer', 'Jazz', ' ', 'N525');
        INSERT INTO ArtistNotes (ArtistID, Title, Note, DateAdded, LastUpdate)
            VALUES (1, 'Early years', 'Born in Alton.', '2001-03-05', '2001-03-05');
    )"),
                [](ProgramFixture &p) -> RecordWindow * {
                    p.trigger(QStringLiteral("mnuArtists"));
                    return qobject_cast<frmArtists *>(Forms::runtime().find(QStringLiteral("frmArtists")));
                },
                QStringLiteral("SELECT count(*) FROM Artists"),
                'A',
                'E',
                'S',
                'L',
                QStringLiteral("txtName"),
                QStringLiteral("txtName"),
                [] { Keys::type(QStringLiteral("Chet Baker")); },
                QStringLiteral("cmdAdd"),
                QStringLiteral("cmdAdd"),
                QStringLiteral("DELETE FROM Artists WHERE ID = 1"),
                QStringLiteral("This Artist is no longer recorded in this Catalog.\nThe Artist has not been saved."),
                QStringLiteral("Artist has NOT been added!"),
                QStringLiteral("Artist has NOT been edited!"),
                {},
                true,
                {},
                {},
                {},
                {},
                {},
                false,
                {},
                // A category to choose from, and no artist yet.
                QStringLiteral("INSERT INTO Categories VALUES ('Jazz');"),
                {upTo("txtName", 38), upTo("txtAKA", 38), upTo("txtRole", 20), upTo("txtDef", 20)},
            }))
