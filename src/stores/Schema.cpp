#include "Schema.h"

#include "Tables.h"

#include <QtGlobal>

#include <algorithm>

namespace {

using Schema::Index;
namespace A = ::Column::Albums;
namespace T = ::Column::Tracks;
namespace Ar = ::Column::Artists;
namespace L = ::Column::Loans;
namespace N = ::Column::Notes;
namespace M = ::Column::Musicians;

using Schema::Built;
const Index kCatalogIndexes[] = {
    // The one uniqueness the engine keeps: a second artist of the same name is refused.
    {"ArtistsByName", &::Table::Artists, {&Ar::Artist}, true},
    // Lookups the program makes by code: sound-alike searches, an album's tracks, the
    // owners of notes, musicians and lyrics, an album's loan, an artist's albums.
    {"AlbumsBySoundex", &::Table::Albums, {&A::Soundex}},
    {"AlbumsByArtistID", &::Table::Albums, {&A::ArtistID}},
    {"TracksByAlbum", &::Table::Tracks, {&T::Album}},
    {"TracksBySoundex", &::Table::Tracks, {&T::Soundex}},
    {"ArtistsBySoundex", &::Table::Artists, {&Ar::Soundex}},
    {"AlbumNotesByAlbum", &::Table::AlbumNotes, {&N::AlbumID}},
    {"ArtistNotesByArtist", &::Table::ArtistNotes, {&N::ArtistID}},
    {"LoanNotesByLoan", &::Table::LoanNotes, {&N::LoanID}},
    {"AlbumMusiciansByAlbum", &::Table::AlbumMusicians, {&M::AlbumID}},
    {"AlbumMusiciansBySoundex", &::Table::AlbumMusicians, {&M::Soundex}},
    {"TrackMusiciansByTrack", &::Table::TrackMusicians, {&M::TrackID}},
    {"TrackMusiciansBySoundex", &::Table::TrackMusicians, {&M::Soundex}},
    {"LyricsByTrack", &::Table::Lyrics, {&::Column::Lyrics::Track}},
    {"LoansByAlbum", &::Table::Loans, {&L::Album}},
    // The outline views and searches by title, by a track's artist (in the custom grid's
    // order) and by musician.
    {"AlbumsByTitle", &::Table::Albums, {&A::Title}},
    {"TracksByTitle", &::Table::Tracks, {&T::Title}},
    {"TracksByArtist", &::Table::Tracks, {&T::Artist, &T::AlbumTitle, &T::Title}},
    {"TrackMusiciansByName", &::Table::TrackMusicians, {&M::Name}},
    // Every sort a grid offers starts from its own index, so its first screen is read in
    // order without sorting the table; the sound-alike lists and the loan lists are read in
    // title order within their code or loan state.
    {"AlbumsByArtist", &::Table::Albums, {&A::Artist}, false, Built::AtOpen},
    {"AlbumsByCategory", &::Table::Albums, {&A::Category}, false, Built::AtOpen},
    {"AlbumsByChart", &::Table::Albums, {&A::Chart}, false, Built::AtOpen},
    {"AlbumsByChartDate", &::Table::Albums, {&A::ChartDate}, false, Built::AtOpen},
    {"AlbumsByMedium", &::Table::Albums, {&A::Medium}, false, Built::AtOpen},
    {"AlbumsByRating", &::Table::Albums, {&A::Rating}, false, Built::AtOpen},
    {"AlbumsByReplacementCost", &::Table::Albums, {&A::ReplacementCost}, false, Built::AtOpen},
    {"AlbumsByYearReleased", &::Table::Albums, {&A::YearReleased}, false, Built::AtOpen},
    {"AlbumsByLoanTitle", &::Table::Albums, {&A::Loan, &A::Title}, false, Built::AtOpen},
    {"AlbumsBySoundexTitle", &::Table::Albums, {&A::Soundex, &A::Title}, false, Built::AtOpen},
    {"TracksByTrackArtist", &::Table::Tracks, {&T::Artist}, false, Built::AtOpen},
    {"TracksByChart", &::Table::Tracks, {&T::Chart}, false, Built::AtOpen},
    {"TracksByChartDate", &::Table::Tracks, {&T::ChartDate}, false, Built::AtOpen},
    {"TracksByAlbumTitle", &::Table::Tracks, {&T::AlbumTitle}, false, Built::AtOpen},
    {"TracksByRecordedAs", &::Table::Tracks, {&T::RecordedAs}, false, Built::AtOpen},
    {"TracksByMusicBy", &::Table::Tracks, {&T::MusicBy}, false, Built::AtOpen},
    {"TracksByLyricsBy", &::Table::Tracks, {&T::LyricsBy}, false, Built::AtOpen},
    {"TracksBySoundexTitle", &::Table::Tracks, {&T::Soundex, &T::Title}, false, Built::AtOpen},
    // The inlay track chooser lists every album in the order of its line, a screen at a time.
    // The ID after the line orders nothing (the line holds it) but keeps the index from
    // looking the narrowest of the table's to the engine, which counts the rows along the
    // narrowest: the line's index is several times as large as a number's.
    {"AlbumsByLine", &::Table::Albums, {&A::ID}, false, Built::AtOpen, &A::ListLine},
};

// The game opens the question table through this index by name and seeks on it.
const Index kQuizIndexes[] = {
    {"ID", &QuizTable::Quiz, {&QuizCol::ID}},
};

// A name as SQL may take it bare, or quoted where it is also a word of the language.
QString quoted(const char *name)
{
    const QString text = QString::fromLatin1(name);
    return text == QLatin1String("ID") ? QLatin1Char('"') + text + QLatin1Char('"') : text;
}

// Where every description is kept: made at the first one, as the program starts, before any
// of them is read.
Schema::Listed<Schema::Table> &tablesOf(Schema::File file)
{
    static Schema::Listed<Schema::Table> catalogTables;
    static Schema::Listed<Schema::Table> quizTables;
    return file == Schema::File::Catalog ? catalogTables : quizTables;
}

} // namespace

