// The deletes each store makes of what hangs on a set of records (one album, an artist's
// albums, one track, the tracks of albums): only the rows of the set go, a table an older
// catalogue lacks holds nothing to delete, and a refused delete says the engine's words.

#include "StoreFixture.h"
#include "common/TestMain.h"

#include "stores/AlbumStore.h"
#include "stores/LoanStore.h"
#include "stores/MusicianStore.h"
#include "stores/NoteStore.h"
#include "stores/TrackStore.h"

#include <functional>

namespace {

// Artist 1 has albums 1 and 2, artist 2 album 3. Every row names its own album or track.
const QString kCatalogue = QStringLiteral(R"(
    INSERT INTO Artists (ID, Artist) VALUES (1, 'Miles Davis'), (2, 'Nina Simone');
    INSERT INTO Albums (ID, Title, ArtistID) VALUES (1, 'A', 1), (2, 'B', 1), (3, 'C', 2);
    INSERT INTO Tracks (ID, Album, Title) VALUES (10, 1, 't'), (11, 1, 't'), (20, 2, 't'), (30, 3, 't');
    INSERT INTO TrackMusicians (TrackID, Name) VALUES (10, 'p'), (11, 'p'), (20, 'p'), (30, 'p');
    INSERT INTO Lyrics (Track, Lyrics) VALUES (10, 'l'), (20, 'l'), (30, 'l');
    INSERT INTO Loans (Album, Borrower) VALUES (1, 'b'), (3, 'b');
    INSERT INTO LoanNotes (LoanID, Title) VALUES (1, 'n'), (2, 'n'), (3, 'n');
    INSERT INTO AlbumNotes (AlbumID, Title) VALUES (1, 'n'), (2, 'n'), (3, 'n');
    INSERT INTO AlbumMusicians (AlbumID, Name) VALUES (1, 'm'), (2, 'm'), (3, 'm');
)");

using Delete = std::function<Outcome(const Database &)>;

// The deletes by name, for the rows of a table of cases.
const QHash<QString, Delete> &deletes()
{
    // The map is built once, on first use. Each row's del must be one of these keys, because
    // value() on an unknown name gives an empty std::function, and calling that throws
    // std::bad_function_call.
    static const QHash<QString, Delete> all{
        {"tracks of album 1", [](const Database &db) { return TrackStore(db).removeAllOfAlbums(AlbumStore::one(1)); }},
        {"tracks of artist 1",
         [](const Database &db) { return TrackStore(db).removeAllOfAlbums(AlbumStore::ofArtist(1)); }},
        {"track 10", [](const Database &db) { return TrackStore(db).removeAll(TrackStore::one(10)); }},
        {"lyrics of artist 1",
         [](const Database &db) {
             // Sets nest. The tracks of artist 1's albums are 10, 11 and 20, so their lyrics 10
             // and 20 go and 30 stays.
             return TrackStore(db).removeLyricsOf(TrackStore::ofAlbums(AlbumStore::ofArtist(1)));
         }},
        {"track musicians of album 1",
         [](const Database &db) {
             // The Owner argument picks which musicians the store deletes. Here the set is the
             // tracks of album 1, so 10 and 11 go.
             return MusicianStore(db, MusicianStore::Owner::Track)
                 .removeAllOf(TrackStore::ofAlbums(AlbumStore::one(1)));
         }},
        {"album musicians of artist 1",
         [](const Database &db) {
             // The same store with the Album owner takes an album set directly; albums 1 and 2
             // lose their musicians.
             return MusicianStore(db, MusicianStore::Owner::Album).removeAllOf(AlbumStore::ofArtist(1));
         }},
        {"album notes of album 2",
         [](const Database &db) { return NoteStore(db, NoteStore::Owner::Album).removeAllOf(AlbumStore::one(2)); }},
        {"loan notes of artist 1",
         [](const Database &db) { return NoteStore(db, NoteStore::Owner::Loan).removeAllOf(AlbumStore::ofArtist(1)); }},
        {"loans of artist 1", [](const Database &db) { return LoanStore(db).removeAllOf(AlbumStore::ofArtist(1)); }},
        {"albums of artist 1", [](const Database &db) { return AlbumStore(db).removeAll(AlbumStore::ofArtist(1)); }},
        {"albums of artist 9", [](const Database &db) { return AlbumStore(db).removeAll(AlbumStore::ofArtist(9)); }},
    };
    return all;
}

// The owners' keys of a table's rows, in order.
QString keysOf(const Catalogue &c, const QString &table, const QString &key)
{
    // Sorting by the key and then rowid gives one fixed order even when several rows share a key,
    // and group_concat joins the keys with commas.
    return c.stored(
        QStringLiteral("SELECT group_concat(%1) FROM (SELECT %1 FROM %2 ORDER BY %1, rowid)").arg(key, table));
}

} // namespace

