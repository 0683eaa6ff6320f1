/*
 * Keeps the value adjuster's record of the last rate change in RateIncrease and applies a change
 * to every album's replacement cost. Only the row with the lowest rowid counts: last() reads it
 * and record() overwrites it, or inserts it when the table is empty. applyChange() runs the
 * record, registers the cost function and rewrites the costs inside one transaction, committing
 * only after all three succeed.
 */
#include "RateStore.h"

#include "AlbumStore.h"
#include "Tables.h"

#include "platform/db/Transaction.h"

namespace Col = Column::RateIncrease;

Result<std::optional<RateStore::Change>> RateStore::last() const
{
    // Ordering by rowid and taking one row reads the same row that record() updates through
    // min(rowid).
    const Result<Rows> r = m_db.query(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY %3 LIMIT 1")
            .arg(StoreRows::list({Col::Date, Col::Rate, Col::Increase}), Table::RateIncrease, Column::Rowid));
    if (!r.ok())
        return r.error();
    // An empty table is no error: it gives an empty optional, meaning no change was ever made.
    if (r->isEmpty())
        return std::optional<Change>();
    const QVariantList &row = r->rows.first();
    // The flag is stored as an integer, so any nonzero value reads as an increase.
    return std::optional<Change>(Change{row.value(0), row.value(1), row.value(2).toLongLong() != 0});
}

Outcome RateStore::record(const QString &isoDate, const QString &rate, bool increase) const
{
    const QVariantList change{isoDate, rate, increase ? 1 : 0};
    // On an empty table the subquery yields NULL, the WHERE matches nothing and changes comes back
    // 0.
    const Result<Written> kept = m_db.exec(
        QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ? WHERE %5 = "
                       "(SELECT min(%5) FROM %1)")
            .arg(Table::RateIncrease, Col::Date, Col::Rate, Col::Increase, Column::Rowid),
        change);
    // A failed update returns its error and a successful one returns done; only an update that
    // touched no row goes on to the insert.
    if (!kept || kept->changes > 0)
        return Outcome(kept);
    return StoreRows::run(m_db,
                          QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?)")
                              .arg(Table::RateIncrease, StoreRows::list({Col::Date, Col::Rate, Col::Increase})),
                          change);
}

Outcome RateStore::applyChange(const QString &isoDate, const QString &rate, bool increase, SqlFunction adjusted,
                               const QString &factor) const
{
    static const QString function = QStringLiteral("adjustedcost");
    Transaction tx(m_db);
    // Every step below runs inside this transaction, and each early return skips the commit.
    if (const Outcome open = tx.opened(); !open)
        return open;
    if (const Outcome recorded = record(isoDate, rate, increase); !recorded)
        return recorded;
    // The function is registered under a fixed name with two arguments, (cost, factor), before the
    // statement that calls it by that name.
    if (const Outcome registered = m_db.registerFunction(function, 2, std::move(adjusted)); !registered)
        return registered;
    // One statement over every album: a catalogue of any size is rewritten in one pass.
    if (const Outcome costs = AlbumStore(m_db).adjustReplacementCosts(function, factor); !costs)
        return costs;
    return tx.commit();
}
