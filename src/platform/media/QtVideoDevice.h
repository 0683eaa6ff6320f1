#pragma once

#include "VideoDevice.h"

#include <QObject>
#include <QPointer>

class QMediaPlayer;
class QVideoWidget;

// Video through Qt Multimedia (GStreamer underneath).
class QtVideoDevice : public QObject, public VideoDevice
{
    Q_OBJECT

public:
    explicit QtVideoDevice(QObject *parent = nullptr) : QObject(parent) {}
    ~QtVideoDevice() override;

    int open(const QString &path) override;
    int window(QWidget *target) override;
    int realizeBackground() override;
    int whereDestination(QRect *destination) override;
    int playWait() override;
    int close() override;
    int playFullScreen(const QString &path) override;

private:
    QPointer<QMediaPlayer> m_player; // the device's child, from open to close
    QPointer<QVideoWidget> m_view;   // the picture box's child, shown from window to close
};
