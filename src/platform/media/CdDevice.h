#pragma once

#include "MciDevice.h"

#include <QList>

// The disc's table of contents as the drive reports it, in frames (1/75 s).
namespace CdToc {
int framesOf(int minutes, int seconds, int frames);
// Each track's length: from its start to the next track's start, the last to the lead-out.
QList<qint64> trackLengths(const QList<qint64> &startFrames, qint64 leadOutFrame);
// The multimedia mode for the drive's status and the disc's audio status (Linux CD-ROM
// values: CDS_* and CDROM_AUDIO_*).
int modeOf(int driveStatus, int audioStatus);
} // namespace CdToc

// A music CD in the machine's drive, through the Linux CD-ROM interface. Without a drive
// (or without permission to open it) the device does not open, and the control then
// reports NotReady with no tracks.
class CdDevice : public MciDevice
{
public:
    explicit CdDevice(QString drivePath);
    ~CdDevice() override;

    bool open(const QString &fileName) override;
    int mode() const override;
    qint64 length() const override;
    qint64 position() const override;
    int track() const override;
    int tracks() const override;
    qint64 trackLength(int track) const override;
    void play() override;
    void pause() override;
    void stop() override;
    void prev() override;
    void next() override;
    bool canEject() const override { return true; }
    void eject() override;
    int defaultTimeFormat() const override { return MciTimeFormat::Msf; }

private:
    struct Toc
    {
        int firstTrack = 0;
        QList<qint64> starts; // frames
        qint64 leadOut = 0;
    };
    bool readToc(Toc &toc) const;
    int audioStatus(int *track, qint64 *frame) const;
    void playFrom(int track);

    QString m_path;
    int m_fd = -1;
    int m_track = 1; // the track Play starts from while the disc is stopped
};
