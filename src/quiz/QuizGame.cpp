#include "QuizGame.h"

#include "QuizFiles.h"
#include "platform/db/DateText.h"
#include "platform/forms/MessageService.h"
#include "shell/OlderLayout.h"
#include "stores/LayoutStore.h"
#include "stores/QuizStore.h"

#include <utility>

namespace {

// A number written with the blank that stands for its sign.
QString withSignPlace(qint64 n) { return u' ' + QString::number(n); }

} // namespace

void QuizGame::start(const Database &file, bool official)
{
    m_file = file;
    // What the quiz lacks of what the game uses stops it here, before a question is drawn:
    // a game whose questions could not be asked or answered, or an official one whose score
    // could not be recorded once it was played to its end.
    if (const QString lacked = LackNote(m_file, QuizStore::questionsUsed()); !lacked.isEmpty()) {
        refuseStart(QStringLiteral("The Game could not be started.\n") + lacked);
        return;
    }
    if (const QString lacked = official ? LackNote(m_file, QuizStore::scoresUsed()) : QString(); !lacked.isEmpty()) {
        refuseStart(QStringLiteral("The Official Game could not be started: its score could not be recorded in the "
                                   "All-Time High Table.\n")
                    + lacked + QStringLiteral("\nA Practice Game can still be played."));
        return;
    }
    const Result<QuizStore::QuestionSpan> span = QuizStore(m_file).questionSpan();
    if (!span) {
        refuseStart(QuizFiles::unreadableText(span.error(), QStringLiteral("Game aborted.")));
        return;
    }
    if (span->count == 0) {
        refuseStart(QStringLiteral("This Quiz contains no questions.  Game aborted."));
        return;
    }
    m_firstId = span->firstId;
    m_lastId = span->lastId;
    // An official game that ran out of questions would end before its twentieth and could
    // never be recorded, so it does not start; a practice game plays what there is.
    const Result<QList<qint64>> unused = freeQuestionIds();
    if (!unused) {
        refuseStart(QuizFiles::unreadableText(unused.error(), QStringLiteral("Game aborted.")));
        return;
    }
    if (official && unused->size() < QuizRules::kOfficialQuestions) {
        refuseStart(QuizRules::tooFewQuestionsText(int(unused->size())));
        return;
    }
    m_inProgress = true;
    m_markRefusalTold = false;
    m_drawn.clear();
    m_results.clear();
    m_score = m_number = m_correct = m_wrong = 0;
    m_count = official ? QuizRules::kOfficialQuestions : QuizRules::kPracticeQuestions;
    m_medal = official ? QuizRules::Gold : QuizRules::NoMedal;
    m_screen.gameStarted(official);
    nextQuestion();
}

void QuizGame::refuseStart(const QString &text)
{
    m_file = Database();
    MsgBox(text, Vb::Exclamation | Vb::OKOnly);
}

void QuizGame::nextQuestion()
{
    m_screen.drawStarted();
    const Result<bool> drawn = drawQuestion();
    m_screen.drawEnded();
    if (!drawn.ok()) {
        // Not taken for a quiz that has run out of questions.
        QuizFiles::tellUnreadable(drawn.error(), QStringLiteral("Game ended."), m_file, QuizStore::questionsUsed());
        end();
        return;
    }
    if (!*drawn) {
        MsgBox(QStringLiteral("This Quiz contains no more unused questions.  Game ended."),
               Vb::Exclamation | Vb::OKOnly);
        end();
        return;
    }
    ++m_number;
    m_value = QuizRules::kStartValue;
    m_screen.questionAsked(m_number, m_count, m_value);
}

Result<bool> QuizGame::drawQuestion()
{
    // Only the questions no game holds are drawn, each equally likely, so the draw ends
    // even when the file holds fewer free questions than the game still needs.
    const Result<QList<qint64>> free = freeQuestionIds();
    if (!free)
        return free.error();
    QList<qint64> candidates = *free;
    for (const qint64 id : std::as_const(m_drawn))
        candidates.removeOne(id);
    const QuizStore quiz(m_file);
    while (const std::optional<qint64> id = QuizRules::pickQuestion(candidates, m_random.next())) {
        candidates.removeOne(*id);
        // Deleted, or taken by a game in another window, meanwhile: another is drawn.
        const Result<std::optional<QuizStore::Question>> question = quiz.freeQuestion(*id);
        if (!question)
            return question.error();
        if (!question->has_value())
            continue;
        m_drawn.append(*id);
        const QuizStore::Question &q = **question;
        m_winner = q.winner;
        m_screen.questionDrawn(q.text, q.answers);
        if (const Outcome marked = quiz.markDrawn(*id); !marked && !m_markRefusalTold) {
            // The game still asks each question once: it remembers what it drew.
            m_markRefusalTold = true;
            MsgBox(QStringLiteral("The Quiz could not mark this question as in use:\n") + marked.error().text
                       + QStringLiteral("\nA game in another window may ask it too."),
                   Vb::Exclamation | Vb::OKOnly);
        }
        return true;
    }
    return false;
}

