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
