#include "LayoutStore.h"

#include "StoreRows.h"

#include "platform/db/Transaction.h"
#include "platform/text/PlainText.h"

#include <algorithm>

namespace {

using Schema::Built;

// A column as the upgrade names what it added: its table and its name.
QString qualified(const QString &table, const QString &column) { return table + u'.' + column; }

// Whether the file lacks anything the layout brought: a table, a column of a table it has,
// an index made with the tables. A table of an earlier layout that the file lacks is that
// layout's to add, not this one's.
Result<bool> lacks(const LayoutStore &file, const QStringList &indexes, int layout)
{
    for (const Schema::Table &table : Schema::catalog()) {
        const bool tableIsNew = table.since == layout;
        const bool hasNewColumns = std::any_of(table.columns.begin(), table.columns.end(),
                                               [&](const Schema::Column &c) { return c.since == layout; });
        if (table.since > layout || (!tableIsNew && !hasNewColumns))
            continue;
        const Result<QStringList> columns = file.columnsOf(*table.name);
        if (!columns)
            return columns.error();
        if (tableIsNew && columns->isEmpty())
            return true;
        if (columns->isEmpty())
            continue;
        for (const Schema::Column &column : table.columns)
            if (column.since == layout && !columns->contains(*column.name, Qt::CaseInsensitive))
                return true;
    }
    for (const Schema::Index &index : Schema::catalogIndexes())
        if (index.built == Built::WithTable && Schema::sinceOf(index) == layout
            && !indexes.contains(QLatin1String(index.name), Qt::CaseInsensitive))
            return true;
    return false;
}

// Whether the index covers a column the upgrade has just added.
bool coversAdded(const Schema::Index &index, const QStringList &added)
{
    const QStringList columns = Schema::columnsOf(index);
    return std::any_of(columns.begin(), columns.end(),
                       [&](const QString &c) { return added.contains(qualified(*index.table, c)); });
}

} // namespace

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

Result<QList<int>> LayoutStore::missingLayouts() const
{
    const Result<QStringList> indexNames = indexes();
    if (!indexNames)
        return indexNames.error();
    QList<int> missing;
    for (int layout = Schema::First + 1; layout <= Schema::Current; ++layout) {
        const Result<bool> lacking = lacks(*this, *indexNames, layout);
        if (!lacking.ok())
            return lacking.error();
        if (*lacking)
            missing << layout;
    }
    return missing;
}

bool LayoutStore::isCurrent() const
{
    const Result<QList<int>> missing = missingLayouts();
    return missing && missing->isEmpty() && ListStore(m_db).hasReports().value_or(false);
}

Outcome LayoutStore::addLayout(int layout, QStringList *added) const
{
    for (const Schema::Table &table : Schema::catalog()) {
        if (table.since > layout)
            continue;
        const Result<QStringList> present = columnsOf(*table.name);
        if (!present)
            return present.error();
        if (present->isEmpty()) {
            if (table.since != layout)
                continue;
            if (const Outcome made = StoreRows::run(m_db, Schema::createTable(table)); !made)
                return made;
            for (const Schema::Column &column : table.columns)
                *added << qualified(*table.name, *column.name);
            continue;
        }
        for (const Schema::Column &column : table.columns) {
            if (column.since != layout || present->contains(*column.name, Qt::CaseInsensitive))
                continue;
            if (const Outcome made = StoreRows::run(m_db, Schema::addColumn(table, column)); !made)
                return made;
            *added << qualified(*table.name, *column.name);
        }
    }
    for (const Schema::Index &index : Schema::catalogIndexes())
        if (index.built == Built::WithTable && Schema::sinceOf(index) == layout)
            if (const Outcome made = addIndex(index); !made)
                return made;
    return {};
}

Result<LayoutStore::Upgrade> LayoutStore::upgrade(const QList<ListStore::Report> &reports) const
{
    if (isCurrent())
        return Upgrade::NotNeeded;
    // What is missing, read first, decides what is added: the file is held from the start.
    Transaction transaction(m_db, Transaction::Lock::AtStart);
    if (const Outcome opened = transaction.opened(); !opened)
        return opened.error();
    const Result<QList<int>> missing = missingLayouts();
    if (!missing)
        return missing.error();
    QStringList added;
    for (const int layout : *missing)
        if (const Outcome made = addLayout(layout, &added); !made)
            return made.error();
    // The file then reads in the new columns' orders as one made now does, without waiting
    // for its next opening.
    for (const Schema::Index &index : Schema::catalogIndexes())
        if (index.built == Built::AtOpen && coversAdded(index, added))
            if (const Outcome made = addIndex(index); !made)
                return made.error();
    // A catalogue without a report list gets one: the reports window expects it.
    const ListStore lists(m_db);
    if (!lists.hasReports().value_or(false))
        if (const Outcome filled = lists.addReports(reports); !filled)
            return filled.error();
    if (!isCurrent())
        return DbError::make(DbError::General, QStringLiteral("The added fields and tables could not be read back."));
    if (const Outcome committed = transaction.commit(); !committed)
        return committed.error();
    return Upgrade::Updated;
}

Outcome LayoutStore::fillSoundex() const
{
    for (const Schema::Table &table : Schema::catalog()) {
        if (!table.soundexFrom || !table.soundexIn)
            continue;
        const Result<QStringList> present = columnsOf(*table.name);
        if (!present)
            return present.error();
        if (present->isEmpty())
            continue;
        const Result<Rows> rows = m_db.query(
            QStringLiteral("SELECT rowid, %1 FROM %2").arg(*table.soundexFrom, *table.name));
        if (!rows)
            return rows.error();
        const QString write = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(*table.name, *table.soundexIn);
        for (const QVariantList &row : rows->rows) {
            const QVariant code = row[1].isNull() ? QVariant() : QVariant(SoundexCode(TrimBlanks(row[1].toString())));
            if (const Outcome coded = StoreRows::run(m_db, write, {code, row[0]}); !coded)
                return coded;
        }
    }
    return {};
}