namespace Schema {

Table::Table(File file, const char *named, int layout) : QString(QString::fromLatin1(named)), since(layout)
{
    tablesOf(file).append(this);
}

Column::Column(std::span<const Table *const> in, const char *named, const Described &described)
    : QString(QString::fromLatin1(named)), Described(described)
{
    for (const Table *table : in)
        table->columns.append(this);
}

const Listed<Table> &tables(File file) { return tablesOf(file); }
std::span<const Index> indexes(File file)
{
    return file == File::Catalog ? std::span<const Index>(kCatalogIndexes) : std::span<const Index>(kQuizIndexes);
}
const Listed<Table> &catalog() { return tables(File::Catalog); }
std::span<const Index> catalogIndexes() { return indexes(File::Catalog); }
const Listed<Table> &quiz() { return tables(File::Quiz); }
std::span<const Index> quizIndexes() { return indexes(File::Quiz); }

const Table *table(const QString &name)
{
    for (const File file : {File::Catalog, File::Quiz})
        for (const Table &t : tables(file))
            if (t == name)
                return &t;
    return nullptr;
}

const Column *column(const QString &tableName, const QString &name)
{
    if (const Table *t = table(tableName))
        for (const Column &c : t->columns)
            if (c == name)
                return &c;
    return nullptr;
}

QStringList columnsOf(const Index &index)
{
    QStringList names;
    for (const Column *c : index.columns)
        if (c)
            names << *c;
    return names;
}

QStringList keyOf(const Index &index)
{
    return index.expression ? QStringList{index.expression()} + columnsOf(index) : columnsOf(index);
}

QList<QStringList> orderedReads(const QString &tableName)
{
    QList<QStringList> orders;
    if (const Table *t = table(tableName))
        for (const Column &c : t->columns)
            if (qstrcmp(c.type, Type::Counter) == 0)
                orders << QStringList{c};
    for (const Index &index : catalogIndexes())
        if (*index.table == tableName)
            orders << keyOf(index);
    return orders;
}

int sinceOf(const Index &index)
{
    int since = index.table->since;
    for (const Column *c : index.columns)
        if (c)
            since = std::max(since, c->since);
    return since;
}

QString createTable(const Table &t, int layout)
{
    // One column to a line, the declarations lined up: the file keeps this text, and any
    // SQLite tool shows it as the table's layout.
    qsizetype width = 0;
    for (const Column &c : t.columns)
        width = std::max(width, c.size());
    QStringList columns;
    for (const Column &c : t.columns)
        if (c.since <= layout)
            columns << QStringLiteral("    ") + c.leftJustified(width + 1) + QLatin1String(c.type);
    return QStringLiteral("CREATE TABLE %1 (\n%2\n)").arg(t, columns.join(QStringLiteral(",\n")));
}

QString addColumn(const Table &t, const Column &c)
{
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(t, c, QLatin1String(c.type));
}

QString createIndex(const Index &index)
{
    return QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
        .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), quoted(index.name), *index.table,
             keyOf(index).join(QStringLiteral(", ")));
}

} // namespace Schema
