#pragma once

#include "Tables.h"

#include <QString>
#include <QStringList>

#include <array>
#include <span>

// The catalogue's and the quiz file's layout, each column described once: how the engine
// declares it, what a value of it is, how long a typed one may be, whether a record needs
// it, and the layout it came in. Update Database adds from it what an older file lacks, the
// record windows take their fields' lengths and kinds from it, the indexes made as a file
// opens are listed in it, and data/catalog.sql is held to it by a test.
namespace Schema {

// The layouts, oldest first. A file records none: its layout is known by what it has.
enum Layout : int {
    First = 1,
    Charts = 2, // the chart fields of albums and tracks, and the musician view's work table
    Current = Charts,
};

// What a value of the column is, beyond how the engine keeps it.
enum class Kind {
    Key,    // the row's own ID, or the ID of the record it belongs to
    Text,   // words typed on one line
    Number, // a whole number typed in figures
    Money,  // figures with a decimal point
    Date,   // ISO text, so that SQL sorts it right
    Year,   // a year of release, four figures
    Flag,   // 0 or 1, never empty
    Long,   // a text of many lines: a note, a song's lyrics, a quiz question
    File,   // the path of an attached file
};

// The declarations as the template writes them.
namespace Type {
inline constexpr const char *Counter = "INTEGER PRIMARY KEY AUTOINCREMENT"; // never reuses a deleted row's ID
inline constexpr const char *Text = "TEXT COLLATE NOCASE";                  // "abba" finds "ABBA"
inline constexpr const char *Plain = "TEXT";                                // compared as it stands
inline constexpr const char *Integer = "INTEGER";
inline constexpr const char *Numeric = "NUMERIC";
inline constexpr const char *Flag = "INTEGER NOT NULL DEFAULT 0";
} // namespace Type

struct Column
{
    const QString *name;
    const char *type;
    Kind kind;
    int length = 0;         // the most characters a window takes typed (0: no limit of its own)
    bool mandatory = false; // a record is not saved without it
    int since = First;
};

struct Table
{
    const QString *name;
    std::span<const Column> columns;
    int since = First;
    const QString *soundexFrom = nullptr; // the column its Soundex code is made from (none: no code)
    const QString *soundexIn = nullptr;   // the column that keeps that code
};

enum class Built {
    WithTable, // part of the layout: the file is not current without it
    AtOpen,    // made as the file opens (a sort or search reads in its order); a file that
               // cannot be written works without it
};

struct Index
{
    const char *name;
    const QString *table;
    std::array<const QString *, 3> columns; // in order; the unused ones are null
    bool unique = false;
    Built built = Built::WithTable;
};

std::span<const Table> catalog();
std::span<const Index> catalogIndexes();
std::span<const Table> quiz();
std::span<const Index> quizIndexes();

// The table of that name in the catalogue or the quiz file (null: none).
const Table *table(const QString &name);
// The column of that table (null: none).
const Column *column(const QString &table, const QString &name);
QStringList columnsOf(const Index &);
// The orders the catalogue reads a table's rows in without sorting them: the columns of each
// of its indexes, and its counter (the table's own order).
QList<QStringList> orderedReads(const QString &table);
// The layout an index came in: the latest of its table's and its columns'.
int sinceOf(const Index &);

// The statements that make what the description says, as the template makes it.
QString createTable(const Table &);
QString addColumn(const Table &, const Column &);
QString createIndex(const Index &);

} // namespace Schema
