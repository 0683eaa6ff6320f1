// Delete deletes the record its question named, as the window showed it, with what hangs on
// it. Another program renames that record, gives it another artist, or deletes it and puts
// another record with what hangs on it under its ID, while the question is open (or, in the
// track window whose Delete asks nothing, just before Delete): Yes deletes nothing, neither
// the record nor what hangs on it nor the record in its place; the window says the record
// was changed by another program and has not been deleted, and shows it as stored now. One
// deleted meanwhile is said to be gone.

#include "OtherWriters.h"

#include "common/Keys.h"
#include "common/OtherProgram.h"
#include "common/TestMain.h"

#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "records/RecordWindow.h"

#include <QTest>

#include <functional>
#include <optional>

using OtherWriters::shownText;
using OtherWriters::started;
using OtherWriters::tableImage;

namespace {

// The album and track windows show album 53 first, the artist window artist 1 (which has
// no albums); track 1 of the album has its musician and lyrics.
const QString kCatalog = QStringLiteral(R"(
    INSERT INTO Categories VALUES ('New Age'), ('Electronic');
    INSERT INTO Medium VALUES ('Compact Disc', 'CD');
    INSERT INTO Artists (ID, Artist, Soundex) VALUES (1, 'Victim Two', 'V235'), (2, 'Enya', 'E500'),
        (3, 'Kraftwerk', 'K612');
    INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium, Soundex) VALUES
        (53, 'Victim C', 'Enya', 2, 'New Age', 'CD', 'V235'),
        (60, 'Autobahn', 'Kraftwerk', 3, 'Electronic', 'CD', 'A315');
    INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, Soundex) VALUES
        (1, 53, 'Victim C', 'Orinoco Flow', 'Enya', 'O652'), (2, 53, 'Victim C', 'Evening Falls', 'Enya', 'E152'),
        (3, 60, 'Autobahn', 'Autobahn', 'Kraftwerk', 'A315');
    INSERT INTO TrackMusicians (TrackID, Name, Instrument, Soundex) VALUES (1, 'Roma Ryan', 'Words', 'R565');
    INSERT INTO Lyrics (Track, Lyrics) VALUES (1, 'Let me sail');
    INSERT INTO AlbumNotes (AlbumID, Title, Note, DateAdded) VALUES (53, 'Bought', 'In Dublin.', '2001-01-01');
)");

// Another album under album 53's ID, with a track of its own.
const char *kAlbumReplaced = "DELETE FROM Tracks WHERE Album = 53; DELETE FROM Albums WHERE ID = 53;"
                             "INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium) VALUES "
                             "(53, 'Innocent D', 'Kraftwerk', 3, 'Electronic', 'CD');"
                             "INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist) VALUES "
                             "(9, 53, 'Innocent D', 'Radioactivity', 'Kraftwerk');";

// Every table a delete of these windows may write.
QStringList catalogImage()
{
    QStringList images;
    for (const char *table : {"Albums", "Artists", "Tracks", "TrackMusicians", "Lyrics", "AlbumNotes", "ArtistNotes"})
        images << tableImage(QString::fromLatin1(table));
    return images;
}

// The track window's grid line whose track is `title`, clicked.
void clickTrack(Form *w, const QString &title)
{
    auto *grid = w->findChild<FlexGrid *>(QStringLiteral("Grid1"));
    QVERIFY(grid);
    for (int row = grid->fixedRows(); row < grid->rows(); ++row)
        if (grid->textMatrix(row, 0) == title) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(grid->model()->index(row, 0)).center());
            return;
        }
    QFAIL(qPrintable(title));
}

// One delete: the window the menu item opens, on the record chosen; the other program's
// writes, while the question is open or (none asked) before Delete; what the window says
// after its question; and the box that then shows the record as stored now (none: not
// looked at).
struct Removal
{
    QString menuItem;
    QString window;
    std::function<void(Form *)> choose;
    QString asked; // the question; empty: Delete asks nothing
    QString other;
    QString said;
    QString field;
    QString shown;
};

QString changed(const char *noun)
{
    return QStringLiteral("This %1 has been changed by another program since it was shown.\n"
                          "The %1 has not been deleted.")
        .arg(QString::fromLatin1(noun));
}

Removal album(const char *other, const QString &said, const QString &shown, const char *field = "txtTitle")
{
    return {QStringLiteral("mnuAlbums"),
            QStringLiteral("frmAlbumEntry"),
            {},
            QStringLiteral("Are you sure you want to delete \n\"Victim C\" by Enya?"),
            QString::fromLatin1(other),
            said,
            QString::fromLatin1(field),
            shown};
}

Removal artist(const char *other, const QString &said, const QString &shown)
{
    return {QStringLiteral("mnuArtists"),
            QStringLiteral("frmArtists"),
            {},
            QStringLiteral("Do you wish to delete Victim Two?"),
            QString::fromLatin1(other),
            said,
            QStringLiteral("txtName"),
            shown};
}

Removal track(const char *other, const QString &said, const QString &shown)
{
    return {QStringLiteral("mnuTracks"),
            QStringLiteral("frmTracksEntry"),
            [](Form *w) { clickTrack(w, QStringLiteral("Orinoco Flow")); },
            QString(),
            QString::fromLatin1(other),
            said,
            QStringLiteral("txtTrack"),
            shown};
}

} // namespace

Q_DECLARE_METATYPE(Removal)

