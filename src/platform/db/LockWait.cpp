#include "LockWait.h"

#include "DatabaseTestHooks.h"

#include <sqlite3.h>

#include <atomic>
#include <iterator>

namespace {

constexpr int kBusyTimeoutMs = 5000;

// Readers of their own open and wait on other threads too.
std::atomic<int> &newConnectionPatience()
{
    static std::atomic<int> ms{kBusyTimeoutMs};
    return ms;
}

std::atomic<int> &lockWaitsBegun()
{
    static std::atomic<int> count{0};
    return count;
}

std::function<void(bool)> &lockWaitNotice()
{
    static std::function<void(bool)> notice;
    return notice;
}

// Per thread: the windows' thread counts actions, a reader on a thread of its own never does.
thread_local bool t_oncePerAction = false;
thread_local bool t_waitedInVain = false; // this action has already waited out a lock

} // namespace

LockWait::LockWait() : m_patienceMs(newConnectionPatience()) {}

void LockWait::attach(sqlite3 *db) { sqlite3_busy_handler(db, &LockWait::onBusy, this); }

void LockWait::over()
{
    if (!m_waiting)
        return;
    m_waiting = false;
    if (lockWaitNotice())
        lockWaitNotice()(false);
}

void LockWait::setNotice(std::function<void(bool waiting)> notice) { lockWaitNotice() = std::move(notice); }

void LockWait::waitOncePerAction()
{
    t_oncePerAction = true;
    t_waitedInVain = false;
}

void LockWait::newAction() { t_waitedInVain = false; }

int LockWait::onBusy(void *self, int count)
{
    auto *wait = static_cast<LockWait *>(self);
    if (!wait->m_patient || t_waitedInVain)
        return 0;
    if (count == 0) {
        ++lockWaitsBegun();
        wait->m_clock.start();
        if (!wait->m_waiting) {
            wait->m_waiting = true;
            if (lockWaitNotice())
                lockWaitNotice()(true);
        }
    }
    const qint64 left = wait->m_patienceMs - wait->m_clock.elapsed();
    if (left <= 0) {
        t_waitedInVain = t_oncePerAction;
        return 0;
    }
    // Short sleeps first, as the engine's own timeout takes them: most locks are let go
    // within a few milliseconds.
    static constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    const int step = count < int(std::size(kSteps)) ? kSteps[count] : 100;
    sqlite3_sleep(int(qMin<qint64>(step, left)));
    return 1;
}

void DatabaseTestHooks::setNewConnectionLockWait(int ms) { newConnectionPatience() = ms > 0 ? ms : kBusyTimeoutMs; }

int DatabaseTestHooks::lockWaitCount() { return lockWaitsBegun(); }
