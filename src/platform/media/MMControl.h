#pragma once

#include "MciDevice.h"

#include <QWidget>

#include <array>

class QPushButton;
class QTimer;

// The multimedia control: a row of buttons (Prev, Next, Play, Pause, Back, Step, Stop,
// Record, Eject) over a device opened by type or by file name. The buttons are enabled
// from the device's mode; a click raises its event first (PlayClick, PauseClick,
// PrevClick, StopClick) and then carries out the button's action. While the update
// interval is above 0, StatusUpdate is raised at that interval.
class MMControl : public QWidget
{
    Q_OBJECT

public:
    explicit MMControl(QWidget *parent = nullptr);
    ~MMControl() override;

    QString deviceType() const { return m_deviceType; }
    void setDeviceType(const QString &type) { m_deviceType = type; }
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &name) { m_fileName = name; }
    // Carries out a command ("Open", "Close", "Play", "Pause", "Stop", "Prev", "Next",
    // "Back", "Step", "Eject"; any case); error() tells how it went. Every command
    // completes before it returns, so Wait is always honoured.
    void setCommand(const QString &command);
    QString command() const { return m_command; }
    bool wait() const { return m_wait; }
    void setWait(bool wait) { m_wait = wait; }
    int error() const { return m_error; }

    void setTimeFormat(int format) { m_timeFormat = format; }
    bool isOpen() const { return m_device != nullptr; }
    // With no device open the mode is NotReady and every time and count reads 0.
    int mode() const;
    qint64 length() const;
    qint64 position() const;
    int track() const;
    int tracks() const;
    // The current track's length.
    qint64 trackLength() const;

    int updateInterval() const { return m_updateInterval; }
    void setUpdateInterval(int ms);
    // One status event, as the timer raises it; nothing happens while the interval is 0.
    bool raiseStatusUpdate();

    enum Button { Prev, Next, Play, Pause, Back, Step, Stop, Record, Eject, ButtonCount };
    QPushButton *button(Button which) const { return m_buttons[size_t(which)]; }

signals:
    void PlayClick();
    void PauseClick();
    void PrevClick();
    void StopClick();
    void StatusUpdate();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void open();
    void close();
    void act(Button which);
    void buttonClicked(Button which);
    // Each button on or off for the device and its mode now.
    void showButtonStates();
    qint64 inTimeFormat(qint64 ms) const;

    QString m_deviceType;
    QString m_fileName;
    QString m_command;
    bool m_wait = false;
    int m_error = 0;
    int m_timeFormat = MciTimeFormat::Milliseconds;
    int m_updateInterval = 1000;
    std::unique_ptr<MciDevice> m_device;
    std::array<QPushButton *, ButtonCount> m_buttons{};
    QTimer *m_timer = nullptr;
};
