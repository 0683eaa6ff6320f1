#pragma once

#include "Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Result.h"

#include <QList>

// Parts of a file's layout as the description gives them: what a catalogue or a quiz file
// lacks, or what an update gave it, each in the description's order.
struct LayoutParts
{
    struct Column
    {
        const Schema::Table *table;
        const Schema::Column *column;
        bool operator==(const Column &) const = default;
    };
    explicit LayoutParts(Schema::File of = Schema::File::Catalog) : file(of) {}

    Schema::File file;
    QList<const Schema::Table *> tables;
    QList<Column> columns; // of the tables the file has
    QList<const Schema::Index *> indexes;
    // What an update gave beside them: the rows of the seeded tables it found empty, and,
    // of the columns it added, those whose values it worked out from the rows the file holds.
    QList<const Schema::Seed *> seeded;
    QList<Column> filled;

    bool isEmpty() const { return tables.isEmpty() && columns.isEmpty() && indexes.isEmpty() && seeded.isEmpty(); }
    // The earliest layout any of the tables, columns and indexes came in (the current one:
    // none).
    int since() const;

    // What a file is told it lacks as it opens: the tables, the columns and the indexes of
    // its layout; the indexes made as it opens are none of it (they are made, or the file
    // works without them).
    LayoutParts layout() const;
    // What it lacks of what makes a file one of its kind (Schema::essentials): a file that
    // lacks any of it is refused whole.
    LayoutParts essentials() const;
    // What it lacks of the parts a window or a command reads and writes (`used`: tables
    // used whole, and columns of others): a table it lacks that they use or use a column
    // of, and a column it lacks of a table they use whole, or that they use. No index: a
    // read goes without one.
    LayoutParts touching(const LayoutParts &used) const;
    // The indexes made as a file opens that it lacks and whose columns it has: an older
    // layout lacks some columns (the chart fields before an update), and an index over them
    // is not the file's to have yet.
    QList<const Schema::Index *> builtAtOpen() const;
};

// The layout of a catalogue or a quiz file against the one the description gives: what the
// file lacks, known by what it has (a file records no version), whichever version or tool
// left it out, brought up to the whole layout in place; the files made from the
// description; and the indexes made as a catalogue opens. This is the one place that works
// out what a file lacks: opening, the kind of a file, Update Database, Repair Quiz, a new
// catalogue and the indexes made at opening each take their part of `missing()`.
class LayoutStore
{
public:
    explicit LayoutStore(Database db, Schema::File file = Schema::File::Catalog) : m_db(std::move(db)), m_file(file) {}

    // The tables, the columns of the tables it has, and the indexes of the description the
    // file lacks (none: it has the whole layout). A file that cannot be read gives the
    // engine's error, never a lack: nothing is added on a guess.
    [[nodiscard]] Result<LayoutParts> missing() const;

    // Whether the file has the whole layout and each seeded table holds a row. One that
    // cannot be read is not current, and the upgrade's own writes fail on the same lock.
    bool isCurrent() const;

    // Every table, column and index the file lacks (a column that is there keeps its
    // declaration, every row is kept), each column worked out from other rows filled from
    // the rows the file holds as the program would have written it, then the seed rows of
    // each seeded table that holds none: one transaction, the layout read again before it
    // commits, so a change that cannot be made leaves the file as it was and gives back the
    // engine's error. What was added; nothing when the file lacked nothing.
    [[nodiscard]] Result<LayoutParts> upgrade() const;

    // Every table of the file's description at that layout, with the indexes that are part
    // of it, on a file that has none: how the template, the sample catalogue, the default
    // quiz and the tests' own files (an earlier layout's among them) are made. No rows; all
    // or nothing.
    [[nodiscard]] Outcome create(int layout = Schema::current()) const;

    // Every column worked out from other rows, worked out for every row, as a window saving
    // the row works it out: for rows a script wrote. A table the file lacks is passed over.
    [[nodiscard]] Outcome fillWorkedOut() const;

    // The indexes made as the file opens (LayoutParts::builtAtOpen), each made on its own:
    // one that cannot be made keeps none of the others from being made. The first failure.
    [[nodiscard]] Outcome addIndexesBuiltAtOpen() const;

private:
    [[nodiscard]] Result<QStringList> columnsOf(const QString &table) const;
    // The seeded tables that hold no row, or that the file lacks.
    [[nodiscard]] Result<QList<const Schema::Seed *>> unseeded() const;
    [[nodiscard]] Outcome add(const LayoutParts &parts, int layout = Schema::current()) const;
    [[nodiscard]] Outcome addIndex(const Schema::Index &index) const;
    [[nodiscard]] Outcome fill(const Schema::Table &table, const Schema::Column &column) const;
    [[nodiscard]] Outcome seed(const Schema::Seed &seed) const;

    Database m_db;
    Schema::File m_file;
};
