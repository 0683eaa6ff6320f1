// Windows left open while another window changes the catalogue under them: each shows the
// catalogue as it is now, keeps the record the user was on where it is still stored, and
// offers nothing that acts on a record gone.
#include "GridFixture.h"
#include "common/OtherProgram.h"
#include "common/TestMain.h"

#include "albums/frmAlbumEntry.h"
#include "albums/frmAlbumMusicians.h"
#include "artists/frmArtists.h"
#include "grids/frmAGrid.h"
#include "grids/frmArtistGrid.h"
#include "grids/frmCustomGrid.h"
#include "grids/frmTGrid.h"
#include "loans/frmLoans.h"
#include "media/frmMultimedia.h"
#include "platform/db/ChangeNotices.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/outline/Outline.h"
#include "tracks/frmTrackMusicians.h"
#include "tracks/frmTracksEntry.h"
#include "views/frmAlbumView.h"
#include "views/frmArtistView.h"
#include "views/frmMusicianView.h"
#include "views/frmTrackView.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString kCatalog = QStringLiteral(R"(
    INSERT INTO Categories VALUES ('Pop'), ('Rock');
    INSERT INTO Medium VALUES ('Compact Disc', 'CD'), ('Long Play Vinyl', 'LP');
    INSERT INTO Artists (ID, Artist) VALUES (1, 'Björk'), (2, 'Cher'), (3, 'Abba');
    INSERT INTO Albums (ID, Title, Artist, ArtistID, Category, Medium, Loan) VALUES
        (1, 'Debut', 'Björk', 1, 'Pop', 'CD', 1), (2, 'Believe', 'Cher', 2, 'Pop', 'CD', 1),
        (3, 'Arrival', 'Abba', 3, 'Pop', 'LP', 0);
    INSERT INTO Tracks (ID, Album, Title, Artist) VALUES (1, 1, 'Human Behaviour', 'Björk'),
        (2, 1, 'Venus as a Boy', 'Björk'), (3, 2, 'Believe', 'Cher'), (4, 3, 'Dancing Queen', 'Abba');
    INSERT INTO Loans (Album, Borrower, LoanDate) VALUES (1, 'Ann', '2026-01-01'), (2, 'Bob', '2026-02-01');
)");

template<typename T> T *openNew(GridFixture &p, const char *menuItem)
{
    const QList<Form *> before = Forms::runtime().loadedForms();
    p.trigger(QString::fromLatin1(menuItem));
    for (Form *f : Forms::runtime().loadedForms())
        if (!before.contains(f))
            return qobject_cast<T *>(f);
    return qobject_cast<T *>(Forms::runtime().find(QString::fromLatin1(T::kName)));
}

void clickRow(FlexGrid *g, int row)
{
    g->setTopRow(row);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 0)).center());
}

int rowWith(const FlexGrid *g, int col, const QString &text) { return int(gridColumn(g, col).indexOf(text)) + 1; }

int indexOf(const Outline *o, const QString &text)
{
    for (int i = 0; i < o->listCount(); ++i)
        if (o->list(i) == text)
            return i;
    return -1;
}

// Opens the letter and clicks the item, as the user picks it.
void pick(Outline *o, const QString &letter, const QString &text)
{
    o->setItemExpanded(indexOf(o, letter), true);
    const QModelIndex item = o->modelIndex(indexOf(o, text));
    o->scrollTo(item);
    QTest::mouseClick(o->viewport(), Qt::LeftButton, {}, o->visualRect(item).center());
}

QStringList column(const Result<Rows> &r)
{
    if (!r)
        return {QStringLiteral("(unread) ") + r.error().text};
    QStringList out;
    for (const QVariantList &row : r->rows)
        out << row.value(0).toString();
    return out;
}

QStringList stored(const QString &sql, const QVariantList &params = {})
{
    return column(App().CatalogDatabase.query(sql, params));
}

