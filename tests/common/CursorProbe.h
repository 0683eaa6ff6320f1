#pragma once

#include "platform/db/Database.h"
#include "platform/db/DatabaseTestHooks.h"

#include <QList>

// The mouse pointer the program shows now: the hourglass while it waits or works.
Qt::CursorShape pointerShown();

// What the user's mouse pointer showed while the engine was in the middle of a write: a
// trigger on the program's own connection records the pointer each time it fires.
class CursorProbe
{
public:
    // `when` names the trigger's event, e.g. "AFTER UPDATE ON Albums".
    CursorProbe(const Database &db, const QString &when);
    ~CursorProbe();
    CursorProbe(const CursorProbe &) = delete;
    CursorProbe &operator=(const CursorProbe &) = delete;

    // The pointer's shape at each firing; Qt::ArrowCursor when no override was set.
    QList<Qt::CursorShape> seen;

private:
    Database m_db;
};

// What the program did about other programs' locks while it lives: how many waits for a
// lock began, and the pointer shown each time the engine slept in one. It puts the test
// file layer under the connections opened from then on, so it must come before the
// program opens the files concerned.
class LockWaitWatch
{
public:
    LockWaitWatch();
    ~LockWaitWatch();
    LockWaitWatch(const LockWaitWatch &) = delete;
    LockWaitWatch &operator=(const LockWaitWatch &) = delete;

    int waits() const { return DatabaseTestHooks::lockWaitCount() - m_before; }
    // Whether the hourglass showed all through the waits (and there was a wait at all).
    bool hourglassThroughout() const;
    QList<Qt::CursorShape> whileWaiting;

private:
    int m_before;
};
