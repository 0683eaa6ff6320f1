// The artist store: finding an artist by name, the artists' lists and names, saving and
// deleting one, the photo; and a catalogue that cannot be read.

#include "StoreFixture.h"
#include "common/TestMain.h"

#include "platform/db/JetLike.h"
#include "stores/ArtistStore.h"

namespace {

const QString kArtists = QStringLiteral(R"(
    INSERT INTO Artists (ID, Artist, Photo) VALUES
        (1, 'Miles Davis', 'miles.bmp'), (2, 'Nina Simone', NULL), (3, '100% Pure', NULL),
        (4, 'Take_5', NULL), (5, 'abba', NULL);
)");

// Names whose letters beyond ASCII have cases of their own, and names that begin with such
// a letter, with a wildcard character, with K or S.
const QString kAccented = QStringLiteral(R"(
    INSERT INTO Artists (ID, Artist) VALUES
        (1, 'Björk'), (2, 'Motörhead'), (3, '? and the Mysterians'), (4, 'Kraftwerk'), (5, 'Sigur Rós'),
        (6, 'Élodie Frégé');
)");

// Two artists with the copies of their names on albums and tracks; a copy in another case
// is the artist's too.
const QString kCopies = QStringLiteral(R"(
    INSERT INTO Artists (ID, Artist, AKA, Soundex) VALUES (1, 'Miles Davis', 'Dewey', 'M423'), (2, 'Nina Simone', ' ', 'N525');
    INSERT INTO Albums (ID, Title, Artist, ArtistID) VALUES
        (1, 'Kind of Blue', 'Miles Davis', 1), (2, 'Milestones', 'MILES DAVIS', 1), (3, 'Pastel Blues', 'Nina Simone', 2);
    INSERT INTO Tracks (ID, Album, Title, Artist) VALUES
        (1, 1, 'So What', 'Miles Davis'), (2, 3, 'Sinnerman', 'Nina Simone');
)");

// The artists and every copy of a name, every value quoted.
QString artistsAndCopies(const Catalogue &c)
{
    return c.stored(QStringLiteral("SELECT group_concat(quote(ID)||quote(Artist)||quote(AKA)||quote(Soundex), ' ') "
                                   "FROM (SELECT * FROM Artists ORDER BY ID)"))
           + u'|'
           + c.stored(QStringLiteral("SELECT group_concat(Artist, '/') FROM (SELECT Artist FROM Albums ORDER BY ID)"))
           + u'|'
           + c.stored(QStringLiteral("SELECT group_concat(Artist, '/') FROM (SELECT Artist FROM Tracks ORDER BY ID)"));
}

// jetlike() on the connection counts the names it is asked to compare.
void countComparisons(const Database &db, int *compared)
{
    const auto counting = [compared](const QVariantList &arguments) -> Result<QVariant> {
        ++*compared;
        return QVariant(qint64(jetLike(arguments.at(0).toString(), arguments.at(1).toString()) ? 1 : 0));
    };
    QVERIFY(db.registerFunction(QStringLiteral("jetlike"), 2, counting));
}

QString named(const Lookup<ArtistStore::Choice> &artist)
{
    if (!artist)
        return QStringLiteral("(unread)");
    if (!*artist)
        return QStringLiteral("(none)");
    return QStringLiteral("%1 %2").arg((*artist)->first).arg((*artist)->second);
}

} // namespace

class ArtistStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void findsAnArtistByTheWholeNameIgnoringCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found");
        QTest::newRow("as recorded") << "Miles Davis"
                                     << "1 Miles Davis";
        QTest::newRow("in another case, found as recorded") << "NINA SIMONE"
                                                            << "2 Nina Simone";
        QTest::newRow("a part of a name") << "Miles"
                                          << "(none)";
        QTest::newRow("blanks belong to the name given") << " Miles Davis"
                                                         << "(none)";
        QTest::newRow("a percent sign is no pattern") << "100%"
                                                      << "(none)";
        QTest::newRow("a percent sign is itself") << "100% pure"
                                                  << "3 100% Pure";
        QTest::newRow("an underscore is no pattern") << "Tak__5"
                                                     << "(none)";
    }
    void findsAnArtistByTheWholeNameIgnoringCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, found);
        Catalogue c(kArtists);
        QCOMPARE(named(ArtistStore(c.db).byName(name)), found);
    }

    // An artist's name is recorded once: another artist of the same name in any case of any
    // letter is found; a name that only looks alike is another name, and an artist's own
    // name is no other artist's.
    void findsAnotherArtistOfTheNameWhateverTheCaseOfAnyLetter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("except"); // 0: none
        QTest::addColumn<qint64>("found");  // 0: none
        QTest::newRow("an accented letter in capitals") << "BJÖRK" << qint64(0) << qint64(1);
        QTest::newRow("all small") << "björk" << qint64(0) << qint64(1);
        QTest::newRow("a heavier one") << "MOTÖRHEAD" << qint64(0) << qint64(2);
        QTest::newRow("its own name") << "MOTÖRHEAD" << qint64(2) << qint64(0);
        QTest::newRow("another accent") << "Bjórk" << qint64(0) << qint64(0);
        QTest::newRow("another letter that looks alike") << "BJØRK" << qint64(0) << qint64(0);
        QTest::newRow("without its accent") << "Motorhead" << qint64(0) << qint64(0);
        QTest::newRow("a question mark is itself") << "? AND THE MYSTERIANS" << qint64(0) << qint64(3);
        QTest::newRow("a question mark is no pattern") << "X and the Mysterians" << qint64(0) << qint64(0);
        QTest::newRow("a K written as the Kelvin sign") << "\u212Araftwerk" << qint64(0) << qint64(4);
        QTest::newRow("an S first, an accent later") << "SIGUR RÓS" << qint64(0) << qint64(5);
        QTest::newRow("an accented letter first") << "ÉLODIE FRÉGÉ" << qint64(0) << qint64(6);
    }
    void findsAnotherArtistOfTheNameWhateverTheCaseOfAnyLetter()
    {
        QFETCH(QString, name);
        QFETCH(qint64, except);
        QFETCH(qint64, found);
        Catalogue c(kAccented);
        const ArtistStore artists(c.db);
        const Lookup<qint64> other = artists.otherNamed(name, except ? std::optional<qint64>(except) : std::nullopt);
        QVERIFY(other);
        QCOMPARE(other->value_or(0), found);
        // The artist lists find the artist by that name as well, as it is recorded.
        const Lookup<ArtistStore::Choice> byName = artists.byName(name);
        QVERIFY(byName);
        QCOMPARE(*byName ? (*byName)->first : 0, except ? except : found);
    }

    // A catalogue written before names were compared so may hold two of them: the artist
    // lists find the one written as asked, else the first recorded.
    void findsTheArtistWrittenAsAskedAmongNamesAlike()
    {
        Catalogue c(kAccented + QStringLiteral("INSERT INTO Artists (ID, Artist) VALUES (7, 'BJÖRK');"));
        const ArtistStore artists(c.db);
        QCOMPARE(named(artists.byName(QStringLiteral("BJÖRK"))), QStringLiteral("7 BJÖRK"));
        QCOMPARE(named(artists.byName(QStringLiteral("Björk"))), QStringLiteral("1 Björk"));
        QCOMPARE(named(artists.byName(QStringLiteral("BJöRK"))), QStringLiteral("1 Björk"));
    }

    // Among thousands of artists, only those that can bear the name are compared: the
    // name's index leaves no other.
    void comparesOnlyTheArtistsThatCanBearTheName()
    {
        Catalogue c(
            kAccented
            + QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                             "INSERT INTO Artists (Artist) SELECT printf('%s %04d', "
                             "CASE i % 3 WHEN 0 THEN 'Artist' WHEN 1 THEN 'Band' ELSE 'Choir' END, i) FROM n;"));
        int compared = 0;
        countComparisons(c.db, &compared);
        const ArtistStore artists(c.db);
        for (const QString &name :
             {QStringLiteral("BJÖRK"), QStringLiteral("ÉLODIE FRÉGÉ"), QStringLiteral("Sigur Rós"),
              QStringLiteral("Motorhead"), QStringLiteral("KRAFTWERK")}) {
            compared = 0;
            QVERIFY(artists.otherNamed(name, std::nullopt));
            QVERIFY2(compared <= 1, qPrintable(QStringLiteral("%1: %2 compared").arg(name).arg(compared)));
        }
    }

    void offersTheArtistsInNameOrderWhateverTheirCase()
    {
        Catalogue c(kArtists);
        const auto choices = ArtistStore(c.db).choices();
        QVERIFY(choices);
        QStringList names;
        for (const auto &[id, name] : *choices)
            names << QStringLiteral("%1 %2").arg(id).arg(name);
        QCOMPARE(names, QStringList({"3 100% Pure", "5 abba", "1 Miles Davis", "2 Nina Simone", "4 Take_5"}));
    }

    void readsTheNameAsStoredNow()
    {
        Catalogue c(kArtists + QStringLiteral("INSERT INTO Artists (ID, Artist) VALUES (6, NULL);"));
        const ArtistStore artists(c.db);
        QCOMPARE(artists.name(2), Lookup<QString>(std::optional<QString>(QStringLiteral("Nina Simone"))));
        // No artist, or one without a name, has no name to give.
        QCOMPARE(artists.name(42), Lookup<QString>(std::optional<QString>()));
        QCOMPARE(artists.name(6), Lookup<QString>(std::optional<QString>()));
    }

    // A save writes what was typed with the name's sound-alike code; a new name reaches
    // every copy of the old one, on albums and tracks, and no other; a name left as it was
    // leaves the copies alone.
    void savesAnArtistWithTheCopiesOfItsName_data()
    {
        QTest::addColumn<qint64>("id"); // 0: a new artist
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::newRow("renamed") << qint64(1) << "Artist=Milton Davis"
                                 << "Milton Davis"
                                 << "1'Milton Davis''Dewey''M435' 2'Nina Simone'' ''N525'|"
                                    "Milton Davis/Milton Davis/Nina Simone|Milton Davis/Nina Simone";
        QTest::newRow("name kept") << qint64(2) << "AKA=High Priestess"
                                   << "Nina Simone"
                                   << "1'Miles Davis''Dewey''M423' 2'Nina Simone''High Priestess''N525'|"
                                      "Miles Davis/MILES DAVIS/Nina Simone|Miles Davis/Nina Simone";
        QTest::newRow("added") << qint64(0) << "Artist=Chet Baker"
                               << "Chet Baker"
                               << "1'Miles Davis''Dewey''M423' 2'Nina Simone'' ''N525' 3'Chet Baker'NULL'C312'|"
                                  "Miles Davis/MILES DAVIS/Nina Simone|Miles Davis/Nina Simone";
    }
    void savesAnArtistWithTheCopiesOfItsName()
    {
        QFETCH(qint64, id);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QString, stored);
        Catalogue c(kCopies);
        const QStringList column = typed.split(u'=');
        const Result<StoreRows::Saved> saved = ArtistStore(c.db).save(
            {id ? std::optional<qint64>(id) : std::nullopt, {{column.at(0), column.at(1)}}, name});
        QCOMPARE(saved, storedUnder(id ? id : 3));
        QCOMPARE(artistsAndCopies(c), stored);
    }

    // The primary category written is held against the categories as they are at the save:
    // one another program deleted since it was chosen stores nothing, and the answer names
    // its column. The one blank of an artist without a category chooses none.
    void aPrimaryCategoryGoneMeanwhileStoresNothing_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("notRecorded");
        QTest::newRow("gone") << "Jazz"
                              << "PrimaryCategory";
        QTest::newRow("none") << " "
                              << "";
        QTest::newRow("another still recorded") << "Blues"
                                                << "";
    }
    void aPrimaryCategoryGoneMeanwhileStoresNothing()
    {
        QFETCH(QString, category);
        QFETCH(QString, notRecorded);
        Catalogue c(QStringLiteral("INSERT INTO Categories VALUES ('Jazz'), ('Blues');") + kCopies);
        c.otherProgram(QStringLiteral("DELETE FROM Categories WHERE Category = 'Jazz'"));
        const Result<StoreRows::Saved> saved = ArtistStore(c.db).save(
            {std::nullopt,
             {{QStringLiteral("Artist"), QStringLiteral("Chet Baker")}, {QStringLiteral("PrimaryCategory"), category}},
             QStringLiteral("Chet Baker")});
        QVERIFY(saved);
        QCOMPARE(saved->notRecorded, notRecorded);
        QCOMPARE(c.stored(QStringLiteral("SELECT count(*) FROM Artists WHERE Artist = 'Chet Baker'")),
                 notRecorded.isEmpty() ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // A name another artist has, in any case, is refused, and nothing is written; so is a
    // save that fails part-way: an artist deleted meanwhile by another program, or a row
    // the catalogue refuses after the copies were renamed.
    void aSaveRefusedOrFailedPartWayLeavesNothing_data()
    {
        QTest::addColumn<qint64>("id"); // 0: a new artist
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("error");
        QTest::newRow("another's name, added") << qint64(0) << "NINA SIMONE" << QString() << int(DbError::DuplicateKey);
        QTest::newRow("another's name, renamed")
            << qint64(1) << "nina simone" << QString() << int(DbError::DuplicateKey);
        QTest::newRow("the artist deleted") << qint64(1) << "Miles Dewey Davis"
                                            << "DELETE FROM Artists WHERE ID = 1;" << int(DbError::RecordDeleted);
        QTest::newRow("the row refused") << qint64(1) << "Miles Dewey Davis"
                                         << "CREATE TRIGGER keep BEFORE UPDATE ON Artists "
                                            "BEGIN SELECT RAISE(ABORT, 'artist kept'); END;"
                                         << int(DbError::General);
    }
    void aSaveRefusedOrFailedPartWayLeavesNothing()
    {
        QFETCH(qint64, id);
        QFETCH(QString, name);
        QFETCH(QString, meanwhile);
        QFETCH(int, error);
        Catalogue c(kCopies + meanwhile);
        const QString before = artistsAndCopies(c);
        const Result<StoreRows::Saved> saved = ArtistStore(c.db).save(
            {id ? std::optional<qint64>(id) : std::nullopt, {{QStringLiteral("Artist"), name}}, name});
        QVERIFY(!saved);
        if (error != DbError::General)
            QCOMPARE(saved.error().number, error);
        QCOMPARE(artistsAndCopies(c), before);
    }

    // An edit writes only over the artist shown: a field another program changed meanwhile
    // keeps that program's value, but a row of the artist's ID under another name (in any
    // case), whether renamed or another artist recorded under that ID, is written nothing:
    // RecordChanged.
    void writesOnlyOverTheArtistShown_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("error"); // 0: saved
        QTest::addColumn<QString>("row");
        QTest::newRow("another field changed elsewhere")
            << "UPDATE Artists SET AKA = 'Prince of Darkness' WHERE ID = 1;" << 0
            << "'Miles Davis''Prince of Darkness''Trumpeter'";
        QTest::newRow("renamed elsewhere") << "UPDATE Artists SET Artist = 'Miles Dewey Davis' WHERE ID = 1;"
                                           << int(DbError::RecordChanged) << "'Miles Dewey Davis''Dewey'NULL";
        QTest::newRow("the name in another case") << "UPDATE Artists SET Artist = 'MILES DAVIS' WHERE ID = 1;"
                                                  << int(DbError::RecordChanged) << "'MILES DAVIS''Dewey'NULL";
        QTest::newRow("another artist under its ID")
            << "DELETE FROM Artists WHERE ID = 1; INSERT INTO Artists (ID, Artist) VALUES (1, 'Chet Baker');"
            << int(DbError::RecordChanged) << "'Chet Baker'NULLNULL";
    }
    void writesOnlyOverTheArtistShown()
    {
        QFETCH(QString, meanwhile);
        QFETCH(int, error);
        QFETCH(QString, row);
        Catalogue c(kCopies);
        c.otherProgram(meanwhile);
        const Result<StoreRows::Saved> saved = ArtistStore(c.db).save(
            {1,
             {{QStringLiteral("PrimaryRole"), QStringLiteral("Trumpeter")}},
             QStringLiteral("Miles Davis"),
             {{QStringLiteral("Artist"), QStringLiteral("Miles Davis")}}});
        if (error)
            QCOMPARE(saved.error().number, error);
        else
            QCOMPARE(saved, storedUnder(1));
        QCOMPARE(c.stored(QStringLiteral("SELECT quote(Artist)||quote(AKA)||quote(PrimaryRole) FROM Artists "
                                         "WHERE ID = 1")),
                 row);
    }

    void deletesOneArtistOnly()
    {
        Catalogue c(kArtists);
        const ArtistStore artists(c.db);
        QCOMPARE(artists.isStored(1), Result<bool>(true));
        QVERIFY(artists.remove(1));
        QCOMPARE(artists.isStored(1), Result<bool>(false));
        QCOMPARE(c.stored(QStringLiteral("SELECT count(*) FROM Artists")), QStringLiteral("4"));
        QCOMPARE(artists.hasArtists(), Result<bool>(true));
        Catalogue empty;
        QCOMPARE(ArtistStore(empty.db).hasArtists(), Result<bool>(false));
    }

    void keepsThePhotoWithTheName()
    {
        Catalogue c(kArtists);
        const ArtistStore artists(c.db);
        const Lookup<Attachment> photo = artists.photo(1);
        QVERIFY(photo && *photo);
        QCOMPARE((*photo)->name, QStringLiteral("Miles Davis"));
        QCOMPARE((*photo)->path, QStringLiteral("miles.bmp"));
        QVERIFY(artists.setPhoto(2, QStringLiteral("/pictures/nina.bmp")));
        QCOMPARE((*artists.photo(2))->path, QStringLiteral("/pictures/nina.bmp"));
        QVERIFY(artists.setPhoto(1, QString()));
        QCOMPARE(c.stored(QStringLiteral("SELECT quote(Photo) FROM Artists WHERE ID = 1")), QStringLiteral("NULL"));
        QVERIFY(!artists.setPhoto(42, QStringLiteral("x.bmp")));
    }

    void anUnreadableCatalogueIsNeverNone_data() { unreadableCatalogues(); }
    void anUnreadableCatalogueIsNeverNone()
    {
        QFETCH(int, fault);
        Catalogue c(kArtists);
        c.spoil(fault, {QStringLiteral("Artists")});
        const ArtistStore artists(c.db);
        QCOMPARE(named(artists.byName(QStringLiteral("Miles Davis"))), QStringLiteral("(unread)"));
        QVERIFY(!artists.isStored(1).ok());
        QVERIFY(!artists.hasArtists().ok());
        QVERIFY(!artists.name(1));
        QVERIFY(!artists.choices());
        QVERIFY(!artists.photo(1));
        QVERIFY(!artists.remove(1));
        QVERIFY(!artists.setPhoto(1, QStringLiteral("x.bmp")));
        QVERIFY(!artists.save({1, {}, QStringLiteral("Miles Davis")}));
    }
};

SONDRILLA_TEST(ArtistStoreTest)
#include "ArtistStoreTest.moc"
