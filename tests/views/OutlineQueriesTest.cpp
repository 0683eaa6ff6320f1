/*
 * Runs the outline and detail queries against small catalogue files built from SQL rows, and
 * checks what they return. OutlineGroupsTest covers how keys fall into letter groups, the value
 * each item carries, reading a group a page at a time, and telling an empty table from an
 * unreadable one. DetailQueriesTest covers the grids for an album, an artist and a title.
 * MusicianTracksTest covers the musician pick, its outcome and that it leaves the file unwritten.
 * Each test builds its own Catalogue, so no state passes between them.
 */
#include "ViewsFixture.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/Database.h"

#include "views/OutlineQueries.h"
#include <sqlite3.h>

#include <QTest>

namespace {

// A catalogue file made from the schema and some rows, opened.
struct Catalogue
{
    // Builds T.mdb in the folder from the schema plus the given SQL and opens it; value() takes
    // the database out of the Result the open returns.
    explicit Catalogue(const QString &rows)
    {
        db = Database::open(folder.makeCatalog(QStringLiteral("T.mdb"), rows)).value();
    }
    // Declared before db, so the folder holding the file outlives the database: members are
    // destroyed in reverse order.
    TestFolder folder;
    Database db;
};

// The display texts of the items in their order, so whole lists can be compared at once.
QStringList texts(const QList<OutlineItem> &items)
{
    QStringList t;
    for (const OutlineItem &i : items)
        t << i.text;
    return t;
}

// Every row of a detail grid's source, its cells joined by "|"; a failed read is no list
// of rows, so that it can never pass for an empty one.
QStringList joined(const Result<DetailRows> &read)
{
    if (!read)
        return {QStringLiteral("(not read)")};
    const DetailRows &rows = *read;
    QStringList out;
    // The column count comes from the names, so each row has the same number of cells and empty
    // cells keep their separators: "Lost|||" is a row whose last three cells are empty.
    const int cols = int(rows->columnNames().size());
    for (int r = 0; r < rows->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < cols; ++c)
            cells << rows->cell(r, c);
        out << cells.join(u'|');
    }
    return out;
}

// Keys chosen to stress grouping and order: a lower-case initial, two equal titles with different
// IDs, a leading digit, blank, bracket, underscore and tilde, an accented letter and a NULL title.
const QString kKeys = QStringLiteral(R"(
    INSERT INTO Albums (ID, Title, Artist) VALUES
        (1, 'abbey Road', 'The Beatles'), (2, 'Blue', 'Joni Mitchell'), (3, '1999', 'Prince'),
        (4, ' Intro', 'Various'), (5, '[Brackets]', 'X'), (6, 'Zebra', 'Z'), (7, '~Tilde', 'T'),
        (8, 'Été', 'E'), (9, NULL, 'N'), (10, 'Blue', 'Joni'), (11, '_under', 'U'), (12, 'Above', 'A');
)");

} // namespace

