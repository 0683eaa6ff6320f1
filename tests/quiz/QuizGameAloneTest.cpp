/*
 * Tests QuizGame on its own, with no window: GameFixture makes a quiz file, opens it, seeds the
 * game's random source and gives the game a ScreenLog as its Screen. ScreenLog turns each Screen
 * callback into one line of text, so a test drives start, tick, answer and end directly and
 * compares those lines. It also compares the Used flags of the Quiz table, the rows of Scores, and
 * the message boxes MessageScript saw. Replies to boxes and input prompts must be queued in
 * MessageScript before the call that raises them.
 */
#include "common/MessageScript.h"
#include "common/TestFiles.h"
#include "common/TestMain.h"

#include "platform/db/DateText.h"
#include "quiz/QuizGame.h"

#include <QFile>
#include <QTest>

namespace {

// `n` questions from ID 1 on, the right answer of question k being (k - 1) % 4 + 1.
QString questionRows(int n)
{
    // Each row is one INSERT ending in a newline, so the result runs as one script; n of 0 gives
    // an empty string and so an empty quiz.
    QString sql;
    for (int id = 1; id <= n; ++id)
        sql += QStringLiteral("INSERT INTO Quiz (ID, Question, Answer1, Answer2, Answer3, Answer4, Winner, Used) "
                              "VALUES (%1, 'Question %1?', 'A%1', 'B%1', 'C%1', 'D%1', %2, 0);\n")
                   .arg(id)
                   .arg((id - 1) % 4 + 1);
    return sql;
}

// What the game showed, one line a step.
struct ScreenLog : QuizGame::Screen
{
    void gameStarted(bool official) override { steps << (official ? "started official" : "started practice"); }
    void drawStarted() override { steps << "drawing"; }
    // The text is kept in question so that right() can read back the ID of the question on show.
    void questionDrawn(const QString &text, const QStringList &answers) override
    {
        question = text;
        steps << "drawn " + text + " " + answers.join(u'/');
    }
    void drawEnded() override { steps << "drawn end"; }
    void questionAsked(int number, int count, int value) override
    {
        steps << QStringLiteral("asked %1 of %2 at %3").arg(number).arg(count).arg(value);
    }
    void valueCounted(int value) override { steps << QStringLiteral("value %1").arg(value); }
    // One mark per answer given so far, '+' right and '-' wrong; the medal is logged as its
    // integer value, which is -1 throughout a practice game.
    void answered(const QList<bool> &results, int score, QuizRules::Medal medal) override
    {
        QString marks;
        for (const bool right : results)
            marks += right ? u'+' : u'-';
        steps << QStringLiteral("answered %1 score %2 medal %3").arg(marks).arg(score).arg(int(medal));
    }
    void gameOver() override { steps << "over"; }
    void gameEnded() override { steps << "ended"; }
    void idle() override { steps << "idle"; }
    // The path is logged so a test can check that the board offered is the one of the game's own
    // file.
    void showBoard(const Database &file) override { steps << "board " + file.path(); }

    // The right answer of the question shown, and a wrong one.
    int right() const { return (question.mid(9).chopped(1).toInt() - 1) % 4 + 1; }
    // right() cuts "Question " (9 characters) and the "?" from the text, so "Question 6?" gives ID
    // 6 and answer (6 - 1) % 4 + 1 = 2; wrong() steps one on round the cycle (2 gives 3, 4 gives
    // 1) and so never equals right().
    int wrong() const { return right() % 4 + 1; }

    QStringList steps;
    QString question;
};

// A quiz file of the test's own, a game on it with its screen, and the message boxes.
struct GameFixture
{
    explicit GameFixture(int questionCount, const QString &moreRows = QString())
    {
        // A fixed today makes the Date written to Scores a known value.
        DateText::setToday(QDate(2024, 5, 17));
        // An empty path leaves db unopened, which the practice test checks with isOpen before it
        // plays.
        const QString made = folder.makeQuiz(QStringLiteral("game.mdb"), questionRows(questionCount) + moreRows);
        if (!made.isEmpty())
            db = Database::open(made).value();
        // A fixed seed makes the draw order the same on every run.
        game.random().seed(5);
    }
    int count(const QString &sql) const { return db.scalar(sql)->toInt(); }
    int usedCount() const { return count(QStringLiteral("SELECT count(*) FROM Quiz WHERE Used <> 0")); }
    // Turns right or wrong into the 1-to-4 answer number the game takes, from the question last
    // drawn.
    void answer(bool right) { game.answer(right ? screen.right() : screen.wrong()); }

