#include "LayoutStore.h"

#include "StoreRows.h"

#include "platform/db/Transaction.h"
#include "platform/text/PlainText.h"

#include <algorithm>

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

Result<QStringList> LayoutStore::columnsOf(const QString &table) const
{
    const Result<QStringList> columns = m_db.columnsOf(QStringLiteral("SELECT * FROM ") + table);
    if (columns)
        return columns;
    const int why = columns.error().number;
    if (why == DbError::TableNotFound || why == DbError::TooFewParameters)
        return QStringList();
    return columns.error();
}

Result<QStringList> LayoutStore::indexes() const
{
    return StoreRows::texts(m_db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
}

bool LayoutStore::allows(const Schema::Index &index) const
{
    const Result<QStringList> present = columnsOf(*index.table);
    if (!present)
        return false;
    const QStringList wanted = Schema::columnsOf(index);
    return std::all_of(wanted.begin(), wanted.end(),
                       [&](const QString &c) { return present->contains(c, Qt::CaseInsensitive); });
}

Outcome LayoutStore::addIndex(const Schema::Index &index) const
{
    return StoreRows::run(m_db, Schema::createIndex(index));
}

Result<LayoutParts> LayoutStore::missing() const
{
    LayoutParts lacking;
    for (const Schema::Table &table : Schema::catalog()) {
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
    const Result<QStringList> there = indexes();
    if (!there)
        return there.error();
    for (const Schema::Index &index : Schema::catalogIndexes())
        if (!there->contains(QLatin1String(index.name), Qt::CaseInsensitive))
            lacking.indexes << &index;
    return lacking;
}

bool LayoutStore::isCurrent() const
{
    const Result<LayoutParts> lacking = missing();
    return lacking && lacking->isEmpty() && ListStore(m_db).hasReports().value_or(false);
}

Outcome LayoutStore::add(const LayoutParts &parts) const
{
    // The tables first: an index may be over a table made here.
    for (const Schema::Table *table : parts.tables)
        if (const Outcome made = StoreRows::run(m_db, Schema::createTable(*table)); !made)
            return made;
    for (const LayoutParts::Column &c : parts.columns)
        if (const Outcome made = StoreRows::run(m_db, Schema::addColumn(*c.table, *c.column)); !made)
            return made;
    for (const Schema::Index *index : parts.indexes)
        if (const Outcome made = addIndex(*index); !made)
            return made;
    return {};
}

Result<LayoutParts> LayoutStore::upgrade(const QList<ListStore::Report> &reports) const
{
    // Read without a write lock first, so that a current file that cannot be written is
    // still told it needs nothing.
    if (isCurrent())
        return LayoutParts();
    // What is missing, read first, decides what is added: the file is held from the start.
    Transaction transaction(m_db, Transaction::Lock::AtStart);
    if (const Outcome opened = transaction.opened(); !opened)
        return opened.error();
    Result<LayoutParts> added = missing();
    if (!added)
        return added.error();
    if (const Outcome made = add(*added); !made)
        return made.error();
    // A catalogue without a report list gets one: the reports window expects it.
    const ListStore lists(m_db);
    const Result<bool> listed = lists.hasReports();
    if (!listed.ok())
        return listed.error();
    if (!*listed) {
        if (const Outcome filled = lists.addReports(reports); !filled)
            return filled.error();
        added->reports = true;
    }
    if (!isCurrent())
        return DbError::make(DbError::General, QStringLiteral("The added fields and tables could not be read back."));
    if (const Outcome committed = transaction.commit(); !committed)
        return committed.error();
    return added;
}

Outcome LayoutStore::fillSoundex() const
{
    for (const Schema::Table &table : Schema::catalog()) {
        const Result<QStringList> present = columnsOf(table);
        if (!present)
            return present.error();
        if (present->isEmpty())
            continue;
        for (const Schema::Column &code : table.columns) {
            if (!code.codeOf)
                continue;
            const Result<Rows> rows = m_db.query(QStringLiteral("SELECT rowid, %1 FROM %2").arg(*code.codeOf, table));
            if (!rows)
                return rows.error();
            const QString write = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(table, code);
            for (const QVariantList &row : rows->rows) {
                const QVariant coded = row[1].isNull() ? QVariant()
                                                       : QVariant(SoundexCode(TrimBlanks(row[1].toString())));
                if (const Outcome written = StoreRows::run(m_db, write, {coded, row[0]}); !written)
                    return written;
            }
        }
    }
    return {};
}

Outcome LayoutStore::create(Schema::File file) const
{
    // What a file lacks of the layout is made as Update Database makes it: here, all of it.
    LayoutParts whole;
    for (const Schema::Table &table : Schema::tables(file))
        whole.tables << &table;
    for (const Schema::Index &index : Schema::indexes(file))
        if (index.built == Schema::Built::WithTable)
            whole.indexes << &index;
    Transaction transaction(m_db);
    if (const Outcome opened = transaction.opened(); !opened)
        return opened;
    if (const Outcome made = add(whole); !made)
        return made;
    return transaction.commit();
}
