#pragma once

#include <QString>

#include <memory>

class QThread;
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
// it) from now for `ms` milliseconds, then letting go on a thread of its own: a write of
// this program that waits for a lock as it should is held up until then, never refused.
class BriefWriteLock
{
public:
    BriefWriteLock(const QString &path, int ms);
    ~BriefWriteLock(); // waits until it has let go
    BriefWriteLock(const BriefWriteLock &) = delete;
    BriefWriteLock &operator=(const BriefWriteLock &) = delete;

    // False when the lock could not be taken.
    bool isHeld() const { return m_held; }

private:
    sqlite3 *m_other = nullptr;
    bool m_held = false;
    std::unique_ptr<QThread> m_letGo;
};
