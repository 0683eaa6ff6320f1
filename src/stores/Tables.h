#pragma once

#include <QString>

// The catalogue's tables, each name written here once: the stores build their statements
// on these, and the windows name with them the tables they show and follow.
namespace Table {
inline const QString Albums = QStringLiteral("Albums");
inline const QString Tracks = QStringLiteral("Tracks");
inline const QString Artists = QStringLiteral("Artists");
inline const QString Categories = QStringLiteral("Categories");
inline const QString Medium = QStringLiteral("Medium");
inline const QString Loans = QStringLiteral("Loans");
inline const QString AlbumNotes = QStringLiteral("AlbumNotes");
inline const QString ArtistNotes = QStringLiteral("ArtistNotes");
inline const QString LoanNotes = QStringLiteral("LoanNotes");
inline const QString AlbumMusicians = QStringLiteral("AlbumMusicians");
inline const QString TrackMusicians = QStringLiteral("TrackMusicians");
inline const QString Lyrics = QStringLiteral("Lyrics");
inline const QString RateIncrease = QStringLiteral("RateIncrease");
inline const QString Reports = QStringLiteral("Reports");
inline const QString wtblMusicians = QStringLiteral("wtblMusicians");
} // namespace Table

// The quiz file's two tables.
namespace QuizTable {
inline const QString Quiz = QStringLiteral("Quiz");
inline const QString Scores = QStringLiteral("Scores");
} // namespace QuizTable

// The columns of the quiz file's questions.
namespace QuizCol {
inline const QString ID = QStringLiteral("ID");
inline const QString Question = QStringLiteral("Question");
inline const QString Winner = QStringLiteral("Winner");
inline const QString Used = QStringLiteral("Used");
// The answers in their positions, 1 to 4.
inline const QString Answer1 = QStringLiteral("Answer1");
inline const QString Answer2 = QStringLiteral("Answer2");
inline const QString Answer3 = QStringLiteral("Answer3");
inline const QString Answer4 = QStringLiteral("Answer4");
} // namespace QuizCol

// The columns of the quiz file's top ten.
namespace ScoreCol {
inline const QString ID = QStringLiteral("ID");
inline const QString Name = QStringLiteral("Name");
inline const QString Score = QStringLiteral("Score");
inline const QString Correct = QStringLiteral("Correct");
inline const QString Award = QStringLiteral("Award");
inline const QString Date = QStringLiteral("Date");
} // namespace ScoreCol

