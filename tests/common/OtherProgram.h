#pragma once

#include <QString>

struct sqlite3;

// Runs SQL on a connection of its own, as another program on the same file would.
bool otherConnection(const QString &path, const char *sql);
// Another program renames a table away, so that nothing can read it under its name.
bool takeTableAway(const QString &path, const QString &table);

// Another program holding a file with BEGIN EXCLUSIVE, by its path, until it lets go: no
// other connection can read the file meanwhile.
class HeldFile
{
public:
    explicit HeldFile(const QString &path);
    ~HeldFile() { release(); }
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    // False when the lock could not be taken.
    bool isHeld() const { return m_other != nullptr; }
    void release();

private:
    sqlite3 *m_other = nullptr;
};

// Another program holding the write lock of a file (BEGIN IMMEDIATE: others may still read
// it) until a write of this program meets it and waits for it, and letting go then: the
// write that waits for a lock as it should goes on, never refused. Its lifetime is never a
// time, so that on a slow machine the write still meets the lock: it is held until the
// program has been seen to wait for it, or until the test lets go (release, or its end).
class BriefWriteLock
{
public:
    explicit BriefWriteLock(const QString &path);
    ~BriefWriteLock() { release(); }
    BriefWriteLock(const BriefWriteLock &) = delete;
    BriefWriteLock &operator=(const BriefWriteLock &) = delete;

    // False when the lock could not be taken, or once it has gone.
    bool isHeld() const { return m_other != nullptr; }
    // Whether the program met the lock and waited for it (and the lock went then).
    bool wasMet() const { return m_met; }
    void release();

private:
    void letGo();

    sqlite3 *m_other = nullptr;
    int m_waitsBefore = 0;
    bool m_met = false;
    bool m_watching = false;
};

// Asked of a process of its own, as another copy of the program on the same machine sees
// the file: whether a copy of the program marks it as open, and whether its write lock can
// be taken at once (false too when it could not be asked). A lock this process holds is
// seen as another process sees it, not through the engine's own bookkeeping.
bool otherProcessSeesMarked(const QString &path);
bool otherProcessCanWrite(const QString &path);
