#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

// The kinds of description the catalogue's and the quiz file's layout is written in (the
// tables and columns themselves are described in Tables.h, each once): how the engine
// declares a column, what a value of it is, how long a typed one may be, whether a record
// needs it, and the layout it came in. The template, the sample catalogue, the default quiz
// and every file a test makes are made from it, Update Database adds from it what an older
// file lacks, the record windows take their fields' lengths and kinds from it, and the
// indexes made as a file opens are listed in it.
namespace Schema {

// The first layout. Those after it are named where the tables, columns and indexes they
// brought are described (Tables.h); a file records none: its layout is known by what it has.
inline constexpr int First = 1;

// What a value of the column is, beyond how the engine keeps it.
enum class Kind {
    Key,    // the row's own ID, or the ID of the record it belongs to
    Text,   // words typed on one line
    Number, // a whole number typed in figures
    Money,  // figures with a decimal point
    Date,   // ISO text, so that SQL sorts it right
    Year,   // a year, four figures
    Flag,   // 0 or 1, never empty
    Long,   // a text of many lines: a note, a song's lyrics, a quiz question
    File,   // the path of an attached file
};

// The declarations as the files are made with them.
namespace Type {
inline constexpr const char *Counter = "INTEGER PRIMARY KEY AUTOINCREMENT"; // never reuses a deleted row's ID
inline constexpr const char *Text = "TEXT COLLATE NOCASE";                  // "abba" finds "ABBA"
inline constexpr const char *Plain = "TEXT";                                // compared as it stands
inline constexpr const char *Integer = "INTEGER";
inline constexpr const char *Numeric = "NUMERIC";
inline constexpr const char *Flag = "INTEGER NOT NULL DEFAULT 0";
} // namespace Type

// The files the program keeps, each made of its own tables.
enum class File { Catalog, Quiz };

class Table;
class Column;

// Descriptions in the order they were written, each read as the description itself. Only a
// description adds to a list: a table to its file's, a column to its tables'.
template<typename T> class Listed
{
public:
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T *;
        using reference = const T &;

        Iterator() = default;
        explicit Iterator(typename std::vector<const T *>::const_iterator at) : m_at(at) {}
        const T &operator*() const { return **m_at; }
        const T *operator->() const { return *m_at; }
        Iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        Iterator operator++(int)
        {
            const Iterator was = *this;
            ++m_at;
            return was;
        }
        bool operator==(const Iterator &) const = default;

    private:
        typename std::vector<const T *>::const_iterator m_at;
    };

    Iterator begin() const { return Iterator(m_items.begin()); }
    Iterator end() const { return Iterator(m_items.end()); }
    qsizetype size() const { return qsizetype(m_items.size()); }

private:
    friend class Table;
    friend class Column;
    void append(const T *item) { m_items.push_back(item); }

    std::vector<const T *> m_items;
};

// A table, described once: it reads as its name wherever a table is named (a statement, the
// tables a window follows), and its columns are the ones described with it, in the order
// they are written.
class Table : public QString
{
public:
    Table(File file, const char *name, int since = First);
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    const QString &name() const { return *this; }

    const int since;
    mutable Listed<Column> columns; // read-only to all but the columns that describe themselves in it
};

// What a column is beyond its name.
struct Described
{
    const char *type;
    Kind kind;
    int length = 0;         // the most characters a window takes typed (0: no limit of its own)
    bool mandatory = false; // a record is not saved without it
    int since = First;
    const Column *codeOf = nullptr; // the column whose sound-alike code it keeps (none: it keeps none)
    // Where the value follows from other rows of the file (an album's loan flag from the
    // loans): an SQL expression giving it for a row of the column's table. Null: the value
    // is typed, or is the column's sound-alike code of another (above).
    QString (*workedOut)() = nullptr;
    // What a window calls it: a field's caption, a grid's heading, a search item, where
    // they say no other (null: its name).
    const char *caption = nullptr;
};

