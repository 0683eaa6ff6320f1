#include "MediaFixture.h"
#include "common/TestMain.h"

#include "catalog/frmDBPath.h"
#include "media/frmCD.h"
#include "media/frmMultimedia.h"
#include "media/frmWave.h"
#include "platform/forms/Twips.h"
#include "platform/media/MMControl.h"
#include "platform/media/VolumeControl.h"
#include "platform/media/WaveDevice.h"

#include <QAction>
#include <QGroupBox>
#include <QMediaPlayer>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {

frmWave *wavePlayer() { return qobject_cast<frmWave *>(Forms::runtime().find(QStringLiteral("frmWave"))); }

QString readouts(const frmWave *w)
{
    return w->lblMilliSec->text() + u'|' + w->lblMins->text() + u'|' + w->lblSecs->text();
}

// Picks a file through "Get Wav..."; an empty name closes the picker without a choice.
bool getWave(MediaFixture &p, frmWave *w, const QString &fileName)
{
    return p.drive<frmDBPath>([w] { w->cmdGetWave->click(); },
                              [&](frmDBPath *d) {
                                  QCOMPARE(d->caption(), QStringLiteral(" Select Wave (.wav) File..."));
                                  QCOMPARE(d->lblPath->text(), QStringLiteral("Wav File"));
                                  if (fileName.isEmpty())
                                      d->cmdClose->click();
                                  else
                                      QVERIFY(CatalogFixture::clickFile(d, fileName, true));
                              });
}

// Opens the wave player from the menu and a file in it.
frmWave *openWith(MediaFixture &p, const QString &fileName)
{
    p.trigger(QStringLiteral("mnuWavePlayer"));
    frmWave *w = wavePlayer();
    return w && getWave(p, w, fileName) ? w : nullptr;
}

} // namespace

class WavePlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheLengthOfTheOpenFile_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("shown");
        QTest::newRow("45 s") << 45000 << "45|-| 45 Seconds";
        QTest::newRow("61.9 s") << 61900 << "61| 1 Minute| 1 Second";
        QTest::newRow("125 s") << 125000 << "125| 2 Minutes| 5 Seconds";
    }
    void showsTheLengthOfTheOpenFile()
    {
        QFETCH(int, ms);
        QFETCH(QString, shown);
        MediaFixture p;
        const QString path = p.addWave(QStringLiteral("song.wav"), ms);
        frmWave *w = openWith(p, QStringLiteral("song.wav"));
        QVERIFY(w);
        QCOMPARE(w->mciWave->fileName(), path);
        QCOMPARE(readouts(w), shown);
        // Each read-out starts at its own place on its box and is wide enough for its text.
        const QList<QPair<QLabel *, QPoint>> places = {{w->lblMins, QPoint(Twips::toPx(1095), Twips::toPx(790))},
                                                       {w->lblSecs, QPoint(Twips::toPx(2805), Twips::toPx(790))},
                                                       {w->lblMilliSec, QPoint(Twips::toPx(4485), Twips::toPx(790))}};
        for (const auto &[readout, place] : places) {
            QCOMPARE(readout->pos(), place);
            QVERIFY(readout->width() >= readout->fontMetrics().horizontalAdvance(readout->text()));
        }
        QCOMPARE(w->waveSeconds(), ms / 1000.0);
        QCOMPARE(w->mciWave->updateInterval(), 500);
        QCOMPARE(w->hsbWave->value(), 0);
    }

    // Each read-out ends on the box it lies on: as drawn, no text of it runs over the box's
    // edge, into the gap or onto the next box.
    void eachReadOutEndsOnItsBox_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2 s") << 2000 << "2|-| 2 Seconds";
        QTest::newRow("125 s") << 125000 << "125| 2 Minutes| 5 Seconds";
        QTest::newRow("3599 s") << 3599000 << "3599| 59 Minutes| 59 Seconds";
    }
    void eachReadOutEndsOnItsBox()
    {
        QFETCH(int, ms);
        QFETCH(QString, shown);
        MediaFixture p;
        p.addWave(QStringLiteral("song.wav"), ms);
        frmWave *w = openWith(p, QStringLiteral("song.wav"));
        QVERIFY(w);
        QCOMPARE(readouts(w), shown);
        const QImage drawn = w->Frame2->grab().toImage();
        const qreal ratio = drawn.devicePixelRatio();
        // Each read-out, its box, and where the next read-out begins.
        const struct
        {
            QLabel *readout;
            QLabel *box;
            int next;
        } boxes[] = {{w->lblMins, w->Label2, w->lblSecs->x()},
                     {w->lblSecs, w->Label1, w->lblMilliSec->x()},
                     {w->lblMilliSec, w->Label3, w->Frame2->width()}};
        for (const auto &[readout, box, next] : boxes) {
            QVERIFY2(box->geometry().contains(readout->geometry()), qPrintable(readout->text()));
            int over = 0;
            int on = 0;
            for (int y = int(readout->y() * ratio); y < int((readout->geometry().bottom() + 1) * ratio); ++y)
                for (int x = int(readout->x() * ratio); x < int(next * ratio); ++x) {
                    const QColor c = drawn.pixelColor(x, y);
                    if (c.green() > c.red() + 60 && c.green() > c.blue() + 60)
                        ++(x < int((box->geometry().right() + 1) * ratio) ? on : over);
                }
            QVERIFY2(on > 0, qPrintable(readout->text())); // the text is drawn, on its box
            QVERIFY2(over == 0, qPrintable(QStringLiteral("%1: %2 pixels over").arg(readout->text()).arg(over)));
        }
    }

    void opensEmptyFromTheMenu()
    {
        MediaFixture p;
        p.trigger(QStringLiteral("mnuWavePlayer"));
        frmWave *w = wavePlayer();
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral(" Wave Player"));
        QCOMPARE(readouts(w), QStringLiteral("0|-|-"));
        QVERIFY(w->playerTag().isEmpty());
        QVERIFY(w->mciWave->wait());
        QCOMPARE(w->VolumeControl1->level(), 15000);
        QVERIFY(!w->mciWave->button(MMControl::Play)->isEnabled()); // nothing to act on
        QCOMPARE(w->widthTwips(), 5880);
        QCOMPARE(w->heightTwips(), 4515);
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuCloseAll"))->isVisible()); // no EnableMenus
        QVERIFY(p.messages.shown.isEmpty());
    }

    void countsThePlayedTimeOnEachStatusEvent()
    {
        MediaFixture p;
        p.addWave(QStringLiteral("song.wav"), 3000);
        frmWave *w = openWith(p, QStringLiteral("song.wav"));
        QVERIFY(w);
        w->mciWave->button(MMControl::Play)->click();
        QCOMPARE(p.media.log.last(), QStringLiteral("play"));
        QVERIFY(!w->cmdGetWave->isEnabled());
        ScriptedMciDevice *device = p.media.device();
        device->positionMs = 2500;
        QVERIFY(w->mciWave->raiseStatusUpdate());
        QCOMPARE(w->hsbWave->value(), 20); // 600 ms of 3000
        QCOMPARE(readouts(w), QStringLiteral("2|-| 2 Seconds"));
        for (int i = 0; i < 5; ++i)
            w->mciWave->raiseStatusUpdate();
        QCOMPARE(w->playedMs(), 3600.0);
        QCOMPARE(w->hsbWave->value(), 100); // full before the file ends, and stays so

        // Pause keeps the bar and stops the events; Play goes on counting.
        w->mciWave->button(MMControl::Pause)->click();
        QVERIFY(w->cmdGetWave->isEnabled());
        QVERIFY(!w->mciWave->raiseStatusUpdate());
        QCOMPARE(w->hsbWave->value(), 100);
        w->mciWave->button(MMControl::Play)->click();
        w->mciWave->raiseStatusUpdate();
        QCOMPARE(w->playedMs(), 4200.0);

        // Stop rewinds as Prev does, before the control stops.
        p.media.log.clear();
        w->mciWave->button(MMControl::Stop)->click();
        QCOMPARE(p.media.log, (QStringList{QStringLiteral("prev"), QStringLiteral("stop")}));
        QCOMPARE(w->hsbWave->value(), 0);
        QCOMPARE(w->playedMs(), 0.0);
        QCOMPARE(readouts(w), QStringLiteral("3|-| 3 Seconds"));
        QVERIFY(w->cmdGetWave->isEnabled());
    }

    void playingToTheEndStopsTheEvents()
    {
        MediaFixture p;
        p.addWave(QStringLiteral("song.wav"), 3000);
        frmWave *w = openWith(p, QStringLiteral("song.wav"));
        QVERIFY(w);
        w->mciWave->button(MMControl::Play)->click();
        w->mciWave->raiseStatusUpdate();
        p.media.device()->finish();
        w->mciWave->raiseStatusUpdate();
        QCOMPARE(w->hsbWave->value(), 0);
        QCOMPARE(w->mciWave->updateInterval(), 0);
        QVERIFY(!w->mciWave->raiseStatusUpdate());
        QVERIFY(!w->cmdGetWave->isEnabled()); // until Pause, Prev or Stop
        p.media.log.clear();
        w->mciWave->button(MMControl::Prev)->click();
        QCOMPARE(p.media.log, (QStringList{QStringLiteral("prev"), QStringLiteral("prev")}));
        QVERIFY(w->cmdGetWave->isEnabled());
        QCOMPARE(w->mciWave->updateInterval(), 500);
    }

    void aFileThatDoesNotPlayShowsTheEmptyState()
    {
        MediaFixture p;
        p.addWave(QStringLiteral("song.wav"), 3000);
        p.folder.writeFile(QStringLiteral("notes.wav"), "not a sound"); // on disk, but no sound
        frmWave *w = openWith(p, QStringLiteral("song.wav"));
        QVERIFY(w);
        QVERIFY(getWave(p, w, QStringLiteral("notes.wav")));
        QCOMPARE(readouts(w), QStringLiteral("0|-|-"));
        QVERIFY(w->isLoaded());
        QVERIFY(p.messages.shown.isEmpty());
    }

    // Leaving the picker without a choice keeps the file that is open, ready to play.
    void cancellingThePickerKeepsTheFile()
    {
        MediaFixture p;
        const QString song = p.addWave(QStringLiteral("song.wav"), 3000);
        frmWave *w = openWith(p, QStringLiteral("song.wav"));
        QVERIFY(w);
        p.media.log.clear();
        QVERIFY(getWave(p, w, QString()));
        QVERIFY(p.media.log.isEmpty()); // nothing closed, nothing opened
        QCOMPARE(w->mciWave->fileName(), song);
        QCOMPARE(readouts(w), QStringLiteral("3|-| 3 Seconds"));
        QTest::mouseClick(w->mciWave->button(MMControl::Play), Qt::LeftButton);
        QCOMPARE(p.media.log, QStringList{QStringLiteral("play")});
        QVERIFY(p.messages.shown.isEmpty());
    }

    // The real wave device, headless: a short wave file written here plays to its end,
    // the position growing all the way, and the window counts while it plays.
    void playsARealWaveFileToItsEnd()
    {
        MediaFixture p;
        QPointer<WaveDevice> device;
        MediaDevices::setFactory([&device](const QString &, const QString &) {
            auto real = std::make_unique<WaveDevice>(); // the real wave device, watched
            device = real.get();
            return real;
        });
        p.folder.writeFile(QStringLiteral("short tone.wav"), waveBytes(2000));
        frmWave *w = openWith(p, QStringLiteral("short tone.wav"));
        QVERIFY(w);
        QCOMPARE(readouts(w), QStringLiteral("2|-| 2 Seconds"));
        QCOMPARE(w->mciWave->length(), qint64(2000));
        auto *player = device ? device->findChild<QMediaPlayer *>() : nullptr;
        QVERIFY(player);
        // Read as the device reports its progress and as the bar moves, whatever the speed
        // of the machine.
        QList<qint64> positions;
        int barSeen = 0;
        QObject watching;
        connect(player, &QMediaPlayer::positionChanged, &watching, [&] {
            if (w->mciWave->mode() == MciMode::Play)
                positions << w->mciWave->position();
        });
        connect(w->hsbWave, &QProgressBar::valueChanged, &watching, [&](int v) { barSeen = qMax(barSeen, v); });
        QTest::mouseClick(w->mciWave->button(MMControl::Play), Qt::LeftButton);
        QCOMPARE(w->mciWave->mode(), MciMode::Play);
        QTRY_COMPARE_WITH_TIMEOUT(w->mciWave->mode(), MciMode::Stop, 20000); // stopped by itself, at the end
        QVERIFY2(positions.size() >= 5, qPrintable(QDebug::toString(positions)));
        QVERIFY2(std::is_sorted(positions.begin(), positions.end()), qPrintable(QDebug::toString(positions)));
        QVERIFY2(positions.last() >= 1000 && positions.last() > positions.first(),
                 qPrintable(QDebug::toString(positions)));
        QVERIFY2(w->mciWave->position() >= 1900, qPrintable(QString::number(w->mciWave->position())));
        QVERIFY(barSeen > 0); // the status events counted while it played

        // The next status event finds the end: the bar empties and the events stop. It is
        // raised here, unless the control's timer raised it first.
        w->mciWave->raiseStatusUpdate();
        QCOMPARE(w->mciWave->updateInterval(), 0);
        QCOMPARE(w->hsbWave->value(), 0);
        w->cmdClose->click();
        QVERIFY(p.messages.shown.isEmpty());
    }

    void excludesTheCdPlayerThroughTheMenu()
    {
        MediaFixture p;
        p.trigger(QStringLiteral("mnuWavePlayer"));
        QVERIFY(p.checked(QStringLiteral("mnuWavePlayer")));
        p.messages.answer(Vb::OK);
        p.trigger(QStringLiteral("mnuCDPlayer"));
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("CD Player cannot be opened when Wave Player is open.")});
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmCD")));

        p.media.log.clear();
        p.trigger(QStringLiteral("mnuWavePlayer")); // a second choice closes it
        QVERIFY(!wavePlayer());
        QVERIFY(!p.checked(QStringLiteral("mnuWavePlayer")));
        p.trigger(QStringLiteral("mnuCDPlayer"));
        QVERIFY(Forms::runtime().find(QStringLiteral("frmCD")));
        p.messages.clear();
        p.messages.answer(Vb::OK);
        p.trigger(QStringLiteral("mnuWavePlayer"));
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("Wave Player cannot be opened when CD Player is open.")});

        // The media window does not ask: both players open, both items checked.
        const QString take = p.addWave(QStringLiteral("take.wav"), 2000);
        QVERIFY(App().CatalogDatabase.exec(QStringLiteral("UPDATE Albums SET Sound = ? WHERE ID = 1"), {take}));
        Form *albums = p.openAlbums();
        albums->findChild<QPushButton *>(QStringLiteral("cmdSample"))->click();
        qobject_cast<frmMultimedia *>(Forms::runtime().find(QStringLiteral("frmMultimedia")))->cmdPlay->click();
        QVERIFY(wavePlayer());
        QCOMPARE(wavePlayer()->playerTag(), QStringLiteral("AlbumsSound"));
        QVERIFY(p.checked(QStringLiteral("mnuWavePlayer")) && p.checked(QStringLiteral("mnuCDPlayer")));

        QTest::keyClick(wavePlayer()->cmdClose, Qt::Key_Escape);
        QVERIFY(!wavePlayer());
        QVERIFY(!p.checked(QStringLiteral("mnuWavePlayer")));
        QVERIFY(p.messages.unexpected.isEmpty());
    }
};

SONDRILLA_TEST(WavePlayerTest)
#include "WavePlayerTest.moc"
