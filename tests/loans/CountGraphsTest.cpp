#include "LoanFixture.h"
#include "common/BidiOrder.h"
#include "common/EngineProbe.h"
#include "common/FileFaults.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "loans/CountGraphs.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/graph/GraphLegend.h"
#include "platform/graph/GraphPanel.h"
#include "platform/graph/GraphWindow.h"
#include "platform/graph/SliceColors.h"
#include "platform/print/PrintWindow.h"
#include "stores/CountReads.h"

#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QFile>
#include <QPieSeries>
#include <QPieSlice>
#include <QRegularExpression>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <mutex>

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

GraphWindow *graphWindow()
{
    return qobject_cast<GraphWindow *>(Forms::runtime().find(QString::fromLatin1(GraphWindow::kName)));
}

// Forty categories of artists, the n-th with 1 + n % 4 artists (Category 00 has one).
QString fortyGroups()
{
    return QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 39), "
        "k(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM k WHERE j < 3) "
        "INSERT INTO Artists (Artist, PrimaryCategory, PrimaryRole) "
        "SELECT printf('Artist %02d-%d', i, j), printf('Category %02d', i), 'Band' FROM n, k WHERE j <= i % 4;");
}

QStringList legendTexts(const GraphLegend *legend)
{
    QStringList out;
    for (const GraphLegend::Entry &e : legend->entries())
        out << e.text;
    return out;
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
    }
    void offersThePairsOfTheTablesThatHoldRows()
    {
        QFETCH(QString, rows);
        QFETCH(QStringList, titles);
        TestFolder folder;
        const Database db = Database::open(folder.makeCatalog(QStringLiteral("G.mdb"), rows)).value();
        const auto offered = CountGraphs::offered(db);
        QVERIFY(offered.ok());
        QCOMPARE(titlesOf(*offered), titles);
    }

    // Each counted table taken away by another program is the engine's error naming it,
    // never a table without rows, whichever of the probes meets it.
    void eachCountedTableThatCannotBeReadIsAnError_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("artists") << "Artists";
        QTest::newRow("albums") << "Albums";
        QTest::newRow("tracks") << "Tracks";
    }
    void eachCountedTableThatCannotBeReadIsAnError()
    {
        QFETCH(QString, table);
        TestFolder folder;
        const Database db = Database::open(
                                folder.makeCatalog(QStringLiteral("G.mdb"),
                                                   QStringLiteral("INSERT INTO Artists (Artist) VALUES ('A');")))
                                .value();
        const auto before = CountReads(db).tablesWithRows();
        QVERIFY(before.ok());
        QCOMPARE(*before, (std::array<bool, CountReads::kCounted>{true, false, false}));
        QVERIFY(takeTableAway(db.path(), table));
        const auto read = CountReads(db).tablesWithRows();
        QVERIFY(!read.ok());
        QVERIFY2(read.error().text.contains(table), qPrintable(read.error().text));
    }

    // A catalogue with a table another program has taken away is not an empty one: the
    // user is told it cannot be read, in the engine's words, and no graph window opens.
    void aCatalogueThatCannotBeReadIsSaid()
    {
        LoanFixture p(QStringLiteral("INSERT INTO Albums (Title) VALUES ('A');"));
        const Database db = App().CatalogDatabase;
        QVERIFY(otherConnection(db.path(), "ALTER TABLE Artists RENAME TO ArtistsGone"));
        const auto read = CountGraphs::offered(db);
        QVERIFY(!read.ok());
        QVERIFY2(read.error().text.contains(QStringLiteral("Artists")), qPrintable(read.error().text));
        p.trigger(QStringLiteral("mnuShowGraph"));
        QVERIFY2(p.messages.toldUnreadable(QStringLiteral("Artists")), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(!Forms::runtime().find(QString::fromLatin1(GraphWindow::kName)));
    }

    void anEmptyCatalogueGetsTheMessage()
    {
        LoanFixture p(QStringLiteral(""));
        p.trigger(QStringLiteral("mnuShowGraph"));
        QCOMPARE(p.messages.texts(), QStringList{"There are no records in the current Catalog\n"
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
        QCOMPARE(drawn, (QStringList{"Artists by Category:(none)=1 Rock=2", "Artists by Role:Band=2 Singer=1",
                                     "Albums by Category:Jazz=2 Pop=1", "Albums by Medium:CD=2 LP=1",
                                     "Tracks by Category:Jazz=2 Pop=1", "Tracks by Medium:CD=3"}));
        QCOMPARE(w->charts().size(), 6);
        QVERIFY(w->height() > Twips::toPx(4200)); // opens with room for its charts, not as a bare title bar
        QCOMPARE(legendTexts(w->legends().first()), (QStringList{"(none) (1)", "Rock (2)"}));
        QVERIFY(w->legends().first()->isVisible());
        QCOMPARE(w->charts().first()->backgroundBrush().color(), QColor(0xC0, 0xC0, 0xC0));
    }

    // A right-to-left category keeps its count after it in the legend.
    void aRightToLeftGroupKeepsItsCountAfterItInTheLegend()
    {
        const QString category = QStringLiteral("موسيقى");
        LoanFixture p(QStringLiteral("INSERT INTO Artists (Artist, PrimaryCategory, PrimaryRole) VALUES "
                                     "('A', '%1', 'Band'), ('B', '%1', 'Band');")
                          .arg(category));
        p.trigger(QStringLiteral("mnuShowGraph"));
        auto *w = qobject_cast<GraphWindow *>(Forms::runtime().find(QString::fromLatin1(GraphWindow::kName)));
        QVERIFY(w);
        const QStringList texts = legendTexts(w->legends().first());
        QCOMPARE(texts.size(), 1);
        QVERIFY(isolatedIn(texts.first(), category));
        QString why;
        QVERIFY2(readsLeftToRight(texts.first(), {category, QStringLiteral("(2)")}, &why), qPrintable(why));
    }

    void fortyGroupsAreEachIdentifiable()
    {
        // Every group in the legend with its count, all in view, each in the colour of its
        // slice; no slice like its neighbours (the last one's neighbour being the first).
        LoanFixture p(fortyGroups());
        p.trigger(QStringLiteral("mnuShowGraph"));
        GraphWindow *w = graphWindow();
        QVERIFY(w);
        QCOMPARE(w->graphs().first().title, QStringLiteral("Artists by Category"));
        GraphLegend *legend = w->legends().first();
        const QImage shown = legend->grab().toImage(); // lays the window out as it shows
        QStringList expected;
        for (int i = 0; i < 40; ++i)
            expected << QStringLiteral("Category %1 (%2)").arg(i, 2, 10, QLatin1Char('0')).arg(1 + i % 4);
        QCOMPARE(legendTexts(legend), expected);
        QVERIFY(legend->isVisible());
        QVERIFY(legend->columnsFor(legend->width()) > 1); // wrapped into columns, not one tall list
        // The whole legend has room in its graph's panel, and the panel on the scrolled sheet.
        GraphPanel *panel = w->panels().first();
        QVERIFY(panel->rect().contains(legend->geometry()));
        QVERIFY(panel->parentWidget()->rect().contains(panel->geometry()));
        const auto slices = qobject_cast<QPieSeries *>(w->charts().first()->series().value(0))->slices();
        QCOMPARE(slices.size(), 40);
        for (int i = 0; i < 40; ++i) {
            QVERIFY2(legend->rect().contains(legend->entryRect(i)), qPrintable(expected[i]));
            QCOMPARE(shown.pixelColor(legend->swatchRect(i).center() * shown.devicePixelRatio()).rgb(),
                     slices[i]->brush().color().rgb());
            const QColor next = slices[(i + 1) % 40]->brush().color();
            QVERIFY2(colourDistance(slices[i]->brush().color(), next) > 25,
                     qPrintable(QStringLiteral("slices %1 and %2 look alike").arg(i).arg((i + 1) % 40)));
        }
    }

    // No two slices of a graph share a colour: the sample catalogue's 27 categories of
    // artists (where Jazz and World or Traditional once had the same green) as forty groups.
    void noTwoSlicesShareAColour_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("groups"); // of the first graph, artists by category
        QTest::newRow("sample catalogue") << QString() << 27;
        QTest::newRow("forty groups") << fortyGroups() << 40;
    }

    void noTwoSlicesShareAColour()
    {
        QFETCH(QString, rows);
        QFETCH(int, groups);
        LoanFixture p(rows);
        p.trigger(QStringLiteral("mnuShowGraph"));
        GraphWindow *w = graphWindow();
        QVERIFY(w);
        QCOMPARE(w->graphs().first().points.size(), groups);
        for (int g = 0; g < w->charts().size(); ++g) {
            const auto *pie = qobject_cast<QPieSeries *>(w->charts()[g]->series().value(0));
            QVERIFY(pie);
            const auto slices = pie->slices();
            const auto &points = w->graphs()[g].points;
            for (int i = 0; i < slices.size(); ++i)
                for (int j = i + 1; j < slices.size(); ++j)
                    QVERIFY2(colourDistance(slices[i]->brush().color(), slices[j]->brush().color()) > 20,
                             qPrintable(QStringLiteral("%1: %2 and %3 look alike")
                                            .arg(w->graphs()[g].title, points[i].first, points[j].first)));
        }
    }

    // A graph of one group is a whole disc in its colour: no white radius from the centre
    // to twelve o'clock, where a slice would begin and end.
    void aGraphOfOneGroupIsAWholeDisc()
    {
        LoanFixture p(QStringLiteral("INSERT INTO Artists (Artist, PrimaryCategory, PrimaryRole) VALUES "
                                     "('A', 'Rock', 'Band'), ('B', 'Rock', 'Band');"));
        p.trigger(QStringLiteral("mnuShowGraph"));
        GraphWindow *w = graphWindow();
        QVERIFY(w);
        QChart *chart = w->charts().first();
        const auto *pie = qobject_cast<QPieSeries *>(chart->series().value(0));
        QVERIFY(pie && pie->count() == 1);
        const QColor disc = pie->slices().first()->brush().color();
        auto *view = qobject_cast<QChartView *>(chart->scene()->views().value(0));
        QVERIFY(view);
        const QImage shown = view->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        const QRectF plot = chart->plotArea();
        const qreal radius = std::min(plot.width(), plot.height()) / 2 * pie->pieSize();
        const QPointF centre = view->mapFromScene(chart->mapToScene(plot.center()));
        // Up from the centre to near the rim, and a pixel either side of that line.
        int off = 0;
        for (qreal up = 2; up < radius - 3; up += 1)
            for (int side = -1; side <= 1; ++side) {
                const QPoint at = ((centre + QPointF(side, -up)) * ratio).toPoint();
                off += colourDistance(shown.pixelColor(at), disc) > 10 ? 1 : 0;
            }
        QCOMPARE(off, 0);
        // The disc itself is there, in its colour, on both sides of the centre.
        QVERIFY(colourDistance(shown.pixelColor(((centre + QPointF(radius / 2, 0)) * ratio).toPoint()), disc) < 1);
        QVERIFY(colourDistance(shown.pixelColor(((centre - QPointF(radius / 2, 0)) * ratio).toPoint()), disc) < 1);
    }

    // The artists whose role is missing, empty or blanks are one slice, named in the legend.
    void blankGroupsAreOneNamedSlice()
    {
        LoanFixture p(QStringLiteral("INSERT INTO Artists (Artist, PrimaryRole) VALUES ('A', NULL), ('B', ''), "
                                     "('C', '   '), ('D', 'Band'), ('E', 'Band');"));
        p.trigger(QStringLiteral("mnuShowGraph"));
        GraphWindow *w = graphWindow();
        QVERIFY(w);
        QCOMPARE(w->graphs()[1].title, QStringLiteral("Artists by Role"));
        QCOMPARE(legendTexts(w->legends()[1]), (QStringList{"(none) (3)", "Band (2)"}));
        QCOMPARE(qobject_cast<QPieSeries *>(w->charts()[1]->series().value(0))->count(), 2);
    }

    // Graph > Show Graph from the keyboard, and Esc closes the graphs wherever the focus is.
    void escClosesTheGraphs_data()
    {
        QTest::addColumn<int>("tabs"); // pressed before Esc
        QTest::newRow("as they open") << 0;
        QTest::newRow("after a Tab") << 1;
        QTest::newRow("after two") << 2;
    }

    void escClosesTheGraphs()
    {
        QFETCH(int, tabs);
        LoanFixture p;
        QVERIFY(p.chooseByKeys(QStringLiteral("mnuShowGraph")));
        QPointer<GraphWindow> w = graphWindow();
        QVERIFY(w);
        QCOMPARE(Forms::runtime().activeChild(), w.data());
        for (int i = 0; i < tabs; ++i)
            Keys::press(Qt::Key_Tab);
        QVERIFY(w->isAncestorOf(Keys::focus()) || Keys::focus() == w);
        Keys::press(Qt::Key_Escape);
        QVERIFY(!w || !w->isLoaded());
        QVERIFY(!graphWindow());
        QVERIFY(p.messages.texts().isEmpty());
    }

    void thePrintedGraphsAreTheOnesShown()
    {
        LoanFixture p(fortyGroups());
        p.trigger(QStringLiteral("mnuShowGraph"));
        GraphWindow *w = graphWindow();
        QVERIFY(w);
        QList<QImage> printed;
        Printing::setObserver([&printed](const QImage &page) { printed << page; });
        const QString pdf = p.folder.file(QStringLiteral("graphs.pdf"));
        Printing::setPdfFile(pdf);
        w->cmdPrint->click();
        Printing::setPdfFile(QString());
        Printing::setObserver({});
        QVERIFY(p.messages.texts().isEmpty());
        // One graph to a page, laid out at the page's width: the same slices and the same
        // legend, whole, each entry's colour where the page's legend has it.
        QCOMPARE(printed.size(), 2);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))),
                 2);
        const auto pages = w->pagePanels();
        GraphLegend *shown = w->legends().first();
        GraphLegend *onPaper = pages.first()->legend();
        const QImage &page = printed.first();
        QCOMPARE(page.size() / page.devicePixelRatio(), pages.first()->size());
        QCOMPARE(legendTexts(onPaper), legendTexts(shown));
        QVERIFY(onPaper->columnsFor(onPaper->width()) >= shown->columnsFor(shown->width()));
        const auto slices = qobject_cast<QPieSeries *>(pages.first()->chart()->series().value(0))->slices();
        for (int i = 0; i < onPaper->entries().size(); ++i) {
            QCOMPARE(slices[i]->brush().color().rgb(), shown->entries()[i].color.rgb());
            QVERIFY(pages.first()->rect().contains(
                onPaper->mapTo(pages.first().get(), onPaper->entryRect(i).bottomRight())));
            const QPoint at = onPaper->mapTo(pages.first().get(), onPaper->swatchRect(i).center())
                              * page.devicePixelRatio();
            QCOMPARE(page.pixelColor(at).rgb(), shown->entries()[i].color.rgb());
        }
    }

    void theWindowShowsAtOnceAndStaysPaintedWhileCounting()
    {
        // A count that takes a while: the window is up at once in the wait state, and the
        // program's events go on being served while the count runs, the graphs counted so
        // far drawn. The slow count holds at its start until the program has served the
        // look that it asks for then, whatever the speed of the machine.
        LoanFixture p;
        const QString slow = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT probe() UNION ALL SELECT i + 1 FROM n "
                                            "WHERE i < 1000000) SELECT count(*) AS v, 'all' AS l FROM n");
        QStringList seen;
        auto look = [&seen](bool counted) {
            GraphWindow *w = graphWindow();
            const QCursor *cursor = QApplication::overrideCursor();
            seen << QStringLiteral("%1 %2").arg(w && w->isVisible() ? "shown" : "none",
                                                cursor && cursor->shape() == Qt::WaitCursor ? "waiting" : "idle");
            if (counted)
                seen.last() += QStringLiteral(" %1/%2")
                                   .arg(w ? w->graphs().value(0).points.size() : -1)
                                   .arg(w ? w->graphs().value(1).points.size() : -1);
        };
        QTimer::singleShot(0, [&] { look(false); });
        std::mutex m;
        std::condition_variable lookedAt;
        bool looked = false;
        bool asked = false; // by the counting thread alone
        const EngineProbe counting([&] {
            if (std::exchange(asked, true))
                return;
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    look(true);
                    const std::lock_guard lock(m);
                    looked = true;
                    lookedAt.notify_all();
                },
                Qt::QueuedConnection);
            // A program that served nothing while it counts would hold here for good: the
            // count goes on after a while, and the look comes too late.
            std::unique_lock lock(m);
            lookedAt.wait_for(lock, std::chrono::seconds(60), [&] { return looked; });
        });
        GraphComponent component;
        component.setDatabaseName(App().CatalogPathAndName);
        component.setShowLegend(true);
        component.setMultiGraphs(true);
        GraphWindow *w = component.showGraph({"Quick", "Slow"}, {"SELECT 1 AS v, 'x' AS l", slow}, {"v", "v"},
                                             {"l", "l"}, {"", ""});
        QVERIFY(w);
        QCOMPARE(seen, (QStringList{"shown waiting", "shown waiting 1/0"}));
        QCOMPARE(w->graphs().value(1).points.size(), 1);
        QVERIFY(!QApplication::overrideCursor());
    }
};

SONDRILLA_TEST(CountGraphsTest)
#include "CountGraphsTest.moc"
