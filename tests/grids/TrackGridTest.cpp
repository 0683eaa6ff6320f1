#include "GridFixture.h"
#include "common/FirstPaint.h"
#include "common/TableCounts.h"
#include "common/TestMain.h"
#include "common/TestTimers.h"

#include "grids/GridKit.h"
#include "grids/frmAGrid.h"
#include "grids/frmTGrid.h"
#include "platform/db/ChangeNotices.h"
#include "platform/forms/Twips.h"
#include "platform/grid/GridBinding.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <sqlite3.h>

#include <memory>

namespace {

const QString kTracks = QStringLiteral(R"(
    INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist, Chart, ChartDate, ChartWeek, ChartYear, RecordedAs, Side,
                        Position, Minutes, Seconds, Video, Sound)
    VALUES (1, 1, 'LP One', 'Alpha', 'Ann', 5, '1999-05-06', 18, '99', 'A1', 'A', 1, 3, 7, 'v.avi', 's.wav'),
           (2, 1, 'LP One', 'beta', 'Bob', 12, '1970-02-26', 9, '70', NULL, 'A', 2, 4, 30, NULL, NULL),
           (3, 2, 'LP Two', 'Gamma', 'ann lee', NULL, NULL, NULL, NULL, 'Lee', 'B', 1, 2, 0, NULL, NULL),
           (4, 2, 'LP Two', 'Don''t Stop', 'Cy', 1, '1985-01-01', 1, '85', NULL, 'B', 2, 5, 59, NULL, NULL);
)");

QStringList titles(const FlexGrid *g) { return gridColumn(g, 0); }

// More tracks than the grid reads at once (T00001 to T10000 in title order).
const QString kManyTracks = QStringLiteral(
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
    "INSERT INTO Tracks (Title, Artist) SELECT printf('T%05d', i), 'Ann' FROM n;");

// What the window showed when its grid was first painted.
struct FirstScreen
{
    int countsBefore = -1;
    QString caption;
    QString firstTitle;
    int topRow = -1;
    int scrolled = -1; // the scroll bar's value
};

// Notes the window's first screen in `seen` at its grid's first paint (once armed).
std::unique_ptr<FirstPaint> noteFirstScreen(frmTGrid *window, const TableCounts &counts, FirstScreen &seen,
                                            bool armed = true)
{
    return std::make_unique<FirstPaint>(
        window->grdDate->viewport(),
        [window, &counts, &seen] {
            seen.countsBefore = counts.runs();
            seen.caption = window->caption();
            seen.firstTitle = window->grdDate->textMatrix(1, 0);
            seen.topRow = window->grdDate->topRow();
            seen.scrolled = window->grdDate->verticalScrollBar()->value();
        },
        armed);
}

void selectTracks(GridFixture &p, const QString &title, const QString &artist, const QString &artistOp)
{
    p.selectWith(QStringLiteral("frmTrackSelect"), [=](Form *d) {
        d->findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(title);
        d->findChild<QLineEdit *>(QStringLiteral("txtArtist"))->setText(artist);
        d->findChild<QComboBox *>(QStringLiteral("cboArtistCriteria"))->setEditText(artistOp);
    });
}

// 6,000 tracks on 500 albums, more than a screen for most selections: titles of a few
// words, numbered; artists of whom some hold "son", two begin with "The H" and a few hold
// "smith"; a chart position on one track in nine. Albums titled by day and night.
const QString kSelectable = QStringLiteral(R"(
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000)
    INSERT INTO Tracks (ID, Album, Title, Artist, Chart)
    SELECT i, 1 + i % 500,
           CASE i % 7 WHEN 0 THEN 'Night ' WHEN 1 THEN 'Sunday ' WHEN 2 THEN 'Midnight Sun ' WHEN 3 THEN 'sun '
                      WHEN 4 THEN 'Rain ' WHEN 5 THEN 'Nightingale ' ELSE 'Blue ' END || (i % 1000),
           CASE WHEN i % 97 = 0 THEN 'Goldsmith'
                ELSE CASE i % 11 WHEN 0 THEN 'The Hollies' WHEN 1 THEN 'The Hives' WHEN 2 THEN 'Jackson Browne'
                                 WHEN 3 THEN 'Sonny Boy' WHEN 4 THEN 'Madison' WHEN 5 THEN 'The Who' ELSE 'Blur' END
           END,
           CASE WHEN i % 9 = 0 THEN 1 + i % 40 END
    FROM n;
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)
    INSERT INTO Albums (ID, Title, Artist)
    SELECT i, CASE i % 3 WHEN 0 THEN 'Night ' WHEN 1 THEN 'Day ' ELSE 'Midnight ' END || i, 'Blur' FROM n;
)");

