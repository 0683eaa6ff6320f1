/*
 * Describes the artist window to the record-window tests: a catalogue of two artists, the first
 * with a note, reached from the Artists menu. The name box takes the first keys in an add or an
 * edit, a new artist is typed as Chet Baker, and Add is offered after either save. Deleting artist
 * 1 removes the shown record, and the role is the field both the user and another program change.
 */
#include "records/RecordFace.h"

#include "common/Keys.h"
#include "common/ProgramFixture.h"

#include "artists/frmArtists.h"
#include "platform/forms/Forms.h"

// The other program's write sets artist 1's role, which the user typed over, and its AKA, which
// was left alone. So a Save is refused and names Primary Role with Composer, txtAKA follows to
// Miles Dewey Davis, and the next Save stores Bandleader.
SONDRILLA_RECORD_FACE(Artist,
                      moving(RecordFace{
                          .name = QStringLiteral("artist"),
                          .catalog = QStringLiteral(R"(
        INSERT INTO Categories VALUES ('Jazz');
        INSERT INTO Artists (ID, Artist, AKA, PrimaryRole, PrimaryCategory, Definition, Soundex) VALUES
            (1, 'Miles Davis', ' ', 'Trumpeter', 'Jazz', ' ', 'M423'),
            (2, 'Nina Simone', ' ', 'Singer', 'Jazz', ' ', 'N525');
        INSERT INTO ArtistNotes (ArtistID, Title, Note, DateAdded, LastUpdate)
            VALUES (1, 'Early years', 'Born in Alton.', '2001-03-05', '2001-03-05');
    )"),
                          .open = [](ProgramFixture &p) -> RecordWindow * {
                              // Triggering the menu item opens the window, which is then found by
                              // object name.
                              p.trigger(QStringLiteral("mnuArtists"));
                              // A missing window, or one that is not an frmArtists, comes back as
                              // nullptr.
                              return qobject_cast<frmArtists *>(Forms::runtime().find(QStringLiteral("frmArtists")));
                          },
                          .count = QStringLiteral("SELECT count(*) FROM Artists"),
                          .addField = QStringLiteral("txtName"),
                          .editField = QStringLiteral("txtName"),
                          .typeNew = [] { Keys::type(QStringLiteral("Chet Baker")); },
                          .afterAdd = QStringLiteral("cmdAdd"),
                          .afterEntry = QStringLiteral("cmdAdd"),
                          .goneSql = QStringLiteral("DELETE FROM Artists WHERE ID = 1"),
                          .goneAtSave = QStringLiteral(
                              "This Artist is no longer recorded in this Catalog.\nThe Artist has not been saved."),
                          .notAdded = QStringLiteral("Artist has NOT been added!"),
                          .notEdited = QStringLiteral("Artist has NOT been edited!"),
                          // A category to choose from, and no artist yet.
                          .emptyCatalog = QStringLiteral("INSERT INTO Categories VALUES ('Jazz');"),
                          .bothChanged =
                              BothChanged{
                                  .field = QStringLiteral("txtRole"),
                                  .keys = QStringLiteral("Bandleader"),
                                  .otherSql = QStringLiteral("UPDATE Artists SET PrimaryRole = 'Composer', "
                                                             "AKA = 'Miles Dewey Davis' WHERE ID = 1"),
                                  .named = QStringLiteral("Primary Role"),
                                  .theirs = QStringLiteral("Composer"),
                                  .left = QStringLiteral("txtAKA"),
                                  .leftShows = QStringLiteral("Miles Dewey Davis"),
                                  .storedSql = QStringLiteral("SELECT PrimaryRole FROM Artists WHERE ID = 1"),
                                  .stored = QStringLiteral("Bandleader"),
                              },
                      }))
