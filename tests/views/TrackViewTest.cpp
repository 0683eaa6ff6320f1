/*
 * Drives the tracks view through its fixture. The all-titles and letter buttons fill the outline,
 * a click on a title fills the grid, and resizing or resetting changes the column widths. The
 * tests also check that a long letter loads page by page as the list scrolls and that the view
 * goes once no track is left.
 */
#include "ViewsFixture.h"
#include "common/TestMain.h"

#include "views/frmTrackView.h"

#include <QScrollBar>

namespace {

// River appears in three cases and should show as one title; chart values and one date are set so
// the grid's formatting can be checked.
const QString kTracks = QStringLiteral(R"(
    INSERT INTO Albums (ID, Title, Artist, Medium) VALUES (1, 'Blue', 'Joni Mitchell', 'LP'),
        (2, 'Covers', 'Various', 'CD');
    INSERT INTO Tracks (ID, Album, Title, Artist, Chart, ChartDate) VALUES
        (1, 1, 'River', 'Joni Mitchell', 12, '1971-06-22'), (2, 1, 'RIVER', 'Joni Mitchell', NULL, NULL),
        (3, 2, 'river', 'Sarah McLachlan', 3, NULL), (4, 2, 'Case of You', 'Diana Krall', NULL, NULL);
)");

struct TrackViewFixture : ViewFixture<frmTrackView>
{
    // Opens the view through the mnuViewTracks menu item on a catalogue made from the given rows.
    explicit TrackViewFixture(const QString &rows = kTracks) : ViewFixture(rows, "mnuViewTracks") {}
};

} // namespace

class TrackViewTest : public QObject
{
    Q_OBJECT

private slots:
    void aTitleShowsEveryTrackBearingIt()
    {
        TrackViewFixture p;
        QVERIFY(p.v);
        QCOMPARE(p.v->grp[26]->toolTip(), QStringLiteral("  Use to Show All Tracks in List "));
        QCOMPARE(headings(p.v->Grid1),
                 (QStringList{"", "Album*", "Med.", "Artist (Track)", "Chart", "Date", "Artist (Album)"}));
        // grp[26] is the button whose tooltip offers all tracks; its click lists every title and
        // sets the starting column widths.
        p.v->grp[26]->click();
        QCOMPARE(colWidths(p.v), (QList<int>{400, 1500, 600, 1500, 600, 530, 1500}));
        p.v->Outline1->setItemExpanded(indexOf(p.v->Outline1, QStringLiteral("R")), true);
        const int r = indexOf(p.v->Outline1, QStringLiteral("R"));
        QCOMPARE(p.v->Outline1->list(r + 1).toLower(), QStringLiteral("river")); // once, whatever the case
        QCOMPARE(p.v->Outline1->indent(r + 2), 1);
        clickItem(p.v->Outline1, r + 1);
        // Rows carry a three-digit number, then album, medium, track artist, chart, day/month/year
        // date and album artist.
        QCOMPARE(gridRows(p.v->Grid1), (QStringList{"001|Blue|LP|Joni Mitchell|12|22/06/1971|Joni Mitchell",
                                                    "002|Blue|LP|Joni Mitchell|||Joni Mitchell",
                                                    "003|Covers|CD|Sarah McLachlan|3||Various"}));
        // Chart cells are centred and date cells right-aligned.
        const QModelIndex chart = p.v->Grid1->model()->index(1, 4);
        QCOMPARE(chart.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHCenter, Qt::AlignHCenter);
        const QModelIndex date = p.v->Grid1->model()->index(1, 5);
        QCOMPARE(date.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight, Qt::AlignRight);
    }

    void resizeSharesTheGridUntilTheNextReset()
    {
        TrackViewFixture p;
        // After the resize, columns 1 and 3 each take half the grid's width less 400, by the same
        // shareOfGrid checked in OutlineGeometryTest.
        p.v->resizeTwips(12000, 7005);
        const int share = shareOfGrid(p.v->twipsGeometry(p.v->Grid1).width(), 2, 400);
        QCOMPARE(colWidths(p.v), (QList<int>{400, share, 600, share, 600, 530, 1500}));
        // The button panel's top follows the new height: 7005 − 405 − 1250 + 228 = 5578.
        QCOMPARE(p.v->twipsGeometry(p.v->pnlButtons).y(), 7005 - 405 - 1250 + 228);
        // grp[17] is the letter R; pressing it puts column 1 back to its 1500 start.
        p.v->grp[17]->click();
        QCOMPARE(p.v->colWidthTwips(1), 1500);
    }

