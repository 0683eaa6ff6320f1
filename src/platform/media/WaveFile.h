#pragma once

#include <QString>

// What the header of a RIFF wave file says: enough to know the file's length before it
// plays, so that the control can answer at once after it opened the file.
struct WaveInfo
{
    bool valid = false;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 durationMs = 0;
};

WaveInfo readWaveInfo(const QString &path);
WaveInfo parseWaveHeader(const QByteArray &bytes, qint64 fileSize);
