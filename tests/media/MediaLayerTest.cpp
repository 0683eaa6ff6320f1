/*
 * Unit tests for the media layer beneath the windows: wave-header parsing, MSF time packing and CD
 * track lengths, mapping a Linux CD drive status to modes, a CD device with no drive, the
 * multimedia control's buttons and status timer, the wave device's file check, and the video
 * device's error codes. Each data-driven test pairs a _data slot, which fills rows, with a slot of
 * the same name that fetches and checks them. Every test builds its own objects; ScriptedMedia
 * stands behind the control where a device's responses must be set up.
 */
#include "MediaFixture.h"
#include "common/TestMain.h"

#include "platform/media/CdDevice.h"
#include "platform/media/MMControl.h"
#include "platform/media/QtVideoDevice.h"
#include "platform/media/WaveDevice.h"
#include "platform/media/WaveFile.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <linux/cdrom.h>

// The layer in place of the multimedia control, the CD drive and the video device.
class MediaLayerTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTheLengthFromTheWaveHeader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("ms");
        // 1500 ms at 8000 bytes a second is a 44-byte header followed by 12000 data bytes.
        const QByteArray tone = waveBytes(1500);
        QTest::newRow("plain") << tone << true << qint64(1500);
        // A chunk before the format and the data, padded to an even length.
        QByteArray extra = tone;
        // Offset 12 is just past "RIFF", the size and "WAVE", so the LIST chunk lands before "fmt
        // ". Its size of 3 plus one pad byte makes 12 bytes in all. The RIFF size is left
        // unchanged, and the parser must still accept the file.
        extra.insert(12, QByteArray("LIST\x03\x00\x00\x00"
                                    "abc\x00",
                                    12));
        QTest::newRow("extra chunk") << extra << true << qint64(1500);
        // A recording that stopped early: the data chunk says more than the file holds.
        QTest::newRow("cut short") << tone.left(44 + 4000) << true << qint64(500);
        // 36 bytes end right after the fmt chunk, before the "data" header.
        QTest::newRow("no data chunk") << tone.left(36) << false << qint64(0);
        // A RIFF file of the AVI form, not WAVE.
        QTest::newRow("not a wave") << QByteArray("RIFF\x10\x00\x00\x00"
                                                  "AVI LIST",
                                                  16)
                                    << false << qint64(0);
        QTest::newRow("empty") << QByteArray() << false << qint64(0);
    }
    void readsTheLengthFromTheWaveHeader()
    {
        QFETCH(QByteArray, bytes);
        // The byte count is passed apart from the buffer, and the parser reads no further.
        const WaveInfo info = parseWaveHeader(bytes, bytes.size());
        QFETCH(bool, valid);
        QFETCH(qint64, ms);
        QCOMPARE(info.valid, valid);
        QCOMPARE(info.durationMs, ms);
    }

    void packsTimesAsMinutesSecondsFrames()
    {
        // 4 min 30 s and 74 frames; frames survive the trip through milliseconds.
        const qint64 frames = CdToc::framesOf(4, 30, 74);
        // The packed value holds minutes in the low byte, seconds in the next and frames in the
        // third, as the checks below read them.
        const quint32 packed = MciTime::packMsf(MciTime::framesToMs(frames));
        QCOMPARE(packed & 0xff, 4u);
        QCOMPARE(packed >> 8 & 0xff, 30u);
        QCOMPARE(packed >> 16 & 0xff, 74u);
        // Each length is the next start, or the end for the last track, minus this track's start:
        // 1000 - 150 = 850, 5000 - 1000 = 4000, 9000 - 5000 = 4000.
        QCOMPARE(CdToc::trackLengths({150, 1000, 5000}, 9000), (QList<qint64>{850, 4000, 4000}));
    }

    void mapsTheDriveStateToModes_data()
    {
        QTest::addColumn<int>("drive");
        QTest::addColumn<int>("audio");
        QTest::addColumn<int>("mode");
        QTest::newRow("door open") << int(CDS_TRAY_OPEN) << int(CDROM_AUDIO_NO_STATUS) << MciMode::Open;
        QTest::newRow("no disc") << int(CDS_NO_DISC) << int(CDROM_AUDIO_NO_STATUS) << MciMode::Open;
        QTest::newRow("not ready") << int(CDS_DRIVE_NOT_READY) << int(CDROM_AUDIO_NO_STATUS) << MciMode::NotReady;
        // A status of -1 maps to NotReady, the same as a drive that reports it is not ready.
        QTest::newRow("no drive") << -1 << int(CDROM_AUDIO_NO_STATUS) << MciMode::NotReady;
        QTest::newRow("playing") << int(CDS_DISC_OK) << int(CDROM_AUDIO_PLAY) << MciMode::Play;
        QTest::newRow("paused") << int(CDS_DISC_OK) << int(CDROM_AUDIO_PAUSED) << MciMode::Pause;
        QTest::newRow("played out") << int(CDS_DISC_OK) << int(CDROM_AUDIO_COMPLETED) << MciMode::Stop;
    }
    void mapsTheDriveStateToModes()
    {
        QFETCH(int, drive);
        QFETCH(int, audio);
        QFETCH(int, mode);
        QCOMPARE(CdToc::modeOf(drive, audio), mode);
    }

    void aMissingDriveFailsTheOpenQuietly()
    {
        // Nothing exists at the path, so the open fails, every query reads zero, and play and
        // eject must return without touching a drive.
        CdDevice cd(QStringLiteral("/nonexistent/cdrom"));
        QVERIFY(!cd.open(QString()));
        QCOMPARE(cd.mode(), MciMode::NotReady);
        QCOMPARE(cd.tracks(), 0);
        QCOMPARE(cd.trackLength(1), qint64(0));
        cd.play(); // acts on nothing
        cd.eject();
    }

    void controlButtonsFollowTheModeAndRaiseTheirEventFirst()
    {
        ScriptedMedia media;
        media.addFile(QStringLiteral("/music/a.wav"), 2000);
        MMControl control;
        // One letter per button in enum order, o for enabled and f for disabled; nine letters for
        // nine buttons.
        auto enabled = [&control] {
            QString s;
            for (int b = 0; b < MMControl::ButtonCount; ++b)
                s += control.button(MMControl::Button(b))->isEnabled() ? u'o' : u'f';
            return s;
        };
        QCOMPARE(enabled(), QStringLiteral("fffffffff")); // nothing open
        QCOMPARE(control.mode(), MciMode::NotReady);
        control.setFileName(QStringLiteral("/music/a.wav"));
        control.setCommand(QStringLiteral("open"));
        QCOMPARE(control.error(), 0);
        QCOMPARE(control.length(), qint64(2000));
        QCOMPARE(enabled(), QStringLiteral("oooffffff")); // Prev, Next, Play

        QStringList seen;
        // The slot reads the log at the moment PlayClick fires. Finding the open there, and not
        // "play", shows that the event is raised before the play command is sent.
        connect(&control, &MMControl::PlayClick, this, [&] { seen << media.log.last(); });
        control.button(MMControl::Play)->click();
        QCOMPARE(seen, QStringList{QStringLiteral("open |/music/a.wav")});
        QCOMPARE(media.log.last(), QStringLiteral("play"));
        QCOMPARE(enabled(), QStringLiteral("oofoffoff")); // Play off, Pause and Stop on
        // finish() ends the scripted play, and the buttons go back to their stopped state.
        media.device()->finish();
        QCOMPARE(enabled(), QStringLiteral("oooffffff"));

        control.setTimeFormat(MciTimeFormat::Msf);
        // After the play ran to its end, the position is the 2000 ms length, read in MSF packing.
        QCOMPARE(control.position(), qint64(MciTime::packMsf(2000)));
        control.setCommand(QStringLiteral("Close"));
        QCOMPARE(control.length(), qint64(0));
        // Closing twice must be harmless; after that, Play with nothing open sets NotOpen.
        control.setCommand(QStringLiteral("Close")); // nothing open: nothing happens
        control.setCommand(QStringLiteral("Play"));
        QCOMPARE(control.error(), MciError::NotOpen);
    }

    void statusEventsRunAtTheIntervalOnly()
    {
        MMControl control;
        QSignalSpy status(&control, &MMControl::StatusUpdate);
        control.setUpdateInterval(20);
        // QTRY_VERIFY keeps the event loop running until at least two 20 ms ticks have arrived, or
        // its timeout passes.
        QTRY_VERIFY(status.count() >= 2);
        control.setUpdateInterval(0);
        // An interval of 0 stops the timer, and a manual raise then reports false.
        QVERIFY(!control.raiseStatusUpdate());
        // Nothing raises another: the control's timer is stopped, and a tick already on its
        // way raises nothing.
        auto *timer = control.findChild<QTimer *>(QStringLiteral("statusTimer"));
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        const int before = int(status.count());
        // Emitting timeout directly stands for a tick already queued when the interval was
        // cleared; the count must not move.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(status.count(), before);
    }

    void waveDeviceOpensOnlyWaveFiles()
    {
        TestFolder folder;
        const QString tone = folder.writeFile(QStringLiteral("tone with blanks.wav"), waveBytes(750));
        // A .wav name with text inside: the device must judge the file by its content, not its
        // extension.
        const QString other = folder.writeFile(QStringLiteral("notes.wav"), "these are notes, not sound");
        WaveDevice device;
        QVERIFY(!device.open(other));
        QVERIFY(!device.open(folder.file(QStringLiteral("missing.wav"))));
        QVERIFY(device.open(tone));
        QCOMPARE(device.length(), qint64(750));
        // A newly opened file is stopped at 0, and its length comes from the header.
        QCOMPARE(device.mode(), MciMode::Stop);
        QCOMPARE(device.position(), qint64(0));
    }

    void videoDeviceRefusesWhatItCannotPlayAndStaysFree()
    {
        TestFolder folder;
        QtVideoDevice video;
        // Spaces and quotes in the names test that paths survive the device's commands.
        QCOMPARE(video.open(folder.file(QStringLiteral("no such \"clip\".avi"))), MciError::FileNotFound);
        const QString notes = folder.writeFile(QStringLiteral("notes \"about\" it.avi"), "not a video at all");
        QCOMPARE(video.open(notes), MciError::CannotPlay);
        // Both failed opens leave nothing open, so playWait and close report NotOpen.
        QCOMPARE(video.playWait(), MciError::NotOpen);
        QCOMPARE(video.close(), MciError::NotOpen);
        QCOMPARE(video.playFullScreen(folder.file(QStringLiteral("gone.avi"))), MciError::FileNotFound);
    }
};

SONDRILLA_TEST(MediaLayerTest)
#include "MediaLayerTest.moc"
