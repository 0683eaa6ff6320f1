#include "MediaFixture.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "catalog/frmDBPath.h"
#include "media/frmMultimedia.h"
#include "media/frmVPlayer.h"
#include "platform/media/QtVideoDevice.h"

#include <QAction>
#include <QFrame>
#include <QMediaPlayer>
#include <QPointer>
#include <QPushButton>
#include <QVideoWidget>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

frmVPlayer *player() { return qobject_cast<frmVPlayer *>(Forms::runtime().find(QStringLiteral("frmVPlayer"))); }

// A run whose player kept this video from an earlier opening: the players it makes from
// now on are handed it.
void keptFromEarlier(const QString &video)
{
    Forms::runtime().windows().registerFactory(
        QStringLiteral("frmVPlayer"), [kept = std::make_shared<QString>(video)] { return new frmVPlayer(kept); });
}

QString enabledButtons(const frmVPlayer *w)
{
    QString s;
    for (const QPushButton *b : {w->cmdPlay, w->cmdClose, w->cmdFile, w->cmdFullScreen})
        s += b->isEnabled() ? u'o' : u'f';
    return s;
}

QStringList playedInPicture(const QString &path)
{
    return {QStringLiteral("open \"%1\"").arg(path),
            QStringLiteral("window picAVI"),
            QStringLiteral("realize"),
            QStringLiteral("where"),
            QStringLiteral("play wait"),
            QStringLiteral("close")};
}

// The real video device, with each player it opens handed to the test as it opens.
class WatchedVideoDevice : public QtVideoDevice
{
public:
    int open(const QString &path) override
    {
        const int result = QtVideoDevice::open(path);
        if (QMediaPlayer *player = findChild<QMediaPlayer *>(); player && opened)
            opened(player);
        return result;
    }
    std::function<void(QMediaPlayer *)> opened;
};

} // namespace

class VideoPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void openedFromTheMenuHasNothingToPlay()
    {
        MediaFixture p;
        p.trigger(QStringLiteral("mnuVideoPlayer"));
        frmVPlayer *w = player();
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral(" Video Player"));
        QVERIFY(!(w->host()->windowFlags() & Qt::WindowMinimizeButtonHint)); // a fixed dialog border
        QVERIFY(w->playerTag().isEmpty());
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuCloseAll"))->isVisible()); // EnableMenus
        w->cmdPlay->click();
        QVERIFY(p.media.video.log.isEmpty());
        QCOMPARE(enabledButtons(w), QStringLiteral("oooo"));
        w->cmdFullScreen->click(); // sent all the same, with an empty pair of quotes
        QCOMPARE(p.media.video.log, QStringList{QStringLiteral("play \"\" fullscreen")});
        QTest::keyClick(w->cmdPlay, Qt::Key_Escape);
        QVERIFY(!player());
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuCloseAll"))->isVisible()); // DisableMenus
        QVERIFY(p.messages.shown.isEmpty());
    }

    // Play from the keyboard, with a file or with none: its buttons are off while it plays,
    // and afterwards the focus is back on Play, where the user left it, in sight.
    void playKeepsTheFocusOnPlay_data()
    {
        QTest::addColumn<QString>("video"); // kept from an earlier opening
        QTest::addColumn<bool>("bySpace");  // Space on Play, else its access key
        QTest::newRow("no file, Space") << QString() << true;
        QTest::newRow("no file, Alt+P") << QString() << false;
        QTest::newRow("a file, Space") << QStringLiteral("/videos/clip.avi") << true;
    }
    void playKeepsTheFocusOnPlay()
    {
        QFETCH(QString, video);
        QFETCH(bool, bySpace);
        MediaFixture p;
        keptFromEarlier(video);
        p.trigger(QStringLiteral("mnuVideoPlayer"));
        frmVPlayer *w = player();
        QVERIFY(w);
        QVERIFY(Keys::tabTo(w->cmdPlay));
        if (bySpace)
            Keys::press(Qt::Key_Space);
        else
            Keys::alt('P');
        QCOMPARE(p.media.video.log.isEmpty(), video.isEmpty());
        QCOMPARE(enabledButtons(w), QStringLiteral("oooo"));
        QCOMPARE(Keys::focus(), w->cmdPlay);
        QVERIFY(w->cmdPlay->isVisible());
        QVERIFY(p.messages.shown.isEmpty());
    }

    void playsThePickedFileInThePictureAndFullScreen()
    {
        MediaFixture p;
        const QString clip = p.folder.writeFile(QStringLiteral("live at \"the\" club.avi"), "RIFF");
        p.trigger(QStringLiteral("mnuVideoPlayer"));
        frmVPlayer *w = player();
        QVERIFY(p.drive<frmDBPath>([&] { w->cmdFile->click(); },
                                   [](frmDBPath *d) {
                                       QCOMPARE(d->caption(), QStringLiteral(" Select AVI File..."));
                                       QCOMPARE(d->lblPath->text(), QStringLiteral("AVI File"));
                                       QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("live at \"the\" club.avi"),
                                                                         true));
                                   }));
        QCOMPARE(player()->videoFile(), clip);
        QVERIFY(p.media.video.log.isEmpty()); // picking plays nothing

        QString whilePlaying;
        p.media.video.duringPlay = [&] { whilePlaying = enabledButtons(w); };
        w->cmdPlay->click();
        QCOMPARE(whilePlaying, QStringLiteral("ffff"));
        QCOMPARE(enabledButtons(w), QStringLiteral("oooo"));
        QCOMPARE(p.media.video.log, playedInPicture(clip));
        QCOMPARE(p.media.video.target, w->picAVI);
        QCOMPARE(w->property("ScaleMode").toInt(), 3);

        p.media.video.log.clear();
        w->cmdPlay->click(); // opens afresh and plays again
        QCOMPARE(p.media.video.log, playedInPicture(clip));

        p.media.video.log.clear();
        w->cmdFullScreen->click();
        QTest::mouseClick(w->picAVI, Qt::LeftButton);
        const QString fullScreen = QStringLiteral("play \"%1\" fullscreen").arg(clip);
        QCOMPARE(p.media.video.log, (QStringList{fullScreen, fullScreen}));
    }

    void aFailureAfterTheOpenClosesTheFile_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("calls"); // commands sent before the close
        QTest::newRow("window") << "window" << 2;
        QTest::newRow("realize") << "realize" << 3;
        QTest::newRow("where") << "where" << 4;
        QTest::newRow("play") << "play" << 5;
    }
    void aFailureAfterTheOpenClosesTheFile()
    {
        QFETCH(QString, failing);
        QFETCH(int, calls);
        MediaFixture p;
        keptFromEarlier(QStringLiteral("/videos/clip.avi"));
        p.trigger(QStringLiteral("mnuVideoPlayer"));
        p.media.video.failures.insert(failing, MciError::CannotPlay);
        player()->cmdPlay->click();
        QStringList expected = playedInPicture(QStringLiteral("/videos/clip.avi")).mid(0, calls);
        expected << QStringLiteral("close");
        QCOMPARE(p.media.video.log, expected);
        QVERIFY(!p.media.video.aliasOpen);
        QCOMPARE(enabledButtons(player()), QStringLiteral("oooo"));

        // The next play can open the file again.
        p.media.video.failures.clear();
        p.media.video.log.clear();
        player()->cmdPlay->click();
        QCOMPARE(p.media.video.log, playedInPicture(QStringLiteral("/videos/clip.avi")));
    }

    void aFileThatDoesNotOpenPlaysNothing()
    {
        MediaFixture p;
        keptFromEarlier(QStringLiteral("/videos/clip.avi"));
        p.trigger(QStringLiteral("mnuVideoPlayer"));
        p.media.video.failures.insert(QStringLiteral("open"), MciError::FileNotFound);
        player()->cmdPlay->click();
        QCOMPARE(p.media.video.log, QStringList{QStringLiteral("open \"/videos/clip.avi\"")});
        QVERIFY(p.messages.shown.isEmpty());
    }

    void cancellingThePickerKeepsTheFile_data()
    {
        QTest::addColumn<bool>("cancelThenOK"); // otherwise the picker's Close
        QTest::newRow("Cancel, then OK") << true;
        QTest::newRow("Close") << false;
    }
    void cancellingThePickerKeepsTheFile()
    {
        QFETCH(bool, cancelThenOK);
        MediaFixture p;
        p.folder.writeFile(QStringLiteral("other.avi"), "RIFF");
        keptFromEarlier(QStringLiteral("/videos/clip.avi"));
        p.trigger(QStringLiteral("mnuVideoPlayer"));
        QVERIFY(p.drive<frmDBPath>([] { player()->cmdFile->click(); },
                                   [&](frmDBPath *d) {
                                       if (cancelThenOK) {
                                           QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("other.avi")));
                                           QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
                                           QVERIFY(d->txtPath->text().isEmpty());
                                           QTest::mouseClick(d->cmdOK, Qt::LeftButton);
                                       } else {
                                           QTest::mouseClick(d->cmdClose, Qt::LeftButton);
                                       }
                                   }));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDBPath")));
        QCOMPARE(player()->videoFile(), QStringLiteral("/videos/clip.avi"));
        QTest::mouseClick(player()->cmdPlay, Qt::LeftButton);
        QCOMPARE(p.media.video.log, playedInPicture(QStringLiteral("/videos/clip.avi")));
    }

    // The real video device, headless: a short video file written here plays inside the
    // picture box, its position growing, until the end of the file.
    void playsARealVideoToItsEnd()
    {
        WatchedVideoDevice device; // outlives the program's windows, which may still call it
        MediaFixture p;
        VideoDevice::install(&device);
        const QString clip = p.folder.writeFile(QStringLiteral("short clip.avi"), aviBytes(1500));
        p.trigger(QStringLiteral("mnuVideoPlayer"));
        frmVPlayer *w = player();
        QVERIFY(p.drive<frmDBPath>(
            [&] { w->cmdFile->click(); },
            [](frmDBPath *d) { QVERIFY(CatalogFixture::clickFile(d, QStringLiteral("short clip.avi"), true)); }));
        QCOMPARE(player()->videoFile(), clip);

        // Watched from inside the play, which holds the program until the video ends: each
        // position the player reports while it plays, and the picture box then.
        QList<qint64> positions;
        QList<QMediaPlayer::MediaStatus> statuses;
        bool shownInPicture = false;
        QPointer<QMediaPlayer> watched;
        QObject watching;
        device.opened = [&](QMediaPlayer *player) {
            watched = player;
            connect(player, &QMediaPlayer::mediaStatusChanged, &watching,
                    [&](QMediaPlayer::MediaStatus s) { statuses << s; });
            connect(player, &QMediaPlayer::positionChanged, &watching, [&](qint64 at) {
                if (watched->playbackState() == QMediaPlayer::PlayingState)
                    positions << at;
                if (auto *view = w->picAVI->findChild<QVideoWidget *>())
                    shownInPicture = shownInPicture || view->isVisible();
            });
        };
        QTest::mouseClick(w->cmdPlay, Qt::LeftButton);

        QVERIFY2(statuses.contains(QMediaPlayer::EndOfMedia), qPrintable(QDebug::toString(statuses)));
        QVERIFY(shownInPicture);
        // The engine's clocks may report a position a little out of order on a busy
        // machine; what the user sees is the play going on through the clip to its end.
        QVERIFY2(positions.size() >= 3, qPrintable(QDebug::toString(positions)));
        const qint64 reached = *std::max_element(positions.begin(), positions.end());
        QVERIFY2(reached > positions.first() && reached >= 1000, qPrintable(QDebug::toString(positions)));
        QCOMPARE(enabledButtons(w), QStringLiteral("oooo"));
        QVERIFY(!watched); // closed after the play, ready for the next
        QVERIFY(p.messages.shown.isEmpty());
    }

    void takesTheAttachedVideoAndKeepsItForTheRun()
    {
        MediaFixture p;
        const QString clip = QStringLiteral("/videos/making of.avi");
        QVERIFY(App().CatalogDatabase.exec(QStringLiteral("UPDATE Albums SET Video = ? WHERE ID = 1"), {clip}));
        Form *albums = p.openAlbums();
        albums->findChild<QPushButton *>(QStringLiteral("cmdVideo"))->click();
        auto *media = qobject_cast<frmMultimedia *>(Forms::runtime().find(QStringLiteral("frmMultimedia")));
        media->cmdPlay->click();
        QVERIFY(player());
        QCOMPARE(player()->playerTag(), QStringLiteral("AlbumsVideo"));
        QCOMPARE(player()->videoFile(), clip);
        QVERIFY(p.media.video.log.isEmpty()); // it plays only when asked

        player()->cmdClose->click();
        p.trigger(QStringLiteral("mnuVideoPlayer"));
        QCOMPARE(player()->videoFile(), clip);
    }
};

SONDRILLA_TEST(VideoPlayerTest)
#include "VideoPlayerTest.moc"
