/*
 * Tests the quiz window of the started program on a QuizFixture quiz: opening idle, practice and
 * official games played by clicks, the Top Ten in Scores, the current quiz changed mid-game, files
 * that refuse writes, and Open Quiz. Each test queues its replies in p.messages before the click
 * that raises a box, and drives modal windows with p.drive, given the step that opens one and the
 * step run inside it. Answers go through p.answer, which reads the Winner of the question shown
 * from the current quiz file. The helpers check the idle window, an empty grid and pictures.
 */
#include "QuizFixture.h"
#include "catalog/CatalogFiles.h"
#include "common/OtherProgram.h"
#include "common/TestMain.h"

#include "platform/grid/FlexGrid.h"
#include "quiz/QuizPictures.h"
#include "quiz/QuizRules.h"
#include "quiz/frmScoreboard.h"

#include <QDir>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

namespace {

// The texts a closing message may hold for a result: the four of its band.
QStringList bandTexts(int correct, int count)
{
    // Collects the text for each of four values of r, so a closing line passes if it matches any
    // of them, whichever the game took.
    QStringList texts;
    for (double r : {0.0, 0.25, 0.5, 0.75})
        texts << QuizRules::EndOfGameComment(correct, count, r);
    return texts;
}

bool showsIdle(frmQuiz *w)
{
    // Idle means no game, Quit off, Start, Close, Open and Score Board on, the answers off (the
    // first box stands for all four), the invitation text shown, no medals and no score.
    return !w->gameInProgress() && !w->cmdQuit->isEnabled() && w->cmdStart->isEnabled() && w->cmdClose->isEnabled()
           && w->cmdOpen->isEnabled() && w->cmdScoreBoard->isEnabled() && !w->lblAnswer[0]->isEnabled()
           && w->txtQuestion->toPlainText() == kQuizInvitation && w->fraMedals->isHidden()
           && w->lblScore->text().isEmpty();
}

bool gridIsEmpty(const FlexGrid *g)
{
    // Any cell holding text or a picture makes the grid non-empty.
    for (int r = 0; r < g->rows(); ++r)
        for (int c = 0; c < g->cols(); ++c)
            if (!g->textMatrix(r, c).isEmpty() || !g->cellPicture(r, c).isNull())
                return false;
    return true;
}

// QPixmap has no equality operator; as QImage the two compare by size, format and pixels.
bool samePicture(const QPixmap &a, const QPixmap &b) { return a.toImage() == b.toImage(); }

} // namespace

