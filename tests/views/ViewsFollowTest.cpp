// An outline view left open while another window changes what it lists: the letter or
// tree it showed, its scroll and its pick stay where the item is still stored; an item
// gone takes its pick and details with it.
#include "ViewsFixture.h"
#include "common/FileFaults.h"
#include "common/OtherProgram.h"
#include "common/TestMain.h"
#include "common/TestTimers.h"

#include "platform/db/ChangeNotices.h"
#include "platform/outline/RibbonButton.h"
#include "views/frmAlbumView.h"
#include "views/frmArtistView.h"

#include <QScrollBar>

namespace {

// Six hundred artists under "M", each credited with one track, read a page at a time.
const QString kManyArtists = QStringLiteral(R"(
    INSERT INTO Albums (ID, Title, Artist, Medium) VALUES (1, 'Many', 'Various', 'CD');
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)
    INSERT INTO Artists (ID, Artist) SELECT i, printf('M%03d', i) FROM n;
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600)
    INSERT INTO Tracks (Album, Title, Artist) SELECT 1, printf('Song %03d', i), printf('M%03d', i) FROM n;
)");

// Scrolls on down until the item is read, then clicks it.
void pickFarDown(Outline *o, const QString &text)
{
    for (int before = -1; indexOf(o, text) < 0 && before != o->listCount();) {
        before = o->listCount();
        o->verticalScrollBar()->setValue(o->verticalScrollBar()->maximum());
    }
    clickItem(o, indexOf(o, text));
}

// One album of three hundred tracks, its details read whole.
const QString kLongAlbum = QStringLiteral(R"(
    INSERT INTO Albums (ID, Title, Artist, Medium) VALUES (1, 'Many', 'Various', 'CD');
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)
    INSERT INTO Tracks (ID, Album, Title, Artist) SELECT i, 1, printf('Song %03d', i), 'Various' FROM n;
)");

// One item under "B" in every view: an album, an artist, a track title and a musician.
const QString kOneOfEach = QStringLiteral(R"(
    INSERT INTO Albums (ID, Title, Artist, Medium) VALUES (1, 'Blue Train', 'Coltrane', 'CD');
    INSERT INTO Artists (ID, Artist) VALUES (1, 'Bing Crosby');
    INSERT INTO Tracks (ID, Album, Title, Artist) VALUES (1, 1, 'Blues Walk', 'Bing Crosby');
    INSERT INTO TrackMusicians (TrackID, Name) VALUES (1, 'Bud Powell');
)");

// Notices of a change to the table, one after another, each delivered.
void postNotices(const QString &path, const QString &table, int times)
{
    for (int i = 0; i < times; ++i) {
        CatalogChanges changes;
        changes.path = path;
        changes.addTable(table);
        ChangeNotices::instance().post(changes);
        ChangeNotices::instance().deliverPending();
    }
}

// Two items under "B" in every view, each with its details: the first picked while the
// catalogue can be read, the second while another program holds it.
const QString kTwoOfEach = QStringLiteral(R"(
    INSERT INTO Albums (ID, Title, Artist, Medium) VALUES (1, 'Blue', 'Joni Mitchell', 'LP');
    INSERT INTO Albums (ID, Title, Artist, Medium) VALUES (2, 'Bookends', 'Simon', 'LP');
    INSERT INTO Artists (ID, Artist) VALUES (1, 'Black Sabbath'), (2, 'Bob Marley');
    INSERT INTO Tracks (ID, Album, Title, Artist) VALUES (1, 1, 'Blackbird', 'Black Sabbath');
    INSERT INTO Tracks (ID, Album, Title, Artist) VALUES (2, 2, 'Bookends Theme', 'Bob Marley');
    INSERT INTO Tracks (ID, Album, Title, Artist) VALUES (3, 2, 'Old Friends', 'Bob Marley');
    INSERT INTO TrackMusicians (TrackID, Name) VALUES (1, 'Bill Evans'), (2, 'Bud Powell'), (3, 'Bud Powell');
)");

// Whether the grid shows no row with anything in it.
bool showsNoRows(const FlexGrid *grid)
{
    const QStringList rows = gridRows(grid);
    return std::all_of(rows.begin(), rows.end(), [](const QString &row) { return row.count(u'|') == row.size(); });
}

} // namespace