// The item picked in a view: its value, or nothing.
QVariant pickedItem(const Outline *o) { return o->itemData(o->listIndex()); }

// The detail grid's rows under its heading, or none while it holds no pick.
int detailRows(const OutlineView *v) { return v->detailSetOpen() ? v->Grid1->rows() - 1 : 0; }

// The buttons' states, o on and f off, in order.
QString enabled(const QList<QWidget *> &buttons)
{
    QString s;
    for (const QWidget *b : buttons)
        s += b->isEnabled() ? u'o' : u'f';
    return s;
}

template<typename T> T *loaded() { return qobject_cast<T *>(Forms::runtime().find(QString::fromLatin1(T::kName))); }

// The other windows hear of the write once the writing window has returned.
void told() { ChangeNotices::instance().deliverPending(); }

} // namespace

class OpenWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void artistWindowAgainstArtistGridAndViews_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("renamed") << "rename";
        QTest::newRow("deleted with its albums") << "delete";
        QTest::newRow("another added") << "add";
    }
    void artistWindowAgainstArtistGridAndViews()
    {
        QFETCH(QString, change);
        GridFixture p(kCatalog);
        App().RestrictedDeletes = false;
        auto *grid = openNew<frmArtistGrid>(p, "mnuArtistGrid");
        auto *artists = openNew<frmArtistView>(p, "mnuViewArtists");
        auto *albums = openNew<frmAlbumView>(p, "mnuViewAlbums");
        auto *tracks = openNew<frmTrackView>(p, "mnuViewTracks");
        auto *w = openNew<frmArtists>(p, "mnuArtists");
        QVERIFY(grid && artists && albums && tracks && w);
        QCOMPARE(w->txtName->text(), QStringLiteral("Björk"));
        clickRow(grid->Grid1, rowWith(grid->Grid1, 0, QStringLiteral("Björk")));
        pick(artists->Outline1, QStringLiteral("B"), QStringLiteral("Björk"));
        pick(albums->Outline1, QStringLiteral("D"), QStringLiteral("Debut (Artist: Björk - ID: 1)"));
        pick(tracks->Outline1, QStringLiteral("H"), QStringLiteral("Human Behaviour"));
        QCOMPARE(detailRows(artists), 2);
        QCOMPARE(detailRows(albums), 2);

        if (change == QLatin1String("rename")) {
            w->cmdEdit->click();
            w->txtName->setText(QStringLiteral("Ziggy"));
            w->cmdConfirm->click();
        } else if (change == QLatin1String("delete")) {
            p.messages.answer(Vb::Yes);
            p.messages.answer(Vb::Yes);
            w->cmdDelete->click();
        } else {
            w->cmdAdd->click();
            w->txtName->setText(QStringLiteral("Dido"));
            w->cmdConfirm->click();
        }
        told();
        const QStringList names = stored(QStringLiteral("SELECT Artist FROM Artists ORDER BY Artist"));
        QCOMPARE(names.size(), change == QLatin1String("delete") ? 2 : change == QLatin1String("add") ? 4 : 3);
        const bool gone = change == QLatin1String("delete");
        const QString name = stored(QStringLiteral("SELECT Artist FROM Artists WHERE ID = 1")).value(0);

        // The artist grid: every artist as stored, in its order, the count in the caption;
        // the row chosen is still the artist's, wherever the new name sorts, or none.
        QCOMPARE(gridColumn(grid->Grid1, 0), names);
        QVERIFY(grid->caption().endsWith(QStringLiteral("(%1 Artists)").arg(names.size())));
        if (gone) {
            QCOMPARE(grid->Grid1->row(), 0);
            QVERIFY(!grid->Grid1->selectionModel()->hasSelection());
        } else {
            QCOMPARE(grid->Grid1->rowData(grid->Grid1->row()), QVariant(1));
            QCOMPARE(grid->Grid1->textMatrix(grid->Grid1->row(), 0), name);
            QVERIFY(grid->Grid1->selectionModel()->isRowSelected(grid->Grid1->row(), {}));
        }

        // The artist view: the artist picked stays picked under its name as stored (its
        // new letter opened), its details the tracks now credited to that name; gone, the
        // view lists it nowhere and shows no details.
        const int credited = gone ? 0
                                  : App()
                                        .CatalogDatabase
                                        .scalar(QStringLiteral("SELECT count(*) FROM Tracks WHERE Artist = ?"), {name})
                                        ->toInt();
        if (gone) {
            QCOMPARE(indexOf(artists->Outline1, QStringLiteral("Björk")), -1);
            QVERIFY(!pickedItem(artists->Outline1).isValid());
        } else {
            QCOMPARE(pickedItem(artists->Outline1), QVariant(1));
            QCOMPARE(artists->Outline1->list(artists->Outline1->listIndex()), name);
        }
        QCOMPARE(detailRows(artists), credited);
        if (change == QLatin1String("add"))
            QVERIFY(artists->Outline1->hasSubItems(indexOf(artists->Outline1, QStringLiteral("D"))));

        // The album view: the album's item as stored (its artist's copy of the name), and
        // its tracks; the album gone with its artist takes its item and details.
        const QStringList albumArtist = stored(QStringLiteral("SELECT Artist FROM Albums WHERE ID = 1"));
        if (gone) {
            QVERIFY(!pickedItem(albums->Outline1).isValid());
            QCOMPARE(detailRows(albums), 0);
        } else {
            QCOMPARE(pickedItem(albums->Outline1), QVariant(1));
            QCOMPARE(albums->Outline1->list(albums->Outline1->listIndex()),
                     QStringLiteral("Debut (Artist: %1 - ID: 1)").arg(albumArtist.value(0)));
            QCOMPARE(gridColumn(albums->Grid1, 3), stored(QStringLiteral("SELECT Artist FROM Tracks WHERE Album = 1")));
        }

        // The track view: the title's rows show each track's artist as stored.
        if (gone) {
            QCOMPARE(indexOf(tracks->Outline1, QStringLiteral("Human Behaviour")), -1);
            QCOMPARE(detailRows(tracks), 0);
        } else {
            QCOMPARE(pickedItem(tracks->Outline1), QVariant(QStringLiteral("Human Behaviour")));
            QCOMPARE(gridColumn(tracks->Grid1, 3), stored(QStringLiteral("SELECT Artist FROM Tracks WHERE ID = 1")));
        }
        QVERIFY(p.messages.unexpected.isEmpty());
    }

    void albumWindowAgainstAlbumGridAndLoans_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("title changed") << "title";
        QTest::newRow("artist changed") << "artist";
        QTest::newRow("deleted") << "delete";
    }
    void albumWindowAgainstAlbumGridAndLoans()
    {
        QFETCH(QString, change);
        GridFixture p(kCatalog);
        auto *grid = openNew<frmAGrid>(p, "mnuAlbumGrid");
        auto *loans = openNew<frmLoans>(p, "mnuLoans");
        auto *w = openNew<frmAlbumEntry>(p, "mnuAlbums");
        QVERIFY(grid && loans && w);
        QCOMPARE(w->txtTitle->text(), QStringLiteral("Debut"));
        QCOMPARE(loans->lblAlbum->text(), QStringLiteral("Debut"));
        clickRow(grid->grdDate, rowWith(grid->grdDate, 2, QStringLiteral("Debut"))); // shows its tracks
        QCOMPARE(grid->grdDateTracks->rows(), 3);

        if (change == QLatin1String("delete")) {
            p.messages.answer(Vb::Yes);
            w->cmdDelete->click();
        } else {
            w->cmdEdit->click();
            if (change == QLatin1String("title"))
                w->txtTitle->setText(QStringLiteral("Post"));
            else
                w->cboArtist->setEditText(QStringLiteral("Abba"));
            w->cmdConfirm->click();
        }
        told();
        const bool gone = change == QLatin1String("delete");
        const QStringList title = stored(QStringLiteral("SELECT Title FROM Albums WHERE ID = 1"));
        QCOMPARE(title.isEmpty(), gone);

        // The album grid: the albums as stored, in title order; the album chosen is still
        // chosen with its tracks shown, or none is and the tracks pane is empty.
        QCOMPARE(gridColumn(grid->grdDate, 2), stored(QStringLiteral("SELECT Title FROM Albums ORDER BY Title")));
        QCOMPARE(gridColumn(grid->grdDate, 3), stored(QStringLiteral("SELECT Artist FROM Albums ORDER BY Title")));
        QVERIFY(grid->caption().endsWith(QStringLiteral("(%1 Albums)").arg(gone ? 2 : 3)));
        if (gone) {
            QCOMPARE(grid->grdDate->row(), 0);
            QCOMPARE(grid->grdDateTracks->rows(), 1);
        } else {
            QCOMPARE(grid->grdDate->rowData(grid->grdDate->row()), QVariant(1));
            QCOMPARE(grid->grdDateTracks->rows(), 3);
        }

        // The loans window: the loan of the album shown under its title as stored; the
        // album gone, no loan is shown and nothing acts on one.
        if (gone) {
            QVERIFY(loans->lblID->text().isEmpty() && loans->lblAlbum->text().isEmpty());
            QVERIFY(loans->txtBorrower->text().isEmpty());
            QVERIFY(!loans->cmdEdit->isEnabled() && !loans->cmdDelete->isEnabled() && !loans->cmdNotes->isEnabled());
            loans->DeleteRecord(); // as the menu would send it: nothing to end
            QCOMPARE(stored(QStringLiteral("SELECT Borrower FROM Loans")), QStringList{"Bob"});
            loans->cmdFirst->click();
            QCOMPARE(loans->lblAlbum->text(), QStringLiteral("Believe"));
            QVERIFY(loans->cmdEdit->isEnabled() && loans->cmdDelete->isEnabled());
        } else {
            QCOMPARE(loans->lblID->text(), QStringLiteral("1"));
            QCOMPARE(loans->lblAlbum->text(), title.value(0));
            QCOMPARE(loans->txtBorrower->text(), QStringLiteral("Ann"));
            // Its Save changes exactly the loan shown.
            loans->cmdEdit->click();
            loans->txtBorrower->setText(QStringLiteral("Zoe"));
            loans->cmdConfirm->click();
            told();
            QCOMPARE(stored(QStringLiteral("SELECT Album || ':' || Borrower FROM Loans ORDER BY Album")),
                     (QStringList{"1:Zoe", "2:Bob"}));
            QCOMPARE(loans->lblAlbum->text(), title.value(0));
        }
        QVERIFY(p.messages.unexpected.isEmpty());
    }

    // A cascade delete (an album with its tracks, their musicians and sounds, its
    // musicians, notes and loan; or its artist, taking the album with it) against every
    // window open on the rows it takes: none shows them, none offers to act on them, and
    // what the windows left do afterwards stores exactly what they show.
    void cascadeDeleteAgainstEveryWindowOnIt_data()
    {
        QTest::addColumn<bool>("artistDeleted");
        QTest::newRow("album deleted in the album window") << false;
        QTest::newRow("artist deleted in the artist window") << true;
    }
    void cascadeDeleteAgainstEveryWindowOnIt()
    {
        QFETCH(bool, artistDeleted);
        GridFixture p(kCatalog + QStringLiteral(R"(
            UPDATE Tracks SET Sound = '/music/human.wav' WHERE ID = 1;
            INSERT INTO TrackMusicians (TrackID, Name, Instrument) VALUES (1, 'Guy Sigsworth', 'Keys'),
                (3, 'Mark Taylor', 'Keys');
            INSERT INTO AlbumMusicians (AlbumID, Name, Instrument) VALUES (1, 'Nellee Hooper', 'Producer');
            INSERT INTO AlbumNotes (AlbumID, Title, Note) VALUES (1, 'Bought', 'In Reykjavik.');
            INSERT INTO LoanNotes (LoanID, Title, Note) VALUES (1, 'Due', 'Soon.');
        )"));
        App().RestrictedDeletes = false;
        auto *albumGrid = openNew<frmAGrid>(p, "mnuAlbumGrid");
        auto *trackGrid = openNew<frmTGrid>(p, "mnuTrackGrid");
        auto *albumView = openNew<frmAlbumView>(p, "mnuViewAlbums");
        auto *trackView = openNew<frmTrackView>(p, "mnuViewTracks");
        auto *musicianView = openNew<frmMusicianView>(p, "mnuMusiciansView");
        auto *artistView = openNew<frmArtistView>(p, "mnuViewArtists");
        auto *loans = openNew<frmLoans>(p, "mnuLoans");
        auto *albums = openNew<frmAlbumEntry>(p, "mnuAlbums");
        QVERIFY(albumGrid && trackGrid && albumView && trackView && musicianView && artistView && loans && albums);
        albums->cmdMusicians->click();
        auto *albumMusicians = loaded<frmAlbumMusicians>();
        auto *tracks = openNew<frmTracksEntry>(p, "mnuTracks");
        QVERIFY(albumMusicians && tracks);
        QCOMPARE(tracks->lblAlbum->text(), QStringLiteral("Debut"));
        const int human = rowWith(tracks->Grid1, 1, QStringLiteral("Human Behaviour"));
        QTest::mouseClick(tracks->Grid1->viewport(), Qt::LeftButton, {},
                          tracks->Grid1->visualRect(tracks->Grid1->model()->index(human, 1)).center());
        QCOMPARE(tracks->lblTrackID->text(), QStringLiteral("1"));
        tracks->cmdMusicians->click();
        tracks->cmdSample->click();
        auto *trackMusicians = loaded<frmTrackMusicians>();
        auto *media = loaded<frmMultimedia>();
        QVERIFY(trackMusicians && media);
        QCOMPARE(media->lblPath->text(), QStringLiteral("/music/human.wav"));
        clickRow(albumGrid->grdDate, rowWith(albumGrid->grdDate, 2, QStringLiteral("Debut")));
        clickRow(trackGrid->grdDate, rowWith(trackGrid->grdDate, 0, QStringLiteral("Human Behaviour")));
        pick(albumView->Outline1, QStringLiteral("D"), QStringLiteral("Debut (Artist: Björk - ID: 1)"));
        pick(trackView->Outline1, QStringLiteral("H"), QStringLiteral("Human Behaviour"));
        pick(musicianView->Outline1, QStringLiteral("G"), QStringLiteral("Guy Sigsworth"));
        pick(artistView->Outline1, QStringLiteral("B"), QStringLiteral("Björk"));
        QVERIFY(albumView->detailSetOpen() && trackView->detailSetOpen() && musicianView->detailSetOpen());
        QCOMPARE(loans->lblAlbum->text(), QStringLiteral("Debut"));

        p.messages.answer(Vb::Yes);
        p.messages.answer(Vb::Yes);
        if (artistDeleted) {
            auto *artists = openNew<frmArtists>(p, "mnuArtists");
            QVERIFY(artists);
            QCOMPARE(artists->txtName->text(), QStringLiteral("Björk"));
            artists->cmdDelete->click();
        } else {
            albums->cmdDelete->click();
        }
        told();
        p.messages.clear();
        QCOMPARE(stored(QStringLiteral("SELECT group_concat(ID) FROM (SELECT ID FROM Albums ORDER BY ID)")),
                 QStringList{"2,3"});
        QCOMPARE(stored(QStringLiteral("SELECT group_concat(ID) FROM (SELECT ID FROM Tracks ORDER BY ID)")),
                 QStringList{"3,4"});
        QCOMPARE(stored(QStringLiteral("SELECT group_concat(Name) FROM TrackMusicians")), QStringList{"Mark Taylor"});

        // The album window (on the album only when its artist went) and its musicians.
        if (artistDeleted) {
            QVERIFY(albums->lblID->text().isEmpty() && albums->txtTitle->text().isEmpty());
            QCOMPARE(enabled({albums->cmdEdit, albums->cmdDelete, albums->cmdTracks, albums->cmdNotes}),
                     QStringLiteral("ffff"));
        }
        QCOMPARE(albumMusicians->Grid1->rows(), 1);
        QCOMPARE(enabled({albumMusicians->cmdAdd, albumMusicians->cmdDelete}), QStringLiteral("ff"));
        // The track window and the windows of its track.
        QVERIFY(tracks->lblAlbum->text().isEmpty() && tracks->lblTrackID->text().isEmpty());
        QCOMPARE(tracks->Grid1->rows(), 1);
        QCOMPARE(
            enabled({tracks->cmdAdd, tracks->cmdDelete, tracks->cmdSample, tracks->cmdLyrics, tracks->cmdMusicians}),
            QStringLiteral("fffff"));
        QCOMPARE(trackMusicians->Grid1->rows(), 1);
        QCOMPARE(enabled({trackMusicians->cmdAdd, trackMusicians->cmdDelete}), QStringLiteral("ff"));
        QVERIFY(media->lblPath->text().isEmpty());
        QCOMPARE(enabled({media->cmdAdd, media->cmdDelete, media->cmdPlay}), QStringLiteral("fff"));
        // The grids: the rows left, none chosen where the chosen one went.
        QCOMPARE(gridColumn(albumGrid->grdDate, 2), (QStringList{"Arrival", "Believe"}));
        QCOMPARE(albumGrid->grdDate->row(), 0);
        QCOMPARE(albumGrid->grdDateTracks->rows(), 1);
        QCOMPARE(gridColumn(trackGrid->grdDate, 0), (QStringList{"Believe", "Dancing Queen"}));
        QCOMPARE(trackGrid->grdDate->row(), 0);
        // The views: the items gone and their details with them; the artist, when left,
        // keeps its pick with the tracks still credited to it (none).
        QCOMPARE(indexOf(albumView->Outline1, QStringLiteral("Debut (Artist: Björk - ID: 1)")), -1);
        QCOMPARE(indexOf(trackView->Outline1, QStringLiteral("Human Behaviour")), -1);
        QCOMPARE(indexOf(musicianView->Outline1, QStringLiteral("Guy Sigsworth")), -1);
        for (const OutlineView *v : QList<const OutlineView *>{albumView, trackView, musicianView, artistView}) {
            QVERIFY2(!v->detailSetOpen(), v->name().toLatin1());
            QVERIFY2(pickedItem(v->Outline1).isValid() == (v == artistView && !artistDeleted), v->name().toLatin1());
        }
        QCOMPARE(indexOf(artistView->Outline1, QStringLiteral("Björk")) < 0, artistDeleted);
        // The loans window: no loan shown, nothing to act on one; moved on, it ends the
        // loan it shows and only that one.
        QVERIFY(loans->lblID->text().isEmpty() && loans->txtBorrower->text().isEmpty()
                && loans->lstNotes->count() == 0);
        QCOMPARE(enabled({loans->cmdEdit, loans->cmdDelete, loans->cmdNotes}), QStringLiteral("fff"));
        loans->cmdFirst->click();
        QCOMPARE(loans->lblAlbum->text(), QStringLiteral("Believe"));
        p.messages.answer(Vb::Yes);
        loans->cmdDelete->click();
        told();
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM Loans")), QStringList{"0"});
        QCOMPARE(
            stored(QStringLiteral("SELECT group_concat(ID || ':' || Loan) FROM (SELECT * FROM Albums ORDER BY ID)")),
            QStringList{"2:0,3:0"});
        QCOMPARE(gridColumn(albumGrid->grdDate, 1), (QStringList{"0", "0"})); // the album grid shows it ended
        QCOMPARE(p.messages.unexpected, QStringList());
    }

    // A grid scrolled down a long list keeps its scroll and its record while rows above
    // come and go.
    void gridKeepsItsPlaceAsRowsAboveChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("renamed in place") << "rename";
        QTest::newRow("deleted above") << "delete";
    }
    void gridKeepsItsPlaceAsRowsAboveChange()
    {
        QFETCH(QString, change);
        GridFixture p(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                                     "INSERT INTO Artists (ID, Artist) SELECT i, printf('Artist %03d', i) FROM n;"));
        auto *grid = openNew<frmArtistGrid>(p, "mnuArtistGrid");
        auto *w = openNew<frmArtists>(p, "mnuArtists");
        QVERIFY(grid && w);
        clickRow(grid->Grid1, 150);
        grid->Grid1->setTopRow(140);
        const QVariant id = grid->Grid1->rowData(150);
        QCOMPARE(w->txtName->text(), QStringLiteral("Artist 001"));
        if (change == QLatin1String("rename")) {
            w->cmdEdit->click();
            w->txtName->setText(QStringLiteral("Artist 001 (live)"));
            w->cmdConfirm->click();
        } else {
            p.messages.answer(Vb::Yes);
            w->cmdDelete->click();
        }
        told();
        const int shift = change == QLatin1String("delete") ? 1 : 0;
        QCOMPARE(grid->Grid1->row(), 150 - shift);
        QCOMPARE(grid->Grid1->rowData(grid->Grid1->row()), id);
        QCOMPARE(grid->Grid1->topRow(), 140);
        QCOMPARE(grid->Grid1->textMatrix(1, 0),
                 shift ? QStringLiteral("Artist 002") : QStringLiteral("Artist 001 (live)"));
    }

    // Another program deletes the row marked and a thousand rows above it at once: the
    // grid stays on the rows that stood around it, the one after it where it stood, the
    // ones before it the deleted row's neighbours now.
    void gridStaysBesideItsRowDeletedWithManyAbove_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("titles"); // the grid's column of titles
        QTest::newRow("track grid") << "mnuTrackGrid" << 0;
        QTest::newRow("album grid") << "mnuAlbumGrid" << 2;
    }
    void gridStaysBesideItsRowDeletedWithManyAbove()
    {
        QFETCH(QString, item);
        QFETCH(int, titles);
        GridFixture p(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                           "INSERT INTO Albums (ID, Title, Artist) SELECT i, printf('Title %04d', i), 'Ann' FROM n;"
                           "INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist) SELECT ID, ID, Title, Title, "
                           "'Ann' FROM Albums;"));
        const bool tracks = item == QLatin1String("mnuTrackGrid");
        FlexGrid *grid = tracks ? openNew<frmTGrid>(p, "mnuTrackGrid")->grdDate
                                : openNew<frmAGrid>(p, "mnuAlbumGrid")->grdDate;
        grid->setTopRow(1996);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(2000, titles)).center());
        QCOMPARE(grid->textMatrix(grid->row(), titles), QStringLiteral("Title 2000"));
        const int after = grid->visualRect(grid->model()->index(2001, 0)).top();

        QVERIFY(otherConnection(App().CatalogDatabase.path(),
                                tracks ? "DELETE FROM Tracks WHERE Title BETWEEN 'Title 1000' AND 'Title 2000'"
                                       : "DELETE FROM Albums WHERE Title BETWEEN 'Title 1000' AND 'Title 2000'"));
        Database::noticeOtherWriters();
        told();
        QCoreApplication::processEvents();
        const int next = rowWith(grid, titles, QStringLiteral("Title 2001"));
        QCOMPARE(next, 1000);
        QVERIFY(grid->rowIsVisible(next));
        QCOMPARE(grid->visualRect(grid->model()->index(next, 0)).top(), after);
        QCOMPARE(grid->textMatrix(next - 1, titles), QStringLiteral("Title 0999"));
        QVERIFY(grid->rowIsVisible(next - 1));
    }

    // The album grid's tracks pane keeps the track chosen wherever the pane's order now
    // lists it; a track gone leaves none chosen.
    void tracksPaneKeepsItsTrack_data()
    {
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<int>("row"); // the chosen track's row afterwards; 0: none chosen
        QTest::newRow("the track above renamed after it") << "UPDATE Tracks SET Title = 'Wanderlust' WHERE ID = 1" << 1;
        QTest::newRow("the track deleted") << "DELETE FROM Tracks WHERE ID = 2" << 0;
    }
    void tracksPaneKeepsItsTrack()
    {
        QFETCH(QString, elsewhere);
        QFETCH(int, row);
        GridFixture p(kCatalog);
        auto *grid = openNew<frmAGrid>(p, "mnuAlbumGrid");
        QVERIFY(grid);
        clickRow(grid->grdDate, rowWith(grid->grdDate, 2, QStringLiteral("Debut")));
        FlexGrid *tracks = grid->grdDateTracks;
        QCOMPARE(gridColumn(tracks, 1), (QStringList{"Human Behaviour", "Venus as a Boy"}));
        clickRow(tracks, 2);
        QCOMPARE(tracks->row(), 2);

        QVERIFY(App().CatalogDatabase.exec(elsewhere));
        told();
        QCOMPARE(gridColumn(tracks, 1),
                 stored(QStringLiteral("SELECT Title FROM Tracks WHERE Album = 1 ORDER BY Title")));
        QCOMPARE(tracks->row(), row);
        if (row) {
            QCOMPARE(tracks->textMatrix(row, 1), QStringLiteral("Venus as a Boy"));
            QVERIFY(tracks->selectionModel()->isRowSelected(row, {}));
        } else {
            QVERIFY(!tracks->selectionModel()->hasSelection());
        }
    }

    // The track and custom grids follow the album window's delete of an album with its
    // tracks: the tracks go, the rows left stay as they were, the custom grid's columns
    // where the user dragged them.
    void trackGridsLoseTheTracksOfADeletedAlbum()
    {
        GridFixture p(kCatalog);
        auto *tracks = openNew<frmTGrid>(p, "mnuTrackGrid");
        auto *custom = openNew<frmCustomGrid>(p, "mnuCustomGrid");
        auto *w = openNew<frmAlbumEntry>(p, "mnuAlbums");
        QVERIFY(tracks && custom && w);
        const QStringList headings = gridRow(custom->grd, 0);
        QVERIFY(custom->grd->moveColumn(2, 0));
        const QStringList dragged = gridRow(custom->grd, 0);
        QVERIFY(dragged != headings);
        clickRow(tracks->grdDate, rowWith(tracks->grdDate, 0, QStringLiteral("Dancing Queen")));
        p.messages.answer(Vb::Yes);
        w->cmdDelete->click(); // Debut and its two tracks
        told();
        QCOMPARE(gridColumn(tracks->grdDate, 0), stored(QStringLiteral("SELECT Title FROM Tracks ORDER BY Title")));
        QCOMPARE(tracks->grdDate->textMatrix(tracks->grdDate->row(), 0), QStringLiteral("Dancing Queen"));
        QVERIFY(tracks->caption().endsWith(QStringLiteral("(2 Tracks)")));
        QCOMPARE(gridRow(custom->grd, 0), dragged);
        QCOMPARE(custom->grd->rows() - 1, 2);
    }
};

SONDRILLA_TEST(OpenWindowsTest)
#include "OpenWindowsTest.moc"
