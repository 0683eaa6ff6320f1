/*
 * Tests the CD player window against a scripted media device: the fixture sets the disc (drive
 * present, track lengths in milliseconds), the test sets the device's current track and mode, then
 * raises one status update and reads the labels. readouts joins lblStatus, lblTrack, lblTracks,
 * lblMins and lblSecs with "|" so one string compares them all. Other slots cover the real device
 * on a missing drive, an unknown mode, and opening and closing the window from its menu.
 */
#include "MediaFixture.h"
#include "common/TestMain.h"

#include "media/frmCD.h"
#include "platform/media/MMControl.h"

#include <QAction>
#include <QPushButton>

namespace {

// Returns the open frmCD, or null once it is unloaded.
frmCD *cdPlayer() { return qobject_cast<frmCD *>(Forms::runtime().find(QStringLiteral("frmCD"))); }

QString readouts(const frmCD *w)
{
    QStringList s;
    for (const QLabel *l : {w->lblStatus, w->lblTrack, w->lblTracks, w->lblMins, w->lblSecs})
        s << l->text();
    return s.join(u'|');
}

} // namespace

class CdPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheDiscOnEachStatusEvent_data()
    {
        QTest::addColumn<bool>("drive");
        QTest::addColumn<QList<qint64>>("tracks");
        QTest::addColumn<int>("track");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("shown");
        // One 241000 ms track: 241000 ms is 4 minutes and 1 second, with the singular "Track" and
        // "Second".
        QTest::newRow("one track") << true << QList<qint64>{241000} << 1 << MciMode::Stop
                                   << "Stop| Track  1| 1 Track|   4 Minutes| 1 Second";
        // Twelve 60000 ms tracks on track 3: exactly 1 minute, and the zero seconds part shows as
        // "-".
        QTest::newRow("twelve tracks") << true << QList<qint64>(12, 60000) << 3 << MciMode::Play
                                       << "Play| Track  3|  12 Tracks| 1 Minute|-";
        // On track 1 of 30500 ms: 0 minutes shows "-" and 30.5 s shows as 30 Seconds; the second
        // track's 200000 ms plays no part, so the time is the current track's.
        QTest::newRow("seconds") << true << QList<qint64>{30500, 200000} << 1 << MciMode::Pause
                                 << "Pause| Track  1|  2 Tracks|-|   30 Seconds";
        // An open door shows "- No CD -" and blanks every other label with "-".
        QTest::newRow("door open") << true << QList<qint64>{241000} << 1 << MciMode::Open << "- No CD -|-|-|-|-";
        // With no drive there is no device to script; the window shows Not ready and zero tracks.
        QTest::newRow("no drive") << false << QList<qint64>{} << 0 << 0 << "Not ready| Track  0|  0 Tracks|-|-";
    }
    void showsTheDiscOnEachStatusEvent()
    {
        QFETCH(bool, drive);
        QFETCH(QList<qint64>, tracks);
        QFETCH(int, track);
        QFETCH(int, mode);
        QFETCH(QString, shown);
        MediaFixture p;
        p.media.disc.driveExists = drive;
        p.media.disc.trackLengthsMs = tracks;
        p.trigger(QStringLiteral("mnuCDPlayer"));
        frmCD *w = cdPlayer();
        QVERIFY(w);
        QCOMPARE(p.media.log.first(), QStringLiteral("open CDAudio|"));
        QCOMPARE(readouts(w), QStringLiteral("||||")); // empty until the first status event
        // No scripted device exists when the drive is absent, so track and mode are set only when
        // one does.
        if (ScriptedMciDevice *device = p.media.device()) {
            device->trackNow = track;
            device->modeNow = mode;
        }
        QVERIFY(w->MMControl1->raiseStatusUpdate()); // at the control's own interval
        QCOMPARE(readouts(w), shown);
        QVERIFY(p.messages.shown.isEmpty());
    }

    void withoutADriveTheRealDeviceShowsNotReady()
    {
        MediaFixture p;
        MediaDevices::setFactory({}); // the Linux CD-ROM device, on a drive that is not there
        const QString drive = MediaDevices::cdDrivePath();
        // Points the drive path at a file in the temporary folder that was never created, and
        // restores the path straight after the window has opened its device.
        MediaDevices::setCdDrivePath(p.folder.file(QStringLiteral("cdrom")));
        p.trigger(QStringLiteral("mnuCDPlayer"));
        MediaDevices::setCdDrivePath(drive);
        frmCD *w = cdPlayer();
        QVERIFY(w);
        // The device failed to open, so Play stays disabled and no message is shown.
        QVERIFY(!w->MMControl1->isOpen());
        w->MMControl1->raiseStatusUpdate();
        QCOMPARE(readouts(w), QStringLiteral("Not ready| Track  0|  0 Tracks|-|-"));
        QVERIFY(!w->MMControl1->button(MMControl::Play)->isEnabled());
        QVERIFY(p.messages.shown.isEmpty());
    }

    void anUnknownModeKeepsTheStatus()
    {
        MediaFixture p;
        p.media.disc.trackLengthsMs = {60000};
        p.trigger(QStringLiteral("mnuCDPlayer"));
        frmCD *w = cdPlayer();
        p.media.device()->modeNow = MciMode::Play;
        w->MMControl1->raiseStatusUpdate();
        // 999 is no mode the window knows; the status must stay at the last known "Play".
        p.media.device()->modeNow = 999;
        w->MMControl1->raiseStatusUpdate();
        QCOMPARE(w->lblStatus->text(), QStringLiteral("Play"));
    }

    void theMenuOpensAndClosesIt()
    {
        MediaFixture p;
        p.trigger(QStringLiteral("mnuCDPlayer"));
        frmCD *w = cdPlayer();
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral(" CD Player"));
        // The menu item is checked while the window is open.
        QVERIFY(p.checked(QStringLiteral("mnuCDPlayer")));
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuCloseAll"))->isVisible()); // EnableMenus
        QCOMPARE(w->widthTwips(), 6645);
        QCOMPARE(w->heightTwips(), 3045);
        QVERIFY(w->MMControl1->button(MMControl::Eject)->isEnabled());

        // The same menu item closes the window again and clears its check.
        p.trigger(QStringLiteral("mnuCDPlayer"));
        QVERIFY(!cdPlayer());
        QVERIFY(!p.checked(QStringLiteral("mnuCDPlayer")));
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuCloseAll"))->isVisible()); // DisableMenus
        // Unloading sends the drive no command: a playing disc plays on.
        QCOMPARE(p.media.log, QStringList{QStringLiteral("open CDAudio|")});

        p.trigger(QStringLiteral("mnuCDPlayer"));
        cdPlayer()->cmdClose->click(); // closed by its own button: the menu follows
        QVERIFY(!p.checked(QStringLiteral("mnuCDPlayer")));
    }
};

SONDRILLA_TEST(CdPlayerTest)
#include "CdPlayerTest.moc"
