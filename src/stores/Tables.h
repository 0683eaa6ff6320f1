#pragma once

#include "Schema.h"

// The catalogue's and the quiz file's tables and columns, each described here once: a
// table's columns are the ones described with it below, in the order they are written.
// The stores build their statements on these names, the windows name with them the tables
// they show and follow and the fields they bind; the template, the sample catalogue and the
// default quiz are made from these descriptions, and Update Database adds what an older
// catalogue lacks of them. Every file is made with the tables in this order; a column that
// came after the first layout names the layout it came in.

namespace Schema {
// The layouts after the first, oldest first.
enum Layout : int {
    Charts = 2, // the chart fields of albums and tracks, and the musician view's work table
};
} // namespace Schema

namespace Table {
inline const Schema::Table Albums{Schema::File::Catalog, "Albums"};
inline const Schema::Table Tracks{Schema::File::Catalog, "Tracks"};
inline const Schema::Table Artists{Schema::File::Catalog, "Artists"};
inline const Schema::Table Categories{Schema::File::Catalog, "Categories"};
inline const Schema::Table Medium{Schema::File::Catalog, "Medium"};
inline const Schema::Table Loans{Schema::File::Catalog, "Loans"};
inline const Schema::Table AlbumNotes{Schema::File::Catalog, "AlbumNotes"};
inline const Schema::Table ArtistNotes{Schema::File::Catalog, "ArtistNotes"};
inline const Schema::Table LoanNotes{Schema::File::Catalog, "LoanNotes"};
inline const Schema::Table AlbumMusicians{Schema::File::Catalog, "AlbumMusicians"};
inline const Schema::Table TrackMusicians{Schema::File::Catalog, "TrackMusicians"};
inline const Schema::Table Lyrics{Schema::File::Catalog, "Lyrics"};
inline const Schema::Table RateIncrease{Schema::File::Catalog, "RateIncrease"};
inline const Schema::Table Reports{Schema::File::Catalog, "Reports"};
inline const Schema::Table wtblMusicians{Schema::File::Catalog, "wtblMusicians", Schema::Charts};
} // namespace Table

// The quiz file's two tables.
namespace QuizTable {
inline const Schema::Table Quiz{Schema::File::Quiz, "Quiz"};
inline const Schema::Table Scores{Schema::File::Quiz, "Scores"};
} // namespace QuizTable

