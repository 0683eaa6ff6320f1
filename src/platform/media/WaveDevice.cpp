/*
 * Plays sound files through a QMediaPlayer per device, with one volume for all devices: a
 * process-wide level and a set of every live device's audio output, so setVolume reaches each
 * output and new devices start at the current level. Stop pauses instead, and a flag makes mode()
 * report Stop for that pause.
 */
#include "WaveDevice.h"

#include "WaveFile.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QSet>
#include <QUrl>

namespace {

constexpr qint64 kStepMs = 1000;

double &sharedVolume()
{
    static double volume = 1.0;
    return volume;
}

QSet<QAudioOutput *> &outputs()
{
    static QSet<QAudioOutput *> all;
    return all;
}

} // namespace

WaveDevice::WaveDevice()
{
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_output->setVolume(float(sharedVolume()));
    outputs().insert(m_output);
    m_player->setAudioOutput(m_output);
    // Every change of Qt's playback state is passed on as a mode change.
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this] { modeChanged(); });
}

WaveDevice::~WaveDevice()
{
    // Removed first, so setVolume never reaches an output that is gone.
    outputs().remove(m_output);
    // Disconnected before stopping so the stop raises no mode change from a device being
    // destroyed.
    m_player->disconnect(this);
    m_player->stop();
}

bool WaveDevice::open(const QString &fileName)
{
    const WaveInfo info = readWaveInfo(fileName);
    if (!info.valid)
        return false;
    m_length = info.durationMs;
    m_player->setSource(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
    return true;
}

int WaveDevice::mode() const
{
    switch (m_player->playbackState()) {
    case QMediaPlayer::PlayingState: return MciMode::Play;
    case QMediaPlayer::PausedState: return m_stopped ? MciMode::Stop : MciMode::Pause;
    default: return MciMode::Stop;
    }
}

// Kept within the length the header gave.
qint64 WaveDevice::position() const { return qBound<qint64>(0, m_player->position(), m_length); }

void WaveDevice::play()
{
    m_stopped = false;
    m_player->play();
}

void WaveDevice::pause()
{
    m_stopped = false;
    m_player->pause();
}

void WaveDevice::stop()
{
    // Qt's stop rewinds; the device stops where it is.
    m_stopped = true;
    m_player->pause();
    // Called directly, since pausing an already paused player changes no Qt state.
    modeChanged();
}

void WaveDevice::prev() { m_player->setPosition(0); }
void WaveDevice::next() { m_player->setPosition(m_length); }
// One second back or on, within 0 to the length: at 500 ms back goes to 0.
void WaveDevice::back() { m_player->setPosition(qMax<qint64>(0, position() - kStepMs)); }
void WaveDevice::step() { m_player->setPosition(qMin(m_length, position() + kStepMs)); }

void WaveDevice::setVolume(double volume)
{
    // Out-of-range levels are clamped: 1.5 becomes 1.0.
    sharedVolume() = qBound(0.0, volume, 1.0);
    for (QAudioOutput *o : outputs())
        o->setVolume(float(sharedVolume()));
}

double WaveDevice::volume() { return sharedVolume(); }
