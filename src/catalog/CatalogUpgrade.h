#pragma once

#include "platform/db/Database.h"

#include <QString>

// Bringing a catalogue made by an earlier version up to the current layout: the chart
// fields of Albums and Tracks, the musician view's work table and the four standard
// reports of an empty report list.
namespace CatalogUpgrade {

// Whether the catalogue has the current layout: each of the five probes opens and the
// report list holds a row.
bool isCurrent(const Database &db);

// The four standard reports, added to the report list (made when the catalogue has none);
// a new catalogue gets them as an upgraded one does. Runs inside the caller's transaction.
Outcome addStandardReports(const Database &db);

enum class Upgrade { NotNeeded, Updated };
// All changes run in one transaction and the probes run again before it commits, so a
// change that cannot be made leaves the file as it was and gives back the engine's error.
Result<Upgrade> UpgradeCatalog(const Database &db);

} // namespace CatalogUpgrade
