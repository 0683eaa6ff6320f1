#include "PlayVideo.h"

#include "platform/media/MciDevice.h"
#include "platform/media/VideoDevice.h"

#include <QRect>
#include <QWidget>

namespace {
// The scale mode of a window measured in pixels.
constexpr int kScalePixels = 3;
} // namespace

QString PlayVideoInPicture(QWidget *pictureBox, const QString &path)
{
    if (path.isEmpty())
        return path + QStringLiteral(" was not found!");
    VideoDevice &device = VideoDevice::current();
    if (device.open(path) != MciError::None)
        return QString();
    QRect destination;
    bool ok = device.window(pictureBox) == MciError::None && device.realizeBackground() == MciError::None
              && device.whereDestination(&destination) == MciError::None;
    if (ok) {
        if (QWidget *container = pictureBox ? pictureBox->parentWidget() : nullptr) {
            container->setProperty("ScaleMode", kScalePixels);
            container->update();
        }
        ok = device.playWait() == MciError::None;
    }
    // Closed after a failure too: a file left open would refuse every later open until the
    // program ends.
    device.close();
    return QString();
}

void PlayVideoFullScreen(const QString &path) { VideoDevice::current().playFullScreen(path); }
