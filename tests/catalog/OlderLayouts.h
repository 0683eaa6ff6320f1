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
// What the first layout lacks, as the program names it.
inline const QString kFirstLacks = QStringLiteral(
    "the fields Chart, ChartDate, ChartWeek and ChartYear of the table Albums, the fields Chart, ChartDate, "
    "ChartWeek and ChartYear of the table Tracks and the table wtblMusicians");

// An album's chart position kept with a declaration of its own, its chart date missing.
inline const QString kChartKeptItsDateMissing = QStringLiteral(
    "ALTER TABLE Albums DROP COLUMN Chart; ALTER TABLE Albums ADD COLUMN Chart VARCHAR(3);"
    "ALTER TABLE Albums DROP COLUMN ChartDate;");

// What the program says as it opens a catalogue whose layout lacks something: made by an
// earlier version, or not, and then what it lacks (the lines between the path and the
// pointer to File > Update Database).
inline QString toldAtOpening(const QString &path, const QString &lacking, bool earlierVersion = true)
{
    return (earlierVersion ? QStringLiteral("This Catalog was created by an earlier version of SONDRILLA:\n")
                           : QStringLiteral("This Catalog lacks part of what every SONDRILLA Catalog holds:\n"))
           + path + QStringLiteral("\n\n") + lacking + QStringLiteral("\nTo update it, use File > Update Database.");
}

// The line that names the tables and fields a catalogue lacks.
inline QString placesLacking(const QString &what, bool one = false)
{
    return QStringLiteral("It lacks %1: until it is updated, the windows that show or record %2 cannot use this "
                          "Catalog.")
        .arg(what, one ? QStringLiteral("it") : QStringLiteral("them"));
}

} // namespace OlderLayouts
