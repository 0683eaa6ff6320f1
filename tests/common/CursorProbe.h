#pragma once

#include "platform/db/Database.h"

#include <QList>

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
