/*
 * A slider mapping 0 to kMaxLevel onto the shared wave volume 0.0 to 1.0.
 */
#include "VolumeControl.h"

#include "WaveDevice.h"

VolumeControl::VolumeControl(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(0, kMaxLevel);
    setPageStep(kMaxLevel / 16);
    setValue(int(WaveDevice::volume() * kMaxLevel));
    connect(this, &QSlider::valueChanged, this, [](int level) { WaveDevice::setVolume(double(level) / kMaxLevel); });
}