class QuizGameTest : public QObject
{
    Q_OBJECT

private slots:
    void opensIdleWithTheDefaultGameType_data()
    {
        QTest::addColumn<bool>("official");
        QTest::newRow("official") << true;
        QTest::newRow("practice") << false;
    }
    void opensIdleWithTheDefaultGameType()
    {
        QFETCH(bool, official);
        QuizFixture p;
        // The default is read as the window opens, so it is set before openGame.
        App().OfficialQuizDefault = official;
        frmQuiz *w = p.openGame();
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral(" Quiz (") + App().QuizPathAndName + u')');
        QCOMPARE(w->optGame->isChecked(), official);
        QCOMPARE(w->optPractice->isChecked(), !official);
        QVERIFY(showsIdle(w));
        QVERIFY(w->lblQNumber->isHidden());
        // Every choice makes another window.
        frmQuiz *second = p.openGame();
        QVERIFY(second && second != w);
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuCloseAll"))->isVisible());
        QVERIFY(p.messages.shown.isEmpty());
    }

    void practiceGameCountsDownScoresAndCloses()
    {
        QuizFixture p;
        App().OfficialQuizDefault = false;
        frmQuiz *w = p.openGame();
        w->random().seed(11);
        // A click in the idle question box starts a game, as Start does.
        QTest::mouseClick(w->txtQuestion->viewport(), Qt::LeftButton); // a click on the idle box starts
        QVERIFY(w->gameInProgress());
        QVERIFY(w->fraMedals->isHidden());
        QCOMPARE(w->lblQNumber->text(), QStringLiteral("Question 1 of  10"));
        QCOMPARE(w->lblQValue->text(), QStringLiteral("1000"));
        // While a game runs the countdown timer runs, Quit is on and Close is off.
        QVERIFY(w->Timer1->isActive() && w->cmdQuit->isEnabled() && !w->cmdClose->isEnabled());
        QCOMPARE(p.usedCount(), 1);
        const qint64 first = w->shownQuestionId();
        QCOMPARE(w->txtQuestion->toPlainText(), QStringLiteral("Question %1?").arg(first));
        QCOMPARE(w->lblAnswer[2]->text(), QStringLiteral("C%1").arg(first));

        // A click while a game runs starts nothing: the same question stays.
        QTest::mouseClick(w->txtQuestion->viewport(), Qt::LeftButton); // no second game
        QCOMPARE(w->shownQuestionId(), first);
        // The timer slot is called directly, three points with no waiting.
        for (int i = 0; i < 3; ++i)
            w->Timer1_Timer();
        QCOMPARE(w->lblQValue->text(), QStringLiteral("997"));
        p.answer(w, true);
        QCOMPARE(w->lblScore->text(), QStringLiteral("997"));
        // Column 0 holds the question number, column 1 its tick or cross.
        QCOMPARE(w->Grid1->textMatrix(0, 0), QStringLiteral(" 1"));
        QVERIFY(samePicture(w->Grid1->cellPicture(0, 1), QuizPictures::tick()));
        p.answer(w, false);
        QVERIFY(samePicture(w->Grid1->cellPicture(1, 1), QuizPictures::cross()));
        // A wrong answer adds nothing to the score.
        QCOMPARE(w->lblScore->text(), QStringLiteral("997"));
        QCOMPARE(w->lblQNumber->text(), QStringLiteral("Question 3 of  10"));
        QCOMPARE(p.usedCount(), 3);

        p.messages.answer(Vb::OK);
        // Right at questions 3, 5, 7 and 9 adds four to the first: five right of ten, the result
        // bandTexts(5, 10) is given.
        for (int q = 3; q <= 10; ++q)
            p.answer(w, q % 2 == 1); // four more right: five of ten
        QCOMPARE(p.messages.shown.size(), 1);
        const MessageBoxRequest box = p.messages.shown.first();
        QCOMPARE(box.flags, Vb::Information | Vb::OKOnly);
        const QStringList lines = box.text.split(u'\n');
        // The text ends with a line break, so splitting gives four parts and the last is empty.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("The Game is Over!"));
        QVERIFY2(bandTexts(5, 10).contains(lines[1]), qPrintable(lines[1]));
        QVERIFY(lines[2].startsWith(QStringLiteral("Your score was  ")));
        QVERIFY(lines[3].isEmpty());

        QVERIFY(showsIdle(w));
        QVERIFY(gridIsEmpty(w->Grid1));
        QCOMPARE(p.usedCount(), 0);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Scores")), 0); // practice is never recorded
        QVERIFY(p.messages.unexpected.isEmpty());
    }

    void officialGameLosesMedalsAndEntersTheTopTen()
    {
        QuizFixture p;
        App().OfficialQuizDefault = true;
        frmQuiz *w = p.openGame();
        // Official by default, so the medal frame shows Gold as the medal still possible.
        w->cmdStart->click();
        QVERIFY(!w->fraMedals->isHidden());
        QCOMPARE(w->lblMedal->text(), QStringLiteral("Possible:"));
        QCOMPARE(w->lblMedalType->text(), QStringLiteral("(Gold)"));
        QCOMPARE(w->lblQNumber->text(), QStringLiteral("Question 1 of  20"));

        // Wrong at questions 1, 3, 5, 7, 9 and 11; right at the others.
        const QList<int> medals{QuizRules::Silver, QuizRules::Silver, QuizRules::Silver, QuizRules::Silver,
                                QuizRules::Bronze, QuizRules::Bronze, QuizRules::Bronze, QuizRules::Bronze,
                                QuizRules::Bronze, QuizRules::Bronze};
        // Wrong at 1, 3, 5, 7 and 9: Silver after one wrong and still after two, Bronze from the
        // third wrong.
        for (int q = 1; q <= 10; ++q) {
            p.answer(w, q % 2 == 0);
            QCOMPARE(int(w->shownMedal()), medals[q - 1]);
            QVERIFY(samePicture(w->imgMedals->pixmap(), QuizPictures::medal(w->shownMedal())));
        }
        p.answer(w, false); // the sixth wrong answer
        QVERIFY(w->fraMedals->isHidden());
        p.answer(w, true);
        QVERIFY(w->fraMedals->isHidden()); // lost for the rest of the game
        // Question 12 is at row 1, column 2 and question 11's cross at row 0, column 3: questions
        // 11 to 20 fill the second pair of columns.
        QCOMPARE(w->Grid1->textMatrix(1, 2), QStringLiteral(" 12"));
        QVERIFY(samePicture(w->Grid1->cellPicture(0, 3), QuizPictures::cross()));

        p.messages.answer(Vb::OK);
        // A name with markup and beyond twenty characters is kept whole, on the board label and in
        // Scores alike.
        p.messages.type(QStringLiteral("Annie & <b>Lennox</b> with a long name"));
        p.messages.answer(Vb::Yes);
        bool boardShown = false;
        // The last eight answers end the game; the Yes reply opens the score board, which the
        // inner step reads.
        QVERIFY(p.drive<frmScoreboard>(
            [&] {
                for (int q = 13; q <= 20; ++q)
                    p.answer(w, true);
            },
            [&](frmScoreboard *board) {
                boardShown = true;
                QCOMPARE(board->lblName[0]->text(), QStringLiteral("Annie & <b>Lennox</b> with a long name"));
            }));
        QVERIFY(boardShown);
        QCOMPARE(p.messages.asked.size(), 1);
        QCOMPARE(p.messages.asked[0].title, QStringLiteral(" ALL-TIME HIGHS!"));
        QCOMPARE(p.messages.asked[0].prompt, QStringLiteral("CONGRATULATIONS!!\nYou've achieved a Top Ten Score!\n"
                                                            "Please enter your Name for the Scoreboard.\n"
                                                            "(Maximum of 20 characters only, please)."));
        QCOMPARE(p.messages.shown.last().text, QStringLiteral("Do you want to see the Scoreboard showing your\n"
                                                              "position in the All-Time High Table now?"));
        QCOMPARE(p.messages.shown.last().flags, Vb::Question | Vb::YesNo | Vb::DefaultButton1);
        QVERIFY(p.messages.unexpected.isEmpty());

        const Result<Rows> row = p.quiz().query(QStringLiteral("SELECT Name, Score, Correct, Award, Date FROM Scores"));
        QCOMPARE(row->rows.size(), 1);
        QCOMPARE(row->rows[0][0].toString(), QStringLiteral("Annie & <b>Lennox</b> with a long name"));
        // Fourteen right answers, each at the full 1000.
        QCOMPARE(row->rows[0][1].toInt(), 14 * 1000);
        QCOMPARE(row->rows[0][2].toInt(), 14);
        // The medal was lost at the sixth wrong answer, so the award is none.
        QCOMPARE(row->rows[0][3].toString(), QStringLiteral("none"));
        QCOMPARE(row->rows[0][4].toString(), QStringLiteral("2024-05-17"));
        QCOMPARE(p.usedCount(), 0);
        QVERIFY(showsIdle(w));
    }

    void quittingRecordsOnlyAGameThatReachedQuestionTwenty_data()
    {
        QTest::addColumn<int>("quitAt");
        QTest::newRow("question 12") << 12;
        QTest::newRow("question 20") << 20;
    }
    void quittingRecordsOnlyAGameThatReachedQuestionTwenty()
    {
        QFETCH(int, quitAt);
        QuizFixture p;
        App().OfficialQuizDefault = true;
        frmQuiz *w = p.openGame();
        w->cmdStart->click();
        // Answers every question before quitAt, so the window is showing question quitAt when Quit
        // is clicked.
        for (int q = 1; q < quitAt; ++q)
            p.answer(w, true);
        // Nineteen right at question 20 reaches the Top Ten on an empty board, so a name is asked.
        if (quitAt == 20)
            p.messages.type(QStringLiteral("Quitter"));
        // Queued in both cases; at question 12 it stays unused.
        p.messages.answer(Vb::No);
        w->cmdQuit->click();
        QCOMPARE(p.usedCount(), 0);
        QVERIFY(showsIdle(w));
        const Result<Rows> rows = p.quiz().query(QStringLiteral("SELECT Name, Correct, Award FROM Scores"));
        if (quitAt == 20) {
            QCOMPARE(rows->rows.size(), 1);
            QCOMPARE(rows->rows[0][0].toString(), QStringLiteral("Quitter"));
            QCOMPARE(rows->rows[0][1].toInt(), 19);
            // Nineteen right and a quit at the twentieth is recorded with Silver.
            QCOMPARE(rows->rows[0][2].toString(), QStringLiteral("Silver"));
        } else {
            QVERIFY(rows->rows.isEmpty());
            QVERIFY(p.messages.asked.isEmpty());
            QCOMPARE(p.messages.pendingAnswers(), 1); // no score board offer was made
        }
    }

    void aFullBoardTheScoreDoesNotReachStaysAsItWas()
    {
        // Twenty wrong answers score 0, below the lowest of the ten scores.
        QuizFixture p(questions(24) + scores(10, 400)); // 500 to 1400
        App().OfficialQuizDefault = true;
        frmQuiz *w = p.openGame();
        w->cmdStart->click();
        for (int q = 1; q <= 20; ++q)
            p.answer(w, false);
        QCOMPARE(p.messages.texts().size(), 1); // the closing message only: no name, no offer
        QVERIFY(p.messages.asked.isEmpty());
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Scores")), 10);
        QCOMPARE(p.count(QStringLiteral("SELECT min(Score) FROM Scores")), 500);
    }

    void aFullBoardLetsABetterScoreInAndDropsTheLowest()
    {
        // Twenty right answers score 20000, above every score on the board.
        QuizFixture p(questions(24) + scores(10)); // 100 to 1000, the lowest the oldest
        App().OfficialQuizDefault = true;
        frmQuiz *w = p.openGame();
        w->cmdStart->click();
        p.messages.answer(Vb::OK);
        p.messages.type(QStringLiteral("Top"));
        p.messages.answer(Vb::No);
        for (int q = 1; q <= 20; ++q)
            p.answer(w, true);
        QCOMPARE(p.messages.asked.size(), 1);
        QCOMPARE(p.messages.shown.size(), 2); // the closing message and the score board offer
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Scores")), 10);
        // ID 1 held the lowest score, 100, and is the row dropped.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Scores WHERE ID = 1")), 0);
        const Result<Rows> row = p.quiz().query(
            QStringLiteral("SELECT Name, Correct, Award, Date FROM Scores ORDER BY ID DESC LIMIT 1"));
        // The new entry has the highest ID.
        QCOMPARE(row->rows[0][0].toString(), QStringLiteral("Top"));
        QCOMPARE(row->rows[0][1].toInt(), 20);
        QCOMPARE(row->rows[0][2].toString(), QStringLiteral("Gold"));
        QCOMPARE(row->rows[0][3].toString(), QStringLiteral("2024-05-17"));
        QVERIFY(p.messages.unexpected.isEmpty());
    }

    // While the name is asked, another copy of the program records its own game on the
    // same board: a better score in, the lowest (ID 1) out. The game is ranked on the board
    // as it stands when it is written, so ten rows remain and the next lowest makes way.
    void aGameRecordedElsewhereWhileTheNameIsAskedIsRankedWith()
    {
        QuizFixture p(questions(24) + scores(10)); // 100 to 1000, the lowest the oldest
        App().OfficialQuizDefault = true;
        frmQuiz *w = p.openGame();
        w->cmdStart->click();
        p.messages.answer(Vb::OK);
        p.messages.type(QStringLiteral("Top"));
        p.messages.answer(Vb::No);
        const QString file = p.quiz().path();
        // Runs while the input box is up: a second connection adds a score of 5000 as ID 11 and
        // drops ID 1 in one transaction.
        p.messages.whileAsked = [file](const InputBoxRequest &) {
            QVERIFY(otherConnection(file, "BEGIN; INSERT INTO Scores (ID, Name, Score, Correct, Award, Date) "
                                          "VALUES (11, 'Elsewhere', 5000, 15, 'none', '2024-05-16'); "
                                          "DELETE FROM Scores WHERE ID = 1; COMMIT;"));
        };
        for (int q = 1; q <= 20; ++q)
            p.answer(w, true);
        QCOMPARE(p.messages.asked.size(), 1); // the name is asked once
        QCOMPARE(p.messages.shown.size(), 2);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Scores")), 10);
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Scores WHERE Name IN ('Top', 'Elsewhere')")), 2);
        // After the other write IDs 2 to 11 are on the board; adding Top makes eleven, so ID 2
        // (score 200) goes and 300 is the lowest left.
        QCOMPARE(p.count(QStringLiteral("SELECT min(Score) FROM Scores")), 300);
        QVERIFY(p.messages.unexpected.isEmpty());
    }

    // Another quiz window makes another file current while the game runs: the entry goes
    // into the file the game was played from, and the board offered is that file's.
    void aFinishedGameIsRecordedInTheFileItWasPlayedFrom()
    {
        QuizFixture p; // both files hold the same questions, so either file tells the winner
        const QString played = App().QuizPathAndName;
        const QString other = p.makeQuiz(QStringLiteral("other.mdb"), questions(24) + scores(2));
        App().OfficialQuizDefault = true;
        frmQuiz *w = p.openGame();
        w->cmdStart->click();
        frmQuiz *second = p.openGame();
        // The second window's Open makes the other file current while the first window's game
        // still runs on the first file.
        QVERIFY(p.drive<frmDBPath>([&] { second->cmdOpen->click(); },
                                   [&](frmDBPath *d) { QuizFixture::choose(d, other); }));
        QCOMPARE(App().QuizPathAndName, other);

        p.messages.answer(Vb::OK);
        p.messages.type(QStringLiteral("Ann"));
        p.messages.answer(Vb::Yes);
        QStringList board;
        QVERIFY(p.drive<frmScoreboard>(
            [&] {
                for (int q = 1; q <= 20; ++q)
                    p.answer(w, true);
            },
            [&](frmScoreboard *b) {
                for (QLabel *name : std::as_const(b->lblName))
                    board << name->text();
            }));
        QCOMPARE(board.first(), QStringLiteral("Ann"));
        // Filtering on any one character keeps the non-empty labels: only Ann, so the other file's
        // P1 and P2 are not on the board shown.
        QCOMPARE(board.filter(QRegularExpression(QStringLiteral("."))), QStringList{QStringLiteral("Ann")});

        // A connection of its own, since App's database is now the other file.
        const Database playedFile = Database::open(played).value();
        QCOMPARE(playedFile.scalar(QStringLiteral("SELECT group_concat(Name) FROM Scores"))->toString(),
                 QStringLiteral("Ann"));
        QCOMPARE(playedFile.scalar(QStringLiteral("SELECT count(*) FROM Quiz WHERE Used <> 0"))->toInt(), 0);
        // p.quiz() is the current quiz, the other file, whose Scores are left as they were.
        QCOMPARE(p.quiz().scalar(QStringLiteral("SELECT group_concat(Name) FROM Scores"))->toString(),
                 QStringLiteral("P1,P2"));
        QCOMPARE(App().QuizPathAndName, other); // the current quiz stays the one chosen
        QVERIFY(p.messages.unexpected.isEmpty());
    }

    // An official game asks twenty questions it has not asked before; with fewer unused
    // ones it would end early and unrecorded, so Start refuses and says how many there are.
    void anOfficialGameNeedsTwentyUnusedQuestions_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("held");
        QTest::newRow("nineteen questions") << questions(19) << "only 19 unused questions";
        // Five of twenty-four flagged as used leave nineteen unused, the same count as nineteen
        // questions.
        QTest::newRow("five of twenty-four left marked") << questions(24) + "UPDATE Quiz SET Used = 1 WHERE ID <= 5;"
                                                         << "only 19 unused questions";
        // One question takes the singular wording.
        QTest::newRow("one question") << questions(1) << "only 1 unused question";
        QTest::newRow("every flag left set") << questions(12) + "UPDATE Quiz SET Used = 1;"
                                             << "no unused questions";
    }
    void anOfficialGameNeedsTwentyUnusedQuestions()
    {
        QFETCH(QString, rows);
        QFETCH(QString, held);
        QuizFixture p(rows);
        // Counts flags the rows set, so the check after the refusal shows Start changed none.
        const int usedBefore = p.usedCount();
        App().OfficialQuizDefault = true;
        frmQuiz *w = p.openGame();
        w->cmdStart->click();
        QCOMPARE(
            p.messages.texts(),
            QStringList{QStringLiteral("This Quiz contains %1.\nAn Official game needs 20.  Game aborted.").arg(held)});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(p.messages.shown[0].title, QStringLiteral("SONDRILLA"));
        QVERIFY(showsIdle(w));
        QVERIFY(w->lblQNumber->isHidden());
        QCOMPARE(p.usedCount(), usedBefore);

        // A practice game plays what there is.
        if (usedBefore < p.count(QStringLiteral("SELECT count(*) FROM Quiz"))) {
            p.messages.clear();
            QTest::mouseClick(w->optPractice, Qt::LeftButton);
            w->cmdStart->click();
            QVERIFY(w->gameInProgress());
            // A practice game shows ten as its length even on one unused question.
            QCOMPARE(w->lblQNumber->text(), QStringLiteral("Question 1 of  10"));
            QVERIFY(p.messages.shown.isEmpty());
            w->cmdQuit->click();
        }
    }

    void aQuestionAddedDuringTheGameIsNotDrawn()
    {
        QuizFixture p(questions(3));
        App().OfficialQuizDefault = false;
        frmQuiz *w = p.openGame();
        w->cmdStart->click();
        // ID 4, beyond the last ID when the game started.
        QVERIFY(p.quiz().execScript(questions(1, 4))); // beyond the last ID the game started with
        for (int q = 0; q < 3; ++q) {
            QVERIFY(w->shownQuestionId() != 4);
            p.answer(w, true);
        }
        // The game ends after three answers although ID 4 is unused.
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("This Quiz contains no more unused questions.  Game ended.")});
        QCOMPARE(p.usedCount(), 0);
    }

    void aTopTenEntryTheFileRefusesIsReported()
    {
        // The trigger makes every insert into Scores fail.
        QuizFixture p(questions(24)
                      + QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Scores "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        App().OfficialQuizDefault = true;
        frmQuiz *w = p.openGame();
        w->cmdStart->click();
        // Nineteen right, then a quit at question 20, makes a Top Ten game; the name is typed and
        // OK answers the failure message.
        for (int q = 1; q < 20; ++q)
            p.answer(w, true);
        p.messages.type(QStringLiteral("Ann"));
        p.messages.answer(Vb::OK);
        w->cmdQuit->click();
        // Reported, and no score board offer follows.
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("Your score could not be recorded in the All-Time High Table.")});
        QCOMPARE(p.messages.asked.size(), 1);
        QCOMPARE(p.usedCount(), 0);
    }

    // The file refuses to mark drawn questions, so every question still reads as unused:
    // the game says so once, and itself remembers what it drew and asks each question once.
    void aQuestionWhoseUsedFlagCannotBeWrittenIsNotAskedTwice()
    {
        // The trigger fails any update that sets Used to a non-zero value, so no question is ever
        // marked.
        QuizFixture p(questions(10)
                      + QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE OF Used ON Quiz WHEN NEW.Used <> 0 "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        App().OfficialQuizDefault = false;
        frmQuiz *w = p.openGame();
        // A fixed seed; the check that ten distinct questions are asked does not rest on the draw
        // order alone.
        w->random().seed(3);
        w->cmdStart->click();
        QSet<qint64> asked;
        // Two OKs: the failure to mark is shown once, then the closing message.
        p.messages.answer(Vb::OK);
        p.messages.answer(Vb::OK);
        for (int q = 1; q <= 10; ++q) {
            QVERIFY(w->gameInProgress());
            // Nothing is ever marked, so every question still reads as unused.
            QCOMPARE(p.usedCount(), 0);
            asked << w->shownQuestionId();
            p.answer(w, true);
        }
        QCOMPARE(asked.size(), 10);
        QCOMPARE(p.messages.shown.size(), 2);
        QVERIFY(
            p.messages.shown[0].text.startsWith(QStringLiteral("The Quiz could not mark this question as in use:\n")));
        QVERIFY(p.messages.shown[0].text.contains(QLatin1String("refused")));
        QVERIFY(p.messages.shown[1].text.startsWith(QStringLiteral("The Game is Over!\n")));
        QVERIFY(showsIdle(w));
    }

    void gamesInTwoWindowsNeverShareAQuestion()
    {
        // Four questions: the first window holds one, so the second game can draw three and then
        // runs out.
        QuizFixture p(questions(4));
        App().OfficialQuizDefault = false;
        frmQuiz *a = p.openGame();
        a->cmdStart->click();
        const qint64 held = a->shownQuestionId();
        frmQuiz *b = p.openGame();
        b->cmdStart->click();
        QSet<qint64> seen{held};
        for (int q = 0; q < 3; ++q) {
            QVERIFY(!seen.contains(b->shownQuestionId()));
            seen << b->shownQuestionId();
            p.answer(b, true);
        }
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("This Quiz contains no more unused questions.  Game ended.")});
        // The second game's flags are freed when it ends; the first game's question stays marked.
        QCOMPARE(p.usedCount(), 1); // only the question the first window still shows
        QCOMPARE(a->shownQuestionId(), held);
        a->cmdQuit->click();
        QCOMPARE(p.usedCount(), 0);
    }

    void closingTheWindowMidGameEndsTheGame()
    {
        QuizFixture p;
        frmQuiz *w = p.openGame();
        w->cmdStart->click();
        p.answer(w, true);
        QVERIFY(!w->cmdClose->isEnabled());
        QCOMPARE(p.usedCount(), 2);
        // Closing from the window's control menu while Close is off ends the game without a prompt
        // and frees its flags.
        w->Unload(Form::FormControlMenu);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmQuiz")));
        QCOMPARE(p.usedCount(), 0);
        QVERIFY(p.messages.shown.isEmpty());
        // Close All is hidden once no quiz window is left.
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuCloseAll"))->isVisible());
    }

    void emptyQuizRefusesToStartAndStaysIdle()
    {
        // An empty script makes a quiz with no questions.
        QuizFixture p(QStringLiteral(""));
        frmQuiz *w = p.openGame();
        w->cmdStart->click();
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("This Quiz contains no questions.  Game aborted.")});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QVERIFY(showsIdle(w));
        // Idle, so the click on an answer does nothing.
        QTest::mouseClick(w->lblAnswer[0], Qt::LeftButton); // nothing to answer
        // Questions added to the open file are found at the next start, with no reopening.
        QVERIFY(p.quiz().execScript(questions(24)));
        p.messages.clear();
        QTest::mouseClick(w->txtQuestion->viewport(), Qt::LeftButton);
        QVERIFY(w->gameInProgress());
        QVERIFY(p.messages.shown.isEmpty());
        w->cmdQuit->click();
    }

    // A file with fewer free questions than the game needs, some with IDs beyond 16 bits.
    void aGameRunningOutOfQuestionsEndsAfterTheLast_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("playable");
        // IDs 7, 40007 and 80007, the last two beyond 65535.
        QTest::newRow("three questions, high IDs") << questions(3, 7, 40000) << 3;
        // With every flag set Start finds no unused question, and the game ends at once with the
        // running-out message.
        QTest::newRow("every flag left set") << questions(12) + QStringLiteral("UPDATE Quiz SET Used = 1;") << 0;
    }
    void aGameRunningOutOfQuestionsEndsAfterTheLast()
    {
        QFETCH(QString, rows);
        QFETCH(int, playable);
        QuizFixture p(rows);
        const int usedBefore = p.usedCount();
        App().OfficialQuizDefault = false;
        frmQuiz *w = p.openGame();
        w->cmdStart->click();
        QList<qint64> drawn;
        for (int q = 0; q < playable; ++q) {
            QVERIFY(w->gameInProgress());
            drawn << w->shownQuestionId();
            p.answer(w, true);
        }
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("This Quiz contains no more unused questions.  Game ended.")});
        QVERIFY(showsIdle(w));
        std::sort(drawn.begin(), drawn.end());
        if (playable == 3)
            QCOMPARE(drawn, (QList<qint64>{7, 40007, 80007}));
        // Flags the rows set stay set; those the game set are cleared.
        QCOMPARE(p.usedCount(), usedBefore); // this game's flags are all given back
    }

    void countdownStopsAtZeroAndALateRightAnswerCountsNothing()
    {
        QuizFixture p;
        App().OfficialQuizDefault = false;
        frmQuiz *w = p.openGame();
        w->cmdStart->click();
        // A thousand ticks take the value from 1000 to 0, and the timer stops there.
        for (int i = 0; i < 1000; ++i)
            w->Timer1_Timer();
        QCOMPARE(w->lblQValue->text(), QStringLiteral("0"));
        QVERIFY(!w->Timer1->isActive());
        w->Timer1_Timer();
        QCOMPARE(w->questionValue(), 0);
        // Right but at value 0: a tick in the grid and no points.
        p.answer(w, true);
        QCOMPARE(w->lblScore->text(), QStringLiteral("0"));
        QVERIFY(samePicture(w->Grid1->cellPicture(0, 1), QuizPictures::tick()));
        QVERIFY(w->Timer1->isActive()); // the next question counts again
        QCOMPARE(w->lblQValue->text(), QStringLiteral("1000"));
        w->cmdQuit->click();
    }

    void aDrawnQuestionDeletedDuringTheGameIsNamedAtTheEnd()
    {
        QuizFixture p;
        frmQuiz *w = p.openGame();
        w->cmdStart->click();
        const qint64 id = w->shownQuestionId();
        // Deletes the question on show, so quitting finds no row for it.
        QVERIFY(p.quiz().exec(QStringLiteral("DELETE FROM Quiz WHERE ID = ?"), {id}));
        w->cmdQuit->click();
        // The message names the missing ID, with OK only and no title.
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("QArray:  %1").arg(id)});
        QCOMPARE(p.messages.shown[0].flags, Vb::OKOnly);
        QVERIFY(p.messages.shown[0].title.isEmpty());
        QCOMPARE(p.usedCount(), 0);
    }

    void openQuizMakesTheChosenFileCurrent()
    {
        QuizFixture p;
        const QString before = App().QuizPathAndName;
        const QString other = p.makeQuiz(QStringLiteral("other.mdb"), questions(3));
        frmQuiz *w = p.openGame();
        // Closing the picker without a choice leaves the current quiz as it was.
        QVERIFY(p.drive<frmDBPath>([&] { w->cmdOpen->click(); }, [&](frmDBPath *d) { d->cmdClose->click(); }));
        QCOMPARE(App().QuizPathAndName, before);
        QVERIFY(p.drive<frmDBPath>([&] { w->cmdOpen->click(); }, [&](frmDBPath *d) { QuizFixture::choose(d, other); }));
        QCOMPARE(App().QuizPathAndName, other);
        QCOMPARE(w->caption(), QStringLiteral(" Quiz (") + other + u')');
        // p.count reads the current quiz, now the three-question file.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Quiz")), 3);
        QVERIFY(p.messages.shown.isEmpty());
    }
    // The quiz path is written back to the settings at exit: one holding a line break is
    // refused and the current quiz stays.
    void quizInAFolderWithALineBreakIsRefused()
    {
        QuizFixture p;
        const QString before = App().QuizPathAndName;
        // The folder's name holds a line break; the copy inside it has the same contents as the
        // current quiz, so only the path can be refused.
        const QString odd = p.folder.file(QStringLiteral("Quiz\n[Database]"));
        QVERIFY(QDir().mkpath(odd));
        QVERIFY(QFile::copy(before, odd + QStringLiteral("/mine.mdb")));
        frmQuiz *w = p.openGame();
        QVERIFY(p.drive<frmDBPath>([&] { w->cmdOpen->click(); },
                                   [&](frmDBPath *d) {
                                       QuizFixture::choose(d, odd + QStringLiteral("/mine.mdb"));
                                       // The refusal is shown while the picker is still open; the
                                       // test then closes the picker itself.
                                       QCOMPARE(p.messages.texts(), QStringList{CatalogFiles::kPathWithLineBreak});
                                       QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
                                       d->cmdClose->click();
                                   }));
        QCOMPARE(App().QuizPathAndName, before);
        QCOMPARE(w->caption(), QStringLiteral(" Quiz (") + before + u')');
    }
};

SONDRILLA_TEST(QuizGameTest)
#include "QuizGameTest.moc"
