#pragma once

#include <QString>

class QRect;
class QWidget;

// The video device behind the video player: one file open at a time under the device's
// one alias, shown inside a given window and played there to its end, or played full
// screen on its own. Every call returns 0 on success or an error number (MciError).
class VideoDevice
{
public:
    virtual ~VideoDevice() = default;

    // Opens the file; fails while another file is open.
    virtual int open(const QString &path) = 0;
    // Shows the open video inside that window.
    virtual int window(QWidget *target) = 0;
    virtual int realizeBackground() = 0;
    // The rectangle the video is shown in, within its window.
    virtual int whereDestination(QRect *destination) = 0;
    // Plays the open video and returns when it has finished; the program takes no input
    // meanwhile.
    virtual int playWait() = 0;
    virtual int close() = 0;
    // Plays a file full screen by itself and returns at once.
    virtual int playFullScreen(const QString &path) = 0;

    // The device in use: Qt Multimedia's unless a test installed a scripted one.
    static VideoDevice &current();
    // nullptr goes back to Qt Multimedia's.
    static void install(VideoDevice *device);
};