// The columns of the tables, by table: the stores write their statements with them, and a
// record window's field table binds its fields to them.
namespace Column {
using Schema::captioned;
using Schema::Kind;
using Schema::soundexOf;
namespace Type = Schema::Type;

// What albums, artists and tracks have alike: each is kept by its ID, and keeps each kind of
// attached file in a column of the same name (the files come last, below).
namespace Common {
inline const Schema::Column ID{{&Table::Albums, &Table::Tracks, &Table::Artists}, "ID", {Type::Counter, Kind::Key}};
} // namespace Common

namespace Albums {
inline constexpr const Schema::Column &ID = Common::ID;
inline const Schema::Column Title{Table::Albums, "Title", {Type::Text, Kind::Text, 35, true}};
inline const Schema::Column Artist{Table::Albums, "Artist", {Type::Text, Kind::Text, 38, true}};
// The artist's ID, beside the copy of the artist's name below.
inline QString ArtistIDFromName();
inline const Schema::Column ArtistID{Table::Albums, "ArtistID",
                                     Schema::workedOut({Type::Integer, Kind::Key}, &ArtistIDFromName)};
inline const Schema::Column Category{Table::Albums, "Category", {Type::Text, Kind::Text, 35, true}};
inline const Schema::Column Medium{Table::Albums, "Medium", {Type::Text, Kind::Text, 35, true}};
inline const Schema::Column CatalogNumber{Table::Albums, "CatalogNumber", {Type::Text, Kind::Text, 15}};
inline const Schema::Column Label{Table::Albums, "Label", {Type::Text, Kind::Text, 25}};
inline const Schema::Column PurchaseDate{Table::Albums, "PurchaseDate", {Type::Plain, Kind::Date, 35}};
inline const Schema::Column PurchasePrice{Table::Albums, "PurchasePrice", {Type::Numeric, Kind::Money, 6}};
inline const Schema::Column ReplacementCost{Table::Albums, "ReplacementCost", {Type::Numeric, Kind::Money, 6}};
inline const Schema::Column YearReleased{Table::Albums, "YearReleased", {Type::Numeric, Kind::Year, 4}};
inline const Schema::Column CountryReleased{Table::Albums, "CountryReleased", {Type::Text, Kind::Text, 20}};
inline const Schema::Column Location{Table::Albums, "Location", {Type::Text, Kind::Text, 35}};
inline const Schema::Column Condition{Table::Albums, "Condition", {Type::Text, Kind::Text, 12}};
inline const Schema::Column Rating{Table::Albums, "Rating", {Type::Text, Kind::Text, 12}};
inline const Schema::Column Producer{Table::Albums, "Producer", {Type::Text, Kind::Text, 22}};
inline const Schema::Column Engineer{Table::Albums, "Engineer", {Type::Text, Kind::Text, 22}};
inline const Schema::Column Chart{Table::Albums, "Chart", {Type::Numeric, Kind::Number, 3, false, Schema::Charts}};
inline const Schema::Column ChartDate{Table::Albums, "ChartDate", {Type::Plain, Kind::Date, 10, false, Schema::Charts}};
inline const Schema::Column ChartWeek{
    Table::Albums, "ChartWeek", {Type::Numeric, Kind::Number, 2, false, Schema::Charts}};
inline const Schema::Column ChartYear{Table::Albums, "ChartYear", {Type::Plain, Kind::Text, 2, false, Schema::Charts}};
inline const Schema::Column Soundex{Table::Albums, "Soundex", soundexOf(Title)};
// Set while the loans hold a row of the album.
inline QString LoanFromLoans();
inline const Schema::Column Loan{Table::Albums, "Loan", Schema::workedOut({Type::Flag, Kind::Flag}, &LoanFromLoans)};
// An album's line in a list of every album to choose from, "Title (Artist: Name - ID: 12)"
// (an empty title or artist adds nothing), compared whatever the case: the list keeps its
// lines in that order, which an index of its own reads.
inline QString ListLine()
{
    return QStringLiteral("(ifnull(%1, '') || ' (Artist: ' || ifnull(%2, '') || ' - ID: ' || %3 || ')') COLLATE NOCASE")
        .arg(Title, Artist, ID);
}
} // namespace Albums

namespace Tracks {
inline constexpr const Schema::Column &ID = Common::ID;
inline const Schema::Column Album{Table::Tracks, "Album", {Type::Integer, Kind::Key, 0, true}};
// The track's copy of its album's title.
inline QString AlbumTitleFromAlbum();
inline const Schema::Column AlbumTitle{Table::Tracks, "AlbumTitle",
                                       Schema::workedOut({Type::Text, Kind::Text}, &AlbumTitleFromAlbum)};
inline const Schema::Column Title{Table::Tracks, "Title", {Type::Text, Kind::Text, 38, true}};
inline const Schema::Column Artist{Table::Tracks, "Artist", {Type::Text, Kind::Text, 38, true}};
inline const Schema::Column RecordedAs{Table::Tracks, "RecordedAs", {Type::Text, Kind::Text, 38}};
inline const Schema::Column Position{Table::Tracks, "Position", {Type::Numeric, Kind::Number, 3}};
inline const Schema::Column Side{Table::Tracks, "Side", {Type::Text, Kind::Text, 2}};
inline const Schema::Column Minutes{Table::Tracks, "Minutes", {Type::Numeric, Kind::Number, 3}};
inline const Schema::Column Seconds{Table::Tracks, "Seconds", {Type::Numeric, Kind::Number, 2}};
inline const Schema::Column MusicBy{Table::Tracks, "MusicBy", {Type::Text, Kind::Text, 22}};
inline const Schema::Column LyricsBy{Table::Tracks, "LyricsBy", {Type::Text, Kind::Text, 22}};
inline const Schema::Column Chart{Table::Tracks, "Chart", {Type::Numeric, Kind::Number, 3, false, Schema::Charts}};
inline const Schema::Column ChartDate{Table::Tracks, "ChartDate", {Type::Plain, Kind::Date, 10, false, Schema::Charts}};
inline const Schema::Column ChartWeek{
    Table::Tracks, "ChartWeek", {Type::Numeric, Kind::Number, 2, false, Schema::Charts}};
inline const Schema::Column ChartYear{Table::Tracks, "ChartYear", {Type::Plain, Kind::Text, 2, false, Schema::Charts}};
inline const Schema::Column Soundex{Table::Tracks, "Soundex", soundexOf(Title)};
} // namespace Tracks

namespace Artists {
inline constexpr const Schema::Column &ID = Common::ID;
inline const Schema::Column Artist{Table::Artists, "Artist", {Type::Text, Kind::Text, 38, true}};
inline const Schema::Column AKA{Table::Artists, "AKA", {Type::Text, Kind::Text, 38}};
inline const Schema::Column PrimaryRole{Table::Artists, "PrimaryRole",
                                        captioned({Type::Text, Kind::Text, 20}, "Primary Role")};
inline const Schema::Column PrimaryCategory{Table::Artists, "PrimaryCategory", {Type::Text, Kind::Text}};
inline const Schema::Column Definition{Table::Artists, "Definition", {Type::Text, Kind::Text, 20}};
inline const Schema::Column Soundex{Table::Artists, "Soundex", soundexOf(Artist)};
} // namespace Artists

namespace Common {
inline const Schema::Column Photo{{&Table::Albums, &Table::Artists}, "Photo", {Type::Plain, Kind::File}};
inline const Schema::Column Sound{{&Table::Albums, &Table::Tracks}, "Sound", {Type::Plain, Kind::File}};
inline const Schema::Column Video{{&Table::Albums, &Table::Tracks}, "Video", {Type::Plain, Kind::File}};
} // namespace Common

namespace Categories {
inline const Schema::Column Category{Table::Categories, "Category", {Type::Text, Kind::Text, 20, true}};
} // namespace Categories

namespace Medium {
// The description ("Compact Disc") beside its code ("CD").
inline const Schema::Column Medium{Table::Medium, "Medium", {Type::Text, Kind::Text, 20, true}};
inline const Schema::Column Code{Table::Medium, "Code", {Type::Text, Kind::Text, 5, true}};
} // namespace Medium

namespace Loans {
// The lent album's ID: a loan has no number of its own.
inline const Schema::Column Album{Table::Loans, "Album", {Type::Integer, Kind::Key, 0, true}};
inline const Schema::Column Borrower{Table::Loans, "Borrower", {Type::Text, Kind::Text, 18, true}};
inline const Schema::Column LoanDate{Table::Loans, "LoanDate", {Type::Plain, Kind::Date}};
inline const Schema::Column ExpectedBack{Table::Loans, "ExpectedBack", {Type::Plain, Kind::Date}};
} // namespace Loans

// How the copies and the loan flag follow from the rows they copy, for a row of their table.
inline QString Albums::ArtistIDFromName()
{
    return QStringLiteral("(SELECT %1.%2 FROM %1 WHERE %1.%3 = %4.%5)")
        .arg(Table::Artists, Artists::ID, Artists::Artist, Table::Albums, Albums::Artist);
}
inline QString Albums::LoanFromLoans()
{
    return QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %1.%2 = %3.%4)")
        .arg(Table::Loans, Loans::Album, Table::Albums, Albums::ID);
}
inline QString Tracks::AlbumTitleFromAlbum()
{
    return QStringLiteral("(SELECT %1.%2 FROM %1 WHERE %1.%3 = %4.%5)")
        .arg(Table::Albums, Albums::Title, Albums::ID, Table::Tracks, Tracks::Album);
}

