// An entry's Save writes over the record the window shows, and of it only what the user
// changed. Another program changes the title or artist of that record (the album or artist
// edited, the album a new track goes to), or deletes it and records another under its ID:
// Save says the record was changed by another program since it was shown, writes nothing
// and keeps what was typed; Cancel shows the record as stored now, and the next entry saves.
// This program's own write to the row after the other program's never makes it the record
// shown.
// Other fields another program changed keep its values, field by field, and so does the
// album's artist where the user left it alone. What this program changes itself meanwhile
// (an album retitled in the album window, the value adjuster) is followed, never refused.

#include "OtherWriters.h"

#include "common/Keys.h"
#include "common/ModalDriver.h"
#include "common/OtherProgram.h"
#include "common/TestMain.h"

#include "loans/frmValueAdjuster.h"
#include "platform/forms/Forms.h"
#include "records/RecordWindow.h"

#include <QLineEdit>
#include <QTest>

#include <functional>

using OtherWriters::othersLookedFor;
using OtherWriters::shownText;
using OtherWriters::started;
using OtherWriters::tableImage;

namespace {

// Album 4 is the first album the album and track windows show, artist 2 the first artist.
const QString kCatalog = QStringLiteral(R"(
    INSERT INTO Categories VALUES ('Folk'), ('Jazz');
    INSERT INTO Medium VALUES ('Compact Disc', 'CD');
    INSERT INTO Artists (ID, Artist, Soundex) VALUES (2, 'Simon & Garfunkel', 'S551'), (4, 'Miles Davis', 'M423');
    INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium, Label, ReplacementCost, Soundex) VALUES
        (4, 'Bookends', 'Simon & Garfunkel', 2, 'Folk', 'CD', 'Columbia', 10, 'B253'),
        (5, 'Kind of Blue', 'Miles Davis', 4, 'Jazz', 'CD', 'Columbia', 20, 'K531');
    INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, Soundex) VALUES
        (1, 4, 'Bookends', 'America', 'Simon & Garfunkel', 'A562');
)");

// The album window's row of album 4 as the user's entries leave it.
const QString kAlbumRow = QStringLiteral(
    "SELECT Title||'|'||Artist||'|'||ArtistID||'|'||IFNULL(Label, '')||'|'||IFNULL(Condition, '')||'|'||"
    "IFNULL(ReplacementCost, '') FROM Albums WHERE ID = 4");

QString stored(const QString &sql) { return App().CatalogDatabase.scalar(sql)->toString(); }

// One record window and an entry in it, typed by the keys once the entry has begun.
struct Entry
{
    QString menuItem;
    QString window;
    char begin; // the access key of Edit, or of Add
    // Types into the entry, the focus in its first field; the control typed in last.
    std::function<QWidget *(Form *)> type;
    QString stored; // SQL: what the entry stores, read back
    QString notStored;
};

QWidget *typeInto(Form *w, const char *field, const QString &text)
{
    auto *box = w->findChild<QWidget *>(QString::fromLatin1(field));
    if (!box || !Keys::tabTo(box))
        return nullptr;
    Keys::type(text);
    return box;
}

Entry albumEdit()
{
    return {QStringLiteral("mnuAlbums"),
            QStringLiteral("frmAlbumEntry"),
            'E',
            [](Form *w) { return typeInto(w, "txtCondition", QStringLiteral("Worn out")); },
            kAlbumRow,
            QStringLiteral("Album has NOT been edited!")};
}

Entry artistEdit()
{
    return {QStringLiteral("mnuArtists"),
            QStringLiteral("frmArtists"),
            'E',
            [](Form *w) { return typeInto(w, "txtRole", QStringLiteral("Duo")); },
            QStringLiteral("SELECT Artist||'|'||IFNULL(PrimaryRole, '') FROM Artists WHERE ID = 2"),
            QStringLiteral("Artist has NOT been edited!")};
}

// The artist list completes the name; Enter goes on to the title.
Entry trackAdd()
{
    return {QStringLiteral("mnuTracks"),
            QStringLiteral("frmTracksEntry"),
            'A',
            [](Form *w) {
                Keys::type(QStringLiteral("si"));
                Keys::press(Qt::Key_Return);
                Keys::type(QStringLiteral("Old Friends"));
                return w->findChild<QWidget *>(QStringLiteral("txtTrack"));
            },
            QStringLiteral("SELECT group_concat(Album||'|'||AlbumTitle||'|'||Artist, '/') FROM Tracks "
                           "WHERE Title = 'Old Friends'"),
            QStringLiteral("Track has NOT been added!")};
}

// The window the menu item opens, in front, with the entry begun and typed; the control
// typed in last. False when the window did not open or the entry could not be typed.
bool typedIn(ProgramFixture &p, const Entry &entry, RecordWindow **window, QWidget **typed)
{
    p.trigger(entry.menuItem);
    *window = qobject_cast<RecordWindow *>(Forms::runtime().find(entry.window));
    if (!*window)
        return false;
    Keys::alt(entry.begin);
    *typed = entry.type(*window);
    return *typed != nullptr;
}

