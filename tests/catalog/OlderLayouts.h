#pragma once

#include "stores/LayoutStore.h"

#include <QString>
#include <QStringList>

#include <algorithm>

// Catalogues as earlier versions of the program, or other tools, left them: made from the
// description at an earlier layout (TestFolder::makeCatalog at Schema::First), or made at
// the current layout and then run through a script that takes parts of it away.
namespace OlderLayouts {

// What a layout brought, as the description gives it: its tables, the fields it gave the
// tables there before it, and the indexes over any of them (a later index over them too: a
// file cannot keep it without them).
inline LayoutParts broughtBy(int layout)
{
    LayoutParts brought;
    for (const Schema::Table &table : Schema::catalog()) {
        if (table.since == layout)
            brought.tables << &table;
        else if (table.since < layout)
            for (const Schema::Column &column : table.columns)
                if (column.since == layout)
                    brought.columns << LayoutParts::Column{&table, &column};
    }
    for (const Schema::Index &index : Schema::catalogIndexes()) {
        const auto isBrought = [&](const Schema::Column *column) {
            return brought.columns.contains(LayoutParts::Column{index.table, column});
        };
        if (brought.tables.contains(index.table) || std::any_of(index.columns.begin(), index.columns.end(), isBrought))
            brought.indexes << &index;
    }
    return brought;
}

// The script that takes from a catalogue made at the current layout what that layout
// brought: the file is then as the layout before it left it, but for what later layouts
// brought, which it keeps. What it lacks, and what an update adds to it, is that layout's
// alone, whatever layouts come after it.
inline QString without(int layout)
{
    const LayoutParts brought = broughtBy(layout);
    QStringList script;
    // The indexes first: the engine drops no field an index is over. The file holds only
    // the indexes made with the tables.
    for (const Schema::Index *index : brought.indexes)
        script << QStringLiteral("DROP INDEX IF EXISTS %1").arg(QLatin1String(index->name));
    for (const LayoutParts::Column &c : brought.columns)
        script << QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(*c.table, *c.column);
    for (const Schema::Table *table : brought.tables)
        script << QStringLiteral("DROP TABLE %1").arg(*table);
    return script.join(u';') + u';';
}

// What a catalogue without what the chart layout brought (above) lacks, as the program
// names it.
inline const QString kChartsLack = QStringLiteral(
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