// A column, described once, in the tables that have it: it reads as its name wherever a
// column is named (a statement, a window's field row, a grid's row), so the name the stores
// and windows use is the one its description gives. Its `length` is the typed length of its
// values; the name's own length is `size()`.
class Column : public QString, public Described
{
public:
    Column(const Table &in, const char *name, const Described &described) : Column({&in}, name, described) {}
    // One description held by several tables (every notes table has a title), in the place
    // it is written among each one's columns.
    Column(std::span<const Table *const> in, const char *name, const Described &described);
    Column(std::initializer_list<const Table *> in, const char *name, const Described &described)
        : Column(std::span<const Table *const>(in.begin(), in.size()), name, described)
    {}
    Column(const Column &) = delete;
    Column &operator=(const Column &) = delete;

    const QString &name() const { return *this; }
    QString caption() const { return Described::caption ? QString::fromUtf8(Described::caption) : name(); }
    using Described::length;
};

// A column that keeps the sound-alike code of another, made from it as a row is saved.
constexpr Described soundexOf(const Column &name) { return {Type::Text, Kind::Text, 0, false, First, &name}; }
// A column whose value the program works out from other rows as it writes them.
constexpr Described workedOut(Described described, QString (*from)())
{
    described.workedOut = from;
    return described;
}

// A column a window calls otherwise than by its name ("Primary Role").
constexpr Described captioned(Described described, const char *caption)
{
    described.caption = caption;
    return described;
}

enum class Built {
    WithTable, // part of the layout: the file is not current without it
    AtOpen,    // made as the file opens (a sort or search reads in its order); a file that
               // cannot be written works without it
};

struct Index
{
    const char *name;
    const Table *table;
    std::array<const Column *, 3> columns; // in order; the unused ones are null
    bool unique = false;
    Built built = Built::WithTable;
    // An index whose key begins with an expression of columns every layout has, the columns
    // above following it: the expression, as an ORDER BY that reads along the index writes
    // it (null: the key is the columns alone).
    QString (*expression)() = nullptr;
};

// Rows a table is given while it holds none: as a catalogue is made, and by the update of
// one whose table is empty.
struct Seed
{
    const Table *table;
    std::vector<const Column *> columns;
    std::vector<std::vector<const char *>> rows; // each one's values in the order of `columns`
    const char *told;                            // as the user is told of them
};

// What a file must hold to be taken for one of its kind at all: a table, with the columns of
// it named (none: the table alone). A file without it is refused whole; one that lacks only
// other parts of the layout is used, and told what it lacks.
struct Essential
{
    const Table *table;
    std::array<const Column *, 2> columns; // the unused ones are null
};

const Listed<Table> &catalog();
std::span<const Index> catalogIndexes();
const Listed<Table> &tables(File);
std::span<const Index> indexes(File);
std::span<const Seed> seeds(File);
std::span<const Essential> essentials(File);

// The table of that name in the catalogue or the quiz file (null: none).
const Table *table(const QString &name);
// The column of that table (null: none).
const Column *column(const QString &table, const QString &name);
QStringList columnsOf(const Index &);
// What an index orders the rows by: its expression, if it has one, then its columns.
QStringList keyOf(const Index &);
// The orders the catalogue reads a table's rows in without sorting them: the key of each of
// its indexes, and its counter (the table's own order).
QList<QStringList> orderedReads(const QString &table);
// The layout an index came in: the latest of its table's and its columns'.
int sinceOf(const Index &);
// The current layout: the latest that a table, column or index is described as coming in.
int current();

// The statements that make what the description says. A table made at an earlier layout
// lacks the columns that came after it.
QString createTable(const Table &, int layout = current());
QString addColumn(const Table &, const Column &);
QString createIndex(const Index &);
// The expression that works a column's value out for a row of its table from what the file
// holds (its sound-alike code through the program's own function, registered on the
// connection as RegisterSoundexFunction does); empty when it is no column worked out.
QString workedOutValue(const Column &);

} // namespace Schema
