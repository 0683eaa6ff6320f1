#include "CatalogIndexes.h"

#include "stores/LayoutStore.h"

#include <vector>

namespace {

// The indexes made as the file opens that it lacks and its columns allow: an older layout
// lacks some columns (the chart fields before an upgrade), and an index over them is not
// the file's to have yet. When the file's indexes cannot be read (the file locked or
// damaged) none counts as lacking: nothing is built on a guess.
std::vector<const Schema::Index *> missing(const Database &db)
{
    const LayoutStore layout(db);
    const Result<QStringList> there = layout.indexes();
    if (!there)
        return {};
    std::vector<const Schema::Index *> absent;
    for (const Schema::Index &index : Schema::catalogIndexes())
        if (index.built == Schema::Built::AtOpen && !there->contains(QLatin1String(index.name), Qt::CaseInsensitive)
            && layout.allows(index))
            absent.push_back(&index);
    return absent;
}

} // namespace

bool CatalogIndexesMissing(const Database &db) { return !missing(db).empty(); }

int AddCatalogIndexes(const Database &db)
{
    const LayoutStore layout(db);
    int added = 0;
    for (const Schema::Index *index : missing(db)) {
        // A failure (a file that cannot be written) is no error: the catalogue works
        // without the index.
        if (layout.addIndex(*index))
            ++added;
    }
    return added;
}
