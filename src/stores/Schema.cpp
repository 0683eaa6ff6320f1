#include "Schema.h"

#include <algorithm>

namespace {

using Schema::Column;
using Schema::Index;
using Schema::Kind;
namespace Type = Schema::Type;
constexpr int kCharts = Schema::Charts;

namespace A = ::Column::Albums;
const Column kAlbums[] = {
    {&A::ID, Type::Counter, Kind::Key},
    {&A::Title, Type::Text, Kind::Text, 35, true},
    {&A::Artist, Type::Text, Kind::Text, 38, true},
    {&A::ArtistID, Type::Integer, Kind::Key},
    {&A::Category, Type::Text, Kind::Text, 35, true},
    {&A::Medium, Type::Text, Kind::Text, 35, true},
    {&A::CatalogNumber, Type::Text, Kind::Text, 15},
    {&A::Label, Type::Text, Kind::Text, 25},
    {&A::PurchaseDate, Type::Plain, Kind::Date, 35},
    {&A::PurchasePrice, Type::Numeric, Kind::Money, 6},
    {&A::ReplacementCost, Type::Numeric, Kind::Money, 6},
    {&A::YearReleased, Type::Numeric, Kind::Year, 4},
    {&A::CountryReleased, Type::Text, Kind::Text, 20},
    {&A::Location, Type::Text, Kind::Text, 35},
    {&A::Condition, Type::Text, Kind::Text, 12},
    {&A::Rating, Type::Text, Kind::Text, 12},
    {&A::Producer, Type::Text, Kind::Text, 22},
    {&A::Engineer, Type::Text, Kind::Text, 22},
    {&A::Chart, Type::Numeric, Kind::Number, 3, false, kCharts},
    {&A::ChartDate, Type::Plain, Kind::Date, 10, false, kCharts},
    {&A::ChartWeek, Type::Numeric, Kind::Number, 2, false, kCharts},
    {&A::ChartYear, Type::Plain, Kind::Text, 2, false, kCharts},
    {&A::Soundex, Type::Text, Kind::Text},
    {&A::Loan, Type::Flag, Kind::Flag},
    {&A::Photo, Type::Plain, Kind::File},
    {&A::Sound, Type::Plain, Kind::File},
    {&A::Video, Type::Plain, Kind::File},
};

namespace T = ::Column::Tracks;
const Column kTracks[] = {
    {&T::ID, Type::Counter, Kind::Key},
    {&T::Album, Type::Integer, Kind::Key, 0, true},
    {&T::AlbumTitle, Type::Text, Kind::Text},
    {&T::Title, Type::Text, Kind::Text, 38, true},
    {&T::Artist, Type::Text, Kind::Text, 38, true},
    {&T::RecordedAs, Type::Text, Kind::Text, 38},
    {&T::Position, Type::Numeric, Kind::Number, 3},
    {&T::Side, Type::Text, Kind::Text, 2},
    {&T::Minutes, Type::Numeric, Kind::Number, 3},
    {&T::Seconds, Type::Numeric, Kind::Number, 2},
    {&T::MusicBy, Type::Text, Kind::Text, 22},
    {&T::LyricsBy, Type::Text, Kind::Text, 22},
    {&T::Chart, Type::Numeric, Kind::Number, 3, false, kCharts},
    {&T::ChartDate, Type::Plain, Kind::Date, 10, false, kCharts},
    {&T::ChartWeek, Type::Numeric, Kind::Number, 2, false, kCharts},
    {&T::ChartYear, Type::Plain, Kind::Text, 2, false, kCharts},
    {&T::Soundex, Type::Text, Kind::Text},
    {&::Column::Common::Sound, Type::Plain, Kind::File},
    {&::Column::Common::Video, Type::Plain, Kind::File},
};

namespace Ar = ::Column::Artists;
const Column kArtists[] = {
    {&Ar::ID, Type::Counter, Kind::Key},
    {&Ar::Artist, Type::Text, Kind::Text, 38, true},
    {&Ar::AKA, Type::Text, Kind::Text, 38},
    {&Ar::PrimaryRole, Type::Text, Kind::Text, 20},
    {&Ar::PrimaryCategory, Type::Text, Kind::Text},
    {&Ar::Definition, Type::Text, Kind::Text, 20},
    {&Ar::Soundex, Type::Text, Kind::Text},
    {&Ar::Photo, Type::Plain, Kind::File},
};

const Column kCategories[] = {
    {&::Column::Categories::Category, Type::Text, Kind::Text, 20, true},
};

const Column kMedium[] = {
    {&::Column::Medium::Medium, Type::Text, Kind::Text, 20, true},
    {&::Column::Medium::Code, Type::Text, Kind::Text, 5, true},
};

namespace L = ::Column::Loans;
const Column kLoans[] = {
    {&L::Album, Type::Integer, Kind::Key, 0, true},
    {&L::Borrower, Type::Text, Kind::Text, 18, true},
    {&L::LoanDate, Type::Plain, Kind::Date},
    {&L::ExpectedBack, Type::Plain, Kind::Date},
};

// Every notes table is the same but for its owner's key.
namespace N = ::Column::Notes;
std::array<Column, 5> notesOf(const QString *owner)
{
    return {{{owner, Type::Integer, Kind::Key, 0, true},
             {&N::Title, Type::Text, Kind::Text, 30, true},
             {&N::Note, Type::Plain, Kind::Long, 0, true},
             {&N::DateAdded, Type::Plain, Kind::Date},
             {&N::LastUpdate, Type::Plain, Kind::Date}}};
}
const std::array<Column, 5> kAlbumNotes = notesOf(&N::AlbumID);
const std::array<Column, 5> kArtistNotes = notesOf(&N::ArtistID);
const std::array<Column, 5> kLoanNotes = notesOf(&N::LoanID);

namespace M = ::Column::Musicians;
const Column kAlbumMusicians[] = {
    {&M::AlbumID, Type::Integer, Kind::Key, 0, true},
    {&M::Name, Type::Text, Kind::Text, 38, true},
    {&M::Instrument, Type::Text, Kind::Text, 38, true},
    {&M::Soundex, Type::Text, Kind::Text},
};
const Column kTrackMusicians[] = {
    {&M::TrackID, Type::Integer, Kind::Key, 0, true},
    {&M::Name, Type::Text, Kind::Text, 38, true},
    {&M::Instrument, Type::Text, Kind::Text, 38, true},
    {&M::Soundex, Type::Text, Kind::Text},
};

const Column kLyrics[] = {
    {&::Column::Lyrics::Track, Type::Integer, Kind::Key, 0, true},
    {&::Column::Lyrics::Lyrics, Type::Plain, Kind::Long, 0, true},
};

namespace R = ::Column::RateIncrease;
const Column kRateIncrease[] = {
    {&R::Date, Type::Plain, Kind::Date},
    {&R::Rate, Type::Plain, Kind::Text},
    {&R::Increase, Type::Integer, Kind::Number},
};

namespace Rp = ::Column::Reports;
const Column kReports[] = {
    {&Rp::ID, Type::Plain, Kind::Text},
    {&Rp::Name, Type::Text, Kind::Text},
    {&Rp::Description, Type::Text, Kind::Text},
    {&Rp::Filename, Type::Plain, Kind::File},
};

namespace W = ::Column::wtblMusicians;
const Column kWorkTable[] = {
    {&W::Track, Type::Text, Kind::Text},
    {&W::Album, Type::Text, Kind::Text},
    {&W::Medium, Type::Text, Kind::Text},
    {&W::Artist, Type::Text, Kind::Text},
};

const Schema::Table kCatalog[] = {
    {&::Table::Albums, kAlbums, Schema::First, &A::Title, &A::Soundex},
    {&::Table::Tracks, kTracks, Schema::First, &T::Title, &T::Soundex},
    {&::Table::Artists, kArtists, Schema::First, &Ar::Artist, &Ar::Soundex},
    {&::Table::Categories, kCategories},
    {&::Table::Medium, kMedium},
    {&::Table::Loans, kLoans},
    {&::Table::AlbumNotes, kAlbumNotes},
    {&::Table::ArtistNotes, kArtistNotes},
    {&::Table::LoanNotes, kLoanNotes},
    {&::Table::AlbumMusicians, kAlbumMusicians, Schema::First, &M::Name, &M::Soundex},
    {&::Table::TrackMusicians, kTrackMusicians, Schema::First, &M::Name, &M::Soundex},
    {&::Table::Lyrics, kLyrics},
    {&::Table::RateIncrease, kRateIncrease},
    {&::Table::Reports, kReports},
    {&::Table::wtblMusicians, kWorkTable, kCharts},
};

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
};

