/*
 * Tests of the artists grid, and of how every grid window behaves when another program takes away
 * the catalogue table it reads. Each test seeds a GridFixture and opens a grid through its menu
 * item. Fixture hooks such as selectWith, sortBy, searchFor and cancel set how a dialog will be
 * answered, so each hook is called before the button or menu that shows its dialog. The test then
 * checks the grid's cells, caption and status text, and the message boxes the fixture recorded.
 */
#include "GridFixture.h"
#include "common/TestMain.h"

#include "common/FileFaults.h"
#include "common/OtherProgram.h"
#include "grids/frmAGrid.h"
#include "grids/frmArtistGrid.h"
#include "grids/frmCustomGrid.h"
#include "grids/frmTGrid.h"
#include "platform/db/ChangeNotices.h"
#include "platform/forms/Twips.h"
#include "platform/grid/GridBinding.h"

#include <QPushButton>

namespace {

const QString kArtists = QStringLiteral(R"(
    INSERT INTO Artists (ID, Artist, AKA, PrimaryRole, PrimaryCategory, Definition, Photo)
    VALUES (1, 'Sun Ra', 'Le Sony''r Ra', 'Bandleader', 'Jazz', 'Solo Artist', '/pics/sunra.bmp'),
           (2, 'Nina Simone', 'High Priestess', 'Singer', 'Jazz', 'Solo Artist', NULL),
           (3, 'Sunflower Bean', NULL, 'Singer''s band', 'Rock', 'Group', NULL),
           (4, 'abba', NULL, 'Band', 'Pop', 'Group', NULL);
)");

// An artist with one album of one track: something in every table the grids read.
const QString kOneOfEach = kArtists
                           + QStringLiteral("INSERT INTO Albums (ID, Title, Artist) VALUES (1, 'A', 'Abba');"
                                            "INSERT INTO Tracks (Album, Title, Artist) VALUES (1, 'T', 'Abba');");

QStringList names(const FlexGrid *g) { return gridColumn(g, 0); }

// Only records how the select dialog will be filled when it next opens; the caller must still
// trigger mnuSelect or click cmdSelect. Artist matching is set to "Begins with" and role matching
// to "Contains".
void selectArtists(GridFixture &p, const QString &artist, const QString &role, const QString &category)
{
    // The lambda captures the strings by value because it runs later, after this function's
    // arguments are gone.
    p.selectWith(QStringLiteral("frmArtistSelect"), [=](Form *d) {
        d->findChild<QLineEdit *>(QStringLiteral("txtArtist"))->setText(artist);
        d->findChild<QComboBox *>(QStringLiteral("cboArtistCriteria"))->setEditText(QStringLiteral("Begins with"));
        d->findChild<QLineEdit *>(QStringLiteral("txtRole"))->setText(role);
        d->findChild<QComboBox *>(QStringLiteral("cboRoleCriteria"))->setEditText(QStringLiteral("Contains"));
        d->findChild<QComboBox *>(QStringLiteral("cboCats"))->setEditText(category);
    });
}

} // namespace

