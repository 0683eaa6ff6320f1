#include "ProgressPulse.h"

#include "Connection.h"
#include "Database.h"
#include "DatabaseTestHooks.h"

#include <sqlite3.h>

namespace {

// The clock by which the pulses time their beats: the machine's steady clock, unless a test
// has put in one of its own.
std::function<qint64()> &installedPulseClock()
{
    static std::function<qint64()> clock;
    return clock;
}

// Milliseconds gone since `started`, by the clock in use.
qint64 since(const QElapsedTimer &started)
{
    return installedPulseClock() ? installedPulseClock()() : started.elapsed();
}

} // namespace

void DatabaseTestHooks::setPulseClock(std::function<qint64()> gone) { installedPulseClock() = std::move(gone); }

ProgressPulse::ProgressPulse(const Database &db, std::function<void()> tick, int intervalMs)
    : m_db(db.connection() ? db.connection()->db() : nullptr), m_tick(std::move(tick)), m_intervalMs(intervalMs)
{
    if (!m_db || !m_tick)
        return;
    m_clock.start();
    // Every thousand steps of the engine: cheap enough to leave no mark on the work.
    sqlite3_progress_handler(
        m_db, 1000,
        [](void *self) {
            static_cast<ProgressPulse *>(self)->beat();
            return 0;
        },
        this);
}

ProgressPulse::~ProgressPulse()
{
    if (m_db && m_tick)
        sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
}

void ProgressPulse::beat()
{
    if (since(m_clock) < m_intervalMs)
        return;
    m_tick();
    m_clock.restart();
}
