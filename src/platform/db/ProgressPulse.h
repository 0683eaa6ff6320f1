#pragma once

#include <QElapsedTimer>

#include <functional>

struct sqlite3;

class Database;

// While it lives, `tick` is called about every `intervalMs` milliseconds from inside the long
// statements of this database's connection, so that the caller can keep its windows painted
// while one statement sorts or counts a million rows. The tick must not use that connection
// (a reader of its own is the place for such work).
class ProgressPulse
{
public:
    ProgressPulse(const Database &db, std::function<void()> tick, int intervalMs = 50);
    ~ProgressPulse();
    ProgressPulse(const ProgressPulse &) = delete;
    ProgressPulse &operator=(const ProgressPulse &) = delete;

private:
    void beat();

    sqlite3 *m_db;
    std::function<void()> m_tick;
    int m_intervalMs;
    QElapsedTimer m_clock;
};
