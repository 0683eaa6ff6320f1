#pragma once

#include "MciDevice.h"

#include <QObject>

class QAudioOutput;
class QMediaPlayer;

// A sound file played through Qt Multimedia. The length comes from the file's header, so
// that it is known as soon as the file is open; a file that is no wave file does not open.
// Without a sound card the player stops at once and the device reports Stop.
class WaveDevice : public QObject, public MciDevice
{
    Q_OBJECT

public:
    WaveDevice();
    ~WaveDevice() override;

    bool open(const QString &fileName) override;
    int mode() const override;
    qint64 length() const override { return m_length; }
    qint64 position() const override;
    void play() override;
    void pause() override;
    void stop() override;
    void prev() override;
    void next() override;
    bool canStep() const override { return true; }
    void back() override;
    void step() override;

    // The level of every wave device, 0 to 1 (the volume control sets it).
    static void setVolume(double volume);
    static double volume();

private:
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    qint64 m_length = 0;
    bool m_stopped = true; // stopped rather than paused: Qt has one state for both
};
