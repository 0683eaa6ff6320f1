#pragma once

#include <QString>

// A mark on a file that a running copy of the program has open as its catalogue or its quiz
// file, for as long as it has it open. Every other copy can tell, without waiting, that the
// file is in use, and so does not destroy it. The engine's own locks cannot tell this: a copy
// that only shows what it read holds none of them.
//
// The mark is a shared lock of the system's on one byte of the file, far beyond every byte
// the engine locks, taken on a descriptor of the mark's own as an open-file-description lock
// (F_OFD_SETLK), never as a plain record lock:
// - the engine locks the same file with plain record locks, and the system drops every plain
//   record lock a process holds on a file as soon as the process closes any descriptor of
//   it: a plain mark would go whenever the engine closed a connection on the file (a report's
//   reader, say), and the engine's locks whenever the mark went. A description lock belongs
//   to its own descriptor and stays until that closes;
// - its byte lies far from the engine's, so it never stands in the way of a read or a write,
//   whatever the file system (flock, which some network file systems turn into a lock of the
//   whole file, would);
// - it can be tested (F_OFD_GETLK) without taking anything, so that a test never makes
//   another copy's opening fail for the moment it lasts.
// A descriptor that the mark or a test opened is closed only while no connection of this
// program has the file open (EngineFileUse): closing it meanwhile would drop the engine's own
// locks on the file, as any close of a descriptor of it does.
class InUseMark
{
public:
    InUseMark() = default;
    // Marks the file; the mark is empty (marks nothing) when the file cannot be opened or the
    // file system keeps no locks.
    explicit InUseMark(const QString &path);
    ~InUseMark() { release(); }
    InUseMark(InUseMark &&other) noexcept;
    InUseMark &operator=(InUseMark &&other) noexcept;
    InUseMark(const InUseMark &) = delete;
    InUseMark &operator=(const InUseMark &) = delete;

    bool isHeld() const { return m_fd >= 0; }
    // The path as marked.
    const QString &path() const { return m_path; }
    // Lets go of the mark at once.
    void release();
    // Whether this mark is on the file the path names now, whatever the spelling.
    bool isOn(const QString &path) const;

    // Whether a mark is on the file now: another copy's, or one this program took (a mark
    // is seen through every descriptor but its own). False for a file that is not there.
    static bool isMarked(const QString &path);

private:
    int m_fd = -1;
    QString m_path;
};
