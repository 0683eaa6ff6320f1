#pragma once

class Database;

// The indexes the windows' orders, filters and look-ups rely on, beyond those every
// catalogue was made with (the description lists them as made at opening): each grid sort
// key, the find window's loan lists and the sound-alike lists in their order. Catalogues
// made before they existed get them when they are opened, and only once they have passed
// the catalogue check; adding an index changes no row. Only indexes over columns the file
// has are added: an older layout lacks the chart fields until an upgrade adds them, with
// their indexes. A file that cannot be
// written (read only) keeps what it has and is still used: the queries run as before,
// only slower.
void AddCatalogIndexes(const Database &db);
// Whether any of those indexes that the file's columns allow is missing from it.
bool CatalogIndexesMissing(const Database &db);