    TestFolder folder;
    Database db;
    // Records the boxes the game shows and answers them from the replies queued.
    MessageScript messages;
    ScreenLog screen;
    // Members are built in declaration order, so screen exists before game takes a reference to
    // it.
    QuizGame game{screen};
};

} // namespace

class QuizGameAloneTest : public QObject
{
    Q_OBJECT

private slots:
    void aPracticeGameAsksCountsDownScoresAndEnds()
    {
        GameFixture f(12);
        QVERIFY(f.db.isOpen());
        // Without a started game an answer is ignored and nothing reaches the screen.
        f.game.answer(1); // no game: nothing happens
        QVERIFY(f.screen.steps.isEmpty());

        f.game.start(f.db, false);
        QVERIFY(f.game.inProgress());
        const qint64 first = f.game.shownQuestionId();
        QCOMPARE(f.screen.steps, QStringList({"started practice", "drawing",
                                              QStringLiteral("drawn Question %1? A%1/B%1/C%1/D%1").arg(first),
                                              "drawn end", "asked 1 of 10 at 1000"}));
        // Only the question drawn so far is marked, so one Used flag is set.
        QCOMPARE(f.usedCount(), 1);

        // The countdown: a point a tick, and it stops at 0; a late answer scores nothing.
        f.screen.steps.clear();
        // tick returns true while the value still counts down; three ticks take 1000 to 997.
        QVERIFY(f.game.tick() && f.game.tick() && f.game.tick());
        QCOMPARE(f.screen.steps, QStringList({"value 999", "value 998", "value 997"}));
        f.answer(true);
        // After the three value lines, the answer's own line comes first, before the next
        // question's lines.
        QCOMPARE(f.screen.steps[3], QStringLiteral("answered + score 997 medal -1"));
        QCOMPARE(f.screen.steps.last(), QStringLiteral("asked 2 of 10 at 1000"));
        // Ticks until tick returns false, which first happens as the value reaches 0.
        while (f.game.tick()) {}
        QCOMPARE(f.game.questionValue(), 0);
        QVERIFY(!f.game.tick());
        QCOMPARE(f.screen.steps.last(), QStringLiteral("value 0"));
        f.answer(true);
        // A right answer at value 0 adds nothing, so the score stays at 997.
        QVERIFY(f.screen.steps.contains(QStringLiteral("answered ++ score 997 medal -1")));
        f.answer(false);
        QVERIFY(f.screen.steps.contains(QStringLiteral("answered ++- score 997 medal -1")));
        // Three questions answered and the fourth drawn: four Used flags.
        QCOMPARE(f.usedCount(), 4);

        // Queued before the last answers, for the closing message the tenth answer raises.
        f.messages.answer(Vb::OK);
        f.screen.steps.clear();
        // Seven more right answers at full value: 997 + 7 * 1000 = 7997.
        for (int q = 4; q <= 10; ++q)
            f.answer(true);
        QCOMPARE(f.screen.steps.mid(f.screen.steps.size() - 4),
                 QStringList({"answered ++-+++++++ score 7997 medal -1", "over", "ended", "idle"}));
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(f.messages.shown[0].text.startsWith(QStringLiteral("The Game is Over!\n")));
        QVERIFY(f.messages.shown[0].text.endsWith(QStringLiteral("\nYour score was  7997\n")));
        QVERIFY(!f.game.inProgress());
        QCOMPARE(f.game.shownQuestionId(), 0);
        QCOMPARE(f.usedCount(), 0);                                          // every question is free again
        QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Scores")), 0); // practice is never recorded
        QVERIFY(f.messages.unexpected.isEmpty());
    }