class ViewsFollowTest : public QObject
{
    Q_OBJECT

private slots:
    void pickAndScrollFollowTheCatalogue_data()
    {
        QTest::addColumn<bool>("tree");
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("gone");   // listed no more
        QTest::addColumn<QString>("picked"); // empty: none
        for (bool tree : {false, true}) {
            const char *mode = tree ? "tree: " : "letter: ";
            QTest::addRow("%sthe picked one renamed", mode)
                << tree << "UPDATE Artists SET Artist = 'M400 (live)' WHERE ID = 400"
                << "M400"
                << "M400 (live)";
            QTest::addRow("%sone above deleted", mode) << tree << "DELETE FROM Artists WHERE ID = 10"
                                                       << "M010"
                                                       << "M400";
            QTest::addRow("%sthe picked one deleted", mode) << tree << "DELETE FROM Artists WHERE ID = 400"
                                                            << "M400"
                                                            << "";
        }
    }
    void pickAndScrollFollowTheCatalogue()
    {
        QFETCH(bool, tree);
        QFETCH(QString, elsewhere);
        QFETCH(QString, gone);
        QFETCH(QString, picked);
        ViewFixture<frmArtistView> p(kManyArtists, "mnuViewArtists");
        QVERIFY(p.v);
        Outline *o = p.v->Outline1;
        if (tree)
            o->setItemExpanded(indexOf(o, QStringLiteral("M")), true);
        else
            QTest::mouseClick(p.v->grp['M' - 'A'], Qt::LeftButton);
        QCOMPARE(p.v->treeMode(), tree);
        pickFarDown(o, QStringLiteral("M400"));
        QCOMPARE(p.v->Grid1->textMatrix(1, 1), QStringLiteral("Song 400"));
        const int scroll = o->verticalScrollBar()->value();
        QVERIFY(scroll > 0);

        QVERIFY(p.db().exec(elsewhere));
        ChangeNotices::instance().deliverPending();
        QCOMPARE(p.v->treeMode(), tree);
        QCOMPARE(o->verticalScrollBar()->value(), scroll);
        QCOMPARE(indexOf(o, gone), -1);
        if (picked.isEmpty()) {
            QCOMPARE(o->listIndex(), -1);
            QVERIFY(!p.v->detailSetOpen());
            return;
        }
        QCOMPARE(o->list(o->listIndex()), picked);
        QCOMPARE(o->itemData(o->listIndex()), QVariant(400));
        // The details are the tracks credited to the name as stored now.
        const int credited =
            p.db().scalar(QStringLiteral("SELECT count(*) FROM Tracks WHERE Artist = ?"), {picked})->toInt();
        QCOMPARE(p.v->detailSetOpen(), credited > 0);
    }

