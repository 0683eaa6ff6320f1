#pragma once

#include <QSlider>

// The wave volume: a slider from 0 to 65535 whose level sets the volume of every wave
// device of the program.
class VolumeControl : public QSlider
{
    Q_OBJECT

public:
    static constexpr int kMaxLevel = 65535;
    explicit VolumeControl(QWidget *parent = nullptr);

    int level() const { return value(); }
    void setLevel(int level) { setValue(level); }
};
