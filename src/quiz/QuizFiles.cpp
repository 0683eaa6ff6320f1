#include "QuizFiles.h"

#include "platform/db/DateText.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"
#include "stores/QuizStore.h"
#include "stores/Tables.h"

#include <QDir>
#include <QFile>

namespace QuizFiles {

bool switchQuiz(const QString &path, const QString &firstLine)
{
    const Result<Database> db = Database::open(path);
    if (!db) {
        MsgBox(firstLine + QStringLiteral("\nThe current Quiz remains open."), Vb::Exclamation | Vb::OKOnly);
        return false;
    }
    App().QuizPathAndName = path;
    App().QuizDatabase = *db;
    return true;
}

bool markDrawn(Recordset &quizTable)
{
    if (quizTable.edit() && quizTable.setValue(QuizCol::Used, 1) && quizTable.update())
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
        if (!quizTable.seek(QStringLiteral("="), id))
            return false;
        if (quizTable.noMatch()) {
            missing->append(id);
            continue;
        }
        if (!quizTable.edit() || !quizTable.setValue(QuizCol::Used, 0) || !quizTable.update()) {
            quizTable.cancelUpdate();
            return false;
        }
    }
    return transaction.commit().ok();
}

Result<QList<QuizRules::ScoreEntry>> readScoreRows(const Database &db)
{
    const Result<QList<QuizStore::Rank>> ranks = QuizStore(db).ranks();
    if (!ranks)
        return ranks.error();
    QList<QuizRules::ScoreEntry> rows;
    rows.reserve(ranks->size());
    for (const QuizStore::Rank &rank : *ranks)
        rows.append({rank.id, rank.score});
    return rows;
}

Outcome recordTopTen(const Database &db, const QuizRules::TopTenDecision &decision, const GameEntry &entry)
{
    const QuizStore::ScoreLine line{entry.name, entry.score, entry.correct, DateText::toIso(entry.date),
                                    QuizRules::awardFor(entry.correct)};
    return QuizStore(db).recordTopTen(decision.entered ? &line : nullptr, decision.dropped);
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

QString createLike(const Database &source, const QString &target)
{
    if (!source.isOpen())
        return QStringLiteral("No Quiz is open to take the structure from.");
    const Result<QStringList> structure = QuizStore(source).structure();
    if (!structure)
        return QStringLiteral("The structure of the current Quiz could not be read.");
    if (structure->isEmpty())
        return QStringLiteral("The current Quiz holds no tables to copy.");
    QString failure;
    {
        const Result<Database> db = Database::create(target);
        if (!db)
            return QStringLiteral("The file \"%1\" could not be made.").arg(target);
        if (!QuizStore(*db).buildStructure(*structure))
            failure = QStringLiteral("The tables could not be made in \"%1\".").arg(target);
    } // the new file is released before it may be removed
    if (!failure.isEmpty())
        QFile::remove(target);
    return failure;
}

} // namespace QuizFiles