class OutlineGroupsTest : public QObject
{
    Q_OBJECT

private slots:
    void groupsKeysByTheirInitial_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QStringList>("items");
        // Groups 0 to 25 stand for A to Z; each item reads as its title, then its artist and ID,
        // and the NULL title of ID 9 shows as an empty title that sorts first among the others.
        QTest::newRow("A, lower case too")
            << 0 << QStringList{"abbey Road (Artist: The Beatles - ID: 1)", "Above (Artist: A - ID: 12)"};
        QTest::newRow("B, equal titles by ID")
            << 1 << QStringList{"Blue (Artist: Joni Mitchell - ID: 2)", "Blue (Artist: Joni - ID: 10)"};
        QTest::newRow("C, nothing") << 2 << QStringList{};
        QTest::newRow("Z") << 25 << QStringList{"Zebra (Artist: Z - ID: 6)"};
        // Digits, blanks and signs before the letters, then whatever sorts after them.
        QTest::newRow("Others") << int(OutlineGroups::kOthers)
                                << QStringList{" (Artist: N - ID: 9)",          " Intro (Artist: Various - ID: 4)",
                                               "1999 (Artist: Prince - ID: 3)", "[Brackets] (Artist: X - ID: 5)",
                                               "_under (Artist: U - ID: 11)",   "~Tilde (Artist: T - ID: 7)",
                                               "Été (Artist: E - ID: 8)"};
    }
    void groupsKeysByTheirInitial()
    {
        QFETCH(int, group);
        QFETCH(QStringList, items);
        Catalogue c(kKeys);
        QCOMPARE(texts(itemsOfGroup(c.db, albumItems(), group)), items);
        // The group's flag from groupsWithItems must be set exactly when its item list is not
        // empty.
        QCOMPARE((*groupsWithItems(c.db, albumItems()))[size_t(group)], !items.isEmpty());
    }

    void itemsCarryTheirRecordsValue()
    {
        // Extra rows under B and C: artists differing by case and accent, the track titles CAREY
        // and carey, and one musician spelled in two cases.
        Catalogue c(kKeys + QStringLiteral(R"(
            INSERT INTO Artists (ID, Artist) VALUES (7, 'Björk'), (8, 'beck');
            INSERT INTO Tracks (Album, Title) VALUES (1, 'Come Together'), (2, 'CAREY'), (10, 'carey');
            INSERT INTO TrackMusicians (TrackID, Name) VALUES (1, 'Billy Preston'), (2, 'billy preston');
        )"));
        const QList<OutlineItem> albums = itemsOfGroup(c.db, albumItems(), 1);
        // An album item's data is its record ID: the second Blue under B is ID 10.
        QCOMPARE(albums.value(1).data.toLongLong(), 10);
        const QList<OutlineItem> artists = itemsOfGroup(c.db, artistItems(), 1);
        // Artists sort without regard to case, so beck comes before Björk, whose data is its ID 7.
        QCOMPARE(texts(artists), (QStringList{"beck", "Björk"}));
        QCOMPARE(artists[1].data.toLongLong(), 7);
        // Titles and names that differ only in case are one item, named by a stored form.
        const QList<OutlineItem> titles = itemsOfGroup(c.db, trackTitleItems(), 2);
        QCOMPARE(titles.size(), 2);
        QCOMPARE(titles[0].text.toLower(), QStringLiteral("carey"));
        // For a title the data is its text rather than an ID, as one item stands for several track
        // rows.
        QCOMPARE(titles[0].data.toString(), titles[0].text);
        // Billy Preston and billy preston make a single musician item under B.
        QCOMPARE(itemsOfGroup(c.db, musicianItems(), 1).size(), 1);
    }

    // A group read a page at a time gives what one read gives: nothing lost or given twice
    // where a page ends among equal keys, keys differing only in case, or keys of no value.
    void pagesJoinUp_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("group");
        QTest::newRow("albums B") << 0 << 1;
        QTest::newRow("albums others") << 0 << int(OutlineGroups::kOthers);
        QTest::newRow("artists B") << 1 << 1;
        QTest::newRow("titles B") << 2 << 1;
        QTest::newRow("titles others") << 2 << int(OutlineGroups::kOthers);
        QTest::newRow("musicians B") << 3 << 1;
    }
    void pagesJoinUp()
    {
        QFETCH(int, source);
        QFETCH(int, group);
        // Rows crowd group B and the others with equal titles, case variants and NULLs, so page
        // ends of 1, 2 or 3 items land among them.
        Catalogue c(kKeys + QStringLiteral(R"(
            INSERT INTO Albums (ID, Title, Artist) VALUES (13, 'blue', 'J'), (14, 'BLUE', 'K'), (15, NULL, 'M'),
                (16, 'Blue', 'L'), (17, 'Bluer', 'B'), (18, NULL, 'O'), (19, 'Be', 'C');
            INSERT INTO Artists (ID, Artist) VALUES (1, 'Beck'), (2, 'Björk'), (3, 'Blur'), (4, 'Bowie'), (5, 'Byrds');
            INSERT INTO Tracks (Album, Title) VALUES (1, 'Blue'), (2, 'blue'), (3, 'BLUE'), (4, 'Be'), (5, NULL),
                (6, NULL), (7, 'Bop'), (8, 'bop'), (9, '1999'), (10, 'Brass'), (11, '2 Become 1'), (12, '~end');
            INSERT INTO TrackMusicians (TrackID, Name) VALUES (1, 'Bo'), (2, 'bo'), (3, 'Bix'), (4, 'BIX'), (5, 'Bud'),
                (6, 'Bert');
        )"));
        // The source column picks by index: 0 albums, 1 artists, 2 track titles, 3 musicians.
        const ItemSource *sources[] = {&albumItems(), &artistItems(), &trackTitleItems(), &musicianItems()};
        const ItemSource &s = *sources[source];
        const QList<OutlineItem> whole = itemsOfGroup(c.db, s, group);
        // More than three items, so even three to a page takes several pages.
        QVERIFY(whole.size() > 3);
        for (int pageSize : {1, 2, 3}) {
            GroupPages pages(c.db, s, group);
            QList<OutlineItem> paged;
            // Each call gives the next page of at most pageSize items; an empty page ends the
            // group.
            for (QList<OutlineItem> page = pages(pageSize); !page.isEmpty(); page = pages(pageSize)) {
                QVERIFY(page.size() <= pageSize);
                paged += page;
            }
            QCOMPARE(texts(paged), texts(whole));
            // The data must match as well as the texts, so a merged case variant keeps the same
            // stored form whichever page it falls on.
            for (int i = 0; i < whole.size(); ++i)
                QCOMPARE(paged[i].data, whole[i].data);
        }
    }

    // An empty table has nothing to view; a table that cannot be read is not taken for an
    // empty one: the answer carries the engine's error.
    void anEmptyTableHasNothingAndAMissingOneCannotBeRead()
    {
        // One album row, an empty Tracks and a dropped TrackMusicians give one source with items,
        // one empty and one unreadable.
        Catalogue c(QStringLiteral("INSERT INTO Albums (Title) VALUES ('x'); DROP TABLE TrackMusicians;"));
        QVERIFY(*hasAnyItem(c.db, albumItems()));
        QVERIFY(!*hasAnyItem(c.db, trackTitleItems()));
        const auto groups = groupsWithItems(c.db, trackTitleItems());
        QVERIFY(groups.ok());
        QVERIFY(std::find(groups->begin(), groups->end(), true) == groups->end());
        // An ID with no album gives group -1, a successful answer, not a failure.
        QCOMPARE(*groupOfItem(c.db, albumItems(), 99), -1);

        // The musician source reads TrackMusicians, which is gone, so the Result holds an error
        // naming that table instead of a false.
        const auto any = hasAnyItem(c.db, musicianItems());
        QVERIFY(!any.ok());
        QVERIFY2(any.error().text.contains(QStringLiteral("TrackMusicians")), qPrintable(any.error().text));
        QVERIFY(!groupsWithItems(c.db, musicianItems()).ok());
        QVERIFY(!groupOfItem(c.db, musicianItems(), QStringLiteral("x")).ok());
    }
};

