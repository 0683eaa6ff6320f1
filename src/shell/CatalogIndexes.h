#pragma once

class Database;

// The indexes the windows' orders, filters and look-ups rely on, beyond those every
// catalogue was made with: each grid sort key, the find window's loan lists and the
// sound-alike lists in their order. Catalogues made before they existed get them when
// they are opened; adding an index changes no row. A file that cannot be written (read
// only, or a column an older layout lacks) keeps what it has and is still used: the
// queries run as before, only slower. Returns how many indexes were added.
int AddCatalogIndexes(const Database &db);
// Whether any of those indexes is missing from the file.
bool CatalogIndexesMissing(const Database &db);
