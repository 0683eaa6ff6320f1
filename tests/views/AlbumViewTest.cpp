/*
 * Drives frmAlbumView through ViewFixture, built from seed SQL rows and a menu entry name, and
 * checks what the user sees. The left list Outline1 starts as a tree of letters plus Others, and a
 * letter's albums are read only when that letter opens. The grp letter buttons switch the list to
 * one letter's albums, and grp[26] switches it back to the tree. Picking an album fills Grid1 with
 * its numbered tracks. Other cases cover the Expand/Collapse button, dragging the Picture1 bar,
 * resizing, column widths and two views open at once.
 */
#include "ViewsFixture.h"
#include "common/BidiOrder.h"
#include "common/TestMain.h"

#include "platform/forms/Twips.h"
#include "views/frmAlbumView.h"

#include <QFrame>

namespace {

// Six albums: two under K that differ only in case, two titled Blue, one whose title starts with a
// digit so it files under Others, and album 6 with no tracks.
const QString kAlbums = QStringLiteral(R"(
    INSERT INTO Albums (ID, Title, Artist, Medium) VALUES
        (1, 'Kind of Blue', 'Miles Davis', 'CD'), (2, 'kind of magic', 'Queen', 'LP'),
        (3, '1969', 'Nina Simone', 'LP'), (4, 'Blue', 'Joni', 'CD'), (5, 'Blue', 'Nina Simone', 'MC'),
        (6, 'Empty Album', 'Nobody', 'CD');
    INSERT INTO Tracks (ID, Album, Title, Artist) VALUES
        (1, 1, 'So What', 'Miles Davis'), (2, 1, 'Freddie Freeloader', 'Miles Davis'),
        (3, 1, 'Blue in Green', 'Bill Evans'), (4, 4, 'River', 'Joni'), (5, 5, 'River', 'Nina Simone'),
        (6, 2, 'One Vision', 'Queen');
)");

// This is album 1's outline line: the title, then the artist and ID in parentheses, the form every
// album line in these tests takes.
const QString kKindOfBlue = QStringLiteral("Kind of Blue (Artist: Miles Davis - ID: 1)");

struct AlbumViewFixture : ViewFixture<frmAlbumView>
{
    // Rows default to the full catalogue; tests that need a narrower one pass their own SQL.
    explicit AlbumViewFixture(const QString &rows = kAlbums) : ViewFixture(rows, "mnuViewAlbums") {}
};

} // namespace

