/*
 * Tests the multimedia window, which stores a file path in the Photo, Sound or Video field of one
 * Albums, Artists or Tracks record. Windows are reached as the user reaches them, through an
 * opener's buttons, menu items or the keyboard, or directly through MediaFixture::openMedia; the
 * file picker goes through p.drive, which runs one callback that opens frmDBPath and another while
 * it is up. Writes are checked by reading the field back with p.stored, and since change notices
 * arrive from the event loop, tests deliver them before checking the window. Other cases delete,
 * lock or rename rows from outside, and open the viewer and the players.
 */
#include "MediaFixture.h"
#include "common/FileFaults.h"
#include "common/Keys.h"
#include "common/TestMain.h"
#include "common/TestTimers.h"

#include "catalog/frmDBPath.h"
#include "media/frmBMPViewer.h"
#include "media/frmMultimedia.h"
#include "media/frmVPlayer.h"
#include "media/frmWave.h"
#include "platform/db/ChangeNotices.h"
#include "platform/forms/PathLabel.h"
#include "platform/grid/FlexGrid.h"
#include "platform/media/MMControl.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

// Lets MediaRequest::Kind be used as a QTest data column.
Q_DECLARE_METATYPE(MediaRequest::Kind)

namespace {

QString buttons(const frmMultimedia *w)
{
    // Add, Delete and Play in that order, each 'o' when enabled and 'f' when not: "off" means only
    // Add is offered, "foo" only Delete and Play, "fff" none.
    QString s;
    for (const QPushButton *b : {w->cmdAdd, w->cmdDelete, w->cmdPlay})
        s += b->isEnabled() ? u'o' : u'f';
    return s;
}

QPushButton *button(Form *window, const char *name)
{
    // A null window gives null rather than a lookup on it.
    return window ? window->findChild<QPushButton *>(QString::fromLatin1(name)) : nullptr;
}

// On to another record, as the user moves: the artist window's Next, the track window's last
// track row.
void moveOn(Form *opener)
{
    // An artist window has cmdNext; a track window has none, so the last row of its Grid1 is
    // clicked instead.
    if (QPushButton *next = button(opener, "cmdNext")) {
        next->click();
        return;
    }
    auto *grid = opener->findChild<FlexGrid *>(QStringLiteral("Grid1"));
    // QVERIFY in a void helper only returns from the helper after recording the failure; the
    // caller runs on.
    QVERIFY(grid);
    // Clicks the centre of the first cell in the last row, as the user would.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualRect(grid->model()->index(grid->model()->rowCount() - 1, 0)).center());
}

} // namespace

class MediaAttachmentTest : public QObject
{
    Q_OBJECT

private slots:
    void attachesAndRemovesAnAlbumPhoto()
    {
        MediaFixture p;
        Form *albums = p.openAlbums();
        QVERIFY(albums);
        // The apostrophe in the file name checks that the stored value comes back quoted with the
        // apostrophe doubled.
        const QString cover = writeBitmap(p.folder, QStringLiteral("Cover's Art.bmp"), QSize(8, 8));
        button(albums, "cmdPhoto")->click();
        auto *w = qobject_cast<frmMultimedia *>(Forms::runtime().find(QStringLiteral("frmMultimedia")));
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral(" Album Photo"));
        // The window offers neither minimise nor maximise.
        QVERIFY(!(w->host()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(w->lblItem->text(), QStringLiteral("Album"));
        QCOMPARE(w->lblItemName->text(), QStringLiteral("Let It Be"));
        QCOMPARE(w->lblID->text(), QStringLiteral("1"));
        QCOMPARE(w->cmdPlay->text(), QStringLiteral("View"));
        QVERIFY(w->lblPath->text().isEmpty());
        // With nothing attached only Add is enabled.
        QCOMPARE(buttons(w), QStringLiteral("off"));

        QVERIFY(p.drive<frmDBPath>([&] { w->cmdAdd->click(); },
                                   [&](frmDBPath *d) {
                                       QCOMPARE(d->caption(), QStringLiteral(" Select BMP (.bmp) File..."));
                                       QCOMPARE(d->lblPath->text(), QStringLiteral("BMP File"));
                                       QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("Cover's Art.bmp")));
                                       d->cmdOK->click();
                                   }));
        ChangeNotices::instance().deliverPending(); // the notice of the write comes from the event loop
        QCOMPARE(w->lblPath->text(), cover);
        QVERIFY(w->lblPath->sizeHint().height() <= w->lblPath->height()); // descenders and underscores show
        // p.stored returns the field as an SQL literal, hence the surrounding quotes and the
        // doubled apostrophe.
        QCOMPARE(p.stored(QStringLiteral("Albums"), QStringLiteral("Photo"), 1),
                 QStringLiteral("'%1'").arg(QString(cover).replace(u'\'', QStringLiteral("''"))));
        // Once a file is attached, Add is off and Delete and View are on, and the picker has been
        // unloaded.
        QCOMPARE(buttons(w), QStringLiteral("foo"));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDBPath")));

        // Closing and reopening from the album window reads the stored path back.
        w->cmdClose->click();
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmMultimedia")));
        button(albums, "cmdPhoto")->click();
        w = qobject_cast<frmMultimedia *>(Forms::runtime().find(QStringLiteral("frmMultimedia")));
        QCOMPARE(w->lblPath->text(), cover);