    // An official game asks 20 of the 24 questions and keeps a medal; the finished game goes into
    // Scores.
    void anOfficialGameLosesMedalsAndEntersTheTopTen()
    {
        GameFixture f(24);
        f.game.start(f.db, true);
        QCOMPARE(f.screen.steps.first(), QStringLiteral("started official"));
        QCOMPARE(f.screen.steps.last(), QStringLiteral("asked 1 of 20 at 1000"));
        // Wrong at questions 1, 3, 5, 7, 9 and 11: silver after one, bronze after three,
        // none after six, and lost for the rest of the game.
        const QList<int> medals{1, 1, 1, 1, 2, 2, 2, 2, 2, 2, -1, -1};
        for (int q = 1; q <= 12; ++q) {
            f.answer(q % 2 == 0 || q > 11);
            // After an answer the log ends with answered, drawing, drawn, drawn end and asked, so
            // the answered line is the fifth from the end.
            const QString shown = f.screen.steps[f.screen.steps.size() - 5];
            QVERIFY2(shown.endsWith(QStringLiteral(" medal %1").arg(medals[q - 1])), qPrintable(shown));
        }

        // Three replies in order: OK to the closing message, the name for the input box, Yes to
        // the score board offer.
        f.messages.answer(Vb::OK);
        f.messages.type(QStringLiteral("Annie"));
        f.messages.answer(Vb::Yes);
        for (int q = 13; q <= 20; ++q)
            f.answer(true);
        QCOMPARE(f.screen.steps.mid(f.screen.steps.size() - 4),
                 QStringList({"over", "ended", "idle", "board " + f.db.path()}));
        QCOMPARE(f.messages.asked.size(), 1);
        QCOMPARE(f.messages.asked[0].title, QStringLiteral(" ALL-TIME HIGHS!"));
        const Result<Rows> row = f.db.query(QStringLiteral("SELECT Name, Score, Correct, Date FROM Scores"));
        QCOMPARE(row->rows.size(), 1);
        QCOMPARE(row->rows[0][0].toString(), QStringLiteral("Annie"));
        // Right at questions 2, 4, 6, 8, 10 and 12 to 20 makes 14, each answered at the full 1000.
        QCOMPARE(row->rows[0][1].toInt(), 14 * 1000);
        QCOMPARE(row->rows[0][2].toInt(), 14);
        QCOMPARE(row->rows[0][3].toString(), QStringLiteral("2024-05-17"));
        QCOMPARE(f.usedCount(), 0);
        QVERIFY(f.messages.unexpected.isEmpty());
    }

    void aGameThatCannotStartSaysWhyAndShowsNothing_data()
    {
        QTest::addColumn<int>("questionCount");
        QTest::addColumn<bool>("official");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty quiz") << 0 << false << QStringLiteral("This Quiz contains no questions.  Game aborted.");
        // Nineteen questions are one short of the twenty an official game needs.
        QTest::newRow("official on 19") << 19 << true << QuizRules::tooFewQuestionsText(19);
    }
    void aGameThatCannotStartSaysWhyAndShowsNothing()
    {
        QFETCH(int, questionCount);
        QFETCH(bool, official);
        QFETCH(QString, message);
        GameFixture f(questionCount);
        f.game.start(f.db, official);
        QVERIFY(!f.game.inProgress());
        // A refused start logs nothing, not even the started line.
        QVERIFY(f.screen.steps.isEmpty());
        QCOMPARE(f.messages.texts(), QStringList{message});
        QCOMPARE(f.usedCount(), 0);
    }

    void quittingOrRunningOutFreesTheQuestionsAndRecordsNothing()
    {
        // Quit at question 2: ended and idle, and both questions drawn are free again.
        GameFixture quit(24);
        // Started and answered once: questions 1 and 2 are drawn and marked.
        quit.game.start(quit.db, true);
        quit.answer(true);
        QCOMPARE(quit.usedCount(), 2);
        quit.game.end();
        QCOMPARE(quit.screen.steps.mid(quit.screen.steps.size() - 2), QStringList({"ended", "idle"}));
        QCOMPARE(quit.usedCount(), 0);
        QVERIFY(quit.messages.shown.isEmpty());
        // The game has ended, so no new line follows the idle one.
        quit.game.answer(1); // after the end, an answer does nothing
        QCOMPARE(quit.screen.steps.last(), QStringLiteral("idle"));

        // A practice game on three questions ends after the third, saying why.
        GameFixture few(3);
        // Queued for the box the game shows when it has no unused question left to draw.
        few.messages.answer(Vb::OK);
        few.game.start(few.db, false);
        // The third answer finds no question to draw and ends the game, short of its ten.
        for (int q = 1; q <= 3; ++q)
            few.answer(true);
        QCOMPARE(few.messages.texts(),
                 QStringList{QStringLiteral("This Quiz contains no more unused questions.  Game ended.")});
        QVERIFY(!few.game.inProgress());
        QCOMPARE(few.usedCount(), 0);
        QCOMPARE(few.count(QStringLiteral("SELECT count(*) FROM Scores")), 0);
    }
};

SONDRILLA_TEST(QuizGameAloneTest)
#include "QuizGameAloneTest.moc"