class AlbumViewTest : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheLetterTree()
    {
        AlbumViewFixture p;
        QVERIFY(p.v && p.v->isVisible());
        QCOMPARE(p.v->caption(), QStringLiteral(" Albums (View)"));
        // The view opens at 9210 by 6195 twips, and the resize tests show that smaller sizes
        // spring back to it.
        QCOMPARE(p.v->widthTwips(), 9210);
        QCOMPARE(p.v->heightTwips(), 6195);
        QVERIFY(p.windowMenuShown());
        // The letters and "Others", every one collapsed and nothing under them read yet.
        QStringList letters;
        for (char c = 'A'; c <= 'Z'; ++c)
            letters << QString(QChar(c));
        QCOMPARE(listTexts(p.v->Outline1), letters + QStringList{"Others"});
        // Index 10 is K, which holds albums; index 0 is A, which holds none, so only K reports
        // sub-items.
        QVERIFY(p.v->Outline1->hasSubItems(10) && !p.v->Outline1->hasSubItems(0));
        QVERIFY(p.v->treeMode());
        // The B, E and K buttons are enabled because their letters hold albums; A and Z hold none
        // and are disabled.
        for (int i : {1, 4, 10})
            QVERIFY(p.v->grp[i]->isEnabled());
        QVERIFY(!p.v->grp[0]->isEnabled() && !p.v->grp[25]->isEnabled());
        // K's button takes its disabled picture from PicClip1 cell 36 and its down picture from
        // cell 62, that is 26 and 52 past its index 10; the all button grp[26] draws from
        // PicClip2.
        QCOMPARE(p.v->grp[10]->pictureDisabled().toImage(), p.v->PicClip1.graphicCell(36).toImage());
        QCOMPARE(p.v->grp[10]->pictureDown().toImage(), p.v->PicClip1.graphicCell(62).toImage());
        QCOMPARE(p.v->grp[26]->pictureDown().toImage(), p.v->PicClip2.graphicCell(1).toImage());
        QCOMPARE(p.v->grp[3]->toolTip(), QStringLiteral("  Use to Filter Album List Display "));
        QCOMPARE(p.v->grp[26]->toolTip(), QStringLiteral(" Use to Show All Albums in List "));
        QCOMPARE(p.v->cmdExpand->text(), QStringLiteral("&Expand"));
        QVERIFY(p.v->cmdExpand->isEnabled());
        QCOMPARE(headings(p.v->Grid1), (QStringList{"", "Title*", "Med.", "Artist"}));
        // The empty grid is one blank data row under the headings, its four cells joined by bars.
        QCOMPARE(gridRows(p.v->Grid1), QStringList{"|||"});
        QVERIFY(!p.v->detailSetOpen());
    }

    void othersOnlyWhenAKeyFallsOutsideTheLetters()
    {
        AlbumViewFixture p(QStringLiteral("INSERT INTO Albums (Title, Artist) VALUES ('Abc', 'X');"));
        // Every key falls inside A to Z, so no Others item is added and the list is just the 26
        // letters.
        QCOMPARE(p.v->Outline1->listCount(), 26);
        p.v->Outline1->setItemExpanded(0, true);
        QCOMPARE(p.v->Outline1->list(1), QStringLiteral("Abc (Artist: X - ID: 1)"));
    }

    // An album's line joins its title, its artist and its ID: a right-to-left title or
    // artist is isolated and the line still reads title, artist, ID from the left.
    void aRightToLeftTitleKeepsItsPlaceInTheAlbumsLine()
    {
        AlbumViewFixture p(QStringLiteral("INSERT INTO Albums (ID, Title, Artist) VALUES (7, 'שירי ערש', 'Ann'),"
                                          " (8, 'أغاني', 'فيروز');"));
        // Both titles start outside A to Z, so Others is added at index 26 and holds them.
        QCOMPARE(p.v->Outline1->listCount(), 27);
        p.v->Outline1->setItemExpanded(26, true); // Others
        const QList<QStringList> parts{{QStringLiteral("שירי ערש"), QStringLiteral("Ann"), QStringLiteral("ID: 7")},
                                       {QStringLiteral("أغاني"), QStringLiteral("فيروز"), QStringLiteral("ID: 8")}};
        // The test does not fix the order of the two lines, so the Hebrew title is used to pair
        // each line with its parts.
        QStringList lines{p.v->Outline1->list(27), p.v->Outline1->list(28)};
        if (!lines[0].contains(parts[0][0]))
            lines.swapItemsAt(0, 1);
        for (int i = 0; i < 2; ++i) {
            QString why;
            QVERIFY2(isolatedIn(lines[i], parts[i][0]), qPrintable(lines[i]));
            QVERIFY2(readsLeftToRight(lines[i], parts[i], &why), qPrintable(why));
        }
        // The Arabic artist is isolated as well as the Arabic title.
        QVERIFY(isolatedIn(lines[1], parts[1][1]));
    }

    void pickingAnAlbumShowsItsTracks()
    {
        AlbumViewFixture p;
        pick(p.v->Outline1, QStringLiteral("K"), kKindOfBlue);
        // K sits at 10, so its two albums sit at 11 and 12: both titles file under K whatever
        // their case.
        QCOMPARE(p.v->Outline1->list(12), QStringLiteral("kind of magic (Artist: Queen - ID: 2)"));
        // Each track row is its three-digit number, the title, the album's medium and the track's
        // own artist, so track 3 keeps its own artist rather than the album's.
        QCOMPARE(gridRows(p.v->Grid1),
                 (QStringList{"001|So What|CD|Miles Davis", "002|Freddie Freeloader|CD|Miles Davis",
                              "003|Blue in Green|CD|Bill Evans"}));
        QVERIFY(p.v->detailSetOpen());
        // A letter in tree mode is no album: the grid stays.
        clickItem(p.v->Outline1, indexOf(p.v->Outline1, QStringLiteral("K")));
        // Four rows are the heading plus the three tracks still shown.
        QCOMPARE(p.v->Grid1->rows(), 4);
        // Two albums of one title, each with its own tracks.
        pick(p.v->Outline1, QStringLiteral("B"), QStringLiteral("Blue (Artist: Nina Simone - ID: 5)"));
        QCOMPARE(gridRows(p.v->Grid1), QStringList{"001|River|MC|Nina Simone"});
        // B is already open, so a plain click picks album 4 and replaces album 5's track.
        clickItem(p.v->Outline1, indexOf(p.v->Outline1, QStringLiteral("Blue (Artist: Joni - ID: 4)")));
        QCOMPARE(gridRows(p.v->Grid1), QStringList{"001|River|CD|Joni"});
        // No tracks: the headings over one empty row, and nothing held.
        pick(p.v->Outline1, QStringLiteral("E"), QStringLiteral("Empty Album (Artist: Nobody - ID: 6)"));
        QCOMPARE(gridRows(p.v->Grid1), QStringList{"|||"});
        QCOMPARE(headings(p.v->Grid1), (QStringList{"", "Title*", "Med.", "Artist"}));
        QVERIFY(!p.v->detailSetOpen());
        QVERIFY(p.messages.shown.isEmpty());
    }

    void aTitleHoldingTheIdMarkShowsItsOwnTracks()
    {
        // The item's text would name album 2 at its first "- ID:"; the pick is by the
        // album's own ID.
        AlbumViewFixture p(kAlbums + QStringLiteral(R"(
            INSERT INTO Albums (ID, Title, Artist, Medium) VALUES (7, 'Demo - ID: 2 (take 1)', 'Queen - ID: 3', 'MC');
            INSERT INTO Tracks (ID, Album, Title, Artist) VALUES (7, 7, 'Take One', 'Queen');
        )"));
        // The title and the artist both contain "- ID:", so only the final ID, 7, names the album.
        const QString demo = QStringLiteral("Demo - ID: 2 (take 1) (Artist: Queen - ID: 3 - ID: 7)");
        pick(p.v->Outline1, QStringLiteral("D"), demo);
        QCOMPARE(p.v->Outline1->list(p.v->Outline1->listIndex()), demo);
        QCOMPARE(gridRows(p.v->Grid1), QStringList{"001|Take One|MC|Queen"});
        QVERIFY(p.messages.shown.isEmpty());
    }

    void letterButtonListsOneLetter()
    {
        AlbumViewFixture p;
        // grp[10] is the K button: the list becomes K's albums alone at indent 1, and Expand is
        // disabled outside tree mode.
        p.v->grp[10]->click();
        QVERIFY(!p.v->treeMode());
        QCOMPARE(listTexts(p.v->Outline1), (QStringList{kKindOfBlue, "kind of magic (Artist: Queen - ID: 2)"}));
        QCOMPARE(p.v->Outline1->indent(1), 1);
        QVERIFY(!p.v->cmdExpand->isEnabled());
        // Index 1 is album 2, whose one track is One Vision.
        clickItem(p.v->Outline1, 1);
        QCOMPARE(gridRows(p.v->Grid1), QStringList{"001|One Vision|LP|Queen"});
        // Enter on an album of the letter chooses it, as a click does.
        p.v->Outline1->setListIndex(0);
        QTest::keyClick(p.v->Outline1, Qt::Key_Return);
        QCOMPARE(gridRows(p.v->Grid1),
                 (QStringList{"001|So What|CD|Miles Davis", "002|Freddie Freeloader|CD|Miles Davis",
                              "003|Blue in Green|CD|Bill Evans"}));
        // The letter lost its albums since the tree was built: the list stays, the grid resets.
        QVERIFY(p.db().exec(QStringLiteral("DELETE FROM Albums WHERE Title LIKE 'E%'")));
        // E's button is still enabled from when the tree was built, although its album is gone.
        p.v->grp[4]->click();
        // The list still holds K's two albums.
        QCOMPARE(p.v->Outline1->listCount(), 2);
        QCOMPARE(gridRows(p.v->Grid1), QStringList{"|||"});
        p.v->grp[26]->click();
        QVERIFY(p.v->treeMode() && p.v->cmdExpand->isEnabled());
        // Back in tree mode the list holds the 26 letters plus Others.
        QCOMPARE(p.v->Outline1->listCount(), 27);
    }

    void expandedStateSurvivesLetterMode()
    {
        AlbumViewFixture p;
        // Expand opens every letter that holds albums, which adds all 6 albums to the 27 items.
        p.v->cmdExpand->click();
        QCOMPARE(p.v->cmdExpand->text(), QStringLiteral("&Collapse"));
        QCOMPARE(p.v->cmdExpand->toolTip(), QStringLiteral(" Use to Collapse the Album List "));
        QCOMPARE(p.v->Outline1->listCount(), 27 + 6);
        QVERIFY(p.v->Outline1->isItemExpanded(indexOf(p.v->Outline1, QStringLiteral("Others"))));
        QCOMPARE(p.v->Outline1->listIndex(), 0);
        // Going to the B button and back through grp[26] keeps the tree expanded.
        p.v->grp[1]->click();
        p.v->grp[26]->click();
        QCOMPARE(p.v->cmdExpand->text(), QStringLiteral("&Collapse"));
        QVERIFY(p.v->Outline1->isItemExpanded(indexOf(p.v->Outline1, QStringLiteral("K"))));
        // Collapse reads the catalogue again and empties the grid.
        clickItem(p.v->Outline1, indexOf(p.v->Outline1, kKindOfBlue));
        // An album under Z is added behind the view's back; collapsing reads it, so Z's button
        // becomes enabled.
        QVERIFY(p.db().exec(QStringLiteral("INSERT INTO Albums (Title, Artist) VALUES ('Zoo', 'Z')")));
        p.v->cmdExpand->click();
        QCOMPARE(p.v->cmdExpand->text(), QStringLiteral("&Expand"));
        QCOMPARE(p.v->cmdExpand->toolTip(), QStringLiteral(" Use to Expand the Album List "));
        QCOMPARE(p.v->Outline1->listCount(), 27);
        QVERIFY(p.v->grp[25]->isEnabled());
        QCOMPARE(gridRows(p.v->Grid1), QStringList{"|||"});
    }

    void enterAndDoubleClickOnTheTree()
    {
        AlbumViewFixture p;
        Outline *o = p.v->Outline1;
        // Enter on a letter opens it, and Enter on the letter's first album at k + 1 picks album 1
        // and shows its three tracks.
        const int k = indexOf(o, QStringLiteral("K"));
        o->setListIndex(k);
        QTest::keyClick(o, Qt::Key_Return);
        QVERIFY(o->isItemExpanded(k));
        o->setListIndex(k + 1);
        QTest::keyClick(o, Qt::Key_Return);
        QCOMPARE(p.v->Grid1->rows(), 4);
        const QModelIndex letter = o->modelIndex(k);
        // A double click: its first press is a click of its own.
        QTest::mouseClick(o->viewport(), Qt::LeftButton, {}, o->visualRect(letter).center());
        // The double click closes the letter that Enter opened.
        QTest::mouseDClick(o->viewport(), Qt::LeftButton, {}, o->visualRect(letter).center());
        QVERIFY(!o->isItemExpanded(k));
        // The check mark before a letter opens it, reading its albums then.
        const int b = indexOf(o, QStringLiteral("B"));
        const QRect mark = o->visualRect(o->modelIndex(b));
        // This point is half an indentation left of the item's rectangle, at its middle height.
        const QPoint onMark(mark.left() - o->indentation() / 2, mark.center().y());
        QTest::mouseClick(o->viewport(), Qt::LeftButton, {}, onMark);
        QVERIFY(o->isItemExpanded(b));
        // Once B is open, album 4 is at b + 1 and album 5 at b + 2.
        QCOMPARE(o->list(b + 2), QStringLiteral("Blue (Artist: Nina Simone - ID: 5)"));
    }

    void barDraggedOnTheListOrTheGrid()
    {
        AlbumViewFixture p;
        // Presses on the bar near its left edge, then releases over target at pixel x, mapped into
        // the bar's coordinates.
        auto drop = [&p](QWidget *target, int x) {
            const QPoint at = p.v->Picture1->mapFrom(p.v, target->mapTo(p.v, QPoint(x, 20)));
            QTest::mousePress(p.v->Picture1, Qt::LeftButton, {}, QPoint(2, 20));
            QTest::mouseRelease(p.v->Picture1, Qt::LeftButton, {}, at);
        };
        // 80 px puts the bar at 1200 twips; the album panel ends one twip short of it, and the
        // grid inside pnlMain starts at 1330.
        drop(p.v->Outline1, 80); // 1200 twips
        QCOMPARE(p.v->twipsGeometry(p.v->Picture1).x(), 1200);
        QCOMPARE(p.v->twipsGeometry(p.v->pnlAlbums).width(), 1199);
        const QRect panel = p.v->twipsGeometry(p.v->pnlMain);
        QCOMPARE(p.v->twipsGeometry(p.v->Grid1), QRect(1330, 0, panel.width() - 1330, panel.height()));
        drop(p.v->Grid1, 20); // the bar's right edge lands on the drop point
        // 20 px into the grid is 1330 + 300 twips; the bar is 120 twips wide and ends there, and
        // the grid starts 10 twips past that point, at 1640.
        QCOMPARE(p.v->twipsGeometry(p.v->Picture1).x(), 1330 + 300 - 120);
        QCOMPARE(p.v->twipsGeometry(p.v->Grid1).x(), 1330 + 300 + 10);
        // A drop on the Close button leaves the bar at 1510.
        drop(p.v->cmdClose, 5); // anywhere else: nothing
        QCOMPARE(p.v->twipsGeometry(p.v->Picture1).x(), 1510);
        // A resize puts the bar back.
        p.v->resizeTwips(12000, 8000);
        // After a resize, the bar and the grid take positions set by the new width, not by the
        // drag.
        QCOMPARE(p.v->twipsGeometry(p.v->Picture1).x(), 4381);
        QCOMPARE(p.v->twipsGeometry(p.v->Grid1).x(), 4472);
    }

    void resizeSpringsBackAndSharesTheGrid()
    {
        AlbumViewFixture p;
        p.v->resizeTwips(6000, 4000);
        // A resize below 9210 by 6195 springs back to that size.
        QCOMPARE(p.v->widthTwips(), 9210);
        QCOMPARE(p.v->heightTwips(), 6195);
        p.v->resizeTwips(12000, 8010);
        // The client height is the outer height less 405 twips.
        const int client = 8010 - 405;
        // pnlMain sits 168 twips in and leaves 1300 twips below it; pnlButtons starts 278 twips
        // under pnlMain's bottom and 9000 twips in from the right edge.
        QCOMPARE(p.v->twipsGeometry(p.v->pnlMain), QRect(168, 168, 12000 - 120 - 252, client - 1300));
        QCOMPARE(p.v->twipsGeometry(p.v->pnlButtons).topLeft(), QPoint(12000 - 9000, client - 1300 + 278));
        const int g = p.v->twipsGeometry(p.v->Grid1).width();
        // The number and medium columns are fixed at 400 and 600 twips; title and artist each take
        // shareOfGrid(g, 2, 300) of the grid width g.
        QCOMPARE(colWidths(p.v), (QList<int>{400, shareOfGrid(g, 2, 300), 600, shareOfGrid(g, 2, 300)}));
        // Column 1's pixel width is its twip width converted to pixels for the grid's font.
        QCOMPARE(p.v->Grid1->columnWidth(1), Twips::textToPx(shareOfGrid(g, 2, 300), p.v->Grid1->font()));
        // The next reset shares the grid its own way.
        p.v->grp[26]->click();
        // The reset by grp[26] shares out the width with 400 in place of 300.
        QCOMPARE(p.v->colWidthTwips(1), shareOfGrid(g, 2, 400));
    }

    void longAlbumsWidenTheNumberColumn()
    {
        AlbumViewFixture p(QStringLiteral(R"(
            INSERT INTO Albums (ID, Title, Artist, Medium) VALUES (1, 'Box', 'Many', 'CD'), (2, 'Single', 'One', 'CD');
            INSERT INTO Tracks (Album, Title) VALUES (2, 'Only');
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)
                INSERT INTO Tracks (Album, Title) SELECT 1, 'Part ' || i FROM n;
        )"));
        pick(p.v->Outline1, QStringLiteral("B"), QStringLiteral("Box (Artist: Many - ID: 1)"));
        // 1000 tracks give 1001 rows; numbers past 999 print with four digits and widen the number
        // column to 600, and a one-track album brings it back to 400.
        QCOMPARE(p.v->Grid1->rows(), 1001);
        QCOMPARE(p.v->Grid1->textMatrix(1000, 0), QStringLiteral("1000"));
        QCOMPARE(p.v->Grid1->textMatrix(999, 0), QStringLiteral("999"));
        QCOMPARE(p.v->colWidthTwips(0), 600);
        pick(p.v->Outline1, QStringLiteral("S"), QStringLiteral("Single (Artist: One - ID: 2)"));
        QCOMPARE(p.v->colWidthTwips(0), 400);
    }

    void viewsAreIndependentAndCloseCleanly()
    {
        AlbumViewFixture p;
        frmAlbumView *second = p.openView();
        QVERIFY(second && second != p.v);
        // A letter button in the second view leaves the first view's tree as it was.
        second->grp[1]->click();
        QVERIFY(p.v->treeMode());
        QCOMPARE(p.v->Outline1->listCount(), 27);
        // QPointer becomes null if Escape deletes the view, so the check holds whether the view is
        // deleted or only unloaded.
        QPointer<frmAlbumView> first(p.v);
        QTest::keyClick(p.v, Qt::Key_Escape);
        QVERIFY(!first || !first->isLoaded());
        // With the first view closed its window menu is no longer shown, while the second view
        // stays loaded.
        QVERIFY(!p.windowMenuShown());
        QVERIFY(second->isLoaded());
    }
};

SONDRILLA_TEST(AlbumViewTest)
#include "AlbumViewTest.moc"
