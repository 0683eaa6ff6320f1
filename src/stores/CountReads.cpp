#include "CountReads.h"

#include "Tables.h"

CountReads::Query CountReads::query(Count count)
{
    // Tracks are counted by the category and medium of their album.
    static const QString tracksByAlbum = QStringLiteral(
        "SELECT COUNT(Tracks.ID) AS TotalTracks, Albums.%1 FROM Tracks INNER JOIN Albums ON Tracks.Album = Albums.ID "
        "GROUP BY Albums.%1");
    const auto byColumn = [](const char *counted, const char *total, const QString &table, const QString &column) {
        return Query{QStringLiteral("SELECT COUNT(%1) AS %2, %4 FROM %3 GROUP BY %4")
                         .arg(QLatin1String(counted), QLatin1String(total), table, column),
                     QLatin1String(total), column};
    };
    const QString category = QStringLiteral("Category");
    const QString medium = QStringLiteral("Medium");
    switch (count) {
    case Count::ArtistsByCategory:
        return byColumn("Artist", "TotalArtist", Table::Artists, QStringLiteral("PrimaryCategory"));
    case Count::ArtistsByRole: return byColumn("Artist", "TotalArtist", Table::Artists, QStringLiteral("PrimaryRole"));
    case Count::AlbumsByCategory: return byColumn("ID", "TotalAlbum", Table::Albums, category);
    case Count::AlbumsByMedium: return byColumn("ID", "TotalAlbum", Table::Albums, medium);
    case Count::TracksByCategory: return {tracksByAlbum.arg(category), QStringLiteral("TotalTracks"), category};
    case Count::TracksByMedium: return {tracksByAlbum.arg(medium), QStringLiteral("TotalTracks"), medium};
    }
    return {};
}

Result<std::array<bool, CountReads::kCounted>> CountReads::tablesWithRows() const
{
    static const std::array<QString, kCounted> probes{
        QStringLiteral("SELECT Artist FROM %1 LIMIT 1").arg(Table::Artists),
        QStringLiteral("SELECT ID FROM %1 LIMIT 1").arg(Table::Albums),
        QStringLiteral("SELECT ID FROM %1 LIMIT 1").arg(Table::Tracks)};
    std::array<bool, kCounted> holds{};
    for (int table = 0; table < kCounted; ++table) {
        const Result<Rows> r = m_db.query(probes[size_t(table)]);
        if (!r.ok())
            return r.error();
        holds[size_t(table)] = !r->rows.isEmpty();
    }
    return holds;
}
