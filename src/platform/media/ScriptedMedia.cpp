/*
 * Stands in for the media layer in tests: ScriptedMedia installs, while it lives, a factory that
 * makes scripted MCI devices and its scripted video device as the current one. Each MCI device
 * registers with the media, logs into the media's log and reads files and disc from it. The video
 * device logs into its own list and fails where the test set a call name. Devices that outlive the
 * media are detached and go on without logging.
 */
#include "ScriptedMedia.h"

#include <QRect>
#include <QWidget>

ScriptedMciDevice::ScriptedMciDevice(ScriptedMedia &media, QString deviceType)
    : m_media(&media), m_type(std::move(deviceType))
{
    // Registered so the media's destructor can detach this device if it is still alive then.
    media.m_devices << this;
}

ScriptedMciDevice::~ScriptedMciDevice()
{
    log(QStringLiteral("close"));
    if (!m_media)
        return;
    m_media->m_devices.removeAll(this);
    // device() must never point at a destroyed device.
    if (m_media->m_device == this)
        m_media->m_device = nullptr;
}

bool ScriptedMciDevice::isCd() const { return m_type.compare(QLatin1String("CDAudio"), Qt::CaseInsensitive) == 0; }

void ScriptedMciDevice::log(const QString &entry) const
{
    if (m_media)
        m_media->log << entry;
}

bool ScriptedMciDevice::open(const QString &fileName)
{
    log(QStringLiteral("open %1|%2").arg(m_type, fileName));
    // A CD opens whenever the drive exists, whatever the name; any other type opens only a file
    // the test added.
    if (!m_media || (isCd() ? !m_media->disc.driveExists : !m_media->files.contains(fileName)))
        return false;
    m_length = m_media->files.value(fileName);
    m_media->m_device = this;
    return true;
}

qint64 ScriptedMciDevice::length() const
{
    if (!isCd())
        return m_length;
    // The disc's length is the sum of its tracks: 60000 and 90000 give 150000.
    qint64 total = 0;
    for (qint64 t : discTracks())
        total += t;
    return total;
}

QList<qint64> ScriptedMciDevice::discTracks() const { return m_media ? m_media->disc.trackLengthsMs : QList<qint64>(); }

int ScriptedMciDevice::tracks() const { return isCd() ? int(discTracks().size()) : 1; }

qint64 ScriptedMciDevice::trackLength(int track) const
{
    if (!isCd())
        return MciDevice::trackLength(track);
    // Tracks count from 1; a number outside 1 to tracks() gives 0.
    return track >= 1 && track <= tracks() ? discTracks()[track - 1] : 0;
}

void ScriptedMciDevice::play()
{
    log(QStringLiteral("play"));
    modeNow = MciMode::Play;
}

void ScriptedMciDevice::pause()
{
    log(QStringLiteral("pause"));
    modeNow = MciMode::Pause;
}

void ScriptedMciDevice::stop()
{
    log(QStringLiteral("stop"));
    modeNow = MciMode::Stop;
}

void ScriptedMciDevice::prev()
{
    log(QStringLiteral("prev"));
    positionMs = 0;
}

void ScriptedMciDevice::next()
{
    log(QStringLiteral("next"));
    // Never passes the last track; a non-CD device has only track 1.
    trackNow = qMin(trackNow + 1, tracks());
}

void ScriptedMciDevice::eject()
{
    log(QStringLiteral("eject"));
    modeNow = MciMode::Open;
}

void ScriptedMciDevice::finish()
{
    positionMs = length();
    modeNow = MciMode::Stop;
    // Listeners learn of the stop as they would from a real device reaching the end.
    modeChanged();
}

int ScriptedVideoDevice::result(const QString &call, const QString &entry)
{
    log << entry;
    return failures.value(call, MciError::None);
}

int ScriptedVideoDevice::open(const QString &path)
{
    if (aliasOpen) {
        log << QStringLiteral("open \"%1\"").arg(path);
        // A second open is logged but refused without consulting failures.
        return MciError::AliasInUse;
    }
    const int r = result(QStringLiteral("open"), QStringLiteral("open \"%1\"").arg(path));
    // A failed open leaves the alias free.
    aliasOpen = r == MciError::None;
    return r;
}

int ScriptedVideoDevice::window(QWidget *widget)
{
    target = widget;
    return result(QStringLiteral("window"), QStringLiteral("window %1").arg(widget ? widget->objectName() : QString()));
}

int ScriptedVideoDevice::realizeBackground() { return result(QStringLiteral("realize"), QStringLiteral("realize")); }

int ScriptedVideoDevice::whereDestination(QRect *destination)
{
    // With no target the destination is left unchanged.
    if (destination && target)
        *destination = target->rect();
    return result(QStringLiteral("where"), QStringLiteral("where"));
}

int ScriptedVideoDevice::playWait()
{
    const int r = result(QStringLiteral("play"), QStringLiteral("play wait"));
    // duringPlay runs only when play succeeds.
    if (r == MciError::None && duringPlay)
        duringPlay();
    return r;
}

int ScriptedVideoDevice::close()
{
    const int r = result(QStringLiteral("close"), QStringLiteral("close"));
    // A failed close keeps the alias held.
    if (r == MciError::None)
        aliasOpen = false;
    return r;
}

int ScriptedVideoDevice::playFullScreen(const QString &path)
{
    return result(QStringLiteral("fullscreen"), QStringLiteral("play \"%1\" fullscreen").arg(path));
}

ScriptedMedia::ScriptedMedia()
{
    MediaDevices::setFactory(
        [this](const QString &type, const QString &) { return std::make_unique<ScriptedMciDevice>(*this, type); });
    VideoDevice::install(&video);
}

ScriptedMedia::~ScriptedMedia()
{
    // Devices of windows that are still open outlive the script: they go on quietly.
    for (ScriptedMciDevice *d : std::as_const(m_devices))
        d->m_media = nullptr;
    // Empty factory and null video device put the real devices back.
    MediaDevices::setFactory({});
    VideoDevice::install(nullptr);
}
