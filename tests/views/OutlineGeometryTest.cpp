/*
 * Checks the layout arithmetic behind the outline views with fixed twip values. The functions
 * covered share a grid's width among columns, size the row-number column, place the splitter bar,
 * list and grid, and carry a window's size out to its parts.
 */
#include "common/TestMain.h"

#include "views/OutlineGeometry.h"

#include <QTest>

class OutlineGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    // Every row fits grid divided by parts, rounded half to even, less the given amount: 5003/2 =
    // 2501.5 rounds to 2502 and 2502 − 400 = 2102, while 5001/2 = 2500.5 rounds to 2500.
    void sharesOfTheGrid_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("less");
        QTest::addColumn<int>("width");
        QTest::newRow("album reset") << 5000 << 2 << 400 << 2100;
        QTest::newRow("album resize") << 5000 << 2 << 300 << 2200;
        QTest::newRow("thirds") << 4200 << 3 << 400 << 1000;
        QTest::newRow("halves") << 4200 << 2 << 400 << 1700;
        QTest::newRow("half to even, down") << 5001 << 2 << 400 << 2100;
        QTest::newRow("half to even, up") << 5003 << 2 << 400 << 2102;
        QTest::newRow("narrow thirds") << 1799 << 3 << 400 << 200;
        QTest::newRow("narrow halves") << 1199 << 2 << 400 << 200;
    }
    void sharesOfTheGrid()
    {
        QFETCH(int, grid);
        QFETCH(int, parts);
        QFETCH(int, less);
        QFETCH(int, width);
        QCOMPARE(shareOfGrid(grid, parts, less), width);
    }

    void numberColumnFollowsTheRowCount()
    {
        // The width follows the count's digits, 400 for three, 600 for four and 700 for five, and
        // a width passed in that is already wider is kept.
        QCOMPARE(numberColumnWidth(999, 400), 400);
        QCOMPARE(numberColumnWidth(999, 600), 600); // a narrower count keeps the width
        QCOMPARE(numberColumnWidth(1000, 400), 600);
        QCOMPARE(numberColumnWidth(10000, 400), 700);
    }

    void splitAroundTheBar()
    {
        // The grid starts past the 120-wide bar and reaches the panel's right edge: 1330 + 7508 =
        // 8838.
        const SplitLayout s = arrangeSplit(8838, 4000, 1200, 120);
        QCOMPARE(s.barLeft, 1200);
        QCOMPARE(s.listWidth, std::optional<int>(1199));
        QCOMPARE(s.grid, std::optional<QRect>(QRect(1330, 0, 7508, 4000)));
        // Past the panel's edge the bar comes back inside it; no room is left for the grid.
        const SplitLayout past = arrangeSplit(8838, 4000, 8800, 120);
        // 8838 − 120 − 1 = 8717, so the whole bar ends just inside the panel.
        QCOMPARE(past.barLeft, 8717);
        QCOMPARE(past.listWidth, std::optional<int>(8716));
        QVERIFY(!past.grid);
        QVERIFY(!arrangeSplit(8838, 4000, 0, 120).listWidth);
    }

    void resizeLayout()
    {
        const ResizeLayout r = layoutForSize(9090, 5790, 9210, 120, ResizeMetrics{1586, 3204, 228, 3296});
        QCOMPARE(r.main, QRect(168, 168, 8838, 4204));
        QCOMPARE(r.list, QRect(0, 0, 3204, 4204));
        QCOMPARE(r.bar, QRect(3205, 0, 120, 4204));
        // The grid runs from the last metric out to the main area's width: 3296 + 5542 = 8838.
        QCOMPARE(r.grid, QRect(3296, 0, 5542, 4204));
        QCOMPARE(r.buttons, QPoint(210, 4432));
    }
};

SONDRILLA_TEST(OutlineGeometryTest)
#include "OutlineGeometryTest.moc"
