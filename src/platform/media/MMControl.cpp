/*
 * Builds a row of nine buttons, and routes both their clicks and setCommand's text commands to one
 * owned device; open() creates it through MediaDevices::make and close() destroys it. After each
 * command or click, and on each status tick, showButtonStates reads the device's mode and enables
 * the buttons to match. The device's mode listener asks for the same refresh when the mode changes
 * on its own. Times arrive from the device in milliseconds and are packed into minute-second-frame
 * form when the time format is Msf.
 */
#include "MMControl.h"

#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {

struct ButtonLook
{
    const char *name;
    QStyle::StandardPixmap icon; // the style's own glyph where it has one
    const char *glyph;           // otherwise a character
};

// Indexed by Button, so the entries must stay in the enum's order.
const ButtonLook kLooks[MMControl::ButtonCount] = {
    {"Prev", QStyle::SP_MediaSkipBackward, nullptr}, {"Next", QStyle::SP_MediaSkipForward, nullptr},
    {"Play", QStyle::SP_MediaPlay, nullptr},         {"Pause", QStyle::SP_MediaPause, nullptr},
    {"Back", QStyle::SP_MediaSeekBackward, nullptr}, {"Step", QStyle::SP_MediaSeekForward, nullptr},
    {"Stop", QStyle::SP_MediaStop, nullptr},         {"Record", QStyle::SP_CustomBase, "\u25cf"},
    {"Eject", QStyle::SP_CustomBase, "\u23cf"},
};

} // namespace

MMControl::MMControl(QWidget *parent) : QWidget(parent)
{
    for (int i = 0; i < ButtonCount; ++i) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(kLooks[i].name));
        if (kLooks[i].glyph)
            b->setText(QString::fromUtf8(kLooks[i].glyph));
        else
            b->setIcon(style()->standardIcon(kLooks[i].icon));
        b->setFocusPolicy(Qt::TabFocus);
        // Each button's index is captured and cast back to Button, which relies on kLooks
        // following the enum.
        connect(b, &QPushButton::clicked, this, [this, i] { buttonClicked(Button(i)); });
        m_buttons[size_t(i)] = b;
    }
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("statusTimer"));
    connect(m_timer, &QTimer::timeout, this, &MMControl::raiseStatusUpdate);
    // Starts the status timer at its default interval of 1000 ms.
    setUpdateInterval(m_updateInterval);
    // No device is open yet, so every button starts disabled.
    showButtonStates();
}

// Closing clears the device's listener before the device is destroyed.
MMControl::~MMControl() { close(); }

void MMControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The buttons share the width, side by side, each as high as the control.
    const int n = ButtonCount;
    for (int i = 0; i < n; ++i) {
        // The edges are integer fractions of the width: at 100 pixels they fall at 0, 11, 22 … 88,
        // 100, so the last button takes the remainder and the row fills the width exactly.
        const int left = width() * i / n;
        m_buttons[size_t(i)]->setGeometry(left, 0, width() * (i + 1) / n - left, height());
    }
}

void MMControl::setCommand(const QString &command)
{
    m_command = command;
    // The error is cleared before every command, so error() reports only the last one.
    m_error = MciError::None;
    // The words follow the Button enum, so a word's index is its Button: "stop" is index 6, which
    // is Stop.
    static const QStringList kActions = {QStringLiteral("prev"),  QStringLiteral("next"),   QStringLiteral("play"),
                                         QStringLiteral("pause"), QStringLiteral("back"),   QStringLiteral("step"),
                                         QStringLiteral("stop"),  QStringLiteral("record"), QStringLiteral("eject")};
    // Case and surrounding spaces are ignored, so " PLAY " runs Play; an empty or unknown command
    // sets UnrecognizedCommand and leaves the device as it was.
    const QString c = command.trimmed().toLower();
    if (c == QLatin1String("open"))
        open();
    else if (c == QLatin1String("close"))
        close();
    else if (const qsizetype i = kActions.indexOf(c); i >= 0)
        act(Button(i));
    else
        m_error = MciError::UnrecognizedCommand;
    showButtonStates();
}

