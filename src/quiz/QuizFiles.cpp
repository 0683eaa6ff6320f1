#include "QuizFiles.h"

#include "platform/db/DateText.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"

#include <QDir>
#include <QFile>

namespace QuizFiles {

bool switchQuiz(const QString &path, const QString &firstLine)
{
    Database db = Database::open(path);
    if (!db.isOpen()) {
        MsgBox(firstLine + QStringLiteral("\nThe current Quiz remains open."), Vb::Exclamation | Vb::OKOnly);
        return false;
    }
    App().QuizPathAndName = path;
    App().QuizDatabase = db;
    return true;
}

QList<qint64> freeQuestionIds(const Database &db, qint64 firstId, qint64 lastId)
{
    // A flag counts as set whatever true value it holds; an empty one counts as clear.
    const QueryResult r = db.query(QStringLiteral("SELECT ID FROM Quiz WHERE coalesce(Used, 0) = 0 "
                                                  "AND ID BETWEEN ? AND ? ORDER BY ID"),
                                   {firstId, lastId});
    QList<qint64> ids;
    for (const QVariantList &row : r.rows)
        ids.append(row.value(0).toLongLong());
    return ids;
}

bool markDrawn(Recordset &quizTable)
{
    if (quizTable.edit() && quizTable.setValue(QStringLiteral("Used"), 1) && quizTable.update())
        return true;
    // A write the file refused leaves nothing pending: the row would read as taken, and
    // the game would find no question to draw.
    quizTable.cancelUpdate();
    return false;
}

bool releaseQuestions(const Database &db, Recordset &quizTable, const QList<qint64> &drawnIds, QList<qint64> *missing)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return false;
    for (const qint64 id : drawnIds) {
        if (!quizTable.seek(QStringLiteral("="), id) || quizTable.noMatch()) {
            if (quizTable.lastError().isError())
                return false;
            missing->append(id);
            continue;
        }
        if (!quizTable.edit() || !quizTable.setValue(QStringLiteral("Used"), 0) || !quizTable.update()) {
            quizTable.cancelUpdate();
            return false;
        }
    }
    return transaction.commit();
}

bool readScoreRows(const Database &db, QList<QuizRules::ScoreEntry> *rows)
{
    const QueryResult r = db.query(QStringLiteral("SELECT ID, Score FROM Scores ORDER BY ID"));
    if (!r.ok())
        return false;
    for (const QVariantList &row : r.rows)
        rows->append({row.value(0).toLongLong(), row.value(1).toInt()});
    return true;
}

bool recordTopTen(const Database &db, const QuizRules::TopTenDecision &decision, const GameEntry &entry)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return false;
    if (decision.entered
        && !db.exec(
            QStringLiteral("INSERT INTO Scores (Name, Score, Correct, Award, Date) VALUES (?, ?, ?, ?, ?)"),
            {entry.name, entry.score, entry.correct, QuizRules::awardFor(entry.correct), DateText::toIso(entry.date)}))
        return false;
    for (const qint64 id : decision.dropped)
        if (!db.exec(QStringLiteral("DELETE FROM Scores WHERE ID = ?"), {id}))
            return false;
    return transaction.commit();
}

bool isNameCharacter(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z'); }

bool isValidName(const QString &name)
{
    return !name.isEmpty() && name.size() <= 8 && std::all_of(name.begin(), name.end(), isNameCharacter);
}

bool fileExists(const QString &folder, const QString &fileName)
{
    const QStringList files = QDir(folder).entryList(QDir::Files);
    return std::any_of(files.begin(), files.end(),
                       [&](const QString &f) { return f.compare(fileName, Qt::CaseInsensitive) == 0; });
}

namespace {

// The definitions of the source's own tables and of their indexes, in the order they were
// made (tables first, so each index finds its table); the engine's objects are left out.
QStringList structureOf(const Database &source, QString *failure)
{
    const QueryResult r = source.query(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type IN ('table', 'index') AND sql IS NOT NULL "
                       "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY type = 'index', rowid"));
    QStringList statements;
    if (!r.ok()) {
        *failure = QStringLiteral("The structure of the current Quiz could not be read.");
        return statements;
    }
    for (const QVariantList &row : r.rows)
        statements << row.value(0).toString();
    if (statements.isEmpty())
        *failure = QStringLiteral("The current Quiz holds no tables to copy.");
    return statements;
}

bool buildStructure(const Database &target, const QStringList &statements)
{
    Transaction transaction(target);
    if (!transaction.isActive())
        return false;
    for (const QString &sql : statements)
        if (!target.exec(sql))
            return false;
    return transaction.commit();
}

} // namespace

QString createLike(const Database &source, const QString &target)
{
    if (!source.isOpen())
        return QStringLiteral("No Quiz is open to take the structure from.");
    QString failure;
    const QStringList statements = structureOf(source, &failure);
    if (!failure.isEmpty())
        return failure;
    {
        const Database db = Database::create(target);
        if (!db.isOpen())
            return QStringLiteral("The file \"%1\" could not be made.").arg(target);
        if (!buildStructure(db, statements))
            failure = QStringLiteral("The tables could not be made in \"%1\".").arg(target);
    } // the new file is released before it may be removed
    if (!failure.isEmpty())
        QFile::remove(target);
    return failure;
}

int countLeftMarked(const Database &db)
{
    const QVariant n = db.scalar(QStringLiteral("SELECT count(*) FROM Quiz WHERE Used <> 0"));
    return n.isValid() ? n.toInt() : -1;
}

bool clearLeftMarked(const Database &db) { return db.exec(QStringLiteral("UPDATE Quiz SET Used = 0 WHERE Used <> 0")); }

} // namespace QuizFiles
