// An entry's Save writes over the record the window shows, and of it only what the user
// changed. Another program changes the title or artist of that record (the album or artist
// edited, the album a new track goes to), or deletes it and records another under its ID:
// Save says the record was changed by another program since it was shown, writes nothing
// and keeps what was typed; Cancel shows the record as stored now, and the next entry saves.
// This program's own write to the row after the other program's never makes it the record
// shown.
// A refusal is a way on: the window shows the record as stored now, what was typed kept
// (and where the other program changed it too, says so), and the next Save writes. What a
// window shows of the record beside the entry (the track window's album heading) is what
// its Save checks: a track is added to the album as the heading shows it now.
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
// The same, the new album with a value for the value adjuster to change.
const QString kImposterValued = kImposter + QStringLiteral("UPDATE Albums SET ReplacementCost = 30 WHERE ID = 4;");

// Every row of the tables an entry may write, as stored.
QStringList entryTables()
{
    QStringList images;
    for (const char *table : {"Albums", "Artists", "Tracks"})
        images << tableImage(QString::fromLatin1(table));
    return images;
}

// The program started on the catalogue, and the entry typed in its window (typedIn).
bool startedTyping(ProgramFixture &p, const Entry &entry, RecordWindow **window, QWidget **typed)
{
    return started(p, kCatalog) && typedIn(p, entry, window, typed);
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

// A Save refused over another program's writes, as a row of the refusal checks gives it:
// the entry typed, the other program's writes, what Save says, a control and what it shows
// of the record as stored once the refusal is over, and what the next entry's Save stores.
struct Refusal
{
    Entry entry;
    QString other;
    QString said;
    QString shownField;
    QString shown;
    QString next;
};

// Save, by its key, refused as `said`: nothing written, the entry still open with what was
// typed in `field`, which keeps the focus.
void saveRefused(ProgramFixture &p, const RecordWindow *w, QWidget *field, const QString &typed, const QString &said)
{
    p.messages.clear();
    const QStringList before = entryTables();
    p.messages.answer(Vb::OK);
    Keys::alt('S');
    QCOMPARE(p.messages.texts(), QStringList{said});
    QCOMPARE(entryTables(), before);
    QVERIFY(w->isEntering());
    QCOMPARE(Keys::focus(), field);
    QCOMPARE(shownText(field), typed);
}

// Save, by its key, stores the entry without a word: `read` reads it back as `holds`.
void saved(ProgramFixture &p, const RecordWindow *w, const QString &read, const QString &holds)
{
    p.messages.clear();
    Keys::alt('S');
    QCOMPARE(p.messages.texts(), QStringList());
    QVERIFY(!w->isEntering());
    QCOMPARE(stored(read), holds);
}

QString changed(const char *record, const char *entry, const char *done)
{
    return QStringLiteral("This %1 has been changed by another program since it was shown.\nThe %2 has not been %3.")
        .arg(QString::fromLatin1(record), QString::fromLatin1(entry), QString::fromLatin1(done));
}

// A field of the album typed over while another program stores a value of its own there.
struct TheirValue
{
    const char *field;
    const char *keys;
    const char *other; // the other program's write
    const char *named; // the field's name in the messages
};

} // namespace

Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(TheirValue)
Q_DECLARE_METATYPE(Adjusted)

namespace {

Refusal fetchedRefusal()
{
    QFETCH(Entry, entry);
    QFETCH(QString, other);
    QFETCH(QString, said);
    QFETCH(QString, shownField);
    QFETCH(QString, shown);
    QFETCH(QString, next);
    return {entry, other, said, shownField, shown, next};
}

} // namespace

