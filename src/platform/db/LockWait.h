#pragma once

#include <QElapsedTimer>

#include <functional>

struct sqlite3;

// The engine's wait for a lock that another connection (another copy of the program, a
// tool) holds on the file. It is as patient as the engine's own busy timeout and sleeps
// in the same steps, but it says when a wait begins and when it is over, so that the user
// sees the wait cursor rather than a window that does nothing for seconds. One per
// connection, kept by the connection; the database layer's own.
class LockWait
{
public:
    LockWait();
    ~LockWait() { over(); }
    LockWait(const LockWait &) = delete;
    LockWait &operator=(const LockWait &) = delete;

    void attach(sqlite3 *db);
    void setPatience(int ms) { m_patienceMs = ms; }
    // A question the program asks on its own, in the background, does not wait for a lock
    // at all: it is asked again on the next round, and the user is never held up by it.
    void setPatient(bool patient) { m_patient = patient; }
    // The engine call that may have waited has returned: the lock came or the wait gave up.
    void over();

    // Told when a wait of any connection begins (true) and when it is over (false).
    static void setNotice(std::function<void(bool waiting)> notice);

    // From now on, on the calling thread, one action of the user's waits for a lock at most
    // once: after a wait that ran out, every lock the same action meets (a second read of
    // the window, the record read again, what hangs on it) fails at once, as that wait
    // did, instead of holding the user up again for as long. newAction() says that the
    // user acts again: the next lock met is waited for in full.
    static void waitOncePerAction();
    static void newAction();

private:
    // Called by the engine each time it finds the file locked; `count` starts at 0 for
    // every lock it goes after. Answers whether to try again.
    static int onBusy(void *self, int count);

    int m_patienceMs;
    bool m_patient = true;
    bool m_waiting = false;
    QElapsedTimer m_clock;
};