// Every notes table is the same but for its owner's key, which comes first.
namespace Notes {
// The owner's key, one column for each kind of owner; a loan's notes carry its album's ID.
inline const Schema::Column AlbumID{Table::AlbumNotes, "AlbumID", {Type::Integer, Kind::Key, 0, true}};
inline const Schema::Column ArtistID{Table::ArtistNotes, "ArtistID", {Type::Integer, Kind::Key, 0, true}};
inline const Schema::Column LoanID{Table::LoanNotes, "LoanID", {Type::Integer, Kind::Key, 0, true}};
inline const std::array<const Schema::Table *, 3> EveryTable{&Table::AlbumNotes, &Table::ArtistNotes,
                                                             &Table::LoanNotes};
inline const Schema::Column Title{EveryTable, "Title", {Type::Text, Kind::Text, 30, true}};
inline const Schema::Column Note{EveryTable, "Note", {Type::Plain, Kind::Long, 0, true}};
inline const Schema::Column DateAdded{EveryTable, "DateAdded", {Type::Plain, Kind::Date}};
inline const Schema::Column LastUpdate{EveryTable, "LastUpdate", {Type::Plain, Kind::Date}};
} // namespace Notes

// The album and the track musicians alike, but for the owner's key, which comes first.
namespace Musicians {
inline const Schema::Column AlbumID{Table::AlbumMusicians, "AlbumID", {Type::Integer, Kind::Key, 0, true}};
inline const Schema::Column TrackID{Table::TrackMusicians, "TrackID", {Type::Integer, Kind::Key, 0, true}};
inline const Schema::Column Name{
    {&Table::AlbumMusicians, &Table::TrackMusicians}, "Name", {Type::Text, Kind::Text, 38, true}};
inline const Schema::Column Instrument{
    {&Table::AlbumMusicians, &Table::TrackMusicians}, "Instrument", {Type::Text, Kind::Text, 38, true}};
inline const Schema::Column Soundex{{&Table::AlbumMusicians, &Table::TrackMusicians}, "Soundex", soundexOf(Name)};
} // namespace Musicians

