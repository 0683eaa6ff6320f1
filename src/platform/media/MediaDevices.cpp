/*
 * Picks the device behind a multimedia request: a factory set through setFactory answers every
 * request while it is non-empty, otherwise a CDAudio type, matched in any case, gets a CD device
 * on the drive path and any other type a wave device.
 */
#include "CdDevice.h"
#include "MciDevice.h"
#include "WaveDevice.h"

namespace {

MciDeviceFactory &installedFactory()
{
    static MciDeviceFactory factory;
    return factory;
}

QString &drivePath()
{
    static QString path = QStringLiteral("/dev/cdrom");
    return path;
}

} // namespace

quint32 MciTime::packMsf(qint64 ms)
{
    const qint64 minutes = ms / 60000;
    const qint64 seconds = ms / 1000 % 60;
    // Minutes go in the low byte, kept to 8 bits, seconds in the next and frames in the third;
    // 125500 ms gives 2 minutes, 5 seconds and the frames of the last 500 ms.
    const qint64 frames = ms % 1000 * kFramesPerSecond / 1000;
    return quint32(minutes & 0xff) | quint32(seconds) << 8 | quint32(frames) << 16;
}

qint64 MciTime::framesToMs(qint64 frames) { return (frames * 1000 + kFramesPerSecond - 1) / kFramesPerSecond; }

std::unique_ptr<MciDevice> MediaDevices::make(const QString &deviceType, const QString &fileName)
{
    if (installedFactory())
        return installedFactory()(deviceType, fileName);
    if (deviceType.compare(QLatin1String("CDAudio"), Qt::CaseInsensitive) == 0)
        return std::make_unique<CdDevice>(drivePath());
    return std::make_unique<WaveDevice>();
}

void MediaDevices::setFactory(MciDeviceFactory factory) { installedFactory() = std::move(factory); }

QString MediaDevices::cdDrivePath() { return drivePath(); }

void MediaDevices::setCdDrivePath(const QString &path) { drivePath() = path; }
