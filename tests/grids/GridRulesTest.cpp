#include "common/TestMain.h"

#include "grids/CustomGridRules.h"
#include "grids/GridRules.h"

#include <QTest>

// The grids' rules that need no window: the ORDER BY each sort key stands for, which
// heading carries the mark, where each search item looks, and the custom grid's sort text
// and column list.
class GridRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void sortKeysGiveFixedFields_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QString>("orderBy");
        QTest::newRow("album title") << "albums"
                                     << "Album" << true << " ORDER BY Title";
        QTest::newRow("replacement cost down") << "albums"
                                               << "Replacement Cost" << false << " ORDER BY ReplacementCost Desc";
        QTest::newRow("album chart position") << "albums"
                                              << "Chart Position" << true << " ORDER BY Chart";
        QTest::newRow("artist category") << "artists"
                                         << "Category" << false << " ORDER BY PrimaryCategory Desc";
        QTest::newRow("artist role") << "artists"
                                     << "Role" << true << " ORDER BY PrimaryRole";
        QTest::newRow("track chart date") << "tracks"
                                          << "Chart Date" << false << " ORDER BY ChartDate Desc";
        // Text that names no key of the grid keeps the order: typed text never reaches SQL.
        QTest::newRow("emptied list") << "albums"
                                      << "" << true << " ORDER BY Current";
        QTest::newRow("another grid's key") << "tracks"
                                            << "Rating" << true << " ORDER BY Current";
        QTest::newRow("case counts") << "artists"
                                     << "artist" << true << " ORDER BY Current";
        QTest::newRow("an attempt at SQL") << "albums"
                                           << "Title; DROP TABLE Albums" << true << " ORDER BY Current";
    }

    void sortKeysGiveFixedFields()
    {
        QFETCH(QString, grid);
        QFETCH(QString, key);
        QFETCH(bool, ascending);
        QFETCH(QString, orderBy);
        const QList<SortKey> &keys = grid == QLatin1String("albums")    ? AlbumGrid::sortKeys()
                                     : grid == QLatin1String("artists") ? ArtistGrid::sortKeys()
                                                                        : TrackGrid::sortKeys();
        QCOMPARE(GridReads::orderBy(orderByFor(keys, key, ascending, {{QStringLiteral("Current")}})), orderBy);
    }

    void headingsMarkTheOrderExactly_data()
    {
        QTest::addColumn<QString>("orderBy");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("title") << " ORDER BY Title" << QStringList{"Album*"};
        QTest::newRow("title descending") << " ORDER BY Title Desc" << QStringList{"Album*"};
        QTest::newRow("artist marks nothing") << " ORDER BY Artist" << QStringList{};
        QTest::newRow("case counts") << " ORDER BY title" << QStringList{};
        QTest::newRow("year released") << " ORDER BY YearReleased Desc" << QStringList{"Year*"};
        QTest::newRow("week and year") << " ORDER BY ChartWeek, ChartYear" << QStringList{"Week*"};
        QTest::newRow("chart date marks no week") << " ORDER BY ChartDate" << QStringList{};
    }

    void headingsMarkTheOrderExactly()
    {
        QFETCH(QString, orderBy);
        QFETCH(QStringList, marked);
        QStringList found;
        for (const GridColumn &c : AlbumGrid::layout(true, 600))
            if (shownHeading(c, orderBy).endsWith(u'*'))
                found << shownHeading(c, orderBy);
        QCOMPARE(found, marked);
    }

    void searchItemsLookInTheirColumn_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("week");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("exact");
        QTest::newRow("album id") << "albums" << false << "Album ID" << 0 << true;
        QTest::newRow("album location, date") << "albums" << false << "Location" << 17 << false;
        QTest::newRow("album location, week") << "albums" << true << "Location" << 18 << false;
        QTest::newRow("album chart year") << "albums" << true << "Chart Year" << 8 << false;
        QTest::newRow("album chart date, week layout") << "albums" << true << "Chart Date" << 0 << true;
        QTest::newRow("album emptied list") << "albums" << false << "" << 0 << true;
        QTest::newRow("artist aka") << "artists" << false << "Also Known As..." << 1 << false;
        QTest::newRow("artist emptied list") << "artists" << false << "" << 0 << false;
        QTest::newRow("track album, date") << "tracks" << false << "Album" << 5 << false;
        QTest::newRow("track album, week") << "tracks" << true << "Album" << 6 << false;
        QTest::newRow("track chart week, date layout") << "tracks" << false << "Chart Week" << 0 << false;
        QTest::newRow("track chart date, week layout") << "tracks" << true << "Chart Date" << 3 << false;
        QTest::newRow("track recorded as") << "tracks" << true << "Recorded As..." << 5 << false;
    }

    void searchItemsLookInTheirColumn()
    {
        QFETCH(QString, grid);
        QFETCH(bool, week);
        QFETCH(QString, item);
        QFETCH(int, col);
        QFETCH(bool, exact);
        const SearchColumn s = grid == QLatin1String("albums")    ? AlbumGrid::searchColumn(item, week)
                               : grid == QLatin1String("artists") ? ArtistGrid::searchColumn(item)
                                                                  : TrackGrid::searchColumn(item, week);
        QCOMPARE(s.col, col);
        QCOMPARE(s.how == GridMatch::Exact, exact);
    }

    // Each item a grid offers names a column of the grid's query in the layout shown, and
    // looks in that column.
    void everySearchItemNamesAColumnOfItsQuery_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("week");
        for (const char *grid : {"albums", "artists", "tracks"})
            for (bool week : {false, true})
                QTest::addRow("%s, %s", grid, week ? "week" : "date") << QString::fromLatin1(grid) << week;
    }

    void everySearchItemNamesAColumnOfItsQuery()
    {
        QFETCH(QString, grid);
        QFETCH(bool, week);
        const bool albums = grid == QLatin1String("albums");
        const bool artists = grid == QLatin1String("artists");
        const GridQuery query = albums    ? AlbumGridReads::query(week)
                                : artists ? ArtistGridReads::query()
                                          : TrackGridReads::query(week);
        const QStringList items = albums    ? AlbumGrid::searchItems(week)
                                  : artists ? ArtistGrid::searchItems()
                                            : TrackGrid::searchItems(week);
        QVERIFY(items.size() >= 5);
        for (const QString &item : items) {
            const QString column = albums    ? AlbumGrid::searchedColumn(item, week)
                                   : artists ? ArtistGrid::searchedColumn(item)
                                             : TrackGrid::searchedColumn(item, week);
            const int at = query.columnOf(column);
            QVERIFY2(at >= 0, qPrintable(item + u' ' + column));
            QCOMPARE(query.columns[at].column, column);
            const SearchColumn looked = albums    ? AlbumGrid::searchColumn(item, week)
                                        : artists ? ArtistGrid::searchColumn(item)
                                                  : TrackGrid::searchColumn(item, week);
            QCOMPARE(looked.col, at);
        }
    }

    void searchListsFollowTheLayout()
    {
        QCOMPARE(TrackGrid::searchItems(false),
                 (QStringList{"Album", "Artist", "Chart Date", "Chart Position", "Recorded As...", "Track"}));
        QCOMPARE(TrackGrid::searchItems(true), (QStringList{"Album", "Artist", "Chart Position", "Chart Week",
                                                            "Chart Year", "Recorded As...", "Track"}));
        const QStringList weekAlbums = AlbumGrid::searchItems(true);
        QCOMPARE(weekAlbums.mid(0, 7), (QStringList{"Album", "Album Artist", "Album ID", "Category", "Chart Week",
                                                    "Chart Year", "Chart Position"}));
        QVERIFY(!weekAlbums.contains(QStringLiteral("Chart Date")));
        QCOMPARE(ArtistGrid::searchItems(),
                 (QStringList{"Also Known As...", "Artist", "Category", "Definition", "Role"}));
    }

    void customSortText_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<bool>>("ascending");
        QTest::addColumn<QString>("text");
        QTest::newRow("untouched") << QStringList{"Artist", "Album", "Track"} << QList<bool>{true, true, true}
                                   << " ORDER BY Artist, Album, Title";
        QTest::newRow("track down, none, artist") << QStringList{"Track", "None", "Artist"}
                                                  << QList<bool>{false, true, true} << " ORDER BY Title Desc, Artist";
        QTest::newRow("one key three times")
            << QStringList{"Artist", "Artist", "Artist"} << QList<bool>{true, true, true} << " ORDER BY Artist";
        QTest::newRow("second key twice") << QStringList{"Artist", "Chart", "Chart"} << QList<bool>{true, false, true}
                                          << " ORDER BY Artist, Chart Desc";
        QTest::newRow("third against the first")
            << QStringList{"Credit", "None", "Credit"} << QList<bool>{true, true, false} << " ORDER BY RecordedAs";
        QTest::newRow("chart alone") << QStringList{"Chart", "None", "None"} << QList<bool>{true, true, true}
                                     << " ORDER BY Chart";
        QTest::newRow("every field") << QStringList{"Lyrics", "Music", "Chart Date"} << QList<bool>{true, false, true}
                                     << " ORDER BY LyricsBy, MusicBy Desc, ChartDate";
        QTest::newRow("nothing at all") << QStringList{"", "None", "None"} << QList<bool>{true, true, true} << "";
        // The first key emptied: the next one opens the text, which stays valid SQL.
        QTest::newRow("first emptied") << QStringList{"", "Artist", "Track"} << QList<bool>{true, false, true}
                                       << " ORDER BY Artist Desc, Title";
        QTest::newRow("no entry") << QStringList{"Artist", "Char", "None"} << QList<bool>{true, true, true}
                                  << " ORDER BY Artist";
    }

    void customSortText()
    {
        QFETCH(QStringList, keys);
        QFETCH(QList<bool>, ascending);
        QFETCH(QString, text);
        std::array<CustomGrid::SortChoice, 3> choices;
        for (size_t k = 0; k < 3; ++k)
            choices[k] = {keys[int(k)], ascending[int(k)]};
        QCOMPARE(GridReads::orderBy(CustomGrid::sortOrder(choices)), text);
    }

    void customColumnList()
    {
        QCOMPARE(CustomGrid::columnsQuery({}).selectText(), QStringLiteral("SELECT Title FROM Tracks"));
        QCOMPARE(CustomGrid::columnsQuery(QList<bool>(15, true)).selectText(),
                 QStringLiteral(
                     "SELECT Title, AlbumTitle, Artist, Chart, ChartDate, ChartWeek, ChartYear, LyricsBy, Minutes, "
                     "MusicBy, Position, RecordedAs, Seconds, Side, Sound, Video FROM Tracks"));
        QList<bool> some(15, false);
        some[10] = some[1] = true;
        QCOMPARE(CustomGrid::columnsQuery(some).selectText(),
                 QStringLiteral("SELECT Title, Artist, RecordedAs FROM Tracks"));
        QCOMPARE(CustomGrid::laterKeys(),
                 (QStringList{"Album", "Artist", "Chart", "Chart Date", "Credit", "Lyrics", "Music", "None", "Track"}));
    }
};

SONDRILLA_TEST(GridRulesTest)
#include "GridRulesTest.moc"
