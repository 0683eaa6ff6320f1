/*
 * Sets up an artist's notes window for the shared record tests, with two artists that have one
 * note each. The window is modal, so openModal takes the place of open: it goes through the
 * artists window and runs the shared checks while the notes window is up. The gone case removes
 * artist 1 together with its note. In the both-changed case the user retypes the note while
 * another program changes both the note and the title. The title field is then expected to show
 * their title, and the stored note the user's.
 */
#include "records/RecordFace.h"

#include "common/Keys.h"
#include "common/ModalDriver.h"
#include "common/ProgramFixture.h"

#include "artists/frmArtists.h"
#include "artists/frmNotes.h"
#include "platform/forms/Forms.h"

#include <QPushButton>

// The notes window of an artist: modal, so the checks run while it is up. Its commands are
// its own buttons, never the main window's menus.
SONDRILLA_RECORD_FACE(
    Note,
    moving(RecordFace{
        .name = QStringLiteral("note"),
        .catalog = QStringLiteral(R"(
        INSERT INTO Artists (ID, Artist, Soundex) VALUES (1, 'Miles Davis', 'M423'), (2, 'Nina Simone', 'N525');
        INSERT INTO ArtistNotes (ArtistID, Title, Note, DateAdded, LastUpdate) VALUES
            (1, 'Early years', 'Born in Alton.', '2001-03-05', '2001-03-05'),
            (2, 'Voice', 'Contralto.', '2005-01-01', '2005-01-01');
    )"),
        .count = QStringLiteral("SELECT count(*) FROM ArtistNotes"),
        .save = 'C',
        .addField = QStringLiteral("txtTitle"),
        .editField = QStringLiteral("txtTitle"),
        .typeNew =
            [] {
                Keys::type(QStringLiteral("Live"));
                // Return between the two texts moves the entry on, so the second text goes to the
                // field after the title.
                Keys::press(Qt::Key_Return);
                Keys::type(QStringLiteral("At Town Hall."));
            },
        .afterAdd = QStringLiteral("cmdAdd"),
        .afterEntry = QStringLiteral("cmdAdd"),
        // Another program deletes the artist with its note, as this one deletes an artist.
        .goneSql = QStringLiteral("DELETE FROM ArtistNotes WHERE ArtistID = 1; DELETE FROM Artists WHERE ID = 1"),
        .goneAtSave = QStringLiteral("This Note is no longer recorded in this Catalog.\nThe Note has not been saved."),
        // Cancel says nothing: only a close during an entry does.
        .notAdded = {},
        .notEdited = {},
        .openModal =
            [](ProgramFixture &p, const std::function<void(RecordWindow *)> &checks) {
                p.trigger(QStringLiteral("mnuArtists"));
                // This is null when the menu item left no artists window loaded.
                auto *artists = qobject_cast<frmArtists *>(Forms::runtime().find(QStringLiteral("frmArtists")));
                // When the artists window is missing, the short circuit skips driveModal and
                // returns false. Otherwise the first callback clicks the Notes button, which
                // raises the modal window, and the second hands that window to the shared checks.
                return artists
                       && driveModal<frmNotes>([artists] { artists->cmdNotes->click(); },
                                               [&checks](frmNotes *notes) { checks(notes); });
            },
        .mainMenus = false,
        .bothChanged =
            BothChanged{
                .field = QStringLiteral("txtNote"),
                .keys = QStringLiteral("Raised in East St. Louis."),
                .otherSql = QStringLiteral("UPDATE ArtistNotes SET Note = 'Born in Illinois.', Title = 'Childhood' "
                                           "WHERE ArtistID = 1"),
                .named = QStringLiteral("Note"),
                .theirs = QStringLiteral("Born in Illinois."),
                .left = QStringLiteral("txtTitle"),
                .leftShows = QStringLiteral("Childhood"),
                .storedSql = QStringLiteral("SELECT Note FROM ArtistNotes WHERE ArtistID = 1"),
                .stored = QStringLiteral("Raised in East St. Louis."),
            },
    }))
