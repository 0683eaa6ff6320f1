#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/Database.h"
#include "platform/forms/Twips.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/GridBinding.h"
#include "platform/grid/QueryRowSource.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

// 3000 tracks, more than the rows a search looks at before it asks the engine: the only
// track holding "needle" lies far down in title order; every tenth has a chart date.
const QString kManyTracks = QStringLiteral(R"(
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)
    INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, Minutes, Seconds, ChartDate)
    SELECT i, i / 10, 'Album ' || (i / 10), printf('Track %04d', i), CASE i % 3 WHEN 0 THEN 'Zed' ELSE 'Amy' END,
           i % 7, 1.5 * i, CASE WHEN i % 10 = 0 THEN printf('1999-05-%02d', 1 + i % 28) END
    FROM n;
    UPDATE Tracks SET Title = 'A Needle [*] 50%' WHERE ID = 2500;
    UPDATE Tracks SET ChartDate = '1980-12-31' WHERE ID = 2900;
)");

struct Catalog
{
    Catalog() : path(folder.makeCatalog(QStringLiteral("Lazy.mdb"), kManyTracks)), db(Database::open(path).value()) {}
    TestFolder folder;
    QString path;
    Database db;
};

// The tracks' columns (ChartDate a date), under a condition with its values, in an order.
GridQuery tracks(const QStringList &columns, const QList<GridQuery::Term> &order = {},
                 const GridQuery::Criteria &criteria = {})
{
    GridQuery q{.table = QStringLiteral("Tracks"), .criteria = criteria, .order = order};
    for (const QString &c : columns)
        q.columns << GridQuery::Column{.column = c, .date = c == QLatin1String("ChartDate")};
    return q;
}

const QStringList kColumns{"Title", "Artist", "Minutes", "Seconds", "ChartDate"};

std::shared_ptr<QueryRowSource> openRows(const Database &db, const GridQuery &query)
{
    return QueryRowSource::open(db, query).value_or(nullptr);
}

// The same query read whole into an eager grid, as the grid showed results before.
void fillEager(FlexGrid &grid, const Database &db, const QString &sql)
{
    const Result<Rows> r = db.query(sql);
    std::vector<QStringList> rows;
    std::vector<QVariant> ids;
    for (const QVariantList &row : r->rows) {
        QStringList cells;
        for (int c = 1; c < row.size(); ++c)
            cells << gridCellText(row[c], r->columns[c] == QLatin1String("ChartDate"));
        rows.push_back(cells);
        ids.push_back(row[0]);
    }
    grid.setCols(int(r->columns.size()) - 1);
    grid.addRows(rows, ids);
}

} // namespace

// The grid's lazy mode: a million rows must open as fast as a hundred, so the rows come
// from a source that reads only what is shown. Whatever it reads, the grid must answer
// as the eager grid does.
class LazyGridTest : public QObject
{
    Q_OBJECT

private slots:
    void lazyRowsReadAsEagerRows()
    {
        Catalog cat;
        FlexGrid lazy;
        auto rows = openRows(cat.db, tracks(kColumns, {{QStringLiteral("Title"), false}},
                                            {QStringLiteral("Artist = ?"), {QStringLiteral("Zed")}}));
        QVERIFY(rows && rows->isPaged());
        lazy.setCols(5);
        lazy.setRowSource(rows);
        FlexGrid eager;
        fillEager(
            eager, cat.db,
            QStringLiteral("SELECT ID, Title, Artist, Minutes, Seconds, ChartDate FROM Tracks WHERE Artist = 'Zed' "
                           "ORDER BY Title Desc"));
        QVERIFY(lazy.isLazy());
        QCOMPARE(lazy.rows(), 1001);
        QCOMPARE(lazy.rows(), eager.rows());
        // Far apart, so that pages are read, dropped and read again.
        for (int r : {1, 2, 255, 256, 257, 600, 1000, 3, 999}) {
            for (int c = 0; c < 5; ++c)
                QCOMPARE(lazy.textMatrix(r, c), eager.textMatrix(r, c));
            QCOMPARE(lazy.rowData(r), eager.rowData(r));
        }
        QCOMPARE(lazy.textMatrix(1, 0), QStringLiteral("Track 3000"));
        QCOMPARE(lazy.textMatrix(1, 4), QStringLiteral("05/05/1999")); // a stored date, day-first
        QCOMPARE(lazy.textMatrix(1, 3), QStringLiteral("4500"));       // 1.5 * 3000
        QCOMPARE(lazy.textMatrix(2, 3), QStringLiteral("4495.5"));
        QCOMPARE(lazy.textMatrix(2, 4), QString()); // NULL
        QCOMPARE(lazy.textMatrix(1001, 0), QString());
        QVERIFY(!lazy.rowData(1001).isValid());
    }

