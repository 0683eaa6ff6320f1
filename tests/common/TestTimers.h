#pragma once

#include "platform/db/DatabaseTestHooks.h"

#include <QCoreApplication>
#include <QTimer>

#include <limits>

// Fires a program's timer now, as the end of its interval would: a single-shot timer stops,
// a repeating one counts its interval afresh, and every receiver of its timeout runs. While
// they run the timer is held off, as Qt holds off a timer whose expiry is being served, so
// that its own clock cannot fire it a second time in the middle. A test that fires the
// timer it means waits on no clock. False when the timer is not running: the program never
// armed it.
inline bool fireTimer(QTimer *timer)
{
    if (!timer || !timer->isActive())
        return false;
    const int interval = timer->interval();
    constexpr int kHeldOff = std::numeric_limits<int>::max();
    if (timer->isSingleShot())
        timer->stop();
    else
        timer->setInterval(kHeldOff);
    QMetaObject::invokeMethod(timer, "timeout");
    // A receiver may have set an interval of its own, or stopped the timer.
    if (timer->interval() == kHeldOff)
        timer->setInterval(interval);
    return true;
}

// While it lives, every beat of the program's long statements finds its interval gone: the
// windows are served from inside any statement of more than a few thousand engine steps,
// however fast or loaded the machine.
class EveryPulseDue
{
public:
    EveryPulseDue()
    {
        DatabaseTestHooks::setPulseClock([] { return qint64(24) * 3600 * 1000; });
    }
    ~EveryPulseDue() { DatabaseTestHooks::setPulseClock({}); }
    EveryPulseDue(const EveryPulseDue &) = delete;
    EveryPulseDue &operator=(const EveryPulseDue &) = delete;
};