// What the user types into a selection dialog: a box and its operator.
struct Typed
{
    QString box;
    QString list;
    QString text;
    QString op;
};

// beforeOK runs once the criteria are typed, just before the dialog is answered.
void selectTyped(GridFixture &p, const QString &dialog, const Typed &typed, const std::function<void()> &beforeOK = {})
{
    p.selectWith(dialog, [typed, beforeOK](Form *d) {
        d->findChild<QLineEdit *>(typed.box)->setText(typed.text);
        d->findChild<QComboBox *>(typed.list)->setEditText(typed.op);
        if (beforeOK)
            beforeOK();
    });
}

// The IDs of a table's rows under a plain SQLite condition, in title order, as another
// program reads them.
QList<qint64> plainIds(const QString &path, const QString &table, const QString &where)
{
    QList<qint64> ids;
    sqlite3 *plain = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &plain, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        const QByteArray sql =
            QStringLiteral("SELECT ID FROM %1 WHERE %2 ORDER BY Title, ID").arg(table, where).toUtf8();
        if (sqlite3_prepare_v2(plain, sql.constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                ids << sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(plain);
    return ids;
}

// The IDs of a grid's rows, those at hand or every one.
QList<qint64> gridIds(const FlexGrid *g, int rows)
{
    QList<qint64> ids;
    for (int r = 1; r <= rows; ++r)
        ids << g->rowData(r).toLongLong();
    return ids;
}

const Typed kSonInArtist{QStringLiteral("txtArtist"), QStringLiteral("cboArtistCriteria"), QStringLiteral("son"),
                         QStringLiteral("Contains")};

} // namespace

Q_DECLARE_METATYPE(Typed)

class TrackGridTest : public QObject
{
    Q_OBJECT

private slots:
    void opensEveryTrackInBothLayouts()
    {
        GridFixture p(kTracks);
        p.main()->setStatusText(QStringLiteral("Catalog: here"));
        auto *w = p.open<frmTGrid>("mnuTrackGrid");
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral(" Tracks (Grid)  - (4 Tracks)"));
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: here"));
        QVERIFY(w->grdDate->isVisible());
        QVERIFY(!w->grdWeek->isVisible());
        // The headings of the layout's columns, the title's marked by the first order.
        QCOMPARE(gridRow(w->grdDate, 0), layoutHeadings(TrackGrid::layout(false), w->datDate->gridQuery().order));
        QCOMPARE(gridRow(w->grdDate, 0).first(), QStringLiteral("Track*"));
        const QStringList alpha{"Title=Alpha",   "Artist=Ann",        "Chart=5",     "ChartDate=06/05/1999",
                                "RecordedAs=A1", "AlbumTitle=LP One", "Side=A",      "Position=1",
                                "Minutes=3",     "Seconds=7",         "Video=v.avi", "Sound=s.wav"};
        QCOMPARE(cellsLike(alpha, w->grdDate, w->datDate->gridQuery(), 1), alpha);
        QCOMPARE(gridRow(w->grdWeek, 0).mid(2, 4), (QStringList{"Chart", "Week", "Year", "Recorded As..."}));
        const QStringList charted{"ChartWeek=18", "ChartYear=99"};
        QCOMPARE(cellsLike(charted, w->grdWeek, w->datWeek->gridQuery(), 1), charted);
        QCOMPARE(titles(w->grdDate), (QStringList{"Alpha", "beta", "Don't Stop", "Gamma"}));
        QCOMPARE(w->grdDate->columnWidth(4), Twips::textToPx(1900, w->grdDate->font()));
        QCOMPARE(w->widthTwips(), 9000);
        QCOMPARE(w->heightTwips(), 6405);
        // Shrunk below the minimum it springs back; the grids keep their margins.
        w->resizeTwips(100, 100);
        QCOMPARE(w->widthTwips(), 8505);
        QCOMPARE(w->heightTwips(), 6195);
        QCOMPARE(w->grdWeek->geometry(), Twips::rect(75, 75, 8205, 5130));
        QCOMPARE(w->pnlButtons->geometry(), Twips::rect(75, 5340, 8265, 375));
    }

    void noTracksNoWindow()
    {
        GridFixture p(QStringLiteral(""));
        p.main()->setStatusText(QStringLiteral("Catalog: before"));
        QVERIFY(!p.open<frmTGrid>("mnuTrackGrid"));
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("The database holds no records for Tracks.")});
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: before"));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmTGrid")));
    }

    void selectionAndSortShareBothLayouts()
    {
        GridFixture p(kTracks);
        App().GridShowsChartWeek = true;
        auto *w = p.open<frmTGrid>("mnuTrackGrid");
        QVERIFY(w->grdWeek->isVisible());
        p.sortBy(QStringLiteral("Artist"), false);
        w->cmdSort->click();
        QCOMPARE(w->OrderClause(), QStringLiteral(" ORDER BY Artist Desc"));
        QCOMPARE(gridRow(w->grdWeek, 0).mid(0, 2), (QStringList{"Track", "Artist*"}));
        // Artist contains "ANN", in any case: the order chosen stays, both layouts follow.
        selectTracks(p, QString(), QStringLiteral("ANN"), QStringLiteral("Contains"));
        w->cmdSelect->click();
        QCOMPARE(titles(w->grdWeek), (QStringList{"Gamma", "Alpha"}));
        QCOMPARE(titles(w->grdDate), (QStringList{"Gamma", "Alpha"}));
        QCOMPARE(w->caption(), QStringLiteral(" Tracks (Grid)  - (2 Tracks)"));
        QCOMPARE(gridRow(w->grdWeek, 0).mid(0, 2), (QStringList{"Track", "Artist*"}));
        // By chart date: the date layout marks "Date", the week layout marks nothing.
        p.sortBy(QStringLiteral("Chart Date"), true);
        p.trigger(QStringLiteral("mnuSort"));
        QCOMPARE(titles(w->grdWeek), (QStringList{"Gamma", "Alpha"}));
        QVERIFY(!gridRow(w->grdWeek, 0).join(QString()).contains(u'*'));
        QCOMPARE(gridRow(w->grdDate, 0)[3], QStringLiteral("Date*"));
        QCOMPARE(w->caption(), QStringLiteral(" Tracks (Grid)  - (2 Tracks)"));
        // A quote in a title is a value; no match leaves everything.
        selectTracks(p, QStringLiteral("don't"), QString(), QStringLiteral("Contains"));
        w->cmdSelect->click();
        QCOMPARE(titles(w->grdWeek), QStringList{"Don't Stop"});
        selectTracks(p, QStringLiteral("zzz"), QString(), QStringLiteral("Contains"));
        w->cmdSelect->click();
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("The database holds no records that match the selected criteria.")});
        QCOMPARE(titles(w->grdWeek), QStringList{"Don't Stop"});
        QCOMPARE(titles(w->grdDate), QStringList{"Don't Stop"});
        QCOMPARE(w->caption(), QStringLiteral(" Tracks (Grid)  - (1 Tracks)"));
        // "Begins with" bounds the title to a range of its index, then tests the pattern.
        QCOMPARE(w->WhereParams(),
                 (QVariantList{QStringLiteral("don't"), QStringLiteral("don'u"), QStringLiteral("don't*")}));
    }

    // The track grid's chart date takes the whole month, as the album grid's does.
    void chartMonthSelectsEveryDayOfIt()
    {
        GridFixture p(kTracks);
        auto *w = p.open<frmTGrid>("mnuTrackGrid");
        p.selectWith(QStringLiteral("frmTrackSelect"), [](Form *d) {
            auto *list = d->findChild<QComboBox *>(QStringLiteral("cboDate"));
            list->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(list, QStringLiteral("Is e"));
            QTest::keyClick(list, Qt::Key_Return);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0599"));
        });
        w->cmdSelect->click();
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(titles(w->grdDate), QStringList{"Alpha"}); // charted on 6 May 1999
    }

    // A selection that has to try its pattern on every track waits under the hourglass,
    // the window painted and its timers running meanwhile.
    void selectionWaitsWithTheWindowPainted()
    {
        // Long titles and a pattern the engine must try at every character of each.
        GridFixture p(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
                           "INSERT INTO Tracks (Title, Artist) SELECT replace(hex(zeroblob(150)), '0', 'a') || i, "
                           "'Ann' FROM n; UPDATE Tracks SET Title = 'aaaaaaaaaaaab' WHERE ID = 15000;"));
        auto *w = p.open<frmTGrid>("mnuTrackGrid");
        // The engine serves the windows at every beat, not once its interval has gone by on
        // the machine's clock; the tick runs each time the program serves its timers.
        const EveryPulseDue served;
        QList<Qt::CursorShape> seen;
        QTimer tick;
        tick.setInterval(0);
        connect(&tick, &QTimer::timeout, this, [&] {
            const QCursor *pointer = QApplication::overrideCursor();
            seen << (pointer ? pointer->shape() : Qt::ArrowCursor);
            QVERIFY(!w->grdDate->grab().isNull()); // the rows shown so far, read meanwhile
        });
        p.selectWith(QStringLiteral("frmTrackSelect"), [](Form *d) {
            d->findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("a?a?a?a?a?a?b"));
            d->findChild<QComboBox *>(QStringLiteral("cboTitleCriteria"))->setEditText(QStringLiteral("Contains"));
        });
        tick.start();
        w->cmdSelect->click();
        tick.stop();
        QVERIFY(seen.contains(Qt::WaitCursor));
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(titles(w->grdDate), QStringList{"aaaaaaaaaaaab"});
        QCOMPARE(w->caption(), QStringLiteral(" Tracks (Grid)  - (1 Tracks)"));
    }

    void findFollowsTheVisibleLayout()
    {
        GridFixture p(kTracks);
        App().GridShowsChartWeek = true;
        auto *w = p.open<frmTGrid>("mnuTrackGrid");
        p.searchFor(QStringLiteral("Chart Week"), QStringLiteral("18"));
        w->cmdFind->click();
        QCOMPARE(p.searchCaption, QStringLiteral(" Search Grid (TRACKS)"));
        QCOMPARE(p.chosenAtOpen, QStringLiteral("Artist"));
        QCOMPARE(p.offered, TrackGrid::searchItems(true));
        QCOMPARE(w->grdWeek->row(), 1);
        QVERIFY(w->cmdNext->isEnabled());
        // The rows change under the search: nothing further, nothing from the top, and
        // then the dialog for another search.
        selectTracks(p, QStringLiteral("b"), QString(), QStringLiteral("Contains"));
        w->cmdSelect->click();
        QCOMPARE(titles(w->grdWeek), QStringList{"beta"});
        QVERIFY(w->cmdNext->isEnabled());
        w->grdWeek->setRow(1);
        p.messages.answer(Vb::Yes);
        p.messages.answer(Vb::Yes);
        int dialogs = 0;
        p.scripts[QStringLiteral("frmSGrid")] = [&](Form *d) {
            ++dialogs;
            d->findChild<QAbstractButton *>(QStringLiteral("cmdCancel"))->click();
        };
        w->cmdNext->click();
        QCOMPARE(
            p.messages.texts(),
            (QStringList{
                "No further Track found with a Chart Week of '18'.\nDo you wish to re-start from the top of the grid?",
                "No Track found with a Chart Week of '18'.\nDo you wish to make another search?"}));
        QCOMPARE(dialogs, 1);
        QVERIFY(!w->cmdNext->isEnabled());
        QCOMPARE(w->SearchField, QStringLiteral("Chart Week"));
    }

    void findReachesRowsPastSixteenBits()
    {
        GridFixture p(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
                                     "INSERT INTO Tracks (Title, Artist) SELECT printf('T%05d', i), "
                                     "CASE WHEN i IN (33000, 39999) THEN 'Far Away' ELSE 'Near' END FROM n;"));
        auto *w = p.open<frmTGrid>("mnuTrackGrid");
        QTRY_COMPARE(w->caption(), QStringLiteral(" Tracks (Grid)  - (40000 Tracks)"));
        p.searchFor(QStringLiteral("Artist"), QStringLiteral("far"));
        w->cmdFind->click();
        QCOMPARE(w->grdDate->row(), 33000);
        QVERIFY(w->grdDate->rowIsVisible(33000));
        QCOMPARE(w->grdDate->topRow(), 32999); // the row above the match, first under the heading
        w->cmdNext->click();
        QCOMPARE(w->grdDate->row(), 39999);
        QCOMPARE(w->grdDate->textMatrix(39999, 0), QStringLiteral("T39999"));
        QVERIFY(p.messages.shown.isEmpty());
    }

    // A large catalogue shows its first screen of tracks at once; the tracks are counted
    // after it, and the caption takes the count then, as it always reads.
    void firstScreenComesBeforeTheCount()
    {
        GridFixture p(kManyTracks);
        const TableCounts counts(App().CatalogDatabase, QStringLiteral("Tracks"));
        auto *w = p.open<frmTGrid>("mnuTrackGrid");
        QVERIFY(w);
        FirstScreen first;
        const auto painted = noteFirstScreen(w, counts, first);
        QTRY_VERIFY(painted->painted());
        QCOMPARE(first.firstTitle, QStringLiteral("T00001"));
        QCOMPARE(first.countsBefore, 0);
        QCOMPARE(first.caption, QStringLiteral(" Tracks (Grid)"));
        QTRY_COMPARE(w->caption(), QStringLiteral(" Tracks (Grid)  - (10000 Tracks)"));
        QCOMPARE(counts.runs(), 1);
        // The rows below those read first are there, in order, with the first screen as it was.
        QCOMPARE(w->grdDate->rows(), 10001);
        QCOMPARE(w->grdDate->textMatrix(10000, 0), QStringLiteral("T10000"));
        QCOMPARE(w->grdDate->topRow(), 1);
        QCOMPARE(gridRow(w->grdDate, 0)[0], QStringLiteral("Track*"));
        QCOMPARE(w->grdWeek->rows(), 10001);
        QCOMPARE(w->grdWeek->textMatrix(9000, 0), QStringLiteral("T09000"));
    }

    // Before the tracks are counted the user may already go to the last one: the count is
    // taken there and then.
    void lastTrackReachedBeforeTheCount()
    {
        GridFixture p(kManyTracks);
        auto *w = p.open<frmTGrid>("mnuTrackGrid");
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral(" Tracks (Grid)"));
        w->grdDate->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w->grdDate, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(w->grdDate->row(), 10000);
        QCOMPARE(w->grdDate->textMatrix(w->grdDate->row(), 0), QStringLiteral("T10000"));
        QVERIFY(w->grdDate->rowIsVisible(10000));
        QCOMPARE(w->caption(), QStringLiteral(" Tracks (Grid)  - (10000 Tracks)"));
    }

    // The user scrolls and picks a track before the tracks are counted: the count that
    // follows leaves the grid where it was, on the track picked.
    void trackPickedBeforeTheCountStaysPicked()
    {
        GridFixture p(kManyTracks);
        auto *w = p.open<frmTGrid>("mnuTrackGrid");
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral(" Tracks (Grid)"));
        FlexGrid *g = w->grdDate;
        g->setTopRow(200);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(203, 2)).center());
        QCOMPARE(w->caption(), QStringLiteral(" Tracks (Grid)"));
        QCOMPARE(g->currentIndex().row(), 203);
        QVERIFY(g->selectionModel()->isRowSelected(203, {}));
        QTRY_COMPARE(w->caption(), QStringLiteral(" Tracks (Grid)  - (10000 Tracks)"));
        QCOMPARE(g->model()->rowCount(), 10001);
        QCOMPARE(g->topRow(), 200);
        QCOMPARE(g->currentIndex().row(), 203);
        QVERIFY(g->selectionModel()->isRowSelected(203, {}));
        QCOMPARE(g->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(g->textMatrix(203, 0), QStringLiteral("T00203"));
    }

    // Another window adds a track before the grid's tracks are counted: the grid reads its
    // rows again and its caption counts the new track, then and after the event loop has run.
    void changeBeforeTheCountLeavesNoStaleCaption()
    {
        GridFixture p(kManyTracks);
        auto *w = p.open<frmTGrid>("mnuTrackGrid");
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral(" Tracks (Grid)"));
        QVERIFY(App().CatalogDatabase.exec(
            QStringLiteral("INSERT INTO Tracks (Title, Artist) VALUES ('A Late One', 'Bo')")));
        ChangeNotices::instance().deliverPending();
        QTRY_COMPARE(w->caption(), QStringLiteral(" Tracks (Grid)  - (10001 Tracks)"));
        // What the event loop brings next, brought now rather than after a while: the grid
        // paints the rows it shows and serves what its painting left queued.
        w->grdDate->viewport()->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(w->caption(), QStringLiteral(" Tracks (Grid)  - (10001 Tracks)"));
        QCOMPARE(w->grdDate->textMatrix(1, 0), QStringLiteral("A Late One"));
        QCOMPARE(w->grdDate->rows(), 10002);
        QCOMPARE(w->grdDate->textMatrix(10001, 0), QStringLiteral("T10000"));
    }

    // The tracks are counted aside, on a connection and a thread of their own, while the
    // window goes on; the count is right when it comes, and the rows below follow it.
    void countComesFromAReaderOfItsOwn()
    {
        GridFixture p(kManyTracks);
        const TableCounts counts(App().CatalogDatabase, QStringLiteral("Tracks"));
        auto *w = p.open<frmTGrid>("mnuTrackGrid");
        QVERIFY(w);
        QTRY_COMPARE(w->caption(), QStringLiteral(" Tracks (Grid)  - (10000 Tracks)"));
        QCOMPARE(counts.runs(), 1);
        QCOMPARE(counts.runsOnTheCatalogsConnection(), 0);
        QVERIFY(TableCounts::ranOnAnotherThread());
        QCOMPARE(w->grdDate->model()->rowCount(), 10001);
        QCOMPARE(w->grdDate->textMatrix(10000, 0), QStringLiteral("T10000"));
    }

    // A change another window makes is followed, and the tracks are counted again only
    // when tracks came or went: a title changed keeps the count, and a change to another
    // table reaches the grid not at all.
    void followingAChangeRecountsOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("write");
        QTest::addColumn<int>("recounts");
        QTest::addColumn<int>("tracks");
        QTest::addColumn<QString>("firstTitle");
        QTest::newRow("a title changed") << "UPDATE Tracks SET Title = 'A New Name' WHERE ID = 5000" << 0 << 10000
                                         << "A New Name";
        QTest::newRow("an album added") << "INSERT INTO Albums (Title) VALUES ('Another')" << 0 << 10000 << "T00001";
        QTest::newRow("a track added") << "INSERT INTO Tracks (Title, Artist) VALUES ('A Late One', 'Bo')" << 1 << 10001
                                       << "A Late One";
        QTest::newRow("a track deleted") << "DELETE FROM Tracks WHERE ID = 1" << 1 << 9999 << "T00002";
    }

    void followingAChangeRecountsOnlyWhatChanged()
    {
        QFETCH(QString, write);
        QFETCH(int, recounts);
        QFETCH(int, tracks);
        QFETCH(QString, firstTitle);
        GridFixture p(kManyTracks);
        const TableCounts counts(App().CatalogDatabase, QStringLiteral("Tracks"));
        auto *w = p.open<frmTGrid>("mnuTrackGrid");
        QVERIFY(w);
        QTRY_COMPARE(w->caption(), QStringLiteral(" Tracks (Grid)  - (10000 Tracks)"));
        QVERIFY(App().CatalogDatabase.exec(write));
        ChangeNotices::instance().deliverPending();
        QCOMPARE(w->grdDate->textMatrix(1, 0), firstTitle);
        // Read again without a count where none is due: none is left for later either.
        QCOMPARE(w->datDate->gridCountPending(), recounts > 0);
        const QString caption = QStringLiteral(" Tracks (Grid)  - (%1 Tracks)").arg(tracks);
        QTRY_COMPARE(w->caption(), caption);
        QCOMPARE(counts.runs(), 1 + recounts);
        QCOMPARE(w->grdDate->rows(), tracks + 1);
        QCOMPARE(w->grdDate->textMatrix(tracks, 0), QStringLiteral("T10000"));
        QCOMPARE(counts.runs(), 1 + recounts);
    }

    // Another order of the same tracks takes the count it had: the caption stays and the
    // tracks are not counted again.
    void aSortKeepsTheCount()
    {
        GridFixture p(kManyTracks);
        const TableCounts counts(App().CatalogDatabase, QStringLiteral("Tracks"));
        auto *w = p.open<frmTGrid>("mnuTrackGrid");
        QVERIFY(w);
        QTRY_COMPARE(w->caption(), QStringLiteral(" Tracks (Grid)  - (10000 Tracks)"));
        p.sortBy(QStringLiteral("Title"), false);
        w->cmdSort->click();
        QVERIFY(!w->datDate->gridCountPending());
        QCOMPARE(w->grdDate->textMatrix(1, 0), QStringLiteral("T10000"));
        QCOMPARE(w->grdDate->rows(), 10001);
        QCOMPARE(w->grdDate->textMatrix(10000, 0), QStringLiteral("T00001"));
        QCOMPARE(w->caption(), QStringLiteral(" Tracks (Grid)  - (10000 Tracks)"));
        QCOMPARE(counts.runs(), 1);
    }

    // A selection shows the rows plain SQLite finds, in the same order, and their count: its
    // first screen at once (and the count with it when the rows are fewer than a screen), the
    // rest and the count once the window has painted it. One that finds nothing leaves the
    // grid as it was.
    void selectionShowsWhatPlainSQLiteFinds_data()
    {
        QTest::addColumn<bool>("albums");
        QTest::addColumn<Typed>("typed");
        QTest::addColumn<QString>("plain");
        const auto title = [](const char *text, const char *op) {
            return Typed{QStringLiteral("txtTitle"), QStringLiteral("cboTitleCriteria"), QString::fromLatin1(text),
                         QString::fromLatin1(op)};
        };
        const auto artist = [](const char *text, const char *op) {
            return Typed{QStringLiteral("txtArtist"), QStringLiteral("cboArtistCriteria"), QString::fromLatin1(text),
                         QString::fromLatin1(op)};
        };
        QTest::newRow("title contains") << false << title("night", "Contains") << "Title LIKE '%night%'";
        QTest::newRow("title begins with") << false << title("night", "Begins with") << "Title LIKE 'night%'";
        QTest::newRow("title begins with an s") << false << title("sun", "Begins with") << "Title LIKE 'sun%'";
        QTest::newRow("artist begins with") << false << artist("the h", "Begins with") << "Artist LIKE 'the h%'";
        QTest::newRow("artist contains, rare") << false << artist("smith", "Contains") << "Artist LIKE '%smith%'";
        QTest::newRow("artist contains, common") << false << kSonInArtist << "Artist LIKE '%son%'";
        QTest::newRow("chart position less than") << false
                                                  << Typed{QStringLiteral("txtPosition"), QStringLiteral("cboPosition"),
                                                           QStringLiteral("11"), QStringLiteral("Is less than")}
                                                  << "Chart < 11";
        QTest::newRow("nothing") << false << title("zqx", "Contains") << "Title LIKE '%zqx%'";
        QTest::newRow("album title contains") << true << title("night", "Contains") << "Title LIKE '%night%'";
    }

    void selectionShowsWhatPlainSQLiteFinds()
    {
        QFETCH(bool, albums);
        QFETCH(Typed, typed);
        QFETCH(QString, plain);
        GridFixture p(kSelectable);
        const QString table = albums ? QStringLiteral("Albums") : QStringLiteral("Tracks");
        Form *w = albums ? static_cast<Form *>(p.open<frmAGrid>("mnuAlbumGrid"))
                         : static_cast<Form *>(p.open<frmTGrid>("mnuTrackGrid"));
        QVERIFY(w);
        FlexGrid *g = albums ? static_cast<frmAGrid *>(w)->grdDate : static_cast<frmTGrid *>(w)->grdDate;
        QPushButton *select = albums ? static_cast<frmAGrid *>(w)->cmdSelect : static_cast<frmTGrid *>(w)->cmdSelect;
        const QString plural = albums ? QStringLiteral("Albums") : QStringLiteral("Tracks");
        const QString all = GridKit::countCaption(plural, int(plainIds(App().CatalogPathAndName, table, "1").size()));
        QTRY_COMPARE(w->caption(), all);
        const QList<qint64> expected = plainIds(App().CatalogPathAndName, table, plain);
        selectTyped(p, albums ? QStringLiteral("frmAlbumSelect") : QStringLiteral("frmTrackSelect"), typed);
        select->click();
        if (expected.isEmpty()) {
            QCOMPARE(p.messages.texts(),
                     QStringList{QStringLiteral("The database holds no records that match the selected criteria.")});
            QCOMPARE(w->caption(), all);
            QCOMPARE(g->rows(), int(plainIds(App().CatalogPathAndName, table, "1").size()) + 1);
            return;
        }
        QVERIFY(p.messages.shown.isEmpty());
        // The first screen, before anything else is read.
        const int atHand = g->model()->rowCount() - 1;
        QCOMPARE(atHand, int(qMin(expected.size(), qsizetype(g->rowsInView()))));
        QCOMPARE(gridIds(g, atHand), expected.mid(0, atHand));
        const QString counted = GridKit::countCaption(plural, int(expected.size()));
        QCOMPARE(w->caption(), expected.size() > atHand ? QStringLiteral(" %1 (Grid)").arg(plural) : counted);
        QTRY_COMPARE(w->caption(), counted);
        QCOMPARE(g->model()->rowCount(), int(expected.size()) + 1);
        QCOMPARE(gridIds(g, int(expected.size())), expected);
        QCOMPARE(g->rowData(int(expected.size()) + 1), QVariant());
    }

    // The window paints the first screen of a selection before its rows are counted; the
    // rest is read aside, on a reader and a thread of its own, and the count follows.
    void selectionPaintsItsFirstScreenBeforeTheCount()
    {
        GridFixture p(kSelectable);
        auto *w = p.open<frmTGrid>("mnuTrackGrid");
        QVERIFY(w);
        QTRY_COMPARE(w->caption(), QStringLiteral(" Tracks (Grid)  - (6000 Tracks)"));
        const QList<qint64> expected = plainIds(App().CatalogPathAndName, QStringLiteral("Tracks"),
                                                "Artist LIKE '%son%'");
        QVERIFY(expected.size() > w->grdDate->rowsInView());
        const TableCounts counts(App().CatalogDatabase, QStringLiteral("Tracks"));
        FirstScreen first;
        const auto painted = noteFirstScreen(w, counts, first, false);
        selectTyped(p, QStringLiteral("frmTrackSelect"), kSonInArtist, [&painted] { painted->arm(); });
        w->cmdSelect->click();
        QTRY_VERIFY(painted->painted());
        QCOMPARE(first.caption, QStringLiteral(" Tracks (Grid)"));
        QCOMPARE(first.countsBefore, 0);
        // The first screen stands at the top, row 1 in view, as does the scroll bar.
        QCOMPARE(first.topRow, 1);
        QCOMPARE(first.scrolled, 0);
        QCOMPARE(
            first.firstTitle,
            p.db().scalar(QStringLiteral("SELECT Title FROM Tracks WHERE ID = ?"), {expected.first()})->toString());
        QTRY_COMPARE(w->caption(), GridKit::countCaption(QStringLiteral("Tracks"), int(expected.size())));
        QCOMPARE(counts.runs(), 1);
        QCOMPARE(counts.runsOnTheCatalogsConnection(), 0);
        QVERIFY(TableCounts::ranOnAnotherThread());
        QCOMPARE(gridIds(w->grdWeek, int(expected.size())), expected);
    }

    // The user picks a track on a selection's first screen before its rows are counted: the
    // count that follows leaves the grid where it was, on the track picked.
    void placeKeptWhenTheSelectionsCountArrives()
    {
        GridFixture p(kSelectable);
        auto *w = p.open<frmTGrid>("mnuTrackGrid");
        QVERIFY(w);
        QTRY_VERIFY(!w->datDate->gridCountPending());
        const QList<qint64> expected = plainIds(App().CatalogPathAndName, QStringLiteral("Tracks"),
                                                "Artist LIKE '%son%'");
        selectTyped(p, QStringLiteral("frmTrackSelect"), kSonInArtist);
        w->cmdSelect->click();
        QVERIFY(w->datDate->gridCountPending());
        FlexGrid *g = w->grdDate;
        const int picked = g->rowsInView() / 2;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(picked, 2)).center());
        QVERIFY(w->datDate->gridCountPending());
        QCOMPARE(g->currentIndex().row(), picked);
        const int top = g->topRow();
        QTRY_COMPARE(w->caption(), GridKit::countCaption(QStringLiteral("Tracks"), int(expected.size())));
        QCOMPARE(g->model()->rowCount(), int(expected.size()) + 1);
        QCOMPARE(g->topRow(), top);
        QCOMPARE(g->currentIndex().row(), picked);
        QCOMPARE(g->row(), picked);
        QVERIFY(g->selectionModel()->isRowSelected(picked, {}));
        QCOMPARE(g->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(g->rowData(picked).toLongLong(), expected[picked - 1]);
        // The keyboard goes on from there, past the rows read first.
        g->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(g->row(), int(expected.size()));
        QCOMPARE(g->rowData(g->row()).toLongLong(), expected.last());
    }

    // A grid scrolled to its last row shows the last rows of what a new selection or order
    // brings, the view and its scroll bar at their end: never cut back to the rows read first.
    void aGridAtItsLastRowStaysAtTheLastOfTheNewRows_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("plain");
        QTest::newRow("a selection") << "frmTrackSelect"
                                     << "Artist LIKE '%son%'";
        QTest::newRow("a selection of every track") << "frmTrackSelect"
                                                    << "1";
        QTest::newRow("an order") << "frmSort"
                                  << "1";
    }

    void aGridAtItsLastRowStaysAtTheLastOfTheNewRows()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, plain);
        GridFixture p(kSelectable);
        auto *w = p.open<frmTGrid>("mnuTrackGrid");
        QVERIFY(w);
        QTRY_COMPARE(w->caption(), QStringLiteral(" Tracks (Grid)  - (6000 Tracks)"));
        FlexGrid *g = w->grdDate;
        g->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(g->row(), 6000);
        const int found = int(plainIds(App().CatalogPathAndName, QStringLiteral("Tracks"), plain).size());
        QVERIFY(found > g->rowsInView());
        if (dialog == QLatin1String("frmSort")) {
            p.sortBy(QStringLiteral("Artist"), false);
            w->cmdSort->click();
        } else {
            selectTyped(p, dialog,
                        plain == QLatin1String("1")
                            ? Typed{QStringLiteral("txtTitle"), QStringLiteral("cboTitleCriteria"), {}, {}}
                            : kSonInArtist);
            w->cmdSelect->click();
        }
        QTRY_COMPARE(w->caption(), GridKit::countCaption(QStringLiteral("Tracks"), found));
        QCOMPARE(g->model()->rowCount(), found + 1);
        QVERIFY(g->rowIsVisible(found));
        QCOMPARE(g->verticalScrollBar()->value(), g->verticalScrollBar()->maximum());
    }

    void findInTheDateLayout_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("row");
        QTest::newRow("album") << "Album"
                               << "two" << 3;
        QTest::newRow("recorded as") << "Recorded As..."
                                     << "lee" << 4;
        QTest::newRow("chart date") << "Chart Date"
                                    << "02/1970" << 2;
        QTest::newRow("track") << "Track"
                               << "STOP" << 3;
    }

    void findInTheDateLayout()
    {
        QFETCH(QString, item);
        QFETCH(QString, value);
        QFETCH(int, row);
        GridFixture p(kTracks);
        auto *w = p.open<frmTGrid>("mnuTrackGrid");
        p.searchFor(item, value);
        w->cmdFind->click();
        QCOMPARE(p.offered, TrackGrid::searchItems(false));
        QCOMPARE(w->grdDate->row(), row);
    }
};

SONDRILLA_TEST(TrackGridTest)
#include "TrackGridTest.moc"