// Checks the detail grids for an album, an artist and a title against kCatalogue, whose names
// carry a quote, padding blanks, a '*' and case variants, and whose track 7 points at a missing
// album 99.
class DetailQueriesTest : public QObject
{
    Q_OBJECT

    const QString kCatalogue = QStringLiteral(R"(
        INSERT INTO Artists (ID, Artist) VALUES (1, 'Nina Simone'), (2, 'O''Jays'), (3, '  Sade '), (4, 'A*'),
                                                (5, 'Abba'), (6, 'Nobody');
        INSERT INTO Albums (ID, Title, Artist, Medium) VALUES
            (1, 'Pastel Blues', 'Nina Simone', 'LP'), (2, 'Jazz Hits', 'Various', 'CD'),
            (3, 'Own Album', 'Nina Simone', 'CD'), (4, 'Ship Ahoy', 'O''Jays', 'LP'), (5, 'Diamond Life', 'Sade', 'CD');
        INSERT INTO Tracks (ID, Album, Title, Artist, Chart, ChartDate) VALUES
            (1, 1, 'Sinnerman', 'NINA SIMONE', 4, '1965-10-04'), (2, 2, 'My Baby', 'Nina Simone', NULL, NULL),
            (3, 1, 'Be My Husband', 'nina simone', NULL, NULL), (4, 3, 'Someone Else', 'Guest', NULL, NULL),
            (5, 4, 'For the Love', 'O''Jays', 12.5, NULL), (6, 5, 'Smooth Operator', 'Sade', NULL, NULL),
            (7, 99, 'Lost', 'Nina Simone', NULL, NULL), (8, 1, 'Take #1', 'A*', NULL, NULL),
            (9, 1, 'Take 11', 'Abba', NULL, NULL), (10, 2, 'take #1', 'Abba', 3, NULL);
    )");

private slots:
    void albumTracksCarryTheAlbumsMedium()
    {
        Catalogue c(kCatalogue);
        // One row per track of album 1, in ID order rather than title order, each as title, album
        // medium and track artist.
        QCOMPARE(joined(albumTracks(c.db, 1)), (QStringList{"Sinnerman|LP|NINA SIMONE", "Be My Husband|LP|nina simone",
                                                            "Take #1|LP|A*", "Take 11|LP|Abba"}));
        // Album 6 has no tracks: the read succeeds with zero rows.
        QCOMPARE(albumTracks(c.db, 6).value()->rowCount(), 0);
    }

