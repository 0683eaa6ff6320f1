#pragma once

#include "platform/db/Database.h"
#include "platform/db/Result.h"

#include <QString>

#include <array>

// What the count graphs read: one count of a table's rows by one column, and whether each
// counted table holds a row at all.
class CountReads
{
public:
    enum class Count {
        ArtistsByCategory,
        ArtistsByRole,
        AlbumsByCategory,
        AlbumsByMedium,
        TracksByCategory,
        TracksByMedium
    };
    // The counted tables, in the order the graphs take them.
    enum Counted { Artists, Albums, Tracks, kCounted };

    // A count's statement, with the name of its count's column and of its label's column.
    struct Query
    {
        QString sql;
        QString valueField;
        QString labelField;
    };
    static Query query(Count count);

    explicit CountReads(Database db) : m_db(std::move(db)) {}

    // Which of the counted tables hold a row: one probe each, reading at most one row.
    // The engine's error when one cannot be read (never taken for an empty one).
    [[nodiscard]] Result<std::array<bool, kCounted>> tablesWithRows() const;

private:
    Database m_db;
};
