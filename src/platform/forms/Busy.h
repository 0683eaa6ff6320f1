#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <memory>

class ProgressPulse;

// The program's wait state during a long job (a report, the graphs, a search, a list filled
// from the catalogue): the hourglass at once, and the windows kept painted while the job runs.

// The hourglass while it lives, whatever way the job ends.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// From now on the hourglass shows whenever the engine waits for a lock that another
// program holds on a file the windows use, until that wait is over, however it ends.
void ShowLockWaits();

// From now on one action of the user's waits for another program's lock at most once: a
// window that reads its records, then what hangs on them, then reads again as it comes to
// the front, tells the lock after one wait, not after one for each read. Each key, click or
// turn of the wheel begins a new action, save an answer to a message box: that goes on with
// the action that asked. Turned on afresh with each main window.
void WaitOncePerAction();
// Puts the watch for the user's actions ahead of every other filter of the application's
// events, so that no key handling swallows an action before it is seen.
void WatchUserActions();

// Lets the windows repaint, and timers run, in the middle of a long job, taking no input
// from the user: nothing the user does can change the job's windows under it. What the
// user did meanwhile, and the notices of changes to the catalogue, wait for the job's end.
void KeepPainted();

// A read that passes over every row of a large table (a count or a search that no index
// narrows), in the wait state: under the hourglass, on a read-only connection of its own,
// so that the windows go on painting from the file's shared connection while it runs.
// Where a reader cannot run the statement (a write of the shared connection under way,
// a table of its own), the shared connection runs it, under the hourglass alone.
class LongRead
{
public:
    explicit LongRead(const Database &shared);
    ~LongRead();
    LongRead(const LongRead &) = delete;
    LongRead &operator=(const LongRead &) = delete;

    // The connection that runs `sql`.
    Connection *connectionFor(const QString &sql) const;

private:
    std::unique_ptr<WaitCursor> m_cursor;
    Database m_shared;
    Database m_reader;
    std::unique_ptr<ProgressPulse> m_pulse;
};
