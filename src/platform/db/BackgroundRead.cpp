#include "BackgroundRead.h"

#include "Connection.h"
#include "ReaderShelf.h"

#include <sqlite3.h>

#include <chrono>

std::unique_ptr<BackgroundRead> BackgroundRead::start(const Database &shared, const QString &sql,
                                                      const QVariantList &params, std::function<void()> done)
{
    return start(
        shared, [sql, params](const Database &reader) { return reader.scalar(sql, params); }, std::move(done));
}

std::unique_ptr<BackgroundRead> BackgroundRead::start(const Database &shared, Work work, std::function<void()> done,
                                                      ReaderShelf::Use use)
{
    // A reader sees what was committed: rows written within a transaction still open are
    // the shared connection's alone.
    Connection *conn = shared.connection();
    if (!conn || shared.inTransaction())
        return nullptr;
    std::unique_ptr<BackgroundRead> read(new BackgroundRead);
    read->m_done = std::move(done);
    read->m_relay = std::make_unique<QObject>();
    read->m_thread = std::thread(&BackgroundRead::run, read.get(), ReaderShelf::of(*conn), std::move(work), use);
    return read;
}

void BackgroundRead::run(const std::shared_ptr<ReaderShelf> &shelf, const Work &work, ReaderShelf::Use use)
{
    Result<Database> reader = shelf->take(use);
    Result<QVariant> value = reader.ok() ? Result<QVariant>(QVariant()) : Result<QVariant>(reader.error());
    bool broken = false;
    if (reader.ok()) {
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            broken = m_broken;
            if (!broken)
                m_running = reader->connection()->db();
        }
        if (!broken)
            value = work(*reader);
        const std::lock_guard<std::mutex> hold(m_lock);
        m_running = nullptr;
        broken = m_broken;
        // A statement broken off leaves the reader as good as before once it has ended:
        // the engine forgets the break as soon as none of its statements runs.
        shelf->giveBack(std::move(reader).value(), use);
    }
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_value = std::move(value);
        m_over = true;
    }
    m_finished.notify_all();
    if (!broken)
        QMetaObject::invokeMethod(
            m_relay.get(),
            [this] {
                if (m_done)
                    std::exchange(m_done, nullptr)();
            },
            Qt::QueuedConnection);
}

BackgroundRead::~BackgroundRead()
{
    {
        // The engine forgets a break that comes before its statement has begun to run (or
        // between two statements of one work), so the break is given again until the read
        // is over: given once, it could be lost and the read left running for ever.
        std::unique_lock<std::mutex> hold(m_lock);
        m_broken = true;
        while (!m_over && m_thread.joinable()) {
            if (m_running)
                sqlite3_interrupt(m_running);
            m_finished.wait_for(hold, std::chrono::milliseconds(5));
        }
    }
    if (m_thread.joinable())
        m_thread.join();
}

bool BackgroundRead::isDone() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_over;
}

Result<QVariant> BackgroundRead::wait()
{
    std::unique_lock<std::mutex> hold(m_lock);
    m_finished.wait(hold, [this] { return m_over; });
    m_done = nullptr; // taken here: the hand-over from the event loop has nothing left to do
    return m_value;
}
