// The album store: whether albums are stored, how an album is headed, an artist's titles,
// the artist's name copies and the attachments; and a catalogue that cannot be read.

#include "StoreFixture.h"
#include "common/TestMain.h"

#include "stores/AlbumStore.h"

namespace {

// Artist 2 was renamed after album 3 took a copy of the name; album 4's artist is gone.
const QString kAlbums = QStringLiteral(R"(
    INSERT INTO Artists (ID, Artist) VALUES (1, 'Miles Davis'), (2, 'Nina Simone'), (3, 'Nobody Yet');
    INSERT INTO Albums (ID, Title, Artist, ArtistID, Medium, Photo) VALUES
        (1, 'Sketches of Spain', 'Miles Davis', 1, 'LP', 'spain.bmp'),
        (2, 'Kind of Blue', 'Miles Davis', 1, 'CD', NULL),
        (3, 'Pastel Blues', 'Nina Simone (old)', 2, 'CD', NULL),
        (4, 'Lost Album', 'Gone Artist', 99, NULL, NULL),
        (5, 'all Blues', 'MILES DAVIS', 1, 'CD', NULL);
)");

} // namespace

class AlbumStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void tellsWhetherAlbumsAreStored()
    {
        Catalogue c(kAlbums);
        const AlbumStore albums(c.db);
        QCOMPARE(albums.isStored(3), Result<bool>(true));
        QCOMPARE(albums.isStored(42), Result<bool>(false));
        QCOMPARE(*albums.hasAlbums(), true);
        QCOMPARE(*albums.hasAlbumsBy(2), true);
        QCOMPARE(*albums.hasAlbumsBy(3), false);
        Catalogue empty;
        QCOMPARE(*AlbumStore(empty.db).hasAlbums(), false);
    }

    void headsAnAlbumWithItsArtistsNameAsStoredNow_data()
    {
        QTest::addColumn<qint64>("album");
        QTest::addColumn<QString>("heading"); // title|artist|medium
        QTest::newRow("the linked artist") << qint64(2) << "Kind of Blue|Miles Davis|CD";
        QTest::newRow("an artist renamed since") << qint64(3) << "Pastel Blues|Nina Simone|CD";
        QTest::newRow("an artist gone: the album's own copy") << qint64(4) << "Lost Album|Gone Artist|";
    }
    void headsAnAlbumWithItsArtistsNameAsStoredNow()
    {
        QFETCH(qint64, album);
        QFETCH(QString, heading);
        Catalogue c(kAlbums);
        const Lookup<AlbumStore::Heading> h = AlbumStore(c.db).heading(album);
        QVERIFY(h && *h);
        QCOMPARE(QStringList({(*h)->title.toString(), (*h)->artist.toString(), (*h)->medium.toString()}).join(u'|'),
                 heading);
    }

    void anAlbumNotStoredHasNoHeading()
    {
        Catalogue c(kAlbums);
        const Lookup<AlbumStore::Heading> h = AlbumStore(c.db).heading(42);
        QVERIFY(h);
        QVERIFY(!*h);
    }

    void listsAnArtistsTitlesInTitleOrderWhateverTheirCase()
    {
        Catalogue c(kAlbums);
        QCOMPARE(AlbumStore(c.db).titlesBy(1), Result<QStringList>({"all Blues", "Kind of Blue", "Sketches of Spain"}));
        QCOMPARE(AlbumStore(c.db).titlesBy(3), Result<QStringList>(QStringList()));
    }

    void listsEveryAlbumByID()
    {
        Catalogue c(kAlbums);
        const auto all = AlbumStore(c.db).all();
        QVERIFY(all);
        QStringList lines;
        for (const AlbumStore::Listed &a : *all)
            lines << QStringLiteral("%1 %2 / %3").arg(a.id).arg(a.title.toString(), a.artist.toString());
        QCOMPARE(lines, QStringList({"1 Sketches of Spain / Miles Davis", "2 Kind of Blue / Miles Davis",
                                     "3 Pastel Blues / Nina Simone (old)", "4 Lost Album / Gone Artist",
                                     "5 all Blues / MILES DAVIS"}));
    }

    void renamesEveryCopyOfTheOldNameAndNoOther()
    {
        // Names are unique whatever their case, so a copy in another case is the artist's too.
        Catalogue c(kAlbums);
        QVERIFY(AlbumStore(c.db).renameArtistCopies(QStringLiteral("Miles Davis"), QStringLiteral("Miles")));
        QCOMPARE(
            c.stored(QStringLiteral("SELECT group_concat(Artist, '|') FROM (SELECT Artist FROM Albums ORDER BY ID)")),
            QStringLiteral("Miles|Miles|Nina Simone (old)|Gone Artist|Miles"));
    }

    void attachesReadsAndRemovesAFile()
    {
        Catalogue c(kAlbums);
        const AlbumStore albums(c.db);
        const Lookup<Attachment> photo = albums.attachment(1, Attached::Photo);
        QVERIFY(photo && *photo);
        QCOMPARE((*photo)->name, QStringLiteral("Sketches of Spain"));
        QCOMPARE((*photo)->path, QStringLiteral("spain.bmp"));

        QVERIFY(albums.setAttachment(2, Attached::Video, QStringLiteral("/films/blue.avi")));
        QCOMPARE(
            c.stored(QStringLiteral("SELECT quote(Photo) || quote(Sound) || quote(Video) FROM Albums WHERE ID = 2")),
            QStringLiteral("NULLNULL'/films/blue.avi'"));
        // An empty path removes the attachment: the field is NULL, not empty text.
        QVERIFY(albums.setAttachment(1, Attached::Photo, QString()));
        QCOMPARE(c.stored(QStringLiteral("SELECT quote(Photo) FROM Albums WHERE ID = 1")), QStringLiteral("NULL"));

        // No album takes a file for an ID that names none.
        QVERIFY(!albums.setAttachment(42, Attached::Sound, QStringLiteral("x.wav")));
        const Lookup<Attachment> none = albums.attachment(42, Attached::Sound);
        QVERIFY(none && !*none);
    }

    // The adjuster's write: every cost that is not empty through the function, in one
    // statement; a refusal of any album keeps every cost and says the engine's words.
    void rewritesEveryCostThroughTheFunction_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("costs");
        QTest::newRow("written") << QString() << "14.4 20 NULL 0";
        QTest::newRow("refused") << "CREATE TRIGGER keep BEFORE UPDATE OF ReplacementCost ON Albums WHEN OLD.ID = 2 "
                                    "BEGIN SELECT RAISE(ABORT, 'cost kept'); END;"
                                 << "14.36 20 NULL 0.04";
    }
    void rewritesEveryCostThroughTheFunction()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, costs);
        Catalogue c(QStringLiteral("INSERT INTO Albums (ID, ReplacementCost) VALUES (1, 14.36), (2, 20), (3, NULL), "
                                   "(4, 0.04);")
                    + refusal);
        // The engine's own round() stands in for the adjuster's function: a factor of "1"
        // keeps one decimal place.
        const Outcome done = AlbumStore(c.db).adjustReplacementCosts(QStringLiteral("round"), QStringLiteral("1"));
        QCOMPARE(done.ok(), refusal.isEmpty());
        QCOMPARE(done.error().text.contains(QStringLiteral("cost kept")), !refusal.isEmpty());
        QCOMPARE(c.stored(QStringLiteral("SELECT group_concat(quote(ReplacementCost), ' ') FROM "
                                         "(SELECT ReplacementCost FROM Albums ORDER BY ID)")),
                 costs);
    }

    void anUnreadableCatalogueIsNeverNone_data() { unreadableCatalogues(); }
    void anUnreadableCatalogueIsNeverNone()
    {
        QFETCH(int, fault);
        Catalogue c(kAlbums);
        c.spoil(fault, {QStringLiteral("Albums")});
        const AlbumStore albums(c.db);
        QVERIFY(!albums.isStored(1).ok());
        QVERIFY(!albums.hasAlbums().ok());
        QVERIFY(albums.hasAlbumsBy(1).error().isError());
        QVERIFY(!albums.heading(1));
        QVERIFY(!albums.titlesBy(1));
        QVERIFY(!albums.all());
        QVERIFY(!albums.attachment(1, Attached::Photo));
        QVERIFY(!albums.renameArtistCopies(QStringLiteral("Miles Davis"), QStringLiteral("Miles")));
        QVERIFY(!albums.setAttachment(1, Attached::Photo, QStringLiteral("x.bmp")));
    }
};

SONDRILLA_TEST(AlbumStoreTest)
#include "AlbumStoreTest.moc"