const Column kQuiz[] = {
    {&QuizCol::ID, Type::Counter, Kind::Key},
    {&QuizCol::Question, Type::Plain, Kind::Long, 0, true},
    {&QuizCol::Answer1, Type::Plain, Kind::Text, 40, true},
    {&QuizCol::Answer2, Type::Plain, Kind::Text, 40, true},
    {&QuizCol::Answer3, Type::Plain, Kind::Text, 40, true},
    {&QuizCol::Answer4, Type::Plain, Kind::Text, 40, true},
    {&QuizCol::Winner, Type::Integer, Kind::Number},
    {&QuizCol::Used, Type::Flag, Kind::Flag},
};

const Column kScores[] = {
    {&ScoreCol::ID, Type::Counter, Kind::Key},       {&ScoreCol::Name, Type::Plain, Kind::Text},
    {&ScoreCol::Score, Type::Integer, Kind::Number}, {&ScoreCol::Correct, Type::Integer, Kind::Number},
    {&ScoreCol::Award, Type::Plain, Kind::Text},     {&ScoreCol::Date, Type::Plain, Kind::Date},
};

const Schema::Table kQuizFile[] = {
    {&QuizTable::Quiz, kQuiz},
    {&QuizTable::Scores, kScores},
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

} // namespace

namespace Schema {

std::span<const Table> catalog() { return kCatalog; }
std::span<const Index> catalogIndexes() { return kCatalogIndexes; }
std::span<const Table> quiz() { return kQuizFile; }
std::span<const Index> quizIndexes() { return kQuizIndexes; }

const Table *table(const QString &name)
{
    for (const std::span<const Table> file : {catalog(), quiz()})
        for (const Table &t : file)
            if (*t.name == name)
                return &t;
    return nullptr;
}

const Column *column(const QString &tableName, const QString &name)
{
    const Table *t = table(tableName);
    if (!t)
        return nullptr;
    const auto found = std::find_if(t->columns.begin(), t->columns.end(),
                                    [&](const Column &c) { return *c.name == name; });
    return found == t->columns.end() ? nullptr : &*found;
}

QStringList columnsOf(const Index &index)
{
    QStringList names;
    for (const QString *c : index.columns)
        if (c)
            names << *c;
    return names;
}

QList<QStringList> orderedReads(const QString &tableName)
{
    QList<QStringList> orders;
    if (const Table *t = table(tableName))
        for (const Column &c : t->columns)
            if (qstrcmp(c.type, Type::Counter) == 0)
                orders << QStringList{*c.name};
    for (const Index &index : catalogIndexes())
        if (*index.table == tableName)
            orders << columnsOf(index);
    return orders;
}

int sinceOf(const Index &index)
{
    const Table *t = table(*index.table);
    int since = t ? t->since : First;
    for (const QString &name : columnsOf(index))
        if (const Column *c = column(*index.table, name))
            since = std::max(since, c->since);
    return since;
}

QString createTable(const Table &t)
{
    QStringList columns;
    for (const Column &c : t.columns)
        columns << *c.name + QLatin1Char(' ') + QLatin1String(c.type);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(*t.name, columns.join(QStringLiteral(", ")));
}

QString addColumn(const Table &t, const Column &c)
{
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(*t.name, *c.name, QLatin1String(c.type));
}

QString createIndex(const Index &index)
{
    return QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
        .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), quoted(index.name), *index.table,
             columnsOf(index).join(QStringLiteral(", ")));
}

} // namespace Schema
