// Each grid's query as its store gives it: the statement composed once from its parts, the
// condition and order texts the windows show, its columns found by name, and the values a
// selection hands in reaching the engine bound, never as text.

#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/grid/QueryRowSource.h"
#include "stores/GridReads.h"

#include <QTest>

Q_DECLARE_METATYPE(GridQuery)

namespace {

const QString kAlbumColumns = QStringLiteral(
    "ID, Loan, Title, Artist, Category, Medium, Chart, %1, Sound, Video, CatalogNumber, Condition, Rating, "
    "ReplacementCost, Label, YearReleased, CountryReleased, Location");
const QString kTrackColumns = QStringLiteral(
    "Title, Artist, Chart, %1, RecordedAs, AlbumTitle, Side, Position, Minutes, Seconds, Video, Sound");
const QString kCustomColumns = QStringLiteral(
    "Artist, AlbumTitle As Album, Title As Track, RecordedAs As Credit, Chart, ChartDate, ChartWeek As Week, "
    "ChartYear As Year, Position, Side, Minutes As Mins, Seconds As Secs, MusicBy As Music, LyricsBy As Lyrics, "
    "Video, Sound");

} // namespace

class GridQueryTest : public QObject
{
    Q_OBJECT

private slots:
    void composedOnceFromItsParts_data()
    {
        QTest::addColumn<GridQuery>("query");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("sql");
        const GridQuery::Criteria byTitle{QStringLiteral("jetlike(Title, ?)"), {QStringLiteral("it's 50%_*")}};
        QTest::newRow("albums by date, selected")
            << AlbumGridReads::query(false).with(byTitle) << " WHERE jetlike(Title, ?)"
            << " ORDER BY Title"
            << "SELECT " + kAlbumColumns.arg("ChartDate") + " FROM Albums WHERE jetlike(Title, ?) ORDER BY Title";
        QTest::newRow("albums by week, sorted down")
            << AlbumGridReads::query(true).orderedBy({{QStringLiteral("ReplacementCost"), false}}) << ""
            << " ORDER BY ReplacementCost Desc"
            << "SELECT " + kAlbumColumns.arg("ChartWeek, ChartYear") + " FROM Albums ORDER BY ReplacementCost Desc";
        QTest::newRow("artists") << ArtistGridReads::query() << ""
                                 << " ORDER BY Artist"
                                 << "SELECT Artist, AKA, PrimaryRole, PrimaryCategory, Definition, Photo FROM Artists "
                                    "ORDER BY Artist";
        QTest::newRow("tracks by week, two conditions")
            << TrackGridReads::query(true).with({QStringLiteral("Chart < ? AND ChartDate >= ?"), {3, "1999-01-01"}})
            << " WHERE Chart < ? AND ChartDate >= ?"
            << " ORDER BY Title"
            << "SELECT " + kTrackColumns.arg("ChartWeek, ChartYear")
                   + " FROM Tracks WHERE Chart < ? AND ChartDate >= ? ORDER BY Title";
        QTest::newRow("custom, as it opens")
            << CustomGridReads::query() << ""
            << " ORDER By Artist, AlbumTitle, Title"
            << "SELECT " + kCustomColumns + " FROM Tracks ORDER By Artist, AlbumTitle, Title";
        QTest::newRow("custom, sorted by a heading")
            << CustomGridReads::query().orderedBy({{QStringLiteral("Album"), false}, {QStringLiteral("Title")}}) << ""
            << " ORDER BY Album Desc, Title"
            << "SELECT " + kCustomColumns + " FROM Tracks ORDER BY Album Desc, Title";
        QTest::newRow("custom, columns ticked")
            << CustomGridReads::query({QStringLiteral("Artist"), QStringLiteral("RecordedAs")}) << ""
            << " ORDER By Artist, AlbumTitle, Title"
            << "SELECT Title, Artist, RecordedAs FROM Tracks ORDER By Artist, AlbumTitle, Title";
    }

