#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <random>

// The quiz's rules that need no window: awards and medals, the closing comment, the
// ranking of scores and the top-ten decision, the editor's choice of the winning answer,
// and the draw of a question.
namespace QuizRules {

inline constexpr int kPracticeQuestions = 10;
inline constexpr int kOfficialQuestions = 20;
inline constexpr int kStartValue = 1000;
inline constexpr int kTopTenSize = 10;

// The award written into the score board for a number of right answers:
// "Gold", "Silver", "Bronze" or "none".
QString awardFor(int correct);

// Medal pictures are the cells of one strip: gold, silver, bronze.
enum Medal { NoMedal = -1, Gold = 0, Silver = 1, Bronze = 2 };
// The medal an official game still holds after so many wrong answers (NoMedal once lost).
Medal medalForWrongAnswers(int wrong);
// The medal the score board shows for its leader's right answers.
Medal medalForCorrectAnswers(int correct);
// "(Gold)", "(Silver)", "(Bronze)".
QString medalCaption(Medal medal);

// The closing comment for a finished game: r is uniform in [0, 1) and picks one of the
// four texts of the band the share of right answers falls in. The bands compare exactly
// (a share on a boundary falls into the lower band).
QString EndOfGameComment(int correct, int questionCount, double r);

// Sorts highest score first by selection with exchange, as the score board and the
// top-ten update both rank: a later entry is taken only when strictly greater, so the
// order of equal scores is whatever the exchanges leave.
template<typename T, typename ScoreOf> void rankByScore(QList<T> &entries, ScoreOf scoreOf)
{
    for (qsizetype i = 0; i + 1 < entries.size(); ++i) {
        qsizetype best = i;
        for (qsizetype j = i + 1; j < entries.size(); ++j)
            if (scoreOf(entries[j]) > scoreOf(entries[best]))
                best = j;
        if (best != i)
            entries.swapItemsAt(i, best);
    }
}

struct ScoreEntry
{
    qint64 id = 0;
    int score = 0;
};

// What a recorded game does to the top ten. The existing rows come in ascending ID, and
// the new entry ranks behind them (its counter is the highest), so a new score equal to
// the lowest old one is the one that drops out.
struct TopTenDecision
{
    bool entered = false;  // the game's entry stays on the board
    QList<qint64> dropped; // rows to delete so that ten remain
};
TopTenDecision decideTopTen(const QList<ScoreEntry> &rowsInIdOrder, int newScore);

// "(12 Total Questions)"; one question reads "(1 Total Questions)".
QString totalText(int count);

// Why an official game does not start on a quiz with fewer unused questions than it asks.
QString tooFewQuestionsText(int unused);

// The answer position of a new question: the one after the last question's, 4 followed
// by 1; an empty quiz starts at 1. A last winner outside 1 to 4 (or none) also gives 1, so
// that no question is ever saved with a winner it cannot have.
int nextWinnerSlot(const QVariant &lastWinner);

// One of the questions still free, each equally likely; nothing when none is left.
std::optional<qint64> pickQuestion(const QList<qint64> &freeIds, double r);

} // namespace QuizRules

// The quiz's source of random numbers, uniform in [0, 1): seeded from the clock when a
// quiz window loads, seeded by tests for a known sequence.
class QuizRandom
{
public:
    QuizRandom();
    void seed(quint64 seed) { m_engine.seed(seed); }
    void seedFromClock();
    double next();

private:
    std::mt19937_64 m_engine;
};
