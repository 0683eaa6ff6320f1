#pragma once

#include "Database.h"

#include <memory>
#include <mutex>
#include <vector>

class Connection;

// The read-only connections a file's shared connection keeps for the long reads it hands
// aside (a count on a thread of its own, a pass over every row while the windows paint):
// a reader kept has the file's schema read, which a reader opened for one read pays for
// again at each read. Any thread takes and gives back; a reader taken is used by one read
// at a time.
//
// Readers for counts and readers for passes over the rows are kept apart: a count goes over
// the same pages of an index every time, which its reader keeps from one count to the next,
// where a pass would push them out with pages that are rarely read twice.
class ReaderShelf
{
public:
    explicit ReaderShelf(QString path) : m_path(std::move(path)) {}

    // The shelf of the file's shared connection, made on first use.
    static std::shared_ptr<ReaderShelf> of(Connection &shared);

    enum class Use { Counts, Passes };
    // A reader kept for that use, or a new one when none is left.
    [[nodiscard]] Result<Database> take(Use use);
    // Keeps the reader for the next read of that use (a few at most; any other is let go).
    void giveBack(Database reader, Use use);

private:
    static constexpr size_t kKept = 2;
    const QString m_path;
    std::mutex m_lock;
    std::vector<Database> m_kept[2];
};
