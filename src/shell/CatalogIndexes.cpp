#include "CatalogIndexes.h"

#include "stores/LayoutStore.h"

bool CatalogIndexesMissing(const Database &db)
{
    // When the file's layout cannot be read (the file locked or damaged) none counts as
    // lacking: nothing is built on a guess.
    const Result<LayoutParts> lacking = LayoutStore(db).missing();
    return lacking && !lacking->builtAtOpen().isEmpty();
}

void AddCatalogIndexes(const Database &db)
{
    // A failure (a file that cannot be written) is no error: the catalogue works without
    // the indexes.
    static_cast<void>(LayoutStore(db).addIndexesBuiltAtOpen());
}