Result<QList<qint64>> QuizGame::freeQuestionIds() const
{
    return QuizStore(m_file).freeQuestionIds(m_firstId, m_lastId);
}

bool QuizGame::tick()
{
    if (m_value <= 0)
        return false;
    --m_value;
    m_screen.valueCounted(m_value);
    return m_value > 0;
}

void QuizGame::answer(int chosen)
{
    if (!m_inProgress || m_number == 0)
        return;
    const bool right = m_winner == chosen;
    if (right) {
        ++m_correct;
        m_score += m_value;
    } else {
        ++m_wrong;
    }
    m_results.append(right);
    if (m_medal != QuizRules::NoMedal)
        m_medal = QuizRules::medalForWrongAnswers(m_wrong);
    m_screen.answered(m_results, m_score, m_medal);
    if (m_number >= m_count)
        finish();
    else
        nextQuestion();
}

void QuizGame::finish()
{
    m_screen.gameOver();
    MsgBox(QStringLiteral("The Game is Over!\n") + QuizRules::EndOfGameComment(m_correct, m_count, m_random.next())
               + QStringLiteral("\nYour score was ") + withSignPlace(m_score) + u'\n',
           Vb::Information | Vb::OKOnly);
    end();
}

void QuizGame::end()
{
    m_inProgress = false;
    m_medal = QuizRules::NoMedal;
    m_screen.gameEnded();

    // A game counts once its twentieth question was shown, answered or not.
    const bool topTen = m_number == QuizRules::kOfficialQuestions && updateTopTen();

    m_score = 0;
    m_number = 0;
    m_screen.idle();

    releaseDrawnQuestions();
    m_drawn.clear();
    // The board offered is the one the entry went into, whichever quiz is current now.
    const Database gameFile = std::exchange(m_file, Database());

    if (topTen
        && MsgBox(QStringLiteral("Do you want to see the Scoreboard showing your\n"
                                 "position in the All-Time High Table now?"),
                  Vb::Question | Vb::YesNo | Vb::DefaultButton1)
               == Vb::Yes)
        m_screen.showBoard(gameFile);
}

bool QuizGame::updateTopTen()
{
    // The name is asked while nothing is pending, and the entry and the rows it pushes out
    // are written together. The entry goes into the file the game was played from, even
    // when another quiz file has been made current meanwhile.
    QuizFiles::GameEntry entry;
    entry.score = m_score;
    entry.correct = m_correct;
    entry.date = DateText::today();
    const Result<bool> entered = QuizFiles::recordTopTen(m_file, entry, [] {
        return InputBox(QStringLiteral("CONGRATULATIONS!!\nYou've achieved a Top Ten Score!\n"
                                       "Please enter your Name for the Scoreboard.\n"
                                       "(Maximum of 20 characters only, please)."),
                        QStringLiteral(" ALL-TIME HIGHS!"));
    });
    if (!entered.ok()) {
        // A field the scores lack (taken away while the game ran) is named, with the way to
        // repair it.
        const QString lacked = LackNote(m_file, QuizStore::scoresUsed());
        MsgBox(QStringLiteral("Your score could not be recorded in the All-Time High Table.")
                   + (lacked.isEmpty() ? QString() : u'\n' + lacked),
               Vb::Exclamation | Vb::OKOnly);
        return false;
    }
    return *entered;
}

void QuizGame::releaseDrawnQuestions()
{
    if (m_drawn.isEmpty())
        return;
    const Result<QList<qint64>> missing = QuizStore(m_file).releaseQuestions(m_drawn);
    if (!missing) {
        MsgBox(QStringLiteral("The questions of this game could not be made available again.\n"
                              "Use Repair Quiz to repair the Quiz."),
               Vb::Exclamation | Vb::OKOnly);
        return;
    }
    // Questions deleted in the quiz editor during the game.
    for (const qint64 id : *missing)
        MsgBox(QStringLiteral("QArray: ") + withSignPlace(id), Vb::OKOnly, QString());
}
