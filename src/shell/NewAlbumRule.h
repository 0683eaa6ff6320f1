#pragma once

#include <QString>

class Database;

// Whether the catalogue can take new albums: an album names a medium, a category and an
// artist, each chosen from its table, so each of those tables must hold a row first. The
// main window asks before it opens the album window.
namespace NewAlbumRule {

// The tables a new album chooses from that hold no row.
struct Missing
{
    bool medium = false;
    bool category = false;
    bool artist = false;
};

// A table that cannot be read (one another program removed) counts as empty: the album
// window could not choose from it either.
Missing missing(const Database &db);

// What the user is told when albums may not be added; empty when they may.
QString refusal(const Missing &missing);

} // namespace NewAlbumRule
