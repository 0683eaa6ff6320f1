#include "MediaFixture.h"

#include "media/MediaControls.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QImage>
#include <QtEndian>

#include <cmath>

QByteArray waveBytes(int ms)
{
    constexpr quint32 rate = 8000;
    const quint32 samples = rate * quint32(ms) / 1000;
    QByteArray b;
    auto u32 = [&b](quint32 v) {
        char c[4];
        qToLittleEndian(v, c);
        b.append(c, 4);
    };
    auto u16 = [&b](quint16 v) {
        char c[2];
        qToLittleEndian(v, c);
        b.append(c, 2);
    };
    b.append("RIFF");
    u32(36 + samples);
    b.append("WAVEfmt ");
    u32(16);
    u16(1);    // PCM
    u16(1);    // mono
    u32(rate); // samples per second
    u32(rate); // bytes per second
    u16(1);    // block
    u16(8);    // bits
    b.append("data");
    u32(samples);
    for (quint32 i = 0; i < samples; ++i)
        b.append(char(128 + int(100 * std::sin(2 * M_PI * 440 * i / rate))));
    return b;
}

QString writeBitmap(const TestFolder &folder, const QString &name, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = folder.file(name);
    return picture.save(path, "BMP") ? path : QString();
}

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
    media.addFile(path, ms);
    return path;
}

Form *MediaFixture::openAlbums()
{
    trigger(QStringLiteral("mnuAlbums"));
    return Forms::runtime().find(QStringLiteral("frmAlbumEntry"));
}

TestPlainWindow *MediaFixture::openStandIn(const QString &window, const QString &idLabel, const QString &id,
                                           const QString &nameField, const QString &name)
{
    auto *w = new TestPlainWindow(window);
    auto *label = new QLabel(id, w);
    label->setObjectName(idLabel);
    auto *field = new QLineEdit(name, w);
    field->setObjectName(nameField);
    w->Show();
    return w;
}

Form *MediaFixture::openMedia(const QString &tag)
{
    showWithTag(QStringLiteral("frmMultimedia"), tag);
    return Forms::runtime().find(QStringLiteral("frmMultimedia"));
}

QString MediaFixture::stored(const QString &table, const QString &field, qint64 id) const
{
    return App()
        .CatalogDatabase.scalar(QStringLiteral("SELECT quote(%1) FROM %2 WHERE ID = ?").arg(field, table), {id})
        .toString();
}

bool MediaFixture::checked(const QString &item) const { return main()->menuItem(item)->isChecked(); }