        w->cmdDelete->click();                      // no question, no message
        ChangeNotices::instance().deliverPending(); // the notice of the write comes from the event loop
        QCOMPARE(p.stored(QStringLiteral("Albums"), QStringLiteral("Photo"), 1), QStringLiteral("NULL"));
        QVERIFY(w->lblPath->text().isEmpty());
        QCOMPARE(buttons(w), QStringLiteral("off"));
        // Delete clears only the field; the file itself stays on disk.
        QVERIFY(QFile::exists(cover));
        QVERIFY(p.messages.shown.isEmpty());
    }

    // From the keyboard alone: Alt+P and Enter on the album window, Enter on Add, Enter in
    // the picker, and Enter once more. The focus has gone from Add to a button that changes nothing (View,
    // which opens the picture): the photo stays attached. Delete still clears it unasked.
    void enterAfterAddLeavesTheFileAttached()
    {
        MediaFixture p;
        const QString cover = writeBitmap(p.folder, QStringLiteral("Front.bmp"), QSize(8, 8));
        QVERIFY(p.openAlbums());
        // Photos shares its letter with Sample: Alt+P goes from one to the other, and Enter
        // presses the one it is on.
        for (int i = 0; i < 2 && Keys::focus()->objectName() != QLatin1String("cmdPhoto"); ++i)
            Keys::alt('p');
        // At most two Alt+P presses reach cmdPhoto, whichever of the two P buttons had focus
        // first.
        QCOMPARE(Keys::focus()->objectName(), QStringLiteral("cmdPhoto"));
        Keys::press(Qt::Key_Return);
        auto *w = qobject_cast<frmMultimedia *>(Forms::runtime().find(QStringLiteral("frmMultimedia")));
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral(" Album Photo"));
        // Opened from the keyboard, the window puts focus on Add, so the next Enter opens the
        // picker.
        QCOMPARE(Keys::focus(), w->cmdAdd);
        QVERIFY(p.drive<frmDBPath>([] { Keys::press(Qt::Key_Return); },
                                   [](frmDBPath *d) {
                                       QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("Front.bmp")));
                                       Keys::press(Qt::Key_Return);
                                   }));
        QCoreApplication::processEvents(); // the notice of the write comes from the event loop
        QCOMPARE(w->lblPath->text(), cover);
        // After the attach, focus sits on the View button, not on Add.
        QCOMPARE(Keys::focus(), w->cmdPlay);
        // Enter on View opens the bitmap viewer; closing it changes neither the label nor the
        // stored field.
        QVERIFY(
            p.drive<frmBMPViewer>([] { Keys::press(Qt::Key_Return); }, [](frmBMPViewer *v) { v->cmdClose->click(); }));
        QCoreApplication::processEvents();
        QCOMPARE(w->lblPath->text(), cover);
        QCOMPARE(p.stored(QStringLiteral("Albums"), QStringLiteral("Photo"), 1), QStringLiteral("'%1'").arg(cover));
        QVERIFY(p.messages.shown.isEmpty());

        // Delete, reached with Tab, still removes the photo without a question.
        QVERIFY(Keys::tabTo(w->cmdDelete));
        Keys::press(Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(p.stored(QStringLiteral("Albums"), QStringLiteral("Photo"), 1), QStringLiteral("NULL"));
        QVERIFY(w->lblPath->text().isEmpty());
        QVERIFY(p.messages.shown.isEmpty());
    }

    void eachKindKeepsItsOwnField_data()
    {
        QTest::addColumn<MediaRequest::Kind>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("play");
        // Photo kinds label the play button View; sound and video use "&Play...", with the
        // ampersand as its mnemonic marker.
        QTest::newRow("album sound") << MediaRequest::Kind::AlbumsSound << "Albums"
                                     << "Sound"
                                     << " Sound Sample"
                                     << "Album"
                                     << "&Play...";
        QTest::newRow("album video") << MediaRequest::Kind::AlbumsVideo << "Albums"
                                     << "Video"
                                     << " Video"
                                     << "Album"
                                     << "&Play...";
        QTest::newRow("artist photo") << MediaRequest::Kind::ArtistsPhoto << "Artists"
                                      << "Photo"
                                      << " Artist Photo"
                                      << "Artist"
                                      << "View";
        QTest::newRow("track sound") << MediaRequest::Kind::TracksSound << "Tracks"
                                     << "Sound"
                                     << " Sound Sample"
                                     << "Track"
                                     << "&Play...";
        QTest::newRow("track video") << MediaRequest::Kind::TracksVideo << "Tracks"
                                     << "Video"
                                     << " Video"
                                     << "Track"
                                     << "&Play...";
    }
    void eachKindKeepsItsOwnField()
    {
        QFETCH(MediaRequest::Kind, kind);
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(QString, item);
        QFETCH(QString, play);
        MediaFixture p;
        // The quotes in the file name go in through a bound parameter, and the path must show
        // unchanged.
        const QString path = p.folder.file(QStringLiteral("kept \"here\".dat"));
        QVERIFY(
            App().CatalogDatabase.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID = 2").arg(table, field), {path}));
        // An ampersand in the name shows as itself; the blanks around it go.
        auto *w = qobject_cast<frmMultimedia *>(p.openMedia(kind, 2, QStringLiteral(" Simon & Garfunkel ")));
        QVERIFY(w);
        QCOMPARE(w->caption(), caption);
        QCOMPARE(w->lblItem->text(), item);
        QCOMPARE(w->lblItemName->text(), QStringLiteral("Simon & Garfunkel"));
        QCOMPARE(w->cmdPlay->text(), play);
        QCOMPARE(w->lblPath->text(), path);
        // A stored path enables Delete and Play and disables Add.
        QCOMPARE(buttons(w), QStringLiteral("foo"));

        w->cmdDelete->click();
        ChangeNotices::instance().deliverPending(); // the notice of the write comes from the event loop
        QCOMPARE(p.stored(table, field, 2), QStringLiteral("NULL"));
        // Leaving the picker without a choice stores nothing.
        QVERIFY(p.drive<frmDBPath>([&] { w->cmdAdd->click(); }, [](frmDBPath *d) { d->cmdClose->click(); }));
        QCOMPARE(p.stored(table, field, 2), QStringLiteral("NULL"));
        QCOMPARE(buttons(w), QStringLiteral("off"));
        // Only this record's field was ever touched.
        QCOMPARE(App()
                     .CatalogDatabase
                     .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 IS NOT NULL").arg(table, field))
                     ->toInt(),
                 0);
    }

    void aRecordThatIsGoneGetsNoPathShown_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("enabled");
        // With no ID the window has no record to write to: Add is refused with a general message
        // and stays offered.
        QTest::newRow("no track chosen") << QString() << "The file could not be attached to this record."
                                         << "off";
        // ID 9999 is in no Tracks row: the window says the track is gone and offers no button.
        QTest::newRow("deleted meanwhile")
            << QStringLiteral("9999") << "This Track is no longer recorded in this Catalog."
            << "fff";
    }
    void aRecordThatIsGoneGetsNoPathShown()
    {
        QFETCH(QString, id);
        QFETCH(QString, said);
        QFETCH(QString, enabled);
        MediaFixture p;
        p.addWave(QStringLiteral("take.wav"), 1000);
        // An empty id becomes nullopt, so the window opens with no record at all.
        auto *w = qobject_cast<frmMultimedia *>(
            p.openMedia(MediaRequest::Kind::TracksSound, id.isEmpty() ? std::nullopt : std::optional(id.toLongLong()),
                        QStringLiteral("Two of Us")));
        QVERIFY(p.drive<frmDBPath>(
            [&] { w->cmdAdd->click(); },
            [](frmDBPath *d) { QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("take.wav"), true)); }));
        // Nothing was stored, so nothing is shown as attached, and the user is told.
        QCOMPARE(p.messages.texts(), QStringList{said});
        QVERIFY(w->lblPath->text().isEmpty());
        QCOMPARE(buttons(w), enabled);
        // No Sound field in Tracks was set in either case.
        QCOMPARE(App()
                     .CatalogDatabase.scalar(QStringLiteral("SELECT count(*) FROM Tracks WHERE Sound IS NOT NULL"))
                     ->toInt(),
                 0);
    }

    // The artist and track windows' buttons ask for the record they show: moved on to their
    // next record, the media window serves that one, and its Delete clears that record's
    // field alone.
    void eachOpenerAsksForTheRecordItShows_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("asking");
        QTest::addColumn<QString>("idLabel"); // where the window shows its record's ID
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("item");
        QTest::newRow("artist photo") << "mnuArtists"
                                      << "frmArtists"
                                      << "cmdPhoto"
                                      << "lblID"
                                      << "Artists"
                                      << "Photo"
                                      << " Artist Photo"
                                      << "Artist";
        QTest::newRow("track sound") << "mnuTracks"
                                     << "frmTracksEntry"
                                     << "cmdSample"
                                     << "lblTrackID"
                                     << "Tracks"
                                     << "Sound"
                                     << " Sound Sample"
                                     << "Track";
        QTest::newRow("track video") << "mnuTracks"
                                     << "frmTracksEntry"
                                     << "cmdVideo"
                                     << "lblTrackID"
                                     << "Tracks"
                                     << "Video"
                                     << " Video"
                                     << "Track";
    }
    void eachOpenerAsksForTheRecordItShows()
    {
        QFETCH(QString, menu);
        QFETCH(QString, window);
        QFETCH(QString, asking);
        QFETCH(QString, idLabel);
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(QString, item);
        MediaFixture p;
        // Every row gets 'kept <ID>.dat', so the path shown tells which row the window serves.
        QVERIFY(
            App().CatalogDatabase.exec(QStringLiteral("UPDATE %1 SET %2 = 'kept ' || ID || '.dat'").arg(table, field)));
        p.trigger(menu);
        Form *opener = Forms::runtime().find(window);
        QVERIFY(opener);
        auto *idShown = opener->findChild<QLabel *>(idLabel);
        const QString first = idShown->text();
        // Moves the opener to another record; the shown ID must change, or the test could not tell
        // the rows apart.
        moveOn(opener);
        const QString id = idShown->text();
        QVERIFY2(!id.isEmpty() && id != first, qPrintable(first + u'/' + id));
        // The name column is Artist for Artists and Title for Tracks; the window is expected to
        // show it trimmed.
        const QString name = App()
                                 .CatalogDatabase
                                 .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?")
                                             .arg(table == QLatin1String("Artists") ? QStringLiteral("Artist")
                                                                                    : QStringLiteral("Title"),
                                                  table),
                                         {id.toLongLong()})
                                 ->toString();
        QTest::mouseClick(button(opener, qPrintable(asking)), Qt::LeftButton);
        auto *w = qobject_cast<frmMultimedia *>(Forms::runtime().find(QStringLiteral("frmMultimedia")));
        QVERIFY(w);
        // The media window becomes the active child window.
        QCOMPARE(Forms::runtime().activeChild(), w);
        QCOMPARE(w->caption(), caption);
        QCOMPARE(w->lblItem->text(), item);
        QCOMPARE(w->lblItemName->text(), name.trimmed());
        QCOMPARE(w->lblID->text(), id);
        QCOMPARE(w->lblPath->text(), QStringLiteral("kept %1.dat").arg(id));
        QCOMPARE(buttons(w), QStringLiteral("foo"));

        w->cmdDelete->click();
        QCOMPARE(p.stored(table, field, id.toLongLong()), QStringLiteral("NULL"));
        // Exactly one row, the one moved to, lost its path.
        QCOMPARE(
            App()
                .CatalogDatabase.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 IS NULL").arg(table, field))
                ->toInt(),
            1);
        QVERIFY(p.messages.shown.isEmpty());
    }

    // The record an artist or track window shows is deleted by another program before this
    // one hears of it: the media window opened from it says so on Add, as for an album.
    void aRecordDeletedBeforeItsWindowHeardIsSaidGone_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("asking");
        QTest::addColumn<QString>("idLabel");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("said");
        QTest::newRow("artist") << "mnuArtists"
                                << "frmArtists"
                                << "cmdPhoto"
                                << "lblID"
                                << "Artists"
                                << "band.bmp"
                                << "This Artist is no longer recorded in this Catalog.";
        QTest::newRow("track") << "mnuTracks"
                               << "frmTracksEntry"
                               << "cmdSample"
                               << "lblTrackID"
                               << "Tracks"
                               << "take.wav"
                               << "This Track is no longer recorded in this Catalog.";
    }
    void aRecordDeletedBeforeItsWindowHeardIsSaidGone()
    {
        QFETCH(QString, menu);
        QFETCH(QString, window);
        QFETCH(QString, asking);
        QFETCH(QString, idLabel);
        QFETCH(QString, table);
        QFETCH(QString, file);
        QFETCH(QString, said);
        MediaFixture p;
        writeBitmap(p.folder, QStringLiteral("band.bmp"), QSize(8, 8));
        p.addWave(QStringLiteral("take.wav"), 1000);
        p.trigger(menu);
        Form *opener = Forms::runtime().find(window);
        QVERIFY(opener);
        moveOn(opener);
        const QString id = opener->findChild<QLabel *>(idLabel)->text();
        QVERIFY(!id.isEmpty());
        // A separate connection deletes the row, so the delete comes from outside this program's
        // connection.
        QVERIFY(otherConnection(App().CatalogDatabase.path(),
                                QStringLiteral("DELETE FROM %1 WHERE ID = %2").arg(table, id).toUtf8().constData()));
        QTest::mouseClick(button(opener, qPrintable(asking)), Qt::LeftButton);
        auto *w = qobject_cast<frmMultimedia *>(Forms::runtime().find(QStringLiteral("frmMultimedia")));
        QVERIFY(w);
        // The window still shows the deleted ID until Add finds the row gone.
        QCOMPARE(w->lblID->text(), id);
        // The OK answer is queued for the box that Add will raise.
        p.messages.answer(Vb::OK);
        QVERIFY(p.drive<frmDBPath>([&] { QTest::mouseClick(w->cmdAdd, Qt::LeftButton); },
                                   [&](frmDBPath *d) { QVERIFY(CatalogFixture::clickFile(d, file, true)); }));
        QCOMPARE(p.messages.texts(), QStringList{said});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        // After the message the window drops the record: no ID, no path and no button.
        QVERIFY(w->lblID->text().isEmpty() && w->lblPath->text().isEmpty());
        QCOMPARE(buttons(w), QStringLiteral("fff"));
    }

    // The album goes (another program deletes it) while the file picker is open for it,
    // whether or not this program has heard of the delete by the time a file is chosen:
    // Add says so in the words every record window uses, and offers nothing more for it.
    void anAlbumDeletedWhileTheFileIsChosenIsSaidGone_data()
    {
        QTest::addColumn<bool>("heard");
        QTest::newRow("heard") << true;
        QTest::newRow("not yet heard") << false;
    }
    void anAlbumDeletedWhileTheFileIsChosenIsSaidGone()
    {
        QFETCH(bool, heard);
        MediaFixture p;
        writeBitmap(p.folder, QStringLiteral("sleeve.bmp"), QSize(8, 8));
        Form *albums = p.openAlbums();
        QVERIFY(albums);
        button(albums, "cmdPhoto")->click();
        auto *w = qobject_cast<frmMultimedia *>(Forms::runtime().find(QStringLiteral("frmMultimedia")));
        QVERIFY(w);
        p.messages.answer(Vb::OK);
        QVERIFY(p.drive<frmDBPath>(
            [&] { QTest::mouseClick(w->cmdAdd, Qt::LeftButton); },
            [&](frmDBPath *d) {
                // Deleted while the picker is up; in the heard row the otherWriters timer is fired
                // and events run, so the window learns of the delete before a file is chosen.
                QVERIFY(otherConnection(App().CatalogDatabase.path(), "DELETE FROM Albums WHERE ID = 1"));
                if (heard) {
                    QVERIFY(fireTimer(p.main()->findChild<QTimer *>(QStringLiteral("otherWriters"))));
                    QCoreApplication::processEvents();
                }
                QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("sleeve.bmp"), true));
            }));
        // Both rows end the same: one warning in the shared record-gone wording and nothing stored
        // in any row.
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("This Album is no longer recorded in this Catalog.")});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QVERIFY(w->lblID->text().isEmpty() && w->lblPath->text().isEmpty());
        QCOMPARE(buttons(w), QStringLiteral("fff"));
        QCOMPARE(App()
                     .CatalogDatabase.scalar(QStringLiteral("SELECT count(*) FROM Albums WHERE Photo IS NOT NULL"))
                     ->toInt(),
                 0);
    }

    // A write to the album shown is heard while the albums cannot be read (another program
    // has them): what cannot be read now is no album gone, and the window goes on serving it.
    void anAlbumThatCannotBeReadNowIsNoAlbumGone()
    {
        MediaFixture p;
        QVERIFY(App().CatalogDatabase.exec(QStringLiteral("UPDATE Albums SET Photo = 'sleeve.bmp' WHERE ID = 1")));
        auto *w = qobject_cast<frmMultimedia *>(
            p.openMedia(MediaRequest::Kind::AlbumsPhoto, 1, QStringLiteral("Let It Be")));
        QVERIFY(w);
        QCOMPARE(w->lblPath->text(), QStringLiteral("sleeve.bmp"));
        // The title change is made before the rename, so a change notice is pending while Albums
        // cannot be read.
        QVERIFY(App().CatalogDatabase.exec(QStringLiteral("UPDATE Albums SET Title = 'Let It Be...' WHERE ID = 1")));
        QVERIFY(App().CatalogDatabase.exec(QStringLiteral("ALTER TABLE Albums RENAME TO AlbumsAway")));
        ChangeNotices::instance().deliverPending();
        QCOMPARE(w->lblID->text(), QStringLiteral("1"));
        // The old title still shows: the unreadable table is not taken for a deleted album, and
        // the window keeps its record, path and buttons.
        QCOMPARE(w->lblItemName->text(), QStringLiteral("Let It Be"));
        QCOMPARE(w->lblPath->text(), QStringLiteral("sleeve.bmp"));
        QCOMPARE(buttons(w), QStringLiteral("foo"));
        QVERIFY(p.messages.shown.isEmpty());
    }

    // Opened on an album that cannot be read, the window says so and offers no Add: the
    // path it cannot read may be stored, and an added one would replace it unseen.
    void anAlbumThatCannotBeReadAtOpeningIsSaidAndOffersNoAdd()
    {
        MediaFixture p;
        // Albums is made unreadable before the window opens.
        QVERIFY(takeTableAway(App().CatalogDatabase.path(), QStringLiteral("Albums")));
        auto *w = qobject_cast<frmMultimedia *>(
            p.openMedia(MediaRequest::Kind::AlbumsPhoto, 1, QStringLiteral("Let It Be")));
        QVERIFY(w);
        QVERIFY2(p.messages.toldUnreadable(QStringLiteral("Albums")), qPrintable(p.messages.texts().join(u'|')));
        QVERIFY(w->lblPath->text().isEmpty());
        // Nothing is offered, not even Add, since a stored path could not be seen.
        QCOMPARE(buttons(w), QStringLiteral("fff"));
    }

    // Asked for a record of another table, the window follows that record: a change to the
    // row of the same ID in the table it served before is nothing to it, a change to its
    // record shows, and its record deleted leaves nothing shown that acts on it.
    void servingAnotherTableFollowsThatRecord()
    {
        MediaFixture p;
        const QString take = p.addWave(QStringLiteral("take.wav"), 1000);
        auto *w = qobject_cast<frmMultimedia *>(
            p.openMedia(MediaRequest::Kind::ArtistsPhoto, 1, QStringLiteral("The Beatles")));
        QVERIFY(w);
        // Asking for a track returns the same window, now serving Tracks row 1; that row has no
        // Sound, so only Add is offered.
        QCOMPARE(p.openMedia(MediaRequest::Kind::TracksSound, 1, QStringLiteral("Two of Us")), w);
        QCOMPARE(w->lblItem->text(), QStringLiteral("Track"));
        QCOMPARE(buttons(w), QStringLiteral("off"));

        // Deleting Artists row 1, which has the same ID as the old record, must leave the track
        // shown.
        QVERIFY(App().CatalogDatabase.exec(QStringLiteral("DELETE FROM Artists WHERE ID = 1")));
        ChangeNotices::instance().deliverPending();
        QCOMPARE(w->lblID->text(), QStringLiteral("1"));
        QCOMPARE(w->lblItemName->text(), QStringLiteral("Two of Us"));
        QCOMPARE(buttons(w), QStringLiteral("off"));

        // A change to its own row shows both the new title and the new path.
        QVERIFY(App().CatalogDatabase.exec(
            QStringLiteral("UPDATE Tracks SET Title = 'Two of Us (take 2)', Sound = ? WHERE ID = 1"), {take}));
        ChangeNotices::instance().deliverPending();
        QCOMPARE(w->lblItemName->text(), QStringLiteral("Two of Us (take 2)"));
        QCOMPARE(w->lblPath->text(), take);
        QCOMPARE(buttons(w), QStringLiteral("foo"));

        // Deleting its own row clears all three labels and every button.
        QVERIFY(App().CatalogDatabase.exec(QStringLiteral("DELETE FROM Tracks WHERE ID = 1")));
        ChangeNotices::instance().deliverPending();
        QVERIFY(w->lblID->text().isEmpty() && w->lblItemName->text().isEmpty() && w->lblPath->text().isEmpty());
        QCOMPARE(buttons(w), QStringLiteral("fff"));
        QVERIFY(p.messages.shown.isEmpty());
    }

    // The catalogue refuses the write: the window says so and shows what is stored.
    void aRefusedWriteIsReportedAndTheStoredPathShown_data()
    {
        QTest::addColumn<bool>("attached"); // a path stored before: Delete, otherwise Add
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("Delete") << true << "The attachment could not be removed from this record."
                                << "foo";
        QTest::newRow("Add") << false << "The file could not be attached to this record."
                             << "off";
    }
    void aRefusedWriteIsReportedAndTheStoredPathShown()
    {
        QFETCH(bool, attached);
        QFETCH(QString, message);
        QFETCH(QString, enabled);
        MediaFixture p;
        const QString photo = writeBitmap(p.folder, QStringLiteral("sleeve.bmp"), QSize(8, 8));
        if (attached)
            QVERIFY(App().CatalogDatabase.exec(QStringLiteral("UPDATE Albums SET Photo = ? WHERE ID = 1"), {photo}));
        const QString before = p.stored(QStringLiteral("Albums"), QStringLiteral("Photo"), 1);
        // The trigger aborts every update of Albums.Photo, so both attaching and clearing fail.
        QVERIFY(App().CatalogDatabase.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF Photo ON Albums "
                                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        Form *albums = p.openAlbums();
        button(albums, "cmdPhoto")->click();
        auto *w = qobject_cast<frmMultimedia *>(Forms::runtime().find(QStringLiteral("frmMultimedia")));
        QVERIFY(w);
        QCOMPARE(w->lblPath->text(), attached ? photo : QString());
        // The OK answer is queued before the action that raises the box.
        p.messages.answer(Vb::OK);
        if (attached)
            QTest::mouseClick(w->cmdDelete, Qt::LeftButton);
        else
            QVERIFY(p.drive<frmDBPath>(
                [&] { QTest::mouseClick(w->cmdAdd, Qt::LeftButton); },
                [](frmDBPath *d) { QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("sleeve.bmp"), true)); }));
        QCOMPARE(p.messages.texts(), QStringList{message});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(p.messages.shown[0].title, QStringLiteral("SONDRILLA"));
        // The stored field is as before and the label shows it, so the window did not assume the
        // write worked.
        QCOMPARE(p.stored(QStringLiteral("Albums"), QStringLiteral("Photo"), 1), before);
        QCOMPARE(w->lblPath->text(), attached ? photo : QString());
        QCOMPARE(buttons(w), enabled);
    }

    void viewingAPhotoShowsItAndLeavesTheTag()
    {
        MediaFixture p;
        const QString photo = writeBitmap(p.folder, QStringLiteral("band.bmp"), QSize(400, 300));
        QVERIFY(App().CatalogDatabase.exec(QStringLiteral("UPDATE Artists SET Photo = ? WHERE ID = 1"), {photo}));
        auto *w = qobject_cast<frmMultimedia *>(
            p.openMedia(MediaRequest::Kind::ArtistsPhoto, 1, QStringLiteral("The Beatles")));
        QVERIFY(p.drive<frmBMPViewer>([&] { w->cmdPlay->click(); },
                                      [](frmBMPViewer *v) {
                                          // The viewer loads the file at its own 400 by 300 size.
                                          QCOMPARE(v->Picture1->pixmap().size(), QSize(400, 300));
                                          v->cmdClose->click();
                                      }));
        // Closing the viewer unloads it.
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmBMPViewer")));
    }

    // A path wider than its label is drawn shortened in the middle, so that the file's name
    // stays in view; the label still holds the whole path, which the viewer opens.
    void aLongPathShowsItsStartAndItsFileName()
    {
        MediaFixture p;
        // Two 120-character folder names make a path far wider than the label.
        const QString deep = QStringLiteral("%1/%2/%3").arg(p.folder.path(), QString(120, u'f'), QString(120, u'g'));
        QVERIFY(QDir().mkpath(deep));
        const QString photo = writeBitmap(p.folder, deep.mid(p.folder.path().size() + 1) + QStringLiteral("/band.bmp"),
                                          QSize(40, 30));
        QVERIFY(!photo.isEmpty());
        QVERIFY(App().CatalogDatabase.exec(QStringLiteral("UPDATE Artists SET Photo = ? WHERE ID = 1"), {photo}));
        auto *w = qobject_cast<frmMultimedia *>(
            p.openMedia(MediaRequest::Kind::ArtistsPhoto, 1, QStringLiteral("The Beatles")));
        QVERIFY(w);
        auto *label = qobject_cast<PathLabel *>(w->lblPath);
        QVERIFY(label);
        QCOMPARE(label->text(), photo);
        const QString shown = label->shownText();
        // shownText puts '…' in the middle: the file name at the end and the path's start both
        // survive.
        QVERIFY2(shown.contains(u'…') && shown.size() < photo.size(), qPrintable(shown));
        QVERIFY2(shown.endsWith(QStringLiteral("/band.bmp")), qPrintable(shown));
        QVERIFY2(shown.startsWith(photo.left(4)), qPrintable(shown));
        // The shortened text fits the label, and the viewer below still opens the full path.
        QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
        QVERIFY(p.drive<frmBMPViewer>([&] { w->cmdPlay->click(); },
                                      [](frmBMPViewer *v) {
                                          QCOMPARE(v->Picture1->pixmap().size(), QSize(40, 30));
                                          v->cmdClose->click();
                                      }));
    }

    void playingASoundOpensTheWavePlayerOnItsFile()
    {
        MediaFixture p;
        const QString take = p.addWave(QStringLiteral("take one.wav"), 3000);
        QVERIFY(App().CatalogDatabase.exec(QStringLiteral("UPDATE Tracks SET Sound = ? WHERE ID = 1"), {take}));
        auto *w = qobject_cast<frmMultimedia *>(
            p.openMedia(MediaRequest::Kind::TracksSound, 1, QStringLiteral("Two of Us")));
        w->cmdPlay->click();
        auto *wave = qobject_cast<frmWave *>(Forms::runtime().find(QStringLiteral("frmWave")));
        QVERIFY(wave);
        // The wave player opens on the stored path; for the 3000 ms take its lblMilliSec reads
        // "3".
        QCOMPARE(wave->mciWave->fileName(), take);
        QCOMPARE(wave->lblMilliSec->text(), QStringLiteral("3"));
        // The Wave Player menu item is checked as for a menu-opened player.
        QVERIFY(p.checked(QStringLiteral("mnuWavePlayer")));
    }

    void anOpenPlayerIsOnlyBroughtForward_data()
    {
        QTest::addColumn<MediaRequest::Kind>("kind");
        QTest::addColumn<QString>("playerItem");
        QTest::addColumn<QString>("player");
        QTest::newRow("wave") << MediaRequest::Kind::TracksSound << "mnuWavePlayer"
                              << "frmWave";
        QTest::newRow("video") << MediaRequest::Kind::TracksVideo << "mnuVideoPlayer"
                               << "frmVPlayer";
    }
    void anOpenPlayerIsOnlyBroughtForward()
    {
        QFETCH(MediaRequest::Kind, kind);
        QFETCH(QString, playerItem);
        QFETCH(QString, player);
        MediaFixture p;
        const QString take = p.addWave(QStringLiteral("take.wav"), 3000);
        // One wave file serves as both sound and video, so either kind has a file to play.
        QVERIFY(App().CatalogDatabase.exec(QStringLiteral("UPDATE Tracks SET Sound = ?, Video = ? WHERE ID = 1"),
                                           {take, take}));
        p.trigger(playerItem); // opened from the menu, with no file
        Form *opened = Forms::runtime().find(player);
        QVERIFY(opened);
        // Counts device opens so far, to show that Play opens nothing new.
        const int opens = int(p.media.log.filter(QStringLiteral("open")).size());
        auto *w = qobject_cast<frmMultimedia *>(p.openMedia(kind, 1, QStringLiteral("Two of Us")));
        w->cmdPlay->click();
        // Play brings the menu-opened player forward and makes it active instead of opening
        // another.
        QCOMPARE(Forms::runtime().find(player), opened);
        QCOMPARE(Forms::runtime().activeChild(), opened);
        // The player did not open for the tag, so the tag is not left for it: opened from
        // the menu next time, the player does not mistake itself for the media window's.
        QCOMPARE(int(p.media.log.filter(QStringLiteral("open")).size()), opens);
        if (auto *video = qobject_cast<frmVPlayer *>(opened))
            QVERIFY(video->videoFile().isEmpty());
        // Unloaded and opened from the menu again, the player must hold no tag and no file from
        // the media window.
        opened->Unload();
        p.trigger(playerItem);
        Form *reopened = Forms::runtime().find(player);
        if (auto *wave = qobject_cast<frmWave *>(reopened)) {
            QVERIFY(wave->playerTag().isEmpty());
            QVERIFY(wave->mciWave->fileName().isEmpty());
        } else {
            auto *video = qobject_cast<frmVPlayer *>(reopened);
            QVERIFY(video && video->playerTag().isEmpty());
            QVERIFY(video->videoFile().isEmpty());
        }
    }

    // Shown again by the album window's buttons, the window serves the album shown now and
    // the kind asked for: its Delete clears that album's field, never the first album's.
    void showingItAgainServesTheRecordAndKindAskedFor_data()
    {
        QTest::addColumn<QString>("asking");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("play");
        QTest::newRow("Sample") << "cmdSample"
                                << "Sound"
                                << " Sound Sample"
                                << "&Play...";
        QTest::newRow("Video") << "cmdVideo"
                               << "Video"
                               << " Video"
                               << "&Play...";
        QTest::newRow("Photos") << "cmdPhoto"
                                << "Photo"
                                << " Album Photo"
                                << "View";
    }
    void showingItAgainServesTheRecordAndKindAskedFor()
    {
        QFETCH(QString, asking);
        QFETCH(QString, field);
        QFETCH(QString, caption);
        QFETCH(QString, play);
        MediaFixture p;
        const QString cover = writeBitmap(p.folder, QStringLiteral("cover.bmp"), QSize(8, 8));
        const QString second = p.folder.file(QStringLiteral("second album.dat"));
        // Album 1 gets a photo and album 2 a path in the field under test, so a Delete on the
        // wrong album would show.
        QVERIFY(App().CatalogDatabase.exec(QStringLiteral("UPDATE Albums SET Photo = ? WHERE ID = 1"), {cover}));
        QVERIFY(
            App().CatalogDatabase.exec(QStringLiteral("UPDATE Albums SET %1 = ? WHERE ID = 2").arg(field), {second}));
        Form *albums = p.openAlbums();
        QVERIFY(albums);
        button(albums, "cmdPhoto")->click();
        auto *w = qobject_cast<frmMultimedia *>(Forms::runtime().find(QStringLiteral("frmMultimedia")));
        QVERIFY(w);
        QCOMPARE(w->lblPath->text(), cover);

        // Moves the album window to album 2 before asking again.
        button(albums, "cmdNext")->click();
        QTest::mouseClick(button(albums, qPrintable(asking)), Qt::LeftButton);
        // The open window is reused, made active, and switched to album 2 and the kind asked for.
        QCOMPARE(Forms::runtime().find(QStringLiteral("frmMultimedia")), w);
        QCOMPARE(Forms::runtime().activeChild(), w);
        QCOMPARE(w->caption(), caption);
        QCOMPARE(w->lblItemName->text(), QStringLiteral("Magical Mystery Tour"));
        QCOMPARE(w->lblID->text(), QStringLiteral("2"));
        QCOMPARE(w->cmdPlay->text(), play);
        QCOMPARE(w->lblPath->text(), second);
        QCOMPARE(buttons(w), QStringLiteral("foo"));

        w->cmdDelete->click();
        QCOMPARE(p.stored(QStringLiteral("Albums"), field, 2), QStringLiteral("NULL"));
        // Album 1's photo is untouched, and exactly one media field in Albums remains set.
        QCOMPARE(p.stored(QStringLiteral("Albums"), QStringLiteral("Photo"), 1),
                 QStringLiteral("'%1'").arg(QString(cover).replace(u'\'', QStringLiteral("''"))));
        QCOMPARE(App()
                     .CatalogDatabase
                     .scalar(QStringLiteral("SELECT count(*) FROM Albums WHERE Photo IS NOT NULL "
                                            "OR Sound IS NOT NULL OR Video IS NOT NULL"))
                     ->toInt(),
                 1);
        QVERIFY(p.messages.shown.isEmpty());
        // Escape closes this window.
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmMultimedia")));
    }

    // Asked for another record while its file picker is open, the window says so and stays
    // with its record: the file chosen is attached to that one.
    void aWindowChoosingAFileKeepsItsRecord()
    {
        MediaFixture p;
        const QString cover = writeBitmap(p.folder, QStringLiteral("cover.bmp"), QSize(8, 8));
        Form *albums = p.openAlbums();
        button(albums, "cmdPhoto")->click();
        auto *w = qobject_cast<frmMultimedia *>(Forms::runtime().find(QStringLiteral("frmMultimedia")));
        QVERIFY(w);
        p.messages.answer(Vb::OK);
        QVERIFY(p.drive<frmDBPath>([&] { w->cmdAdd->click(); },
                                   [&](frmDBPath *d) {
                                       // While the picker is up the album window moves on and asks
                                       // for a sound sample; the window answers with an
                                       // information box and keeps album 1.
                                       button(albums, "cmdNext")->click();
                                       button(albums, "cmdSample")->click();
                                       QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("cover.bmp")));
                                       d->cmdOK->click();
                                   }));
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("The Multimedia screen is in use for \"Let It Be\".\nPlease finish "
                                            "choosing or viewing its file before opening it for another record.")});
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        QCOMPARE(w->caption(), QStringLiteral(" Album Photo"));
        QCOMPARE(w->lblID->text(), QStringLiteral("1"));
        ChangeNotices::instance().deliverPending(); // the notice of the write comes from the event loop
        QCOMPARE(w->lblPath->text(), cover);
        // Only album 1 holds any media path after the attach.
        QCOMPARE(App()
                     .CatalogDatabase
                     .scalar(QStringLiteral("SELECT group_concat(ID) FROM Albums WHERE Photo IS NOT "
                                            "NULL OR Sound IS NOT NULL OR Video IS NOT NULL"))
                     ->toString(),
                 QStringLiteral("1"));
        // Once the picker is closed, the same button serves the album shown.
        button(albums, "cmdSample")->click();
        // With the picker closed, Sample now switches the window to album 2's sound.
        QCOMPARE(w->caption(), QStringLiteral(" Sound Sample"));
        QCOMPARE(w->lblID->text(), QStringLiteral("2"));
    }
};

SONDRILLA_TEST(MediaAttachmentTest)
#include "MediaAttachmentTest.moc"
