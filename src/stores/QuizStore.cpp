/*
 * Keeps the quiz file: a question table whose Used flag marks the questions drawn, and a score
 * table of the top results. A question is drawn by listing the free ids (freeQuestionIds), reading
 * one while it is still free (freeQuestion), then markDrawn. releaseQuestions and clearLeftMarked
 * set the flag back to 0. recordTopTen adds a score and drops others only while the scores still
 * stand as the caller ranked them. structure reads the file's table and index definitions and
 * buildStructure replays them; check runs the engine's quick integrity check.
 */
#include "QuizStore.h"

#include "KeptById.h"
#include "LayoutStore.h"
#include "StoreRows.h"
#include "Tables.h"
#include "platform/db/Transaction.h"

namespace {

// A query's first column as whole numbers, or its error.
Result<QList<qint64>> ids(const Result<Rows> &r)
{
    // A failed query passes its error through; otherwise each row's first column is read, and a
    // row without one gives 0.
    if (!r.ok())
        return r.error();
    QList<qint64> out;
    out.reserve(r->rows.size());
    for (const QVariantList &row : r->rows)
        out.append(row.value(0).toLongLong());
    return out;
}

} // namespace

LayoutParts QuizStore::questionsUsed()
{
    // The questions layout uses the quiz file and only its Quiz table.
    LayoutParts used{Schema::File::Quiz};
    used.tables = {&QuizTable::Quiz};
    return used;
}

RecordSource QuizStore::questionsSource() { return {.table = QuizTable::Quiz}; }

LayoutParts QuizStore::scoresUsed()
{
    LayoutParts used{Schema::File::Quiz};
    used.tables = {&QuizTable::Scores};
    return used;
}

Outcome QuizStore::check() const
{
    // One row "ok" for a whole file; otherwise a row for each fault found, in the engine's
    // terms of pages and cells, which say nothing to the user beyond "damaged".
    const Result<Rows> r = m_db.query(QStringLiteral("PRAGMA quick_check"));
    if (!r.ok())
        return r.error();
    // A sound file gives exactly one row "ok". Any other first value, or no row at all (read as an
    // empty string), is reported as CannotOpen.
    if (r->rows.value(0).value(0).toString() != QLatin1String("ok"))
        return DbError::make(DbError::CannotOpen);
    return {};
}

Result<QuizStore::QuestionSpan> QuizStore::questionSpan() const
{
    static const QString sql =
        QStringLiteral("SELECT count(*), min(%1), max(%1) FROM %2").arg(QuizCol::ID, QuizTable::Quiz);
    const Result<Rows> r = m_db.query(sql);
    if (!r.ok())
        return r.error();
    const QVariantList row = r->rows.value(0);
    // count(*) always gives one row; on an empty table min and max are NULL and read as 0, so the
    // span is {0, 0, 0}.
    return QuestionSpan{row.value(0).toInt(), row.value(1).toLongLong(), row.value(2).toLongLong()};
}

Result<QList<qint64>> QuizStore::freeQuestionIds(qint64 firstId, qint64 lastId) const
{
    // coalesce counts a NULL Used as free, the same as 0. BETWEEN takes both ends, so 1 to 3 can
    // give 1, 2 and 3, in ascending order.
    static const QString sql = QStringLiteral(
                                   "SELECT %1 FROM %2 WHERE coalesce(%3, 0) = 0 AND %1 BETWEEN ? AND ? ORDER BY %1")
                                   .arg(QuizCol::ID, QuizTable::Quiz, QuizCol::Used);
    return ids(m_db.query(sql, {firstId, lastId}));
}

