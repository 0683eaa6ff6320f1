#pragma once

#include <QString>

#include <functional>
#include <memory>

// The standard multimedia mode values the windows read from the multimedia control.
namespace MciMode {
inline constexpr int NotReady = 524, Stop = 525, Play = 526, Record = 527, Seek = 528, Pause = 529, Open = 530;
}

// The time formats the control reports in: milliseconds, or minutes-seconds-frames packed
// into one number (minutes in the lowest byte, seconds in the next, frames in the third).
namespace MciTimeFormat {
inline constexpr int Milliseconds = 0, Msf = 2;
}

// Error numbers the control and the video device give for a command that failed (0 is
// success), as the multimedia interface numbers them.
namespace MciError {
inline constexpr int None = 0, UnrecognizedCommand = 261, NotOpen = 263, FileNotFound = 275, DeviceNotReady = 276,
                     CannotPlay = 277, AliasInUse = 289;
}

namespace MciTime {
inline constexpr int kFramesPerSecond = 75;
// A time in the packed minutes-seconds-frames form.
quint32 packMsf(qint64 ms);
// A number of frames (1/75 s) as milliseconds, rounded up so that it converts back to the
// same number of frames.
qint64 framesToMs(qint64 frames);
} // namespace MciTime

// A device behind the multimedia control: a sound file, or a drive with its disc. Times
// are in milliseconds; the control converts them to its time format.
class MciDevice
{
public:
    virtual ~MciDevice() = default;

    // Opens on a file (an empty name for a device with a medium of its own, a CD); false
    // when it cannot.
    virtual bool open(const QString &fileName) = 0;
    virtual int mode() const = 0;
    virtual qint64 length() const = 0;
    virtual qint64 position() const = 0;
    // The current track and the number of tracks: a file is a single track.
    virtual int track() const { return 1; }
    virtual int tracks() const { return 1; }
    virtual qint64 trackLength(int track) const { return track == 1 ? length() : 0; }

    virtual void play() = 0;
    virtual void pause() = 0;
    // Stops where it is; Prev goes back.
    virtual void stop() = 0;
    // To the start of the track (of the previous track near a track's start); to the next.
    virtual void prev() = 0;
    virtual void next() = 0;
    // A small step back or forward, where the device can take one.
    virtual bool canStep() const { return false; }
    virtual void back() {}
    virtual void step() {}
    virtual bool canEject() const { return false; }
    virtual void eject() {}
    // The time format the device reports in until the control is told otherwise.
    virtual int defaultTimeFormat() const { return MciTimeFormat::Milliseconds; }

    // The control listens for changes the device makes on its own (the end of a file).
    void setModeListener(std::function<void()> listener) { m_listener = std::move(listener); }

protected:
    void modeChanged() const
    {
        if (m_listener)
            m_listener();
    }

private:
    std::function<void()> m_listener;
};

using MciDeviceFactory = std::function<std::unique_ptr<MciDevice>(const QString &deviceType, const QString &fileName)>;

namespace MediaDevices {
// A device for the control: "CDAudio" is the CD drive; any other type, or none, a sound
// file chosen by its name.
std::unique_ptr<MciDevice> make(const QString &deviceType, const QString &fileName);
// Tests put scripted devices in place of the real ones; an empty factory restores them.
void setFactory(MciDeviceFactory factory);
// The drive the CD device opens.
QString cdDrivePath();
void setCdDrivePath(const QString &path);
} // namespace MediaDevices
