/*
 * Turns numbers from the wave and CD players into the texts of their read-outs. Every number goes
 * through signedNumber, so a positive value carries a leading blank, and the CD texts add one or
 * two more blanks in front of it. ExtractTimeByte unpacks the drive's packed track length into the
 * minutes and seconds that CdReadout writes.
 */
#include "PlayerReadouts.h"

#include "platform/media/MciDevice.h"

#include <cmath>

QString signedNumber(qint64 n) { return n < 0 ? QString::number(n) : u' ' + QString::number(n); }

WaveReadout::Texts WaveReadout::minutesAndSeconds(qint64 n)
{
    const QString none = QStringLiteral("-");
    if (n == 0)
        return {none, none};
    // Whole minutes and the seconds left over: 125 gives m = 2 and s = 5, so " 2 Minutes" and " 5
    // Seconds"; 60 gives " 1 Minute" and "-".
    const qint64 m = n / 60;
    Texts t;
    if (m < 1)
        t.minutes = none;
    else if (m == 1)
        t.minutes = QStringLiteral(" 1 Minute");
    else
        t.minutes = signedNumber(m) + QStringLiteral(" Minutes");
    const qint64 s = n - 60 * m;
    if (s > 1)
        t.seconds = signedNumber(s) + QStringLiteral(" Seconds");
    else if (s == 1)
        t.seconds = QStringLiteral(" 1 Second");
    else
        t.seconds = none;
    return t;
}

bool WaveReadout::progressPercent(double playedMs, double lengthMs, int barMaximum, int *percent)
{
    if (lengthMs == 0)
        return false;
    // With the default rounding mode 12.5 becomes 12 and 13.5 becomes 14; 1250 ms played of 1000
    // gives 125, which a bar maximum of 100 turns into 100.
    double p = std::nearbyint(playedMs / lengthMs * 100); // halves to even
    if (barMaximum < p)
        p = 100;
    *percent = int(p);
    return true;
}

QString CdReadout::status(int mode, const QString &shown)
{
    switch (mode) {
    case MciMode::NotReady: return QStringLiteral("Not ready");
    case MciMode::Stop: return QStringLiteral("Stop");
    case MciMode::Play: return QStringLiteral("Play");
    case MciMode::Record: return QStringLiteral("Record");
    case MciMode::Seek: return QStringLiteral("Seek");
    case MciMode::Pause: return QStringLiteral("Pause");
    case MciMode::Open: return QStringLiteral("- No CD -");
    default: return shown;
    }
}

QString CdReadout::track(int track) { return QStringLiteral(" Track ") + signedNumber(track); }

QString CdReadout::tracks(int count)
{
    return count == 1 ? QStringLiteral(" 1 Track") : u' ' + signedNumber(count) + QStringLiteral(" Tracks");
}

QString CdReadout::minutes(qint64 m)
{
    if (m == 0)
        return QStringLiteral("-");
    return m == 1 ? QStringLiteral(" 1 Minute") : QStringLiteral("  ") + signedNumber(m) + QStringLiteral(" Minutes");
}

QString CdReadout::seconds(qint64 s)
{
    if (s == 0)
        return QStringLiteral("-");
    return s == 1 ? QStringLiteral(" 1 Second") : QStringLiteral("  ") + signedNumber(s) + QStringLiteral(" Seconds");
}

int ExtractTimeByte(qint32 packed, int index)
{
    if (index < 1 || index > 4)
        return -1;
    const int shift = 8 * (index - 1);
    // For example 0x2D03 gives 3 at index 1 and 45 at index 2.
    return int((quint32(packed) >> shift) & 0x7f);
}
