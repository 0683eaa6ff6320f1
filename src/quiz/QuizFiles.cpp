#include "QuizFiles.h"

#include "platform/db/ChangeNotices.h"
#include "platform/db/DateText.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"
#include "shell/OlderLayout.h"
#include "stores/LayoutStore.h"
#include "stores/QuizStore.h"
#include "stores/Tables.h"

#include <QDir>
#include <QFile>

namespace QuizFiles {

bool switchQuiz(const QString &path, const QString &firstLine)
{
    // What stays open is said as it is: none, when the quiz named at start-up was refused.
    const QString remains = u'\n'
                            + (App().QuizDatabase.isOpen() ? QStringLiteral("The current Quiz remains open.")
                                                           : noQuizOpen());
    const Result<Database> opened = Database::open(path);
    if (!opened) {
        MsgBox(firstLine + remains, Vb::Exclamation | Vb::OKOnly);
        return false;
    }
    const Database db = *opened;
    // The chooser looked at the layout only: a damaged page shows when the file is read.
    if (const Outcome checked = QuizStore(db).check(); !checked) {
        MsgBox(QStringLiteral("The selected Quiz could not be read.\n") + checked.error().text + remains,
               Vb::Exclamation | Vb::OKOnly);
        return false;
    }
    App().QuizPathAndName = path;
    App().QuizDatabase = db;
    MarkOpenFiles();
    ChangeNotices &notices = ChangeNotices::instance();
    notices.announceEverything(path);
    notices.deliverPending();
    TellIfOlderLayout(db, path, Schema::File::Quiz);
    return true;
}

QString currentQuiz() { return App().QuizPathAndName; }

void tellUnreadable(const DbError &error, const QString &then)
{
    MsgBox(unreadableText(error, then), Vb::Exclamation | Vb::OKOnly);
}

QString noQuizOpen() { return QStringLiteral("No Quiz is open."); }

namespace {

QString unreadable(const DbError &error, const QString &why, const QString &then)
{
    // No quiz to read (the one named at start-up was refused) is said as such, not as a
    // current quiz that could not be read.
    QString text = error.number == DbError::ObjectNotSet
                       ? noQuizOpen()
                       : QStringLiteral("The current Quiz could not be read.\n") + why;
    if (!then.isEmpty())
        text += u'\n' + then;
    return text;
}

} // namespace

QString unreadableText(const DbError &error, const QString &then)
{
    return unreadable(error, UnreadableWhy(error, QStringLiteral("Quiz")), then);
}

void tellUnreadable(const DbError &error, const QString &then, const Database &db, const LayoutParts &used)
{
    MsgBox(unreadable(error, UnreadableBecause(db, used, error), then), Vb::Exclamation | Vb::OKOnly);
}

Result<bool> recordTopTen(const Database &db, GameEntry entry, const std::function<QString()> &askName)
{
    const QuizStore store(db);
    bool named = false;
    // Each try but the first follows another game recorded between the read and the write;
    // a board that keeps changing under it is given up rather than waited on for ever.
    constexpr int kTries = 5;
    for (int tries = 0; tries < kTries; ++tries) {
        const Result<QList<QuizStore::Rank>> ranks = store.ranks();
        if (!ranks)
            return ranks.error();
        QList<QuizRules::ScoreEntry> rows;
        rows.reserve(ranks->size());
        for (const QuizStore::Rank &rank : *ranks)
            rows.append({rank.id, rank.score});
        const QuizRules::TopTenDecision decision = QuizRules::decideTopTen(rows, entry.score);
        if (!decision.entered && decision.dropped.isEmpty())
            return false; // the new score ranks below ten others: nothing changes
        if (decision.entered && !named) {
            entry.name = askName();
            named = true;
        }
        const QuizStore::ScoreLine line{entry.name, entry.score, entry.correct, DateText::toIso(entry.date),
                                        QuizRules::awardFor(entry.correct)};
        const Outcome written = store.recordTopTen(decision.entered ? &line : nullptr, decision.dropped, *ranks);
        if (written)
            return decision.entered;
        if (written.error().number != DbError::RecordChanged)
            return written.error();
    }
    return DbError::make(DbError::RecordChanged);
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
        // What the current quiz lacks of the layout, the new one is given.
        if (!QuizStore(*db).buildStructure(*structure) || !LayoutStore(*db, Schema::File::Quiz).upgrade())
            failure = QStringLiteral("The tables could not be made in \"%1\".").arg(target);
    } // the new file is released before it may be removed
    if (!failure.isEmpty())
        QFile::remove(target);
    return failure;
}

} // namespace QuizFiles
