#pragma once

#include <QString>

// Catalogues as earlier versions of the program, or other tools, left them. The first
// layout (no chart fields, no musician work table, no reports) is made from the description
// (TestFolder::makeCatalog at Schema::First); the others are scripts run on a file made at
// the current layout.
namespace OlderLayouts {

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