namespace Lyrics {
inline const Schema::Column Track{Table::Lyrics, "Track", {Type::Integer, Kind::Key, 0, true}};
inline const Schema::Column Lyrics{Table::Lyrics, "Lyrics", {Type::Plain, Kind::Long, 0, true}};
} // namespace Lyrics

namespace RateIncrease {
inline const Schema::Column Date{Table::RateIncrease, "Date", {Type::Plain, Kind::Date}};
inline const Schema::Column Rate{Table::RateIncrease, "Rate", {Type::Plain, Kind::Text}};
inline const Schema::Column Increase{Table::RateIncrease, "Increase", {Type::Integer, Kind::Number}};
} // namespace RateIncrease

namespace Reports {
inline const Schema::Column ID{Table::Reports, "ID", {Type::Plain, Kind::Text}};
inline const Schema::Column Name{Table::Reports, "Name", {Type::Text, Kind::Text}};
inline const Schema::Column Description{Table::Reports, "Description", {Type::Text, Kind::Text}};
// The report's template, without its folder or ending.
inline const Schema::Column Filename{Table::Reports, "filename", {Type::Plain, Kind::File}};
} // namespace Reports

// The musician view's work table.
namespace wtblMusicians {
inline const Schema::Column Track{Table::wtblMusicians, "Track", {Type::Text, Kind::Text}};
inline const Schema::Column Album{Table::wtblMusicians, "Album", {Type::Text, Kind::Text}};
inline const Schema::Column Medium{Table::wtblMusicians, "Medium", {Type::Text, Kind::Text}};
inline const Schema::Column Artist{Table::wtblMusicians, "Artist", {Type::Text, Kind::Text}};
} // namespace wtblMusicians

// The row id SQLite keeps for every row: a table without a key of its own (the lists, the
// notes, the musicians, the loans, the lyrics) finds its rows by it.
inline const QString Rowid = QStringLiteral("rowid");
} // namespace Column

// The columns of the quiz file's questions.
namespace QuizCol {
using Schema::Kind;
namespace Type = Schema::Type;
inline const Schema::Column ID{QuizTable::Quiz, "ID", {Type::Counter, Kind::Key}};
inline const Schema::Column Question{QuizTable::Quiz, "Question", {Type::Plain, Kind::Long, 0, true}};
// The answers in their positions, 1 to 4.
inline const Schema::Column Answer1{QuizTable::Quiz, "Answer1", {Type::Plain, Kind::Text, 40, true}};
inline const Schema::Column Answer2{QuizTable::Quiz, "Answer2", {Type::Plain, Kind::Text, 40, true}};
inline const Schema::Column Answer3{QuizTable::Quiz, "Answer3", {Type::Plain, Kind::Text, 40, true}};
inline const Schema::Column Answer4{QuizTable::Quiz, "Answer4", {Type::Plain, Kind::Text, 40, true}};
inline const Schema::Column Winner{QuizTable::Quiz, "Winner", {Type::Integer, Kind::Number}};
inline const Schema::Column Used{QuizTable::Quiz, "Used", {Type::Flag, Kind::Flag}};
} // namespace QuizCol

// The columns of the quiz file's top ten.
namespace ScoreCol {
using Schema::Kind;
namespace Type = Schema::Type;
inline const Schema::Column ID{QuizTable::Scores, "ID", {Type::Counter, Kind::Key}};
inline const Schema::Column Name{QuizTable::Scores, "Name", {Type::Plain, Kind::Text}};
inline const Schema::Column Score{QuizTable::Scores, "Score", {Type::Integer, Kind::Number}};
inline const Schema::Column Correct{QuizTable::Scores, "Correct", {Type::Integer, Kind::Number}};
inline const Schema::Column Award{QuizTable::Scores, "Award", {Type::Plain, Kind::Text}};
inline const Schema::Column Date{QuizTable::Scores, "Date", {Type::Plain, Kind::Date}};
} // namespace ScoreCol

