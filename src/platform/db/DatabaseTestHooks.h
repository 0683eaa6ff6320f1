#pragma once

#include <QtGlobal>

#include <functional>

struct sqlite3;

class Database;

// Ways in for tests alone: shorter waits for locks, counts of connections and of lock
// waits, a stand-in for the registration of the program's SQL functions, a clock for the
// pulses of long statements, and the engine's own handle on a connection. The program never calls them; each is defined
// beside the state it reaches, and no file outside the database layer's own includes this header.
namespace DatabaseTestHooks {

// How long a statement of this database's connection waits for a lock that another
// connection holds on the file before it gives up with DbError::Locked, in milliseconds.
// Each wait for a lock starts afresh.
void setLockWait(const Database &db, int ms);
// How long the connections opened from now on wait for another connection's lock (their
// open included) until setLockWait, in milliseconds; 0 gives back the program's own
// patience.
void setNewConnectionLockWait(int ms);
// The number of waits for another connection's lock begun so far, on any connection (for
// tests that a lock is waited for once, not once for every look at the file).
int lockWaitCount();

// The engine's own handle on the database's connection, for what a test does behind the
// program's back (traces, pragmas, functions that keep a pointer); nullptr when not open.
sqlite3 *engine(const Database &db);

// The number of open shared connections (for tests of sharing and release).
int openConnectionCount();

// Stands in for the registration of the program's SQL functions on each connection opened
// from now on, answering whether the engine took them; an empty one gives the registration
// back to the engine.
void setFunctionRegistration(std::function<bool(sqlite3 *)> registration);

// The clock by which the pulses of long statements (ProgressPulse) time their beats: a
// clock that tells the milliseconds gone at each reading, so that what a statement serves
// between its steps hangs on the engine's steps alone, not on the speed of the machine. An
// empty function is the machine's steady clock again.
void setPulseClock(std::function<qint64()> gone);

} // namespace DatabaseTestHooks
