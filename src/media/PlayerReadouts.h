#pragma once

#include <QString>

// What the wave and CD players show in their read-outs. Where a number is written "with
// a leading blank", the blank is the place kept for its sign.

// A whole number written with the place for its sign: " 5", "-5".
QString signedNumber(qint64 n);

namespace WaveReadout {
struct Texts
{
    QString minutes;
    QString seconds;
};
// The minutes and seconds read-outs for a total of n seconds.
Texts minutesAndSeconds(qint64 totalSeconds);
// The progress bar's value: the played time against the length, in per cent, to the
// nearest whole number with halves to the even neighbour; above the bar's maximum it is
// the maximum. A length of 0 gives no value (nothing changes).
bool progressPercent(double playedMs, double lengthMs, int barMaximum, int *percent);
} // namespace WaveReadout

namespace CdReadout {
// The status text for a mode; an unknown mode keeps the text shown.
QString status(int mode, const QString &shown);
QString track(int track);
QString tracks(int count);
QString minutes(qint64 m);
QString seconds(qint64 s);
} // namespace CdReadout

// One byte of a packed minutes-seconds-frames value, counted from the lowest (index 1 to
// 4), without its eighth bit; -1 for any other index.
int ExtractTimeByte(qint32 packed, int index);