    void composedOnceFromItsParts()
    {
        QFETCH(GridQuery, query);
        QFETCH(QString, where);
        QFETCH(QString, order);
        QFETCH(QString, sql);
        QCOMPARE(query.whereText(), where);
        QCOMPARE(query.orderText(), order);
        QCOMPARE(query.sql(), sql);
        QCOMPARE(query.selectText() + query.whereText() + query.orderText(), sql);
        // The values never become part of the text.
        for (const QVariant &value : std::as_const(query.criteria.params))
            QVERIFY(!query.sql().contains(value.toString()));
    }

    void columnsAreFoundByName_data()
    {
        QTest::addColumn<GridQuery>("query");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("column");
        QTest::newRow("album title") << AlbumGridReads::query(false) << "Title" << 2;
        QTest::newRow("album date, date layout") << AlbumGridReads::query(false) << "ChartDate" << 7;
        QTest::newRow("album date, week layout") << AlbumGridReads::query(true) << "ChartDate" << -1;
        QTest::newRow("album year, week layout") << AlbumGridReads::query(true) << "ChartYear" << 8;
        QTest::newRow("album location, week layout") << AlbumGridReads::query(true) << "Location" << 18;
        QTest::newRow("artist aka") << ArtistGridReads::query() << "AKA" << 1;
        QTest::newRow("track album, week layout") << TrackGridReads::query(true) << "AlbumTitle" << 6;
        QTest::newRow("custom heading") << CustomGridReads::query() << "Track" << 2;
        QTest::newRow("custom column under a heading") << CustomGridReads::query() << "Title" << 2;
        QTest::newRow("custom heading, any case") << CustomGridReads::query() << "week" << 6;
        QTest::newRow("custom plain column") << CustomGridReads::query() << "ChartDate" << 5;
        QTest::newRow("custom, a column not ticked")
            << CustomGridReads::query({QStringLiteral("Side")}) << "Artist" << -1;
        QTest::newRow("nothing of the kind") << TrackGridReads::query(false) << "Nothing" << -1;
    }

    void columnsAreFoundByName()
    {
        QFETCH(GridQuery, query);
        QFETCH(QString, name);
        QFETCH(int, column);
        QCOMPARE(query.columnOf(name), column);
    }

    // A selection's values with a quote and the pattern characters of LIKE reach the engine
    // bound: each finds its own album and no other, paged and read whole alike.
    void aSelectionsValuesStayBound_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("quote") << "it's";
        QTest::newRow("percent") << "50% off";
        QTest::newRow("underscore") << "a_b";
    }

    void aSelectionsValuesStayBound()
    {
        QFETCH(QString, title);
        TestFolder folder;
        const Database db = Database::open(folder.makeCatalog(QStringLiteral("Q.mdb"), QStringLiteral(R"(
            INSERT INTO Albums (ID, Title, Artist) VALUES
                (1, 'it''s', 'A'), (2, 'its', 'A'), (3, '50% off', 'B'), (4, '50 off', 'B'), (5, 'a_b', 'C'),
                (6, 'axb', 'C'), (7, 'ab', 'C');
        )")))
                                .value();
        const GridQuery query = AlbumGridReads::query(false).with({QStringLiteral("Title = ?"), {title}});
        QVERIFY(!query.sql().contains(title));
        const auto rows = QueryRowSource::open(db, query);
        QVERIFY2(rows.ok(), qPrintable(rows.error().text));
        QVERIFY((*rows)->isPaged());
        QCOMPARE((*rows)->rowCount(), 1);
        QCOMPARE((*rows)->cell(0, query.columnOf(QStringLiteral("Title"))), title);
        const auto whole = QueryRowSource::readWhole(db, query.sql(), query.criteria.params);
        QVERIFY2(whole.ok(), qPrintable(whole.error().text));
        QCOMPARE((*whole)->rowCount(), 1);
        QCOMPARE((*whole)->cell(0, query.columnOf(QStringLiteral("Title"))), title);
    }
};

SONDRILLA_TEST(GridQueryTest)
#include "GridQueryTest.moc"
