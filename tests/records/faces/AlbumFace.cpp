/*
 * Describes the album entry window to the record-window tests as one RecordFace value: the
 * catalogue it opens on, how the user reaches it, which list takes the first keys in an add or an
 * edit, the keys that fill in a new album, the buttons offered after each save, and the deletion
 * and messages expected when album 1 goes. It also names the field that both the user and another
 * program change. All the SQL here targets album 1, Kind of Blue, so the tests rely on the window
 * showing that album when it opens.
 */
#include "records/RecordFace.h"

#include "common/Keys.h"
#include "common/ProgramFixture.h"

#include "albums/frmAlbumEntry.h"
#include "platform/forms/Forms.h"

// Album 1 has chart data and a note, while album 2 leaves its chart fields NULL, so both filled
// and empty values are on file. The conflict case traces a day-first date both ways: the typed
// keys 01031999 are stored as 1999-03-01, and the other program's 2001-03-02 must appear in the
// box and in the refusal as 02/03/2001.
SONDRILLA_RECORD_FACE(Album,
                      RecordFace{
                          .name = QStringLiteral("album"),
                          .catalog = QStringLiteral(R"(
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
                          .open = [](ProgramFixture &p) -> RecordWindow * {
                              // The menu item opens the window, and the face then looks it up by
                              // object name.
                              p.trigger(QStringLiteral("mnuAlbums"));
                              // qobject_cast gives nullptr when no window has that name or it is
                              // not an frmAlbumEntry, so a failed open shows up as a null window.
                              return qobject_cast<frmAlbumEntry *>(
                                  Forms::runtime().find(QStringLiteral("frmAlbumEntry")));
                          },
                          .count = QStringLiteral("SELECT count(*) FROM Albums"),
                          // The category list comes first, in an edit as in an add.
                          .addField = QStringLiteral("cboCats"),
                          .editField = QStringLiteral("cboCats"),
                          .typeNew =
                              [] {
                                  // Each list completes what is typed; Enter goes on to the next field.
                                  Keys::type(QStringLiteral("J"));
                                  // These presses assume the first keys land in cboCats and that
                                  // each Return moves one field on; reordering them fills the
                                  // wrong boxes.
                                  Keys::press(Qt::Key_Return);
                                  // C picks the Compact Disc row, the only seeded medium that
                                  // starts with it.
                                  Keys::type(QStringLiteral("C"));
                                  Keys::press(Qt::Key_Return);
                                  // This title is not in the catalogue, so the add makes a new
                                  // Albums row.
                                  Keys::type(QStringLiteral("Sketches of Spain"));
                                  Keys::press(Qt::Key_Return);
                                  // Mil completes to Miles Davis, because Nina Simone, the only
                                  // other artist, does not begin with it.
                                  Keys::type(QStringLiteral("Mil"));
                                  Keys::press(Qt::Key_Return);
                              },
                          // A new album is saved to have its tracks entered next.
                          .afterAdd = QStringLiteral("cmdTracks"),
                          .afterEntry = QStringLiteral("cmdAdd"),
                          .goneSql = QStringLiteral("DELETE FROM Albums WHERE ID = 1"),
                          .goneAtSave = QStringLiteral(
                              "This Album is no longer recorded in this Catalog.\nThe Album has not been saved."),
                          .notAdded = QStringLiteral("Album has NOT been added!"),
                          .notEdited = QStringLiteral("Album has NOT been edited!"),
                          .moves = true,
                          // The chart date's toggle only shows the date as its week, or back.
                          .offeredUnreadable = {QStringLiteral("cmdWeek")},
                          // The lists an album is chosen from, and no album yet.
                          .emptyCatalog = QStringLiteral(R"(
        INSERT INTO Categories VALUES ('Jazz'), ('Blues');
        INSERT INTO Medium VALUES ('Compact Disc', 'CD'), ('Long Play Vinyl', 'LP');
        INSERT INTO Artists (ID, Artist) VALUES (1, 'Miles Davis'), (2, 'Nina Simone');
    )"),
                          // A date, shown day-first as the window shows it.
                          .bothChanged =
                              BothChanged{
                                  .field = QStringLiteral("txtPurchaseDate"),
                                  .keys = QStringLiteral("01031999"),
                                  .otherSql = QStringLiteral(
                                      "UPDATE Albums SET PurchaseDate = '2001-03-02', Label = 'Prestige' WHERE ID = 1"),
                                  .named = QStringLiteral("Purchase Date"),
                                  .theirs = QStringLiteral("02/03/2001"),
                                  .left = QStringLiteral("txtLabel"),
                                  .leftShows = QStringLiteral("Prestige"),
                                  .storedSql = QStringLiteral("SELECT PurchaseDate FROM Albums WHERE ID = 1"),
                                  .stored = QStringLiteral("1999-03-01"),
                              },
                      })
