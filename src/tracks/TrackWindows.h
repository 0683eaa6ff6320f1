#pragma once

#include "TrackRecords.h"

#include <QStringList>

#include <optional>

class CatalogChanges;
class Form;

// Makes the windows of this part known by name to the window run time.
void RegisterTrackWindows();

// The main window's menus and toolbar brought up to date for the window, when it is the
// one in front: its state may change while it stands behind another (another window's
// write reached it), and the menus serve the window in front only.
void ReportStateIfActive(Form *window);

// The track a window hangs on, as stored now (none once it is gone), when the notice may
// concern it (the track's row changed, or one of the tables named); nothing when it does
// not, or when the catalogue cannot be read for now (what the window shows then stays
// until the next write).
Lookup<TrackStore::Heading> TrackAfterChanges(const CatalogChanges &changes, const QString &trackId,
                                              const QStringList &tables);
