#include "LoanFixture.h"
#include "common/BidiOrder.h"
#include "common/ControlText.h"
#include "common/DrawnText.h"
#include "common/EngineProbe.h"
#include "common/FileFaults.h"
#include "common/Keys.h"
#include "common/ModalDriver.h"
#include "common/OtherProgram.h"
#include "common/PrintedWords.h"
#include "common/TestMain.h"
#include "common/TestTimers.h"

#include "catalog/frmDBUpdate.h"
#include "loans/ReportRun.h"
#include "loans/frmReports.h"
#include "platform/db/ChangeNotices.h"
#include "platform/filelists/FileListBox.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportPainter.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMdiArea>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <utility>

namespace {

// The sample catalogue, with the report templates in the program's folder.
struct ReportsFixture : LoanFixture
{
    ReportsFixture()
    {
        for (const char *name : {"albums.rpt", "aandt.rpt", "artists.rpt", "tracks.rpt"})
            folder.copyShipped(QString::fromLatin1(name));
        main()->setStatusText(QStringLiteral("Catalog: here"));
        trigger(QStringLiteral("mnuViewReports"));
        w = qobject_cast<frmReports *>(Forms::runtime().find(QStringLiteral("frmReports")));
    }
    void choose(int row) { clickRow(w->Grid1, row); }
    ReportPreview *report() const { return w->cr1->lastWindow(); }
    // The report of a row given another template file, as the catalogue stores it.
    void storeFilename(int row, const QString &filename)
    {
        QVERIFY(db().exec(QStringLiteral("UPDATE Reports SET filename = ? WHERE rowid = ?"),
                          {filename, w->Grid1->rowData(row).toList().value(0)}));
        ChangeNotices::instance().deliverPending();
        QCOMPARE(w->Grid1->textMatrix(row, 3), filename);
    }
    // The first report given a template whose rows take a while, and chosen. Its
    // statement calls probe() as the engine begins it.
    void chooseSlowReport()
    {
        folder.writeFile(QStringLiteral("slow.rpt"),
                         R"json({"sql": "SELECT count(*) AS Total FROM (WITH RECURSIVE n(i) AS (SELECT probe() UNION ALL
                                       SELECT i + 1 FROM n WHERE i < 1000000) SELECT i FROM n)",
                               "columns": [{"field": "Total"}]})json");
        storeFilename(1, QStringLiteral("slow"));
        choose(1);
    }
    // The reports' names as listed.
    QStringList names() const
    {
        QStringList out;
        for (int row = 1; row < w->Grid1->rows(); ++row)
            out << w->Grid1->textMatrix(row, 1);
        return out;
    }
    // The look for other programs' writes, as its interval ends.
    void look() const
    {
        QVERIFY(fireTimer(main()->findChild<QTimer *>(QStringLiteral("otherWriters"))));
        QCoreApplication::processEvents();
    }

    frmReports *w = nullptr;
};

// The headings of the report's groups, page by page.
QStringList groupHeaders(const ReportDocument &doc)
{
    QStringList out;
    for (int i = 0; i < doc.pageCount(); ++i)
        for (const ReportLine &line : doc.page(i))
            if (line.kind == ReportLine::GroupHeader && !line.cells.value(0).endsWith(QLatin1String("(continued)")))
                out << line.cells.value(0);
    return out;
}

// "Albums With Tracks" run as the user runs it: its template in the program's folder, the
// reports window opened and Alt+R pressed there, which runs the report chosen. The window,
// or none when it did not open.
frmReports *runReport(LoanFixture &p, const QString &file)
{
    p.folder.copyShipped(file);
    p.trigger(QStringLiteral("mnuViewReports"));
    auto *w = qobject_cast<frmReports *>(Forms::runtime().find(QStringLiteral("frmReports")));
    if (w)
        Keys::alt('R');
    return w;
}

frmReports *runAlbumsWithTracks(LoanFixture &p) { return runReport(p, QStringLiteral("aandt.rpt")); }

// The report window's Print pressed, into a PDF file: the words printed, or none with the
// reason in *error.
QList<PrintedWord> printed(ReportPreview *preview, const QString &pdf, QString *error)
{
    ReportPainter::setPdfFile(pdf);
    preview->cmdPrint->click();
    ReportPainter::setPdfFile(QString());
    return printedWords(pdf, error);
}

} // namespace