// The columns of the tables, by table: the stores write their statements with them, and a
// record window's field table binds its fields to them.
namespace Column {
namespace Albums {
inline const QString ID = QStringLiteral("ID");
inline const QString Title = QStringLiteral("Title");
inline const QString Artist = QStringLiteral("Artist");
inline const QString ArtistID = QStringLiteral("ArtistID");
inline const QString Category = QStringLiteral("Category");
inline const QString Medium = QStringLiteral("Medium");
inline const QString CatalogNumber = QStringLiteral("CatalogNumber");
inline const QString Label = QStringLiteral("Label");
inline const QString PurchaseDate = QStringLiteral("PurchaseDate");
inline const QString PurchasePrice = QStringLiteral("PurchasePrice");
inline const QString ReplacementCost = QStringLiteral("ReplacementCost");
inline const QString YearReleased = QStringLiteral("YearReleased");
inline const QString CountryReleased = QStringLiteral("CountryReleased");
inline const QString Location = QStringLiteral("Location");
inline const QString Condition = QStringLiteral("Condition");
inline const QString Rating = QStringLiteral("Rating");
inline const QString Producer = QStringLiteral("Producer");
inline const QString Engineer = QStringLiteral("Engineer");
inline const QString Chart = QStringLiteral("Chart");
inline const QString ChartDate = QStringLiteral("ChartDate");
inline const QString ChartWeek = QStringLiteral("ChartWeek");
inline const QString ChartYear = QStringLiteral("ChartYear");
inline const QString Soundex = QStringLiteral("Soundex");
inline const QString Loan = QStringLiteral("Loan");
inline const QString Photo = QStringLiteral("Photo");
inline const QString Sound = QStringLiteral("Sound");
inline const QString Video = QStringLiteral("Video");
} // namespace Albums
namespace Artists {
inline const QString ID = QStringLiteral("ID");
inline const QString Artist = QStringLiteral("Artist");
inline const QString AKA = QStringLiteral("AKA");
inline const QString PrimaryRole = QStringLiteral("PrimaryRole");
inline const QString PrimaryCategory = QStringLiteral("PrimaryCategory");
inline const QString Definition = QStringLiteral("Definition");
inline const QString Soundex = QStringLiteral("Soundex");
inline const QString Photo = QStringLiteral("Photo");
} // namespace Artists
// Every notes table has them: album, artist and loan notes alike.
namespace Notes {
inline const QString Title = QStringLiteral("Title");
inline const QString Note = QStringLiteral("Note");
inline const QString DateAdded = QStringLiteral("DateAdded");
inline const QString LastUpdate = QStringLiteral("LastUpdate");
// The owner's key, one column for each kind of owner; a loan's notes carry its album's ID.
inline const QString AlbumID = QStringLiteral("AlbumID");
inline const QString ArtistID = QStringLiteral("ArtistID");
inline const QString LoanID = QStringLiteral("LoanID");
} // namespace Notes
namespace Lyrics {
inline const QString Track = QStringLiteral("Track");
inline const QString Lyrics = QStringLiteral("Lyrics");
} // namespace Lyrics
namespace Tracks {
inline const QString ID = QStringLiteral("ID");
inline const QString Album = QStringLiteral("Album");
// The track's copy of its album's title.
inline const QString AlbumTitle = QStringLiteral("AlbumTitle");
inline const QString Title = QStringLiteral("Title");
inline const QString Artist = QStringLiteral("Artist");
inline const QString RecordedAs = QStringLiteral("RecordedAs");
inline const QString Position = QStringLiteral("Position");
inline const QString Side = QStringLiteral("Side");
inline const QString Minutes = QStringLiteral("Minutes");
inline const QString Seconds = QStringLiteral("Seconds");
inline const QString MusicBy = QStringLiteral("MusicBy");
inline const QString LyricsBy = QStringLiteral("LyricsBy");
inline const QString Chart = QStringLiteral("Chart");
inline const QString ChartDate = QStringLiteral("ChartDate");
inline const QString ChartWeek = QStringLiteral("ChartWeek");
inline const QString ChartYear = QStringLiteral("ChartYear");
inline const QString Soundex = QStringLiteral("Soundex");
} // namespace Tracks
// What albums, artists and tracks have alike: each is kept by its ID, and keeps each kind of
// attached file in a column of the same name.
namespace Common {
inline const QString ID = QStringLiteral("ID");
inline const QString Photo = QStringLiteral("Photo");
inline const QString Sound = QStringLiteral("Sound");
inline const QString Video = QStringLiteral("Video");
} // namespace Common
namespace Loans {
// The lent album's ID: a loan has no number of its own.
inline const QString Album = QStringLiteral("Album");
inline const QString Borrower = QStringLiteral("Borrower");
inline const QString LoanDate = QStringLiteral("LoanDate");
inline const QString ExpectedBack = QStringLiteral("ExpectedBack");
} // namespace Loans
// The album and the track musicians alike.
namespace Musicians {
inline const QString AlbumID = QStringLiteral("AlbumID");
inline const QString TrackID = QStringLiteral("TrackID");
inline const QString Name = QStringLiteral("Name");
inline const QString Instrument = QStringLiteral("Instrument");
inline const QString Soundex = QStringLiteral("Soundex");
} // namespace Musicians
namespace Categories {
inline const QString Category = QStringLiteral("Category");
} // namespace Categories
namespace Medium {
// The description ("Compact Disc") beside its code ("CD").
inline const QString Medium = QStringLiteral("Medium");
inline const QString Code = QStringLiteral("Code");
} // namespace Medium
namespace Reports {
inline const QString ID = QStringLiteral("ID");
inline const QString Name = QStringLiteral("Name");
inline const QString Description = QStringLiteral("Description");
// The report's template, without its folder or ending.
inline const QString Filename = QStringLiteral("filename");
} // namespace Reports
namespace RateIncrease {
inline const QString Date = QStringLiteral("Date");
inline const QString Rate = QStringLiteral("Rate");
inline const QString Increase = QStringLiteral("Increase");
} // namespace RateIncrease
// The musician view's work table.
namespace wtblMusicians {
inline const QString Track = QStringLiteral("Track");
inline const QString Album = QStringLiteral("Album");
inline const QString Medium = QStringLiteral("Medium");
inline const QString Artist = QStringLiteral("Artist");
} // namespace wtblMusicians
// The row id SQLite keeps for every row: a table without a key of its own (the lists, the
// notes, the musicians, the loans, the lyrics) finds its rows by it.
inline const QString Rowid = QStringLiteral("rowid");
} // namespace Column