const QString kImposter = QStringLiteral(
    "DELETE FROM Albums WHERE ID = 4; INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium, Soundex) "
    "VALUES (4, 'Second Imposter', 'Miles Davis', 4, 'Jazz', 'CD', 'S235');");
const QString kRetitled = QStringLiteral("UPDATE Albums SET Title = 'Bookends (Remastered)' WHERE ID = 4;");

// Every row of the tables an entry may write, as stored.
QStringList entryTables()
{
    QStringList images;
    for (const char *table : {"Albums", "Artists", "Tracks"})
        images << tableImage(QString::fromLatin1(table));
    return images;
}

// The value adjuster run from the menu: every replacement cost 10% up.
bool valuesAdjusted(ProgramFixture &p)
{
    return driveModal<frmValueAdjuster>([&p] { p.trigger(QStringLiteral("mnuValueAdjuster")); },
                                        [&p](frmValueAdjuster *) {
                                            Keys::type(QStringLiteral("10"));
                                            Keys::press(Qt::Key_Return);
                                            p.messages.answer(Vb::Yes);
                                            Keys::press(Qt::Key_Return);
                                        });
}

enum class Adjusted { Not, AfterLook, BeforeLook };

QString changed(const char *record, const char *entry, const char *done)
{
    return QStringLiteral("This %1 has been changed by another program since it was shown.\nThe %2 has not been %3.")
        .arg(QString::fromLatin1(record), QString::fromLatin1(entry), QString::fromLatin1(done));
}

} // namespace

Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(Adjusted)

