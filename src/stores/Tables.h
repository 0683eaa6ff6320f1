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
