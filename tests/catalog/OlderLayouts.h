#pragma once

#include <QString>

// Catalogues as earlier versions of the program left them, each a script run on a file made
// from the current layout.
namespace OlderLayouts {

// The first layout: no chart fields, no musician work table, no reports.
inline const QString kFirst = QStringLiteral(
    "ALTER TABLE Albums DROP COLUMN Chart; ALTER TABLE Albums DROP COLUMN ChartDate;"
    "ALTER TABLE Albums DROP COLUMN ChartWeek; ALTER TABLE Albums DROP COLUMN ChartYear;"
    "ALTER TABLE Tracks DROP COLUMN Chart; ALTER TABLE Tracks DROP COLUMN ChartDate;"
    "ALTER TABLE Tracks DROP COLUMN ChartWeek; ALTER TABLE Tracks DROP COLUMN ChartYear;"
    "DROP TABLE wtblMusicians;");

// An album's chart position kept with a declaration of its own, its chart date missing.
inline const QString kChartKeptItsDateMissing = QStringLiteral(
    "ALTER TABLE Albums DROP COLUMN Chart; ALTER TABLE Albums ADD COLUMN Chart VARCHAR(3);"
    "ALTER TABLE Albums DROP COLUMN ChartDate;");

// What the program says as it opens a catalogue of an older layout.
inline QString toldAtOpening(const QString &path)
{
    return QStringLiteral("This Catalog was created by an earlier version of SONDRILLA:\n") + path
           + QStringLiteral("\n\nIt has no place for the Chart details of Albums and Tracks: until it is updated, "
                            "the windows that show or record them (the Grids among them) cannot use it.\n"
                            "To update it, use File > Update Database.");
}

} // namespace OlderLayouts