// Each test starts from kCatalogue, runs one named delete from deletes(), and reads back one
// table's owner keys.
class DeleteSetsTest : public QObject
{
    Q_OBJECT

private slots:
    // "left" holds the keys that must remain. For example, the tracks of artist 1 are those of
    // albums 1 and 2, so only 30 stays.
    void eachStoreDeletesTheRowsOfTheSetAlone_data()
    {
        QTest::addColumn<QString>("del");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("left");
        QTest::newRow("tracks of one album") << "tracks of album 1"
                                             << "Tracks"
                                             << "ID"
                                             << "20,30";
        QTest::newRow("tracks of an artist") << "tracks of artist 1"
                                             << "Tracks"
                                             << "ID"
                                             << "30";
        QTest::newRow("one track") << "track 10"
                                   << "Tracks"
                                   << "ID"
                                   << "11,20,30";
        QTest::newRow("lyrics") << "lyrics of artist 1"
                                << "Lyrics"
                                << "Track"
                                << "30";
        QTest::newRow("track musicians") << "track musicians of album 1"
                                         << "TrackMusicians"
                                         << "TrackID"
                                         << "20,30";
        QTest::newRow("album musicians") << "album musicians of artist 1"
                                         << "AlbumMusicians"
                                         << "AlbumID"
                                         << "3";
        QTest::newRow("album notes") << "album notes of album 2"
                                     << "AlbumNotes"
                                     << "AlbumID"
                                     << "1,3";
        QTest::newRow("loan notes") << "loan notes of artist 1"
                                    << "LoanNotes"
                                    << "LoanID"
                                    << "3";
        QTest::newRow("loans") << "loans of artist 1"
                               << "Loans"
                               << "Album"
                               << "3";
        QTest::newRow("albums") << "albums of artist 1"
                                << "Albums"
                                << "ID"
                                << "3";
        // Artist 9 owns no album, so the delete still succeeds and every album stays.
        QTest::newRow("an artist without albums") << "albums of artist 9"
                                                  << "Albums"
                                                  << "ID"
                                                  << "1,2,3";
    }
    void eachStoreDeletesTheRowsOfTheSetAlone()
    {
        QFETCH(QString, del);
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(QString, left);
        Catalogue c(kCatalogue);
        // Each delete must report success even when its set is empty.
        QVERIFY(deletes().value(del)(c.db));
        QCOMPARE(keysOf(c, table, key), left);
    }

    // The table is dropped after seeding, which gives an older catalogue without it. The delete
    // must still succeed, not report the table as missing.
    void aTableTheCatalogueLacksHoldsNothingToDelete_data()
    {
        QTest::addColumn<QString>("del");
        QTest::addColumn<QString>("table");
        QTest::newRow("lyrics") << "lyrics of artist 1"
                                << "Lyrics";
        QTest::newRow("loan notes") << "loan notes of artist 1"
                                    << "LoanNotes";
        QTest::newRow("album musicians") << "album musicians of artist 1"
                                         << "AlbumMusicians";
    }
    void aTableTheCatalogueLacksHoldsNothingToDelete()
    {
        QFETCH(QString, del);
        QFETCH(QString, table);
        Catalogue c(kCatalogue + QStringLiteral("DROP TABLE %1;").arg(table));
        QVERIFY(deletes().value(del)(c.db));
    }

    // The trigger refuses only rows keyed 1 or 20. Each set here includes such a row alongside
    // others the trigger would let go.
    void aRefusedDeleteDeletesNothingAndSaysWhy_data()
    {
        QTest::addColumn<QString>("del");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::newRow("tracks") << "tracks of artist 1"
                                << "Tracks"
                                << "ID";
        QTest::newRow("loans") << "loans of artist 1"
                               << "Loans"
                               << "Album";
        QTest::newRow("albums") << "albums of artist 1"
                                << "Albums"
                                << "ID";
    }
    void aRefusedDeleteDeletesNothingAndSaysWhy()
    {
        QFETCH(QString, del);
        QFETCH(QString, table);
        QFETCH(QString, key);
        Catalogue c(kCatalogue);
        const QString before = keysOf(c, table, key);
        // For tracks, 20 is in artist 1's set; for loans and albums, key 1 is.
        QVERIFY(c.db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 WHEN OLD.%2 IN (1, 20) "
                                         "BEGIN SELECT RAISE(ABORT, 'kept by the owner'); END")
                              .arg(table, key)));
        const Outcome done = deletes().value(del)(c.db);
        QVERIFY(!done);
        // The text of the failure carries the trigger's own message.
        QVERIFY2(done.error().text.contains(QStringLiteral("kept by the owner")), qPrintable(done.error().text));
        // Rows the trigger would allow, such as tracks 10 and 11, must still be there, so a
        // refused delete leaves none of its set deleted.
        QCOMPARE(keysOf(c, table, key), before);
    }
};

SONDRILLA_TEST(DeleteSetsTest)
#include "DeleteSetsTest.moc"