class SaveOverRecordShownTest : public QObject
{
    Q_OBJECT

private slots:
    // A value typed over that this program's own batch work changes meanwhile (the value
    // adjuster) refuses Save as another program's change does, but the refusal names what
    // changed it and what it stored, never another program; the next Save writes what was
    // typed.
    void aRefusalNamesThisProgramsOwnWork()
    {
        ProgramFixture p;
        RecordWindow *w = nullptr;
        QWidget *typed = nullptr;
        const Entry costTyped{QStringLiteral("mnuAlbums"),
                              QStringLiteral("frmAlbumEntry"),
                              'E',
                              [](Form *album) { return typeInto(album, "txtReplacementCost", QStringLiteral("60")); },
                              QStringLiteral("SELECT ReplacementCost FROM Albums WHERE ID = 4"),
                              QString()};
        QVERIFY(startedTyping(p, costTyped, &w, &typed));
        QVERIFY(valuesAdjusted(p));
        QCOMPARE(stored(costTyped.stored), QStringLiteral("11"));
        saveRefused(p, w, typed, QStringLiteral("60"),
                    QStringLiteral("This Album has been changed by the Value Adjuster since it was shown.\n"
                                   "The Album has not been saved.\n"
                                   "The Value Adjuster also changed Replacement Cost; what you typed there is kept.\n"
                                   "The Value Adjuster stored in Replacement Cost: \"11\""));
        saved(p, w, costTyped.stored, QStringLiteral("60"));
    }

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
        for (const auto &[name, adjusted] :
             {std::pair{"after the look", Adjusted::AfterLook}, std::pair{"before the look", Adjusted::BeforeLook}})
            QTest::addRow("another album under its ID, values adjusted %s", name)
                << albumEdit() << kImposterValued << album << "txtTitle"
                << "Second Imposter"
                << "Second Imposter|Miles Davis|4||Worn out|33" << adjusted;
    }
    void aRecordChangedOrReplacedElsewhereIsNeverWritten()
    {
        const Refusal r = fetchedRefusal();
        QFETCH(Adjusted, adjusted);
        ProgramFixture p;
        RecordWindow *w = nullptr;
        QWidget *field = nullptr;
        QVERIFY(startedTyping(p, r.entry, &w, &field));
        const QString typed = shownText(field);
        // Another program writes, and the program's look for other writers, every few
        // seconds, comes before Save.
        QVERIFY(otherConnection(App().CatalogDatabase.path(), r.other.toUtf8().constData()));
        if (adjusted == Adjusted::BeforeLook)
            QVERIFY(valuesAdjusted(p));
        othersLookedFor(p);
        if (adjusted == Adjusted::AfterLook)
            QVERIFY(valuesAdjusted(p));
        saveRefused(p, w, field, typed, r.said);
        if (QTest::currentTestFailed())
            return;

        p.messages.clear();
        p.messages.answer(Vb::OK);
        Keys::alt('L');
        QCOMPARE(p.messages.texts(), QStringList{r.entry.notStored});
        QVERIFY(!w->isEntering());
        QCOMPARE(shownText(w->findChild<QWidget *>(r.shownField)), r.shown);

        Keys::alt(r.entry.begin);
        QVERIFY(r.entry.type(w));
        saved(p, w, r.entry.stored, r.next);
    }

    // Another program changes the record before Save, unseen: Save is refused, and the
    // window shows the record as stored now, still in its entry, with what was typed (the
    // field typed in last keeps the focus); where the other program changed a field the user
    // changed too, the refusal says so. The next Save checks against what is shown then, and
    // writes what was typed.
    void aRefusedSaveShowsTheRecordAsStoredAndTheNextSaveWrites_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("shownField"); // shows, still in the entry,
        QTest::addColumn<QString>("shown");      // the record as stored now
        QTest::addColumn<QString>("next");       // what the next Save stores
        const QString album = changed("Album", "Album", "saved");
        QTest::newRow("album retitled") << albumEdit() << kRetitled << album << "txtTitle"
                                        << "Bookends (Remastered)"
                                        << "Bookends (Remastered)|Simon & Garfunkel|2|Columbia|Worn out|10";
        QTest::newRow("album given another artist")
            << albumEdit() << "UPDATE Albums SET Artist = 'Miles Davis', ArtistID = 4 WHERE ID = 4;" << album
            << "txtArtist"
            << "Miles Davis"
            << "Bookends|Miles Davis|4|Columbia|Worn out|10";
        QTest::newRow("album retitled, its condition changed too")
            << albumEdit() << kRetitled + QStringLiteral("UPDATE Albums SET Condition = 'Mint' WHERE ID = 4;")
            << album
                   + QStringLiteral("\nThe other program also changed Condition; what you typed there is kept."
                                    "\nThe other program stored in Condition: \"Mint\"")
            << "txtTitle"
            << "Bookends (Remastered)"
            << "Bookends (Remastered)|Simon & Garfunkel|2|Columbia|Worn out|10";
        QTest::newRow("another album under its ID") << albumEdit() << kImposter << album << "txtTitle"
                                                    << "Second Imposter"
                                                    << "Second Imposter|Miles Davis|4||Worn out|";
        // The album is still the one shown, but the field the user changed is not as shown.
        QTest::newRow("album's condition changed as it was typed")
            << albumEdit() << "UPDATE Albums SET Condition = 'Mint', Label = 'CBS' WHERE ID = 4;"
            << album
                   + QStringLiteral("\nThe other program also changed Condition; what you typed there is kept."
                                    "\nThe other program stored in Condition: \"Mint\"")
            << "txtLabel"
            << "CBS"
            << "Bookends|Simon & Garfunkel|2|CBS|Worn out|10";
        QTest::newRow("artist renamed") << artistEdit()
                                        << "UPDATE Artists SET Artist = 'Garfunkel & Simon' WHERE ID = 2;"
                                        << changed("Artist", "Artist", "saved") << "txtName"
                                        << "Garfunkel & Simon"
                                        << "Garfunkel & Simon|Duo";
        const QString track = changed("Album", "Track", "added");
        QTest::newRow("track's album retitled") << trackAdd() << kRetitled << track << "lblAlbum"
                                                << "Bookends (Remastered)"
                                                << "4|Bookends (Remastered)|Simon & Garfunkel";
        QTest::newRow("another album under the track's album's ID") << trackAdd() << kImposter << track << "lblArtist"
                                                                    << "Miles Davis"
                                                                    << "4|Second Imposter|Simon & Garfunkel";
    }
    void aRefusedSaveShowsTheRecordAsStoredAndTheNextSaveWrites()
    {
        const Refusal r = fetchedRefusal();
        ProgramFixture p;
        RecordWindow *w = nullptr;
        QWidget *field = nullptr;
        QVERIFY(startedTyping(p, r.entry, &w, &field));
        const QString typed = shownText(field);
        QVERIFY(shownText(w->findChild<QWidget *>(r.shownField)) != r.shown);
        QVERIFY(otherConnection(App().CatalogDatabase.path(), r.other.toUtf8().constData()));
        saveRefused(p, w, field, typed, r.said);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(shownText(w->findChild<QWidget *>(r.shownField)), r.shown);
        saved(p, w, r.entry.stored, r.next);
    }

    // A refusal names what the other program stored in a field the user typed in as the
    // window shows it once the entry is cancelled: a text, a date day-first, an amount as
    // its box shows it; a field the other program emptied is said to be left empty.
    void aRefusalShowsTheirValueAsTheWindowDoes_data()
    {
        QTest::addColumn<TheirValue>("value");
        QTest::newRow("a text") << TheirValue{"txtLabel", "Mercury",
                                              "UPDATE Albums SET Label = 'Philips' WHERE ID = 4;", "Label"};
        QTest::newRow("a date") << TheirValue{"txtPurchaseDate", "01031999",
                                              "UPDATE Albums SET PurchaseDate = '2001-03-02' WHERE ID = 4;",
                                              "Purchase Date"};
        QTest::newRow("an amount") << TheirValue{
            "txtReplacementCost", "30", "UPDATE Albums SET ReplacementCost = 27.489 WHERE ID = 4;", "Replacement Cost"};
        QTest::newRow("emptied") << TheirValue{"txtLabel", "Mercury", "UPDATE Albums SET Label = NULL WHERE ID = 4;",
                                               "Label"};
    }
    void aRefusalShowsTheirValueAsTheWindowDoes()
    {
        QFETCH(TheirValue, value);
        ProgramFixture p;
        RecordWindow *w = nullptr;
        QWidget *typed = nullptr;
        const Entry edit{
            QStringLiteral("mnuAlbums"),
            QStringLiteral("frmAlbumEntry"),
            'E',
            [&value](Form *shown) { return typeInto(shown, value.field, QString::fromLatin1(value.keys)); },
            QString(),
            QString()};
        QVERIFY(startedTyping(p, edit, &w, &typed));
        QVERIFY(otherConnection(App().CatalogDatabase.path(), value.other));
        p.messages.answer(Vb::OK);
        Keys::alt('S');
        const QStringList told = p.messages.texts();
        QCOMPARE(told.size(), 1);
        p.messages.clear();
        p.messages.answer(Vb::OK);
        Keys::alt('L');
        const QString named = QString::fromLatin1(value.named);
        const QString theirs = shownText(typed);
        const QString said = theirs.isEmpty()
                                 ? QStringLiteral("The other program left %1 empty.").arg(named)
                                 : QStringLiteral("The other program stored in %1: \"%2\"").arg(named, theirs);
        QVERIFY2(told.first().endsWith(u'\n' + said), qPrintable(told.first() + QStringLiteral(" / ") + said));
    }

    // What this program writes itself while an album is edited, the value adjuster raising
    // its replacement cost, shows at once in the box the user left alone, as the album shows
    // it once saved; the box typed in keeps what was typed.
    void ownWritesShowInTheBoxesNotTypedIn()
    {
        ProgramFixture p;
        RecordWindow *w = nullptr;
        QWidget *typed = nullptr;
        QVERIFY(startedTyping(p, albumEdit(), &w, &typed)); // its condition typed over
        auto *cost = w->findChild<QLineEdit *>(QStringLiteral("txtReplacementCost"));
        QVERIFY(cost);
        const QString before = cost->text();
        QVERIFY(valuesAdjusted(p));
        p.messages.clear();
        QVERIFY(w->isEditing());
        const QString during = cost->text();
        QVERIFY(during != before);
        QCOMPARE(shownText(typed), QStringLiteral("Worn out"));
        saved(p, w, kAlbumRow, QStringLiteral("Bookends|Simon & Garfunkel|2|Columbia|Worn out|11"));
        QCOMPARE(cost->text(), during);
    }

    // The track window shows another program's change to the album a track is being added
    // to once the program looks for other writers (its heading follows the album), and
    // Save adds the track to the album as it shows it: the album retitled, given another
    // artist or another album put under its ID, this program writing to the album too
    // (the value adjuster) after the look or before it.
    void aTrackIsAddedToTheAlbumAsShown_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<Adjusted>("adjusted");
        QTest::addColumn<QString>("title");  // the album's title shown, and copied to the track
        QTest::addColumn<QString>("artist"); // the album's artist shown
        QTest::newRow("album retitled") << kRetitled << Adjusted::Not << "Bookends (Remastered)"
                                        << "Simon & Garfunkel";
        QTest::newRow("album given another artist")
            << QStringLiteral("UPDATE Albums SET Artist = 'Miles Davis', ArtistID = 4 WHERE ID = 4;") << Adjusted::Not
            << "Bookends"
            << "Miles Davis";
        QTest::newRow("another album under its ID") << kImposter << Adjusted::Not << "Second Imposter"
                                                    << "Miles Davis";
        QTest::newRow("another album under its ID, values adjusted after the look")
            << kImposterValued << Adjusted::AfterLook << "Second Imposter"
            << "Miles Davis";
        QTest::newRow("another album under its ID, values adjusted before the look")
            << kImposterValued << Adjusted::BeforeLook << "Second Imposter"
            << "Miles Davis";
    }
    void aTrackIsAddedToTheAlbumAsShown()
    {
        QFETCH(QString, other);
        QFETCH(Adjusted, adjusted);
        QFETCH(QString, title);
        QFETCH(QString, artist);
        ProgramFixture p;
        const Entry track = trackAdd();
        RecordWindow *w = nullptr;
        QWidget *typed = nullptr;
        QVERIFY(startedTyping(p, track, &w, &typed));
        QVERIFY(otherConnection(App().CatalogDatabase.path(), other.toUtf8().constData()));
        if (adjusted == Adjusted::BeforeLook)
            QVERIFY(valuesAdjusted(p));
        othersLookedFor(p);
        if (adjusted == Adjusted::AfterLook)
            QVERIFY(valuesAdjusted(p));
        QCOMPARE(shownText(w->findChild<QWidget *>(QStringLiteral("lblAlbum"))), title);
        QCOMPARE(shownText(w->findChild<QWidget *>(QStringLiteral("lblArtist"))), artist);
        saved(p, w, track.stored, QStringLiteral("4|%1|Simon & Garfunkel").arg(title));
        if (QTest::currentTestFailed())
            return;
        // The next track is added to the album as shown as well: nothing changed it since.
        Keys::alt(track.begin);
        QVERIFY(track.type(w));
        saved(p, w, track.stored, QStringLiteral("4|%1|Simon & Garfunkel/4|%1|Simon & Garfunkel").arg(title));
    }

    // The album's artist and the other fields that another program changed while the album
    // was edited keep their values where the user left them alone: Save writes what was
    // typed and nothing else of the row.
    void anAlbumSaveWritesOnlyWhatWasTyped()
    {
        ProgramFixture p;
        RecordWindow *w = nullptr;
        QWidget *typed = nullptr;
        QVERIFY(startedTyping(p, albumEdit(), &w, &typed)); // its condition typed over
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
