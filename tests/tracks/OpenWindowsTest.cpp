// The track window and the windows that hang on its track (lyrics, musicians, media) while
// other windows change the catalogue under them: each shows what is stored now, and none
// acts on a record it no longer shows.

#include "TrackFixture.h"
#include "common/TestMain.h"

#include "albums/frmAlbumEntry.h"
#include "catalog/CatalogFiles.h"
#include "media/frmMultimedia.h"
#include "platform/db/ChangeNotices.h"
#include "platform/forms/MessageService.h"
#include "stores/CascadeDeletes.h"
#include "tracks/TrackRecords.h"
#include "tracks/frmLyrics.h"
#include "tracks/frmTrackMusicians.h"

#include <QFile>
#include <QTextEdit>

#include <sqlite3.h>

namespace {

// Buttons as o (enabled) or f (disabled), in the order given.
QString enabled(std::initializer_list<const QWidget *> buttons)
{
    QString s;
    for (const QWidget *b : buttons)
        s += b->isEnabled() ? u'o' : u'f';
    return s;
}

template<typename T> T *window(const char *name)
{
    return qobject_cast<T *>(Forms::runtime().find(QString::fromLatin1(name)));
}

void deliver() { ChangeNotices::instance().deliverPending(); }

// The album window open on the first album, and the track window on the same album with
// "So What" (track 1) loaded from its grid.
struct OpenWindows : TrackFixture
{
    OpenWindows() : TrackFixture(trackCatalog(), false)
    {
        trigger(QStringLiteral("mnuAlbums"));
        albums = window<frmAlbumEntry>("frmAlbumEntry");
        open();
        clickGrid(3);
    }
    frmAlbumEntry *albums = nullptr;
};

} // namespace

class OpenWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void anAlbumDeletedElsewhereLeavesNothingToActOn()
    {
        OpenWindows p;
        QVERIFY(p.albums && p.w);
        QCOMPARE(p.w->txtTrack->text(), QStringLiteral("So What"));
        p.w->cmdLyrics->click();
        p.w->cmdMusicians->click();
        p.w->cmdSample->click();
        auto *lyrics = window<frmLyrics>("frmLyrics");
        auto *musicians = window<frmTrackMusicians>("frmTrackMusicians");
        auto *media = window<frmMultimedia>("frmMultimedia");
        QVERIFY(lyrics && musicians && media);
        QCOMPARE(lyrics->rtb1->toPlainText(), QStringLiteral("So what?"));
        QCOMPARE(musicians->Grid1->rows(), 2);
        QCOMPARE(media->lblID->text(), QStringLiteral("1"));

        QCOMPARE(p.albums->lblID->text(), QStringLiteral("1"));
        p.messages.answer(Vb::Yes);
        p.albums->cmdDelete->click();
        deliver();
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Albums WHERE ID = 1")), 0);

        // The track window: no album, no tracks, no track, and only the ways to another album.
        QVERIFY(p.w->lblAlbum->text().isEmpty() && p.w->lblArtist->text().isEmpty());
        QCOMPARE(p.w->Grid1->rows(), 1);
        QVERIFY(p.w->lblTracks->text().isEmpty());
        QVERIFY(p.w->txtTrack->text().isEmpty() && p.w->lblTrackID->text().isEmpty());
        QCOMPARE(enabled({p.w->cmdAdd, p.w->cmdDelete, p.w->cmdSample, p.w->cmdVideo, p.w->cmdLyrics, p.w->cmdMusicians,
                          p.w->cmdFind, p.w->cmdSoundex, p.w->cmdClose}),
                 QStringLiteral("ffffffooo"));
        // The windows of its track show nothing of it and offer nothing but Close.
        QVERIFY(lyrics->rtb1->toPlainText().isEmpty() && lyrics->lblTitle->text().isEmpty());
        QCOMPARE(enabled({lyrics->cmdAdd, lyrics->cmdEdit, lyrics->cmdDelete, lyrics->cmdClose}),
                 QStringLiteral("fffo"));
        QCOMPARE(musicians->Grid1->rows(), 1);
        QVERIFY(musicians->lblTrack->text().isEmpty() && musicians->lblAlbum->text().isEmpty());
        QCOMPARE(enabled({musicians->cmdAdd, musicians->cmdDelete, musicians->cmdClose}), QStringLiteral("ffo"));
        QVERIFY(media->lblItemName->text().isEmpty() && media->lblPath->text().isEmpty());
        QCOMPARE(enabled({media->cmdAdd, media->cmdDelete, media->cmdPlay, media->cmdClose}), QStringLiteral("fffo"));

        // Find still reaches another album, and the window works on it.
        QVERIFY(p.w->showRecord(2));
        QCOMPARE(p.w->lblAlbum->text(), QStringLiteral("Bookends & More"));
        QVERIFY(p.w->cmdAdd->isEnabled());
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks")), 3);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Lyrics")), 0);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM TrackMusicians")), 0);
        QCOMPARE(p.messages.texts().size(), 1); // the album window's question only
    }

    void anAlbumRenamedElsewhereIsShownAndStoredWithTheNextTrack()
    {
        OpenWindows p;
        const QString renamed = QStringLiteral("Kind of Blue (Legacy)");
        // A track is being typed when the album window renames the album.
        p.startAdd(QStringLiteral("Miles Davis"), QStringLiteral("Flamenco Sketches"));
        p.w->txtMins->setText(QStringLiteral("9"));
        p.albums->cmdEdit->click();
        p.albums->txtTitle->setText(renamed);
        p.albums->cmdConfirm->click();
        deliver();
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT Title FROM Albums WHERE ID = 1"))->toString(), renamed);
        QCOMPARE(p.w->lblAlbum->text(), renamed);
        QCOMPARE(p.w->lblArtist->text(), QStringLiteral("Miles Davis"));
        QVERIFY(p.w->isAdding());
        QCOMPARE(p.w->cboArtist->currentText(), QStringLiteral("Miles Davis"));
        QCOMPARE(p.w->txtTrack->text(), QStringLiteral("Flamenco Sketches"));
        QCOMPARE(p.w->txtMins->text(), QStringLiteral("9"));

        p.w->cmdConfirm->click();
        deliver();
        QVERIFY(!p.w->isAdding());
        QCOMPARE(p.db()
                     .scalar(QStringLiteral("SELECT quote(Album)||quote(AlbumTitle)||quote(Title) FROM Tracks "
                                            "WHERE ID = ?"),
                             {p.lastTrack()})
                     ->toString(),
                 QStringLiteral("1'Kind of Blue (Legacy)''Flamenco Sketches'"));
        QCOMPARE(p.w->lblAlbum->text(), renamed);
        QCOMPARE(p.column(0), (QStringList{"All Blues", "Blue in Green", "Flamenco Sketches", "So What"}));
        QVERIFY(p.w->cmdAdd->hasFocus());
    }

    // Another window (a grid, a cascade delete) changes the album's tracks: the grid lists
    // them as stored, and the form shows its track as stored, or none once it has gone.
    void tracksChangedElsewhereAreShownAsStored_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("shown"); // the form's track afterwards
        QTest::newRow("shown track retitled")
            << "UPDATE Tracks SET Title = 'So What (take 2)', Side = 'B' WHERE ID = 1"
            << QStringList{"All Blues", "Blue in Green", "So What (take 2)"} << "So What (take 2)";
        QTest::newRow("shown track deleted")
            << "DELETE FROM Tracks WHERE ID = 1" << QStringList{"All Blues", "Blue in Green"} << "";
        QTest::newRow("shown track moved to another album")
            << "UPDATE Tracks SET Album = 2 WHERE ID = 1" << QStringList{"All Blues", "Blue in Green"} << "";
        QTest::newRow("another track deleted")
            << "DELETE FROM Tracks WHERE ID = 2" << QStringList{"All Blues", "So What"} << "So What";
        QTest::newRow("a track added to the album")
            << "INSERT INTO Tracks (ID, Album, AlbumTitle, Title, Artist) VALUES (9, 1, 'Kind of Blue', "
               "'Freddie Freeloader', 'Miles Davis')"
            << QStringList{"All Blues", "Blue in Green", "Freddie Freeloader", "So What"} << "So What";
        QTest::newRow("a track of another album deleted")
            << "DELETE FROM Tracks WHERE ID = 4" << QStringList{"All Blues", "Blue in Green", "So What"} << "So What";
    }
    void tracksChangedElsewhereAreShownAsStored()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, titles);
        QFETCH(QString, shown);
        OpenWindows p;
        QVERIFY(p.db().exec(sql));
        deliver();
        QCOMPARE(p.column(0), titles);
        QCOMPARE(p.w->txtTrack->text(), shown);
        QCOMPARE(p.w->cmdDelete->isEnabled(), !shown.isEmpty());
        QCOMPARE(p.w->cmdLyrics->isEnabled(), !shown.isEmpty());
        if (shown.isEmpty())
            return;
        QCOMPARE(p.w->Grid1->textMatrix(p.w->Grid1->row(), 0), shown); // still on the row the user chose
        // Delete takes the track the form shows, and only that one.
        const int before = p.count(QStringLiteral("SELECT count(*) FROM Tracks"));
        p.w->cmdDelete->click();
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks WHERE ID = 1")), 0);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks")), before - 1);
    }

    void anAddUnderWayKeepsItsTextAndSaveChecksTheCatalogueAsItIsNow()
    {
        OpenWindows p;
        p.startAdd(QStringLiteral("Miles Davis"), QStringLiteral("Flamenco Sketches"));
        // An artist recorded meanwhile is offered; what was chosen stays.
        QVERIFY(p.db().exec(QStringLiteral("INSERT INTO Artists (ID, Artist) VALUES (10, 'Wynton Kelly')")));
        deliver();
        QVERIFY(p.w->cboArtist->findText(QStringLiteral("Wynton Kelly")) >= 0);
        QCOMPARE(p.w->cboArtist->currentText(), QStringLiteral("Miles Davis"));
        QCOMPARE(p.w->txtTrack->text(), QStringLiteral("Flamenco Sketches"));

        // The album goes with its tracks (a cascade delete elsewhere): the typing stays, the
        // Save is refused, and nothing is stored.
        QVERIFY(DeleteAlbumCascade(p.db(), 1));
        deliver();
        QVERIFY(p.w->isAdding());
        QVERIFY(p.w->lblAlbum->text().isEmpty());
        QCOMPARE(p.w->Grid1->rows(), 1);
        QCOMPARE(p.w->txtTrack->text(), QStringLiteral("Flamenco Sketches"));
        p.messages.answer(Vb::OK);
        p.w->cmdConfirm->click();
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral(
                     "This Album is no longer recorded in this Catalog.\nThe Track has not been added.")});
        QVERIFY(p.w->isAdding());
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks")), 3);
        p.messages.answer(Vb::OK);
        p.w->cmdCancel->click();
        QCOMPARE(enabled({p.w->cmdAdd, p.w->cmdDelete, p.w->cmdFind, p.w->cmdClose}), QStringLiteral("ffoo"));
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Tracks")), 3);
    }

    void anArtistRenamedDuringAnAddIsKeptUnderItsNewName()
    {
        OpenWindows p;
        p.startAdd(QStringLiteral("Miles Davis"), QStringLiteral("Flamenco Sketches"));
        QVERIFY(p.db().exec(QStringLiteral("UPDATE Artists SET Artist = ? WHERE Artist = 'Miles Davis'"),
                            {QStringLiteral("Miles Dewey Davis")}));
        deliver();
        QCOMPARE(p.w->cboArtist->currentText(), QStringLiteral("Miles Dewey Davis"));
        QCOMPARE(p.w->cboArtist->findText(QStringLiteral("Miles Davis")), -1);
        p.w->cmdConfirm->click();
        deliver();
        QCOMPARE(p.messages.texts(), QStringList());
        QVERIFY(!p.w->isAdding());
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT Artist FROM Tracks WHERE ID = ?"), {p.lastTrack()})->toString(),
                 QStringLiteral("Miles Dewey Davis"));
    }

    void lyricsAndMusiciansFollowTheirTrack()
    {
        OpenWindows p;
        p.w->cmdLyrics->click();
        p.w->cmdMusicians->click();
        auto *lyrics = window<frmLyrics>("frmLyrics");
        auto *musicians = window<frmTrackMusicians>("frmTrackMusicians");
        QVERIFY(lyrics && musicians);
        // Changed elsewhere: the text, the title, the musicians.
        QVERIFY(p.db().exec(QStringLiteral("UPDATE Lyrics SET Lyrics = 'So what now?' WHERE Track = 1")));
        QVERIFY(p.db().exec(QStringLiteral("UPDATE Tracks SET Title = 'So What (live)' WHERE ID = 1")));
        QVERIFY(p.db().exec(QStringLiteral("INSERT INTO TrackMusicians (TrackID, Name, Instrument, Soundex) "
                                           "VALUES (1, 'Jimmy Cobb', 'Drums', 'J512'), (2, 'Red Garland', 'Piano', "
                                           "'R364')")));
        QVERIFY(p.db().exec(QStringLiteral("UPDATE Albums SET Title = 'Kind of Blue (Legacy)' WHERE ID = 1")));
        deliver();
        QCOMPARE(lyrics->rtb1->toPlainText(), QStringLiteral("So what now?"));
        QCOMPARE(lyrics->lblTitle->text(), QStringLiteral("So What (live)"));
        QCOMPARE(musicians->lblTrack->text(), QStringLiteral("So What (live)"));
        QCOMPARE(musicians->lblAlbum->text(), QStringLiteral("Kind of Blue (Legacy)"));
        QCOMPARE(musicians->Grid1->rows(), 3);
        QCOMPARE(musicians->Grid1->textMatrix(2, 0), QStringLiteral("Jimmy Cobb"));

        // The lyrics deleted elsewhere: none shown, and an Add stores them for this track
        // under its title as it is now.
        QVERIFY(p.db().exec(QStringLiteral("DELETE FROM Lyrics WHERE Track = 1")));
        deliver();
        QVERIFY(lyrics->rtb1->toPlainText().isEmpty());
        QCOMPARE(enabled({lyrics->cmdAdd, lyrics->cmdEdit, lyrics->cmdDelete}), QStringLiteral("off"));
        lyrics->cmdAdd->click();
        lyrics->cmdConfirm->click();
        deliver();
        QCOMPARE(p.db().scalar(QStringLiteral("SELECT group_concat(Lyrics) FROM Lyrics WHERE Track = 1"))->toString(),
                 TrackRecords::lyricsHeading(QStringLiteral("So What (live)")));
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Lyrics")), 2);
        QCOMPARE(enabled({lyrics->cmdAdd, lyrics->cmdEdit, lyrics->cmdDelete}), QStringLiteral("foo"));

        // A musician chosen and then deleted elsewhere is no longer offered for Delete.
        QTableView *view = musicians->Grid1;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(view->model()->index(1, 0)).center());
        QCOMPARE(musicians->txtMusician->text(), QStringLiteral("Bill Evans"));
        QVERIFY(p.db().exec(QStringLiteral("DELETE FROM TrackMusicians WHERE Name = 'Bill Evans'")));
        deliver();
        QVERIFY(musicians->txtMusician->text().isEmpty());
        QVERIFY(!musicians->cmdDelete->isEnabled());
        QCOMPARE(musicians->Grid1->rows(), 2);
        QVERIFY(p.messages.texts().isEmpty());
    }

    // Another catalogue opened in place of the one shown (New Catalog switches with the
    // windows open): the track window reads it as at loading, on the same album; writes to a
    // file other than the open catalogue do not reach it.
    void anotherCatalogueOpenedIsReadAsAtLoading()
    {
        OpenWindows p;
        const QString other = p.folder.file(QStringLiteral("Other.mdb"));
        QVERIFY(QFile::copy(App().CatalogPathAndName, other));
        {
            Database copy = Database::open(other).value();
            QVERIFY(copy.exec(QStringLiteral("UPDATE Albums SET Title = 'Kind of Blue (Other)' WHERE ID = 1")));
            QVERIFY(copy.exec(QStringLiteral("DELETE FROM Tracks WHERE ID = 1")));
        }
        deliver();
        QCOMPARE(p.w->lblAlbum->text(), QStringLiteral("Kind of Blue"));
        QCOMPARE(p.w->txtTrack->text(), QStringLiteral("So What"));

        QVERIFY(CatalogFiles::switchCatalog(other));
        deliver();
        QCOMPARE(p.w->lblAlbum->text(), QStringLiteral("Kind of Blue (Other)"));
        QCOMPARE(p.column(0), (QStringList{"All Blues", "Blue in Green"}));
        QVERIFY(p.w->txtTrack->text().isEmpty());
        QVERIFY(!p.w->cmdDelete->isEnabled());
        // A track added now goes to the catalogue open now.
        p.startAdd(QStringLiteral("Miles Davis"), QStringLiteral("Freddie Freeloader"));
        p.w->cmdConfirm->click();
        QCOMPARE(App().CatalogDatabase.path(), Database::open(other)->path());
        QCOMPARE(p.db()
                     .scalar(QStringLiteral("SELECT AlbumTitle FROM Tracks WHERE Title = 'Freddie Freeloader'"))
                     ->toString(),
                 QStringLiteral("Kind of Blue (Other)"));
    }

    // A track being typed as another catalogue opens in the open one's place stays as
    // typed, and its Save stores it in the catalogue open then, on the album of that ID.
    void anAddUnderWayGoesToTheCatalogueOpenedMeanwhile()
    {
        OpenWindows p;
        const QString first = App().CatalogPathAndName;
        const QString other = p.folder.file(QStringLiteral("Other.mdb"));
        QVERIFY(QFile::copy(first, other));
        {
            Database copy = Database::open(other).value();
            QVERIFY(copy.exec(QStringLiteral("UPDATE Albums SET Title = 'Kind of Blue (Other)' WHERE ID = 1")));
        }
        p.startAdd(QStringLiteral("Miles Davis"), QStringLiteral("Freddie Freeloader"));
        QVERIFY(CatalogFiles::switchCatalog(other));
        deliver();
        QVERIFY(p.w->isAdding());
        QCOMPARE(p.w->txtTrack->text(), QStringLiteral("Freddie Freeloader"));
        QCOMPARE(p.w->lblAlbum->text(), QStringLiteral("Kind of Blue (Other)"));
        p.w->cmdConfirm->click();
        QVERIFY(p.messages.texts().isEmpty());
        QCOMPARE(p.db()
                     .scalar(QStringLiteral("SELECT AlbumTitle FROM Tracks WHERE Title = 'Freddie Freeloader'"))
                     ->toString(),
                 QStringLiteral("Kind of Blue (Other)"));
        Database left = Database::open(first).value();
        QCOMPARE(left.scalar(QStringLiteral("SELECT count(*) FROM Tracks WHERE Title = 'Freddie Freeloader'"))->toInt(),
                 0);
    }

    // Another copy of the program writes to the same catalogue: once the catalogue is asked
    // whether another program wrote (every few seconds), the track window shows its album as
    // stored now, on the same album, or none once that album is gone; the menus and toolbar
    // follow what it then offers.
    void anotherProgramsWritesAreHeard_data()
    {
        QTest::addColumn<QByteArray>("sql");
        QTest::addColumn<QString>("album");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("shown"); // the form's track afterwards
        // The toolbar's Add, Delete, Save, Cancel, Find and Like (with no album, Find and Like
        // alone, as the window's own buttons).
        QTest::addColumn<QString>("buttons");
        QTest::newRow("album deleted") << QByteArray(
            "DELETE FROM Tracks WHERE Album = 1; DELETE FROM Albums WHERE ID = 1")
                                       << "" << QStringList() << ""
                                       << "ffffoo";
        QTest::newRow("album retitled, shown track deleted")
            << QByteArray(
                   "UPDATE Albums SET Title = 'Kind of Blue (Mono)' WHERE ID = 1; DELETE FROM Tracks WHERE ID = 1")
            << "Kind of Blue (Mono)" << QStringList{"All Blues", "Blue in Green"} << ""
            << "offfoo";
        QTest::newRow("another track retitled")
            << QByteArray("UPDATE Tracks SET Title = 'Blue in Green (alt)' WHERE ID = 2") << "Kind of Blue"
            << QStringList{"All Blues", "Blue in Green (alt)", "So What"} << "So What"
            << "ooffoo";
    }
    void anotherProgramsWritesAreHeard()
    {
        QFETCH(QByteArray, sql);
        QFETCH(QString, album);
        QFETCH(QStringList, titles);
        QFETCH(QString, shown);
        QFETCH(QString, buttons);
        TrackFixture p(trackCatalog(), true);
        p.clickGrid(3);
        QCOMPARE(p.w->txtTrack->text(), QStringLiteral("So What"));
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(p.db().path()).constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close_v2(other);

        Database::noticeOtherWriters();
        deliver();
        QCOMPARE(p.w->lblAlbum->text(), album);
        QCOMPARE(p.column(0), titles);
        QCOMPARE(p.w->txtTrack->text(), shown);
        if (!shown.isEmpty())
            QCOMPARE(p.w->Grid1->textMatrix(p.w->Grid1->row(), 0), shown); // still on the row the user chose
        QCOMPARE(enabled({p.w->cmdAdd, p.w->cmdDelete, p.w->cmdFind, p.w->cmdSoundex}), buttons.left(2) + "oo");
        QCOMPARE(p.recordButtons(), buttons);
        if (!album.isEmpty())
            return;
        // What went is the album, and the caption says so.
        QVERIFY2(p.w->windowTitle().endsWith(QStringLiteral("(this Album is no longer recorded)")),
                 qPrintable(p.w->windowTitle()));
        // Whatever that program writes next, no album takes the gone one's place.
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(p.db().path()).constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "INSERT INTO Categories VALUES ('Soul')", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close_v2(other);
        Database::noticeOtherWriters();
        deliver();
        QCOMPARE(p.w->lblAlbum->text(), QString());
        QCOMPARE(p.column(0), QStringList());
        QCOMPARE(p.recordButtons(), buttons);
        // Only Find or Like brings an album again, and the window works on it.
        QVERIFY(p.w->showRecord(2));
        QCOMPARE(p.w->lblAlbum->text(), QStringLiteral("Bookends & More"));
        QCOMPARE(p.column(0), (QStringList{"Mrs. Robinson", "mrs. robinson", "Track #1 [live]"}));
        QVERIFY(p.w->cmdAdd->isEnabled());
    }

    // The track window's Sample and Video: the media window, open already, serves the track
    // and kind asked for now, and its Delete clears that track's field only.
    void theMediaWindowServesTheTrackShownNow()
    {
        OpenWindows p;
        QVERIFY(p.db().exec(QStringLiteral("UPDATE Tracks SET Sound = '/music/so what.wav' WHERE ID = 1")));
        QVERIFY(p.db().exec(QStringLiteral("UPDATE Tracks SET Video = '/music/blue.avi' WHERE ID = 2")));
        p.w->cmdSample->click();
        auto *media = window<frmMultimedia>("frmMultimedia");
        QVERIFY(media);
        QCOMPARE(media->lblPath->text(), QStringLiteral("/music/so what.wav"));
        p.clickGrid(2);
        QCOMPARE(p.w->txtTrack->text(), QStringLiteral("Blue in Green"));
        p.w->cmdVideo->click();
        QCOMPARE(window<frmMultimedia>("frmMultimedia"), media);
        QCOMPARE(media->caption(), QStringLiteral(" Video"));
        QCOMPARE(media->lblItemName->text(), QStringLiteral("Blue in Green"));
        QCOMPARE(media->lblID->text(), QStringLiteral("2"));
        QCOMPARE(media->lblPath->text(), QStringLiteral("/music/blue.avi"));
        media->cmdDelete->click();
        QCOMPARE(
            p.db().scalar(QStringLiteral("SELECT quote(Sound)||quote(Video) FROM Tracks WHERE ID = 1"))->toString(),
            QStringLiteral("'/music/so what.wav'NULL"));
        QCOMPARE(
            p.db().scalar(QStringLiteral("SELECT quote(Sound)||quote(Video) FROM Tracks WHERE ID = 2"))->toString(),
            QStringLiteral("NULLNULL"));
        // Renamed elsewhere, the track keeps its window, under its new title.
        QVERIFY(p.db().exec(QStringLiteral("UPDATE Tracks SET Title = 'Blue in Green (alt)' WHERE ID = 2")));
        deliver();
        QCOMPARE(media->lblItemName->text(), QStringLiteral("Blue in Green (alt)"));
        QCOMPARE(enabled({media->cmdAdd, media->cmdDelete, media->cmdPlay}), QStringLiteral("off"));
    }
};

SONDRILLA_TEST(OpenWindowsTest)
#include "OpenWindowsTest.moc"
