#pragma once

#include <QString>

// Writes a synthetic catalogue: N albums of ten tracks each, an artist per ten albums,
// album and track musicians, album notes and a loan on every hundredth album, with the
// sound-alike codes and indexes of a real one.
struct CatalogGenerator
{
    int albums = 100000;
    int tracksPerAlbum = 10;

    // Builds the file at path from the catalogue schema in sqlDir; false on failure.
    bool write(const QString &path, const QString &sqlDir) const;
};
