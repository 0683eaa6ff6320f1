// Each grid's query as its store gives it: the statement composed once from its parts, the
// condition and order texts the windows show, its columns found by name, and the values a
// selection hands in reaching the engine bound, never as text.

#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "grids/GridRules.h"
#include "platform/grid/QueryRowSource.h"
#include "stores/GridReads.h"

#include <QTest>

Q_DECLARE_METATYPE(GridQuery)

namespace {

// The names the rows of the query's statement come under, as the engine reads it on an
// empty catalogue; an error's text when it cannot.
QStringList namesRead(const GridQuery &query)
{
    TestFolder folder;
    const Result<Database> db = Database::open(folder.makeCatalog(QStringLiteral("Q.mdb")));
    if (!db.ok())
        return {db.error().text};
    const Result<Rows> rows = db->query(query.sql(), query.criteria.params);
    return rows.ok() ? rows->columns : QStringList{rows.error().text};
}

} // namespace

class GridQueryTest : public QObject
{
    Q_OBJECT

private slots:
    // The statement is its parts as the windows show them (the condition, the order) after
    // the grid's columns: the engine reads exactly the query's columns from its table, under
    // the names the grid heads them with, in their order.
    void composedOnceFromItsParts_data()
    {
        QTest::addColumn<GridQuery>("query");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("order");
        const GridQuery::Criteria byTitle{QStringLiteral("jetlike(Title, ?)"), {QStringLiteral("it's 50%_*")}};
        QTest::newRow("albums by date, selected") << AlbumGrid::query(false).with(byTitle) << " WHERE jetlike(Title, ?)"
                                                  << " ORDER BY Title";
        QTest::newRow("albums by week, sorted down")
            << AlbumGrid::query(true).orderedBy({{QStringLiteral("ReplacementCost"), false}}) << ""
            << " ORDER BY ReplacementCost Desc";
        QTest::newRow("artists") << ArtistGrid::query() << ""
                                 << " ORDER BY Artist";
        QTest::newRow("tracks by week, two conditions")
            << TrackGrid::query(true).with({QStringLiteral("Chart < ? AND ChartDate >= ?"), {3, "1999-01-01"}})
            << " WHERE Chart < ? AND ChartDate >= ?"
            << " ORDER BY Title";
        QTest::newRow("custom, as it opens") << CustomGridReads::query() << ""
                                             << " ORDER By Artist, AlbumTitle, Title";
        QTest::newRow("custom, sorted by a heading")
            << CustomGridReads::query().orderedBy({{QStringLiteral("Album"), false}, {QStringLiteral("Title")}}) << ""
            << " ORDER BY Album Desc, Title";
        QTest::newRow("custom, columns ticked")
            << CustomGridReads::query({QStringLiteral("Artist"), QStringLiteral("RecordedAs")}) << ""
            << " ORDER By Artist, AlbumTitle, Title";
    }

    void composedOnceFromItsParts()
    {
        QFETCH(GridQuery, query);
        QFETCH(QString, where);
        QFETCH(QString, order);
        QCOMPARE(query.whereText(), where);
        QCOMPARE(query.orderText(), order);
        QCOMPARE(query.sql(), query.selectText() + query.whereText() + query.orderText());
        QVERIFY2(query.selectText().startsWith(QStringLiteral("SELECT "))
                     && query.selectText().endsWith(QStringLiteral(" FROM ") + query.table),
                 qPrintable(query.selectText()));
        QStringList headed;
        for (const GridQuery::Column &c : std::as_const(query.columns))
            headed << c.heading();
        QCOMPARE(namesRead(query), headed);
        // The values never become part of the text.
        for (const QVariant &value : std::as_const(query.criteria.params))
            QVERIFY(!query.sql().contains(value.toString()));
    }

    // A column is found by its name or its heading, at the place where the query lists it.
    void columnsAreFoundByName_data()
    {
        QTest::addColumn<GridQuery>("query");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("column"); // the column found; empty: none
        QTest::newRow("album title") << AlbumGrid::query(false) << "Title"
                                     << "Title";
        QTest::newRow("album date, date layout") << AlbumGrid::query(false) << "ChartDate"
                                                 << "ChartDate";
        QTest::newRow("album date, week layout") << AlbumGrid::query(true) << "ChartDate"
                                                 << "";
        QTest::newRow("album year, week layout") << AlbumGrid::query(true) << "ChartYear"
                                                 << "ChartYear";
        QTest::newRow("album location, week layout") << AlbumGrid::query(true) << "Location"
                                                     << "Location";
        QTest::newRow("artist aka") << ArtistGrid::query() << "AKA"
                                    << "AKA";
        QTest::newRow("track album, week layout") << TrackGrid::query(true) << "AlbumTitle"
                                                  << "AlbumTitle";
        QTest::newRow("custom heading") << CustomGridReads::query() << "Track"
                                        << "Title";
        QTest::newRow("custom column under a heading") << CustomGridReads::query() << "Title"
                                                       << "Title";
        QTest::newRow("custom heading, any case") << CustomGridReads::query() << "week"
                                                  << "ChartWeek";
        QTest::newRow("custom plain column") << CustomGridReads::query() << "ChartDate"
                                             << "ChartDate";
        QTest::newRow("custom, a column not ticked") << CustomGridReads::query({QStringLiteral("Side")}) << "Artist"
                                                     << "";
        QTest::newRow("nothing of the kind") << TrackGrid::query(false) << "Nothing"
                                             << "";
    }

    void columnsAreFoundByName()
    {
        QFETCH(GridQuery, query);
        QFETCH(QString, name);
        QFETCH(QString, column);
        const int at = query.columnOf(name);
        if (column.isEmpty()) {
            QCOMPARE(at, -1);
            return;
        }
        QVERIFY(at >= 0);
        QCOMPARE(query.columns[at].column, column);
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
        const GridQuery query = AlbumGrid::query(false).with({QStringLiteral("Title = ?"), {title}});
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
