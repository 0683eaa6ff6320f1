#include "ReaderShelf.h"

#include "Connection.h"

std::shared_ptr<ReaderShelf> ReaderShelf::of(Connection &shared)
{
    std::shared_ptr<ReaderShelf> &shelf = shared.readerShelf();
    if (!shelf)
        shelf = std::make_shared<ReaderShelf>(shared.path());
    return shelf;
}

Result<Database> ReaderShelf::take(Use use)
{
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        std::vector<Database> &kept = m_kept[int(use)];
        if (!kept.empty()) {
            Database reader = std::move(kept.back());
            kept.pop_back();
            return reader;
        }
    }
    Result<Database> reader = Database::openReader(m_path);
    if (reader.ok()) {
        // A read over an index of a few megabytes (a count of a million tracks, a pass over
        // the titles of a hundred thousand albums) finds its pages at hand again the next
        // time. A reader that keeps the engine's own smaller cache reads all the same.
        const Result<Written> sized = reader->exec(QStringLiteral("PRAGMA cache_size = -16384"));
        Q_UNUSED(sized);
    }
    return reader;
}

void ReaderShelf::giveBack(Database reader, Use use)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    std::vector<Database> &kept = m_kept[int(use)];
    if (kept.size() < kKept)
        kept.push_back(std::move(reader));
}