    // Tracks are matched to the artist's trimmed name, whatever the case; a quote or a
    // pattern character in a name is the character itself.
    void artistTracksMatchTheName_data()
    {
        QTest::addColumn<qint64>("artist");
        QTest::addColumn<QStringList>("rows");
        // Rows come as title, album, medium and album artist, sorted by title; the track on
        // missing album 99 keeps its title with empty album cells.
        QTest::newRow("case, a missing album")
            << qint64(1)
            << QStringList{"Be My Husband|Pastel Blues|LP|Nina Simone", "Lost|||", "My Baby|Jazz Hits|CD|Various",
                           "Sinnerman|Pastel Blues|LP|Nina Simone"};
        QTest::newRow("quote") << qint64(2) << QStringList{"For the Love|Ship Ahoy|LP|O'Jays"};
        QTest::newRow("trimmed") << qint64(3) << QStringList{"Smooth Operator|Diamond Life|CD|Sade"};
        // Artist 4 is 'A*': only its own track matches, not Abba's.
        QTest::newRow("no pattern") << qint64(4) << QStringList{"Take #1|Pastel Blues|LP|Nina Simone"};
        QTest::newRow("no track") << qint64(6) << QStringList{};
        // An unknown ID gives an empty list, not a failed read, which joined would show as "(not
        // read)".
        QTest::newRow("no artist") << qint64(60) << QStringList{};
    }
    void artistTracksMatchTheName()
    {
        QFETCH(qint64, artist);
        QFETCH(QStringList, rows);
        Catalogue c(kCatalogue);
        QCOMPARE(joined(artistTracks(c.db, artist)), rows);
    }

    void artistAlbumsListEachAlbumOnce()
    {
        Catalogue c(kCatalogue);
        // Album 1 holds tracks 1 and 3 with the compilation's track 2 between them; the
        // vanished album 99 and the artist's own album without her tracks are not listed.
        QCOMPARE(joined(artistAlbums(c.db, 1)), (QStringList{"Pastel Blues|LP|Nina Simone", "Jazz Hits|CD|Various"}));
        // Abba's tracks 9 and 10 sit on the same two albums, so artist 5 lists the same pair.
        QCOMPARE(joined(artistAlbums(c.db, 5)), (QStringList{"Pastel Blues|LP|Nina Simone", "Jazz Hits|CD|Various"}));
    }

    void titleTracksShowChartAndAlbum()
    {
        Catalogue c(kCatalogue
                    + QStringLiteral("INSERT INTO Tracks (ID, Album, Title, Artist) VALUES "
                                     "(11, NULL, 'SINNERMAN', 'Hot');"));
        // Rows come as album, medium, track artist, chart, date and album artist; the padded title
        // is trimmed, both cases of Sinnerman match, the date reads day/month/year, and the NULL
        // album of track 11 leaves its album cells empty.
        QCOMPARE(joined(titleTracks(c.db, QStringLiteral(" Sinnerman "))),
                 (QStringList{"Pastel Blues|LP|NINA SIMONE|4|04/10/1965|Nina Simone", "||Hot|||"}));
        // A chart of 12.5 keeps its fraction and a NULL date is an empty cell.
        QCOMPARE(joined(titleTracks(c.db, QStringLiteral("For the Love"))),
                 QStringList{"Ship Ahoy|LP|O'Jays|12.5||O'Jays"});
        // "#" is no digit wildcard: the title finds itself (in either case) and nothing else.
        QCOMPARE(joined(titleTracks(c.db, QStringLiteral("Take #1"))),
                 (QStringList{"Pastel Blues|LP|A*|||Nina Simone", "Jazz Hits|CD|Abba|3||Various"}));
    }
};

// Checks the musician pick: what it lists, when it reports no such musician, that it writes
// nothing to the file, and that it fails with the engine's reason once a table it reads is gone.
class MusicianTracksTest : public QObject
{
    Q_OBJECT

