#pragma once

#include <QStringList>
#include <QVariant>

class CatalogChanges;
class DataControl;
class TypeAheadCombo;

// A record window brought up to date after another window (or a routine) changed the
// catalogue under it.
namespace ShownRecord {

// Opens the data control's record set again, on the catalogue open now, and moves it back
// to the row with that ID. False when no such row is stored any more (or none was shown):
// the record set then stands on its first row, and the window shows no record.
bool reread(DataControl &data, const QVariant &id);

// Whether a browsing window reads its record again for a notice: another catalogue opened,
// the row it shows changed, or, while it shows none because its table was empty, a row of
// the table came. A window whose record was deleted waits for the user to move.
bool needsReread(const CatalogChanges &changes, const QString &table, const QVariant &shown, bool gone);

// The ID a window's reference label shows; no value when it shows none.
QVariant shownId(const QString &label);

// New entries for a list of a record being entered: what the user chose or typed stays
// its text, matched to an entry where one is equal to it.
void refill(TypeAheadCombo &list, const QStringList &entries);

} // namespace ShownRecord