    // A letter that gains its first item while the view is open can be pressed at once,
    // whether the view shows the tree or another letter's list.
    void aLetterThatGainsItsFirstItemIsEnabled_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("item"); // as the letter's list shows it
        QTest::addColumn<bool>("tree");
        const struct
        {
            const char *menuItem, *elsewhere, *item;
        } views[] = {
            {"mnuViewAlbums", "UPDATE Albums SET Title = 'Quiet Nights' WHERE ID = 1",
             "Quiet Nights (Artist: Coltrane - ID: 1)"},
            {"mnuViewArtists", "UPDATE Artists SET Artist = 'Queen' WHERE ID = 1", "Queen"},
            {"mnuViewTracks", "UPDATE Tracks SET Title = 'Quicksand' WHERE ID = 1", "Quicksand"},
            {"mnuMusiciansView", "UPDATE TrackMusicians SET Name = 'Quincy Jones' WHERE TrackID = 1", "Quincy Jones"},
        };
        for (const auto &v : views)
            for (bool tree : {false, true})
                QTest::addRow("%s, %s", v.menuItem, tree ? "tree" : "letter")
                    << v.menuItem << v.elsewhere << v.item << tree;
    }
    void aLetterThatGainsItsFirstItemIsEnabled()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, elsewhere);
        QFETCH(QString, item);
        QFETCH(bool, tree);
        ViewsFixture p(kOneOfEach);
        auto *v = p.open<OutlineView>(menuItem);
        QVERIFY(v);
        RibbonButton *b = v->grp['B' - 'A'];
        RibbonButton *q = v->grp['Q' - 'A'];
        QVERIFY(b->isEnabled());
        QVERIFY(!q->isEnabled());
        if (!tree) {
            QTest::mouseClick(b, Qt::LeftButton);
            QVERIFY(!v->treeMode());
        }

        QVERIFY(p.db().exec(elsewhere));
        ChangeNotices::instance().deliverPending();
        QVERIFY(q->isEnabled());
        QTest::mouseClick(q, Qt::LeftButton);
        QVERIFY(!v->treeMode());
        QCOMPARE(listTexts(v->Outline1), QStringList{item});
    }

    // Another program holds the catalogue while a view follows a change: the view says
    // once that it cannot read, keeps the items it lists through the notices that follow,
    // and once the lock has gone reads them again at the next look for other writers.
    void aLockedCatalogueIsSaidOnceAndReadAgain_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("item"); // as the list shows it once read again
        QTest::addColumn<bool>("tree");
        const struct
        {
            const char *menuItem, *table, *elsewhere, *item;
        } views[] = {
            {"mnuViewAlbums", "Albums", "UPDATE Albums SET Title = 'Blue Moods' WHERE ID = 1",
             "Blue Moods (Artist: Coltrane - ID: 1)"},
            {"mnuViewArtists", "Artists", "UPDATE Artists SET Artist = 'Bing Crosby Jr' WHERE ID = 1",
             "Bing Crosby Jr"},
            {"mnuViewTracks", "Tracks", "UPDATE Tracks SET Title = 'Blues March' WHERE ID = 1", "Blues March"},
            {"mnuMusiciansView", "TrackMusicians", "UPDATE TrackMusicians SET Name = 'Bud Shank' WHERE TrackID = 1",
             "Bud Shank"},
        };
        for (const auto &v : views)
            for (bool tree : {false, true})
                QTest::addRow("%s, %s", v.menuItem, tree ? "tree" : "letter")
                    << v.menuItem << v.table << v.elsewhere << v.item << tree;
    }
    void aLockedCatalogueIsSaidOnceAndReadAgain()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, table);
        QFETCH(QString, elsewhere);
        QFETCH(QString, item);
        QFETCH(bool, tree);
        const ShortLockWaits waits(50);
        ViewsFixture p(kOneOfEach);
        auto *v = p.open<OutlineView>(menuItem);
        QVERIFY(v);
        Outline *o = v->Outline1;
        if (tree)
            o->setItemExpanded(indexOf(o, QStringLiteral("B")), true);
        else
            QTest::mouseClick(v->grp['B' - 'A'], Qt::LeftButton);
        const QStringList listed = listTexts(o);
        QVERIFY(p.messages.shown.isEmpty());

        auto held = std::make_unique<HeldFile>(p.db().path());
        QVERIFY(held->isHeld());
        postNotices(p.db().path(), table, 3);
        const QStringList told = p.messages.texts();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QStringLiteral("in use by another program")), qPrintable(told.first()));
        QCOMPARE(Forms::runtime().find(v->name()), v);
        QCOMPARE(listTexts(o), listed);

        held.reset();
        QVERIFY(otherConnection(p.db().path(), elsewhere.toUtf8().constData()));
        QVERIFY(fireTimer(p.main()->findChild<QTimer *>(QStringLiteral("otherWriters"))));
        QCoreApplication::processEvents();
        QVERIFY2(listTexts(o).contains(item), qPrintable(listTexts(o).join(u'|')));
        QCOMPARE(v->treeMode(), tree);
        QCOMPARE(p.messages.texts(), told);
    }

    // The user picks an item while another program holds the catalogue: the view says once
    // that it cannot read the item's details, keeps the item picked with no rows of the item
    // detailed before, and reads its details as soon as it can: at the next look for other
    // writers, or as the window comes back in front. The notices meanwhile (of a table the
    // details hang on, not the list) read the details again without saying so again.
    void aPickWhileLockedIsSaidOnceAndReadLater_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("detailTable");
        QTest::addColumn<QString>("how");
        const QString unreadable = QStringLiteral("The Catalog could not be read:\n");
        const struct
        {
            const char *menuItem, *first, *second, *elsewhere, *detailTable;
            QString told;
        } views[] = {
            {"mnuViewAlbums", "Blue (Artist: Joni Mitchell - ID: 1)", "Bookends (Artist: Simon - ID: 2)",
             "UPDATE Albums SET Artist = 'Joni' WHERE ID = 1", "Tracks", unreadable},
            {"mnuViewArtists", "Black Sabbath", "Bob Marley", "UPDATE Artists SET Artist = 'Black Flag' WHERE ID = 1",
             "Tracks", unreadable},
            {"mnuViewTracks", "Blackbird", "Bookends Theme", "UPDATE Tracks SET Artist = 'Ozzy' WHERE ID = 1", "Albums",
             unreadable},
            {"mnuMusiciansView", "Bill Evans", "Bud Powell",
             "UPDATE TrackMusicians SET Name = 'Bill' WHERE TrackID = 1", "Tracks",
             QStringLiteral("The musician's tracks could not be listed:\n")},
        };
        for (const auto &v : views)
            for (const char *how : {"a look", "back in front"})
                QTest::addRow("%s, %s", v.menuItem, how)
                    << v.menuItem << v.first << v.second << v.told << v.elsewhere << v.detailTable << how;
    }
    void aPickWhileLockedIsSaidOnceAndReadLater()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, told);
        QFETCH(QString, elsewhere);
        QFETCH(QString, detailTable);
        QFETCH(QString, how);
        const ShortLockWaits waits(50);
        ViewsFixture p(kTwoOfEach);
        auto *v = p.open<OutlineView>(menuItem);
        QVERIFY(v);
        Outline *o = v->Outline1;
        QTest::mouseClick(v->grp['B' - 'A'], Qt::LeftButton);
        clickItem(o, indexOf(o, second));
        const QStringList secondRows = gridRows(v->Grid1);
        clickItem(o, indexOf(o, first));
        QVERIFY(!showsNoRows(v->Grid1));
        QVERIFY(gridRows(v->Grid1) != secondRows);
        QVERIFY(p.messages.shown.isEmpty());

        auto held = std::make_unique<HeldFile>(p.db().path());
        QVERIFY(held->isHeld());
        clickItem(o, indexOf(o, second));
        QCOMPARE(p.messages.shown.size(), 1);
        QVERIFY2(p.messages.shown[0].text.startsWith(told), qPrintable(p.messages.shown[0].text));
        QCOMPARE(o->listIndex(), indexOf(o, second));
        QVERIFY2(showsNoRows(v->Grid1), qPrintable(gridRows(v->Grid1).join(u'/')));
        QVERIFY(!v->detailSetOpen());
        postNotices(p.db().path(), detailTable, 2);
        QCOMPARE(p.messages.shown.size(), 1);
        QVERIFY(showsNoRows(v->Grid1));

        held.reset();
        if (how == QLatin1String("back in front")) {
            p.trigger(QStringLiteral("mnuCategories"));
            QVERIFY(Forms::runtime().activeChild() != v);
            p.trigger(QStringLiteral("mnuCloseActive"));
            QCOMPARE(Forms::runtime().activeChild(), v);
        } else {
            QVERIFY(otherConnection(p.db().path(), elsewhere.toUtf8().constData()));
            QVERIFY(fireTimer(p.main()->findChild<QTimer *>(QStringLiteral("otherWriters"))));
            QCoreApplication::processEvents();
        }
        QCOMPARE(gridRows(v->Grid1), secondRows);
        QVERIFY(v->detailSetOpen());
        QCOMPARE(o->listIndex(), indexOf(o, second));
        QCOMPARE(p.messages.shown.size(), 1);
    }

    // The details read again while the user stands far down them: the row at its place (the
    // last one where fewer are left), the scroll and the column kept, the row shown chosen.
    void detailGridKeepsItsPlace_data()
    {
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<int>("row");
        QTest::addRow("a track renamed") << "UPDATE Tracks SET Artist = 'Guest' WHERE ID = 150" << 120;
        QTest::addRow("the rows below it deleted") << "DELETE FROM Tracks WHERE ID > 100" << 100;
    }
    void detailGridKeepsItsPlace()
    {
        QFETCH(QString, elsewhere);
        QFETCH(int, row);
        ViewFixture<frmAlbumView> p(kLongAlbum, "mnuViewAlbums");
        QVERIFY(p.v);
        pick(p.v->Outline1, QStringLiteral("M"), QStringLiteral("Many (Artist: Various - ID: 1)"));
        FlexGrid *g = p.v->Grid1;
        QCOMPARE(g->rows(), 301);
        g->setTopRow(110);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(120, 2)).center());
        QCOMPARE(g->row(), 120);
        QCOMPARE(g->col(), 2);

        QVERIFY(p.db().exec(elsewhere));
        ChangeNotices::instance().deliverPending();
        QCOMPARE(g->rows() - 1, p.db().scalar(QStringLiteral("SELECT count(*) FROM Tracks"))->toInt());
        QCOMPARE(g->row(), row);
        QCOMPARE(g->col(), 2);
        QVERIFY(g->selectionModel()->isRowSelected(row, {}));
        if (row == 120) {
            QCOMPARE(g->textMatrix(150, 3), QStringLiteral("Guest"));
            QCOMPARE(g->topRow(), 110);
        }
    }
};

SONDRILLA_TEST(ViewsFollowTest)
#include "ViewsFollowTest.moc"
