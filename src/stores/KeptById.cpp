/*
 * Carries out the saves, deletes and lookups that stores of a table keyed by an ID column share,
 * built from the table's name, its key column and an optional name column. save and remove each
 * open a transaction locked at its start, check the row against what the window showed, write,
 * then commit; any early return leaves that transaction uncommitted. otherNamed is the name check
 * that save runs, and isStored is a single existence read.
 */
#include "KeptById.h"

#include "platform/db/JetLike.h"
#include "platform/db/Transaction.h"

#include <algorithm>

KeptById::KeptById(Database db, QString table, QString idColumn, QString nameColumn)
    : m_db(std::move(db)), m_table(std::move(table)), m_idColumn(std::move(idColumn)),
      m_nameColumn(std::move(nameColumn))
{}

Result<StoreRows::Saved> KeptById::save(const Entry &entry, const Work &work) const
{
    // A copy, because work.before may add columns to it while entry keeps what was typed.
    ColumnValues values = entry.typed;
    Transaction tx(m_db, Transaction::Lock::AtStart);
    if (const Outcome open = tx.opened(); !open)
        return open.error();
    // A name left as it was shown is not written, so it is not held against the others.
    const auto named = std::find_if(entry.typed.cbegin(), entry.typed.cend(),
                                    [this](const auto &typed) { return typed.first == m_nameColumn; });
    // Only an entry whose typed values include the name column is checked. An edit that leaves the
    // name alone skips the check, and a store without a name column never runs it.
    if (!m_nameColumn.isEmpty() && named != entry.typed.cend()) {
        // For a new record entry.id is empty, so every row counts. For an edit its own row is
        // excluded, so renaming a record from Abba to ABBA is not reported as a duplicate.
        const Lookup<qint64> other = otherNamed(named->second.toString(), entry.id);
        if (!other)
            return other.error();
        if (*other)
            return DbError::make(DbError::DuplicateKey);
    }
    // Chosen values are checked after the name and before any write. A non-empty answer names the
    // column whose chosen record has gone, and it is returned as a Saved with nothing written.
    const Result<QString> gone = StoreRows::notRecorded(m_db, values, work.chosen);
    if (!gone)
        return gone.error();
    if (!gone->isEmpty())
        return StoreRows::Saved{.notRecorded = *gone};
    // before runs only after every check has passed, so whatever it adds is written with the
    // entry. after receives the ID that write returned, which for a new record is the row just
    // made.
    if (work.before)
        if (const Outcome done = work.before(values); !done)
            return done.error();
    const Result<qint64> saved = StoreRows::write(m_db, m_table, entry.id, values, entry.shown);
    if (!saved)
        return saved.error();
    if (work.after)
        if (const Outcome done = work.after(*saved); !done)
            return done.error();
    if (const Outcome done = tx.commit(); !done)
        return done.error();
    return StoreRows::Saved{*saved};
}

Result<StoreRows::Saved> KeptById::save(const Entry &entry) const { return save(entry, Work{}); }

Outcome KeptById::remove(qint64 id, const ColumnValues &shown) const
{
    Transaction tx(m_db, Transaction::Lock::AtStart);
    if (const Outcome open = tx.opened(); !open)
        return open;
    // Because the identity is read inside the locked transaction, no other writer can change the
    // row between this check and the delete.
    const Result<StoreRows::Identified> found = StoreRows::identified(m_db, m_table, id, shown);
    if (!found)
        return found.error();
    if (*found != StoreRows::Identified::AsShown)
        return StoreRows::notAsShown(*found);
    if (const Outcome done = StoreRows::run(
            m_db, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_table, m_idColumn), {id});
        !done)
        return done;
    return tx.commit();
}

Lookup<qint64> KeptById::otherNamed(const QString &name, std::optional<qint64> exceptId) const
{
    Q_ASSERT(!m_nameColumn.isEmpty());
    // The name's index narrows the rows to those that can be the name; the name is then
    // compared on those alone.
    const JetCondition same = jetLikeCondition(m_nameColumn, literalPattern(name));
    // The condition's values are bound first and the excluded ID last, the same order as their
    // placeholders in the text. LIMIT 1 stops at the first match.
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(m_idColumn, m_table, same.sql);
    QVariantList values = same.values;
    if (exceptId) {
        sql += QStringLiteral(" AND %1 <> ?").arg(m_idColumn);
        values << *exceptId;
    }
    return StoreRows::first<qint64>(m_db, sql + QStringLiteral(" LIMIT 1"), values,
                                    [](const QVariantList &row) { return row.value(0).toLongLong(); });
}

Result<bool> KeptById::isStored(qint64 id) const
{
    return StoreRows::exists(m_db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(m_table, m_idColumn), {id});
}
