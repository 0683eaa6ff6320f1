#pragma once

#include "OtherProgram.h"

#include "platform/db/Database.h"

#include <QString>

#include <functional>
#include <memory>

class Form;

// Another program takes the lock of the file `path` names just as the window `form` is
// made: whatever opens the window (another window, a record chosen there) still reads, and
// the window meets the lock from its first read. Once this goes the window is made as before.
class LockedAsMade
{
public:
    LockedAsMade(const QString &form, std::function<QString()> path);
    ~LockedAsMade();
    LockedAsMade(const LockedAsMade &) = delete;
    LockedAsMade &operator=(const LockedAsMade &) = delete;

    // The lock, once the window has been made; null before.
    HeldFile *lock() const { return m_lock.get(); }

private:
    QString m_form;
    std::function<QString()> m_path;
    std::function<Form *()> m_made;
    std::unique_ptr<HeldFile> m_lock;
};

// While it lives, the connections opened from then on wait a moment for another
// program's lock (their open included) instead of the program's seconds.
class ShortLockWaits
{
public:
    explicit ShortLockWaits(int ms = 100);
    ~ShortLockWaits();
    ShortLockWaits(const ShortLockWaits &) = delete;
    ShortLockWaits &operator=(const ShortLockWaits &) = delete;
};

// The faults a save meets on a real catalogue file, injected so that they hold when the
// tests run as root, where file permissions stop nothing:
//   Lock            another program holds the file with BEGIN EXCLUSIVE;
//   ReadOnlyFile    the program's connection may not write (as when the file was opened
//                   read-only);
//   ReadOnlyFolder  no journal can be made beside the file, as in a folder the program
//                   may not write;
//   FullDisk        every write to the file or its journal fails with a full disk.
// The last two go through a file layer that wraps SQLite's own and passes everything on
// unless a fault is armed; it must be installed before the program opens the file.
class FileFault
{
public:
    enum Kind { Lock, ReadOnlyFile, ReadOnlyFolder, FullDisk };
    static constexpr int kKinds = 4;

    // Installs the wrapping file layer as SQLite's default (once per process).
    static void installFileLayer();
    static QString name(Kind kind);

    // Arms the fault on the file behind db, a handle of the program's own connection.
    FileFault(Kind kind, const Database &db);
    ~FileFault() { clear(); }
    FileFault(const FileFault &) = delete;
    FileFault &operator=(const FileFault &) = delete;

    // False when the fault could not be armed (the file opened before the layer was
    // installed, or the other connection could not take its lock).
    bool isArmed() const { return m_armed; }
    // The fault is gone: the lock released, the file writable again, the disk freed.
    void clear();

private:
    Kind m_kind;
    Database m_db;
    std::unique_ptr<HeldFile> m_held;
    bool m_armed = false;
};