    void aliasInOrderSortsAsTheWholeQuery()
    {
        Catalog cat;
        // "Album" is both a Tracks field (the album's ID) and the alias of AlbumTitle: the
        // whole query sorts by the alias, and so must the lazy rows.
        GridQuery query = tracks({QStringLiteral("Title")},
                                 {{QStringLiteral("Album"), false}, {QStringLiteral("Title")}});
        query.columns.prepend({.column = QStringLiteral("AlbumTitle"), .name = QStringLiteral("Album")});
        QCOMPARE(query.sql(),
                 QStringLiteral("SELECT AlbumTitle As Album, Title FROM Tracks ORDER BY Album Desc, Title"));
        auto rows = openRows(cat.db, query);
        QVERIFY(rows && rows->isPaged());
        const Result<Rows> whole = cat.db.query(query.sql());
        QCOMPARE(rows->rowCount(), int(whole->rows.size()));
        for (int r : {0, 1, 17, 1500, 2999}) {
            QCOMPARE(rows->cell(r, 0), whole->rows[r][0].toString());
            QCOMPARE(rows->cell(r, 1), whole->rows[r][1].toString());
        }
        QCOMPARE(rows->columnNames(), (QStringList{"Album", "Title"}));
    }

    void queriesTheIdPassCannotServeAreReadWhole()
    {
        Catalog cat;
        const auto whole = QueryRowSource::readWhole(cat.db,
                                                     QStringLiteral("SELECT t.Title, a.n FROM Tracks t JOIN "
                                                                    "(SELECT 7 AS n) a WHERE t.ID < ? ORDER BY t.ID"),
                                                     {4});
        QVERIFY(whole.ok());
        const std::shared_ptr<QueryRowSource> &joined = *whole;
        QVERIFY(!joined->isPaged());
        QCOMPARE(joined->rowCount(), 3);
        QCOMPARE(joined->cell(2, 0), QStringLiteral("Track 0003"));
        const auto nothing = QueryRowSource::open(cat.db, tracks({QStringLiteral("Nothing")}));
        QVERIFY(!nothing.ok());
        QVERIFY(nothing.error().isError());
        // An alias the id pass cannot spell out makes it fail: the rows are read whole,
        // and a source that opens leaves no error behind from the attempt.
        GridQuery byName = tracks({}, {{QStringLiteral("Name COLLATE NOCASE"), false}}, {QStringLiteral("ID < 4"), {}});
        byName.columns << GridQuery::Column{.column = QStringLiteral("Title"), .name = QStringLiteral("Name")};
        const auto named = QueryRowSource::open(cat.db, byName);
        QVERIFY2(named.ok(), qPrintable(named.error().text));
        QVERIFY(!(*named)->isPaged());
        QCOMPARE((*named)->cell(0, 0), QStringLiteral("Track 0003"));
    }

