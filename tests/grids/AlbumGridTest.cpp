/*
 * Drives the album grid form end to end through a GridFixture that seeds a catalogue database,
 * opens forms by their menu names, runs scripted dialogs and records every message box. Each slot
 * builds its own fixture, so no database, flag or open window carries over between slots. A slot
 * opens the grid, acts on it with clicks, keys, menu triggers or scripted dialogs, then checks
 * grid cells, generated SQL text, geometry in twips and the messages shown. Dialog scripts such as
 * sortBy, selectWith and searchFor are set before the click that opens the dialog.
 * App().GridShowsChartWeek is set before opening to choose between the chart-date and chart-week
 * layouts.
 */
#include "GridFixture.h"
#include "common/FileFaults.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "grids/frmAGrid.h"
#include "platform/db/ChangeNotices.h"
#include "platform/forms/Twips.h"
#include "platform/grid/GridBinding.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Five albums with every grid column filled for the first, one album without tracks, a
// title with a quote, a chart date and week; tracks for albums 1 and 2.
const QString kAlbums = QStringLiteral(R"(
    INSERT INTO Albums (ID, Title, Artist, Category, Medium, Chart, ChartDate, ChartWeek, ChartYear, Sound, Video,
                        CatalogNumber, Condition, Rating, ReplacementCost, Label, YearReleased, CountryReleased,
                        Location, Loan)
    VALUES (1, 'Love Songs', 'Ann Adams', 'Pop', 'CD', 12, '1999-05-06', 18, '99', 's.wav', 'v.avi', 'X-1', 'Mint',
            '****', 12.5, 'Decca', 1999, 'UK', 'Shelf A', 1),
           (2, 'blue lovers', 'Bob Brown', 'Jazz', 'LP', 3, '1970-02-26', 9, '70', NULL, NULL, NULL, NULL, '**',
            8, NULL, 1970, NULL, NULL, 0),
           (3, 'Zebra', 'Cy Carter', 'Rock', 'CD', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
            1985, NULL, NULL, 0),
           (4, 'O''Brien Live', 'Dee Dawson', 'Folk', 'Tape', 40, '1985-01-01', 1, '85', NULL, NULL, NULL, NULL, NULL,
            NULL, NULL, 1985, NULL, NULL, 0),
           (12, 'Middle', 'Eve Ellis', 'Pop', 'CD', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
            NULL, NULL, NULL, 0);
    INSERT INTO Tracks (Album, Title, Artist, RecordedAs, Position, Side, Minutes, Seconds)
    VALUES (1, 'Second', 'Ann Adams', 'AA', 2, 'A', 3, 5), (1, 'First', 'Ann Adams', NULL, 1, 'B', 10, 45),
           (1, 'Always', 'Guest', NULL, 3, 'A', 2, NULL), (2, 'Solo', 'Bob Brown', NULL, 1, 'A', 4, 0);
)");

// Column 2 holds the album title in both layouts. The tests compare it directly with lists of
// titles, so it serves as the row order as shown.
QStringList titles(const FlexGrid *g) { return gridColumn(g, 2); }

// The headings that carry the sort mark.
QStringList marked(const FlexGrid *g)
{
    // The sort mark is a trailing '*' on a heading. The list is empty when the current order's key
    // has no marked heading, as with the Artist order.
    QStringList out;
    for (const QString &h : gridRow(g, 0))
        if (h.endsWith(u'*'))
            out << h;
    return out;
}

// Row 0 is the heading row. Some tests click it on purpose to check that it chooses no album.
void clickRow(FlexGrid *g, int row)
{
    // Clicks the centre of the row's title cell in viewport coordinates. A row scrolled out of
    // view would give a point outside the viewport.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 2)).center());
}

// The form's host is its MDI subwindow. Making it active runs the form's activation handling,
// which the layout test depends on.
void activate(Form *w) { Forms::runtime().mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(w->host())); }

// Expected geometries are written in twips and converted here, so the comparisons match the pixel
// geometry the form computes.
QRect twipsRect(int left, int top, int width, int height) { return Twips::rect(left, top, width, height); }

// Another window's change to the tracks, delivered.
void noticeTracksChanged(const QString &path)
{
    // Only the Tracks table is named. Panes that follow track changes react, and nothing about
    // albums is announced.
    CatalogChanges changes;
    changes.path = path;
    changes.addTable(QStringLiteral("Tracks"));
    ChangeNotices::instance().post(changes);
    // Delivering at once runs every listener before the caller's next assertion, so no event loop
    // turn is needed.
    ChangeNotices::instance().deliverPending();
}

} // namespace

