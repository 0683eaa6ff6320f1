#pragma once

#include "stores/LayoutStore.h"

// Bringing a catalogue up to the whole layout: the tables, columns and indexes of the
// description it lacks, whether an earlier version made it without them (the chart fields
// of Albums and Tracks, the musician view's work table) or another tool took them away, the
// columns worked out from other rows filled from them, and the four standard reports of an
// empty report list.
namespace CatalogUpgrade {

// Whether the catalogue has every table, column and index of the description and the
// report list holds a row.
inline bool isCurrent(const Database &db) { return LayoutStore(db).isCurrent(); }

// All changes run in one transaction and the layout is read again before it commits, so a
// change that cannot be made leaves the file as it was and gives back the engine's error.
// What was added (nothing: the catalogue needed nothing).
[[nodiscard]] inline Result<LayoutParts> UpgradeCatalog(const Database &db) { return LayoutStore(db).upgrade(); }

} // namespace CatalogUpgrade