Result<std::optional<QuizStore::Question>> QuizStore::freeQuestion(qint64 id) const
{
    static const QString sql = QStringLiteral(
                                   "SELECT %1, %2, %3, %4, %5, %6 FROM %7 WHERE %8 = ? AND coalesce(%9, 0) = 0")
                                   .arg(QuizCol::Question, QuizCol::Answer1, QuizCol::Answer2, QuizCol::Answer3,
                                        QuizCol::Answer4, QuizCol::Winner, QuizTable::Quiz, QuizCol::ID, QuizCol::Used);
    const Result<Rows> r = m_db.query(sql, {id});
    if (!r.ok())
        return r.error();
    // No row means the id is not stored or is already drawn: an empty optional rather than an
    // error.
    if (r->isEmpty())
        return std::optional<Question>();
    const QVariantList &row = r->rows.first();
    Question q;
    q.text = row.value(0).toString();
    // Columns 1 to 4 are the four answers in order; column 5 is the winner.
    for (int i = 1; i <= 4; ++i)
        q.answers << row.value(i).toString();
    q.winner = row.value(5).toInt();
    return std::optional<Question>(q);
}

Outcome QuizStore::markDrawn(qint64 id) const
{
    // Sets the flag whatever it held, so drawing the same question twice leaves it at 1.
    static const QString sql =
        QStringLiteral("UPDATE %1 SET %2 = 1 WHERE %3 = ?").arg(QuizTable::Quiz, QuizCol::Used, QuizCol::ID);
    return Outcome(m_db.exec(sql, {id}));
}

Result<QList<qint64>> QuizStore::releaseQuestions(const QList<qint64> &ids) const
{
    // RETURNING gives a row only when an id matched, which is how ids no longer stored are found.
    static const QString sql = QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %3 = ? RETURNING %3")
                                   .arg(QuizTable::Quiz, QuizCol::Used, QuizCol::ID);
    // Every release commits together; an error returns before the commit.
    Transaction transaction(m_db);
    if (const Outcome opened = transaction.opened(); !opened)
        return opened.error();
    QList<qint64> missing;
    for (const qint64 id : ids) {
        const Result<Rows> r = m_db.query(sql, {id});
        if (!r.ok())
            return r.error();
        // An id with no row is reported back, not treated as an error: releasing [4, 9] with 9
        // deleted gives [9].
        if (r->isEmpty())
            missing.append(id);
    }
    if (const Outcome committed = transaction.commit(); !committed)
        return committed.error();
    return missing;
}

Result<qint64> QuizStore::addQuestion(const Question &question) const
{
    static const QString sql = QStringLiteral(
                                   "INSERT INTO %1 (%2, %3, %4, %5, %6, %7, %8) VALUES (?, ?, ?, ?, ?, ?, ?)")
                                   .arg(QuizTable::Quiz, QuizCol::Question, QuizCol::Answer1, QuizCol::Answer2,
                                        QuizCol::Answer3, QuizCol::Answer4, QuizCol::Winner, QuizCol::Used);
    QVariantList values{question.text};
    // answers.value gives an empty string for any missing answer, so a question with fewer than
    // four answers still binds all seven values; Used is bound as 0.
    for (int k = 0; k < 4; ++k)
        values << question.answers.value(k);
    values << question.winner << 0;
    const Result<Written> added = m_db.exec(sql, values);
    if (!added)
        return added.error();
    return added->lastRowId;
}

Outcome QuizStore::deleteQuestion(qint64 id, const QVariant &shown) const
{
    // Deletes by ID, passing the question text shown as the value the row is checked against.
    return KeptById(m_db, QuizTable::Quiz, QuizCol::ID).remove(id, {{QuizCol::Question, shown}});
}

Result<int> QuizStore::countLeftMarked() const
{
    // A NULL Used is not counted, since NULL <> 0 is not true; freeQuestionIds counts such a row
    // as free.
    static const QString sql =
        QStringLiteral("SELECT count(*) FROM %1 WHERE %2 <> 0").arg(QuizTable::Quiz, QuizCol::Used);
    const Result<Rows> r = m_db.query(sql);
    if (!r.ok())
        return r.error();
    return r->rows.value(0).value(0).toInt();
}

Outcome QuizStore::clearLeftMarked() const
{
    // As in countLeftMarked, rows whose Used is NULL are left untouched.
    static const QString sql = QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %2 <> 0").arg(QuizTable::Quiz, QuizCol::Used);
    return Outcome(m_db.exec(sql));
}

