#pragma once

#include "stores/LayoutStore.h"

// Bringing a catalogue made by an earlier version up to the current layout: for each
// layout it lacks, the tables, columns and indexes the description says came with it (the
// chart fields of Albums and Tracks, the musician view's work table), and the four standard
// reports of an empty report list.
namespace CatalogUpgrade {

// The four standard reports, which a new catalogue gets as an upgraded one does.
const QList<ListStore::Report> &standardReports();

// Whether the catalogue has every layout's tables, columns and indexes and the report
// list holds a row.
inline bool isCurrent(const Database &db) { return LayoutStore(db).isCurrent(); }

using Upgrade = LayoutStore::Upgrade;
// All changes run in one transaction and the layout is read again before it commits, so a
// change that cannot be made leaves the file as it was and gives back the engine's error.
[[nodiscard]] inline Result<Upgrade> UpgradeCatalog(const Database &db)
{
    return LayoutStore(db).upgrade(standardReports());
}

} // namespace CatalogUpgrade
