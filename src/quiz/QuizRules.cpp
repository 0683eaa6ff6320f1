/*
 * Holds the quiz's scoring rules as plain functions: medals by right or wrong answers, the award
 * text and its caption, the closing comment, the top-ten decision, the texts for counts, the
 * rotation of the winning slot, and the random pick of a question. The closing comment and the
 * pick both take a number r in [0, 1), which QuizRandom supplies from an engine seeded from the
 * clock when it is built. The only state is that engine and the constant table of comment bands.
 */
#include "QuizRules.h"

#include <chrono>
#include <cmath>

namespace QuizRules {

// Uses the same cut-offs as medalForCorrectAnswers on a 20-question game: 20 right gives Gold, 18
// or 19 give Silver and 15 to 17 give Bronze.
QString awardFor(int correct)
{
    if (correct >= 20)
        return QStringLiteral("Gold");
    if (correct >= 18)
        return QStringLiteral("Silver");
    if (correct >= 15)
        return QStringLiteral("Bronze");
    return QStringLiteral("none");
}

// Gives the medal still in reach: 0 wrong gives Gold, 1 or 2 Silver, 3 to 5 Bronze and 6 or more
// none. On 20 questions, 2 wrong means 18 right, which is Silver as in awardFor.
Medal medalForWrongAnswers(int wrong)
{
    if (wrong <= 0)
        return Gold;
    if (wrong <= 2)
        return Silver;
    if (wrong <= 5)
        return Bronze;
    return NoMedal;
}

Medal medalForCorrectAnswers(int correct)
{
    if (correct == 20)
        return Gold;
    if (correct > 17)
        return Silver;
    if (correct >= 15)
        return Bronze;
    return NoMedal;
}

QString medalCaption(Medal medal)
{
    switch (medal) {
    case Gold: return QStringLiteral("(Gold)");
    case Silver: return QStringLiteral("(Silver)");
    case Bronze: return QStringLiteral("(Bronze)");
    case NoMedal: break;
    }
    return QString();
}

namespace {

struct Band
{
    int above; // the band holds shares above this many tenths; -1 for "all wrong"
    // There are four wordings for each band, and the comment picks one with r.
    const char *texts[4];
};

// From the best band down; the first band whose condition holds gives the comment.
const Band kBands[] = {
    {10,
     {"You're too perfect for words! You got them ALL right!",
      "Quick, get the camera!  Every single answer was correct!", "Congratulations, you're a genius.  (100% right).",
      "Either you're smarter than anyone I know, or you're a real good cheat.  All answers correct."}},
    {9,
     {"You can't get much better than this - over 90% correct!", "Break out the champagne, your score was over 90%!",
      "You sure know you're music!  More'n 90% right!", "What a performance!  Over 90%!"}},
    {8,
     {"We don't often see scores as high as this.  Congratulations!  (Over 80%)",
      "You should start to think about turnin' pro.  Over 80%!", "Start writing home now!  Over 80%!  Great!",
      "Terrific Score!  Over 80%!"}},
    {7,
     {"This was a strong performance.  Over 70% correct.", "A good score: Over 70%.",
      "Over 70%.  This was a good game this time.", "Over 70%.  A solid, confident performance."}},
    {6,
     {"Over 60%.  Not bad, but you could do better.", "Over 60%.  An OK-ish performance.",
      "It was an OK game - over 60% correct.", "Slightly above average with over 60% right."}},
    {5,
     {"Practice some more and you'll start to get some good scores.  Over 50% this time. ",
      "Over half were right.  Try harder next time.", "Over 50%.  An average performance.",
      "Over 50%.  Not good, not bad."}},
    {4,
     {"You need more practice.  Over 40%.", "Don't write home about this performance.  over 40%",
      "You got over 40%.  Don't give up your day job.", "You got over 40%.  You need to brush up your act a tad."}},
    {3,
     {"You were sleepin' thru most of it, right?  You got over 30%",
      "You MUST know more than this.  You just didn't want to showoff, huh?  Over 30%",
      "Hit the books again, before you try THIS quiz again!  You got over 30%",
      "Over 30% isn't too terrific.  (In fact, it isn't very good....)"}},
    {2,
     {"Must do better. Lacks attention.  Over 20% right.", "Over 20%.  Not very good, huh?", "Over 20%.  Ho-hum.",
      "Over 20%.  Terrible!"}},
    {1,
     {"What a bad performance.  Over 10% right.", "Did you read the questions?  Over 10% right.",
      "You weren't lookin' at the screen, huh?  Over 10% right.", "Over 10% right.  The rest were wrong.  Go figure."}},
    {0,
     {"Did you read the questions?  Over 5% correct.", "You weren't lookin' at the screen, right?  Over 5% correct.",
      "Over 5% correct.  The rest were wrong.  Go figure.",
      "Should I even bother telling you the score?  ...over 5% correct."}},
    {-1,
     {"This must be a joke!  You didn't get ANY right!", "STOP WASTING MY TIME!  YOU GOT THEM ALL WRONG!",
      "Have you thought of turning pro?  No?  (All answers were wrong).",
      "All answers were wrong.  You can go back to sleep now."}},
};

} // namespace

QString EndOfGameComment(int correct, int questionCount, double r)
{
    // Maps r to one of the four texts: for example, r = 0.6 gives floor(2.4) = 2, and r = 1.0 is
    // clamped to 3.
    const int k = qBound(0, int(std::floor(4 * r)), 3);
    // A question count of 0 is taken as 1, so the comparisons below still have a divisor to
    // compare against.
    const int count = qMax(1, questionCount);
    // The share in tenths is correct * 10 / count; it is compared in whole numbers so
    // that 9 of 10 is exactly 9 tenths and lands in the band below.
    const qint64 tenthsTimesCount = qint64(correct) * 10;
    for (const Band &band : kBands) {
        // The top band needs every answer right. The band at -1 always holds, so the loop returns
        // by the last band at the latest. For example, 9 of 10 gives 90 > 9 × 10, which is false,
        // and then 90 > 8 × 10, so the comment says "Over 80%". Likewise, 1 of 20 fails band 1 (10
        // > 20) and lands in band 0.
        const bool holds = band.above == 10 ? correct >= count
                           : band.above < 0 ? true
                                            : tenthsTimesCount > qint64(band.above) * count;
        if (holds)
            return QString::fromUtf8(band.texts[k]);
    }
    // This line is not reached, because the last band always holds.
    return QString();
}

TopTenDecision decideTopTen(const QList<ScoreEntry> &rowsInIdOrder, int newScore)
{
    TopTenDecision decision;
    // While the board has fewer than kTopTenSize rows, every game enters and nothing is dropped.
    if (rowsInIdOrder.size() < kTopTenSize) {
        decision.entered = true;
        return decision;
    }
    // The new game is ranked under the id -1, so rows read from the file must never carry that id.
    constexpr qint64 kNewEntry = -1;
    QList<ScoreEntry> ranking = rowsInIdOrder;
    ranking.append({kNewEntry, newScore});
    rankByScore(ranking, [](const ScoreEntry &e) { return e.score; });
    decision.entered = true;
    // Whatever ranks past the first kTopTenSize places falls off the board. If that is the new
    // game, it did not enter. Otherwise the old row it pushed out is listed in dropped; for
    // example, a new score below every one of ten rows leaves dropped empty.
    for (qsizetype i = kTopTenSize; i < ranking.size(); ++i) {
        if (ranking[i].id == kNewEntry)
            decision.entered = false;
        else
            decision.dropped.append(ranking[i].id);
    }
    return decision;
}

QString totalText(int count) { return QStringLiteral("(%1 Total Questions)").arg(count); }

QString tooFewQuestionsText(int unused)
{
    // The wording follows the count: 0 gives "no unused questions", 1 gives "only 1 unused
    // question", and 3 gives "only 3 unused questions".
    const QString held = unused == 0   ? QStringLiteral("no unused questions")
                         : unused == 1 ? QStringLiteral("only 1 unused question")
                                       : QStringLiteral("only %1 unused questions").arg(unused);
    return QStringLiteral("This Quiz contains %1.\nAn Official game needs %2.  Game aborted.")
        .arg(held)
        .arg(kOfficialQuestions);
}

int nextWinnerSlot(const QVariant &lastWinner)
{
    bool ok = false;
    // A null value, a value that is not an integer, or one outside 1 to 4 restarts the cycle at 1.
    // Otherwise the slots run 1, 2, 3, 4 and back to 1.
    const int last = lastWinner.isNull() ? 0 : lastWinner.toInt(&ok);
    if (!ok || last < 1 || last > 4)
        return 1;
    return last == 4 ? 1 : last + 1;
}

std::optional<qint64> pickQuestion(const QList<qint64> &freeIds, double r)
{
    if (freeIds.isEmpty())
        return std::nullopt;
    const qsizetype n = freeIds.size();
    // The index is floor(n × r), clamped to n - 1 so that r = 1.0 still picks the last id; for
    // example, n = 5 and r = 0.5 gives index 2.
    const qsizetype i = qBound(qsizetype(0), qsizetype(std::floor(double(n) * r)), n - 1);
    return freeIds[i];
}

} // namespace QuizRules

QuizRandom::QuizRandom() { seedFromClock(); }

void QuizRandom::seedFromClock()
{
    // The tick count of the steady clock since its epoch becomes the seed, so each QuizRandom
    // starts a different sequence.
    m_engine.seed(quint64(std::chrono::steady_clock::now().time_since_epoch().count()));
}

// A new uniform distribution over [0, 1) is used on each call. Callers clamp what they derive from
// it, so a result at the upper end still maps to a valid index.
double QuizRandom::next() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }
