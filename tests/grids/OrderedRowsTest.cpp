#include "common/OtherProgram.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseTestHooks.h"
#include "platform/db/JetLike.h"
#include "platform/grid/OrderedIds.h"
#include "platform/grid/QueryRowSource.h"
#include "stores/Schema.h"
#include "stores/Tables.h"

#include <QHash>
#include <QSet>
#include <QTest>

#include <sqlite3.h>

#include <atomic>

using Order = QList<OrderTerm>;
Q_DECLARE_METATYPE(OrderTerm)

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
    Catalog() : path(folder.makeCatalog(QStringLiteral("Ordered.mdb"), kTracks)), db(Database::open(path).value()) {}
    TestFolder folder;
    QString path;
    Database db;
};

// The rows' ids as the whole query orders them, equal keys by row id in the last key's sense.
QList<qint64> wholeOrder(const Database &db, const QString &where, const Order &order, const QVariantList &params)
{
    QStringList terms;
    for (const OrderTerm &term : order)
        terms << term.text();
    const Result<Rows> r = db.query(QStringLiteral("SELECT rowid FROM Tracks%1 ORDER BY %2, rowid%3")
                                        .arg(where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where,
                                             terms.join(u", "),
                                             order.last().descending ? QStringLiteral(" DESC") : QString()),
                                    params);
    QList<qint64> ids;
    for (const QVariantList &row : r->rows)
        ids << row[0].toLongLong();
    return ids;
}

// The tracks under a condition in an order, with the indexes the catalogue's description
// gives the table.
OrderedIds::Query tracks(const QString &where, const Order &order, const QVariantList &params = {})
{
    return {Table::Tracks, QStringLiteral("rowid"), where, order, params, {}, Schema::orderedReads(Table::Tracks)};
}

// The counts of the rows run while it lives, by the file's connection and by any reader
// opened on the file after it: a count, or the rows found and sorted whole, which counts
// them too.
class Counts
{
public:
    explicit Counts(const Database &db) : m_db(DatabaseTestHooks::engine(db))
    {
        counted() = 0;
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &Counts::seen, nullptr);
        DatabaseTestHooks::setFunctionRegistration([](sqlite3 *opened) {
            sqlite3_trace_v2(opened, SQLITE_TRACE_STMT, &Counts::seen, nullptr);
            return registerJetLike(opened);
        });
    }
    ~Counts()
    {
        sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
        DatabaseTestHooks::setFunctionRegistration({});
    }
    Counts(const Counts &) = delete;
    Counts &operator=(const Counts &) = delete;

    int runs() const { return counted().load(); }

private:
    static std::atomic<int> &counted()
    {
        static std::atomic<int> n{0};
        return n;
    }
    static int seen(unsigned, void *, void *statement, void *)
    {
        const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
        if (sql.contains(QLatin1String("count(*)")) || sql.contains(QLatin1String("ORDER BY +")))
            ++counted();
        return 0;
    }
    sqlite3 *m_db;
};

} // namespace

// The lazy read of a large ordered list: chunks read apart, and the parts of an order
// whose first key is mostly empty, must join up into exactly the query's order; a row
// found by a condition must be the first such row in that order.
class OrderedRowsTest : public QObject
{
    Q_OBJECT

private slots:
    // Every row, in an order an index reads, costs one chunk to open, and a row far down
    // its own chunk. Rows under a condition, or in an order no index reads, are read whole
    // once: every id found, put in the order by one sort.
    void chunksJoinUpInTheQuerysOrder_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<Order>("order");
        QTest::addColumn<bool>("wholeAtOpen");
        const QVariant none;
        QTest::newRow("titles, equal ones in either case") << "" << none << Order{{"Title"}} << false;
        QTest::newRow("titles downwards") << "" << none << Order{{"Title", true}} << false;
        QTest::newRow("a mostly empty key alone") << "" << none << Order{{"Chart"}} << false;
        QTest::newRow("mostly empty, then another key") << "" << none << Order{{"Chart"}, {"Artist", true}} << false;
        QTest::newRow("mostly empty downwards, then another")
            << "" << none << Order{{"Chart", true}, {"Title"}} << false;
        QTest::newRow("two mostly empty keys, then a third")
            << "" << none << Order{{"MusicBy"}, {"Chart"}, {"Title", true}} << false;
        QTest::newRow("a key no index reads") << "" << none << Order{{"Seconds"}, {"Title"}} << true;
        QTest::newRow("under a condition, sorted after")
            << "Artist <> ?" << QVariant(QStringLiteral("Artist 7")) << Order{{"Chart"}, {"Title"}} << true;
        QTest::newRow("a pattern the title index holds, downwards")
            << "jetlike(Title, ?)" << QVariant(QStringLiteral("t*")) << Order{{"Title", true}} << true;
        QTest::newRow("a range of the order's index")
            << "Title >= ?" << QVariant(QStringLiteral("T15")) << Order{{"Title"}} << true;
        QTest::newRow("narrowed by another index")
            << "Artist BETWEEN ? AND 'Artist 4'" << QVariant(QStringLiteral("Artist 1")) << Order{{"Title"}} << true;
        QTest::newRow("narrowed by another index, mostly empty first key")
            << "Artist BETWEEN ? AND 'Artist 4'" << QVariant(QStringLiteral("Artist 1"))
            << Order{{"Chart"}, {"Title", true}} << true;
        QTest::newRow("a range of another index")
            << "Artist < ?" << QVariant(QStringLiteral("Artist 5")) << Order{{"Title", true}} << true;
        QTest::newRow("nothing found") << "jetlike(Artist, ?)" << QVariant(QStringLiteral("*none*")) << Order{{"Title"}}
                                       << true;
    }

    void chunksJoinUpInTheQuerysOrder()
    {
        QFETCH(QString, where);
        QFETCH(QVariant, value);
        QFETCH(Order, order);
        QFETCH(bool, wholeAtOpen);
        Catalog cat;
        const QVariantList params = where.isEmpty() ? QVariantList() : QVariantList{value};
        auto ids = OrderedIds::open(cat.db, tracks(where, order, params)).value_or(nullptr);
        QVERIFY(ids);
        const int chunks = (ids->count() + OrderedIds::kChunk - 1) / OrderedIds::kChunk;
        QVERIFY(!wholeAtOpen || chunks > 1 || ids->count() == 0);
        QCOMPARE(ids->readWhole(), wholeAtOpen);
        // Read whole, every chunk (of each part) is at hand; along an index, the first (and
        // the start of a second part where the first is short).
        const int atOpen = ids->chunksRead();
        if (wholeAtOpen)
            QVERIFY(atOpen >= chunks);
        else
            QVERIFY(atOpen >= 1 && atOpen <= 2);
        const QList<qint64> expected = wholeOrder(cat.db, where, order, params);
        QCOMPARE(ids->count(), int(expected.size()));
        // A row far down reads its own chunk, not the ones before it.
        QCOMPARE(ids->at(ids->count() - 1), expected.value(expected.size() - 1));
        QVERIFY(ids->chunksRead() <= (wholeAtOpen ? atOpen : atOpen + 1));
        for (int r = 0; r < ids->count(); ++r)
            QCOMPARE(ids->at(r), expected[r]);
        QCOMPARE(ids->at(ids->count()), qint64(0));
    }

    // Left for later, the count waits while the rows at hand are read; it comes when it is
    // asked for, or a row past those at hand is, and whoever waits for it hears once (unless
    // gone by then). Fewer rows than those read first are counted by that read itself. An
    // order along an index has a chunk at hand; one read whole, a screen's worth.
    void countLeftForLaterComesWhenAsked_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<Order>("order");
        QTest::addColumn<int>("kept"); // the tracks left in the table
        QTest::addColumn<int>("atHand");
        QTest::addColumn<bool>("byRow");
        const int chunk = OrderedIds::kChunk;
        const int screen = OrderedIds::kFirstRows;
        const QString everyTrack = QStringLiteral("Artist IS NOT NULL");
        QTest::newRow("titles, asked for the count") << "" << Order{{"Title"}} << 10000 << chunk << false;
        QTest::newRow("titles, a row far down") << "" << Order{{"Title"}} << 10000 << chunk << true;
        QTest::newRow("titles downwards") << "" << Order{{"Title", true}} << 10000 << chunk << true;
        QTest::newRow("a filled key, then another")
            << "" << Order{{"Artist"}, {"Title", true}} << 10000 << chunk << false;
        QTest::newRow("a mostly empty key alone") << "" << Order{{"Chart"}} << 10000 << chunk << true;
        QTest::newRow("mostly empty, then another key")
            << "" << Order{{"Chart"}, {"Artist", true}} << 10000 << chunk << true;
        QTest::newRow("mostly empty downwards, then another key")
            << "" << Order{{"Chart", true}, {"Artist"}} << 10000 << chunk << true;
        QTest::newRow("fewer rows than a chunk") << "" << Order{{"Title"}} << 100 << 100 << false;
        QTest::newRow("exactly a chunk") << "" << Order{{"Title"}} << chunk << chunk << true;
        QTest::newRow("a key no index reads") << "" << Order{{"Seconds", true}} << 10000 << screen << true;
        QTest::newRow("under a condition") << everyTrack << Order{{"Title"}} << 10000 << screen << false;
        QTest::newRow("under a condition, a row far down")
            << everyTrack << Order{{"Chart"}, {"Title", true}} << 10000 << screen << true;
        QTest::newRow("under a condition, fewer rows than a screen")
            << "Artist = 'Artist 7'" << Order{{"Title"}} << 100 << 2 << false;
        QTest::newRow("under a condition, exactly a screen")
            << everyTrack << Order{{"Title"}} << screen << screen << true;
    }

    void countLeftForLaterComesWhenAsked()
    {
        QFETCH(QString, where);
        QFETCH(Order, order);
        QFETCH(int, kept);
        QFETCH(int, atHand);
        QFETCH(bool, byRow);
        Catalog cat;
        QVERIFY(cat.db.exec(QStringLiteral("DELETE FROM Tracks WHERE ID > ?"), {kept}));
        const QList<qint64> expected = wholeOrder(cat.db, where, order, {});
        const int rows = int(expected.size());
        const bool pending = atHand < rows;
        auto ids = OrderedIds::open(cat.db, tracks(where, order), OrderedIds::Counting::Later).value_or(nullptr);
        QVERIFY(ids);
        QCOMPARE(ids->countPending(), pending);
        QCOMPARE(ids->countAtHand(), atHand);
        // No more is read than the rows at hand: a chunk of them at most from each part.
        QVERIFY(ids->chunksRead() >= 1 && ids->chunksRead() <= int(order.size()));
        // The rows at hand are the first in the order, read without the count.
        for (int r = 0; r < ids->countAtHand(); ++r)
            QCOMPARE(ids->at(r), expected[r]);
        QCOMPARE(ids->countPending(), pending);
        int heard = 0;
        int heardGone = 0;
        QObject listener;
        ids->whenCounted(&listener, [&] { ++heard; });
        auto *gone = new QObject;
        ids->whenCounted(gone, [&] { ++heardGone; });
        delete gone;
        QCOMPARE(heard, pending ? 0 : 1);
        if (byRow)
            QCOMPARE(ids->at(rows - 1), expected.last());
        else
            QCOMPARE(ids->count(), rows);
        QVERIFY(!ids->countPending());
        QCOMPARE(heard, 1);
        QCOMPARE(heardGone, pending ? 0 : 1);
        QCOMPARE(ids->count(), rows);
        for (int r = 0; r < rows; ++r)
            QCOMPARE(ids->at(r), expected[r]);
        QCOMPARE(ids->at(rows), qint64(0));
        QCOMPARE(heard, 1);
    }

    // Along an index, with the count left for later, a chunk of rows is at hand but only the
    // first screen's ids are read as the list opens: the others come, in the order, when one
    // of them is first asked for, the count still to come.
    void firstChunkBeyondTheScreenReadWhenAsked()
    {
        Catalog cat;
        const int screen = 20;
        auto ids = OrderedIds::open(cat.db, tracks(QString(), {{"Title"}}), OrderedIds::Counting::Later, nullptr,
                                    screen)
                       .value_or(nullptr);
        QVERIFY(ids);
        QVERIFY(ids->countPending());
        QCOMPARE(ids->countAtHand(), OrderedIds::kChunk);
        QCOMPARE(ids->readyFrom(0, OrderedIds::kChunk), screen);
        const QList<qint64> expected = wholeOrder(cat.db, QString(), {{"Title"}}, {});
        QCOMPARE(ids->at(OrderedIds::kChunk - 1), expected[OrderedIds::kChunk - 1]);
        QCOMPARE(ids->readyFrom(0, OrderedIds::kChunk), OrderedIds::kChunk);
        QVERIFY(ids->countPending());
        for (int r = 0; r < OrderedIds::kChunk; ++r)
            QCOMPARE(ids->at(r), expected[r]);
        QCOMPARE(ids->count(), int(expected.size()));
    }

    // Rows an index finds but the engine sorts are sorted once, after the first screen: they
    // are counted aside, then the rest of their ids read at once, aside, in the order.
    void rowsSortedAfterTheFirstChunkAreReadAtOnce()
    {
        Catalog cat;
        const QString where = QStringLiteral("Artist BETWEEN ? AND 'Artist 8'");
        const QVariantList params{QStringLiteral("Artist 1")};
        auto ids =
            OrderedIds::open(cat.db, tracks(where, {{"Title"}}, params), OrderedIds::Counting::Later).value_or(nullptr);
        QVERIFY(ids);
        QCOMPARE(ids->countAtHand(), OrderedIds::kFirstRows);
        QCOMPARE(ids->chunksRead(), 1);
        QObject listener;
        bool heard = false;
        ids->whenCounted(&listener, [&] { heard = true; });
        QVERIFY(ids->countAside());
        QTRY_VERIFY(heard);
        const QList<qint64> expected = wholeOrder(cat.db, where, {{"Title"}}, params);
        const int chunks = (int(expected.size()) + OrderedIds::kChunk - 1) / OrderedIds::kChunk;
        QVERIFY(chunks > 2);
        QCOMPARE(ids->countAtHand(), int(expected.size()));
        QTRY_COMPARE(ids->chunksRead(), chunks);
        for (int r = 0; r < ids->count(); ++r)
            QCOMPARE(ids->at(r), expected[r]);
        QCOMPARE(ids->chunksRead(), chunks);
    }

    // Counted aside, the rows' count comes from the event loop, right, and is heard once;
    // asked for while it is counted aside, it is waited for. A transaction of the file's
    // own keeps the count at home, where the rows it wrote are seen.
    void countAsideComesFromTheEventLoop()
    {
        Catalog cat;
        const auto open = [&cat] {
            return OrderedIds::open(cat.db, tracks(QString(), {{"Title"}}), OrderedIds::Counting::Later)
                .value_or(nullptr);
        };
        const std::shared_ptr<OrderedIds> ids = open();
        QVERIFY(ids && ids->countPending());
        int heard = 0;
        QObject listener;
        ids->whenCounted(&listener, [&] { ++heard; });
        QVERIFY(ids->countAside());
        QCOMPARE(heard, 0);
        QTRY_COMPARE(heard, 1);
        QVERIFY(!ids->countPending());
        QCOMPARE(ids->count(), 10000);
        QCOMPARE(ids->at(9999), wholeOrder(cat.db, QString(), {{"Title"}}, {}).last());

        const std::shared_ptr<OrderedIds> waited = open();
        int heardWaited = 0;
        waited->whenCounted(&listener, [&] { ++heardWaited; });
        QVERIFY(waited->countAside());
        QCOMPARE(waited->count(), 10000);
        QCOMPARE(heardWaited, 1);

        QVERIFY(cat.db.exec(QStringLiteral("BEGIN")));
        QVERIFY(cat.db.exec(QStringLiteral("INSERT INTO Tracks (ID, Title) VALUES (20001, 'Unsaved')")));
        const std::shared_ptr<OrderedIds> inTransaction = open();
        QVERIFY(!inTransaction->countAside());
        QCOMPARE(inTransaction->count(), 10001);
        QVERIFY(cat.db.exec(QStringLiteral("ROLLBACK")));
    }

    // Every row of the table, counted once, is not counted again for a list of the same
    // rows (in another order) while no row is added to the table or deleted from it, by
    // the file's connection or by another program; a list under a condition is counted.
    void countHeldWhileNoRowComesOrGoes_data()
    {
        QTest::addColumn<QString>("write");     // by the file's connection
        QTest::addColumn<QString>("elsewhere"); // by another program
        QTest::addColumn<QString>("where");     // the second list's condition
        QTest::addColumn<bool>("counted");      // whether the second list counts its rows
        QTest::newRow("nothing written") << ""
                                         << ""
                                         << "" << false;
        QTest::newRow("values changed") << "UPDATE Tracks SET Artist = 'Someone' WHERE ID < 100"
                                        << ""
                                        << "" << false;
        QTest::newRow("another table's row added") << "INSERT INTO Albums (Title) VALUES ('New')"
                                                   << ""
                                                   << "" << false;
        QTest::newRow("a row added") << "INSERT INTO Tracks (Title) VALUES ('New')"
                                     << ""
                                     << "" << true;
        QTest::newRow("a row deleted") << "DELETE FROM Tracks WHERE ID = 77"
                                       << ""
                                       << "" << true;
        QTest::newRow("half the rows deleted") << "DELETE FROM Tracks WHERE ID > 5000"
                                               << ""
                                               << "" << true;
        QTest::newRow("a row added by another program") << ""
                                                        << "INSERT INTO Tracks (Title) VALUES ('New')"
                                                        << "" << true;
        QTest::newRow("a condition") << ""
                                     << ""
                                     << "Artist = 'Artist 7'" << true;
    }

    void countHeldWhileNoRowComesOrGoes()
    {
        QFETCH(QString, write);
        QFETCH(QString, elsewhere);
        QFETCH(QString, where);
        QFETCH(bool, counted);
        Catalog cat;
        const Counts counts(cat.db);
        const auto first = OrderedIds::open(cat.db, tracks(QString(), {{"Title"}}));
        QVERIFY(first.ok());
        QCOMPARE((*first)->count(), 10000);
        if (!write.isEmpty())
            QVERIFY(cat.db.exec(write));
        if (!elsewhere.isEmpty())
            QVERIFY(otherConnection(cat.path, elsewhere.toUtf8().constData()));
        const int before = counts.runs();
        const auto again = OrderedIds::open(cat.db, tracks(where, {{"Artist"}}), OrderedIds::Counting::Later,
                                            first->get());
        QVERIFY(again.ok());
        const int rows = int(wholeOrder(cat.db, where, {{"Artist"}}, {}).size());
        QCOMPARE((*again)->count(), rows);
        QCOMPARE(counts.runs() > before, counted);
        const QList<qint64> expected = wholeOrder(cat.db, where, {{"Artist"}}, {});
        for (int r = 0; r < rows; r += 997)
            QCOMPARE((*again)->at(r), expected[r]);
    }

    // A pass over every row made while the file's connection holds a transaction open
    // reads the rows that transaction wrote, which no other connection sees yet.
    void aPassInATransactionSeesItsRows()
    {
        Catalog cat;
        QVERIFY(cat.db.exec(QStringLiteral("BEGIN")));
        QVERIFY(cat.db.exec(
            QStringLiteral("INSERT INTO Tracks (ID, Title, Artist) VALUES (20001, 'Unsaved', 'Artist 7')")));
        auto ids = OrderedIds::open(cat.db, {QStringLiteral("Tracks"),
                                             QStringLiteral("rowid"),
                                             QStringLiteral("jetlike(Title, ?)"),
                                             {{QStringLiteral("Title")}},
                                             {QStringLiteral("*saved")}})
                       .value_or(nullptr);
        QVERIFY(ids);
        QCOMPARE(ids->count(), 1);
        QCOMPARE(ids->at(0), qint64(20001));
        QVERIFY(cat.db.exec(QStringLiteral("ROLLBACK")));
    }

    // A row found far down brings the rows about it, read from it along the order's index
    // rather than by a skip over every row before them: the same rows, in the same order, on
    // either side of it and of its chunk's edges.
    void rowsAboutAFoundRowAreTheOrdersOwn_data()
    {
        QTest::addColumn<Order>("order");
        QTest::addColumn<int>("place");
        QTest::newRow("titles") << Order{{"Title"}} << 7000;
        QTest::newRow("titles, at a chunk's start") << Order{{"Title"}} << 2 * OrderedIds::kChunk;
        QTest::newRow("titles downwards, among the empty ones") << Order{{"Title", true}} << 9950;
        QTest::newRow("artists, then titles downwards") << Order{{"Artist"}, {"Title", true}} << 5000;
    }
    void rowsAboutAFoundRowAreTheOrdersOwn()
    {
        QFETCH(Order, order);
        QFETCH(int, place);
        Catalog cat;
        const RecordSource query{.table = Table::Tracks,
                                 .order = order,
                                 .columns = QStringLiteral("Title, Artist"),
                                 .indexes = Schema::orderedReads(Table::Tracks)};
        auto rows = QueryRowSource::open(cat.db, query).value_or(nullptr);
        QVERIFY(rows);
        const QList<qint64> ordered = wholeOrder(cat.db, QString(), order, {});
        QCOMPARE(rows->firstRowWhere(QStringLiteral("rowid = ?"), {ordered[place]}), place);
        // Read as a screen reads them, then by their ids.
        QHash<qint64, QString> artists;
        for (const QVariantList &row : cat.db.query(QStringLiteral("SELECT rowid, Artist FROM Tracks")).value().rows)
            artists.insert(row[0].toLongLong(), row[1].toString());
        const int start = place - place % OrderedIds::kChunk;
        const int end = qMin(int(ordered.size()), start + OrderedIds::kChunk + 2);
        for (int r = qMax(0, start - 2); r < end; ++r)
            QCOMPARE(rows->cell(r, 1), artists.value(ordered[r]));
        for (int r = qMax(0, start - 2); r < end; ++r)
            QCOMPARE(rows->rowValue(r).toLongLong(), ordered[r]);
    }

    void firstRowWhereIsTheFirstInTheOrder_data()
    {
        QTest::addColumn<Order>("order");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("value");
        QTest::newRow("exact title") << Order{{"Title"}} << "Title = ? COLLATE BINARY"
                                     << "t0042";
        QTest::newRow("exact title, other case") << Order{{"Title"}} << "Title = ? COLLATE BINARY"
                                                 << "T0043";
        QTest::newRow("a prefix") << Order{{"Title"}} << "Title >= ?"
                                  << "T15";
        QTest::newRow("downwards") << Order{{"Title", true}} << "Title = ?"
                                   << "T0100";
        QTest::newRow("after the empty ones") << Order{{"Chart", true}, {"Title"}} << "Title = ?"
                                              << "T2999";
        QTest::newRow("among the empty ones") << Order{{"Chart"}, {"Artist"}} << "Artist = ?"
                                              << "Artist 49";
        QTest::newRow("nothing") << Order{{"Title"}} << "Title = ?"
                                 << "No such";
    }

    void firstRowWhereIsTheFirstInTheOrder()
    {
        QFETCH(Order, order);
        QFETCH(QString, condition);
        QFETCH(QString, value);
        Catalog cat;
        const RecordSource query{.table = QStringLiteral("Tracks"),
                                 .where = QStringLiteral("Artist <> ?"),
                                 .params = {QStringLiteral("Artist 3")},
                                 .order = order,
                                 .columns = QStringLiteral("Title, Artist")};
        auto rows = QueryRowSource::open(cat.db, query).value_or(nullptr);
        QVERIFY(rows);
        const QList<qint64> ordered = wholeOrder(cat.db, query.where, order, query.params);
        QSet<qint64> meeting;
        for (const QVariantList &row :
             cat.db
                 .query(QStringLiteral("SELECT rowid FROM Tracks WHERE Artist <> ? AND ") + condition,
                        {QStringLiteral("Artist 3"), value})
                 .value()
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
