#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/Database.h"
#include "platform/grid/OrderedIds.h"
#include "platform/grid/QueryRowSource.h"

#include <QSet>
#include <QTest>

namespace {

// 10,000 tracks, more than two chunks of ids: titles repeated (in either case) and some
// missing, chart positions on one track in nine (so most rows have none), composers on
// one in five.
const QString kTracks = QStringLiteral(R"(
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)
    INSERT INTO Tracks (ID, Title, Artist, Chart, MusicBy)
    SELECT i,
           CASE WHEN i % 97 = 0 THEN NULL WHEN i % 2 = 0 THEN printf('t%04d', i % 3000) ELSE printf('T%04d', i % 3000) END,
           'Artist ' || (i % 50),
           CASE WHEN i % 9 = 0 THEN 1 + i % 40 END,
           CASE WHEN i % 5 = 0 THEN 'Composer ' || (i % 7) END
    FROM n;
)");

struct Catalog
{
    Catalog() : path(folder.makeCatalog(QStringLiteral("Ordered.mdb"), kTracks)), db(Database::open(path)) {}
    TestFolder folder;
    QString path;
    Database db;
};

// The rows' ids as the whole query orders them, equal keys by row id in the last key's sense.
QList<qint64> wholeOrder(const Database &db, const QString &where, const QStringList &order, const QVariantList &params)
{
    const bool down = order.last().endsWith(QLatin1String(" Desc"));
    const QueryResult r = db.query(QStringLiteral("SELECT rowid FROM Tracks%1 ORDER BY %2, rowid%3")
                                       .arg(where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where,
                                            order.join(u", "), down ? QStringLiteral(" DESC") : QString()),
                                   params);
    QList<qint64> ids;
    for (const QVariantList &row : r.rows)
        ids << row[0].toLongLong();
    return ids;
}

} // namespace

// The lazy read of a large ordered list: chunks read apart, and the parts of an order
// whose first key is mostly empty, must join up into exactly the query's order; a row
// found by a condition must be the first such row in that order.
class OrderedRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void chunksJoinUpInTheQuerysOrder_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("titles, equal ones in either case") << "" << QStringList{"Title"};
        QTest::newRow("titles downwards") << "" << QStringList{"Title Desc"};
        QTest::newRow("a mostly empty key alone") << "" << QStringList{"Chart"};
        QTest::newRow("mostly empty, then another key") << "" << QStringList{"Chart", "Artist Desc"};
        QTest::newRow("mostly empty downwards, then another") << "" << QStringList{"Chart Desc", "Title"};
        QTest::newRow("two mostly empty keys, then a third") << "" << QStringList{"MusicBy", "Chart", "Title Desc"};
        QTest::newRow("under a condition") << "Artist <> ?" << QStringList{"Chart", "Title"};
    }

    void chunksJoinUpInTheQuerysOrder()
    {
        QFETCH(QString, where);
        QFETCH(QStringList, order);
        Catalog cat;
        const QVariantList params = where.isEmpty() ? QVariantList() : QVariantList{QStringLiteral("Artist 7")};
        auto ids = OrderedIds::open(cat.db, {QStringLiteral("Tracks"), QStringLiteral("rowid"), where, order, params});
        QVERIFY(ids);
        QCOMPARE(ids->chunksRead(), 1); // the first screen costs one chunk
        const QList<qint64> expected = wholeOrder(cat.db, where, order, params);
        QCOMPARE(ids->count(), int(expected.size()));
        // A row far down reads its own chunk, not the ones before it.
        QCOMPARE(ids->at(ids->count() - 1), expected.last());
        QVERIFY(ids->chunksRead() <= 2 + int(order.size()));
        for (int r = 0; r < ids->count(); ++r)
            QCOMPARE(ids->at(r), expected[r]);
        QCOMPARE(ids->at(ids->count()), qint64(0));
    }

    void firstRowWhereIsTheFirstInTheOrder_data()
    {
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("value");
        QTest::newRow("exact title") << QStringList{"Title"} << "Title = ? COLLATE BINARY" << "t0042";
        QTest::newRow("exact title, other case") << QStringList{"Title"} << "Title = ? COLLATE BINARY" << "T0043";
        QTest::newRow("a prefix") << QStringList{"Title"} << "Title >= ?" << "T15";
        QTest::newRow("downwards") << QStringList{"Title Desc"} << "Title = ?" << "T0100";
        QTest::newRow("after the empty ones") << QStringList{"Chart Desc", "Title"} << "Title = ?" << "T2999";
        QTest::newRow("among the empty ones") << QStringList{"Chart", "Artist"} << "Artist = ?" << "Artist 49";
        QTest::newRow("nothing") << QStringList{"Title"} << "Title = ?" << "No such";
    }

    void firstRowWhereIsTheFirstInTheOrder()
    {
        QFETCH(QStringList, order);
        QFETCH(QString, condition);
        QFETCH(QString, value);
        Catalog cat;
        RowQuery query{QStringLiteral("Title, Artist"), QStringLiteral("Tracks"), QString(),
                       QStringLiteral("Artist <> ?"), order, {QStringLiteral("Artist 3")}};
        auto rows = QueryRowSource::open(cat.db, query);
        QVERIFY(rows);
        const QList<qint64> ordered = wholeOrder(cat.db, query.where, order, query.params);
        QSet<qint64> meeting;
        for (const QVariantList &row :
             cat.db.query(QStringLiteral("SELECT rowid FROM Tracks WHERE Artist <> ? AND ") + condition,
                          {QStringLiteral("Artist 3"), value})
                 .rows)
            meeting.insert(row[0].toLongLong());
        int expected = -1;
        for (int r = 0; r < ordered.size() && expected < 0; ++r)
            if (meeting.contains(ordered[r]))
                expected = r;
        QCOMPARE(rows->firstRowWhere(condition, {value}), expected);
        if (expected >= 0)
            QCOMPARE(rows->rowValue(expected).toLongLong(), ordered[expected]);
    }
};

SONDRILLA_TEST(OrderedRowsTest)
#include "OrderedRowsTest.moc"