    void searchFindsRowsBeyondThoseAtHand_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("sought");
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("found");
        // Rows in title order: "A Needle..." first (row 1), then Track 0001 .. (row n+1).
        QTest::newRow("wildcards are plain text") << 1 << 0 << "needle [*] 50%" << int(GridMatch::Contains) << 1;
        QTest::newRow("far below, any case") << 2 << 0 << "tRACK 2999" << int(GridMatch::Contains) << 2999;
        QTest::newRow("star is no wildcard") << 2 << 0 << "Track*" << int(GridMatch::Contains) << -1;
        QTest::newRow("exact needs the whole cell") << 1 << 0 << "Track 2999" << int(GridMatch::Exact) << 2999;
        QTest::newRow("exact counts case") << 1 << 0 << "track 2999" << int(GridMatch::Exact) << -1;
        QTest::newRow("a date near by") << 1500 << 4 << "/05/1999" << int(GridMatch::Contains) << 1501;
        QTest::newRow("a date far below") << 1 << 4 << "31/12/1980" << int(GridMatch::Contains) << 2900;
        QTest::newRow("a number as shown") << 1 << 3 << "4498.5" << int(GridMatch::Contains) << 2999;
        QTest::newRow("nothing") << 1 << 1 << "nobody" << int(GridMatch::Contains) << -1;
    }

    void searchFindsRowsBeyondThoseAtHand()
    {
        QFETCH(int, from);
        QFETCH(int, col);
        QFETCH(QString, sought);
        QFETCH(int, how);
        QFETCH(int, found);
        Catalog cat;
        FlexGrid grid;
        grid.setCols(5);
        grid.setRowSource(openRows(cat.db, tracks(kColumns, {{QStringLiteral("Title")}})));
        QCOMPARE(grid.findRow(from, col, sought, GridMatch(how)), found);
        // The same search again (served from what the first one learnt) agrees.
        QCOMPARE(grid.findRow(from, col, sought, GridMatch(how)), found);
        if (found > 0)
            QVERIFY(grid.textMatrix(found, col).toUpper().contains(sought.toUpper()));
    }

    // Past the rows at hand the engine finds the first row after a row of the order; it
    // must be the row a walk down the shown rows finds, whatever the order and the start.
    void searchAgreesWithAWalkDownTheRows_data()
    {
        QTest::addColumn<QString>("where"); // the condition and order of the rows
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QList<bool>>("ascending");
        QTest::addColumn<QString>("tieBreak");
        QTest::newRow("dates downwards, most of them empty")
            << QString() << QStringList{"ChartDate"} << QList<bool>{false} << ", ID Desc";
        QTest::newRow("under a condition, titles downwards")
            << "Artist = 'Amy'" << QStringList{"Title"} << QList<bool>{false} << ", ID Desc";
        QTest::newRow("two keys, the second downwards")
            << QString() << QStringList{"Minutes", "Title"} << QList<bool>{true, false} << ", ID Desc";
        QTest::newRow("a key of many equal values")
            << QString() << QStringList{"Artist"} << QList<bool>{true} << ", ID";
        QTest::newRow("empty keys after the others, downwards")
            << QString() << QStringList{"nullif(Minutes, 0)"} << QList<bool>{false} << ", ID Desc";
    }

    void searchAgreesWithAWalkDownTheRows()
    {
        QFETCH(QString, where);
        QFETCH(QStringList, order);
        QFETCH(QList<bool>, ascending);
        QFETCH(QString, tieBreak);
        QList<GridQuery::Term> terms;
        for (int i = 0; i < order.size(); ++i)
            terms << GridQuery::Term{order[i], ascending[i]};
        const GridQuery query = tracks(kColumns, terms, {where, {}});
        const QString tail = query.whereText() + query.orderText();
        Catalog cat;
        FlexGrid lazy;
        lazy.setCols(5);
        lazy.setRowSource(openRows(cat.db, query));
        FlexGrid eager;
        fillEager(eager, cat.db,
                  QStringLiteral("SELECT ID, Title, Artist, Minutes, Seconds, ChartDate FROM Tracks") + tail
                      + tieBreak);
        QCOMPARE(lazy.rows(), eager.rows());
        struct Search
        {
            int from;
            int col;
            const char *sought;
        };
        for (const Search &s : {Search{1, 0, "needle"}, Search{1, 0, "track 0007"}, Search{500, 0, "Track 1"},
                                Search{1500, 3, "4498.5"}, Search{1, 4, "31/12/1980"}, Search{2000, 0, "Track 000"},
                                Search{1300, 4, "/05/1999"}, Search{2500, 1, "zed"}}) {
            const QString sought = QString::fromLatin1(s.sought);
            QCOMPARE(lazy.findRow(s.from, s.col, sought, GridMatch::Contains),
                     eager.findRow(s.from, s.col, sought, GridMatch::Contains));
        }
        // A cell compared whole: a whole number (its own digits only), a real number, a
        // text (its case too) and a date, each as it shows.
        for (const Search &s : {Search{1, 2, "5"}, Search{1200, 2, "05"}, Search{1200, 2, "+5"}, Search{1, 3, "4498.5"},
                                Search{1, 3, "4498.50"}, Search{1, 3, "3000"}, Search{1, 1, "Zed"}, Search{1, 1, "zed"},
                                Search{1, 0, "A Needle [*] 50%"}, Search{1, 4, "31/12/1980"},
                                Search{1, 4, "1980-12-31"}, Search{1, 2, ""}}) {
            const QString sought = QString::fromLatin1(s.sought);
            QCOMPARE(lazy.findRow(s.from, s.col, sought, GridMatch::Exact),
                     eager.findRow(s.from, s.col, sought, GridMatch::Exact));
        }
    }

    void searchGoesByTheRowsAsShown()
    {
        Catalog cat;
        FlexGrid grid;
        grid.setCols(5);
        grid.setRowSource(openRows(cat.db, tracks(kColumns, {{QStringLiteral("ID")}})));
        // A track renamed after its row was read is not found under its new name: the
        // grid still shows the old one. A cell written over a row is searched as written.
        QCOMPARE(grid.textMatrix(2990, 0), QStringLiteral("Track 2990"));
        QVERIFY(cat.db.exec(QStringLiteral("UPDATE Tracks SET Title = 'Renamed' WHERE ID = 2990")));
        QCOMPARE(grid.findRow(1, 0, QStringLiteral("renamed"), GridMatch::Contains), -1);
        grid.setTextMatrix(2800, 0, QStringLiteral("Written"));
        QCOMPARE(grid.findRow(1, 0, QStringLiteral("written"), GridMatch::Contains), 2800);
        QCOMPARE(grid.textMatrix(2800, 0), QStringLiteral("Written"));
    }

    // A search finds the same rows near the start, where it reads the cells at hand, and
    // far below, where the engine finds them first: letters compare as the engine folds
    // them, the Kelvin sign as a K and a capital sharp s as the small one.
    void searchComparesLettersAlikeNearAndFar_data()
    {
        QTest::addColumn<QString>("sought");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("found");
        QTest::newRow("near, the Kelvin sign") << "KING" << 1 << 9;
        QTest::newRow("far, the Kelvin sign") << "king" << 10 << 1999;
        QTest::newRow("near, the sharp s") << "STRA\u1E9EE" << 1 << 19;
        QTest::newRow("far, the sharp s") << "straße" << 20 << 2499;
    }
    void searchComparesLettersAlikeNearAndFar()
    {
        QFETCH(QString, sought);
        QFETCH(int, from);
        QFETCH(int, found);
        Catalog cat;
        QVERIFY(cat.db.execScript(QStringLiteral("UPDATE Tracks SET Title = '\u212Aing ' || ID WHERE ID IN (9, 1999);"
                                                 "UPDATE Tracks SET Title = 'Straße ' || ID WHERE ID IN (19, 2499)")));
        FlexGrid grid;
        grid.setCols(5);
        grid.setRowSource(openRows(cat.db, tracks(kColumns, {{QStringLiteral("ID")}})));
        QCOMPARE(grid.findRow(from, 0, sought, GridMatch::Contains), found);
    }

    // Rows taken out of the table by another window after the grid opened: the grid still
    // shows its rows as it read them, and a search must still end on the row it shows
    // with the text, wherever the gone rows lie against the start and the match.
    void searchEndsWhenRowsWentAfterOpening_data()
    {
        QTest::addColumn<QString>("gone"); // the IDs deleted after opening
        QTest::addColumn<int>("from");
        QTest::newRow("between the start and the match") << "ID BETWEEN 2100 AND 2990" << 1;
        QTest::newRow("the engine's first row among them") << "ID BETWEEN 1000 AND 2500" << 1;
        QTest::newRow("before the start") << "ID BETWEEN 1100 AND 1200" << 1150;
    }
    void searchEndsWhenRowsWentAfterOpening()
    {
        QFETCH(QString, gone);
        QFETCH(int, from);
        Catalog cat;
        FlexGrid grid;
        grid.setCols(5);
        grid.setRowSource(openRows(cat.db, tracks(kColumns, {{QStringLiteral("ID")}})));
        QVERIFY(cat.db.exec(QStringLiteral("DELETE FROM Tracks WHERE ") + gone));
        QCOMPARE(grid.findRow(from, 0, QStringLiteral("Track 2995"), GridMatch::Contains), 2995);
        QCOMPARE(grid.textMatrix(2995, 0), QStringLiteral("Track 2995"));
    }

    void storedRowsAroundTheSource()
    {
        Catalog cat;
        FlexGrid grid;
        grid.setCols(2);
        grid.setTextMatrix(0, 0, QStringLiteral("Heading"));
        grid.setRowSource(openRows(cat.db, tracks({QStringLiteral("Title"), QStringLiteral("Artist")},
                                                  {{QStringLiteral("ID")}}, {QStringLiteral("ID <= 3"), {}})));
        grid.addItem(QStringLiteral("Added\tBy hand"), 99);
        QCOMPARE(grid.rows(), 5);
        QCOMPARE(gridCells(grid, 0), (QStringList{"Heading", ""}));
        QCOMPARE(gridCells(grid, 3), (QStringList{"Track 0003", "Zed"}));
        QCOMPARE(gridCells(grid, 4), (QStringList{"Added", "By hand"}));
        QCOMPARE(grid.rowData(4).toInt(), 99);
        QCOMPARE(grid.findRow(1, 1, QStringLiteral("hand"), GridMatch::Contains), 4);
        // Setting the row count leaves lazy mode with the rows asked for.
        grid.setRows(3);
        QVERIFY(!grid.isLazy());
        QCOMPARE(grid.rows(), 3);
        QCOMPARE(gridCells(grid, 2), (QStringList{"Track 0002", "Amy"}));
        QCOMPARE(grid.rowData(2).toInt(), 2);
    }

    void movedColumnsTakeCellsWidthsAndAlignment_data()
    {
        QTest::addColumn<bool>("lazy");
        QTest::newRow("eager") << false;
        QTest::newRow("lazy") << true;
    }

    void movedColumnsTakeCellsWidthsAndAlignment()
    {
        QFETCH(bool, lazy);
        Catalog cat;
        FlexGrid grid;
        const GridQuery query = tracks({QStringLiteral("Title"), QStringLiteral("Artist"), QStringLiteral("Minutes")},
                                       {{QStringLiteral("ID")}}, {QStringLiteral("ID <= 2"), {}});
        if (lazy) {
            grid.setCols(3);
            grid.setRowSource(openRows(cat.db, query));
        } else {
            grid.addItem(QStringLiteral("Track 0001\tAmy\t1"));
            grid.addItem(QStringLiteral("Track 0002\tAmy\t2"));
            grid.setCols(3);
        }
        for (int c = 0; c < 3; ++c)
            grid.setTextMatrix(0, c, QStringLiteral("H%1").arg(c));
        grid.setColumnWidth(0, 111);
        grid.setColAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        grid.setCol(0);
        QVERIFY(grid.moveColumn(0, 2));
        QCOMPARE(gridCells(grid, 0), (QStringList{"H1", "H2", "H0"}));
        QCOMPARE(gridCells(grid, 2), (QStringList{"Amy", "2", "Track 0002"}));
        QCOMPARE(grid.columnWidth(2), 111);
        QCOMPARE(grid.model()->index(1, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(grid.col(), 2);
        QCOMPARE(grid.findRow(1, 2, QStringLiteral("0002"), GridMatch::Contains), 2);
        QVERIFY(!grid.moveColumn(0, 3));
        QVERIFY(!grid.moveColumn(-1, 0));
        QCOMPARE(gridCells(grid, 0), (QStringList{"H1", "H2", "H0"}));
    }

    void mergedColumnsJoinEqualNeighbours()
    {
        FlexGrid grid;
        grid.setCols(2);
        for (const char *row : {"Amy\tOne", "Amy\tTwo", "Amy\tTwo", "Bob\tTwo"})
            grid.addItem(QString::fromLatin1(row));
        grid.setTextMatrix(0, 0, QStringLiteral("Amy")); // a heading never joins the rows
        grid.setMergeCol(0, true);
        QVERIFY(grid.mergeCol(0));
        QVERIFY(!grid.mergeCol(1));
        QVERIFY(!grid.continuesAbove(1, 0));
        QVERIFY(grid.continuesAbove(2, 0));
        QVERIFY(grid.continuesAbove(3, 0));
        QVERIFY(!grid.continuesAbove(4, 0));
        QVERIFY(!grid.continuesAbove(3, 1)); // not merged
        QVERIFY(grid.moveColumn(0, 1));
        QVERIFY(grid.mergeCol(1));
        QVERIFY(grid.continuesAbove(2, 1));
        grid.resize(300, 200);
        QVERIFY(!grid.grab().isNull()); // draws without the table's own lines
        QVERIFY(!grid.showGrid());
    }

    void boundGridRefreshesFromItsControl()
    {
        Catalog cat;
        GridBinding date(nullptr, QStringLiteral("datDate"));
        GridBinding week(nullptr, QStringLiteral("datWeek"));
        FlexGrid dateGrid;
        FlexGrid weekGrid;
        date.bindGrid(&dateGrid);
        week.bindGrid(&weekGrid);
        date.setDatabaseName(cat.path);
        week.setDatabaseName(cat.path);
        const GridQuery::Criteria zed{QStringLiteral("Artist = ?"), {QStringLiteral("Zed")}};
        const QList<GridQuery::Term> byTitle{{QStringLiteral("Title")}};
        date.setGridQuery(tracks({QStringLiteral("Title"), QStringLiteral("ChartDate")}, byTitle, zed));
        QVERIFY(date.refresh());
        week.setGridQuery(
            tracks({QStringLiteral("Title"), QStringLiteral("ChartWeek"), QStringLiteral("ChartYear")}, byTitle, zed));
        QVERIFY(week.refreshAlong(date));
        QCOMPARE(date.gridRowCount(), 1000);
        QCOMPARE(week.gridRowCount(), 1000);
        QCOMPARE(gridCells(dateGrid, 0), (QStringList{"Title", "ChartDate"}));
        QCOMPARE(gridCells(weekGrid, 0), (QStringList{"Title", "ChartWeek", "ChartYear"}));
        QCOMPARE(dateGrid.textMatrix(10, 0), weekGrid.textMatrix(10, 0));
        QCOMPARE(dateGrid.textMatrix(10, 1), QStringLiteral("03/05/1999"));
        // Rows of another order are read afresh, not taken over.
        week.setGridQuery(tracks({QStringLiteral("Title")}, {{QStringLiteral("Title"), false}}));
        QVERIFY(week.refreshAlong(date));
        QCOMPARE(week.gridRowCount(), 3000);
        QCOMPARE(weekGrid.textMatrix(1, 0), QStringLiteral("Track 3000"));
        // A source the engine refuses leaves the grid as it was and counts no rows.
        date.setGridQuery(tracks({QStringLiteral("Title")}, {{QStringLiteral(",")}}));
        QVERIFY(!date.refresh());
        QCOMPARE(date.gridRowCount(), 0);
        QCOMPARE(dateGrid.rows(), 1001);
    }

    void chosenRowIsShownSelected()
    {
        Catalog cat;
        FlexGrid grid;
        grid.resize(300, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.setCols(1);
        grid.setRowSource(openRows(cat.db, tracks({QStringLiteral("Title")}, {{QStringLiteral("ID")}})));
        grid.setFollowsKeyboard(true);
        grid.chooseRow(3);          // in view: no scroll
        QCOMPARE(grid.topRow(), 1); // the first row under the heading
        QCOMPARE(grid.row(), 3);
        QVERIFY(grid.selectionModel()->isRowSelected(3, {}));
        grid.chooseRow(2000); // out of view: the row above it at the top
        QCOMPARE(grid.topRow(), 1999);
        QVERIFY(grid.rowIsVisible(2000));
        QTest::keyClick(&grid, Qt::Key_Down);
        QCOMPARE(grid.row(), 2001); // the current cell follows the keyboard
        grid.chooseRow(1);          // back to the first row, right under the heading
        QCOMPARE(grid.topRow(), 1);
        grid.setTopRow(1500); // scrolled away, the first row still current
        grid.chooseRow(1);
        QCOMPARE(grid.topRow(), 1);
        QVERIFY(grid.rowIsVisible(1));
        grid.chooseRow(0);
        QVERIFY(!grid.selectionModel()->hasSelection());
        // Rows loaded afresh scroll at once, before the view has laid them out.
        grid.setRowSource(openRows(cat.db, tracks({QStringLiteral("Title")}, {}, {QStringLiteral("ID <= 5"), {}})));
        QCoreApplication::processEvents();
        grid.setRowSource(openRows(cat.db, tracks({QStringLiteral("Title")}, {{QStringLiteral("ID"), false}})));
        grid.setTopRow(2500);
        QCOMPARE(grid.topRow(), 2500);
    }

    void headingStaysAboveTheScrolledRows()
    {
        FlexGrid grid;
        grid.resize(300, 200);
        grid.setCols(2);
        grid.setTextMatrix(0, 0, QStringLiteral("Title"));
        std::vector<QStringList> rows;
        for (int i = 1; i <= 500; ++i)
            rows.push_back({QStringLiteral("T%1").arg(i), QStringLiteral("x")});
        grid.addRows(rows);
        grid.setRowHeightTwips(0, 450);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QHeaderView *strip = grid.horizontalHeader();
        QCOMPARE(grid.rowHeight(0), Twips::toPx(450));
        QVERIFY(strip->isVisible());
        QCOMPARE(strip->height(), Twips::toPx(450));
        QCOMPARE(grid.viewport()->y(), strip->geometry().bottom() + 1);
        // Scrolled far down, the heading is still in view above the rows.
        grid.setTopRow(300);
        QCOMPARE(grid.topRow(), 300);
        QVERIFY(grid.rowIsVisible(0));
        QVERIFY(!grid.rowIsVisible(299));
        QVERIFY(strip->isVisible());
        // The strip shows the heading cells as they are written.
        const QImage before = strip->viewport()->grab().toImage();
        grid.setTextMatrix(0, 1, QStringLiteral("Artist*"));
        QTRY_VERIFY(strip->viewport()->grab().toImage() != before);
        // The mouse on it reaches the heading cell.
        QSignalSpy clicks(&grid, &FlexGrid::Click);
        QSignalSpy downs(&grid, &FlexGrid::MouseDown);
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, {}, QPoint(grid.columnWidth(0) + 5, 10));
        QCOMPARE(downs.size(), 1);
        QCOMPARE(grid.mouseRow(), 0);
        QCOMPARE(grid.mouseCol(), 1);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(grid.row(), 0);
        QCOMPARE(grid.topRow(), 300);
        // The wheel turned over the heading scrolls the rows.
        QWheelEvent wheel(QPointF(5, 5), strip->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(strip->viewport(), &wheel);
        QVERIFY(grid.topRow() > 300);
        // Without fixed rows the first row scrolls with the others.
        grid.setFixedRows(0);
        QVERIFY(strip->isHidden());
        grid.setTopRow(0);
        QCOMPARE(grid.topRow(), 0);
        QVERIFY(grid.rowIsVisible(0));
    }

    void mouseAndDropsReachTheGrid()
    {
        FlexGrid grid;
        grid.resize(300, 200);
        grid.addItem(QStringLiteral("a\tb"));
        QSignalSpy drops(&grid, &FlexGrid::DragDrop);
        QSignalSpy downs(&grid, &FlexGrid::MouseDown);
        QWidget bar;
        grid.dropControl(&bar, QPoint(10, 67));
        QCOMPARE(drops.size(), 1);
        QCOMPARE(drops[0][0].value<QWidget *>(), &bar);
        QCOMPARE(drops[0][2].toInt(), 67 * 15);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const QRect heading = grid.visualRect(grid.model()->index(0, 1));
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, heading.center());
        QCOMPARE(grid.mouseRow(), 0);
        QCOMPARE(grid.mouseCol(), 1);
        QCOMPARE(downs.size(), 1);
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, QPoint(grid.viewport()->width() - 1, 1));
        QCOMPARE(grid.mouseCol(), -1); // past the last column
        QSignalSpy doubles(&grid, &FlexGrid::DblClick);
        const QPoint cell = grid.visualRect(grid.model()->index(1, 1)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell); // a double click's first press
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(doubles.size(), 1);
        QCOMPARE(grid.row(), 1);
        QCOMPARE(grid.col(), 1);
    }

private:
    static QStringList gridCells(const FlexGrid &g, int row)
    {
        QStringList cells;
        for (int c = 0; c < g.cols(); ++c)
            cells << g.textMatrix(row, c);
        return cells;
    }
};

SONDRILLA_TEST(LazyGridTest)
#include "LazyGridTest.moc"