    const QString kCatalogue = QStringLiteral(R"(
        INSERT INTO Albums (ID, Title, Artist, Medium) VALUES (1, 'Kind of Blue', 'Miles Davis', 'CD'),
                                                          (2, 'Jazz Hits', 'Various', 'LP');
        INSERT INTO Tracks (ID, Album, Title, Artist) VALUES (1, 1, 'So What', 'Miles Davis'),
            (2, 1, 'Blue in Green', 'Miles Davis'), (3, 2, 'Autumn Leaves', 'Cannonball'), (4, 77, 'Gone', 'X');
        INSERT INTO TrackMusicians (TrackID, Name) VALUES (1, 'Bill Evans'), (2, 'BILL EVANS'), (3, 'bill evans'),
            (3, 'Bill Evans'), (4, 'Bill Evans'), (99, 'Bill Evans'), (1, 'Paul*'), (2, 'Paul Chambers'),
            (98, 'Ghost');
    )");

    // Any outcome but Listed becomes one marker line, so a wrong outcome cannot pass for rows.
    static QStringList picked(const MusicianTracks &m)
    {
        return m.outcome == MusicianTracks::Listed ? joined(m.rows) : QStringList{QStringLiteral("not listed")};
    }

    // The file's change counter, as another connection sees it.
    static int dataVersion(sqlite3 *plain)
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(plain, "PRAGMA data_version", -1, &st, nullptr);
        sqlite3_step(st);
        const int v = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return v;
    }

private slots:
    void listsEveryTrackOfTheNameInTitleOrder()
    {
        Catalogue c(kCatalogue);
        // Every case of the name, a row per musician's row, none for a track or album gone.
        QCOMPARE(picked(musicianTracks(c.db, QStringLiteral(" bill Evans "))),
                 (QStringList{"Autumn Leaves|Jazz Hits|LP|Various", "Autumn Leaves|Jazz Hits|LP|Various",
                              "Blue in Green|Kind of Blue|CD|Miles Davis", "So What|Kind of Blue|CD|Miles Davis"}));
        // An exact name, not a pattern.
        QCOMPARE(picked(musicianTracks(c.db, QStringLiteral("Paul*"))),
                 QStringList{"So What|Kind of Blue|CD|Miles Davis"});
        // Rows that resolve to nothing list nothing; a name with no row is told apart.
        QCOMPARE(picked(musicianTracks(c.db, QStringLiteral("Ghost"))), QStringList{});
        QCOMPARE(musicianTracks(c.db, QStringLiteral("Nobody")).outcome, MusicianTracks::NoSuchMusician);
    }

    void aPickWritesNothingToTheCatalogueFile()
    {
        // A click must not cost a write of the file: another connection sees no change.
        Catalogue c(kCatalogue + QStringLiteral("INSERT INTO wtblMusicians VALUES ('Old', 'Old Album', 'CD', 'X');"));
        // A read-only second connection on the same path watches the file's change counter.
        sqlite3 *plain = nullptr;
        QCOMPARE(sqlite3_open_v2(c.db.path().toUtf8().constData(), &plain, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        const int before = dataVersion(plain);
        QCOMPARE(musicianTracks(c.db, QStringLiteral("Bill Evans")).outcome, MusicianTracks::Listed);
        QCOMPARE(musicianTracks(c.db, QStringLiteral("Paul Chambers")).outcome, MusicianTracks::Listed);
        // Two different names were picked, yet the counter has not moved.
        QCOMPARE(dataVersion(plain), before);
        sqlite3_close(plain);
    }

    void aCatalogueThatCannotBeReadFailsWithTheReason()
    {
        Catalogue c(kCatalogue);
        // A first pick succeeds, so the later failure comes from the rename alone.
        QCOMPARE(musicianTracks(c.db, QStringLiteral("Paul Chambers")).outcome, MusicianTracks::Listed);
        // The rename runs on another connection, outside the view's own.
        QVERIFY(otherConnection(c.db.path(), "ALTER TABLE Albums RENAME TO AlbumsGone"));
        const MusicianTracks failed = musicianTracks(c.db, QStringLiteral("Paul Chambers"));
        QCOMPARE(failed.outcome, MusicianTracks::Failed);
        QVERIFY2(failed.why.contains(QStringLiteral("Albums")), qPrintable(failed.why));
    }
};

SONDRILLA_TEST(OutlineGroupsTest)
SONDRILLA_TEST(DetailQueriesTest)
SONDRILLA_TEST(MusicianTracksTest)
#include "OutlineQueriesTest.moc"
