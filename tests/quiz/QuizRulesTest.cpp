/*
 * Tests the pure functions of QuizRules with no database or window involved. They cover the award
 * and the leader's medal from right answers, the running medal from wrong answers, the closing
 * comment, the top-ten entry decision, the order equal scores take when ranked, the next answer
 * box, the question draw and its seeded generator, and the total-questions text. Each data-driven
 * test feeds one table row through one or two of these functions.
 */
#include "common/TestMain.h"

#include "quiz/QuizRules.h"

#include <QTest>

using namespace QuizRules;

// Registered so a list of IDs can serve as a QTest data column.
Q_DECLARE_METATYPE(QList<qint64>)

class QuizRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void awardsAndLeaderMedalsFollowRightAnswers_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("award");
        QTest::addColumn<int>("leaderMedal");
        // The bands as these rows pin them: 20 right earns Gold, 18 to 19 Silver, 15 to 17 Bronze,
        // and 14 or fewer nothing. The award text and the leader's medal follow the same bands.
        QTest::newRow("20") << 20 << "Gold" << int(Gold);
        QTest::newRow("19") << 19 << "Silver" << int(Silver);
        QTest::newRow("18") << 18 << "Silver" << int(Silver);
        QTest::newRow("17") << 17 << "Bronze" << int(Bronze);
        QTest::newRow("15") << 15 << "Bronze" << int(Bronze);
        QTest::newRow("14") << 14 << "none" << int(NoMedal);
        QTest::newRow("0") << 0 << "none" << int(NoMedal);
    }
    void awardsAndLeaderMedalsFollowRightAnswers()
    {
        QFETCH(int, correct);
        QFETCH(QString, award);
        QFETCH(int, leaderMedal);
        QCOMPARE(awardFor(correct), award);
        QCOMPARE(int(medalForCorrectAnswers(correct)), leaderMedal);
    }

    void runningMedalFollowsWrongAnswers_data()
    {
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("medal");
        QTest::addColumn<QString>("caption");
        // Wrong answers count down from Gold: none wrong gives Gold, 1 to 2 Silver, 3 to 5 Bronze,
        // and 6 or more no medal with an empty caption.
        QTest::newRow("none wrong") << 0 << int(Gold) << "(Gold)";
        QTest::newRow("1") << 1 << int(Silver) << "(Silver)";
        QTest::newRow("2") << 2 << int(Silver) << "(Silver)";
        QTest::newRow("3") << 3 << int(Bronze) << "(Bronze)";
        QTest::newRow("5") << 5 << int(Bronze) << "(Bronze)";
        QTest::newRow("6") << 6 << int(NoMedal) << "";
        QTest::newRow("12") << 12 << int(NoMedal) << "";
    }
    void runningMedalFollowsWrongAnswers()
    {
        QFETCH(int, wrong);
        QFETCH(int, medal);
        QFETCH(QString, caption);
        QCOMPARE(int(medalForWrongAnswers(wrong)), medal);
        QCOMPARE(medalCaption(medalForWrongAnswers(wrong)), caption);
    }

    void closingCommentComesFromTheBandOfTheShare_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("comment");
        // r picks among the texts of one band: the all-right band gives different texts for 0.0
        // and 0.9999. A share exactly on a line falls into the band below, so 9 of 10 (90%) reads
        // "Over 80%" and 5 of 10 reads "Over 40%".
        QTest::newRow("all right, text 1")
            << 20 << 20 << 0.0 << "You're too perfect for words! You got them ALL right!";
        QTest::newRow("all right, text 4")
            << 10 << 10 << 0.9999
            << "Either you're smarter than anyone I know, or you're a real good cheat.  All answers correct.";
        QTest::newRow("19 of 20 is over 90%")
            << 19 << 20 << 0.25 << "Break out the champagne, your score was over 90%!";
        QTest::newRow("9 of 10 is on the 90% line")
            << 9 << 10 << 0.0 << "We don't often see scores as high as this.  Congratulations!  (Over 80%)";
        QTest::newRow("5 of 10 is on the 50% line") << 5 << 10 << 0.0 << "You need more practice.  Over 40%.";
        QTest::newRow("11 of 20")
            << 11 << 20 << 0.0 << "Practice some more and you'll start to get some good scores.  Over 50% this time. ";
        QTest::newRow("1 of 10 is on the 10% line")
            << 1 << 10 << 0.5 << "Over 5% correct.  The rest were wrong.  Go figure.";
        QTest::newRow("1 of 20") << 1 << 20 << 0.0 << "Did you read the questions?  Over 5% correct.";
        QTest::newRow("none right") << 0 << 20 << 0.74
                                    << "Have you thought of turning pro?  No?  (All answers were wrong).";
    }
    void closingCommentComesFromTheBandOfTheShare()
    {
        QFETCH(int, correct);
        QFETCH(int, count);
        QFETCH(double, r);
        QFETCH(QString, comment);
        QCOMPARE(EndOfGameComment(correct, count, r), comment);
    }

    void topTenKeepsTheTenBest_data()
    {
        QTest::addColumn<QList<int>>("oldScores"); // rows with IDs 1, 2, ... in this order
        QTest::addColumn<int>("newScore");
        QTest::addColumn<bool>("entered");
        QTest::addColumn<QList<qint64>>("dropped");
        QTest::newRow("empty board") << QList<int>{} << 0 << true << QList<qint64>{};
        QTest::newRow("nine rows") << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1} << 0 << true << QList<qint64>{};
        // With ten rows already on the board, a new score must beat the lowest to enter: 499 and a
        // tie at 500 both stay out and drop nothing.
        QTest::newRow("ten, new lowest") << QList<int>{500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400} << 499
                                         << false << QList<qint64>{};
        QTest::newRow("ten, tie with the lowest")
            << QList<int>{500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400} << 500 << false << QList<qint64>{};
        // A new best on a full board drops ID 1, the row holding the lowest score (500).
        QTest::newRow("ten, new best") << QList<int>{500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400} << 5000
                                       << true << QList<qint64>{1};
        // Eleven rows hold a surplus, so 650 entering drops two: ID 11 (200) and ID 1 (100), in
        // that order, which leaves ten.
        QTest::newRow("eleven, new in the middle")
            << QList<int>{100, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 200} << 650 << true
            << QList<qint64>{11, 1};
    }
    void topTenKeepsTheTenBest()
    {
        QFETCH(QList<int>, oldScores);
        QFETCH(int, newScore);
        QFETCH(bool, entered);
        QFETCH(QList<qint64>, dropped);
        QList<ScoreEntry> rows;
        for (int i = 0; i < oldScores.size(); ++i)
            rows.append({i + 1, oldScores[i]});
        const TopTenDecision d = decideTopTen(rows, newScore);
        QCOMPARE(d.entered, entered);
        QCOMPARE(d.dropped, dropped);
    }

    void rankingExchangesEqualScoresAsTheSelectionSortDoes()
    {
        // The exchange that brings the 9 forward sends the first 5 behind the second.
        QList<ScoreEntry> entries{{1, 5}, {2, 5}, {3, 9}};
        // Trace: pass one swaps the 9 (ID 3) into front, which moves ID 1 to the back; pass two
        // meets two equal 5s and keeps ID 2 where it is, giving 3, 2, 1.
        rankByScore(entries, [](const ScoreEntry &e) { return e.score; });
        QList<qint64> ids;
        for (const ScoreEntry &e : entries)
            ids << e.id;
        QCOMPARE(ids, (QList<qint64>{3, 2, 1}));
    }

    void newQuestionTakesTheAnswerBoxAfterTheLast_data()
    {
        QTest::addColumn<QVariant>("lastWinner");
        QTest::addColumn<int>("slot");
        // The box after the last winner, with 4 wrapping back to 1. An empty value, 0 or an
        // out-of-range 7 all give 1.
        QTest::newRow("1") << QVariant(1) << 2;
        QTest::newRow("2") << QVariant(2) << 3;
        QTest::newRow("3") << QVariant(3) << 4;
        QTest::newRow("4 wraps") << QVariant(4) << 1;
        QTest::newRow("empty winner") << QVariant() << 1;
        QTest::newRow("winner out of range") << QVariant(7) << 1;
        QTest::newRow("winner zero") << QVariant(0) << 1;
    }
    void newQuestionTakesTheAnswerBoxAfterTheLast()
    {
        QFETCH(QVariant, lastWinner);
        QFETCH(int, slot);
        QCOMPARE(nextWinnerSlot(lastWinner), slot);
    }

    void drawTakesEveryFreeQuestionAndEndsWhenNoneIsLeft()
    {
        // With three free IDs, draws of 0.0, 0.34 and 0.9999999 land in the first, second and
        // third thirds of [0, 1) and pick the IDs in list order. An empty list gives no question
        // at all.
        const QList<qint64> free{3, 40000, 70000};
        QCOMPARE(*pickQuestion(free, 0.0), 3);
        QCOMPARE(*pickQuestion(free, 0.34), 40000);
        QCOMPARE(*pickQuestion(free, 0.9999999), 70000);
        QVERIFY(!pickQuestion({}, 0.5).has_value());

        // Two generators seeded alike must give the same 100 values, each in [0, 1), so a game can
        // be replayed from its seed.
        QuizRandom a, b;
        a.seed(7);
        b.seed(7);
        for (int i = 0; i < 100; ++i) {
            const double x = a.next();
            QCOMPARE(x, b.next());
            QVERIFY(x >= 0.0 && x < 1.0);
        }
    }

    void totalTextCountsQuestions()
    {
        // The count is written as given, with "Questions" even for one.
        QCOMPARE(totalText(12), QStringLiteral("(12 Total Questions)"));
        QCOMPARE(totalText(1), QStringLiteral("(1 Total Questions)"));
    }
};

SONDRILLA_TEST(QuizRulesTest)
#include "QuizRulesTest.moc"