class ArtistGridTest : public QObject
{
    Q_OBJECT

private slots:
    void opensEveryArtistByName()
    {
        GridFixture p(kArtists);
        p.main()->setStatusText(QStringLiteral("Catalog: here"));
        auto *w = p.open<frmArtistGrid>("mnuArtistGrid");
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral(" Artists (Grid)  - (4 Artists)"));
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: here"));
        // The headings of the layout's columns, the name's marked by the first order.
        QCOMPARE(gridRow(w->Grid1, 0), layoutHeadings(ArtistGrid::layout(), w->Data1->gridQuery().order));
        QCOMPARE(gridRow(w->Grid1, 0).first(), QStringLiteral("Artist*"));
        QCOMPARE(names(w->Grid1), (QStringList{"abba", "Nina Simone", "Sun Ra", "Sunflower Bean"}));
        const QStringList sunRa{"Artist=Sun Ra",        "AKA=Le Sony'r Ra",       "PrimaryRole=Bandleader",
                                "PrimaryCategory=Jazz", "Definition=Solo Artist", "Photo=/pics/sunra.bmp"};
        const GridQuery &query = w->Data1->gridQuery();
        // Row 3 in name order (abba, Nina Simone, Sun Ra) is Sun Ra; its cells are checked against
        // their field names.
        QCOMPARE(cellsLike(sunRa, w->Grid1, query, 3), sunRa);
        // Widths are set in twips and converted through the grid's font: 3000 for the name and
        // 1500 for Photo.
        QCOMPARE(w->Grid1->columnWidth(0), Twips::textToPx(3000, w->Grid1->font()));
        QCOMPARE(w->Grid1->columnWidth(query.columnOf(QStringLiteral("Photo"))),
                 Twips::textToPx(1500, w->Grid1->font()));
        // After opening, the current cell is in the last column and focus is on the sort button.
        QCOMPARE(w->Grid1->col(), w->Grid1->cols() - 1);
        QCOMPARE(w->window()->focusWidget(), w->cmdSort);
        // Its load height lies under the minimum; the first sizing raises it.
        QCOMPARE(w->heightTwips(), 6195);
        QCOMPARE(w->widthTwips(), 9000);
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuSelect"))->isEnabled());
    }

    void noArtistsNoWindow_data()
    {
        QTest::addColumn<QString>("afterStart");
        // The single row has an empty script, so the execScript step is skipped and the catalogue
        // holds no artists.
        QTest::newRow("no artist") << QString();
    }

    void noArtistsNoWindow()
    {
        QFETCH(QString, afterStart);
        GridFixture p(QStringLiteral(""));
        if (!afterStart.isEmpty())
            QVERIFY(p.db().execScript(afterStart));
        p.main()->setStatusText(QStringLiteral("Catalog: before"));
        QVERIFY(!p.open<frmArtistGrid>("mnuArtistGrid"));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmArtistGrid")));
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("The database holds no records for Artists.")});
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: before"));
        // Any wait cursor set while loading must be removed even though the open failed.
        QVERIFY(!QApplication::overrideCursor());
    }

    // A table another program takes away while the program runs is not an empty one:
    // every grid says the catalogue cannot be read, in the engine's words, and opens no
    // window.
    void aCatalogueThatCannotBeReadIsSaidByEveryGrid_data()
    {
        // Shared with the open-grid test, which calls this function for its own data.
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("table");
        QTest::newRow("artists") << "mnuArtistGrid"
                                 << "frmArtistGrid"
                                 << "Artists";
        QTest::newRow("albums") << "mnuAlbumGrid"
                                << "frmAGrid"
                                << "Albums";
        QTest::newRow("tracks") << "mnuTrackGrid"
                                << "frmTGrid"
                                << "Tracks";
        // The custom grid reads the Tracks table, like the tracks grid.
        QTest::newRow("custom") << "mnuCustomGrid"
                                << "frmCustomGrid"
                                << "Tracks";
    }
    void aCatalogueThatCannotBeReadIsSaidByEveryGrid()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, window);
        QFETCH(QString, table);
        GridFixture p(kOneOfEach);
        // The table is removed before the menu fires, so the first read fails rather than finding
        // an empty table.
        QVERIFY(takeTableAway(p.db().path(), table));
        p.main()->setStatusText(QStringLiteral("Catalog: before"));
        p.trigger(menuItem);
        QVERIFY(!Forms::runtime().find(window));
        // On failure, every recorded message is printed, joined with '|'.
        QVERIFY2(p.messages.toldUnreadable(table), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(p.main()->statusText(), QStringLiteral("Catalog: before"));
        QVERIFY(!QApplication::overrideCursor());
    }

    // The same table taken away by another program while the grid is open: the grid, told
    // of the change, says the catalogue cannot be read, stays open and keeps the rows it
    // showed rather than go on as if they were still there.
    void aCatalogueTakenAwayFromAnOpenGridIsSaid_data() { aCatalogueThatCannotBeReadIsSaidByEveryGrid_data(); }
    // Takes a snapshot of column 1 of every FlexGrid in the window, removes the table, and
    // delivers the change so the open grid rereads.
    void aCatalogueTakenAwayFromAnOpenGridIsSaid()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, window);
        QFETCH(QString, table);
        GridFixture p(kOneOfEach);
        p.trigger(menuItem);
        auto *w = Forms::runtime().find(window);
        QVERIFY(w);
        QVERIFY(p.messages.texts().isEmpty());
        QList<QStringList> shown;
        for (const FlexGrid *g : w->findChildren<FlexGrid *>())
            shown << gridColumn(g, 1);
        QVERIFY(takeTableAway(p.db().path(), table));
        // Change delivery seems to go through the event loop, which is why processEvents follows
        // this call.
        Database::noticeOtherWriters();
        QCoreApplication::processEvents();
        QVERIFY2(p.messages.toldUnreadable(table), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(Forms::runtime().find(window), w);
        QList<QStringList> still;
        for (const FlexGrid *g : w->findChildren<FlexGrid *>())
            still << gridColumn(g, 1);
        QCOMPARE(still, shown);
        // Posts a change notice for this catalogue path and table, then delivers it at once
        // instead of waiting for the event loop.
        const auto notice = [&p, &table] {
            CatalogChanges changes;
            changes.path = p.db().path();
            changes.addTable(table);
            ChangeNotices::instance().post(changes);
            ChangeNotices::instance().deliverPending();
        };
        // While the table stays away, the notices that follow say nothing more; once
        // another program puts it back, the next notice reads it again, and the grid lists
        // the rows as they are now.
        for (int i = 0; i < 2; ++i)
            notice();
        QVERIFY2(p.messages.toldUnreadable(table), qPrintable(p.messages.texts().join(u'|')));
        p.messages.clear();
        // A second connection renames the table called Away back to its own name and empties it,
        // so the next notice finds the table readable but with no rows.
        QVERIFY(otherConnection(
            p.db().path(),
            QStringLiteral("ALTER TABLE Away RENAME TO %1; DELETE FROM %1").arg(table).toUtf8().constData()));
        notice();
        QVERIFY2(p.messages.texts().isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        // With the table emptied, only the heading row remains.
        QCOMPARE(w->findChild<FlexGrid *>()->rows(), 1); // the headings alone
        // The custom grid's caption is not checked for a count.
        if (window != QLatin1String("frmCustomGrid"))
            QVERIFY2(w->caption().endsWith(QStringLiteral(" - (0 %1)").arg(table)), qPrintable(w->caption()));
    }

    // A selection asked of a table another program has taken away is not one that matches
    // nothing: the grid says the catalogue cannot be read and keeps the rows it showed.
    void aSelectionThatCannotBeReadIsSaidNotShownAsNoMatch_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("field");
        QTest::newRow("artists") << "mnuArtistGrid"
                                 << "frmArtistGrid"
                                 << "Artists"
                                 << "frmArtistSelect"
                                 << "txtArtist";
        QTest::newRow("albums") << "mnuAlbumGrid"
                                << "frmAGrid"
                                << "Albums"
                                << "frmAlbumSelect"
                                << "txtTitle";
        QTest::newRow("tracks") << "mnuTrackGrid"
                                << "frmTGrid"
                                << "Tracks"
                                << "frmTrackSelect"
                                << "txtTitle";
    }
    // The dialog is set to put "A" in one field and the table is removed. mnuSelect then runs the
    // dialog, but the grid's query fails.
    void aSelectionThatCannotBeReadIsSaidNotShownAsNoMatch()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, window);
        QFETCH(QString, table);
        QFETCH(QString, dialog);
        QFETCH(QString, field);
        GridFixture p(kOneOfEach);
        p.trigger(menuItem);
        auto *w = Forms::runtime().find(window);
        QVERIFY(w);
        const QStringList shown = gridColumn(w->findChild<FlexGrid *>(), 1);
        p.selectWith(dialog, [field](Form *d) { d->findChild<QLineEdit *>(field)->setText(QStringLiteral("A")); });
        QVERIFY(takeTableAway(p.db().path(), table));
        p.trigger(QStringLiteral("mnuSelect"));
        // The dialog ran exactly once, so the unreadable message comes from the read and not from
        // a missing dialog.
        QCOMPARE(p.ran[dialog], 1);
        QVERIFY2(p.messages.toldUnreadable(table), qPrintable(p.messages.texts().join(u'|')));
        // A failed selection must not clear the rows shown.
        QCOMPARE(gridColumn(w->findChild<FlexGrid *>(), 1), shown);
    }

    void selectionAndSortKeepEachOther()
    {
        GridFixture p(kArtists);
        auto *w = p.open<frmArtistGrid>("mnuArtistGrid");
        p.sortBy(QStringLiteral("Role"), false);
        w->cmdSort->click();
        QCOMPARE(w->OrderByText(), QStringLiteral(" ORDER BY PrimaryRole Desc"));
        // The marked heading moves to column 2, the role.
        QCOMPARE(gridRow(w->Grid1, 0).mid(2, 1), QStringList{"Primary Role*"});
        QCOMPARE(names(w->Grid1), (QStringList{"Sunflower Bean", "Nina Simone", "Sun Ra", "abba"}));
        // Begins with "sun", role contains a quote, any category: one artist, the order kept.
        selectArtists(p, QStringLiteral(" sun"), QStringLiteral("singer's"), QStringLiteral("(none)"));
        p.trigger(QStringLiteral("mnuSelect"));
        QCOMPARE(names(w->Grid1), QStringList{"Sunflower Bean"});
        QCOMPARE(w->caption(), QStringLiteral(" Artists (Grid)  - (1 Artists)"));
        // Values are bound as ? parameters, so the quote in "singer's" never enters the SQL text.
        QCOMPARE(w->GridSql(), ArtistGrid::query().selectText()
                                   + QStringLiteral(" WHERE ((Artist >= ? COLLATE NOCASE AND Artist < ? "
                                                    "COLLATE NOCASE) OR (Artist >= ? COLLATE NOCASE AND "
                                                    "Artist < ? COLLATE NOCASE)) AND jetlike(Artist, ?) AND "
                                                    "jetlike(PrimaryRole, ?)"));
        // A new selection replaces the last one, and a sort keeps the selection.
        selectArtists(p, QString(), QString(), QStringLiteral("Jazz"));
        // cmdSelect opens the same select dialog as the menu item.
        w->cmdSelect->click();
        // Only the two Jazz artists match. They keep the role-descending order: Singer comes
        // before Bandleader.
        QCOMPARE(names(w->Grid1), (QStringList{"Nina Simone", "Sun Ra"}));
        p.sortBy(QStringLiteral("Category"), true);
        w->cmdSort->click();
        // Both rows share the category Jazz, so their order under this sort is not fixed.
        const QStringList sorted = names(w->Grid1); // both Jazz: either order
        QCOMPARE(QSet<QString>(sorted.begin(), sorted.end()), (QSet<QString>{"Nina Simone", "Sun Ra"}));
        QCOMPARE(gridRow(w->Grid1, 0).mid(3, 1), QStringList{"Primary Category*"});
        QCOMPARE(w->caption(), QStringLiteral(" Artists (Grid)  - (2 Artists)"));
        // No match: the box, and nothing changes. Cancelled dialogs change nothing either.
        selectArtists(p, QStringLiteral("zz"), QString(), QStringLiteral("(none)"));
        w->cmdSelect->click();
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("The database holds no records that match the selected criteria.")});
        // Cancelling the sort dialog leaves both the rows and the ORDER BY unchanged.
        p.cancel(QStringLiteral("frmSort"), "cmdCancel");
        w->cmdSort->click();
        QCOMPARE(names(w->Grid1), sorted);
        QCOMPARE(w->OrderByText(), QStringLiteral(" ORDER BY PrimaryCategory"));
    }

    void findUsesTheArtistWord()
    {
        GridFixture p(kArtists);
        auto *w = p.open<frmArtistGrid>("mnuArtistGrid");
        // In name order, the rows whose Definition is Group are abba (row 1) and Sunflower Bean
        // (row 4).
        p.searchFor(QStringLiteral("Definition"), QStringLiteral("group"));
        w->cmdFind->click();
        QCOMPARE(p.searchCaption, QStringLiteral(" Search Grid (ARTISTS)"));
        QCOMPARE(p.chosenAtOpen, QStringLiteral("Artist"));
        QCOMPARE(w->Grid1->row(), 1);
        QVERIFY(w->cmdNext->isEnabled());
        w->cmdNext->click();
        QCOMPARE(w->Grid1->row(), 4);
        // Answering No to the restart question ends the search, and Next is disabled.
        p.messages.answer(Vb::No);
        w->cmdNext->click();
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("No further Artist found with a Definition of 'group'.\n"
                                            "Do you wish to re-start from the top of the grid?")});
        QVERIFY(!w->cmdNext->isEnabled());
    }

    void resizeKeepsMargins()
    {
        GridFixture p(kArtists);
        auto *w = p.open<frmArtistGrid>("mnuArtistGrid");
        // 6000 by 3000 lies below the window's minimum, so the size is raised to 8505 by 6195.
        w->resizeTwips(6000, 3000);
        QCOMPARE(w->widthTwips(), 8505);
        QCOMPARE(w->heightTwips(), 6195);
        w->resizeTwips(9900, 7200);
        // The grid spans twips 75 to 6210 vertically. The button panel starts 135 twips below it,
        // at 6345.
        QCOMPARE(w->Grid1->geometry(), Twips::rect(75, 75, 9600, 6135));
        QCOMPARE(w->pnlButtons->geometry(), Twips::rect(1470, 6345, 8265, 375));
    }
};

SONDRILLA_TEST(ArtistGridTest)
#include "ArtistGridTest.moc"