void MMControl::open()
{
    // Any device is closed first, so a failed open leaves the control closed rather than on its
    // old device.
    close();
    std::unique_ptr<MciDevice> device = MediaDevices::make(m_deviceType, m_fileName);
    if (!device || !device->open(m_fileName)) {
        // With neither a type nor a name the error is FileNotFound; any other failure, whether
        // make returns null or open fails, is DeviceNotReady.
        m_error = m_fileName.isEmpty() && m_deviceType.isEmpty() ? MciError::FileNotFound : MciError::DeviceNotReady;
        return;
    }
    m_device = std::move(device);
    // Each open resets the time format to the device's own (Msf for the CD), replacing an earlier
    // setTimeFormat.
    m_timeFormat = m_device->defaultTimeFormat();
    m_device->setModeListener([this] { showButtonStates(); });
}

void MMControl::close()
{
    // A device that stops as it goes must not call back into the control.
    if (m_device)
        m_device->setModeListener({});
    m_device.reset();
}

void MMControl::act(Button which)
{
    // Without a device, every action gives NotOpen, Record included.
    if (!m_device) {
        m_error = MciError::NotOpen;
        return;
    }
    switch (which) {
    case Prev: m_device->prev(); break;
    case Next: m_device->next(); break;
    case Play: m_device->play(); break;
    case Pause: m_device->pause(); break;
    case Back: m_device->back(); break;
    case Step: m_device->step(); break;
    case Stop: m_device->stop(); break;
    case Eject: m_device->eject(); break;
    default: m_error = MciError::UnrecognizedCommand; break; // nothing here records
    }
}

void MMControl::buttonClicked(Button which)
{
    // The window hears of the click before the control acts on it.
    switch (which) {
    case Play: emit PlayClick(); break;
    case Pause: emit PauseClick(); break;
    case Prev: emit PrevClick(); break;
    case Stop: emit StopClick(); break;
    // Next, Back, Step, Record and Eject raise no event of their own.
    default: break;
    }
    act(which);
    // Refreshes after the action, which may have changed the mode.
    showButtonStates();
}

void MMControl::showButtonStates()
{
    // Prev and Next need a ready device; Play is off while playing; Pause and Stop follow play and
    // pause; Back and Step need a device that can step; Record is never on. Eject depends only on
    // the device, so with the CD tray open only Eject is enabled.
    const int m = mode();
    const bool ready = m_device && m != MciMode::NotReady && m != MciMode::Open;
    const bool playing = m == MciMode::Play;
    const bool paused = m == MciMode::Pause;
    const bool step = ready && m_device->canStep();
    // Listed in Button order, as kLooks is.
    const bool enabled[ButtonCount] = {ready,
                                       ready,
                                       ready && !playing,
                                       playing,
                                       step,
                                       step,
                                       playing || paused,
                                       false,
                                       m_device && m_device->canEject()};
    for (int i = 0; i < ButtonCount; ++i)
        m_buttons[size_t(i)]->setEnabled(enabled[i]);
}

int MMControl::mode() const { return m_device ? m_device->mode() : MciMode::NotReady; }

qint64 MMControl::inTimeFormat(qint64 ms) const
{
    // Msf packs the milliseconds into one number; any other format passes them through unchanged.
    return m_timeFormat == MciTimeFormat::Msf ? qint64(MciTime::packMsf(ms)) : ms;
}

qint64 MMControl::length() const { return m_device ? inTimeFormat(m_device->length()) : 0; }
qint64 MMControl::position() const { return m_device ? inTimeFormat(m_device->position()) : 0; }
int MMControl::track() const { return m_device ? m_device->track() : 0; }
int MMControl::tracks() const { return m_device ? m_device->tracks() : 0; }

// The length of the device's current track, converted like the other times.
qint64 MMControl::trackLength() const { return m_device ? inTimeFormat(m_device->trackLength(m_device->track())) : 0; }

void MMControl::setUpdateInterval(int ms)
{
    // A negative interval counts as 0 and stops the timer; start() restarts the countdown at the
    // new interval.
    m_updateInterval = qMax(0, ms);
    if (m_updateInterval > 0)
        m_timer->start(m_updateInterval);
    else
        m_timer->stop();
}

bool MMControl::raiseStatusUpdate()
{
    // While the interval is 0, neither the buttons are refreshed nor StatusUpdate raised.
    if (m_updateInterval <= 0)
        return false;
    showButtonStates();
    emit StatusUpdate();
    return true;
}
