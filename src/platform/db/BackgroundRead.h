#pragma once

#include "Database.h"
#include "ReaderShelf.h"

#include <QObject>
#include <QVariant>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

// The one value of a statement (the count of a million rows) read aside: on a thread of its
// own, on a read-only connection of the file's own, while the windows go on with the shared
// connection. Whoever needs the value at once waits for it; otherwise it is handed over on
// the thread that started the read, from its event loop.
//
// The reader is one the file keeps (ReaderShelf): the pages and the schema it has read once
// are at hand again for the next read.
class BackgroundRead
{
public:
    // Starts the read; `done` runs on the calling thread, from its event loop, once the
    // value is read (also when it could not be), unless wait() took it before or this
    // object is gone. Nothing when the read cannot run aside: the shared connection is
    // within a transaction, whose rows no other connection sees, or it is not open.
    static std::unique_ptr<BackgroundRead> start(const Database &shared, const QString &sql, const QVariantList &params,
                                                 std::function<void()> done);
    // The same for reads of more than one value: `work` runs on a reader kept for that use
    // and keeps what it reads where its owner finds it once the read is over (wait(), or
    // `done`).
    using Work = std::function<Result<QVariant>(const Database &reader)>;
    static std::unique_ptr<BackgroundRead> start(const Database &shared, Work work, std::function<void()> done,
                                                 ReaderShelf::Use use = ReaderShelf::Use::Counts);
    // A read still under way is broken off and its thread waited for.
    ~BackgroundRead();
    BackgroundRead(const BackgroundRead &) = delete;
    BackgroundRead &operator=(const BackgroundRead &) = delete;

    bool isDone() const;
    // The value (invalid when the statement gave no row), waited for while it is read; the
    // engine's error when it could not be read.
    Result<QVariant> wait();

private:
    BackgroundRead() = default;
    void run(const std::shared_ptr<ReaderShelf> &shelf, const Work &work, ReaderShelf::Use use);

    mutable std::mutex m_lock;
    std::condition_variable m_finished;
    bool m_over = false;
    bool m_broken = false;
    sqlite3 *m_running = nullptr; // the reader while its statement runs, to break it off
    Result<QVariant> m_value = QVariant();
    std::function<void()> m_done;
    std::unique_ptr<QObject> m_relay; // on the starting thread: the value is handed over there
    std::thread m_thread;
};
