/*
 * Data-driven QTest cases over the grids' static rule functions, run without a window or a
 * database. Each data slot lists rows by grid name, layout flag and key or item text. Its test
 * slot picks AlbumGrid, ArtistGrid or TrackGrid by that name and checks the rule against the same
 * grid's GridQuery, so headings, sort fields and search columns are all measured against the
 * columns the statement really lists. Order checks pass when firstOutOfOrder returns an empty
 * text, and otherwise put its text and the full list into the failure message.
 */
#include "common/InOrder.h"
#include "common/TestMain.h"

#include "grids/CustomGridRules.h"
#include "grids/GridRules.h"

#include <QTest>

// Declares SortField to Qt's meta-type system so data rows can carry QList<SortField>.
Q_DECLARE_METATYPE(SortField)

// The grids' rules that need no window: the ORDER BY each sort key stands for, which
// heading carries the mark, where each search item looks, and the custom grid's sort text
// and column list.
class GridRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a grid, the text a sort list might hold and a direction with the ORDER BY
    // text expected.
    void sortKeysGiveFixedFields_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QString>("orderBy");
        QTest::newRow("album title") << "albums"
                                     << "Album" << true << " ORDER BY Title";
        // The key text differs from the field: "Replacement Cost" becomes ReplacementCost, and a
        // descending choice adds Desc.
        QTest::newRow("replacement cost down") << "albums"
                                               << "Replacement Cost" << false << " ORDER BY ReplacementCost Desc";
        QTest::newRow("album chart position") << "albums"
                                              << "Chart Position" << true << " ORDER BY Chart";
        // In the artist grid Category maps to PrimaryCategory and Role to PrimaryRole.
        QTest::newRow("artist category") << "artists"
                                         << "Category" << false << " ORDER BY PrimaryCategory Desc";
        QTest::newRow("artist role") << "artists"
                                     << "Role" << true << " ORDER BY PrimaryRole";
        QTest::newRow("track chart date") << "tracks"
                                          << "Chart Date" << false << " ORDER BY ChartDate Desc";
        // Text that names no key of the grid keeps the order: typed text never reaches SQL.
        QTest::newRow("emptied list") << "albums"
                                      << "" << true << " ORDER BY Current";
        // A key of the album grid typed into the tracks grid's list matches nothing there.
        QTest::newRow("another grid's key") << "tracks"
                                            << "Rating" << true << " ORDER BY Current";
        // Matching is case-sensitive: the lower-case "artist" falls back to the current order.
        QTest::newRow("case counts") << "artists"
                                     << "artist" << true << " ORDER BY Current";
        // The whole text is compared with the key names, so text carrying SQL matches no key.
        QTest::newRow("an attempt at SQL") << "albums"
                                           << "Title; DROP TABLE Albums" << true << " ORDER BY Current";
    }

    void sortKeysGiveFixedFields()
    {
        QFETCH(QString, grid);
        QFETCH(QString, key);
        QFETCH(bool, ascending);
        QFETCH(QString, orderBy);
        // Any grid name other than albums or artists selects the tracks grid.
        const QList<SortKey> &keys = grid == QLatin1String("albums")    ? AlbumGrid::sortKeys()
                                     : grid == QLatin1String("artists") ? ArtistGrid::sortKeys()
                                                                        : TrackGrid::sortKeys();
        // orderByFor is given {{"Current"}} as the order in force, so a fallback shows as " ORDER
        // BY Current". GridReads::orderBy then renders the chosen fields as text.
        QCOMPARE(GridReads::orderBy(orderByFor(keys, key, ascending, {{QStringLiteral("Current")}})), orderBy);
    }

    // What the sort dialog lists for a grid is what the grid's rows order by: every key the
    // user can choose, each once, reorders the grid by a column it shows, and among them are
    // the keys the sort dialog is meant to list for it (in their alphabetical order).
    void sortDialogListsTheGridsKeys_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QStringList>("among");
        QTest::newRow("albums") << "albums"
                                << QStringList{"Album", "Artist", "Category", "Chart Date",       "Chart Position",
                                               "ID",    "Medium", "Rating",   "Replacement Cost", "Year Released"};
        QTest::newRow("artists") << "artists" << QStringList{"AKA", "Artist", "Category", "Definition", "Role"};
        QTest::newRow("tracks") << "tracks" << QStringList{"Artist", "Chart Date", "Chart Position", "Title"};
    }
    void sortDialogListsTheGridsKeys()
    {
        QFETCH(QString, grid);
        QFETCH(QStringList, among);
        const bool albums = grid == QLatin1String("albums");
        const bool artists = grid == QLatin1String("artists");
        const QList<SortKey> &keys = albums    ? AlbumGrid::sortKeys()
                                     : artists ? ArtistGrid::sortKeys()
                                               : TrackGrid::sortKeys();
        QStringList ordered;
        // Each key is checked three ways: its text appears only once, its field is a column of the
        // grid's query in at least one layout, and choosing it ascending orders by that field
        // alone.
        for (const SortKey &k : keys) {
            QVERIFY2(!ordered.contains(k.key), qPrintable(k.key));
            ordered << k.key;
            bool shown = false;
            // The artist query takes no layout flag, so both passes build the same query for it.
            for (const bool week : {false, true}) {
                const GridQuery query = albums    ? AlbumGrid::query(week)
                                        : artists ? ArtistGrid::query()
                                                  : TrackGrid::query(week);
                // shown stays true once any layout has the field.
                shown = shown || query.columnOf(k.field) >= 0;
            }
            QVERIFY2(shown, qPrintable(k.key + u' ' + k.field));
            QCOMPARE(GridReads::orderBy(orderByFor(keys, k.key, true, {{QStringLiteral("Current")}})),
                     QStringLiteral(" ORDER BY ") + k.field);
        }
        // The keys are sorted before the comparison, so the expected list is held in alphabetical
        // order and not in the order the grid declares its keys.
        ordered.sort();
        QVERIFY2(firstOutOfOrder(among, ordered).isEmpty(),
                 qPrintable(firstOutOfOrder(among, ordered) + QStringLiteral(" in ") + ordered.join(u',')));
    }

    void headingsMarkTheOrderExactly_data()
    {
        // Each row holds an order and the headings of the album week layout that must end in "*"
        // for it.
        QTest::addColumn<QList<SortField>>("order");
        QTest::addColumn<QStringList>("marked");
        // Title's heading is Album, so an order on Title marks Album*, up or down.
        QTest::newRow("title") << QList<SortField>{{"Title"}} << QStringList{"Album*"};
        QTest::newRow("title descending") << QList<SortField>{{"Title", false}} << QStringList{"Album*"};
        // Artist alone marks nothing, though the album layout has an Artist column headed Album
        // Artist.
        QTest::newRow("artist marks nothing") << QList<SortField>{{"Artist"}} << QStringList{};
        QTest::newRow("case counts") << QList<SortField>{{"title"}} << QStringList{};
        QTest::newRow("year released") << QList<SortField>{{"YearReleased", false}} << QStringList{"Year*"};
        // The Week heading stands for ChartWeek and ChartYear together. It is marked only when the
        // order names ChartWeek then ChartYear in one direction; week alone or mixed directions
        // leave it bare.
        QTest::newRow("week and year") << QList<SortField>{{"ChartWeek"}, {"ChartYear"}} << QStringList{"Week*"};
        QTest::newRow("week and year downwards")
            << QList<SortField>{{"ChartWeek", false}, {"ChartYear", false}} << QStringList{"Week*"};
        QTest::newRow("week up, year down") << QList<SortField>{{"ChartWeek"}, {"ChartYear", false}} << QStringList{};
        QTest::newRow("week alone") << QList<SortField>{{"ChartWeek"}} << QStringList{};
        // ChartDate is not a column of the week layout, so it marks nothing.
        QTest::newRow("chart date marks no week") << QList<SortField>{{"ChartDate"}} << QStringList{};
    }

    void headingsMarkTheOrderExactly()
    {
        QFETCH(QList<SortField>, order);
        QFETCH(QStringList, marked);
        QStringList found;
        // Headings are collected in layout order, so the comparison also checks the order of the
        // marked headings.
        for (const GridColumn &c : AlbumGrid::layout(true, 600))
            if (shownHeading(c, order).endsWith(u'*'))
                found << shownHeading(c, order);
        QCOMPARE(found, marked);
    }

    // In every layout the heading of each column stands over the column it names: the
    // headings and the statement's columns agree in number, and the grid's columns stand
    // under their headings in the grid's order, whatever column is added beside them.
    void everyHeadingStandsOverItsColumn_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("week");
        QTest::addColumn<QStringList>("headed"); // "column=heading", in the grid's order
        // These columns are shared by both album layouts, split where the chart-date or chart-week
        // columns go.
        const QStringList albumsBefore{
            "ID=ID",         "Loan=LM",    "Title=Album", "Artist=Album Artist", "Category=Category",
            "Medium=Medium", "Chart=Chart"};
        const QStringList albumsAfter{"Sound=Snd",           "Video=Vid",         "CatalogNumber=Cat. No.",
                                      "Condition=Condition", "Rating=Rating",     "ReplacementCost=R. Cost",
                                      "Label=Label",         "YearReleased=Year", "CountryReleased=Country",
                                      "Location=Location"};
        const QStringList tracksBefore{"Title=Track", "Artist=Artist", "Chart=Chart"};
        const QStringList tracksAfter{"RecordedAs=Recorded As...",
                                      "AlbumTitle=Album",
                                      "Side=Side",
                                      "Position=Position",
                                      "Minutes=Mins.",
                                      "Seconds=Secs.",
                                      "Video=Video",
                                      "Sound=Sound"};
        // The date layout puts one ChartDate column after Chart, and the week layout puts
        // ChartWeek and ChartYear there, so the layouts differ by one column.
        QTest::newRow("albums, chart date")
            << "albums" << false << albumsBefore + QStringList{"ChartDate=Date"} + albumsAfter;
        QTest::newRow("albums, chart week")
            << "albums" << true << albumsBefore + QStringList{"ChartWeek=Week", "ChartYear=Year"} + albumsAfter;
        QTest::newRow("artists") << "artists" << false << QStringList{"Artist=Artist",
                                                                      "AKA=A.K.A.",
                                                                      "PrimaryRole=Primary Role",
                                                                      "PrimaryCategory=Primary Category",
                                                                      "Definition=Definition",
                                                                      "Photo=Photo"};
        QTest::newRow("tracks, chart date")
            << "tracks" << false << tracksBefore + QStringList{"ChartDate=Date"} + tracksAfter;
        QTest::newRow("tracks, chart week")
            << "tracks" << true << tracksBefore + QStringList{"ChartWeek=Week", "ChartYear=Year"} + tracksAfter;
    }

    void everyHeadingStandsOverItsColumn()
    {
        QFETCH(QString, grid);
        QFETCH(bool, week);
        QFETCH(QStringList, headed);
        const bool albums = grid == QLatin1String("albums");
        const bool artists = grid == QLatin1String("artists");
        const GridQuery query = albums    ? AlbumGrid::query(week)
                                : artists ? ArtistGrid::query()
                                          : TrackGrid::query(week);
        const GridLayout layout = albums    ? AlbumGrid::layout(week, 600)
                                  : artists ? ArtistGrid::layout()
                                            : TrackGrid::layout(week);
        // The sizes must agree before pairing, or the index below could run past query.columns.
        QCOMPARE(layout.size(), query.columns.size());
        QStringList laidOut;
        for (int i = 0; i < layout.size(); ++i)
            laidOut << query.columns[i].column + u'=' + layout[i].heading;
        QVERIFY2(firstOutOfOrder(headed, laidOut).isEmpty(),
                 qPrintable(firstOutOfOrder(headed, laidOut) + QStringLiteral(" in ") + laidOut.join(u',')));
    }

    // Each row names the query column an item searches and whether the match is exact.
    void searchItemsLookInTheirColumn_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("week");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("column"); // the query's column it looks in
        QTest::addColumn<bool>("exact");
        QTest::newRow("album id") << "albums" << false << "Album ID"
                                  << "ID" << true;
        QTest::newRow("album location, date") << "albums" << false << "Location"
                                              << "Location" << false;
        QTest::newRow("album location, week") << "albums" << true << "Location"
                                              << "Location" << false;
        QTest::newRow("album chart year") << "albums" << true << "Chart Year"
                                          << "ChartYear" << false;
        // An item the layout lacks, here Chart Date under the week layout, falls back to the album
        // ID with an exact match. An emptied list does the same.
        QTest::newRow("album chart date, week layout") << "albums" << true << "Chart Date"
                                                       << "ID" << true;
        QTest::newRow("album emptied list") << "albums" << false << ""
                                            << "ID" << true;
        QTest::newRow("artist aka") << "artists" << false << "Also Known As..."
                                    << "AKA" << false;
        // The artist grid's fallback is Artist, matched inexactly.
        QTest::newRow("artist emptied list") << "artists" << false << ""
                                             << "Artist" << false;
        QTest::newRow("track album, date") << "tracks" << false << "Album"
                                           << "AlbumTitle" << false;
        QTest::newRow("track album, week") << "tracks" << true << "Album"
                                           << "AlbumTitle" << false;
        // The track fallbacks differ by layout: Chart Week under the date layout looks in Title,
        // and Chart Date under the week layout looks in ChartWeek.
        QTest::newRow("track chart week, date layout") << "tracks" << false << "Chart Week"
                                                       << "Title" << false;
        QTest::newRow("track chart date, week layout") << "tracks" << true << "Chart Date"
                                                       << "ChartWeek" << false;
        QTest::newRow("track recorded as") << "tracks" << true << "Recorded As..."
                                           << "RecordedAs" << false;
    }

    void searchItemsLookInTheirColumn()
    {
        QFETCH(QString, grid);
        QFETCH(bool, week);
        QFETCH(QString, item);
        QFETCH(QString, column);
        QFETCH(bool, exact);
        const bool albums = grid == QLatin1String("albums");
        const bool artists = grid == QLatin1String("artists");
        const SearchColumn s = albums    ? AlbumGrid::searchColumn(item, week)
                               : artists ? ArtistGrid::searchColumn(item)
                                         : TrackGrid::searchColumn(item, week);
        const GridQuery query = albums    ? AlbumGrid::query(week)
                                : artists ? ArtistGrid::query()
                                          : TrackGrid::query(week);
        // The expected column must exist in the query before its index is compared with s.col.
        QVERIFY(query.columnOf(column) >= 0);
        QCOMPARE(s.col, query.columnOf(column));
        // how is checked only as Exact or not; any other match kinds are not told apart here.
        QCOMPARE(s.how == GridMatch::Exact, exact);
    }

    // Each item a grid offers names a column of the grid's query in the layout shown, and
    // looks in that column.
    void everySearchItemNamesAColumnOfItsQuery_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("week");
        // Three grids times two layouts give six rows. The artist functions take no flag, so its
        // two rows test the same lists.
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
        const GridQuery query = albums    ? AlbumGrid::query(week)
                                : artists ? ArtistGrid::query()
                                          : TrackGrid::query(week);
        const QStringList items = albums    ? AlbumGrid::searchItems(week)
                                  : artists ? ArtistGrid::searchItems()
                                            : TrackGrid::searchItems(week);
        // At least five items are required, since the loop below would pass on an empty list.
        QVERIFY(items.size() >= 5);
        for (const QString &item : items) {
            const QString column = albums    ? AlbumGrid::searchedColumn(item, week)
                                   : artists ? ArtistGrid::searchedColumn(item)
                                             : TrackGrid::searchedColumn(item, week);
            // columnOf also matches headings, so the following comparison makes sure the name is
            // the column's own name and not a heading.
            const int at = query.columnOf(column);
            QVERIFY2(at >= 0, qPrintable(item + u' ' + column));
            QCOMPARE(query.columns[at].column, column);
            const SearchColumn looked = albums    ? AlbumGrid::searchColumn(item, week)
                                        : artists ? ArtistGrid::searchColumn(item)
                                                  : TrackGrid::searchColumn(item, week);
            // searchColumn must point at the same index that searchedColumn's name resolves to.
            QCOMPARE(looked.col, at);
        }
    }

    // The items each grid offers its search, in the order the search dialog lists them (its
    // list is sorted, so the album grid's chart-week list shows "Chart Position" before
    // "Chart Week" and "Chart Year"): those of the chart boxes the layout shows, and no item
    // of a column it does not show.
    void searchListsFollowTheLayout_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("week");
        // Each row gives the items expected, in the sorted order the dialog lists them, and the
        // items that must be absent.
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("notOffered");
        // These album items surround the chart items; the layout decides which of Chart Date,
        // Chart Week and Chart Year appear.
        const QStringList albumsBefore{"Album", "Album Artist", "Album ID", "Category"};
        const QStringList albumsAfter{"Condition", "Country", "Label",  "Loan Marker",
                                      "Location",  "Medium",  "Rating", "Year"};
        QTest::newRow("albums, chart date")
            << "albums" << false << albumsBefore + QStringList{"Chart Date", "Chart Position"} + albumsAfter
            << QStringList{"Chart Week", "Chart Year"};
        QTest::newRow("albums, chart week")
            << "albums" << true
            << albumsBefore + QStringList{"Chart Position", "Chart Week", "Chart Year"} + albumsAfter
            << QStringList{"Chart Date"};
        QTest::newRow("artists") << "artists" << false
                                 << QStringList{"Also Known As...", "Artist", "Category", "Definition", "Role"}
                                 << QStringList{};
        QTest::newRow("tracks, chart date")
            << "tracks" << false
            << QStringList{"Album", "Artist", "Chart Date", "Chart Position", "Recorded As...", "Track"}
            << QStringList{"Chart Week", "Chart Year"};
        QTest::newRow("tracks, chart week")
            << "tracks" << true
            << QStringList{"Album", "Artist", "Chart Position", "Chart Week", "Chart Year", "Recorded As...", "Track"}
            << QStringList{"Chart Date"};
    }

    void searchListsFollowTheLayout()
    {
        QFETCH(QString, grid);
        QFETCH(bool, week);
        QFETCH(QStringList, items);
        QFETCH(QStringList, notOffered);
        const QStringList offered = grid == QLatin1String("albums")    ? AlbumGrid::searchItems(week)
                                    : grid == QLatin1String("artists") ? ArtistGrid::searchItems()
                                                                       : TrackGrid::searchItems(week);
        // Passes when the expected items appear in the offered list in the order given.
        QVERIFY2(firstOutOfOrder(items, offered).isEmpty(),
                 qPrintable(firstOutOfOrder(items, offered) + QStringLiteral(" in ") + offered.join(u',')));
        // Items of columns the layout does not show must be missing entirely.
        for (const QString &item : std::as_const(notOffered))
            QVERIFY2(!offered.contains(item), qPrintable(item));
    }

    // Each row gives the three lists' texts and directions and the ORDER BY text that
    // CustomGrid::sortOrder must produce.
    void customSortText_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<bool>>("ascending");
        QTest::addColumn<QString>("text");
        QTest::newRow("untouched") << QStringList{"Artist", "Album", "Track"} << QList<bool>{true, true, true}
                                   << " ORDER BY Artist, Album, Title";
        // None skips a list, so the result is Track Desc then Artist, with Track mapped to Title.
        QTest::newRow("track down, none, artist") << QStringList{"Track", "None", "Artist"}
                                                  << QList<bool>{false, true, true} << " ORDER BY Title Desc, Artist";
        // A key already used is dropped, so three Artist choices give Artist once.
        QTest::newRow("one key three times")
            << QStringList{"Artist", "Artist", "Artist"} << QList<bool>{true, true, true} << " ORDER BY Artist";
        // The first occurrence keeps its direction: the second list's Chart Desc stays and the
        // third list's ascending Chart is dropped.
        QTest::newRow("second key twice") << QStringList{"Artist", "Chart", "Chart"} << QList<bool>{true, false, true}
                                          << " ORDER BY Artist, Chart Desc";
        // Credit maps to RecordedAs; the third list's descending Credit repeats the first and is
        // dropped with its direction.
        QTest::newRow("third against the first")
            << QStringList{"Credit", "None", "Credit"} << QList<bool>{true, true, false} << " ORDER BY RecordedAs";
        QTest::newRow("chart alone") << QStringList{"Chart", "None", "None"} << QList<bool>{true, true, true}
                                     << " ORDER BY Chart";
        // Lyrics, Music and Chart Date map to LyricsBy, MusicBy and ChartDate.
        QTest::newRow("every field") << QStringList{"Lyrics", "Music", "Chart Date"} << QList<bool>{true, false, true}
                                     << " ORDER BY LyricsBy, MusicBy Desc, ChartDate";
        // With no key at all the text is empty, not a bare ORDER BY.
        QTest::newRow("nothing at all") << QStringList{"", "None", "None"} << QList<bool>{true, true, true} << "";
        // The first key emptied: the next one opens the text, which stays valid SQL.
        QTest::newRow("first emptied") << QStringList{"", "Artist", "Track"} << QList<bool>{true, false, true}
                                       << " ORDER BY Artist Desc, Title";
        // "Char" is not a whole key name, so it is dropped like None, leaving Artist.
        QTest::newRow("no entry") << QStringList{"Artist", "Char", "None"} << QList<bool>{true, true, true}
                                  << " ORDER BY Artist";
    }

    void customSortText()
    {
        QFETCH(QStringList, keys);
        QFETCH(QList<bool>, ascending);
        QFETCH(QString, text);
        // std::array holds exactly three choices; size_t matches its index type, cast to int for
        // the QList rows.
        std::array<CustomGrid::SortChoice, 3> choices;
        for (size_t k = 0; k < 3; ++k)
            choices[k] = {keys[int(k)], ascending[int(k)]};
        // sortOrder turns the choices into fields, and orderBy renders them as the text compared.
        QCOMPARE(GridReads::orderBy(CustomGrid::sortOrder(choices)), text);
    }

    void customColumnList()
    {
        // An empty tick list still selects Title, which always leads.
        QCOMPARE(CustomGrid::columnsQuery({}).selectText(), QStringLiteral("SELECT Title FROM Tracks"));
        // With all fifteen ticked, the rest follow Title in alphabetical order of their names.
        QCOMPARE(CustomGrid::columnsQuery(QList<bool>(15, true)).selectText(),
                 QStringLiteral(
                     "SELECT Title, AlbumTitle, Artist, Chart, ChartDate, ChartWeek, ChartYear, LyricsBy, Minutes, "
                     "MusicBy, Position, RecordedAs, Seconds, Side, Sound, Video FROM Tracks"));
        QList<bool> some(15, false);
        // Index i ticks the i-th of those fifteen: 1 is Artist and 10 is RecordedAs.
        some[10] = some[1] = true;
        QCOMPARE(CustomGrid::columnsQuery(some).selectText(),
                 QStringLiteral("SELECT Title, Artist, RecordedAs FROM Tracks"));
        // laterKeys lists the keys of the second and third sort lists in sorted order, None
        // included.
        QCOMPARE(CustomGrid::laterKeys(),
                 (QStringList{"Album", "Artist", "Chart", "Chart Date", "Credit", "Lyrics", "Music", "None", "Track"}));
    }
};

SONDRILLA_TEST(GridRulesTest)
#include "GridRulesTest.moc"
