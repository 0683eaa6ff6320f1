#pragma once

#include "platform/db/Database.h"
#include "platform/db/RecordSource.h"
#include "platform/db/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct LayoutParts;

// A quiz file's questions (Quiz) and its all-time top ten (Scores). Every answer that can
// fail carries the engine's error, so a quiz that cannot be read is never taken for one
// without questions or scores.
class QuizStore
{
public:
    explicit QuizStore(Database db) : m_db(std::move(db)) {}

    // The parts of a quiz file a game plays on (every field of the questions), and those
    // the top ten is read and recorded in (every field of the scores).
    static LayoutParts questionsUsed();
    static LayoutParts scoresUsed();
    // The questions, in the order they were added, as the quiz editor moves through them.
    static RecordSource questionsSource();

    // Reads the whole file, page by page, as the engine checks it: a damaged page shows
    // here even where the layout still reads. Done, or the engine's error: CannotOpen when
    // it found the file damaged.
    [[nodiscard]] Outcome check() const;

    // How many questions the file holds, and the IDs of the first and the last.
    struct QuestionSpan
    {
        int count = 0;
        qint64 firstId = 0;
        qint64 lastId = 0;
    };
    [[nodiscard]] Result<QuestionSpan> questionSpan() const;

    // A question as the game asks it.
    struct Question
    {
        QString text;
        QStringList answers; // in the order Answer1 to Answer4
        int winner = 0;
    };
    // The questions of the ID range that no game holds, in ID order. A flag counts as set
    // whatever true value it holds; an empty one counts as clear.
    [[nodiscard]] Result<QList<qint64>> freeQuestionIds(qint64 firstId, qint64 lastId) const;
    // The question with that ID while no game holds it; none when it is gone or held.
    [[nodiscard]] Result<std::optional<Question>> freeQuestion(qint64 id) const;
    // Marks the question as held by a game.
    [[nodiscard]] Outcome markDrawn(qint64 id) const;
    // Gives the questions a game held back, all or nothing: the IDs of those no longer
    // stored (deleted during the game). Nothing changes on failure.
    [[nodiscard]] Result<QList<qint64>> releaseQuestions(const QList<qint64> &ids) const;
    // Adds a question with its four answers and the position of the right one, not yet
    // asked, each text stored as given: the new question's ID.
    [[nodiscard]] Result<qint64> addQuestion(const Question &question) const;
    // Deletes the question, only while it is still the question shown (its text as shown):
    // RecordDeleted when it is no longer stored, RecordChanged when its ID holds another
    // question now (nothing deleted).
    [[nodiscard]] Outcome deleteQuestion(qint64 id, const QVariant &shown) const;
    // The questions whose Used flag was left set by a game that never gave them back.
    [[nodiscard]] Result<int> countLeftMarked() const;
    // Clears every flag left set, in one statement.
    [[nodiscard]] Outcome clearLeftMarked() const;

    // A row of the top ten as the ranking reads it.
    struct Rank
    {
        qint64 id = 0;
        int score = 0;
        bool operator==(const Rank &) const = default;
    };
    // Every row of Scores, in ascending ID.
    [[nodiscard]] Result<QList<Rank>> ranks() const;

    // A row of the top ten as the scoreboard shows it; the date as stored.
    struct ScoreLine
    {
        QString name;
        int score = 0;
        int correct = 0;
        QString date;
        QString award;
    };
    // Every row of Scores in the order they were written.
    [[nodiscard]] Result<QList<ScoreLine>> scoreLines() const;

    // Writes a game's effect on the top ten in one transaction: the new entry (when one is
    // given) and the deletion of the rows that drop out, decided on `decidedOn` (the rows
    // as ranks() read them). The transaction holds the write lock from its start and writes
    // only while the rows still stand as decided on: another game recorded meanwhile (another
    // copy of the program on the same quiz) is RecordChanged, and the caller decides again.
    // Nothing changes on failure.
    [[nodiscard]] Outcome recordTopTen(const ScoreLine *entry, const QList<qint64> &dropped,
                                       const QList<Rank> &decidedOn) const;

    // The definitions of the file's own tables and of their indexes, in the order they were
    // made (tables first, so each index finds its table); the engine's objects are left out.
    [[nodiscard]] Result<QStringList> structure() const;
    // Makes those definitions in this file, all or nothing.
    [[nodiscard]] Outcome buildStructure(const QStringList &definitions) const;

private:
    Database m_db;
};
