#pragma once

#include "platform/db/Result.h"

#include <QString>

class Database;

// The album rules that need no window: what Delete asks, and whether the catalogue can
// take new albums at all.
namespace AlbumRules {

// The question before an album and everything on it is deleted. An album by the artist
// "various" (exactly so, lower case) is asked about as one by various artists.
QString deleteQuestion(const QString &title, const QString &artist);

// A new album names a medium, a category and an artist, each chosen from its table, so
// each of those tables must hold a row first: the ones that hold none.
struct Missing
{
    bool medium = false;
    bool category = false;
    bool artist = false;
};
// A table another program removed counts as empty: the album window could not choose
// from it either. One that cannot be read now gives the engine's error.
Result<Missing> missingChoices(const Database &db);
// What the user is told when albums may not be added; empty when they may.
QString addRefusal(const Missing &missing);

} // namespace AlbumRules