// Reports > Reports: the catalogue's reports listed, the chosen one run from its template
// into a report window inside the main window, failures reported.
class ReportsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void listsTheCataloguesReports()
    {
        ReportsFixture p;
        QVERIFY(p.w);
        QCOMPARE(p.w->caption(), QStringLiteral(" Reports"));
        QCOMPARE(p.w->Grid1->rows(), 5);
        QStringList row0, row2;
        for (int c = 0; c < 4; ++c) {
            row0 << p.w->Grid1->textMatrix(0, c);
            row2 << p.w->Grid1->textMatrix(2, c);
        }
        QCOMPARE(row0, (QStringList{"", "Report Name", "Description", "Filename"}));
        QCOMPARE(row2,
                 (QStringList{"002", "Albums With Tracks", "General Albums (all) with Tracks", "albumandtracks"}));
        QCOMPARE(p.w->Grid1->row(), 1);
        // Fitted to the window at the size it opens with, and left as it was by a resize
        // too small for it.
        QCOMPARE(p.w->widthTwips(), 9405);
        QCOMPARE(p.w->heightTwips(), 6240);
        const QRect fitted = Twips::rect(75, 75, 9105, 5175);
        QCOMPARE(p.w->Grid1->geometry(), fitted);
        QCOMPARE(p.w->fraButtons->pos(),
                 QPoint(Twips::toPx(p.w->widthTwips() - 3480), Twips::toPx(p.w->heightTwips() - 840)));
        p.w->host()->resize(Twips::toPx(3000), Twips::toPx(900));
        QCOMPARE(p.w->Grid1->geometry(), fitted);
        QCOMPARE(p.w->fraButtons->x(), Twips::toPx(p.w->widthTwips() - 3480));
        // Shown again, it is only brought forward; its list is not read again.
        QVERIFY(otherConnection(App().CatalogDatabase.path(), "DELETE FROM Reports"));
        p.trigger(QStringLiteral("mnuViewReports"));
        QCOMPARE(p.w->Grid1->rows(), 5);
    }

    // Another program adds, renames and deletes reports while the window is open: at the
    // next look for other writers the list shows them as stored, numbered afresh, and the
    // report chosen is still chosen where it now stands.
    void theListFollowsAnotherProgramsReports()
    {
        ReportsFixture p;
        p.choose(3); // Artists
        QVERIFY(otherConnection(
            App().CatalogDatabase.path(),
            "INSERT INTO Reports (ID, Name, Description, filename) VALUES ('5', 'Loans', 'Albums lent', 'loans');"
            "UPDATE Reports SET Name = 'Every Album' WHERE filename = 'albums';"
            "DELETE FROM Reports WHERE filename = 'albumandtracks';"));
        p.look();
        QCOMPARE(gridRows(p.w->Grid1), (QStringList{"001|Every Album|General Albums Report - All Albums|albums",
                                                    "002|Artists|General Artists Report (All Artists)|artists",
                                                    "003|Tracks|General Tracks Report - (All Tracks)|tracks",
                                                    "004|Loans|Albums lent|loans"}));
        QCOMPARE(p.w->Grid1->row(), 2);
        QVERIFY(p.w->Grid1->selectionModel()->isRowSelected(2));
        Keys::alt('R');
        QVERIFY2(p.messages.texts().isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(p.report());
        QCOMPARE(p.report()->caption(), QStringLiteral("  ARTISTS"));
    }

    // Another program deletes the report chosen: the list read again has its first report
    // chosen and shown so, and Run (its access key, or a double click) runs that one.
    void aChosenReportDeletedElsewhereLeavesTheFirstChosen()
    {
        ReportsFixture p;
        p.choose(3); // Artists
        QVERIFY(otherConnection(App().CatalogDatabase.path(), "DELETE FROM Reports WHERE filename = 'artists'"));
        p.look();
        QCOMPARE(p.names(), (QStringList{"Albums - All", "Albums With Tracks", "Tracks"}));
        QCOMPARE(p.w->Grid1->row(), 1);
        QVERIFY(p.w->Grid1->selectionModel()->isRowSelected(1));
        Keys::alt('R');
        QVERIFY2(p.messages.texts().isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(p.report());
        QCOMPARE(p.report()->caption(), QStringLiteral("  ALBUMS - ALL"));
    }

    // Run before the list has heard of another program's change runs the report as it is
    // stored now: one renamed under its new name; one deleted, or whose row another report
    // has taken since, not at all: that is said as every window says a record gone, and
    // the list shows the reports as stored, the first chosen, which the next Run runs.
    void runTakesTheReportAsStoredNow_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("title"); // empty: nothing runs
        QTest::addColumn<QStringList>("after");
        const QStringList firstThree{"001|Albums - All|General Albums Report - All Albums|albums",
                                     "002|Albums With Tracks|General Albums (all) with Tracks|albumandtracks",
                                     "003|Artists|General Artists Report (All Artists)|artists"};
        QTest::newRow("renamed") << "UPDATE Reports SET Name = 'All the Tracks' WHERE filename = 'tracks'"
                                 << "  ALL THE TRACKS"
                                 << firstThree
                                        + QStringList{"004|All the Tracks|General Tracks Report - (All "
                                                      "Tracks)|tracks"};
        QTest::newRow("deleted") << "DELETE FROM Reports WHERE filename = 'tracks'"
                                 << "" << firstThree;
        QTest::newRow("its row taken by another")
            << "DELETE FROM Reports WHERE filename = 'tracks';"
               "INSERT INTO Reports (ID, Name, Description, filename) VALUES ('4', 'Loans', 'Albums lent', 'loans')"
            << "" << firstThree + QStringList{"004|Loans|Albums lent|loans"};
    }
    void runTakesTheReportAsStoredNow()
    {
        QFETCH(QString, change);
        QFETCH(QString, title);
        QFETCH(QStringList, after);
        ReportsFixture p;
        p.choose(4); // Tracks
        QVERIFY(otherConnection(App().CatalogDatabase.path(), change.toUtf8().constData()));
        Keys::alt('R');
        if (title.isEmpty()) {
            QCOMPARE(p.messages.texts(), QStringList{"This Report is no longer recorded in this Catalog."});
            QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
            QVERIFY(!p.report());
            QCOMPARE(gridRows(p.w->Grid1), after);
            QCOMPARE(p.w->Grid1->row(), 1);
            QVERIFY(p.w->Grid1->selectionModel()->isRowSelected(1));
            Keys::alt('R');
            QCOMPARE(p.messages.texts().size(), 1);
            QVERIFY(p.report());
            QCOMPARE(p.report()->caption(), QStringLiteral("  ALBUMS - ALL"));
        } else {
            QVERIFY2(p.messages.texts().isEmpty(), qPrintable(p.messages.texts().join(u'|')));
            QVERIFY(p.report());
            QCOMPARE(p.report()->caption(), title);
            p.look();
            QCOMPARE(gridRows(p.w->Grid1), after);
            QCOMPARE(p.w->Grid1->row(), 4);
        }
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: here"));
        QVERIFY(!QApplication::overrideCursor());
    }

    // Update Database run on the open catalogue fills its empty report list: the window
    // open on it lists the four reports at once, the first chosen, and runs them.
    void updateDatabaseFillsTheOpenList()
    {
        LoanFixture p(QStringLiteral("DELETE FROM Reports;"));
        p.folder.copyShipped(QStringLiteral("albums.rpt"));
        p.trigger(QStringLiteral("mnuViewReports"));
        auto *w = qobject_cast<frmReports *>(Forms::runtime().find(QStringLiteral("frmReports")));
        QVERIFY(w);
        QCOMPARE(w->Grid1->rows(), 1);
        p.messages.answer(Vb::Yes); // "Do you need to update an old Catalog?"
        QVERIFY(driveModal<frmDBUpdate>([&p] { p.trigger(QStringLiteral("mnuUpdateDB")); },
                                        [](frmDBUpdate *d) {
                                            const QList<QListWidgetItem *> file = d->File1->findItems(
                                                QStringLiteral("Test.mdb"), Qt::MatchExactly);
                                            QVERIFY(!file.isEmpty());
                                            QTest::mouseClick(d->File1->viewport(), Qt::LeftButton, {},
                                                              d->File1->visualItemRect(file.first()).center());
                                            d->cmdUpdate->click();
                                        }));
        QCOMPARE(
            p.messages.texts().value(1),
            QStringLiteral("This catalog has been successfully updated.\nAdded to it: the four standard reports."));
        QCoreApplication::processEvents();
        QCOMPARE(gridRows(w->Grid1),
                 (QStringList{"001|Albums - All|General Albums Report - All Albums|albums",
                              "002|Albums With Tracks|General Albums (all) with Tracks|albumandtracks",
                              "003|Artists|General Artists Report (All Artists)|artists",
                              "004|Tracks|General Tracks Report - (All Tracks)|tracks"}));
        QCOMPARE(w->Grid1->row(), 1);
        p.messages.clear();
        w->Grid1->setFocus();
        Keys::alt('R');
        QVERIFY2(p.messages.texts().isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(w->cr1->lastWindow());
        QCOMPARE(w->cr1->lastWindow()->caption(), QStringLiteral("  ALBUMS - ALL"));
    }

    void numbersTheListAndWidensItsColumn_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("width");
        QTest::newRow("first") << qint64(1) << "001" << 600;
        QTest::newRow("a thousand") << qint64(1000) << "1000" << 600;
        QTest::newRow("ten thousand") << qint64(10000) << "10000" << 700;
    }
    void numbersTheListAndWidensItsColumn()
    {
        QFETCH(qint64, position);
        QFETCH(QString, number);
        QFETCH(int, width);
        QCOMPARE(ReportRun::listNumber(position), number);
        QCOMPARE(ReportRun::numberColumnWidth(position), width); // as many reports as the last number
    }

    void runsTheChosenTemplateInsideTheMainWindow()
    {
        ReportsFixture p;
        p.choose(2);
        p.w->cmdRun->click();
        QVERIFY2(p.messages.texts().isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(p.report());
        QCOMPARE(p.w->cr1->reportFileName(), p.folder.file(QStringLiteral("aandt.rpt")));
        QCOMPARE(p.w->cr1->dataFile(0), App().CatalogPathAndName);
        QCOMPARE(p.report()->caption(), QStringLiteral("  ALBUMS WITH TRACKS"));
        QCOMPARE(p.report()->document().detailLines(), 435);
        // 95 per cent of the main window's inner area, centred in it.
        const QSize inner = Forms::runtime().mdiArea()->size();
        const QRect placed = p.report()->host()->geometry();
        QCOMPARE(placed.width(), ReportRun::pixels(Twips::fromPx(inner.width()) * 0.95));
        QCOMPARE(placed.height(), ReportRun::pixels(Twips::fromPx(inner.height()) * 0.95));
        QVERIFY(qAbs(placed.center().x() - inner.width() / 2) <= 1);
        QVERIFY(qAbs(placed.center().y() - inner.height() / 2) <= 1);
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: here"));
        QVERIFY(!QApplication::overrideCursor());
    }

    // An album's heading in "Albums With Tracks" names its medium and year of release,
    // leaving out the one that is not known, and the brackets when neither is.
    void anAlbumsHeadingLeavesOutWhatIsNotKnown()
    {
        LoanFixture p(QStringLiteral(R"(
            INSERT INTO Reports (ID, Name, Description, filename) VALUES ('2', 'Albums With Tracks', 'All', 'albumandtracks');
            INSERT INTO Albums (ID, Title, Artist, Medium, YearReleased) VALUES (1, 'A Both', 'Ann', 'CD', 1999),
                (2, 'B No Year', 'Bob', '2CD', NULL), (3, 'C No Medium', 'Cy', NULL, 1971),
                (4, 'D Blank Medium', 'Di', '  ', 1972), (5, 'E Neither', 'Ed', '', NULL);
            INSERT INTO Tracks (Album, Title, Side, Position) VALUES (1, 'One', 'A', 1), (2, 'Two', 'A', 1);
        )"));
        frmReports *w = runAlbumsWithTracks(p);
        QVERIFY(w);
        QVERIFY2(p.messages.texts().isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(w->cr1->lastWindow());
        QCOMPARE(groupHeaders(w->cr1->lastWindow()->document()),
                 (QStringList{"A Both  -  Ann  (CD, 1999)", "B No Year  -  Bob  (2CD)", "C No Medium  -  Cy  (1971)",
                              "D Blank Medium  -  Di  (1972)", "E Neither  -  Ed"}));
    }

    // "Albums With Tracks" keeps each album's heading over a row of its tracks on the same
    // page: a footing that finds its page full takes the last track over with it, under the
    // heading again, and the heading too where that track was the only one under it.
    void anAlbumsHeadingNeverStandsOverItsFootingAlone()
    {
        // Album A's heading and tracks fill the first page; B's footing then ends where C's
        // heading and its one track fill the second page.
        const int perPage = ReportPageMetrics().linesPerPage();
        const QString tracks = QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
            "INSERT INTO Tracks (Album, Title, Position) SELECT %1, printf('Track %d', i), i FROM n;");
        LoanFixture p(QStringLiteral(R"(
            INSERT INTO Reports (ID, Name, Description, filename) VALUES ('2', 'Albums With Tracks', 'All', 'albumandtracks');
            INSERT INTO Albums (ID, Title, Artist) VALUES (1, 'A', 'Ann'), (2, 'B', 'Bob'), (3, 'C', 'Cy');
        )") + tracks.arg(1).arg(perPage - 1)
                      + tracks.arg(2).arg(perPage - 9) + tracks.arg(3).arg(1));
        frmReports *w = runAlbumsWithTracks(p);
        QVERIFY(w);
        QVERIFY2(p.messages.texts().isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(w->cr1->lastWindow());
        const ReportDocument &doc = w->cr1->lastWindow()->document();
        QCOMPARE(doc.metrics().linesPerPage(), perPage);
        QStringList footers;
        qint64 rows = 0;
        for (int i = 0; i < doc.pageCount(); ++i) {
            const QList<ReportLine> page = doc.page(i);
            QVERIFY(page.size() <= perPage);
            for (int at = 0; at < page.size(); ++at) {
                if (page[at].kind == ReportLine::GroupHeader)
                    QVERIFY2(page.value(at + 1).kind == ReportLine::Detail && at + 1 < page.size(),
                             qPrintable(QStringLiteral("page %1: %2").arg(i + 1).arg(page[at].cells.value(0))));
                if (page[at].kind == ReportLine::GroupFooter)
                    footers << page[at].cells.value(0);
                rows += page[at].kind == ReportLine::Detail;
            }
        }
        QCOMPARE(doc.pageCount(), 3);
        QCOMPARE(rows, doc.detailLines());
        QCOMPARE(rows, qint64(2 * perPage - 9));
        QCOMPARE(footers, (QStringList{QStringLiteral("%1 track(s)").arg(perPage - 1),
                                       QStringLiteral("%1 track(s)").arg(perPage - 9), "1 track(s)"}));
        QCOMPARE(doc.page(2).value(0).cells.value(0), QStringLiteral("C  -  Cy"));
    }

    // A right-to-left title or artist keeps its place in an album's heading: each text is
    // isolated, so the heading still reads title, artist, then medium and year from the
    // left, as the page and the printer lay it out.
    void aRightToLeftTextKeepsItsPlaceInTheHeading_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("artist");
        QTest::newRow("Hebrew title") << QStringLiteral("שלום עליכם") << QStringLiteral("Ann");
        QTest::newRow("Arabic title") << QStringLiteral("أغنية الحب") << QStringLiteral("Ann");
        QTest::newRow("Hebrew title ending in a number") << QStringLiteral("שירים 2") << QStringLiteral("Ann");
        QTest::newRow("Hebrew artist") << QStringLiteral("Songs") << QStringLiteral("להקה");
        QTest::newRow("both Arabic") << QStringLiteral("أغنية") << QStringLiteral("فرقة");
    }
    void aRightToLeftTextKeepsItsPlaceInTheHeading()
    {
        QFETCH(QString, title);
        QFETCH(QString, artist);
        LoanFixture p(QStringLiteral("INSERT INTO Reports (ID, Name, Description, filename) "
                                     "VALUES ('2', 'Albums With Tracks', 'All', 'albumandtracks');"));
        QVERIFY(p.db().exec(QStringLiteral("INSERT INTO Albums (ID, Title, Artist, Medium, YearReleased) "
                                           "VALUES (1, ?, ?, 'SCD', 1980)"),
                            {title, artist}));
        QVERIFY(
            p.db().exec(QStringLiteral("INSERT INTO Tracks (Album, Title, Side, Position) VALUES (1, 'One', 'A', 1)")));
        frmReports *w = runAlbumsWithTracks(p);
        QVERIFY(w);
        QVERIFY2(p.messages.texts().isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(w->cr1->lastWindow());
        const QStringList headings = groupHeaders(w->cr1->lastWindow()->document());
        QCOMPARE(headings.size(), 1);
        const QString heading = headings.first();
        QString why;
        QVERIFY2(readsLeftToRight(heading, {title, artist, QStringLiteral("(SCD, 1980)")}, &why), qPrintable(why));
        for (const QString &text : {title, artist})
            if (text.isRightToLeft())
                QVERIFY2(isolatedIn(heading, text), qPrintable(text));
        // Only what is printed carries the marks: the catalogue keeps the title as typed.
        QCOMPARE(p.text(QStringLiteral("SELECT Title FROM Albums WHERE ID = 1")), title);
    }

    // The printer lays out each line of a report as the preview does, from the left: a
    // right-to-left title followed by Latin words prints with its Hebrew first, as it
    // shows, and not turned about into the order of a right-to-left line.
    void aRightToLeftTitlePrintsAsThePreviewShowsIt_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("filename");
        QTest::addColumn<QString>("file");
        QTest::newRow("Albums With Tracks") << "Albums With Tracks"
                                            << "albumandtracks"
                                            << "aandt.rpt";
        QTest::newRow("Tracks") << "Tracks"
                                << "tracks"
                                << "tracks.rpt";
    }
    void aRightToLeftTitlePrintsAsThePreviewShowsIt()
    {
        QFETCH(QString, report);
        QFETCH(QString, filename);
        QFETCH(QString, file);
        const QString title = QStringLiteral("אהבה גדולה (Big Love)");
        LoanFixture p(
            QStringLiteral("INSERT INTO Reports (ID, Name, Description, filename) VALUES ('1', '%1', 'All', '%2');")
                .arg(report, filename));
        QVERIFY(p.db().exec(QStringLiteral("INSERT INTO Albums (ID, Title, Artist, Medium, YearReleased) "
                                           "VALUES (1, 'Songs', 'Dana', 'SCD', 1990)")));
        QVERIFY(p.db().exec(
            QStringLiteral("INSERT INTO Tracks (Album, Title, Artist, Side, Position) VALUES (1, ?, 'Dana', 'A', 1)"),
            {title}));
        frmReports *w = runReport(p, file);
        QVERIFY(w);
        QVERIFY2(p.messages.texts().isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        ReportPreview *preview = w->cr1->lastWindow();
        QVERIFY(preview);
        QString error;
        const QList<PrintedWord> words = printed(preview, p.folder.file(QStringLiteral("rtl.pdf")), &error);
        QVERIFY2(!words.isEmpty(), qPrintable(error));
        const auto big = std::find_if(words.begin(), words.end(),
                                      [](const PrintedWord &word) { return word.text == QLatin1String("(Big"); });
        QVERIFY2(big != words.end(), "the title's Latin words are not on the page");
        int hebrew = 0;
        for (const PrintedWord &word : wordsBeside(words, *big)) {
            if (!word.text.isRightToLeft())
                continue;
            ++hebrew;
            QVERIFY2(word.box.right() <= big->box.left(),
                     qPrintable(QStringLiteral("\"%1\" printed at x %2, right of \"(Big\" at x %3")
                                    .arg(word.text)
                                    .arg(word.box.left())
                                    .arg(big->box.left())));
        }
        QVERIFY2(hebrew > 0, "the title's Hebrew words are not on the line");
    }

    // "Albums - All" shows and prints every replacement cost whole, however many digits it
    // has: its column is as wide as its widest amount, in the report window and on paper.
    void everyAmountShowsAndPrintsWhole_data()
    {
        QTest::addColumn<QString>("costs"); // SQL values of ReplacementCost
        QTest::addColumn<QStringList>("amounts");
        QTest::newRow("six digits") << "123456, 12.5" << QStringList{"123456.00", "12.50"};
        QTest::newRow("nine digits") << "987654321.99, 5" << QStringList{"987654321.99", "5.00"};
        QTest::newRow("negative, as text") << "'-7654321', '123456.5'" << QStringList{"-7654321.00", "123456.50"};
    }
    void everyAmountShowsAndPrintsWhole()
    {
        QFETCH(QString, costs);
        QFETCH(QStringList, amounts);
        const QStringList values = costs.split(QStringLiteral(", "));
        LoanFixture p(
            QStringLiteral("INSERT INTO Reports (ID, Name, Description, filename) "
                           "VALUES ('1', 'Albums - All', 'All', 'albums');"
                           "INSERT INTO Albums (ID, Title, Artist, Category, Medium, ReplacementCost) "
                           "VALUES (1, 'First', 'Ann', 'Rock', 'CD', %1), (2, 'Second', 'Ann', 'Rock', 'CD', %2);")
                .arg(values.value(0), values.value(1)));
        frmReports *w = runReport(p, QStringLiteral("albums.rpt"));
        QVERIFY(w);
        QVERIFY2(p.messages.texts().isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        ReportPreview *preview = w->cr1->lastWindow();
        QVERIFY(preview);
        auto *page = preview->findChild<QScrollArea *>(QStringLiteral("scrPage"));
        QVERIFY(page && page->widget());
        const QStringList onScreen = DrawnText::of(page->widget());
        for (const QString &amount : amounts)
            QVERIFY2(onScreen.contains(amount), qPrintable(onScreen.join(u'|')));

        QString error;
        const QList<PrintedWord> words = printed(preview, p.folder.file(QStringLiteral("albums.pdf")), &error);
        QVERIFY2(!words.isEmpty(), qPrintable(error));
        QStringList onPaper;
        for (const PrintedWord &word : words)
            onPaper << word.text;
        for (const QString &amount : amounts)
            QVERIFY2(onPaper.contains(amount), qPrintable(onPaper.join(u'|')));
    }

    // Paging with Enter from the keyboard: on the last page the focus goes to the move
    // back ("<" from ">", "|<" from ">|"), never on to Print, so the next Enter pages back
    // and prints nothing; on the first page again "|<" hands the focus to ">|".
    void pagingWithEnterKeepsTheFocusOnThePageMoves_data()
    {
        QTest::addColumn<QString>("forward");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("afterBack"); // where the focus is once Enter paged back
        QTest::newRow("next") << "cmdNext"
                              << "cmdPrevious"
                              << "cmdPrevious";
        QTest::newRow("last") << "cmdLast"
                              << "cmdFirst"
                              << "cmdLast";
    }

    void pagingWithEnterKeepsTheFocusOnThePageMoves()
    {
        QFETCH(QString, forward);
        QFETCH(QString, back);
        QFETCH(QString, afterBack);
        ReportsFixture p;
        const QString pdf = p.folder.file(QStringLiteral("printed.pdf"));
        ReportPainter::setPdfFile(pdf);
        QCOMPARE(Keys::focus(), p.w->Grid1);
        for (int i = 0; i < 3; ++i)
            Keys::press(Qt::Key_Down); // the tracks, on many pages
        Keys::alt('R');
        ReportPreview *r = p.report();
        QVERIFY(r);
        const int pages = r->document().pageCount();
        QVERIFY(pages > 2);
        auto *from = r->findChild<QPushButton *>(forward);
        auto *to = r->findChild<QPushButton *>(back);
        QVERIFY(Keys::tabTo(from));
        for (int i = 0; i < pages && Keys::focus() == from; ++i)
            Keys::press(Qt::Key_Return);
        QCOMPARE(r->currentPage(), pages - 1);
        QCOMPARE(Keys::focus(), to);
        Keys::press(Qt::Key_Return);
        QVERIFY(r->currentPage() < pages - 1);
        QCOMPARE(Keys::focus()->objectName(), afterBack);
        ReportPainter::setPdfFile(QString());
        QVERIFY(!QFile::exists(pdf));
    }

    // The page, reached with Tab, is framed while it has the focus; the arrows scroll it.
    void thePageShowsTheFocus()
    {
        ReportsFixture p;
        Keys::alt('R');
        ReportPreview *r = p.report();
        QVERIFY(r);
        auto *page = r->findChild<QScrollArea *>(QStringLiteral("scrPage"));
        QVERIFY(page);
        QVERIFY(Keys::tabTo(page));
        const QImage withFocus = page->grab().toImage();
        Keys::press(Qt::Key_Tab);
        QVERIFY(Keys::focus() != page);
        const QImage without = page->grab().toImage();
        QCOMPARE(withFocus.size(), without.size());
        // A frame that can be seen: pixels of a clearly other brightness along the edges,
        // in the band between the window and the page, a third of the way round at least.
        const QRect inside = page->viewport()->geometry();
        int strong = 0;
        for (int y = 0; y < withFocus.height(); ++y)
            for (int x = 0; x < withFocus.width(); ++x)
                if (!inside.contains(x, y) && qAbs(qGray(withFocus.pixel(x, y)) - qGray(without.pixel(x, y))) > 96)
                    ++strong;
        QVERIFY2(strong * 3 >= 2 * (inside.width() + inside.height()), qPrintable(QString::number(strong)));
        // Back on the page, Down scrolls it.
        QVERIFY(Keys::tabTo(page));
        const int top = page->verticalScrollBar()->value();
        Keys::press(Qt::Key_Down);
        QVERIFY(page->verticalScrollBar()->value() > top);
    }

    void previewMovesThroughPagesAndPrints()
    {
        ReportsFixture p;
        p.choose(4); // tracks
        p.w->cmdRun->click();
        ReportPreview *r = p.report();
        QVERIFY(r);
        const int pages = r->document().pageCount();
        QVERIFY(pages > 2);
        QVERIFY(!r->cmdPrevious->isEnabled());
        r->cmdNext->click();
        QCOMPARE(r->currentPage(), 1);
        r->cmdLast->click();
        QCOMPARE(r->lblPage->text(), QStringLiteral(" Page %1 of %1 ").arg(pages));
        QVERIFY(!r->cmdNext->isEnabled());
        const QString pdf = p.folder.file(QStringLiteral("tracks.pdf"));
        ReportPainter::setPdfFile(pdf);
        r->cmdPrint->click();
        ReportPainter::setPdfFile(QString());
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(int(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")))),
                 pages);
        r->cmdClose->click();
        QTRY_VERIFY(!p.report());
    }

    void aFailedRunIsReportedWithItsNumber()
    {
        // The same letters in another case name a file of their own, which is missing.
        ReportsFixture p;
        p.storeFilename(2, QStringLiteral("AlbumAndTracks"));
        p.choose(2);
        QTest::mouseDClick(p.w->Grid1->viewport(), Qt::LeftButton, {},
                           p.w->Grid1->visualRect(p.w->Grid1->model()->index(2, 1)).center());
        const QString missing = p.folder.file(QStringLiteral("AlbumAndTracks.rpt"));
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("There has been an error attempting to produce this "
                                                                "report.\nError: 501, The report file \"%1\" could "
                                                                "not be found.")
                                                     .arg(missing)});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QVERIFY(!p.report());
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: here"));
        QVERIFY(!QApplication::overrideCursor());
    }

    void refusesAFileNameThatLeavesTheProgramFolder_data()
    {
        // Each of these would reach a template that exists (the folder "sub" holds one).
        QTest::addColumn<QString>("filename");
        QTest::addColumn<QString>("message");
        const QString rule = QStringLiteral("\nA report's file name names a template in the program's folder: it may "
                                            "not be empty or hold \"/\", \"\\\" or \"..\".");
        QTest::newRow("empty") << ""
                               << "This report cannot be run: the catalogue gives it no file name." + rule;
        QTest::newRow("blanks") << "   "
                                << "This report cannot be run: the catalogue gives it no file name." + rule;
        QTest::newRow("a folder") << "sub/albums"
                                  << "This report cannot be run: its file name \"sub/albums\" holds a path "
                                     "separator."
                                         + rule;
        QTest::newRow("up and back") << "sub/../albums"
                                     << "This report cannot be run: its file name \"sub/../albums\" holds a path "
                                        "separator."
                                            + rule;
        QTest::newRow("a backslash") << "..\\albums"
                                     << "This report cannot be run: its file name \"..\\albums\" holds a path "
                                        "separator."
                                            + rule;
        QTest::newRow("two dots") << "..albums"
                                  << "This report cannot be run: its file name \"..albums\" holds \"..\"." + rule;
    }
    void refusesAFileNameThatLeavesTheProgramFolder()
    {
        QFETCH(QString, filename);
        QFETCH(QString, message);
        LoanFixture p(QStringLiteral("INSERT INTO Reports (ID, Name, Description, filename) VALUES (1, 'Passed on', "
                                     "'From a friend', ?);")
                          .replace(u'?', QStringLiteral("'%1'").arg(filename)));
        QDir(p.folder.path()).mkdir(QStringLiteral("sub"));
        p.folder.copyShipped(QStringLiteral("albums.rpt"), QStringLiteral("sub/albums.rpt"));
        p.folder.copyShipped(QStringLiteral("albums.rpt"), QStringLiteral("..albums.rpt"));
        p.folder.copyShipped(QStringLiteral("albums.rpt"), QStringLiteral("..\\albums.rpt"));
        p.main()->setStatusText(QStringLiteral("Catalog: here"));
        p.trigger(QStringLiteral("mnuViewReports"));
        auto *w = qobject_cast<frmReports *>(Forms::runtime().find(QStringLiteral("frmReports")));
        QVERIFY(w);
        w->cmdRun->click();
        QCOMPARE(p.messages.texts(), QStringList{message});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QVERIFY(!w->cr1->lastWindow());
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: here"));
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(ReportRun::templatePath(p.folder.path(), filename), QString());
    }

    void aTemplateOfTwoStatementsRunsNeither()
    {
        ReportsFixture p;
        p.folder.writeFile(QStringLiteral("two.rpt"),
                           "{\n  \"title\": \"Two\",\n  \"sql\": \"SELECT Title FROM Albums; DELETE FROM Albums\",\n"
                           "  \"columns\": [{\"field\": \"Title\"}]\n}\n");
        p.storeFilename(1, QStringLiteral("two"));
        const int albums = p.count(QStringLiteral("SELECT COUNT(*) FROM Albums"));
        p.choose(1);
        p.w->cmdRun->click();
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("There has been an error attempting to produce this report.\nError: 502, "
                                            "The report file \"%1\" is not a report: line 3: the \"sql\" holds a "
                                            "second statement, beginning at character 27 (\"DELETE FROM Albums\"); "
                                            "a report runs one SELECT.")
                                 .arg(p.folder.file(QStringLiteral("two.rpt")))});
        QVERIFY(!p.report());
        QCOMPARE(p.count(QStringLiteral("SELECT COUNT(*) FROM Albums")), albums);
    }

    void theWaitStateShowsAtOnceAndTheWindowStaysPainted()
    {
        // A report whose rows take a while: the wait text and the hourglass are up before
        // the work starts, and the program's events are served while it runs. Its statement
        // tells when the engine has begun it; the program serves its events at every beat of
        // the engine, so the first tick after that comes from inside the work.
        ReportsFixture p;
        p.chooseSlowReport();
        bool working = false;
        const EngineProbe begun([&working] { working = true; });
        const EveryPulseDue served;
        QStringList seen;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&] {
            if (!working || !seen.isEmpty())
                return;
            const QCursor *cursor = QApplication::overrideCursor();
            seen << p.main()->statusText()
                 << (cursor && cursor->shape() == Qt::WaitCursor ? QStringLiteral("waiting") : QStringLiteral("idle"))
                 << (p.report() ? QStringLiteral("shown") : QStringLiteral("not yet"));
        });
        tick.start(0);
        p.w->cmdRun->click();
        tick.stop();
        QVERIFY(p.messages.texts().isEmpty());
        QCOMPARE(seen, (QStringList{" Please wait - preparing Report...", "waiting", "not yet"}));
        QVERIFY(p.report());
        QCOMPARE(p.report()->document().page(0).value(0).cells, QStringList{"1000000"});
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: here"));
    }

    // A key and a click that come while a report runs are acted on once it has ended: the
    // report run is the one chosen before them, then the choice moves and the window closes.
    void keysAndClicksWaitForTheReport()
    {
        ReportsFixture p;
        p.chooseSlowReport();
        const EveryPulseDue served;
        QStringList atProbe;
        const EngineProbe begun([&] {
            atProbe << QString::number(p.w->Grid1->row())
                    << (Forms::runtime().find(QStringLiteral("frmReports")) ? QStringLiteral("open")
                                                                            : QStringLiteral("closed"));
        });
        Keys::postKey(p.w->Grid1, Qt::Key_Down);
        QPushButton *close = p.w->cmdClose;
        int chosenAtClick = -1;
        connect(close, &QPushButton::pressed, this, [&] { chosenAtClick = p.w->Grid1->row(); });
        Keys::postClick(close);
        p.w->cmdRun->click();
        QCOMPARE(atProbe, (QStringList{"1", "open"}));
        QVERIFY(p.report());
        QCOMPARE(p.report()->document().page(0).value(0).cells, QStringList{"1000000"});
        QCOMPARE(chosenAtClick, -1);
        QVERIFY(QTest::qWaitFor([] { return !Forms::runtime().find(QStringLiteral("frmReports")); }));
        QCOMPARE(chosenAtClick, 2); // the key came first
    }

    // Another program renames a report, and the look for other writers hears of it, while a
    // report runs: the list shows the new name once the run has ended, never in its middle.
    void aChangeNoticeWaitsForTheReportToEnd()
    {
        ReportsFixture p;
        p.chooseSlowReport();
        const QStringList before = p.names();
        QVERIFY(before.contains(QStringLiteral("Albums With Tracks")));
        QVERIFY(otherConnection(App().CatalogDatabase.path(),
                                "UPDATE Reports SET Name = 'Renamed' WHERE Name = 'Albums With Tracks'"));
        const EveryPulseDue served;
        bool working = false;
        const EngineProbe begun([&working] { working = true; });
        bool noticed = false;
        QList<QStringList> seen; // the list at each tick after the notice, while the report runs
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&] {
            if (!working)
                return;
            if (!std::exchange(noticed, true))
                Database::noticeOtherWriters();
            else
                seen << p.names();
        });
        tick.start(0);
        p.w->cmdRun->click();
        tick.stop();
        QVERIFY(p.report());
        QVERIFY2(seen.size() >= 2, "the run served its events after the notice");
        for (const QStringList &names : std::as_const(seen))
            QCOMPARE(names, before);
        QVERIFY(QTest::qWaitFor([&] { return p.names().contains(QStringLiteral("Renamed")); }));
        QVERIFY(!p.names().contains(QStringLiteral("Albums With Tracks")));
    }

    void theHeadingRowIsNoChoice()
    {
        ReportsFixture p;
        p.choose(3);
        p.choose(0); // a click on the headings keeps the report chosen
        QCOMPARE(p.w->Grid1->row(), 3);
        QTest::mouseDClick(p.w->Grid1->viewport(), Qt::LeftButton, {},
                           p.w->Grid1->visualRect(p.w->Grid1->model()->index(0, 1)).center());
        QVERIFY(p.report());
        QCOMPARE(p.report()->caption(), QStringLiteral("  ARTISTS"));
    }

    void listsMoreReportsThanA16BitCountHolds()
    {
        LoanFixture p(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
                                     "INSERT INTO Reports (Name, filename) SELECT 'R' || i, 'r' || i FROM n;"));
        p.trigger(QStringLiteral("mnuViewReports"));
        auto *w = qobject_cast<frmReports *>(Forms::runtime().find(QStringLiteral("frmReports")));
        QCOMPARE(w->Grid1->rows(), 40001);
        QCOMPARE(w->Grid1->textMatrix(40000, 0), QStringLiteral("40000"));
        QCOMPARE(w->Grid1->textMatrix(40000, 3), QStringLiteral("r40000"));
        QCOMPARE(w->Grid1->columnWidth(0), Twips::textToPx(700, w->Grid1->font()));
    }

    // A list without reports runs none, and Run says why; a list that cannot be read (its
    // table gone) says so once, shows that it cannot in the caption, and offers no Run:
    // neither the button nor a double click runs anything.
    void anEmptyListRunsNothing_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("no reports") << "DELETE FROM Reports;" << false;
        QTest::newRow("no table of reports") << "DROP TABLE Reports;" << true;
    }
    void anEmptyListRunsNothing()
    {
        QFETCH(QString, rows);
        QFETCH(bool, unreadable);
        LoanFixture p(rows);
        p.trigger(QStringLiteral("mnuViewReports"));
        auto *w = qobject_cast<frmReports *>(Forms::runtime().find(QStringLiteral("frmReports")));
        QVERIFY(w);
        QCOMPARE(w->Grid1->rows(), 1);
        QCOMPARE(p.messages.toldUnreadable(QStringLiteral("Reports")), unreadable);
        QCOMPARE(w->windowTitle().endsWith(QStringLiteral(" - (the Catalog cannot be read)")), unreadable);
        QCOMPARE(w->cmdRun->isEnabled(), !unreadable);
        p.messages.clear();
        QTest::mouseClick(w->cmdRun, Qt::LeftButton);
        QTest::mouseDClick(w->Grid1->viewport(), Qt::LeftButton, {},
                           w->Grid1->visualRect(w->Grid1->model()->index(0, 1)).center());
        const QString none = QStringLiteral("There are no Reports recorded by this Catalog.");
        const QStringList said = unreadable ? QStringList() : QStringList{none, none};
        QCOMPARE(p.messages.texts(), said);
        QVERIFY(!w->cr1->lastWindow());
    }

    // Opened while another program holds the catalogue, the list says once that it cannot
    // be read, shows that it cannot, and offers no Run; once the lock has gone the list is
    // read by itself, at the next look for other writers or notice of a change, or as the
    // window comes back to the front.
    void aListOpenedOnALockedCatalogueSaysSoAndReadsAgain_data()
    {
        QTest::addColumn<QString>("how");
        for (const char *how : {"the look", "a notice", "back in front"})
            QTest::newRow(how) << QString::fromLatin1(how);
    }
    void aListOpenedOnALockedCatalogueSaysSoAndReadsAgain()
    {
        QFETCH(QString, how);
        const ShortLockWaits waits(50);
        LoanFixture p;
        const int reports = p.count(QStringLiteral("SELECT count(*) FROM Reports"));
        QVERIFY(reports > 0);
        const LockedAsMade locked(QString::fromLatin1(frmReports::kName), [] { return App().CatalogDatabase.path(); });
        p.trigger(QStringLiteral("mnuViewReports"));
        auto *w = qobject_cast<frmReports *>(Forms::runtime().find(QStringLiteral("frmReports")));
        QVERIFY(w && locked.lock() && locked.lock()->isHeld());
        const QStringList told = p.messages.texts();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QStringLiteral("in use by another program")), qPrintable(told.first()));
        QCOMPARE(w->Grid1->rows(), 1);
        QVERIFY2(w->windowTitle().endsWith(QStringLiteral(" - (the Catalog cannot be read)")),
                 qPrintable(w->windowTitle()));
        QVERIFY(!w->cmdRun->isEnabled());
        Keys::alt('R');
        QVERIFY(!w->cr1->lastWindow());

        locked.lock()->release();
        QTimer *look = p.main()->findChild<QTimer *>(QStringLiteral("otherWriters"));
        if (how == QLatin1String("a notice"))
            QVERIFY(otherConnection(App().CatalogDatabase.path(), "CREATE TABLE LockGone (x); DROP TABLE LockGone;"));
        if (how == QLatin1String("back in front")) {
            p.trigger(QStringLiteral("mnuCategories"));
            QVERIFY(Forms::runtime().activeChild() != w);
            p.trigger(QStringLiteral("mnuCloseActive"));
            QCOMPARE(Forms::runtime().activeChild(), w);
        } else {
            QVERIFY(fireTimer(look));
            QCoreApplication::processEvents();
        }
        QCOMPARE(w->Grid1->rows(), reports + 1);
        QCOMPARE(w->Grid1->row(), 1);
        QVERIFY(w->cmdRun->isEnabled());
        QVERIFY2(!w->windowTitle().contains(QStringLiteral("cannot be read")), qPrintable(w->windowTitle()));
        QCOMPARE(p.messages.texts(), told);
    }
};

SONDRILLA_TEST(ReportsWindowTest)
#include "ReportsWindowTest.moc"
