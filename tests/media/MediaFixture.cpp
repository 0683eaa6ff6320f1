/*
 * Builds test media in memory and implements the fixture that the media tests share. waveBytes
 * writes an 8-bit mono PCM tone. aviBytes writes a RIFF AVI with one uncompressed video stream and
 * an idx1 index. writeBitmap saves a filled bitmap into the test folder. addWave writes the tone
 * to disk and registers its length with the scripted media, so the fake wave device plays the file
 * for that long. The constructor must run first, because it shows and activates the main window
 * that trigger and menuItem act on.
 */
#include "MediaFixture.h"

#include "mainwindow/frmMain.h"
#include "platform/forms/Asked.h"

#include <QAction>
#include <QImage>
#include <QtEndian>

#include <cmath>

namespace {

// RIFF fields are little-endian whatever the host's order, so each value goes through
// qToLittleEndian before its 4 bytes are appended.
void appendU32(QByteArray &b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

void appendU16(QByteArray &b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

} // namespace

QByteArray waveBytes(int ms)
{
    constexpr quint32 rate = 8000;
    // With one byte per sample, the sample count is also the data size; for example 1500 ms gives
    // 8000 * 1500 / 1000 = 12000 bytes.
    const quint32 samples = rate * quint32(ms) / 1000;
    QByteArray b;
    auto u32 = [&b](quint32 v) { appendU32(b, v); };
    auto u16 = [&b](quint16 v) { appendU16(b, v); };
    b.append("RIFF");
    // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk with its header
    // (8 + 16) and the data header (8), which is 36, plus the samples.
    u32(36 + samples);
    b.append("WAVEfmt ");
    u32(16);
    u16(1);    // PCM
    u16(1);    // mono
    u32(rate); // samples per second
    // Bytes per second equals the rate only because a mono 8-bit sample is one byte.
    u32(rate); // bytes per second
    u16(1);    // block
    u16(8);    // bits
    b.append("data");
    u32(samples);
    for (quint32 i = 0; i < samples; ++i)
        b.append(char(128 + int(100 * std::sin(2 * M_PI * 440 * i / rate))));
    return b;
}

QByteArray aviBytes(int ms)
{
    constexpr quint32 width = 32, height = 24, fps = 10;
    constexpr quint32 frameBytes = width * height * 3; // rows of 96 bytes need no padding
    // At 10 frames a second, 1500 ms gives 15 frames; anything under 100 ms would give 0, so the
    // video holds at least one frame.
    const quint32 frames = qMax<quint32>(1, quint32(ms) * fps / 1000);
    const auto u32 = appendU32;
    const auto u16 = appendU16;
    // A chunk is its four-letter id, the unpadded data size and the data, plus one zero byte when
    // the size is odd, so the next chunk starts on an even offset.
    auto chunk = [&](const char *id, const QByteArray &data) {
        QByteArray c(id, 4);
        u32(c, quint32(data.size()));
        c += data;
        if (data.size() % 2)
            c += '\0';
        return c;
    };
    auto list = [&](const char *kind, const QByteArray &data) { return chunk("LIST", QByteArray(kind, 4) + data); };

    QByteArray avih; // main header
    // The AVI main header fields in order: 100000 microseconds per frame, 23040 bytes per second,
    // flags with the index bit, the frame count, one stream, the buffer size, the frame size and
    // four reserved words.
    for (quint32 v : {1000000 / fps, frameBytes * fps, 0u, 0x10u /* has index */, frames, 0u, 1u, frameBytes, width,
                      height, 0u, 0u, 0u, 0u})
        u32(avih, v);
    QByteArray strh("vidsDIB ", 8); // stream header: video, uncompressed
    // After the type and handler, the stream header gives a scale of 1 and a rate of fps (10
    // frames a second), the length in frames, the buffer size and the frame rectangle below.
    for (quint32 v : {0u, 0u, 0u, 1u, fps, 0u, frames, frameBytes, 0xffffffffu, 0u})
        u32(strh, v);
    for (quint16 v : {quint16(0), quint16(0), quint16(width), quint16(height)})
        u16(strh, v);
    QByteArray strf; // the frames' bitmap header: 24-bit, bottom-up
    // A 40-byte bitmap info header; a positive height makes the rows bottom-up, and a compression
    // value of 0 leaves the pixels uncompressed.
    for (quint32 v : {40u, width, height})
        u32(strf, v);
    u16(strf, 1);
    u16(strf, 24);
    for (quint32 v : {0u, frameBytes, 0u, 0u, 0u, 0u})
        u32(strf, v);
    const QByteArray hdrl = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));

    QByteArray movi, index;
    // idx1 offsets count from the "movi" kind word, so the first frame chunk sits 4 bytes in.
    quint32 offset = 4;
    for (quint32 f = 0; f < frames; ++f) {
        QByteArray pixels;
        // Each frame is one flat BGR colour whose blue byte changes with the frame number, so
        // consecutive frames differ.
        const char bgr[3] = {char(f * 25), char(100), char(200)};
        for (quint32 i = 0; i < width * height; ++i)
            pixels.append(bgr, 3);
        const QByteArray c = chunk("00db", pixels);
        movi += c;
        index += QByteArray("00db", 4);
        for (quint32 v : {0x10u /* key frame */, offset, frameBytes})
            u32(index, v);
        // The step includes the 8-byte chunk header; 2304 data bytes are even, so each frame
        // advances the offset by 2312.
        offset += quint32(c.size());
    }
    const QByteArray body = QByteArray("AVI ", 4) + hdrl + list("movi", movi) + chunk("idx1", index);
    QByteArray file("RIFF", 4);
    // The outer size covers the body from "AVI " onward, but not the "RIFF" id or this field.
    u32(file, quint32(body.size()));
    return file + body;
}

QString writeBitmap(const TestFolder &folder, const QString &name, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = folder.file(name);
    // An empty string means the save failed, and callers can test for it.
    return picture.save(path, "BMP") ? path : QString();
}

// A failed wait only warns, so tests still run and fail on their own checks if focus matters to
// them.
MediaFixture::MediaFixture()
{
    main()->show();
    QApplication::setActiveWindow(main());
    if (!QTest::qWaitForWindowActive(main()))
        qWarning("the main window did not become active");
}

QString MediaFixture::addWave(const QString &name, int ms)
{
    const QString path = folder.writeFile(name, waveBytes(ms));
    // The scripted media learns the length here; the file on disk is only what the program opens.
    media.addFile(path, ms);
    return path;
}

Form *MediaFixture::openAlbums()
{
    trigger(QStringLiteral("mnuAlbums"));
    return Forms::runtime().find(QStringLiteral("frmAlbumEntry"));
}

Form *MediaFixture::openMedia(MediaRequest::Kind kind, std::optional<qint64> id, const QString &name)
{
    Open(MediaRequest{kind, id, name});
    return Forms::runtime().find(QStringLiteral("frmMultimedia"));
}

QString MediaFixture::stored(const QString &table, const QString &field, qint64 id) const
{
    // SQLite's quote() returns the value as an SQL literal, so NULL reads as "NULL" and text comes
    // back in quotes, which keeps NULL apart from an empty string. The table and field are spliced
    // into the text, and only the ID is bound.
    return App()
        .CatalogDatabase.scalar(QStringLiteral("SELECT quote(%1) FROM %2 WHERE ID = ?").arg(field, table), {id})
        ->toString();
}

bool MediaFixture::checked(const QString &item) const { return main()->menuItem(item)->isChecked(); }
