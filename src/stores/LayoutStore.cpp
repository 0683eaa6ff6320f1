/*
 * Compares an open catalogue with the layout Schema describes for its file, and makes what is
 * missing: tables, columns, indexes, and the rows a seeded table starts with. missing and unseeded
 * gather what is lacking into a LayoutParts. upgrade gathers it inside a transaction locked at its
 * start, picks out the added columns that must be worked out from other rows, adds everything
 * through add in a fixed order, and reads the file back before committing. create builds a new
 * file's whole layout up to a version; fillWorkedOut and addIndexesBuiltAtOpen repeat single steps
 * of that path.
 */
#include "LayoutStore.h"

#include "SqlFunctions.h"
#include "StoreRows.h"

#include "platform/db/Transaction.h"

#include <algorithm>

namespace {

// Compares pointers, so the column must be Schema's own object, as taken from a table's columns.
bool isAmong(const std::span<const Schema::Column *const> columns, const Schema::Column *column)
{
    return std::find(columns.begin(), columns.end(), column) != columns.end();
}

} // namespace

// Starts at Schema::current() and lowers the value to the earliest since of any part, so an empty
// set gives the current version. A missing column since 3 beside a table since 5 gives 3.
int LayoutParts::since() const
{
    int since = Schema::current();
    for (const Schema::Table *table : tables)
        since = std::min(since, table->since);
    for (const Column &c : columns)
        since = std::min(since, c.column->since);
    for (const Schema::Index *index : indexes)
        since = std::min(since, Schema::sinceOf(*index));
    return since;
}

// Keeps only what the layout itself is made of. Seeds and filled columns are dropped, and of the
// indexes only those built with their table remain.
LayoutParts LayoutParts::layout() const
{
    LayoutParts told = *this;
    told.seeded.clear();
    told.filled.clear();
    told.indexes.removeIf([](const Schema::Index *index) { return index->built != Schema::Built::WithTable; });
    return told;
}

// For each essential of the file, a missing table is kept whole and its columns are not looked at.
// Otherwise only the missing columns of that table that the essential names are kept. Indexes,
// seeds and filled columns are never carried over.
LayoutParts LayoutParts::essentials() const
{
    LayoutParts lacking{file};
    for (const Schema::Essential &essential : Schema::essentials(file)) {
        if (tables.contains(essential.table)) {
            lacking.tables << essential.table;
            continue;
        }
        for (const Column &c : columns)
            if (c.table == essential.table && isAmong(essential.columns, c.column))
                lacking.columns << c;
    }
    return lacking;
}

// A missing table is kept when used needs the table itself or any of its columns. A missing column
// is kept when used needs that column or its whole table. Indexes are not carried over.
LayoutParts LayoutParts::touching(const LayoutParts &used) const
{
    LayoutParts lacking{file};
    const auto usesColumnOf = [&](const Schema::Table *table) {
        return std::any_of(used.columns.begin(), used.columns.end(), [&](const Column &c) { return c.table == table; });
    };
    for (const Schema::Table *table : tables)
        if (used.tables.contains(table) || usesColumnOf(table))
            lacking.tables << table;
    for (const Column &c : columns)
        if (used.tables.contains(c.table) || used.columns.contains(c))
            lacking.columns << c;
    return lacking;
}

// An index built at open is kept only when neither its table nor any column it covers is among
// this set's missing parts, since its statement would name something the file lacks.
QList<const Schema::Index *> LayoutParts::builtAtOpen() const
{
    QList<const Schema::Index *> built;
    for (const Schema::Index *index : indexes) {
        const bool allowed = !tables.contains(index->table)
                             && std::none_of(columns.begin(), columns.end(), [&](const Column &c) {
                                    return c.table == index->table && isAmong(index->columns, c.column);
                                });
        if (index->built == Schema::Built::AtOpen && allowed)
            built << index;
    }
    return built;
}

// TableNotFound and TooFewParameters are both taken as the table being absent and give an empty
// list, which missing reads as a missing table. Any other error is passed on.
Result<QStringList> LayoutStore::columnsOf(const QString &table) const
{
    // Preparing the statement reads the layout only; no row is read, nothing written.
    const Result<QStringList> columns = m_db.columnsOf(QStringLiteral("SELECT * FROM ") + table);
    if (columns)
        return columns;
    const int why = columns.error().number;
    if (why == DbError::TableNotFound || why == DbError::TooFewParameters)
        return QStringList();
    return columns.error();
}