// The indexes of each file, its tables' and columns' beside them: the engine keeps them
// with the file, or the program makes them as the file opens (`Built::AtOpen`).
namespace Index {
namespace A = ::Column::Albums;
namespace T = ::Column::Tracks;
namespace Ar = ::Column::Artists;
namespace L = ::Column::Loans;
namespace N = ::Column::Notes;
namespace M = ::Column::Musicians;

inline const Schema::Index Catalog[] = {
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
    {"AlbumsByArtist", &::Table::Albums, {&A::Artist}, false, Schema::Built::AtOpen},
    {"AlbumsByCategory", &::Table::Albums, {&A::Category}, false, Schema::Built::AtOpen},
    {"AlbumsByChart", &::Table::Albums, {&A::Chart}, false, Schema::Built::AtOpen},
    {"AlbumsByChartDate", &::Table::Albums, {&A::ChartDate}, false, Schema::Built::AtOpen},
    {"AlbumsByMedium", &::Table::Albums, {&A::Medium}, false, Schema::Built::AtOpen},
    {"AlbumsByRating", &::Table::Albums, {&A::Rating}, false, Schema::Built::AtOpen},
    {"AlbumsByReplacementCost", &::Table::Albums, {&A::ReplacementCost}, false, Schema::Built::AtOpen},
    {"AlbumsByYearReleased", &::Table::Albums, {&A::YearReleased}, false, Schema::Built::AtOpen},
    {"AlbumsByLoanTitle", &::Table::Albums, {&A::Loan, &A::Title}, false, Schema::Built::AtOpen},
    {"AlbumsBySoundexTitle", &::Table::Albums, {&A::Soundex, &A::Title}, false, Schema::Built::AtOpen},
    {"TracksByTrackArtist", &::Table::Tracks, {&T::Artist}, false, Schema::Built::AtOpen},
    {"TracksByChart", &::Table::Tracks, {&T::Chart}, false, Schema::Built::AtOpen},
    {"TracksByChartDate", &::Table::Tracks, {&T::ChartDate}, false, Schema::Built::AtOpen},
    {"TracksByAlbumTitle", &::Table::Tracks, {&T::AlbumTitle}, false, Schema::Built::AtOpen},
    {"TracksByRecordedAs", &::Table::Tracks, {&T::RecordedAs}, false, Schema::Built::AtOpen},
    {"TracksByMusicBy", &::Table::Tracks, {&T::MusicBy}, false, Schema::Built::AtOpen},
    {"TracksByLyricsBy", &::Table::Tracks, {&T::LyricsBy}, false, Schema::Built::AtOpen},
    {"TracksBySoundexTitle", &::Table::Tracks, {&T::Soundex, &T::Title}, false, Schema::Built::AtOpen},
    // The inlay track chooser lists every album in the order of its line, a screen at a time.
    // The ID after the line orders nothing (the line holds it) but keeps the index from
    // looking the narrowest of the table's to the engine, which counts the rows along the
    // narrowest: the line's index is several times as large as a number's.
    {"AlbumsByLine", &::Table::Albums, {&A::ID}, false, Schema::Built::AtOpen, &A::ListLine},
};

// The game opens the question table through this index by name and seeks on it.
inline const Schema::Index Quiz[] = {
    {"ID", &QuizTable::Quiz, {&QuizCol::ID}},
};
} // namespace Index

// The rows a catalogue starts with whatever its owner chooses: the four standard reports,
// each naming its template.
namespace Seed {
namespace R = ::Column::Reports;
inline const Schema::Seed Catalog[] = {
    {&::Table::Reports,
     {&R::ID, &R::Name, &R::Description, &R::Filename},
     {
         {"1", "Albums - All", "General Albums Report - All Albums", "albums"},
         {"2", "Albums With Tracks", "General Albums (all) with Tracks", "albumandtracks"},
         {"3", "Artists", "General Artists Report (All Artists)", "artists"},
         {"4", "Tracks", "General Tracks Report - (All Tracks)", "tracks"},
     },
     "the four standard reports"},
};
} // namespace Seed

// What makes a file a catalogue, or a quiz file: the albums, tracks and artists with the
// columns that key and name their rows, and the musicians of tracks by which the file
// dialogs know a catalogue; the questions and the names on the score board. What an earlier
// version did not make (the chart fields, the musician view's work table) is none of it.
namespace Essential {
inline const Schema::Essential Catalog[] = {
    {&::Table::Albums, {&::Column::Albums::ID, &::Column::Albums::Title}},
    {&::Table::Tracks, {&::Column::Tracks::ID, &::Column::Tracks::Title}},
    {&::Table::Artists, {&::Column::Artists::ID, &::Column::Artists::Artist}},
    {&::Table::TrackMusicians, {&::Column::Musicians::Name, &::Column::Musicians::Instrument}},
};
inline const Schema::Essential Quiz[] = {
    {&QuizTable::Quiz, {}},
    {&QuizTable::Scores, {&ScoreCol::Name}},
};
} // namespace Essential