class SaveOverRecordShownTest : public QObject
{
    Q_OBJECT

private slots:
    void aRecordChangedOrReplacedElsewhereIsNeverWritten_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("other");      // another program's writes during the entry
        QTest::addColumn<QString>("said");       // what Save says
        QTest::addColumn<QString>("shownField"); // and once Cancel has ended the entry, the
        QTest::addColumn<QString>("shown");      // record as stored now in this control
        QTest::addColumn<QString>("next");       // what the next entry, typed alike, stores
        // This program writes to the row itself after the other program (the value
        // adjuster), after its look for other writers or before it.
        QTest::addColumn<Adjusted>("adjusted");
        const QString album = changed("Album", "Album", "saved");
        QTest::newRow("album retitled") << albumEdit() << kRetitled << album << "txtTitle"
                                        << "Bookends (Remastered)"
                                        << "Bookends (Remastered)|Simon & Garfunkel|2|Columbia|Worn out|10"
                                        << Adjusted::Not;
        QTest::newRow("album given another artist")
            << albumEdit() << "UPDATE Albums SET Artist = 'Miles Davis', ArtistID = 4, Label = 'XYZ' WHERE ID = 4;"
            << album << "txtArtist"
            << "Miles Davis"
            << "Bookends|Miles Davis|4|XYZ|Worn out|10" << Adjusted::Not;
        QTest::newRow("another album under its ID") << albumEdit() << kImposter << album << "txtTitle"
                                                    << "Second Imposter"
                                                    << "Second Imposter|Miles Davis|4||Worn out|" << Adjusted::Not;
        const QString artist = changed("Artist", "Artist", "saved");
        QTest::newRow("artist renamed") << artistEdit()
                                        << "UPDATE Artists SET Artist = 'Garfunkel & Simon' WHERE ID = 2;" << artist
                                        << "txtName"
                                        << "Garfunkel & Simon"
                                        << "Garfunkel & Simon|Duo" << Adjusted::Not;
        QTest::newRow("another artist under its ID")
            << artistEdit()
            << "DELETE FROM Artists WHERE ID = 2; INSERT INTO Artists (ID, Artist, Soundex) "
               "VALUES (2, 'The Byrds', 'B632');"
            << artist << "txtName"
            << "The Byrds"
            << "The Byrds|Duo" << Adjusted::Not;
        const QString track = changed("Album", "Track", "added");
        QTest::newRow("track's album retitled") << trackAdd() << kRetitled << track << "lblAlbum"
                                                << "Bookends (Remastered)"
                                                << "4|Bookends (Remastered)|Simon & Garfunkel" << Adjusted::Not;
        QTest::newRow("another album under the track's album's ID")
            << trackAdd() << kImposter << track << "lblAlbum"
            << "Second Imposter"
            << "4|Second Imposter|Simon & Garfunkel" << Adjusted::Not;
        // The new album has a value for the adjuster to change.
        const QString imposter = kImposter + QStringLiteral("UPDATE Albums SET ReplacementCost = 30 WHERE ID = 4;");
        for (const auto &[name, adjusted] :
             {std::pair{"after the look", Adjusted::AfterLook}, std::pair{"before the look", Adjusted::BeforeLook}}) {
            QTest::addRow("another album under its ID, values adjusted %s", name)
                << albumEdit() << imposter << album << "txtTitle"
                << "Second Imposter"
                << "Second Imposter|Miles Davis|4||Worn out|33" << adjusted;
            QTest::addRow("another album under the track's album's ID, values adjusted %s", name)
                << trackAdd() << imposter << track << "lblAlbum"
                << "Second Imposter"
                << "4|Second Imposter|Simon & Garfunkel" << adjusted;
        }
    }
    void aRecordChangedOrReplacedElsewhereIsNeverWritten()
    {
        QFETCH(Entry, entry);
        QFETCH(QString, other);
        QFETCH(QString, said);
        QFETCH(QString, shownField);
        QFETCH(QString, shown);
        QFETCH(QString, next);
        QFETCH(Adjusted, adjusted);
        ProgramFixture p;
        QVERIFY(started(p, kCatalog));
        RecordWindow *w = nullptr;
        QWidget *field = nullptr;
        QVERIFY(typedIn(p, entry, &w, &field));
        const QString typed = shownText(field);
        // Another program writes, and the program's look for other writers, every few
        // seconds, comes before Save.
        QVERIFY(otherConnection(App().CatalogDatabase.path(), other.toUtf8().constData()));
        if (adjusted == Adjusted::BeforeLook)
            QVERIFY(valuesAdjusted(p));
        othersLookedFor(p);
        if (adjusted == Adjusted::AfterLook)
            QVERIFY(valuesAdjusted(p));
        p.messages.clear();
        const QStringList before = entryTables();

        p.messages.answer(Vb::OK);
        Keys::alt('S');
        QCOMPARE(p.messages.texts(), QStringList{said});
        QCOMPARE(entryTables(), before);
        QVERIFY(w->isEntering());
        QCOMPARE(Keys::focus(), field);
        QCOMPARE(shownText(field), typed);

        p.messages.clear();
        p.messages.answer(Vb::OK);
        Keys::alt('L');
        QCOMPARE(p.messages.texts(), QStringList{entry.notStored});
        QVERIFY(!w->isEntering());
        QCOMPARE(shownText(w->findChild<QWidget *>(shownField)), shown);

        p.messages.clear();
        Keys::alt(entry.begin);
        QVERIFY(entry.type(w));
        Keys::alt('S');
        QCOMPARE(p.messages.texts(), QStringList());
        QVERIFY(!w->isEntering());
        QCOMPARE(stored(entry.stored), next);
    }

    // The album's artist and the other fields that another program changed while the album
    // was edited keep their values where the user left them alone: Save writes what was
    // typed and nothing else of the row.
    void anAlbumSaveWritesOnlyWhatWasTyped()
    {
        ProgramFixture p;
        QVERIFY(started(p, kCatalog));
        RecordWindow *w = nullptr;
        QWidget *typed = nullptr;
        QVERIFY(typedIn(p, albumEdit(), &w, &typed));
        QVERIFY(otherConnection(App().CatalogDatabase.path(),
                                "UPDATE Albums SET Artist = 'S. & A. Garfunkel', Label = 'XYZ', "
                                "ReplacementCost = 12 WHERE ID = 4;"));
        othersLookedFor(p);
        Keys::alt('S');
        QCOMPARE(p.messages.texts(), QStringList());
        QVERIFY(!w->isEntering());
        QCOMPARE(stored(kAlbumRow), QStringLiteral("Bookends|S. & A. Garfunkel|2|XYZ|Worn out|12"));
    }

    // What this program changes itself while an entry is open is followed: the track
    // window's album retitled and given another artist in the album window, the value
    // adjuster run while the album is edited. Save stores the entry, and says nothing.
    void ownChangesMeanwhileAreFollowedNotRefused()
    {
        ProgramFixture p;
        QVERIFY(started(p, kCatalog));
        const Entry track = trackAdd();
        RecordWindow *tracks = nullptr;
        QWidget *typed = nullptr;
        QVERIFY(typedIn(p, track, &tracks, &typed));

        const Entry album = albumEdit();
        RecordWindow *albums = nullptr;
        QVERIFY(typedIn(p, album, &albums, &typed));
        Keys::typeOver(albums->findChild<QWidget *>(QStringLiteral("txtTitle")), QStringLiteral("Bookends II"));
        Keys::typeOver(albums->findChild<QWidget *>(QStringLiteral("cboArtist")), QStringLiteral("Miles Davis"));
        Keys::alt('S');
        QCOMPARE(p.messages.texts(), QStringList());
        Keys::alt('E');
        Keys::typeOver(albums->findChild<QWidget *>(QStringLiteral("txtLabel")), QStringLiteral("Mercury"));
        QVERIFY(valuesAdjusted(p));
        QCOMPARE(p.messages.texts().size(), 1); // the adjuster's question
        p.messages.clear();
        QVERIFY(albums->isEntering());
        Keys::alt('S');
        QCOMPARE(p.messages.texts(), QStringList());
        QVERIFY(!albums->isEntering());
        QCOMPARE(stored(kAlbumRow), QStringLiteral("Bookends II|Miles Davis|4|Mercury|Worn out|11"));

        Keys::alt('C');
        QVERIFY(tracks->isEntering());
        Keys::alt('S');
        QCOMPARE(p.messages.texts(), QStringList());
        QVERIFY(!tracks->isEntering());
        QCOMPARE(stored(track.stored), QStringLiteral("4|Bookends II|Simon & Garfunkel"));
    }
};

SONDRILLA_TEST(SaveOverRecordShownTest)
#include "SaveOverRecordShownTest.moc"
