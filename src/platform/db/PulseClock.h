#pragma once

#include <QElapsedTimer>

#include <functional>

// The clock by which the pulses of long statements (ProgressPulse) time their beats: the
// machine's steady clock. A test puts in one of its own, so that what a statement serves
// between its steps hangs on the engine's steps alone, not on the speed of the machine.
namespace PulseClock {
// Milliseconds gone since `started`, by the clock in use.
qint64 since(const QElapsedTimer &started);
// A clock that tells the milliseconds gone at each reading; an empty function is the
// steady clock again.
void set(std::function<qint64()> gone);
} // namespace PulseClock
