#pragma once

#include "MciDevice.h"
#include "VideoDevice.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>

class ScriptedMedia;

// A device that plays nothing: it reports what the test sets and logs every command.
class ScriptedMciDevice : public MciDevice
{
public:
    ScriptedMciDevice(ScriptedMedia &media, QString deviceType);
    ~ScriptedMciDevice() override;

    bool open(const QString &fileName) override;
    int mode() const override { return modeNow; }
    qint64 length() const override;
    qint64 position() const override { return positionMs; }
    int track() const override { return trackNow; }
    int tracks() const override;
    qint64 trackLength(int track) const override;
    void play() override;
    void pause() override;
    void stop() override;
    void prev() override;
    void next() override;
    bool canEject() const override { return isCd(); }
    void eject() override;
    int defaultTimeFormat() const override { return isCd() ? MciTimeFormat::Msf : MciTimeFormat::Milliseconds; }

    // The file played to its end: the device stops by itself.
    void finish();

    int modeNow = MciMode::Stop;
    qint64 positionMs = 0;
    int trackNow = 1;

private:
    bool isCd() const;
    QList<qint64> discTracks() const;
    void log(const QString &entry) const;

    friend class ScriptedMedia;
    ScriptedMedia *m_media; // gone when the scripted media went before the device
    QString m_type;
    qint64 m_length = 0;
};

// A video device that shows nothing: it logs every call and fails where told to.
class ScriptedVideoDevice : public VideoDevice
{
public:
    int open(const QString &path) override;
    int window(QWidget *target) override;
    int realizeBackground() override;
    int whereDestination(QRect *destination) override;
    int playWait() override;
    int close() override;
    int playFullScreen(const QString &path) override;

    QStringList log;
    // A call by name ("open", "window", "realize", "where", "play", "close") that fails
    // with that error number.
    QHash<QString, int> failures;
    // Runs while a video "plays", as the program stands then.
    std::function<void()> duringPlay;
    bool aliasOpen = false;
    QWidget *target = nullptr;

private:
    int result(const QString &call, const QString &entry);
};

// Scripted media for a test: while it lives, the multimedia control opens scripted
// devices and the video player uses the scripted video device. Files are playable only
// when the test names them; the CD drive holds the disc the test describes.
class ScriptedMedia
{
public:
    ScriptedMedia();
    ~ScriptedMedia();
    ScriptedMedia(const ScriptedMedia &) = delete;
    ScriptedMedia &operator=(const ScriptedMedia &) = delete;

    void addFile(const QString &path, qint64 lengthMs) { files.insert(path, lengthMs); }

    QHash<QString, qint64> files;
    struct Disc
    {
        bool driveExists = true;
        QList<qint64> trackLengthsMs;
    } disc;
    // Every command every scripted device got, in order: "open <type>|<file>", "play", ...
    QStringList log;
    ScriptedVideoDevice video;

    // The device opened last, while it is open.
    ScriptedMciDevice *device() const { return m_device; }

private:
    friend class ScriptedMciDevice;
    ScriptedMciDevice *m_device = nullptr;
    QList<ScriptedMciDevice *> m_devices;
};
