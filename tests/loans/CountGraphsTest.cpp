#include "LoanFixture.h"
#include "common/TestMain.h"

#include "loans/CountGraphs.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/graph/GraphWindow.h"

#include <QChart>
#include <QLegend>

namespace {

QStringList titlesOf(const QList<CountGraphs::Graph> &graphs)
{
    QStringList titles;
    for (const CountGraphs::Graph &g : graphs)
        titles << g.title;
    return titles;
}

QString pointsOf(const GraphData &graph)
{
    QStringList out;
    for (const auto &[label, value] : graph.points)
        out << QStringLiteral("%1=%2").arg(label).arg(value);
    return out.join(u' ');
}

} // namespace

// Graph > Show Graph: which graphs are offered, and what they count.
class CountGraphsTest : public QObject
{
    Q_OBJECT

private slots:
    void offersThePairsOfTheTablesThatHoldRows_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("artists only") << "INSERT INTO Artists (Artist) VALUES ('A');"
                                      << QStringList{"Artists by Category", "Artists by Role"};
        QTest::newRow("albums without tracks")
            << "INSERT INTO Albums (Title) VALUES ('A');" << QStringList{"Albums by Category", "Albums by Medium"};
        QTest::newRow("tracks of a missing album") << "INSERT INTO Tracks (Album, Title) VALUES (99, 'T');"
                                                   << QStringList{"Tracks by Category", "Tracks by Medium"};
        QTest::newRow("a table that cannot be read") << "INSERT INTO Albums (Title) VALUES ('A'); DROP TABLE Artists;"
                                                     << QStringList{"Albums by Category", "Albums by Medium"};
    }
    void offersThePairsOfTheTablesThatHoldRows()
    {
        QFETCH(QString, rows);
        QFETCH(QStringList, titles);
        TestFolder folder;
        const Database db = Database::open(folder.makeCatalog(QStringLiteral("G.mdb"), rows));
        QCOMPARE(titlesOf(CountGraphs::offered(db)), titles);
    }

    void anEmptyCatalogueGetsTheMessage()
    {
        LoanFixture p(QStringLiteral(""));
        p.trigger(QStringLiteral("mnuShowGraph"));
        QCOMPARE(p.messages.texts(),
                 QStringList{"There are no records in the current Catalog\n"
                             "that can be displayed in the Graph."});
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        QVERIFY(!Forms::runtime().find(QString::fromLatin1(GraphWindow::kName)));
    }

    void drawsTheCountsOfEveryOfferedGraph()
    {
        // A track whose album is missing makes the track graphs appear but is not counted.
        LoanFixture p(QStringLiteral(R"(
            INSERT INTO Artists (Artist, PrimaryCategory, PrimaryRole) VALUES ('A', 'Rock', 'Band'),
                ('B', 'Rock', 'Singer'), ('C', NULL, 'Band');
            INSERT INTO Albums (ID, Title, Category, Medium) VALUES (1, 'X', 'Jazz', 'CD'), (2, 'Y', 'Jazz', 'LP'),
                (3, 'Z', 'Pop', 'CD');
            INSERT INTO Tracks (Album, Title) VALUES (1, 't1'), (1, 't2'), (3, 't3'), (99, 'lost');
        )"));
        p.trigger(QStringLiteral("mnuShowGraph"));
        QVERIFY(p.messages.texts().isEmpty());
        auto *w = qobject_cast<GraphWindow *>(Forms::runtime().find(QString::fromLatin1(GraphWindow::kName)));
        QVERIFY(w);
        QStringList drawn;
        for (const GraphData &g : w->graphs())
            drawn << g.title + u':' + pointsOf(g);
        QCOMPARE(drawn,
                 (QStringList{"Artists by Category:(none)=1 Rock=2", "Artists by Role:Band=2 Singer=1",
                              "Albums by Category:Jazz=2 Pop=1", "Albums by Medium:CD=2 LP=1",
                              "Tracks by Category:Jazz=2 Pop=1", "Tracks by Medium:CD=3"}));
        QCOMPARE(w->charts().size(), 6);
        QVERIFY(w->height() > Twips::toPx(4200)); // opens with room for its charts, not as a bare title bar
        QVERIFY(w->charts().first()->legend()->isVisible());
        QCOMPARE(w->charts().first()->backgroundBrush().color(), QColor(0xC0, 0xC0, 0xC0));
    }

    void theComponentShowsNothingItCannotDraw()
    {
        LoanFixture p;
        GraphComponent component;
        component.setDatabaseName(App().CatalogPathAndName);
        QVERIFY(!component.showGraph({"a", "b"}, {"SELECT 1"}, {"v"}, {"l"}, {}));
        component.setDatabaseName(p.folder.file(QStringLiteral("missing.mdb")));
        QVERIFY(!component.showGraph({"a"}, {"SELECT 1 AS v, 'x' AS l"}, {"v"}, {"l"}, {}));
        QCOMPARE(basicColor(7), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(basicColor(99), QColor(Qt::white));
    }
};

SONDRILLA_TEST(CountGraphsTest)
#include "CountGraphsTest.moc"
