#include "CatalogIndexes.h"

#include "platform/db/Database.h"

#include <algorithm>
#include <vector>

namespace {

struct Index
{
    const char *name;
    const char *table;
    const char *columns;
};

// Every sort a grid offers starts from its own index, so its first screen is read in
// order without sorting the table; the sound-alike lists and the loan lists are read in
// title order within their code or loan state.
constexpr Index kIndexes[] = {
    {"AlbumsByArtist", "Albums", "Artist"},
    {"AlbumsByCategory", "Albums", "Category"},
    {"AlbumsByChart", "Albums", "Chart"},
    {"AlbumsByChartDate", "Albums", "ChartDate"},
    {"AlbumsByMedium", "Albums", "Medium"},
    {"AlbumsByRating", "Albums", "Rating"},
    {"AlbumsByReplacementCost", "Albums", "ReplacementCost"},
    {"AlbumsByYearReleased", "Albums", "YearReleased"},
    {"AlbumsByLoanTitle", "Albums", "Loan, Title"},
    {"AlbumsBySoundexTitle", "Albums", "Soundex, Title"},
    {"TracksByTrackArtist", "Tracks", "Artist"},
    {"TracksByChart", "Tracks", "Chart"},
    {"TracksByChartDate", "Tracks", "ChartDate"},
    {"TracksByAlbumTitle", "Tracks", "AlbumTitle"},
    {"TracksByRecordedAs", "Tracks", "RecordedAs"},
    {"TracksByMusicBy", "Tracks", "MusicBy"},
    {"TracksByLyricsBy", "Tracks", "LyricsBy"},
    {"TracksBySoundexTitle", "Tracks", "Soundex, Title"},
};

// Whether the table has every column the index would cover: an older layout lacks some
// (the chart fields before an upgrade), and such an index is not the file's to have yet.
bool hasColumns(const Database &db, const Index &index)
{
    const Result<QStringList> present = db.columnsOf(QStringLiteral("SELECT * FROM ") + QLatin1String(index.table));
    if (!present)
        return false;
    const QStringList wanted = QString::fromLatin1(index.columns).split(QStringLiteral(", "));
    return std::all_of(wanted.begin(), wanted.end(),
                       [&](const QString &c) { return present->contains(c, Qt::CaseInsensitive); });
}

// The indexes the file lacks. One whose presence cannot be read (the file locked or
// damaged) is not counted as lacking: nothing is built on a guess.
std::vector<const Index *> missing(const Database &db)
{
    std::vector<const Index *> absent;
    for (const Index &index : kIndexes) {
        const Result<bool> there = db.hasRow(
            QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"),
            {QString::fromLatin1(index.name)});
        if (there.ok() && !*there && hasColumns(db, index))
            absent.push_back(&index);
    }
    return absent;
}

} // namespace

bool CatalogIndexesMissing(const Database &db) { return !missing(db).empty(); }

int AddCatalogIndexes(const Database &db)
{
    int added = 0;
    for (const Index *index : missing(db)) {
        // A failure (a file that cannot be written) is no error: the catalogue works
        // without the index.
        if (db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                        .arg(QLatin1String(index->name), QLatin1String(index->table), QLatin1String(index->columns))))
            ++added;
    }
    return added;
}
