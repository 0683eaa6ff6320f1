#pragma once

#include "ListStore.h"
#include "Schema.h"

// The layout of a catalogue against the one the description gives: what a file made by an
// earlier version lacks, known by what it has (a file records no version), brought up to
// the current layout in place; and the indexes made as a file opens.
class LayoutStore
{
public:
    explicit LayoutStore(Database db) : m_db(std::move(db)) {}

    // The layouts after the first whose tables, columns or indexes made with their tables
    // the file lacks, oldest first (none: it has the current layout). A file that cannot be
    // read gives the engine's error, never a lack: nothing is added on a guess.
    [[nodiscard]] Result<QList<int>> missingLayouts() const;

    // Whether the catalogue has the current layout and its report list holds a row. One that
    // cannot be read is not current, and the upgrade's own writes fail on the same lock.
    bool isCurrent() const;

    enum class Upgrade { NotNeeded, Updated };
    // For each layout the file lacks: the tables it lacks, the columns it lacks (one that is
    // there keeps its declaration), the indexes made with that layout's tables, and the
    // indexes a file gets as it opens over the columns just added; then the report list
    // filled with `reports` when it holds no row. One transaction, the layout read again
    // before it commits, so a change that cannot be made leaves the file as it was and gives
    // back the engine's error.
    [[nodiscard]] Result<Upgrade> upgrade(const QList<ListStore::Report> &reports) const;

    // The table's columns as the file has them (none: it has no such table).
    [[nodiscard]] Result<QStringList> columnsOf(const QString &table) const;
    // The names of the file's indexes.
    [[nodiscard]] Result<QStringList> indexes() const;
    // Whether the table has every column the index covers; false when it cannot be read.
    bool allows(const Schema::Index &index) const;
    [[nodiscard]] Outcome addIndex(const Schema::Index &index) const;

    // The sound-alike code of every row of each table that keeps one, made from the row's
    // name as a window saving the row makes it: for rows a script wrote. A table the file
    // lacks is passed over.
    [[nodiscard]] Outcome fillSoundex() const;

private:
    [[nodiscard]] Outcome addLayout(int layout, QStringList *added) const;

    Database m_db;
};
