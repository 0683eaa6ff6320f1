#pragma once

#include "ListStore.h"
#include "Tables.h"

// What a catalogue lacks of the description, or what an update added to it: whole tables,
// columns of the tables it has, indexes, each in the description's order.
struct LayoutParts
{
    struct Column
    {
        const Schema::Table *table;
        const Schema::Column *column;
    };
    QList<const Schema::Table *> tables;
    QList<Column> columns;
    QList<const Schema::Index *> indexes;
    bool reports = false; // the standard reports, into a report list that held no row

    bool isEmpty() const { return tables.isEmpty() && columns.isEmpty() && indexes.isEmpty() && !reports; }
    // The earliest layout any of the tables, columns and indexes came in (Current: none).
    int since() const;
};

// The layout of a catalogue against the one the description gives: what the file lacks,
// known by what it has (a file records no version), whichever version or tool left it out,
// brought up to the whole layout in place; and the indexes made as a file opens.
class LayoutStore
{
public:
    explicit LayoutStore(Database db) : m_db(std::move(db)) {}

    // The tables, the columns of the tables it has, and the indexes of the description the
    // file lacks (none: it has the whole layout). A file that cannot be read gives the
    // engine's error, never a lack: nothing is added on a guess.
    [[nodiscard]] Result<LayoutParts> missing() const;

    // Whether the catalogue has the whole layout and its report list holds a row. One that
    // cannot be read is not current, and the upgrade's own writes fail on the same lock.
    bool isCurrent() const;

    // Every table, column and index the file lacks (a column that is there keeps its
    // declaration, every row is kept), then the report list filled with `reports` when it
    // holds no row: one transaction, the layout read again before it commits, so a change
    // that cannot be made leaves the file as it was and gives back the engine's error.
    // What was added; nothing when the file lacked nothing.
    [[nodiscard]] Result<LayoutParts> upgrade(const QList<ListStore::Report> &reports) const;

    // The table's columns as the file has them (none: it has no such table).
    [[nodiscard]] Result<QStringList> columnsOf(const QString &table) const;
    // The names of the file's indexes.
    [[nodiscard]] Result<QStringList> indexes() const;
    // Whether the table has every column the index covers; false when it cannot be read.
    bool allows(const Schema::Index &index) const;
    [[nodiscard]] Outcome addIndex(const Schema::Index &index) const;

    // Every table of the file's description, with the indexes that are part of its layout, on
    // a file that has none: how the template, the sample catalogue, the default quiz and the
    // tests' own files are made. All or nothing. A catalogue's indexes made at opening are
    // added as it opens (AddCatalogIndexes).
    [[nodiscard]] Outcome create(Schema::File file) const;

    // The sound-alike code of every row of each table that keeps one, made from the row's
    // name as a window saving the row makes it: for rows a script wrote. A table the file
    // lacks is passed over.
    [[nodiscard]] Outcome fillSoundex() const;

private:
    [[nodiscard]] Outcome add(const LayoutParts &parts) const;

    Database m_db;
};
