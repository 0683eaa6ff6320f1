#include "WaveFile.h"

#include <QFile>
#include <QtEndian>

namespace {

// Enough of the file to hold the format and the start of the data chunk in any file a
// recorder writes (a few extra chunks before the data are common).
constexpr qint64 kHeaderBytes = 64 * 1024;

quint32 u32At(const QByteArray &b, qint64 at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 u16At(const QByteArray &b, qint64 at) { return qFromLittleEndian<quint16>(b.constData() + at); }

} // namespace

WaveInfo parseWaveHeader(const QByteArray &bytes, qint64 fileSize)
{
    WaveInfo info;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return info;
    quint32 byteRate = 0;
    bool haveFormat = false;
    qint64 at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = u32At(bytes, at + 4);
        const qint64 body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size())
                return info;
            info.channels = u16At(bytes, body + 2);
            info.sampleRate = int(u32At(bytes, body + 4));
            byteRate = u32At(bytes, body + 8);
            info.bitsPerSample = u16At(bytes, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || byteRate == 0 || info.channels == 0)
                return info;
            // A recorder that stopped early leaves a size larger than the file.
            const qint64 dataBytes = qMin<qint64>(size, qMax<qint64>(0, fileSize - body));
            info.durationMs = dataBytes * 1000 / byteRate;
            info.valid = true;
            return info;
        }
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    return info;
}

WaveInfo readWaveInfo(const QString &path)
{
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseWaveHeader(file.read(kHeaderBytes), file.size());
}
