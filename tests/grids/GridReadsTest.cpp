// The grids' read class on a small catalogue: every grid's statement reads its rows in its
// first order, the tracks pane's rows come in the order chosen with each track's ID, and a
// catalogue that cannot be read is told from an album without tracks.

#include "common/FileFaults.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "grids/GridRules.h"
#include "stores/GridReads.h"

#include <QTest>

namespace {

// Names differ in case (Zed, abba, Mo; Middle, after, Empty), so the expected orders show sorting
// that ignores case. Album 3, Empty, has no tracks. Album 1 holds three tracks on two sides, two
// of them at position 1.
const QString kRows = QStringLiteral(R"(
    INSERT INTO Artists (ID, Artist) VALUES (1, 'Zed'), (2, 'abba'), (3, 'Mo');
    INSERT INTO Albums (ID, Title, Artist) VALUES (1, 'Middle', 'Mo'), (2, 'after', 'abba'), (3, 'Empty', 'Zed');
    INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, Side, Position) VALUES
        (10, 1, 'Middle', 'b-side', 'Mo', 'B', 1), (11, 1, 'Middle', 'Zulu', 'Mo', 'A', 2),
        (12, 1, 'Middle', 'Alpha', 'Zed', 'A', 1), (13, 2, 'after', 'One', 'abba', 'A', 1);
)");

// Returns each row's first value as text; value(0) on an empty row gives an empty string instead
// of failing.
QStringList firstColumn(const Rows &r)
{
    QStringList out;
    for (const QVariantList &row : r.rows)
        out << row.value(0).toString();
    return out;
}

} // namespace

class GridReadsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyGridReadsItsRowsInItsFirstOrder_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("rows");
        const QStringList albums{"after", "Empty", "Middle"};
        const QStringList tracks{"Alpha", "b-side", "One", "Zulu"};
        // Column 2 of the album query is Title, after ID and Loan.
        QTest::newRow("albums by date") << AlbumGrid::query(false).sql() << 2 << albums;
        QTest::newRow("albums by week") << AlbumGrid::query(true).sql() << 2 << albums;
        QTest::newRow("artists") << ArtistGrid::query().sql() << 0 << QStringList{"abba", "Mo", "Zed"};
        QTest::newRow("tracks by date") << TrackGrid::query(false).sql() << 0 << tracks;
        QTest::newRow("tracks by week") << TrackGrid::query(true).sql() << 0 << tracks;
        // Worked: the custom order is Artist, AlbumTitle, Title. That gives abba's One, then Mo's
        // b-side and Zulu, then Zed's Alpha.
        QTest::newRow("custom") << CustomGridReads::query().sql() << 2 << QStringList{"One", "b-side", "Zulu", "Alpha"};
        // Side Desc puts the only B track, b-side, first. Side A then goes by Position, leaving
        // Zulu, at position 2, last.
        QTest::newRow("custom, columns ticked, sorted")
            << CustomGridReads::query({QStringLiteral("Side"), QStringLiteral("Position")})
                   .orderedBy({{QStringLiteral("Side"), false}, {QStringLiteral("Position")}})
                   .sql()
            << 0 << QStringList{"b-side", "Alpha", "One", "Zulu"};
    }
    void everyGridReadsItsRowsInItsFirstOrder()
    {
        QFETCH(QString, sql);
        QFETCH(int, column);
        QFETCH(QStringList, rows);
        TestFolder folder;
        const Database db = Database::open(folder.makeCatalog(QStringLiteral("G.mdb"), kRows)).value();
        const Result<Rows> r = db.query(sql);
        QVERIFY2(r.ok(), qPrintable(r.error().text));
        QStringList read;
        for (const QVariantList &row : r->rows)
            read << row.value(column).toString();
        QCOMPARE(read, rows);
    }

    void tracksPaneRowsComeInTheOrderChosen_data()
    {
        QTest::addColumn<bool>("alphabetical");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QVariantList>("ids");
        // Worked: by title the tracks are Alpha 12, b-side 10, Zulu 11. By side and position they
        // are A1 Alpha, A2 Zulu, then B1 b-side.
        QTest::newRow("by title") << true << QStringList{"Alpha", "b-side", "Zulu"} << QVariantList{12, 10, 11};
        QTest::newRow("by side and position")
            << false << QStringList{"Alpha", "Zulu", "b-side"} << QVariantList{12, 11, 10};
    }
    void tracksPaneRowsComeInTheOrderChosen()
    {
        QFETCH(bool, alphabetical);
        QFETCH(QStringList, titles);
        QFETCH(QVariantList, ids);
        TestFolder folder;
        const AlbumGridReads reads(Database::open(folder.makeCatalog(QStringLiteral("G.mdb"), kRows)).value());
        // Reads album 1's tracks with the tracks pane's columns in the order the flag chooses.
        const Result<Rows> tracks = reads.tracks(1, AlbumGrid::tracksColumns(), alphabetical);
        QVERIFY(tracks.ok());
        QCOMPARE(firstColumn(*tracks), titles);
        QVariantList read;
        for (const QVariantList &row : tracks->rows)
            read << row.last().toInt(); // the ID, after the columns asked for
        QCOMPARE(read, ids);
    }

    // An album without tracks is no rows; the tracks taken away by another program is the
    // engine's error, naming the table.
    void noTracksIsNotTracksThatCannotBeRead()
    {
        TestFolder folder;
        const Database db = Database::open(folder.makeCatalog(QStringLiteral("G.mdb"), kRows)).value();
        const AlbumGridReads reads(db);
        // Album 3 exists but has no tracks, so the result is ok with no rows.
        const Result<Rows> none = reads.tracks(3, AlbumGrid::tracksColumns(), true);
        QVERIFY(none.ok());
        QVERIFY(none->isEmpty());
        // takeTableAway removes Tracks from the file under the open reads. Both orderings must
        // then fail with an error naming the table, not return an empty list.
        QVERIFY(takeTableAway(db.path(), QStringLiteral("Tracks")));
        for (bool alphabetical : {true, false}) {
            const Result<Rows> unreadable = reads.tracks(1, AlbumGrid::tracksColumns(), alphabetical);
            QVERIFY(!unreadable.ok());
            QVERIFY2(unreadable.error().text.contains(QStringLiteral("Tracks")), qPrintable(unreadable.error().text));
        }
    }
};

SONDRILLA_TEST(GridReadsTest)
#include "GridReadsTest.moc"
