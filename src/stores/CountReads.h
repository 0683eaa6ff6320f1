#pragma once

#include "platform/db/Database.h"
#include "platform/db/Result.h"

#include <QList>
#include <QString>

#include <array>

namespace Schema {
class Column;
class Table;
} // namespace Schema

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

    // A value of a column and how many rows of its table hold it: a list of counts finds
    // its row again by the value, wherever a re-read puts it.
    struct ValueCount
    {
        QString value;
        qint64 count = 0;
    };
    // The values of the column, alphabetical, each with its rows' count: values alike but for
    // their case are one where the column compares so (rows without a value show empty).
    [[nodiscard]] Result<QList<ValueCount>> countedBy(const Schema::Table &table, const Schema::Column &column) const;

private:
    Database m_db;
};