Result<QList<QuizStore::Rank>> QuizStore::ranks() const
{
    // Ordered by ID, so recordTopTen's comparison of two lists matches entry by entry in ID order.
    static const QString sql =
        QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1").arg(ScoreCol::ID, ScoreCol::Score, QuizTable::Scores);
    const Result<Rows> r = m_db.query(sql);
    if (!r.ok())
        return r.error();
    QList<Rank> out;
    for (const QVariantList &row : r->rows)
        out.append({row.value(0).toLongLong(), row.value(1).toInt()});
    return out;
}

Result<QList<QuizStore::ScoreLine>> QuizStore::scoreLines() const
{
    // Ordered by rowid, not by score.
    static const QString sql = QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6 ORDER BY rowid")
                                   .arg(ScoreCol::Name, ScoreCol::Score, ScoreCol::Correct, ScoreCol::Date,
                                        ScoreCol::Award, QuizTable::Scores);
    const Result<Rows> r = m_db.query(sql);
    if (!r.ok())
        return r.error();
    QList<ScoreLine> out;
    for (const QVariantList &row : r->rows)
        out.append({row.value(0).toString(), row.value(1).toInt(), row.value(2).toInt(), row.value(3).toString(),
                    row.value(4).toString()});
    return out;
}

Outcome QuizStore::recordTopTen(const ScoreLine *entry, const QList<qint64> &dropped,
                                const QList<Rank> &decidedOn) const
{
    // The column order here (Award before Date) must match the binding order in recordTopTen, and
    // it differs from the SELECT order in scoreLines.
    static const QString insert = QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, %6) VALUES (?, ?, ?, ?, ?)")
                                      .arg(QuizTable::Scores, ScoreCol::Name, ScoreCol::Score, ScoreCol::Correct,
                                           ScoreCol::Award, ScoreCol::Date);
    static const QString remove = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QuizTable::Scores, ScoreCol::ID);
    // The lock is taken as the transaction opens, so the ranks read below and the writes after it
    // happen in the one transaction.
    Transaction transaction(m_db, Transaction::Lock::AtStart);
    if (const Outcome opened = transaction.opened(); !opened)
        return opened;
    const Result<QList<Rank>> standing = ranks();
    if (!standing)
        return standing.error();
    // The ranks read now must equal exactly those the caller decided on; a score added by another
    // program meanwhile makes the lists differ, and nothing is written.
    if (*standing != decidedOn)
        return DbError::make(DbError::RecordChanged);
    // A null entry only drops scores, with nothing added.
    if (entry) {
        if (const Outcome added(
                m_db.exec(insert, {entry->name, entry->score, entry->correct, entry->award, entry->date}));
            !added)
            return added;
    }
    for (const qint64 id : dropped)
        if (const Outcome deleted(m_db.exec(remove, {id})); !deleted)
            return deleted;
    // Any failed insert or delete returns before this commit.
    return transaction.commit();
}

Result<QStringList> QuizStore::structure() const
{
    // Tables sort before indexes, because type = 'index' gives 0 for a table, each kind in rowid
    // order. The engine's own sqlite_ objects are left out, the escape making the underscore
    // literal, and so are automatic indexes, whose sql is NULL.
    const Result<Rows> r = m_db.query(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type IN ('table', 'index') AND sql IS NOT NULL "
                       "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY type = 'index', rowid"));
    if (!r.ok())
        return r.error();
    QStringList definitions;
    for (const QVariantList &row : r->rows)
        definitions << row.value(0).toString();
    return definitions;
}

Outcome QuizStore::buildStructure(const QStringList &definitions) const
{
    // The definitions run in the order given, in one transaction; a table must come before its
    // indexes, which is the order structure returns. A failure returns before the commit.
    Transaction transaction(m_db);
    if (const Outcome opened = transaction.opened(); !opened)
        return opened;
    for (const QString &definition : definitions)
        if (const Outcome made(m_db.exec(definition)); !made)
            return made;
    return transaction.commit();
}