class DeleteAsShownTest : public QObject
{
    Q_OBJECT

private slots:
    void yesDeletesOnlyTheRecordTheQuestionNamed_data()
    {
        QTest::addColumn<Removal>("removal");
        QTest::newRow("album renamed") << album("UPDATE Albums SET Title = 'Kept By Copy Two' WHERE ID = 53;",
                                                changed("Album"), QStringLiteral("Kept By Copy Two"));
        QTest::newRow("album given another artist")
            << album("UPDATE Albums SET Artist = 'Kraftwerk', ArtistID = 3 WHERE ID = 53;", changed("Album"),
                     QStringLiteral("Kraftwerk"), "txtArtist");
        QTest::newRow("another album under the album's ID")
            << album(kAlbumReplaced, changed("Album"), QStringLiteral("Innocent D"));
        QTest::newRow("album deleted") << album("DELETE FROM Albums WHERE ID = 53;",
                                                QStringLiteral("This Album is no longer recorded in this Catalog."),
                                                QString());
        QTest::newRow("artist renamed") << artist("UPDATE Artists SET Artist = 'Kept By Copy Two' WHERE ID = 1;",
                                                  changed("Artist"), QStringLiteral("Kept By Copy Two"));
        QTest::newRow("another artist under the artist's ID")
            << artist("DELETE FROM Artists WHERE ID = 1; INSERT INTO Artists (ID, Artist) VALUES (1, 'Innocent');",
                      changed("Artist"), QStringLiteral("Innocent"));
        QTest::newRow("track retitled") << track("UPDATE Tracks SET Title = 'Orinoco Flow (Sail Away)' WHERE ID = 1;",
                                                 changed("Track"), QStringLiteral("Orinoco Flow (Sail Away)"));
        QTest::newRow("another track under the track's ID")
            << track("DELETE FROM Tracks WHERE ID = 1; INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist) "
                     "VALUES (1, 53, 'Victim C', 'Storms in Africa', 'Enya');",
                     changed("Track"), QStringLiteral("Storms in Africa"));
        // Gone from the album: said in the track window's own words.
        Removal moved = track("UPDATE Tracks SET Album = 60 WHERE ID = 1;",
                              QStringLiteral("Track cannot be located.\nNo deletion made."), QString());
        moved.field.clear();
        QTest::newRow("track moved to another album") << moved;
    }
    void yesDeletesOnlyTheRecordTheQuestionNamed()
    {
        QFETCH(Removal, removal);
        ProgramFixture p;
        QVERIFY(started(p, kCatalog));
        p.trigger(removal.menuItem);
        auto *w = qobject_cast<RecordWindow *>(Forms::runtime().find(removal.window));
        QVERIFY(w);
        if (removal.choose)
            removal.choose(w);
        QStringList written;
        const auto otherWrites = [&] {
            QVERIFY(otherConnection(App().CatalogDatabase.path(), removal.other.toUtf8().constData()));
            written = catalogImage();
        };
        QStringList said;
        if (removal.asked.isEmpty()) {
            otherWrites();
        } else {
            said << removal.asked;
            p.messages.whileShown = [&](const MessageBoxRequest &box) {
                if (box.text == removal.asked)
                    otherWrites();
            };
            p.messages.answer(Vb::Yes);
        }
        said << removal.said;
        p.messages.answer(Vb::OK);
        Keys::alt('D');
        p.messages.whileShown = {};
        QCOMPARE(p.messages.texts(), said);
        QCOMPARE(catalogImage(), written);
        if (!removal.field.isEmpty())
            QCOMPARE(shownText(w->findChild<QWidget *>(removal.field)), removal.shown);
    }

    // Another program holds the write lock of the catalogue from the moment Yes is
    // answered (or, without a question, Delete is pressed) until the delete meets it: the
    // delete waits for it, as every write does, and deletes the record.
    void aDeleteWaitsForAnotherProgramsWriteLock_data()
    {
        QTest::addColumn<Removal>("removal");
        QTest::addColumn<QString>("left"); // SQL: how many of the record deleted are left
        QTest::newRow("album") << album("", {}, {}) << "SELECT count(*) FROM Albums WHERE ID = 53";
        QTest::newRow("artist") << artist("", {}, {}) << "SELECT count(*) FROM Artists WHERE ID = 1";
        QTest::newRow("track") << track("", {}, {}) << "SELECT count(*) FROM Tracks WHERE ID = 1";
    }
    void aDeleteWaitsForAnotherProgramsWriteLock()
    {
        QFETCH(Removal, removal);
        QFETCH(QString, left);
        ProgramFixture p;
        QVERIFY(started(p, kCatalog));
        p.trigger(removal.menuItem);
        Form *w = Forms::runtime().find(removal.window);
        QVERIFY(w);
        if (removal.choose)
            removal.choose(w);
        std::optional<BriefWriteLock> other;
        const auto lock = [&] {
            other.emplace(App().CatalogDatabase.path());
            QVERIFY(other->isHeld());
        };
        if (removal.asked.isEmpty()) {
            lock();
        } else {
            p.messages.whileShown = [&](const MessageBoxRequest &) {
                if (!other)
                    lock();
            };
            p.messages.answer(Vb::Yes);
        }
        Keys::alt('D');
        p.messages.whileShown = {};
        QCOMPARE(p.messages.texts(), removal.asked.isEmpty() ? QStringList() : QStringList{removal.asked});
        QVERIFY(other && other->wasMet()); // the delete waited for the lock, and did not pass it by
        QCOMPARE(App().CatalogDatabase.scalar(left)->toInt(), 0);
    }
};

SONDRILLA_TEST(DeleteAsShownTest)
#include "DeleteAsShownTest.moc"
