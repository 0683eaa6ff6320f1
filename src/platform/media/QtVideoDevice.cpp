#include "QtVideoDevice.h"

#include "MciDevice.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>

#include <functional>

namespace {

// How long a file may take to load, and how long a playing video may show no progress,
// before the device gives up on it rather than hold the program.
constexpr int kLoadTimeoutMs = 15000;
constexpr int kStallTimeoutMs = 10000;

bool loaded(const QMediaPlayer *p)
{
    const auto s = p->mediaStatus();
    return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia || s == QMediaPlayer::BufferingMedia;
}

bool failed(const QMediaPlayer *p)
{
    return p->error() != QMediaPlayer::NoError || p->mediaStatus() == QMediaPlayer::InvalidMedia;
}

// Runs the events (never the user's input) until the condition holds or the player fails.
// A watchdog ends the wait when `progress` stops changing for kStallTimeoutMs.
bool waitFor(QMediaPlayer *p, const std::function<bool()> &done, const std::function<qint64()> &progress)
{
    QEventLoop loop;
    auto check = [&] {
        if (done() || failed(p))
            loop.quit();
    };
    QObject::connect(p, &QMediaPlayer::mediaStatusChanged, &loop, check);
    QObject::connect(p, &QMediaPlayer::playbackStateChanged, &loop, check);
    QObject::connect(p, &QMediaPlayer::errorOccurred, &loop, check);
    QTimer watchdog;
    qint64 last = progress ? progress() : 0;
    QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
        const qint64 now = progress ? progress() : last;
        if (now == last)
            loop.quit();
        last = now;
    });
    watchdog.start(progress ? kStallTimeoutMs : kLoadTimeoutMs);
    if (!done() && !failed(p))
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return done() && !failed(p);
}

// A video on the whole screen, on its own; it goes when the video ends, on Esc or a click.
class FullScreenVideo : public QVideoWidget
{
public:
    explicit FullScreenVideo(const QString &path)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        m_player = new QMediaPlayer(this);
        m_player->setAudioOutput(new QAudioOutput(this));
        m_player->setVideoOutput(this);
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia)
                close();
        });
        connect(m_player, &QMediaPlayer::errorOccurred, this, &QWidget::close);
        m_player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
        showFullScreen();
        m_player->play();
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape)
            close();
        else
            QVideoWidget::keyPressEvent(event);
    }
    void mousePressEvent(QMouseEvent *) override { close(); }

private:
    QMediaPlayer *m_player;
};

} // namespace

QtVideoDevice::~QtVideoDevice() { close(); }

int QtVideoDevice::open(const QString &path)
{
    if (m_player)
        return MciError::AliasInUse;
    if (!QFileInfo(path).isFile())
        return MciError::FileNotFound;
    auto *player = new QMediaPlayer(this);
    player->setAudioOutput(new QAudioOutput(player));
    player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    if (!waitFor(player, [player] { return loaded(player); }, {})) {
        delete player;
        return MciError::CannotPlay;
    }
    m_player = player;
    return MciError::None;
}

int QtVideoDevice::window(QWidget *target)
{
    if (!m_player)
        return MciError::NotOpen;
    if (!target)
        return MciError::UnrecognizedCommand;
    // One view, the target's own and gone with it: asked to show in another, it moves there
    // rather than leave a hidden one behind in each target it was shown in.
    if (!m_view)
        m_view = new QVideoWidget(target);
    else if (m_view->parentWidget() != target)
        m_view->setParent(target);
    m_view->setGeometry(target->rect());
    m_view->show();
    m_player->setVideoOutput(m_view);
    return MciError::None;
}

int QtVideoDevice::realizeBackground() { return m_player ? MciError::None : MciError::NotOpen; }

int QtVideoDevice::whereDestination(QRect *destination)
{
    if (!m_player)
        return MciError::NotOpen;
    if (destination)
        *destination = m_view ? m_view->geometry() : QRect();
    return MciError::None;
}

int QtVideoDevice::playWait()
{
    if (!m_player)
        return MciError::NotOpen;
    QMediaPlayer *p = m_player;
    p->setPosition(0);
    p->play();
    const bool ended = waitFor(
        p, [p] { return p->mediaStatus() == QMediaPlayer::EndOfMedia; }, [p] { return p->position(); });
    if (!ended)
        p->stop();
    return ended ? MciError::None : MciError::CannotPlay;
}

int QtVideoDevice::close()
{
    if (!m_player)
        return MciError::NotOpen;
    m_player->stop();
    delete m_player;
    if (m_view)
        m_view->hide();
    return MciError::None;
}

int QtVideoDevice::playFullScreen(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return MciError::FileNotFound;
    new FullScreenVideo(path);
    return MciError::None;
}

namespace {
VideoDevice *&installedVideo()
{
    static VideoDevice *device = nullptr;
    return device;
}
} // namespace

VideoDevice &VideoDevice::current()
{
    if (installedVideo())
        return *installedVideo();
    // Made on first use and gone with the application, with its players.
    static QPointer<QtVideoDevice> qtDevice;
    if (!qtDevice)
        qtDevice = new QtVideoDevice(QCoreApplication::instance());
    return *qtDevice;
}

void VideoDevice::install(VideoDevice *device) { installedVideo() = device; }
