/*
 * Keeps the lists that table and column descriptions add themselves to as they are constructed,
 * and turns those descriptions into SQL. A Table appends itself to its file's list and a Column
 * appends itself to each of its tables, so a table's columns come in the order they are written.
 * Lookups by name search the catalogue first, then the quiz file. current() is the latest `since`
 * of any table, column or index. createTable, addColumn and createIndex give the statements that
 * make a layout or bring an older file up to it.
 */
#include "Schema.h"

#include "SqlFunctions.h"
#include "Tables.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// A name as SQL may take it bare, or quoted where it is also a word of the language.
QString quoted(const char *name)
{
    // Only the name "ID" is quoted; every other name is returned as it stands.
    const QString text = QString::fromLatin1(name);
    return text == QLatin1String("ID") ? QLatin1Char('"') + text + QLatin1Char('"') : text;
}

// Where every description is kept: made at the first one, as the program starts, before any
// of them is read.
Schema::Listed<Schema::Table> &tablesOf(Schema::File file)
{
    // Function-local statics are built on the first call, so a table described during another
    // source file's static initialisation still finds its list already made.
    static Schema::Listed<Schema::Table> catalogTables;
    static Schema::Listed<Schema::Table> quizTables;
    return file == Schema::File::Catalog ? catalogTables : quizTables;
}

} // namespace

namespace Schema {

Table::Table(File file, const char *named, int layout) : QString(QString::fromLatin1(named)), since(layout)
{
    // The list keeps this pointer; copying is deleted, so each description has one address for the
    // list to hold.
    tablesOf(file).append(this);
}

Column::Column(std::span<const Table *const> in, const char *named, const Described &described)
    : QString(QString::fromLatin1(named)), Described(described)
{
    // columns is mutable, which is what lets a column append itself to a table it sees only as
    // const.
    for (const Table *table : in)
        table->columns.append(this);
}

const Listed<Table> &tables(File file) { return tablesOf(file); }
std::span<const Index> indexes(File file)
{
    return file == File::Catalog ? std::span<const Index>(::Index::Catalog) : std::span<const Index>(::Index::Quiz);
}
std::span<const Seed> seeds(File file)
{
    // The quiz file has no seed rows, so it gets an empty span.
    return file == File::Catalog ? std::span<const Seed>(::Seed::Catalog) : std::span<const Seed>();
}
std::span<const Essential> essentials(File file)
{
    return file == File::Catalog ? std::span<const Essential>(::Essential::Catalog)
                                 : std::span<const Essential>(::Essential::Quiz);
}
const Listed<Table> &catalog() { return tables(File::Catalog); }
std::span<const Index> catalogIndexes() { return indexes(File::Catalog); }

const Table *table(const QString &name)
{
    // The catalogue is searched first, so a name found in both files gives the catalogue's table.
    // The comparison is QString equality, which is case-sensitive.
    for (const File file : {File::Catalog, File::Quiz})
        for (const Table &t : tables(file))
            if (t == name)
                return &t;
    return nullptr;
}

const Column *column(const QString &tableName, const QString &name)
{
    if (const Table *t = table(tableName))
        for (const Column &c : t->columns)
            if (c == name)
                return &c;
    return nullptr;
}

QStringList columnsOf(const Index &index)
{
    QStringList names;
    // Unused slots of the three-column array are null and are skipped.
    for (const Column *c : index.columns)
        if (c)
            names << *c;
    return names;
}

QStringList keyOf(const Index &index)
{
    // For example, an index with an expression e and the columns Artist, null, null gives {e,
    // Artist}.
    return index.expression ? QStringList{index.expression()} + columnsOf(index) : columnsOf(index);
}

QList<QStringList> orderedReads(const QString &tableName)
{
    QList<QStringList> orders;
    if (const Table *t = table(tableName))
        for (const Column &c : t->columns)
            if (qstrcmp(c.type, Type::Counter) == 0)
                orders << QStringList{c};
    // Only the catalogue's indexes are looked at here.
    for (const Index &index : catalogIndexes())
        if (*index.table == tableName)
            orders << keyOf(index);
    return orders;
}

int sinceOf(const Index &index)
{
    // For example, a table from layout 1 with an indexed column from layout 3 gives 3.
    int since = index.table->since;
    for (const Column *c : index.columns)
        if (c)
            since = std::max(since, c->since);
    return since;
}

int current()
{
    // Starting at First means no later description still gives layout 1.
    int latest = First;
    for (const File file : {File::Catalog, File::Quiz}) {
        for (const Table &table : tables(file)) {
            latest = std::max(latest, table.since);
            for (const Column &column : table.columns)
                latest = std::max(latest, column.since);
        }
        for (const Index &index : indexes(file))
            latest = std::max(latest, sinceOf(index));
    }
    return latest;
}

QString createTable(const Table &t, int layout)
{
    // One column to a line, the declarations lined up: the file keeps this text, and any
    // SQLite tool shows it as the table's layout.
    qsizetype width = 0;
    // With the columns ID and Title the width is 5, so each name is padded to 6 characters before
    // its type.
    for (const Column &c : t.columns)
        width = std::max(width, c.size());
    QStringList columns;
    for (const Column &c : t.columns)
        if (c.since <= layout)
            columns << QStringLiteral("    ") + c.leftJustified(width + 1) + QLatin1String(c.type);
    return QStringLiteral("CREATE TABLE %1 (\n%2\n)").arg(t, columns.join(QStringLiteral(",\n")));
}

QString addColumn(const Table &t, const Column &c)
{
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(t, c, QLatin1String(c.type));
}

QString createIndex(const Index &index)
{
    // IF NOT EXISTS lets the same statement run on every open without failing on an index the file
    // already has.
    return QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
        .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), quoted(index.name), *index.table,
             keyOf(index).join(QStringLiteral(", ")));
}

QString workedOutValue(const Column &c)
{
    // A sound-alike column's value is the program's soundex function applied to the column it
    // codes.
    if (c.codeOf)
        return QStringLiteral("%1(%2)").arg(QLatin1String(SoundexFunction), *c.codeOf);
    return c.workedOut ? c.workedOut() : QString();
}

} // namespace Schema
