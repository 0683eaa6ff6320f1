/*
 * Checks frmArtistView, which lists the artists in Outline1. For the picked artist it shows in
 * Grid1 either the tracks credited to them or the albums those tracks are on, chosen with
 * optTracks and optAlbums. The seed data covers case-insensitive artist matches, a compilation, an
 * artist's own album without their tracks, an artist with no tracks and a quote in a name. The
 * last test checks the minimum size and where the bar sits after it.
 */
#include "ViewsFixture.h"
#include "common/TestMain.h"

#include "views/frmArtistView.h"

#include <QRadioButton>

namespace {

// Track 1's artist is in capitals and still counts for artist 1; album 3 is by artist 1 but its
// only track is a guest's; artist 2 has no tracks.
const QString kArtists = QStringLiteral(R"(
    INSERT INTO Artists (ID, Artist) VALUES (1, 'Nina Simone'), (2, 'Nobody'), (3, 'O''Jays');
    INSERT INTO Albums (ID, Title, Artist, Medium) VALUES
        (1, 'Pastel Blues', 'Nina Simone', 'LP'), (2, 'Jazz Hits', 'Various', 'CD'), (3, 'Own', 'Nina Simone', 'CD'),
        (4, 'Ship Ahoy', 'O''Jays', 'LP');
    INSERT INTO Tracks (ID, Album, Title, Artist) VALUES
        (1, 1, 'Sinnerman', 'NINA SIMONE'), (2, 2, 'My Baby', 'Nina Simone'), (3, 1, 'Be My Husband', 'Nina Simone'),
        (4, 3, 'Guest Spot', 'Guest'), (5, 4, 'For the Love', 'O''Jays');
)");

struct ArtistViewFixture : ViewFixture<frmArtistView>
{
    ArtistViewFixture() : ViewFixture(kArtists, "mnuViewArtists") {}
};

} // namespace

class ArtistViewTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheArtistsTracksOrAlbums()
    {
        ArtistViewFixture p;
        QVERIFY(p.v);
        QVERIFY(p.v->optTracks->isChecked());
        QCOMPARE(p.v->Grid1->cols(), 5);
        // Showing one letter without picking an artist leaves the grid at five columns of 1500
        // twips; grp[26] then restores the tree.
        p.v->grp[13]->click();
        QCOMPARE(colWidths(p.v), (QList<int>{1500, 1500, 1500, 1500, 1500}));
        p.v->grp[26]->click();
        pick(p.v->Outline1, QStringLiteral("N"), QStringLiteral("Nina Simone"));
        QCOMPARE(headings(p.v->Grid1), (QStringList{"", "Track*", "Album", "Med.", "Album Artist"}));
        // Tracks are sorted by title and shown with their album, medium and the album's artist, so
        // the compilation row shows Various.
        QCOMPARE(gridRows(p.v->Grid1),
                 (QStringList{"001|Be My Husband|Pastel Blues|LP|Nina Simone", "002|My Baby|Jazz Hits|CD|Various",
                              "003|Sinnerman|Pastel Blues|LP|Nina Simone"}));
        QCOMPARE(p.v->Grid1->toolTip(), QStringLiteral(" Tracks for Currently Selected Artist "));
        const int g = p.v->twipsGeometry(p.v->Grid1).width();
        // Track, album and album artist share the grid width, while number and medium stay at 400
        // and 600.
        const int third = shareOfGrid(g, 3, 400);
        QCOMPARE(colWidths(p.v), (QList<int>{400, third, third, 600, third}));

        // The option re-reads the selected artist: each album once, numbered from "000",
        // the compilation with its own artist, the artist's own album without her tracks not.
        p.v->optAlbums->click();
        QCOMPARE(headings(p.v->Grid1), (QStringList{"", "Title*", "Med.", "Album Artist"}));
        QCOMPARE(gridRows(p.v->Grid1), (QStringList{"000|Pastel Blues|LP|Nina Simone", "001|Jazz Hits|CD|Various"}));
        QCOMPARE(p.v->Grid1->toolTip(), QStringLiteral(" Albums for Currently Selected Artist "));
        const int half = shareOfGrid(g, 2, 400);
        QCOMPARE(colWidths(p.v), (QList<int>{400, half, 600, half}));

        pick(p.v->Outline1, QStringLiteral("O"), QStringLiteral("O'Jays"));
        // The doubled quote in the seed SQL becomes one apostrophe, and the name still matches its
        // album.
        QCOMPARE(gridRows(p.v->Grid1), QStringList{"000|Ship Ahoy|LP|O'Jays"});
    }

    void anArtistWithoutTracksGivesTheBlankGrid()
    {
        ArtistViewFixture p;
        pick(p.v->Outline1, QStringLiteral("N"), QStringLiteral("Nina Simone"));
        // Artist 2 is already listed under N, so a click picks it.
        clickItem(p.v->Outline1, indexOf(p.v->Outline1, QStringLiteral("Nobody")));
        QCOMPARE(gridRows(p.v->Grid1), QStringList{"||||"});
        QCOMPARE(headings(p.v->Grid1), (QStringList{"", "", "", "", ""}));
        QVERIFY(!p.v->detailSetOpen());
        // With a letter selected in tree mode the options change nothing.
        pick(p.v->Outline1, QStringLiteral("N"), QStringLiteral("Nina Simone"));
        p.v->Outline1->setListIndex(indexOf(p.v->Outline1, QStringLiteral("N")));
        p.v->optAlbums->click();
        // Four rows: the heading plus artist 1's three tracks, still shown.
        QCOMPARE(p.v->Grid1->rows(), 4);
        QVERIFY(p.messages.shown.isEmpty());
    }

    void resizeKeepsTheBarAtItsPlace()
    {
        ArtistViewFixture p;
        p.v->resizeTwips(5000, 5000);
        QCOMPARE(p.v->widthTwips(), 9210);
        QCOMPARE(p.v->heightTwips(), 6195);
        // After the spring-back, the bar sits at 3205 twips and the grid 91 twips after it.
        QCOMPARE(p.v->twipsGeometry(p.v->Picture1).x(), 3205);
        QCOMPARE(p.v->twipsGeometry(p.v->Grid1).x(), 3296);
        // 5790 is the 6195 height less 405; the main panel leaves 1586 twips below it, and the
        // buttons start 228 twips under its bottom.
        QCOMPARE(p.v->twipsGeometry(p.v->pnlMain).height(), 5790 - 1586);
        QCOMPARE(p.v->twipsGeometry(p.v->pnlButtons).y(), 5790 - 1586 + 228);
    }
};

SONDRILLA_TEST(ArtistViewTest)
#include "ArtistViewTest.moc"