    void aWideFillKeepsItsNumberColumnUntilReset()
    {
        // A thousand Loop tracks make the row numbers four digits long.
        TrackViewFixture p(kTracks + QStringLiteral(R"(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)
                INSERT INTO Tracks (Album, Title) SELECT 2, 'Loop' FROM n;
        )"));
        pick(p.v->Outline1, QStringLiteral("L"), QStringLiteral("Loop"));
        // 1000 rows give 600, as numberColumnWidth(1000, 400) does; the one-row pick after it
        // keeps 600 until cmdExpand resets it to 400.
        QCOMPARE(p.v->colWidthTwips(0), 600);
        pick(p.v->Outline1, QStringLiteral("C"), QStringLiteral("Case of You"));
        QCOMPARE(gridRows(p.v->Grid1), QStringList{"001|Covers|CD|Diana Krall|||Various"});
        QCOMPARE(p.v->colWidthTwips(0), 600);
        p.v->cmdExpand->click();
        QCOMPARE(p.v->colWidthTwips(0), 400);
    }

    void aLongLetterShowsEveryTitleAsTheListIsScrolled()
    {
        // More titles under "L" than a page holds: the list shows the first page at once and
        // the rest as the user scrolls, in order, each once; in the tree "M" follows them all.
        TrackViewFixture p(kTracks + QStringLiteral(R"(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 450)
            INSERT INTO Tracks (Album, Title) SELECT 1, printf('Love %03d', i) FROM n;
            INSERT INTO Tracks (Album, Title) VALUES (1, 'LOVE 007'), (2, 'Moon');
        )"));
        QVERIFY(p.v);
        QStringList loves;
        for (int i = 1; i <= 450; ++i)
            loves << QStringLiteral("Love %1").arg(i, 3, 10, QChar(u'0'));
        // Scrolls to the bottom ten times and lets events run after each, so the list can take in
        // further pages.
        const auto scrollToEnd = [&p] {
            for (int i = 0; i < 10; ++i) {
                p.v->Outline1->verticalScrollBar()->setValue(p.v->Outline1->verticalScrollBar()->maximum());
                QCoreApplication::processEvents();
            }
        };

        // grp[11] is L; right after the press the list holds exactly one page.
        p.v->grp[11]->click(); // "L"
        QCOMPARE(p.v->Outline1->listCount(), Outline::kPageSize);
        scrollToEnd();
        // LOVE 007 merges with Love 007, so after scrolling the list is the 450 titles, each once.
        QCOMPARE(listTexts(p.v->Outline1), loves);

        p.v->grp[26]->click();
        p.v->Outline1->setItemExpanded(indexOf(p.v->Outline1, QStringLiteral("L")), true);
        p.v->Outline1->setItemExpanded(indexOf(p.v->Outline1, QStringLiteral("M")), true);
        scrollToEnd();
        const QStringList tree = listTexts(p.v->Outline1);
        const qsizetype l = tree.indexOf(QStringLiteral("L"));
        QCOMPARE(tree.mid(l + 1, loves.size()), loves);
        QCOMPARE(tree.mid(l + 1 + loves.size(), 2), (QStringList{"M", "Moon"}));
    }

    void closesWhenNoTitleIsLeft()
    {
        TrackViewFixture p;
        // QPointer turns null if the view is deleted, so the check below holds whether the view
        // goes by deletion or by unloading.
        QPointer<frmTrackView> v(p.v);
        QVERIFY(p.db().exec(QStringLiteral("DELETE FROM Tracks")));
        p.v->grp[26]->click();
        QCOMPARE(p.messages.texts(), QStringList{"The database contains no Tracks to view."});
        QVERIFY(!v || !v->isLoaded());
        QVERIFY(!p.windowMenuShown());
    }
};

SONDRILLA_TEST(TrackViewTest)
#include "TrackViewTest.moc"
