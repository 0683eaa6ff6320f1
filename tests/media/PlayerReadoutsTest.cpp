/*
 * Tests the pure formatting helpers behind the wave and CD players' read-outs. They cover the wave
 * player's minute and second labels, its progress percentage with halves rounded to even, and the
 * CD player's track, length and status strings. Those strings have set leading spaces, and the
 * expected texts fix them exactly. A time byte is also extracted from a packed value. No window or
 * fixture is needed; each check calls a static function and compares its result.
 */
#include "common/TestMain.h"

#include "media/PlayerReadouts.h"

#include <QTest>

// What the wave and CD players write in their read-outs.
class PlayerReadoutsTest : public QObject
{
    Q_OBJECT

private slots:
    void waveShowsMinutesAndSeconds_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        // A zero part reads "-", a count of 1 takes the singular word, and every other text starts
        // with a space.
        QTest::newRow("nothing") << qint64(0) << "-"
                                 << "-";
        QTest::newRow("1 s") << qint64(1) << "-"
                             << " 1 Second";
        QTest::newRow("45 s") << qint64(45) << "-"
                              << " 45 Seconds";
        QTest::newRow("60 s") << qint64(60) << " 1 Minute"
                              << "-";
        QTest::newRow("61 s") << qint64(61) << " 1 Minute"
                              << " 1 Second";
        // 125 s splits into 2 whole minutes and 5 remaining seconds.
        QTest::newRow("125 s") << qint64(125) << " 2 Minutes"
                               << " 5 Seconds";
        QTest::newRow("120 s") << qint64(120) << " 2 Minutes"
                               << "-";
    }
    void waveShowsMinutesAndSeconds()
    {
        QFETCH(qint64, total);
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        const WaveReadout::Texts t = WaveReadout::minutesAndSeconds(total);
        QCOMPARE(t.minutes, minutes);
        QCOMPARE(t.seconds, seconds);
    }

    void waveProgressRoundsHalvesToEven_data()
    {
        QTest::addColumn<double>("played");
        QTest::addColumn<double>("length");
        QTest::addColumn<int>("percent");
        // 600 / 3000 of 100 is exactly 20.
        QTest::newRow("a fifth") << 600.0 << 3000.0 << 20;
        // 2.5 and 3.5 both lie halfway, and each goes to the nearest even number: 2 and 4.
        QTest::newRow("2.5 to 2") << 25.0 << 1000.0 << 2;
        QTest::newRow("3.5 to 4") << 35.0 << 1000.0 << 4;
        // 3600 / 3000 would be 120 percent, but it comes out as 100.
        QTest::newRow("past the end") << 3600.0 << 3000.0 << 100;
    }
    void waveProgressRoundsHalvesToEven()
    {
        QFETCH(double, played);
        QFETCH(double, length);
        QFETCH(int, percent);
        int p = -1;
        QVERIFY(WaveReadout::progressPercent(played, length, 100, &p));
        QCOMPARE(p, percent);
        // A zero length makes the call return false; p is not checked then.
        QVERIFY(!WaveReadout::progressPercent(played, 0, 100, &p)); // no length: the bar stays
    }

    void cdWritesTracksAndLengths()
    {
        QCOMPARE(CdReadout::track(3), QStringLiteral(" Track  3"));
        QCOMPARE(CdReadout::tracks(1), QStringLiteral(" 1 Track"));
        // The padding differs by count and by kind: one space before 1, two before 12, and three
        // before "4 Minutes".
        QCOMPARE(CdReadout::tracks(12), QStringLiteral("  12 Tracks"));
        QCOMPARE(CdReadout::minutes(0), QStringLiteral("-"));
        QCOMPARE(CdReadout::minutes(1), QStringLiteral(" 1 Minute"));
        QCOMPARE(CdReadout::minutes(4), QStringLiteral("   4 Minutes"));
        QCOMPARE(CdReadout::seconds(1), QStringLiteral(" 1 Second"));
        QCOMPARE(CdReadout::seconds(30), QStringLiteral("   30 Seconds"));
        // Only the code 530 replaces the text with "- No CD -"; 531 passes the given status
        // through unchanged.
        QCOMPARE(CdReadout::status(530, QStringLiteral("Play")), QStringLiteral("- No CD -"));
        QCOMPARE(CdReadout::status(531, QStringLiteral("Play")), QStringLiteral("Play"));
    }

    void extractsTimeBytes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("value");
        QTest::newRow("0") << 0 << -1;
        QTest::newRow("minutes") << 1 << 4;
        QTest::newRow("seconds") << 2 << 30;
        QTest::newRow("eighth bit dropped") << 3 << 127;
        QTest::newRow("4") << 4 << 0;
        QTest::newRow("5") << 5 << -1;
    }
    void extractsTimeBytes()
    {
        QFETCH(int, index);
        QFETCH(int, value);
        // Byte 1 holds 4, byte 2 holds 30, byte 3 holds 255 (which reads as 127 once the top bit
        // is dropped), and byte 4 is 0. Indexes 0 and 5 fall outside 1 to 4 and give -1.
        const qint32 packed = 4 | 30 << 8 | 255 << 16;
        QCOMPARE(ExtractTimeByte(packed, index), value);
    }
};

SONDRILLA_TEST(PlayerReadoutsTest)
#include "PlayerReadoutsTest.moc"
