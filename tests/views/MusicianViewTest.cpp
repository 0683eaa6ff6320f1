/*
 * Checks frmMusicianView, which lists the names in TrackMusicians and shows in Grid1 the tracks
 * each name played on, with album, medium and album artist. One case opens two views at once.
 * Another makes the query fail through a second connection, checks that one message is shown and
 * the grid is blanked, and then checks that the next pick works again.
 */
#include "ViewsFixture.h"
#include "common/TestMain.h"

#include "views/frmMusicianView.h"

namespace {

// One name appears twice as written and once in lower case, and all three rows list under one
// name; 3 Tenors starts with a digit.
const QString kMusicians = QStringLiteral(R"(
    INSERT INTO Albums (ID, Title, Artist, Medium) VALUES (1, 'Kind of Blue', 'Miles Davis', 'CD'),
        (2, 'Jazz Hits', 'Various', 'LP');
    INSERT INTO Tracks (ID, Album, Title, Artist) VALUES (1, 1, 'So What', 'Miles Davis'),
        (2, 1, 'Blue in Green', 'Miles Davis'), (3, 2, 'Autumn Leaves', 'Cannonball');
    INSERT INTO TrackMusicians (TrackID, Name) VALUES (1, 'Bill Evans'), (2, 'Bill Evans'), (3, 'bill evans'),
        (1, 'Paul Chambers'), (3, '3 Tenors');
)");

struct MusicianViewFixture : ViewFixture<frmMusicianView>
{
    explicit MusicianViewFixture(const QString &rows = kMusicians) : ViewFixture(rows, "mnuMusiciansView") {}
};

const QStringList kBillsTracks{"001|Autumn Leaves|Jazz Hits|LP|Various",
                               "002|Blue in Green|Kind of Blue|CD|Miles Davis",
                               "003|So What|Kind of Blue|CD|Miles Davis"};

} // namespace

class MusicianViewTest : public QObject
{
    Q_OBJECT

private slots:
    void aPickFillsTheGrid()
    {
        MusicianViewFixture p;
        QVERIFY(p.v);
        QCOMPARE(p.v->cmdExpand->toolTip(), QStringLiteral(" Use to Expand the Album List "));
        QVERIFY(p.v->Grid1->toolTip().isEmpty());
        pick(p.v->Outline1, QStringLiteral("B"), QStringLiteral("Bill Evans"));
        QCOMPARE(headings(p.v->Grid1), (QStringList{"", "Track*", "Album", "Med.", "Album Artist"}));
        QCOMPARE(gridRows(p.v->Grid1), kBillsTracks);
        // The three text columns take equal shares of the grid width, around the fixed 400 and 600
        // columns.
        const int w = shareOfGrid(p.v->twipsGeometry(p.v->Grid1).width(), 3, 400);
        QCOMPARE(colWidths(p.v), (QList<int>{400, w, w, 600, w}));
        // Expanding empties the grid and its headings; the tooltip stays.
        p.v->cmdExpand->click();
        QCOMPARE(headings(p.v->Grid1), (QStringList{"", "", "", "", ""}));
        QCOMPARE(colWidths(p.v), (QList<int>{1500, 1500, 1500, 1500, 1500}));
        QCOMPARE(p.v->Grid1->toolTip(), QStringLiteral(" Tracks for Currently Selected Musician "));
        QCOMPARE(p.v->cmdExpand->toolTip(), QStringLiteral(" Use to Collapse the Artist List "));
        // The detail set counts as open even though the grid is blank.
        QVERIFY(p.v->detailSetOpen());
        // 3 Tenors is visible once the list is expanded, and is credited only on track 3.
        clickItem(p.v->Outline1, indexOf(p.v->Outline1, QStringLiteral("3 Tenors")));
        QCOMPARE(gridRows(p.v->Grid1), QStringList{"001|Autumn Leaves|Jazz Hits|LP|Various"});
    }

    void eachViewShowsItsOwnPick()
    {
        MusicianViewFixture p;
        frmMusicianView *second = p.openView();
        pick(p.v->Outline1, QStringLiteral("B"), QStringLiteral("Bill Evans"));
        pick(second->Outline1, QStringLiteral("P"), QStringLiteral("Paul Chambers"));
        QCOMPARE(gridRows(p.v->Grid1), kBillsTracks);
        // The second name played only track 1, and the first view keeps its own three tracks.
        QCOMPARE(gridRows(second->Grid1), QStringList{"001|So What|Kind of Blue|CD|Miles Davis"});
    }

    void aPickThatFailsAfterOneThatWorkedEmptiesTheGridAndSaysSo()
    {
        MusicianViewFixture p;
        QVERIFY(p.v);
        pick(p.v->Outline1, QStringLiteral("B"), QStringLiteral("Bill Evans"));
        QCOMPARE(gridRows(p.v->Grid1), kBillsTracks);
        // Another program takes the albums out of reach.
        QVERIFY(otherConnection(p.db().path(), "ALTER TABLE Albums RENAME TO AlbumsGone"));
        // The next message box is answered OK in advance, so it does not wait.
        p.messages.answer(Vb::OK);
        pick(p.v->Outline1, QStringLiteral("P"), QStringLiteral("Paul Chambers"));
        QCOMPARE(p.messages.shown.size(), 1);
        QVERIFY(p.messages.shown[0].text.startsWith("The musician's tracks could not be listed:\n"));
        // There is exactly one box, with the exclamation icon and an OK button only, and the error
        // text follows the fixed first line.
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(gridRows(p.v->Grid1), QStringList{"||||"});
        QCOMPARE(headings(p.v->Grid1), (QStringList{"", "", "", "", ""}));
        QVERIFY(!p.v->detailSetOpen());

        QVERIFY(otherConnection(p.db().path(), "ALTER TABLE AlbumsGone RENAME TO Albums"));
        // With the table restored, clicking the same musician lists its track, and no further
        // message appears.
        clickItem(p.v->Outline1, indexOf(p.v->Outline1, QStringLiteral("Paul Chambers")));
        QCOMPARE(gridRows(p.v->Grid1), QStringList{"001|So What|Kind of Blue|CD|Miles Davis"});
        QCOMPARE(p.messages.shown.size(), 1);
    }
};

SONDRILLA_TEST(MusicianViewTest)
#include "MusicianViewTest.moc"