// Each slot is a complete scenario on a fresh fixture. Data-driven slots pair a _data table with
// QFETCH rows of the same column names and types.
class AlbumGridTest : public QObject
{
    Q_OBJECT

private slots:
    void opensEveryAlbumByTitle()
    {
        GridFixture p(kAlbums);
        // The status text is set before opening and compared afterwards, to show that loading the
        // grid restores it.
        p.main()->setStatusText(QStringLiteral("Catalog: here"));
        auto *w = p.open<frmAGrid>("mnuAlbumGrid");
        QVERIFY(w);
        // The caption carries a leading space and the album count. The same count text appears in
        // lblTotal.
        QCOMPARE(w->caption(), QStringLiteral(" Albums (Grid)  - (5 Albums)"));
        QCOMPARE(w->lblTotal->text(), QStringLiteral("(5 Albums)"));
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: here"));
        // No busy cursor may be left over once loading has finished.
        QVERIFY(!QApplication::overrideCursor());
        // This slot never sets the week flag, so the chart-date frame is the one shown.
        QVERIFY(w->fraDate->isVisible());
        QVERIFY(!w->fraWeek->isVisible());
        // The headings of the layout's columns, the title's marked by the first order.
        QCOMPARE(gridRow(w->grdDate, 0), layoutHeadings(AlbumGrid::layout(false, 0), w->datDate->gridQuery().order));
        QCOMPARE(marked(w->grdDate), QStringList{"Album*"});
        // The title order ignores case. 'b' sorts before 'L', 'M', 'O' and 'Z', so "blue lovers"
        // comes first, whereas plain byte order would put upper-case 'L' ahead of 'b'.
        QCOMPARE(titles(w->grdDate), (QStringList{"blue lovers", "Love Songs", "Middle", "O'Brien Live", "Zebra"}));
        // Each of the album's values under its column, as the grid shows it.
        const GridQuery &dated = w->datDate->gridQuery();
        // Row 2 is Love Songs because blue lovers takes row 1. ChartDate 1999-05-06 shows as
        // day/month/year, 06/05/1999. ChartWeek and ChartYear belong to the other layout, so they
        // are absent here.
        const QStringList loveSongs{"ID=1",
                                    "Loan=1",
                                    "Title=Love Songs",
                                    "Artist=Ann Adams",
                                    "Category=Pop",
                                    "Medium=CD",
                                    "Chart=12",
                                    "ChartDate=06/05/1999",
                                    "Sound=s.wav",
                                    "Video=v.avi",
                                    "CatalogNumber=X-1",
                                    "Condition=Mint",
                                    "Rating=****",
                                    "ReplacementCost=12.5",
                                    "Label=Decca",
                                    "YearReleased=1999",
                                    "CountryReleased=UK",
                                    "Location=Shelf A"};
        QCOMPARE(cellsLike(loveSongs, w->grdDate, dated, 2), loveSongs);
        // The row's data slot holds the album ID, 1 for Love Songs, rather than the shown text.
        QCOMPARE(w->grdDate->rowData(2).toLongLong(), 1);
        const QStringList charted{"Chart=12", "ChartWeek=18", "ChartYear=99"};
        // The week grid is filled as well, even while hidden, on the same row order, so row 2 is
        // Love Songs there too.
        QCOMPARE(cellsLike(charted, w->grdWeek, w->datWeek->gridQuery(), 2), charted);
        // Widths, heading height and alignments as laid out; the current cell on the headings.
        QCOMPARE(w->grdDate->columnWidth(2), Twips::textToPx(2300, w->grdDate->font()));
        QCOMPARE(w->grdDate->rowHeight(0), Twips::toPx(450));
        // The ID column is exactly as wide as five characters of the form's font.
        QCOMPARE(w->grdDate->columnWidth(0), w->fontMetrics().horizontalAdvance(QStringLiteral("12345")));
        // Reads the alignment that the model reports for row 1 of the named column.
        const auto alignment = [&](const char *column) {
            return w->grdDate->model()
                ->index(1, dated.columnOf(QString::fromLatin1(column)))
                .data(Qt::TextAlignmentRole)
                .value<Qt::Alignment>();
        };
        QCOMPARE(alignment("ReplacementCost"), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(alignment("Chart"), Qt::AlignHCenter | Qt::AlignVCenter);
        // The current cell starts on the heading row, in the last column, so no album is chosen at
        // open.
        QCOMPARE(w->grdDate->row(), 0);
        QCOMPARE(w->grdDate->col(), w->grdDate->cols() - 1);
        // The main window shows Select and Sort for it, and the Select button.
        QVERIFY(p.main()->menu(QStringLiteral("mnuData"))->menuAction()->isVisible());
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuSelect"))->isEnabled());
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuFirst"))->isVisible());
        QVERIFY(!w->cmdNext->isEnabled());
    }

    void emptyOrSingleCatalog_data()
    {
        // "rows" is the seeding SQL. An empty "caption" marks the case where no window may open.
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("caption");
        QTest::newRow("no album") << QString() << QString();
        QTest::newRow("one album") << QStringLiteral("INSERT INTO Albums (Title) VALUES ('Only');")
                                   << QStringLiteral(" Albums (Grid)  - (1 Albums)");
    }

    void emptyOrSingleCatalog()
    {
        QFETCH(QString, rows);
        QFETCH(QString, caption);
        // A null row string becomes an empty script, so no albums are inserted at all.
        GridFixture p(rows.isNull() ? QStringLiteral("") : rows);
        p.main()->setStatusText(QStringLiteral("Catalog: before"));
        auto *w = p.open<frmAGrid>("mnuAlbumGrid");
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: before"));
        QVERIFY(!QApplication::overrideCursor());
        // With no albums the open is refused. There is no form, one information box with its
        // title, and the Data menu stays hidden.
        if (caption.isEmpty()) {
            QVERIFY(!w);
            QVERIFY(!Forms::runtime().find(QStringLiteral("frmAGrid")));
            QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("The database holds no records for Albums.")});
            QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
            QCOMPARE(p.messages.shown[0].title, QStringLiteral("SONDRILLA"));
            QVERIFY(!p.main()->menu(QStringLiteral("mnuData"))->menuAction()->isVisible());
        } else {
            QVERIFY(w);
            QCOMPARE(w->caption(), caption);
            QCOMPARE(w->lblTotal->text(), QStringLiteral("(1 Albums)"));
            // A single album opens quietly, with no box shown.
            QVERIFY(p.messages.shown.isEmpty());
        }
    }

    void layoutFollowsTheFlagOnActivation()
    {
        GridFixture p(kAlbums);
        // The flag is read when the grid opens, so it must be set before p.open to get the week
        // layout first.
        App().GridShowsChartWeek = true;
        auto *w = p.open<frmAGrid>("mnuAlbumGrid");
        QVERIFY(w);
        QVERIFY(w->fraWeek->isVisible());
        QVERIFY(!w->fraDate->isVisible());
        const QStringList weekHeadings = gridRow(w->grdWeek, 0);
        // Both layouts share one query order, so the date grid's order is used for the week
        // headings.
        QCOMPARE(weekHeadings, layoutHeadings(AlbumGrid::layout(true, 0), w->datDate->gridQuery().order));
        // Positions 6 to 8 hold Chart, Week and Year in the week layout. A second "Year" heading
        // also appears elsewhere in that layout.
        QCOMPARE(weekHeadings.mid(6, 3), (QStringList{"Chart", "Week", "Year"}));
        QCOMPARE(weekHeadings.count(QStringLiteral("Year")), 2);
        const QStringList charted{"Chart=40", "ChartWeek=1", "ChartYear=85"};
        // Row 4 is O'Brien Live, with chart 40, week 1 and year '85'.
        QCOMPARE(cellsLike(charted, w->grdWeek, w->datWeek->gridQuery(), 4), charted);
        // The options change the flag while the grid is open: the other layout shows at the
        // next activation, on the same rows, with no new query.
        auto *other = p.open<frmAGrid>("mnuAlbumGrid");
        App().GridShowsChartWeek = false;
        // The row source is captured to show that the layout switch runs no new query.
        const auto rowsBefore = w->grdDate->rowSource();
        activate(w);
        QCOMPARE(Forms::runtime().activeChild(), w);
        QVERIFY(w->fraDate->isVisible());
        QVERIFY(!w->fraWeek->isVisible());
        // The row source is unchanged, so no new query ran.
        QCOMPARE(w->grdDate->rowSource(), rowsBefore);
        // Both grids show the same rows, and each is parked back on its heading row.
        QCOMPARE(titles(w->grdDate), titles(w->grdWeek));
        QCOMPARE(w->grdDate->row(), 0);
        QCOMPARE(w->grdWeek->row(), 0);
        QVERIFY(other->isLoaded());
    }

    void sortOrdersBothLayouts_data()
    {
        // "key" is the item picked in the sort dialog and "orderBy" the clause expected from it.
        // "first" holds the leading titles only, and "marks" the marked headings on the date grid.
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QString>("orderBy");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("marks");
        QTest::newRow("album descending")
            << "Album" << false << " ORDER BY Title Desc"
            << QStringList{"Zebra", "O'Brien Live", "Middle", "Love Songs", "blue lovers"} << QStringList{"Album*"};
        // Artist order runs Ann, Bob, Cy, Dee, Eve, giving the titles listed. No heading carries a
        // mark.
        QTest::newRow("artist: no mark") << "Artist" << true << " ORDER BY Artist"
                                         << QStringList{"Love Songs", "blue lovers", "Zebra", "O'Brien Live", "Middle"}
                                         << QStringList{};
        QTest::newRow("id descending") << "ID" << false << " ORDER BY ID Desc"
                                       << QStringList{"Middle", "O'Brien Live", "Zebra", "blue lovers", "Love Songs"}
                                       << QStringList{"ID*"};
        // Only three titles are compared. The two albums without a chart date come after the dated
        // ones in this order.
        QTest::newRow("chart date, latest first")
            << "Chart Date" << false << " ORDER BY ChartDate Desc"
            << QStringList{"Love Songs", "O'Brien Live", "blue lovers"} << QStringList{"Date*"};
        // Numeric order gives 40, 12, 3, which is O'Brien Live, Love Songs, blue lovers. Text
        // order would give "40", "3", "12" and put blue lovers second.
        QTest::newRow("chart position as numbers")
            << "Chart Position" << false << " ORDER BY Chart Desc"
            << QStringList{"O'Brien Live", "Love Songs", "blue lovers"} << QStringList{"Chart*"};
        // Middle has no year released and sorts first in ascending order, ahead of 1970 (blue
        // lovers).
        QTest::newRow("year released") << "Year Released" << true << " ORDER BY YearReleased"
                                       << QStringList{"Middle", "blue lovers"} << QStringList{"Year*"};
        // With an empty key the order stays Title ascending, as at open.
        QTest::newRow("emptied key keeps the order")
            << "" << false << " ORDER BY Title" << QStringList{"blue lovers", "Love Songs"} << QStringList{"Album*"};
    }

    void sortOrdersBothLayouts()
    {
        QFETCH(QString, key);
        QFETCH(bool, ascending);
        QFETCH(QString, orderBy);
        QFETCH(QStringList, first);
        QFETCH(QStringList, marks);
        GridFixture p(kAlbums);
        auto *w = p.open<frmAGrid>("mnuAlbumGrid");
        // The tracks box is checked first, so the test can show that the requery unchecks it.
        w->chkTracks->setChecked(true);
        p.sortBy(key, ascending);
        // Goes through the main window's menu rather than the form's button, so the menu must
        // reach the active grid.
        p.trigger(QStringLiteral("mnuSort")); // the Data menu reaches the active grid
        QCOMPARE(p.ran[QStringLiteral("frmSort")], 1);
        QCOMPARE(w->OrderByText(), orderBy);
        // Each layout keeps its own select text but ends with the same ORDER BY clause.
        QCOMPARE(w->DateGridSql(), AlbumGrid::query(false).selectText() + orderBy);
        QCOMPARE(w->WeekGridSql(), AlbumGrid::query(true).selectText() + orderBy);
        QCOMPARE(titles(w->grdDate).mid(0, first.size()), first);
        QCOMPARE(titles(w->grdWeek), titles(w->grdDate));
        QCOMPARE(marked(w->grdDate), marks);
        // The week layout has no chart-date column, so it shows no mark when sorting by date.
        QCOMPARE(marked(w->grdWeek), marks.contains(QStringLiteral("Date*")) ? QStringList{} : marks);
        QVERIFY(!w->chkTracks->isChecked()); // every re-query hides the tracks
        QVERIFY(w->grdDateTracks->isHidden());
        // The sort dialog has been unloaded once the sort returns.
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmSort")));
    }

    void selectionReplacesTheRowsShown()
    {
        GridFixture p(kAlbums);
        auto *w = p.open<frmAGrid>("mnuAlbumGrid");
        // Sorting Album descending first shows that a later selection keeps the order chosen.
        p.sortBy(QStringLiteral("Album"), false);
        w->cmdSort->click();
        // Scripts the selection dialog to put a title and a criterion into its boxes when it next
        // opens.
        const auto typed = [&p](const QString &title, const QString &op) {
            p.selectWith(QStringLiteral("frmAlbumSelect"), [title, op](Form *d) {
                d->findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(title);
                d->findChild<QComboBox *>(QStringLiteral("cboTitleCriteria"))->setEditText(op);
            });
        };
        // "LOV" with Contains matches Love Songs and blue lovers, regardless of case.
        typed(QStringLiteral("LOV"), QStringLiteral("Contains"));
        w->chkTracks->setChecked(true);
        w->cmdSelect->click();
        // Both layouts narrowed, in the order chosen before; the count follows.
        QCOMPARE(titles(w->grdDate), (QStringList{"Love Songs", "blue lovers"}));
        QCOMPARE(titles(w->grdWeek), (QStringList{"Love Songs", "blue lovers"}));
        QCOMPARE(w->caption(), QStringLiteral(" Albums (Grid)  - (2 Albums)"));
        QCOMPARE(w->lblTotal->text(), QStringLiteral("(2 Albums)"));
        // The title goes in as a bound parameter, with only the placeholder in the WHERE text.
        QCOMPARE(w->WhereText(), QStringLiteral(" WHERE jetlike(Title, ?)"));
        QVERIFY(!w->chkTracks->isChecked());
        // A typed quote is a value like any other.
        typed(QStringLiteral(" o'b "), QStringLiteral("Contains"));
        p.trigger(QStringLiteral("mnuSelect"));
        QCOMPARE(titles(w->grdDate), QStringList{"O'Brien Live"});
        // No match: one box, and the rows, count and caption stay.
        typed(QStringLiteral("zzz"), QStringLiteral("Begins with"));
        w->cmdSelect->click();
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("The database holds no records that match the selected criteria.")});
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        QCOMPARE(titles(w->grdDate), QStringList{"O'Brien Live"});
        QCOMPARE(w->lblTotal->text(), QStringLiteral("(1 Albums)"));
        // Closed: nothing changes. OK with no criterion: every album again.
        p.cancel(QStringLiteral("frmAlbumSelect"), "cmdClose");
        w->cmdSelect->click();
        QCOMPARE(titles(w->grdDate), QStringList{"O'Brien Live"});
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmAlbumSelect")));
        // An empty title removes the criterion. All five albums return (six rows with the
        // heading), the WHERE text is empty, and the only box shown in the whole slot is the
        // earlier no-match one.
        typed(QString(), QStringLiteral("Contains"));
        w->cmdSelect->click();
        QCOMPARE(w->grdDate->rows(), 6);
        QCOMPARE(w->WhereText(), QString());
        QCOMPARE(p.messages.shown.size(), 1);
    }

    // A chart date typed as "mm/yy" in the selection dialog means the whole month.
    void chartDateCriteriaTakeWholeMonths_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // "from" and "to" are typed as four digits, mmyy.
        QTest::addColumn<QStringList>("expected"); // sorted titles; none: the no-match message
        // "0599" means May 1999, which matches Love Songs on 1999-05-06.
        QTest::newRow("equal: any day of the month") << "Is equal to"
                                                     << "0599"
                                                     << "" << QStringList{"Love Songs"};
        // The upper bound runs to the end of May 1999, so a 6 May date still counts.
        QTest::newRow("between: to the last day of the second month") << "Is between"
                                                                      << "0199"
                                                                      << "0599" << QStringList{"Love Songs"};
        QTest::newRow("between one month") << "Is between"
                                           << "0270"
                                           << "0270" << QStringList{"blue lovers"};
        // After February 1970 means from 1 March 1970, which takes the 1985 and 1999 albums.
        QTest::newRow("after: from the next month") << "Is after"
                                                    << "0270"
                                                    << "" << QStringList{"Love Songs", "O'Brien Live"};
        // Before January 1985 means before 1985-01-01, so O'Brien Live, charted that very day, is
        // excluded.
        QTest::newRow("before: before its first day") << "Is before"
                                                      << "0185"
                                                      << "" << QStringList{"blue lovers"};
        // No album charted in June 1985, so the no-match box is expected.
        QTest::newRow("equal to a month with none") << "Is equal to"
                                                    << "0685"
                                                    << "" << QStringList{};
    }
    void chartDateCriteriaTakeWholeMonths()
    {
        QFETCH(QString, op);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, expected);
        GridFixture p(kAlbums);
        auto *w = p.open<frmAGrid>("mnuAlbumGrid");
        p.selectWith(QStringLiteral("frmAlbumSelect"), [=](Form *d) {
            // Everything is typed with keys, so the focus moves between the criterion list and the
            // date boxes are exercised.
            auto *list = d->findChild<QComboBox *>(QStringLiteral("cboDate"));
            list->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(list, op);
            QCOMPARE(list->currentText(), op);
            // Return moves the focus from the list to the first date box.
            QTest::keyClick(list, Qt::Key_Return); // on to the from box
            QTest::keyClicks(QApplication::focusWidget(), from);
            if (!to.isEmpty()) // the last digit moved the focus on to the open to box
                QTest::keyClicks(QApplication::focusWidget(), to);
        });
        w->cmdSelect->click();
        if (expected.isEmpty()) {
            QCOMPARE(p.messages.texts(),
                     QStringList{QStringLiteral("The database holds no records that match the selected criteria.")});
            // Six rows means the heading plus the five albums shown before the failed selection.
            QCOMPARE(w->grdDate->rows(), 6); // the rows shown before stay
            return;
        }
        // On failure, the message texts are printed to help diagnose it.
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QStringList shown = titles(w->grdDate);
        // Only the set of titles matters here, not their order.
        shown.sort();
        QCOMPARE(shown, expected);
        QCOMPARE(titles(w->grdWeek).size(), expected.size());
    }

    void categoryWithAQuoteIsSelected()
    {
        // The default fixture loads the sample catalogue, which holds 46 albums.
        GridFixture p; // the sample catalogue
        auto *w = p.open<frmAGrid>("mnuAlbumGrid");
        QCOMPARE(w->lblTotal->text(), QStringLiteral("(46 Albums)"));
        p.selectWith(QStringLiteral("frmAlbumSelect"), [](Form *d) {
            auto *cats = d->findChild<QComboBox *>(QStringLiteral("cboCats"));
            // The category contains quotes, and it is picked from the list rather than typed.
            cats->setCurrentIndex(cats->findText(QStringLiteral("Rock 'n' Roll")));
        });
        w->cmdSelect->click();
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(w->lblTotal->text(), QStringLiteral("(1 Albums)"));
        QCOMPARE(w->grdDate->textMatrix(1, w->datDate->gridQuery().columnOf(QStringLiteral("Category"))),
                 QStringLiteral("Rock 'n' Roll"));
        // The category reaches the query as a parameter value with its quotes intact.
        QCOMPARE(w->WhereParams(), QVariantList{QStringLiteral("Rock 'n' Roll")});
    }

    void tracksPaneListsTheClickedAlbum()
    {
        GridFixture p(kAlbums);
        auto *w = p.open<frmAGrid>("mnuAlbumGrid");
        QVERIFY(w->grdDateTracks->isHidden());
        // A click on an album while the pane is hidden checks the box and shows both the tracks
        // grid and the bar.
        clickRow(w->grdDate, 2); // Love Songs
        QVERIFY(w->chkTracks->isChecked());
        QVERIFY(!w->grdDateTracks->isHidden());
        QVERIFY(!w->picDate->isHidden());
        // The tooltip names the action the box will take next.
        QCOMPARE(w->chkTracks->toolTip(), QStringLiteral(" Use to Hide Tracks Grid "));
        // Tracks are ordered by title at first, so Track carries the mark.
        QCOMPARE(gridRow(w->grdDateTracks, 0),
                 (QStringList{"", "Track*", "Artist", "Recorded As...", "Side", "Pos.", "Mins.", "Secs."}));
        // Column 0 numbers the rows in three digits. A NULL seconds value shows as blank.
        QCOMPARE(gridRow(w->grdDateTracks, 1), (QStringList{"001", "Always", "Guest", "", "A", "3", "2", ""}));
        // Seconds are padded to two digits, so 5 shows as "05".
        QCOMPARE(gridRow(w->grdDateTracks, 3), (QStringList{"003", "Second", "Ann Adams", "AA", "A", "2", "3", "05"}));
        // The current cell is placed on the first track's title.
        QCOMPARE(w->grdDateTracks->row(), 1);
        QCOMPARE(w->grdDateTracks->col(), 1);
        QCOMPARE(w->grdDateTracks->columnWidth(0), Twips::textToPx(400, w->grdDateTracks->font()));
        QCOMPARE(w->grdDateTracks->model()->index(1, 6).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignRight | Qt::AlignVCenter);
        // The pane halves the frame: album grid above, bar, tracks below.
        QCOMPARE(w->grdDate->geometry(), twipsRect(0, 0, 8085, 2377));
        QCOMPARE(w->picDate->geometry(), twipsRect(0, 2378, 8085, 60));
        QCOMPARE(w->grdDateTracks->geometry(), twipsRect(0, 2439, 8085, 2316));
        // The order box counts at the next click only.
        w->chkAlphaTracks->setChecked(false);
        QCOMPARE(gridColumn(w->grdDateTracks, 1), (QStringList{"Always", "First", "Second"}));
        clickRow(w->grdDate, 2);
        // Without alphabetical order, tracks come by side and then position: A2 Second, A3 Always,
        // B1 First. Side carries the mark.
        QCOMPARE(gridColumn(w->grdDateTracks, 1), (QStringList{"Second", "Always", "First"}));
        QCOMPARE(gridRow(w->grdDateTracks, 0).mid(1, 4), (QStringList{"Track", "Artist", "Recorded As...", "Side*"}));
        // An album without tracks: the headings alone, no message.
        clickRow(w->grdDate, 3);
        QCOMPARE(w->grdDateTracks->rows(), 1);
        QVERIFY(w->TracksRecordset().isEmpty());
        QVERIFY(p.messages.shown.isEmpty());
        // Hidden: the albums take the frame again and the tracks are gone.
        clickRow(w->grdDate, 1);
        // blue lovers has one track, so the pane shows two rows.
        QCOMPARE(w->grdDateTracks->rows(), 2);
        w->chkTracks->setChecked(false);
        QVERIFY(w->grdDateTracks->isHidden());
        QVERIFY(w->picDate->isHidden());
        // The album grid takes the whole 4755 twip frame again, and the track rows are cleared.
        QCOMPARE(w->grdDate->geometry(), twipsRect(0, 0, 8085, 4755));
        QCOMPARE(w->grdDateTracks->rows(), 1);
        QCOMPARE(w->chkTracks->toolTip(), QStringLiteral(" Use to Display Tracks Grid "));
        w->chkTracks->setChecked(true);
        // Checking the box again shows the pane but lists nothing until the next album click.
        QCOMPARE(w->grdDateTracks->rows(), 1);
    }

    // The tracks taken away by another program after the grid opened: a click on an album
    // says the catalogue cannot be read, never lists the album as one without tracks.
    void aTracksPaneThatCannotBeReadIsSaid()
    {
        GridFixture p(kAlbums);
        auto *w = p.open<frmAGrid>("mnuAlbumGrid");
        // The table is moved away after the grid opened, so the failure comes on the click, not at
        // open.
        QVERIFY(takeTableAway(p.db().path(), QStringLiteral("Tracks")));
        clickRow(w->grdDate, 2); // Love Songs, which has tracks
        QVERIFY2(p.messages.toldUnreadable(QStringLiteral("Tracks")), qPrintable(p.messages.texts().join(u'|')));
        // The pane shows only its heading row, and the form stays open.
        QCOMPARE(w->grdDateTracks->rows(), 1);
        QVERIFY(Forms::runtime().find(QStringLiteral("frmAGrid")));
    }

    // The pane lists an album's tracks, then its tracks or the albums are taken away: the
    // next change to the tracks the pane follows says once that the catalogue cannot be
    // read, and the pane keeps its rows until it can be read again.
    void aTracksPaneFollowingAChangeThatCannotBeReadIsSaid_data()
    {
        // "table" names the table moved away, either the pane's own table or the albums.
        QTest::addColumn<QString>("table");
        QTest::newRow("tracks") << "Tracks";
        QTest::newRow("albums") << "Albums";
    }
    void aTracksPaneFollowingAChangeThatCannotBeReadIsSaid()
    {
        QFETCH(QString, table);
        GridFixture p(kAlbums);
        auto *w = p.open<frmAGrid>("mnuAlbumGrid");
        clickRow(w->grdDate, 2); // Love Songs
        // The listing is kept to check that the pane keeps these rows while the table is away.
        const QStringList listed = gridColumn(w->grdDateTracks, 1);
        QCOMPARE(listed, (QStringList{"Always", "First", "Second"}));
        QVERIFY(takeTableAway(p.db().path(), table));
        // The notice makes the pane reread the tracks, which fails while the table is away.
        noticeTracksChanged(p.db().path());
        QVERIFY2(p.messages.toldUnreadable(table), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(gridColumn(w->grdDateTracks, 1), listed);
        // While the table stays away, the notices that follow say nothing more and the pane
        // keeps its rows; once another program puts it back, the next notice lists the
        // tracks as they are now.
        for (int i = 0; i < 2; ++i)
            noticeTracksChanged(p.db().path());
        QVERIFY2(p.messages.toldUnreadable(table), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(gridColumn(w->grdDateTracks, 1), listed);
        // Clearing the messages means the check after the restore sees only what that notice
        // produces.
        p.messages.clear();
        // A separate connection renames Away back, which shows where the table was moved, and
        // changes one title so the refresh can be seen.
        QVERIFY(otherConnection(p.db().path(),
                                QStringLiteral("ALTER TABLE Away RENAME TO %1; UPDATE Tracks SET Title = 'Encore' "
                                               "WHERE Title = 'Always'")
                                    .arg(table)
                                    .toUtf8()
                                    .constData()));
        noticeTracksChanged(p.db().path());
        QVERIFY2(p.messages.texts().isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        // Encore now sorts first, ahead of First and Second.
        QCOMPARE(gridColumn(w->grdDateTracks, 1), (QStringList{"Encore", "First", "Second"}));
    }

    void aClickOnTheHeadingRowListsNoAlbumsTracks()
    {
        // The heading row is no album: its "ID" cell names none, and no track comes up for
        // it (track 1, "Second", is the one whose album number equals its own ID).
        GridFixture p(kAlbums);
        auto *w = p.open<frmAGrid>("mnuAlbumGrid");
        const QStringList headings = gridRow(w->grdDate, 0);
        const QStringList albums = titles(w->grdDate);
        const QStringList trackHeadings{"", "Track*", "Artist", "Recorded As...", "Side", "Pos.", "Mins.", "Secs."};
        // With the pane hidden, a click on the headings opens it over no track.
        clickRow(w->grdDate, 0);
        QVERIFY(w->chkTracks->isChecked());
        QVERIFY(!w->grdDateTracks->isHidden());
        QCOMPARE(w->grdDateTracks->rows(), 1);
        QCOMPARE(gridRow(w->grdDateTracks, 0), trackHeadings);
        QVERIFY(w->TracksRecordset().isEmpty());
        // After an album's tracks, the headings clear them: no album is chosen.
        clickRow(w->grdDate, 2); // Love Songs
        // Four rows means the heading plus Love Songs' three tracks.
        QCOMPARE(w->grdDateTracks->rows(), 4);
        clickRow(w->grdDate, 0);
        QCOMPARE(w->grdDateTracks->rows(), 1);
        QCOMPARE(gridRow(w->grdDateTracks, 0), trackHeadings);
        QVERIFY(w->TracksRecordset().isEmpty());
        // Clicks on the heading row leave the album grid's headings and rows unchanged.
        QCOMPARE(gridRow(w->grdDate, 0), headings);
        QCOMPARE(titles(w->grdDate), albums);
        QVERIFY(p.messages.shown.isEmpty());
    }

    void clickedAlbumStaysInViewWhenThePaneOpens()
    {
        // Sixty albums, A01 to A60, each with one track, so there are more rows than the view can
        // hold.
        GridFixture p(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
                                     "INSERT INTO Albums (ID, Title) SELECT i, printf('A%02d', i) FROM n;"
                                     "INSERT INTO Tracks (Album, Title) SELECT ID, 'Track of ' || Title FROM Albums;"));
        auto *w = p.open<frmAGrid>("mnuAlbumGrid");
        FlexGrid *g = w->grdDate;
        // Row 1 is the first scrolling row under the fixed heading.
        QCOMPARE(g->topRow(), 1);
        // Finds the last row in view. It must be beyond row 5, so that halving the grid would hide
        // it.
        int last = 1;
        while (g->rowIsVisible(last + 1))
            ++last;
        QVERIFY(last > 5);
        // Halving the album grid would hide the row clicked: it becomes the second row
        // shown, under the heading, which stays in view.
        clickRow(g, last);
        QVERIFY(w->chkTracks->isChecked());
        // The top row becomes last - 1, so the clicked row sits right under it, second in view.
        QCOMPARE(g->topRow(), last - 1);
        QVERIFY(g->rowIsVisible(last));
        QVERIFY(g->rowIsVisible(0));
        // A row still in view after the halving does not scroll.
        g->setTopRow(1);
        w->chkTracks->setChecked(false);
        clickRow(g, 2);
        QCOMPARE(g->topRow(), 1);
    }

    void longTrackListsWidenTheNumberColumn()
    {
        // One album with 1000 tracks. Seconds cycle through 0 to 59.
        GridFixture p(
            QStringLiteral("INSERT INTO Albums (ID, Title) VALUES (1, 'Box Set');"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                           "INSERT INTO Tracks (Album, Title, Seconds) SELECT 1, printf('T%04d', i), i % 60 FROM n;"));
        auto *w = p.open<frmAGrid>("mnuAlbumGrid");
        clickRow(w->grdDate, 1);
        QCOMPARE(w->grdDateTracks->rows(), 1001);
        // The row number grows to four digits at track 1000.
        QCOMPARE(w->grdDateTracks->textMatrix(1000, 0), QStringLiteral("1000"));
        // With four digits the number column widens from 400 to 600 twips.
        QCOMPARE(w->grdDateTracks->columnWidth(0), Twips::textToPx(600, w->grdDateTracks->font()));
    }

    void barDroppedOnAGridDividesTheFrame()
    {
        GridFixture p(kAlbums);
        auto *w = p.open<frmAGrid>("mnuAlbumGrid");
        w->chkTracks->setChecked(true);
        // Let go over the album grid 67 pixels (1005 twips) below its top.
        const QPoint onAlbums = w->picDate->mapFromGlobal(w->grdDate->mapToGlobal(QPoint(20, 67)));
        QTest::mousePress(w->picDate, Qt::LeftButton, {}, QPoint(5, 2));
        QTest::mouseRelease(w->picDate, Qt::LeftButton, {}, onAlbums);
        // The bar's top goes to the drop point, 1005 twips. The album grid ends one twip above,
        // and the tracks grid starts under the bar at 1065.
        QCOMPARE(w->picDate->geometry(), twipsRect(0, 1005, 8085, 60));
        QCOMPARE(w->grdDate->geometry(), twipsRect(0, 0, 8085, 1004));
        QCOMPARE(w->grdDateTracks->geometry(), twipsRect(0, 1065, 8085, 4755 - 1066));
        // On the tracks grid the bar's lower edge lands on the point.
        w->grdDateTracks->dropControl(w->picDate, QPoint(0, 20));
        QCOMPARE(w->picDate->geometry(), twipsRect(0, 1065 + 300 - 60, 8085, 60));
        QCOMPARE(w->grdDate->geometry(), twipsRect(0, 0, 8085, 1304));
        // At the album grid's top edge, past the tracks grid, or on anything else: no change.
        const QRect before = w->picDate->geometry();
        w->grdDate->dropControl(w->picDate, QPoint(0, 0));
        w->grdDateTracks->dropControl(w->picDate, QPoint(0, w->grdDateTracks->height() + 1));
        QTest::mousePress(w->picDate, Qt::LeftButton, {}, QPoint(5, 2));
        QTest::mouseRelease(w->picDate, Qt::LeftButton, {},
                            w->picDate->mapFromGlobal(w->cmdClose->mapToGlobal(QPoint(3, 3))));
        QCOMPARE(w->picDate->geometry(), before);
        // A resize puts the bar back just above the middle.
        w->resizeTwips(10005, 7005);
        QCOMPARE(w->fraDate->geometry(), twipsRect(168, 168, 9555, 5500));
        QCOMPARE(w->grdDate->geometry(), twipsRect(0, 0, 9555, 2688));
        QCOMPARE(w->picDate->geometry(), twipsRect(0, 2689, 9555, 60));
        QCOMPARE(w->grdDateTracks->geometry(), twipsRect(0, 2750, 9555, 2750));
    }

    void resizeKeepsTheMinimumAndMovesTheButtons()
    {
        GridFixture p(kAlbums);
        auto *w = p.open<frmAGrid>("mnuAlbumGrid");
        // 8505 by 6195 twips is the form's size at open.
        QCOMPARE(w->widthTwips(), 8505);
        QCOMPARE(w->heightTwips(), 6195);
        const QSize frame = w->host()->size() - w->size();
        // A resize below that size is held at 8505 by 6195.
        w->resizeTwips(5000, 4000);
        QCOMPARE(w->widthTwips(), 8505);
        QCOMPARE(w->heightTwips(), 6195);
        // The MDI host's frame margin is unchanged, so the host was resized along with the form.
        QCOMPARE(w->host()->size() - w->size(), frame); // the window's frame followed
        w->resizeTwips(10005, 7005);
        // With the pane closed, both frames sit at 150,150 and the album grid fills its frame.
        QCOMPARE(w->fraDate->geometry(), twipsRect(150, 150, 9585, 5565));
        QCOMPARE(w->fraWeek->geometry(), twipsRect(150, 150, 9585, 5565));
        QCOMPARE(w->grdDate->geometry(), twipsRect(0, 0, 9585, 5565));
        // The button panel moves down with the new height.
        QCOMPARE(w->pnlButtons->geometry(), twipsRect(1575, 5820, 8265, 735));
    }

    void findLooksDownTheColumnShown()
    {
        GridFixture p(kAlbums);
        auto *w = p.open<frmAGrid>("mnuAlbumGrid");
        // Scripts the search dialog to pick the Album item and the value "LOVE".
        p.searchFor(QStringLiteral("Album"), QStringLiteral("LOVE"));
        w->cmdFind->click();
        QCOMPARE(p.searchCaption, QStringLiteral(" Search Grid (ALBUMS)"));
        // Album Artist is the item selected when the dialog opens, before the script changes it.
        QCOMPARE(p.chosenAtOpen, QStringLiteral("Album Artist"));
        // The items the grid offers in its layout, in the list's alphabetical order.
        QStringList items = AlbumGrid::searchItems(false);
        items.sort(Qt::CaseInsensitive);
        QCOMPARE(p.offered, items);
        // The match ignores case and takes the first row containing "LOVE", which is blue lovers.
        QCOMPARE(w->grdDate->row(), 1); // blue lovers
        QVERIFY(w->grdDate->selectionModel()->isRowSelected(1, {}));
        QVERIFY(w->cmdNext->isEnabled());
        QCOMPARE(w->window()->focusWidget(), w->cmdNext); // where the focus goes back to
        QCOMPARE(w->SearchField, QStringLiteral("Album"));
        w->cmdNext->click();
        QCOMPARE(w->grdDate->row(), 2); // Love Songs
        // Past the last match: restart from the top, or stop.
        p.messages.answer(Vb::Yes);
        w->cmdNext->click();
        QCOMPARE(p.messages.texts().last(), QStringLiteral("No further Album found with a Album of 'LOVE'.\n"
                                                           "Do you wish to re-start from the top of the grid?"));
        QCOMPARE(p.messages.shown.last().flags, Vb::YesNo | Vb::Question | Vb::DefaultButton1);
        // Yes restarts from the top and finds blue lovers again.
        QCOMPARE(w->grdDate->row(), 1);
        // A clicked row becomes the starting point for Next.
        clickRow(w->grdDate, 3); // Next goes on below the row clicked
        p.messages.answer(Vb::No);
        w->cmdNext->click();
        // No leaves the current row where it is and disables Next.
        QCOMPARE(w->grdDate->row(), 3);
        QVERIFY(!w->cmdNext->isEnabled());
        // Every box raised had an answer queued, so none went unanswered.
        QVERIFY(p.messages.unexpected.isEmpty());
    }

    // Select, Find, then Tab into the grid and Down, from the keyboard: the view keeps the
    // columns that say which album a row is, and the row reached is in view.
    void keysAfterAFindKeepTheFirstColumnsInView_data()
    {
        QTest::addColumn<bool>("week");
        QTest::newRow("chart-date layout") << false;
        QTest::newRow("chart-week layout") << true;
    }
    void keysAfterAFindKeepTheFirstColumnsInView()
    {
        QFETCH(bool, week);
        // Every text column is filled, so the grid is wider than its view.
        GridFixture p(QStringLiteral(R"(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60)
            INSERT INTO Albums (ID, Title, Artist, Category, Medium, Label, Location)
                SELECT i, printf('Album %02d', i), 'Ann Adams', 'Pop', 'CD', 'Decca', 'Shelf A' FROM n;
        )"));
        App().GridShowsChartWeek = week;
        auto *w = p.open<frmAGrid>("mnuAlbumGrid");
        QVERIFY(w);
        FlexGrid *g = week ? w->grdWeek : w->grdDate;
        QVERIFY(g->horizontalScrollBar()->maximum() > 0); // more columns than the view shows
        p.selectWith(QStringLiteral("frmAlbumSelect"), [](Form *d) {
            d->findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Album"));
        });
        // Alt+S runs Select. The "Album" title matches all sixty albums, giving 61 rows with the
        // heading.
        Keys::alt('S');
        QCOMPARE(g->rows(), 61);
        p.searchFor(QStringLiteral("Album"), QStringLiteral("Album 40"));
        // Alt+F runs Find, and "Album 40" lands on row 40.
        Keys::alt('F');
        QCOMPARE(g->row(), 40);
        // Tab must reach the grid from where the Find left the focus.
        QVERIFY(Keys::tabTo(g));
        Keys::press(Qt::Key_Down);
        QCOMPARE(g->textMatrix(g->row(), 2), QStringLiteral("Album 41"));
        QVERIFY(g->rowIsVisible(g->row()));
        // ID, Album and Album Artist in view, from the left edge.
        QCOMPARE(g->horizontalScrollBar()->value(), g->horizontalScrollBar()->minimum());
        for (int c = 0; c <= 3; ++c)
            QVERIFY2(g->columnViewportPosition(c) + g->columnWidth(c) <= g->viewport()->width(),
                     qPrintable(QString::number(c)));
        QVERIFY(p.messages.shown.isEmpty());
    }

    void findVariants_data()
    {
        QTest::addColumn<bool>("week");
        // "item" is the search dialog's item and "value" the text typed. "row" is the row found,
        // and "next" the expected state of Next.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("next");
        // "1" finds ID 1 in row 2 and is not taken for a part of 12.
        QTest::newRow("an ID is compared whole") << false << "Album ID"
                                                 << "1" << 2 << false;
        QTest::newRow("an ID of two digits") << false << "Album ID"
                                             << "12" << 3 << false;
        QTest::newRow("loan marker") << false << "Loan Marker"
                                     << "1" << 2 << true;
        // Dates are matched on their displayed text, so "/1985" finds 01/01/1985 in row 4.
        QTest::newRow("chart date as shown") << false << "Chart Date"
                                             << "/1985" << 4 << true;
        QTest::newRow("chart year, week layout") << true << "Chart Year"
                                                 << "85" << 4 << true;
        // Lower-case "uk" finds Love Songs' "UK".
        QTest::newRow("country, week layout") << true << "Country"
                                              << "uk" << 2 << true;
        // "**" first matches blue lovers in row 1, ahead of Love Songs' "****".
        QTest::newRow("rating") << false << "Rating"
                                << "**" << 1 << true;
    }

    void findVariants()
    {
        QFETCH(bool, week);
        QFETCH(QString, item);
        QFETCH(QString, value);
        QFETCH(int, row);
        QFETCH(bool, next);
        GridFixture p(kAlbums);
        App().GridShowsChartWeek = week;
        auto *w = p.open<frmAGrid>("mnuAlbumGrid");
        p.searchFor(item, value);
        w->cmdFind->click();
        FlexGrid *searched = week ? w->grdWeek : w->grdDate;
        QCOMPARE(searched->row(), row);
        QCOMPARE(w->cmdNext->isEnabled(), next);
        // Chart Week is offered only in the week layout, and Chart Date only in the date layout.
        QCOMPARE(p.offered.contains(QStringLiteral("Chart Week")), week);
        QCOMPARE(p.offered.contains(QStringLiteral("Chart Date")), !week);
    }

    void findThatFailsAsksForAnotherSearch()
    {
        GridFixture p(kAlbums);
        auto *w = p.open<frmAGrid>("mnuAlbumGrid");
        p.searchFor(QStringLiteral("Album"), QStringLiteral("Love"));
        w->cmdFind->click();
        QVERIFY(w->cmdNext->isEnabled());
        // Yes opens the dialog again; cancelling it keeps what the last Find found.
        p.searchFor(QStringLiteral("Label"), QStringLiteral("zzz"));
        p.messages.answer(Vb::Yes);
        int opened = 0;
        // Keeps the script that searchFor stored, so the wrapper can run it for the first opening
        // only.
        const auto again = p.scripts[QStringLiteral("frmSGrid")];
        // The first opening fills in Label "zzz". The reopening after Yes is cancelled.
        p.scripts[QStringLiteral("frmSGrid")] = [&](Form *d) {
            if (++opened == 1)
                again(d);
            else
                d->findChild<QAbstractButton *>(QStringLiteral("cmdCancel"))->click();
        };
        w->cmdFind->click();
        QCOMPARE(opened, 2);
        // One box is shown, for the failed search. Cancelling the reopened dialog shows none.
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("No Album found with a Label of 'zzz'.\n"
                                                                "Do you wish to make another search?")});
        // The failed search's item stays recorded, and Next is disabled.
        QCOMPARE(w->SearchField, QStringLiteral("Label"));
        QVERIFY(!w->cmdNext->isEnabled());
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmSGrid")));
        // No: the search ends there.
        p.searchFor(QStringLiteral("Medium"), QStringLiteral("DAT"));
        p.messages.answer(Vb::No);
        w->cmdFind->click();
        // No ends the search after the second box, without reopening the dialog.
        QCOMPARE(p.messages.shown.size(), 2);
        QCOMPARE(w->SearchText, QStringLiteral("DAT"));
        QVERIFY(!w->cmdNext->isEnabled());
    }

    void gridsKeepTheirOwnStateAndClose()
    {
        GridFixture p(kAlbums);
        auto *first = p.open<frmAGrid>("mnuAlbumGrid");
        auto *second = p.open<frmAGrid>("mnuAlbumGrid");
        // Each menu open creates a new window.
        QVERIFY(first != second);
        p.sortBy(QStringLiteral("ID"), true);
        second->cmdSort->click();
        QCOMPARE(second->OrderByText(), QStringLiteral(" ORDER BY ID"));
        // Sorting the second grid leaves the first one's order and rows untouched.
        QCOMPARE(first->OrderByText(), QStringLiteral(" ORDER BY Title"));
        QCOMPARE(titles(first->grdDate).first(), QStringLiteral("blue lovers"));
        // The QPointer clears when the form is deleted. QTRY waits, since closing completes later
        // in the event loop.
        QPointer<frmAGrid> closing(second);
        QTest::keyClick(second, Qt::Key_Escape);
        QTRY_VERIFY(!closing);
        // The remaining grid becomes active, so the Data menu stays shown.
        QTRY_COMPARE(Forms::runtime().activeChild(), first);
        QVERIFY(p.main()->menu(QStringLiteral("mnuData"))->menuAction()->isVisible());
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuSort"))->isEnabled());
        first->cmdClose->click();
        QTRY_VERIFY(!Forms::runtime().find(QStringLiteral("frmAGrid")));
        // Once the last grid closes, the Data menu is hidden and Select is disabled.
        QVERIFY(!p.main()->menu(QStringLiteral("mnuData"))->menuAction()->isVisible());
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuSelect"))->isEnabled());
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so the moc output for it is included
// after the class.
SONDRILLA_TEST(AlbumGridTest)
#include "AlbumGridTest.moc"
