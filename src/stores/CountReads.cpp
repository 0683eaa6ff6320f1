/*
 * Builds the statements the count graphs run, and reads the two answers the class gives itself:
 * whether each counted table holds a row, and one column's values with their counts. query is
 * static and only spells SQL from the catalogue's table and column names; the graph runs it, then
 * reads the count from valueField and the label from labelField. tablesWithRows and countedBy run
 * on the Database the object was built with.
 */
#include "CountReads.h"

#include "StoreRows.h"
#include "Tables.h"

namespace AlbumCol = Column::Albums;
namespace ArtistCol = Column::Artists;

// Artists and albums are counted inside their own table, grouped by the chosen column. Tracks have
// no category or medium of their own, so they are joined to their album and grouped by the album's
// column. A Count that matches no case yields an empty Query.
CountReads::Query CountReads::query(Count count)
{
    // Tracks are counted by the category and medium of their album.
    const auto tracksByAlbum = [](const QString &column) {
        return Query{
            QStringLiteral("SELECT COUNT(%1.%2) AS TotalTracks, %3.%4 FROM %1 INNER JOIN %3 ON %1.%5 = %3.%6 "
                           "GROUP BY %3.%4")
                .arg(Table::Tracks, Column::Tracks::ID, Table::Albums, column, Column::Tracks::Album, AlbumCol::ID),
            QStringLiteral("TotalTracks"), column};
    };
    // The alias goes in as %2 and the grouping column as %4, so one column fills both the select
    // list and GROUP BY. The alias comes back as valueField and the column as labelField.
    const auto byColumn = [](const QString &counted, const char *total, const QString &table, const QString &column) {
        return Query{QStringLiteral("SELECT COUNT(%1) AS %2, %4 FROM %3 GROUP BY %4")
                         .arg(counted, QLatin1String(total), table, column),
                     QLatin1String(total), column};
    };
    switch (count) {
    case Count::ArtistsByCategory:
        return byColumn(ArtistCol::Artist, "TotalArtist", Table::Artists, ArtistCol::PrimaryCategory);
    case Count::ArtistsByRole:
        return byColumn(ArtistCol::Artist, "TotalArtist", Table::Artists, ArtistCol::PrimaryRole);
    case Count::AlbumsByCategory: return byColumn(AlbumCol::ID, "TotalAlbum", Table::Albums, AlbumCol::Category);
    case Count::AlbumsByMedium: return byColumn(AlbumCol::ID, "TotalAlbum", Table::Albums, AlbumCol::Medium);
    case Count::TracksByCategory: return tracksByAlbum(AlbumCol::Category);
    case Count::TracksByMedium: return tracksByAlbum(AlbumCol::Medium);
    }
    return {};
}

Result<std::array<bool, CountReads::kCounted>> CountReads::tablesWithRows() const
{
    // Built once on first use and kept in the Counted order: Artists, Albums, Tracks. LIMIT 1
    // reads at most one row, so an empty answer means an empty table.
    static const QString probe = QStringLiteral("SELECT %1 FROM %2 LIMIT 1");
    static const std::array<QString, kCounted> probes{probe.arg(ArtistCol::Artist, Table::Artists),
                                                      probe.arg(AlbumCol::ID, Table::Albums),
                                                      probe.arg(Column::Tracks::ID, Table::Tracks)};
    std::array<bool, kCounted> holds{};
    for (int table = 0; table < kCounted; ++table) {
        const Result<Rows> r = m_db.query(probes[size_t(table)]);
        // The first probe that fails ends the loop with its error, so a failed read is never
        // reported as an empty table.
        if (!r.ok())
            return r.error();
        holds[size_t(table)] = !r->rows.isEmpty();
    }
    return holds;
}

Result<QList<CountReads::ValueCount>> CountReads::countedBy(const Schema::Table &table,
                                                            const Schema::Column &column) const
{
    // Rows with no value form a group of their own, which toString reads back as an empty string.
    // COLLATE NOCASE applies only to the order; grouping follows the column's own collation, so
    // values that differ only in case merge only where the column is declared to compare that way.
    return StoreRows::all<ValueCount>(
        m_db, QStringLiteral("SELECT %1, COUNT(*) FROM %2 GROUP BY %1 ORDER BY %1 COLLATE NOCASE").arg(column, table),
        {}, [](const QVariantList &row) {
            return ValueCount{row.value(0).toString(), row.value(1).toLongLong()};
        });
}
