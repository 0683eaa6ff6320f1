#pragma once

#include <QString>

// Writes a synthetic catalogue with the spread of a real collection: a few artists with
// hundreds of albums and thousands with a handful, categories and labels used unevenly,
// about a third of the track titles shared with other tracks (standards, covers, the
// one-word titles every collection repeats), chart entries on a minority of albums and
// tracks, credits on some tracks, musicians, notes and loans, with the sound-alike codes
// and the indexes the program keeps. The same settings always give the same file.
struct CatalogGenerator
{
    int albums = 100000;
    int tracksPerAlbum = 10;
    // The spread at 100,000 albums; the artist counts scale with the albums.
    int artistsPer100Albums = 12;
    int biggestArtistPer100000Albums = 966;
    int categories = 300;
    int labels = 500;
    int sharedTitlePercent = 35;

    int artists() const;
    int biggestArtistAlbums() const;

    // Builds the file at path, made from the description of the catalogue's layout; false on
    // failure.
    bool write(const QString &path) const;
};
