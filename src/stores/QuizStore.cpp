#include "QuizStore.h"

#include "Tables.h"
#include "platform/db/Transaction.h"

namespace {

// A query's first column as whole numbers, or its error.
Result<QList<qint64>> ids(const QueryResult &r)
{
    if (!r.ok())
        return r.error;
    QList<qint64> out;
    out.reserve(r.rows.size());
    for (const QVariantList &row : r.rows)
        out.append(row.value(0).toLongLong());
    return out;
}

} // namespace

Result<QList<qint64>> QuizStore::freeQuestionIds(qint64 firstId, qint64 lastId) const
{
    static const QString sql = QStringLiteral(
                                   "SELECT %1 FROM %2 WHERE coalesce(%3, 0) = 0 AND %1 BETWEEN ? AND ? ORDER BY %1")
                                   .arg(QuizCol::ID, QuizTable::Quiz, QuizCol::Used);
    return ids(m_db.query(sql, {firstId, lastId}));
}

Result<int> QuizStore::countLeftMarked() const
{
    static const QString sql =
        QStringLiteral("SELECT count(*) FROM %1 WHERE %2 <> 0").arg(QuizTable::Quiz, QuizCol::Used);
    const QueryResult r = m_db.query(sql);
    if (!r.ok())
        return r.error;
    return r.rows.value(0).value(0).toInt();
}

Outcome QuizStore::clearLeftMarked() const
{
    static const QString sql = QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %2 <> 0").arg(QuizTable::Quiz, QuizCol::Used);
    return m_db.exec(sql);
}

Result<QList<QuizStore::Rank>> QuizStore::ranks() const
{
    static const QString sql =
        QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1").arg(ScoreCol::ID, ScoreCol::Score, QuizTable::Scores);
    const QueryResult r = m_db.query(sql);
    if (!r.ok())
        return r.error;
    QList<Rank> out;
    for (const QVariantList &row : r.rows)
        out.append({row.value(0).toLongLong(), row.value(1).toInt()});
    return out;
}

Result<QList<QuizStore::ScoreLine>> QuizStore::scoreLines() const
{
    static const QString sql = QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6 ORDER BY rowid")
                                   .arg(ScoreCol::Name, ScoreCol::Score, ScoreCol::Correct, ScoreCol::Date,
                                        ScoreCol::Award, QuizTable::Scores);
    const QueryResult r = m_db.query(sql);
    if (!r.ok())
        return r.error;
    QList<ScoreLine> out;
    for (const QVariantList &row : r.rows)
        out.append({row.value(0).toString(), row.value(1).toInt(), row.value(2).toInt(), row.value(3).toString(),
                    row.value(4).toString()});
    return out;
}

Outcome QuizStore::recordTopTen(const ScoreLine *entry, const QList<qint64> &dropped) const
{
    static const QString insert = QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, ?)")
                                      .arg(QuizTable::Scores, ScoreCol::Name, ScoreCol::Score, ScoreCol::Correct,
                                           ScoreCol::Award, ScoreCol::Date);
    static const QString remove = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QuizTable::Scores, ScoreCol::ID);
    Transaction transaction(m_db);
    if (const Outcome opened = transaction.opened(); !opened)
        return opened;
    if (entry)
        if (const Outcome added = m_db.exec(insert, {entry->name, entry->score, entry->correct, entry->award, entry->date});
            !added)
            return added;
    for (const qint64 id : dropped)
        if (const Outcome removed = m_db.exec(remove, {id}); !removed)
            return removed;
    return transaction.commit();
}

Result<QStringList> QuizStore::structure() const
{
    const QueryResult r = m_db.query(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type IN ('table', 'index') AND sql IS NOT NULL "
                       "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY type = 'index', rowid"));
    if (!r.ok())
        return r.error;
    QStringList definitions;
    for (const QVariantList &row : r.rows)
        definitions << row.value(0).toString();
    return definitions;
}

Outcome QuizStore::buildStructure(const QStringList &definitions) const
{
    Transaction transaction(m_db);
    if (const Outcome opened = transaction.opened(); !opened)
        return opened;
    for (const QString &definition : definitions)
        if (const Outcome made = m_db.exec(definition); !made)
            return made;
    return transaction.commit();
}
