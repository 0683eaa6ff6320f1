// The place-keeper on its own: a grid or a list read again in another order, with rows
// gone or added, comes back on the record it stood on, scrolled and chosen as before.

#include "common/TestMain.h"

#include "platform/grid/FlexGrid.h"
#include "platform/grid/PlaceKeeper.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTest>

Q_DECLARE_METATYPE(PlaceKeeper::By)

namespace {

// A grid with its heading row and one row per ID, in the order given.
void fill(FlexGrid &grid, const QList<int> &ids)
{
    grid.resetHeadings({QStringLiteral("Title")}, {2000}, {Qt::AlignLeft}, 300);
    for (int id : ids)
        grid.addItem(QStringLiteral("Record %1").arg(id), QVariant(qint64(id)));
}

void fill(QListWidget &list, const QList<int> &ids)
{
    list.clear();
    for (int id : ids) {
        auto *item = new QListWidgetItem(QStringLiteral("Note %1").arg(id), &list);
        item->setData(Qt::UserRole, QVariant(qint64(id)));
    }
}

QList<int> count(int from, int to)
{
    QList<int> ids;
    for (int i = from; i <= to; ++i)
        ids << i;
    return ids;
}

} // namespace

class PlaceKeeperTest : public QObject
{
    Q_OBJECT

private slots:
    void aGridComesBackOnItsRecord_data()
    {
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<PlaceKeeper::By>("by");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("row");
        // Standing on record 5, the fifth row under the heading.
        QTest::newRow("same order") << count(1, 9) << PlaceKeeper::By::Record << true << 5;
        QTest::newRow("moved up by a row deleted above")
            << (QList<int>{1, 3, 4, 5, 6}) << PlaceKeeper::By::Record << true << 4;
        QTest::newRow("another order") << (QList<int>{9, 8, 7, 6, 5, 4}) << PlaceKeeper::By::Record << true << 5;
        QTest::newRow("its record gone: the heading row")
            << (QList<int>{1, 2, 3, 4, 6}) << PlaceKeeper::By::Record << false << 0;
        QTest::newRow("by place: the same row")
            << (QList<int>{10, 11, 12, 13, 14, 15}) << PlaceKeeper::By::Place << true << 5;
        QTest::newRow("by place: fewer rows, the last") << (QList<int>{10, 11}) << PlaceKeeper::By::Place << true << 2;
        QTest::newRow("by place: no rows left") << QList<int>{} << PlaceKeeper::By::Place << false << 0;
    }
    void aGridComesBackOnItsRecord()
    {
        QFETCH(QList<int>, after);
        QFETCH(PlaceKeeper::By, by);
        FlexGrid grid;
        grid.resize(300, 400);
        fill(grid, count(1, 9));
        grid.setRow(5);
        const PlaceKeeper place(&grid, by);
        QCOMPARE(place.id(), QVariant(qint64(5)));
        fill(grid, after);
        QTEST(place.restore(&grid), "found");
        QTEST(grid.row(), "row");
    }

    // A grid far down keeps its scroll, and one whose row was chosen is chosen again.
    void aGridKeepsItsScrollAndChoice()
    {
        FlexGrid grid;
        grid.resize(300, 200);
        grid.show();
        fill(grid, count(1, 400));
        grid.chooseRow(300); // scrolled to, far down
        const int top = grid.topRow();
        QVERIFY(top > 250);
        const PlaceKeeper place(&grid);
        QVERIFY(place.wasChosen());
        fill(grid, count(1, 401)); // a record added at the end
        QVERIFY(place.restore(&grid));
        QCOMPARE(grid.row(), 300);
        QCOMPARE(grid.topRow(), top);
        QVERIFY(grid.selectionModel()->hasSelection());
    }

    // Its record gone with many rows above it: the view stays on the rows that stood
    // around it, the first of them still listed where it stood, and no row is chosen.
    void aGridWhoseRecordWentWithManyAboveStaysBesideIt()
    {
        FlexGrid grid;
        grid.resize(300, 200);
        grid.show();
        fill(grid, count(1, 400));
        grid.chooseRow(300);
        const int next = grid.visualRect(grid.model()->index(301, 0)).top();
        const PlaceKeeper place(&grid);
        fill(grid, count(1, 99) + count(301, 400)); // records 100 to 300 gone
        QVERIFY(!place.restore(&grid));
        QCOMPARE(grid.row(), 0);
        QVERIFY(!grid.selectionModel()->hasSelection());
        QCOMPARE(grid.rowData(100), QVariant(qint64(301)));
        QCOMPARE(grid.visualRect(grid.model()->index(100, 0)).top(), next);
    }

    void aListComesBackOnItsRecord_data()
    {
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("row");
        QTest::newRow("same order") << count(1, 6) << true << 2;
        QTest::newRow("another order") << (QList<int>{6, 5, 4, 3, 2, 1}) << true << 3;
        QTest::newRow("its record gone") << (QList<int>{1, 2, 4}) << false << -1;
    }
    void aListComesBackOnItsRecord()
    {
        QFETCH(QList<int>, after);
        QListWidget list;
        fill(list, count(1, 6));
        list.setCurrentRow(2); // record 3
        const PlaceKeeper place(&list);
        QCOMPARE(place.id(), QVariant(qint64(3)));
        fill(list, after);
        QTEST(place.restore(&list), "found");
        QTEST(list.currentRow(), "row");
    }
};

SONDRILLA_TEST(PlaceKeeperTest)
#include "PlaceKeeperTest.moc"