Result<LayoutParts> LayoutStore::missing() const
{
    LayoutParts lacking{m_file};
    // Columns match without regard to case, so a stored column named title matches the layout's
    // Title.
    for (const Schema::Table &table : Schema::tables(m_file)) {
        const Result<QStringList> present = columnsOf(table);
        if (!present)
            return present.error();
        if (present->isEmpty()) {
            lacking.tables << &table;
            continue;
        }
        for (const Schema::Column &column : table.columns)
            if (!present->contains(column, Qt::CaseInsensitive))
                lacking.columns << LayoutParts::Column{&table, &column};
    }
    // Index names are read from SQLite's sqlite_master and matched without regard to case. Only
    // the names are compared, not the columns each index covers.
    const Result<QStringList> there = StoreRows::texts(
        m_db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
    if (!there)
        return there.error();
    for (const Schema::Index &index : Schema::indexes(m_file))
        if (!there->contains(QLatin1String(index.name), Qt::CaseInsensitive))
            lacking.indexes << &index;
    return lacking;
}

Result<QList<const Schema::Seed *>> LayoutStore::unseeded() const
{
    QList<const Schema::Seed *> empty;
    // A seeded table is unseeded when it is absent or holds no row. A single row of any content is
    // enough to leave it alone, so seeds are not added to a table already in use.
    for (const Schema::Seed &seed : Schema::seeds(m_file)) {
        const Result<bool> there = m_db.tableExists(*seed.table);
        if (!there.ok())
            return there.error();
        const Result<bool> held = *there ? StoreRows::exists(
                                      m_db, QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(*seed.table))
                                         : Result<bool>(false);
        if (!held.ok())
            return held.error();
        if (!*held)
            empty << &seed;
    }
    return empty;
}

// Any read error counts as not current, which sends upgrade on to its locked path, where the same
// error is returned.
bool LayoutStore::isCurrent() const
{
    const Result<LayoutParts> lacking = missing();
    if (!lacking || !lacking->isEmpty())
        return false;
    const Result<QList<const Schema::Seed *>> empty = unseeded();
    return empty && empty->isEmpty();
}

// Only a failed unique index gets the added explanation. Any other failure, or a search for the
// duplicate that finds nothing or fails itself, returns the engine's error unchanged.
Outcome LayoutStore::addIndex(const Schema::Index &index) const
{
    const Outcome made = StoreRows::run(m_db, Schema::createIndex(index));
    if (made || !index.unique)
        return made;
    // The rows that keep a unique index from being made are named, so that the user knows
    // which record to change: the first stored of a value held twice, compared as the
    // index compares.
    const QStringList columns = Schema::columnsOf(index);
    const QString key = columns.join(QStringLiteral(", "));
    // The grouped inner query finds the duplicated values, ORDER BY 1 takes the smallest of their
    // first rowids, and the outer select reads that row's key columns. With one value in rows 4
    // and 9 and another in rows 2 and 7, it reads row 2.
    const Result<Rows> twice = m_db.query(
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid = (SELECT min(rowid) FROM %2 GROUP BY %1 "
                       "HAVING count(*) > 1 ORDER BY 1 LIMIT 1)")
            .arg(key, *index.table));
    if (!twice || twice->isEmpty())
        return made;
    QStringList values;
    for (const QVariant &value : twice->rows.first())
        values << QLatin1Char('"') + value.toString() + QLatin1Char('"');
    DbError error = made.error();
    // The plural s is added only when the index covers more than one column.
    error.text += QStringLiteral("\nThe table %1 holds %2 in the field%3 %4 more than once: change all but one of "
                                 "them, then try again.")
                      .arg(*index.table, values.join(QStringLiteral(", ")),
                           columns.size() > 1 ? QStringLiteral("s") : QString(), key);
    return error;
}

Outcome LayoutStore::add(const LayoutParts &parts, int layout) const
{
    // The tables first: an index may be over a table made here.
    for (const Schema::Table *table : parts.tables)
        if (const Outcome made = StoreRows::run(m_db, Schema::createTable(*table, layout)); !made)
            return made;
    // Columns are added before the filling step, because fill updates the new column. Filling
    // comes before the indexes, so a unique index is checked against the worked-out values.
    for (const LayoutParts::Column &c : parts.columns)
        if (const Outcome made = StoreRows::run(m_db, Schema::addColumn(*c.table, *c.column)); !made)
            return made;
    for (const LayoutParts::Column &c : parts.filled)
        if (const Outcome filled = fill(*c.table, *c.column); !filled)
            return filled;
    // The indexes over the rows as they are now filled.
    for (const Schema::Index *index : parts.indexes)
        if (const Outcome made = addIndex(*index); !made)
            return made;
    // Seeds go last, into tables that exist by now. The first failure at any step returns at once,
    // and the later steps do not run.
    for (const Schema::Seed *seeded : parts.seeded)
        if (const Outcome made = seed(*seeded); !made)
            return made;
    return {};
}

// A column worked out through a code needs the Soundex function registered on this connection
// before the UPDATE can call it. The UPDATE has no WHERE clause, so every row of the table is
// rewritten.
Outcome LayoutStore::fill(const Schema::Table &table, const Schema::Column &column) const
{
    if (column.codeOf)
        if (const Outcome registered = RegisterSoundexFunction(m_db); !registered)
            return registered;
    return StoreRows::run(m_db,
                          QStringLiteral("UPDATE %1 SET %2 = %3").arg(table, column, Schema::workedOutValue(column)));
}

Outcome LayoutStore::seed(const Schema::Seed &seed) const
{
    QStringList names;
    QStringList places;
    for (const Schema::Column *column : seed.columns) {
        names << *column;
        places << QStringLiteral("?");
    }
    // One parameterised insert serves every row. Each row's values bind in the order of
    // seed.columns, and all are bound as text.
    const QString add = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(*seed.table, names.join(QStringLiteral(", ")), places.join(QStringLiteral(", ")));
    for (const std::vector<const char *> &row : seed.rows) {
        QVariantList values;
        for (const char *value : row)
            values << QString::fromUtf8(value);
        if (const Outcome added = StoreRows::run(m_db, add, values); !added)
            return added;
    }
    return {};
}

Result<LayoutParts> LayoutStore::upgrade() const
{
    // Read without a write lock first, so that a current file that cannot be written is
    // still told it needs nothing.
    if (isCurrent())
        return LayoutParts(m_file);
    // What is missing, read first, decides what is added: the file is held from the start.
    Transaction transaction(m_db, Transaction::Lock::AtStart);
    if (const Outcome opened = transaction.opened(); !opened)
        return opened.error();
    // missing and unseeded are read again under the lock, because another writer may have changed
    // the file after the unlocked isCurrent.
    Result<LayoutParts> added = missing();
    if (!added)
        return added.error();
    const Result<QList<const Schema::Seed *>> empty = unseeded();
    if (!empty)
        return empty.error();
    // A missing table is listed whole and its columns are not, so only columns added to tables
    // that already exist are filled.
    added->seeded = *empty;
    // A column whose value follows from other rows is worked out from them as it is added:
    // a default would contradict them (an album lent in the loans, shown as not lent).
    for (const LayoutParts::Column &c : added->columns)
        if (!Schema::workedOutValue(*c.column).isEmpty())
            added->filled << c;
    if (const Outcome made = add(*added); !made)
        return made.error();
    // Reading the layout back inside the transaction confirms that every added part is now there.
    // An error returned here leaves the transaction uncommitted.
    if (!isCurrent())
        return DbError::make(DbError::General, QStringLiteral("The added fields and tables could not be read back."));
    if (const Outcome committed = transaction.commit(); !committed)
        return committed.error();
    return added;
}

// Only tables, and indexes built with their table, whose since is at most layout are listed; no
// separate columns, fills or seeds. Unlike upgrade, the transaction takes the default lock,
// because nothing read first decides what is made.
Outcome LayoutStore::create(int layout) const
{
    // What a file lacks of the layout is made as Update Database makes it: here, all of it.
    LayoutParts whole{m_file};
    for (const Schema::Table &table : Schema::tables(m_file))
        if (table.since <= layout)
            whole.tables << &table;
    for (const Schema::Index &index : Schema::indexes(m_file))
        if (index.built == Schema::Built::WithTable && Schema::sinceOf(index) <= layout)
            whole.indexes << &index;
    Transaction transaction(m_db);
    if (const Outcome opened = transaction.opened(); !opened)
        return opened;
    if (const Outcome made = add(whole, layout); !made)
        return made;
    return transaction.commit();
}

// Recomputes every worked-out column of the tables and columns the file already has, and skips
// missing ones, whose UPDATE would name something absent. No transaction of its own is opened.
Outcome LayoutStore::fillWorkedOut() const
{
    const Result<LayoutParts> lacking = missing();
    if (!lacking)
        return lacking.error();
    for (const Schema::Table &table : Schema::tables(m_file)) {
        if (lacking->tables.contains(&table))
            continue;
        for (const Schema::Column &column : table.columns)
            if (!Schema::workedOutValue(column).isEmpty() && !lacking->columns.contains({&table, &column}))
                if (const Outcome filled = fill(table, column); !filled)
                    return filled;
    }
    return {};
}

// Every index built at open is tried, even after one has failed. The result is the first failure,
// or done when all were made.
Outcome LayoutStore::addIndexesBuiltAtOpen() const
{
    const Result<LayoutParts> lacking = missing();
    if (!lacking)
        return lacking.error();
    Outcome first;
    for (const Schema::Index *index : lacking->builtAtOpen())
        if (const Outcome made = addIndex(*index); !made && first)
            first = made;
    return first;
}
