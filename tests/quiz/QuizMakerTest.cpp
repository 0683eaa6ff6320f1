/*
 * Tests the quiz-question editor window through an EditorFixture. By default the fixture opens the
 * editor on three stored questions. Otherwise it takes SQL text from questions(n) and extra
 * statements. Each test works the window through its buttons, window methods, the main window's
 * commands, keys, or a second connection to the quiz file. It then compares the box texts, the
 * star on the winning answer, the answer colours, the total label, button states, the Data menu's
 * state string, stored rows, and the message boxes the fixture records. Tests fire the main
 * window's otherWriters timer by hand, so outside changes are noticed at a chosen step.
 */
#include "QuizFixture.h"
#include "common/FileFaults.h"
#include "common/FormPlaces.h"
#include "common/Keys.h"
#include "common/TestMain.h"
#include "common/TestTimers.h"

#include "catalog/frmDBDestroy.h"
#include "platform/forms/RecordCommands.h"
#include "quiz/QuizRules.h"
#include "quiz/frmQuizMaker.h"
#include "records/RecordState.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTimer>

#include <utility>

// QtTest runs each private slot as a test function, and each slot ending in _data supplies rows to
// the slot of the same name without that suffix.
class QuizMakerTest : public QObject
{
    Q_OBJECT

private slots:
    // Tab takes Add and the moves, the question and its answers in the order they stand,
    // then the other commands.
    void tabTakesTheMovesThenTheBoxesThenTheCommands()
    {
        // With no rows given, the fixture holds three questions, numbered from 1, whose winners
        // run 1, 2, 3.
        EditorFixture p;
        QVERIFY(p.w);
        // The expected chain is the whole Tab cycle starting at Add, so any widget added to or
        // removed from it fails the comparison.
        const QStringList moves{"cmdAdd", "cmdFirst", "cmdPrevious", "cmdNext", "cmdLast"};
        const QStringList after{"cmdDelete", "cmdConfirm", "cmdCancel", "cmdOpen", "cmdNew", "cmdDestroy", "cmdClose"};
        // The boxes are listed by where they stand on the form, not by name, so the expected order
        // follows the layout.
        const QStringList boxes = FormPlaces::namesOf(FormPlaces::boxesInPlace(p.w));
        QCOMPARE(boxes.first(), QStringLiteral("txtQuestion"));
        QCOMPARE(Keys::tabOrder(p.w->cmdAdd), moves + boxes + after);
    }

    void opensOnTheFirstQuestionWithItsStar_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("total");
        // The total text keeps the plural "Questions" even for a quiz of one.
        QTest::newRow("three") << 3 << "(3 Total Questions)";
        QTest::newRow("one") << 1 << "(1 Total Questions)";
    }
    void opensOnTheFirstQuestionWithItsStar()
    {
        QFETCH(int, n);
        QFETCH(QString, total);
        EditorFixture p(questions(n));
        QVERIFY(p.w);
        // The caption begins with a space.
        QCOMPARE(p.w->caption(), QStringLiteral(" QuizMaker"));
        QCOMPARE(p.w->lblTotal->text(), total);
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 1?"));
        QCOMPARE(p.w->txtAns3->text(), QStringLiteral("C1"));
        // shownStar counts answers from 0, so question 1, whose winner is answer 1, shows star 0.
        QCOMPARE(p.w->shownStar(), 0);
        // colours holds one character per answer box, and the 'w' stands at the marked answer.
        QCOMPARE(p.colours(), QStringLiteral("wrrr"));
        QVERIFY(p.w->cmdDelete->isEnabled() && !p.w->cmdConfirm->isEnabled());
        // This is the Data menu's state while a stored question is browsed; later tests expect it
        // again after every return to browsing.
        QCOMPARE(p.dataMenu(), QStringLiteral("oohoffh"));
        QVERIFY(p.messages.shown.isEmpty());
    }

    void movesShowEachQuestionWithItsStar()
    {
        EditorFixture p;
        p.w->MovePrevious(); // on the first it stays
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 1?"));
        p.w->cmdNext->click();
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 2?"));
        QCOMPARE(p.w->shownStar(), 1);
        QCOMPARE(p.colours(), QStringLiteral("rwrr"));
        // The same moves are also reached through the main toolbar, by button caption, and through
        // the main window's command dispatch below.
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Last"));
        QCOMPARE(p.w->shownStar(), 2);
        p.w->MoveNext(); // on the last it stays
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 3?"));
        // First, sent through the main window, returns to question 1 from the last question.
        p.main()->sendToActiveChild(RecordCommands::First);
        QCOMPARE(p.w->txtAns1->text(), QStringLiteral("A1"));
    }

    // A stored winner outside 1 to 4 names no answer box: none is marked, never the one of
    // the question shown before; the next question with a winner is marked again.
    void aWinnerOutOfRangeMarksNoAnswer_data()
    {
        // The winner is spliced into the SQL unquoted, so NULL stores a null and 'two' stores
        // text.
        QTest::addColumn<QString>("winner");
        QTest::newRow("nine") << "9";
        QTest::newRow("none") << "0";
        QTest::newRow("below") << "-1";
        QTest::newRow("empty") << "NULL";
        QTest::newRow("text") << "'two'";
    }
    void aWinnerOutOfRangeMarksNoAnswer()
    {
        QFETCH(QString, winner);
        EditorFixture p(questions(6)); // the fourth's winner is answer 4, the sixth's answer 2
        // ID 5 is the fifth question, which stands between question 4 (winner 4) and question 6
        // (winner 2).
        QVERIFY(p.quiz().exec(QStringLiteral("UPDATE Quiz SET Winner = %1 WHERE ID = 5").arg(winner)));
        // Three clicks from question 1 reach question 4, so the test starts from a marked answer 4
        // (star 3).
        for (int i = 1; i < 4; ++i)
            QTest::mouseClick(p.w->cmdNext, Qt::LeftButton);
        QCOMPARE(p.w->shownStar(), 3);
        QTest::mouseClick(p.w->cmdNext, Qt::LeftButton);
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 5?"));
        QCOMPARE(p.w->shownStar(), -1);
        // No box is coloured as winner or as loser while no answer is named.
        QCOMPARE(p.colours(), QStringLiteral("----"));
        QTest::mouseClick(p.w->cmdNext, Qt::LeftButton);
        // Question 6's winner 2 gives star 1 again.
        QCOMPARE(p.w->shownStar(), 1);
        QCOMPARE(p.colours(), QStringLiteral("rwrr"));
    }

    void emptyQuizOpensWithNothingToDeleteOrMove()
    {
        // No rows are inserted, so the quiz opens with no questions.
        EditorFixture p(QStringLiteral(""));
        QVERIFY(!p.w->cmdDelete->isEnabled() && p.w->cmdAdd->isEnabled());
        QCOMPARE(p.w->lblTotal->text(), QStringLiteral("(0 Total Questions)"));
        QCOMPARE(p.w->shownStar(), -1);
        QCOMPARE(p.colours(), QStringLiteral("----"));
        // The Data menu state differs from the browsing one, since there is nothing to delete.
        QCOMPARE(p.dataMenu(), QStringLiteral("hohhffh"));
        // None of the moves may fail or fill the boxes when there is no question to move to.
        p.w->MoveFirst();
        p.w->MovePrevious();
        p.w->MoveNext();
        p.w->MoveLast();
        QVERIFY(p.w->txtQuestion->toPlainText().isEmpty() && p.w->txtAns1->text().isEmpty());
        QCOMPARE(p.w->shownStar(), -1);
    }

    void addingMarksTheNextAnswerBoxAndSaves_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("slot");
        // The new question's slot is one past the winner of the last stored question, with 4
        // wrapping to 1. An empty quiz, a winner out of range or a NULL winner gives 1. For
        // example, questions(3) ends on winner 3, so the new question is marked on answer 4.
        QTest::newRow("empty quiz") << "" << 1;
        QTest::newRow("after winner 2") << questions(2) << 3;
        QTest::newRow("after winner 3") << questions(3) << 4;
        QTest::newRow("after winner 4") << questions(4) << 1;
        QTest::newRow("after a winner out of range") << questions(2) + "UPDATE Quiz SET Winner = 7 WHERE ID = 2;" << 1;
        QTest::newRow("after an empty winner") << questions(2) + "UPDATE Quiz SET Winner = NULL WHERE ID = 2;" << 1;
    }
    void addingMarksTheNextAnswerBoxAndSaves()
    {
        QFETCH(QString, rows);
        QFETCH(int, slot);
        EditorFixture p(rows);
        // The count is taken first because each row starts with a different number of questions.
        const int before = p.questionCount();
        p.main()->sendToActiveChild(RecordCommands::Add);
        QVERIFY(p.w->isAdding());
        QCOMPARE(p.w->winnerSlot(), slot);
        // winnerSlot counts answers from 1, while the star and the colour string count from 0.
        QCOMPARE(p.w->shownStar(), slot - 1);
        QCOMPARE(p.colours().indexOf(u'w'), slot - 1);
        QVERIFY(p.w->txtQuestion->toPlainText().isEmpty() && p.w->txtAns4->text().isEmpty());
        QVERIFY(p.w->cmdConfirm->isEnabled() && p.w->cmdCancel->isEnabled());
        // While adding, every command that would leave or move off the unsaved question is off.
        for (QPushButton *b : {p.w->cmdAdd, p.w->cmdDelete, p.w->cmdClose, p.w->cmdOpen, p.w->cmdNext})
            QVERIFY(!b->isEnabled());
        QVERIFY(p.w->lblTotal->isHidden());
        QCOMPARE(p.w->focusWidget(), p.w->txtQuestion);
        // This is the Data menu state during an add; it returns to the browsing state after the
        // save.
        QCOMPARE(p.dataMenu(), QStringLiteral("ffhfooh"));

        // The question has a line break and answer 1 has spaces around it, to show that the save
        // alters neither.
        p.fill(QStringLiteral("Who sang\nthis?"),
               {QStringLiteral(" Ann "), QStringLiteral("Bob"), QStringLiteral("Cy"), QStringLiteral("Di")});
        p.main()->sendToActiveChild(RecordCommands::Confirm);
        QVERIFY(p.messages.shown.isEmpty());
        QVERIFY(!p.w->isAdding());
        QCOMPARE(p.questionCount(), before + 1);
        // The newest row is taken by the highest ID.
        const Result<Rows> last = p.quiz().query(
            QStringLiteral("SELECT Question, Answer1, Answer4, Winner, Used FROM Quiz ORDER BY ID DESC LIMIT 1"));
        QCOMPARE(last->rows[0][0].toString(), QStringLiteral("Who sang\nthis?"));
        QCOMPARE(last->rows[0][1].toString(), QStringLiteral(" Ann ")); // stored as typed
        QCOMPARE(last->rows[0][2].toString(), QStringLiteral("Di"));
        // Winner is stored as the slot chosen when the add began, and Used starts at 0.
        QCOMPARE(last->rows[0][3].toInt(), slot);
        QCOMPARE(last->rows[0][4].toInt(), 0);
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Who sang\nthis?"));
        QCOMPARE(p.w->shownStar(), slot - 1);
        QCOMPARE(p.w->lblTotal->text(), QuizRules::totalText(before + 1));
        QVERIFY(!p.w->lblTotal->isHidden());
        // After the save, the focus goes back to Add and the total shows again, counting the new
        // question.
        QCOMPARE(p.w->focusWidget(), p.w->cmdAdd);
        QVERIFY(p.w->cmdDelete->isEnabled() && !p.w->cmdConfirm->isEnabled());
        QCOMPARE(p.dataMenu(), QStringLiteral("oohoffh"));
    }

    // The mandatory check trims the text, so three spaces count as a blank answer.
    void saveRefusesABlankAnswerAndStaysAdding()
    {
        EditorFixture p;
        p.w->AddNewRecord();
        // fillAll fills every box, so answer 3 is the only blank one once it is overwritten.
        p.fillAll();
        p.w->txtAns3->setText(QStringLiteral("   "));
        p.w->cmdConfirm->click();
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("A Mandatory Field for this record has not been completed.\n"
                                            "The cursor is being returned to the Answer 3 Field.")});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        // The spaces are cleared from the box before the focus is returned to it.
        QVERIFY(p.w->txtAns3->text().isEmpty());
        QCOMPARE(p.w->focusWidget(), p.w->txtAns3);
        QVERIFY(p.w->isAdding());
        // Nothing is stored; the quiz still holds the fixture's three questions.
        QCOMPARE(p.questionCount(), 3);
    }

    void answerBoxesWantTheBoxesBeforeThemFilled_data()
    {
        // box and focus index boxes(): 0 is the question and 1 to 4 are the answers.
        QTest::addColumn<QStringList>("texts"); // question and answers 1 to 3
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("named");
        QTest::addColumn<int>("focus");
        // Clicking into answer 4 with answer 2 blank names Answer 2 and returns the focus to that
        // box.
        QTest::newRow("fourth with the second blank") << QStringList{"Q", "A", "  ", "C"} << 4 << "Answer 2" << 2;
        // With everything blank, clicking into answer 1 names the Question, the first blank box
        // before it.
        QTest::newRow("first with a blank question") << QStringList{"   ", "", "", ""} << 1 << "Question" << 0;
        // When every box before answer 3 is filled, the click is allowed and no message is shown.
        QTest::newRow("third with all before it") << QStringList{"Q", "A", "B", ""} << 3 << "" << 3;
    }
    void answerBoxesWantTheBoxesBeforeThemFilled()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, box);
        QFETCH(QString, named);
        QFETCH(int, focus);
        EditorFixture p;
        // The test depends on focus-in handling, so it first requires the fixture's window to be
        // active.
        QVERIFY(p.activeOk);
        p.w->AddNewRecord();
        p.fill(texts[0], texts.mid(1));
        // The mouse reason makes the focus change stand for a click into the box.
        p.boxes()[box]->setFocus(Qt::MouseFocusReason);
        if (named.isEmpty()) {
            QVERIFY(p.messages.shown.isEmpty());
        } else {
            QCOMPARE(p.messages.texts(),
                     QStringList{QStringLiteral("A Mandatory Field for this record has not been completed.\n"
                                                "The cursor is being returned to the %1 Field.")
                                     .arg(named)});
            QVERIFY(p.boxText(focus).isEmpty()); // its blanks are gone
        }
        QCOMPARE(p.w->focusWidget(), p.boxes()[focus]);
    }

    // While browsing, neither the question box nor answer 3 keeps the focus, and no
    // mandatory-field message is raised.
    void browsingBoxesPassTheFocusOnToAdd()
    {
        EditorFixture p;
        for (int i : {0, 3}) {
            // The focus is moved away first, so each pass gives the box a fresh focus-in.
            p.w->cmdNext->setFocus();
            p.boxes()[i]->setFocus(Qt::MouseFocusReason);
            QCOMPARE(p.w->focusWidget(), p.w->cmdAdd);
        }
        QVERIFY(p.messages.shown.isEmpty());
    }

    // Return in the question box, Shift+Return in answer 1 and keypad Enter in answer 4 each move
    // the focus on instead of adding a line.
    void enterMovesAlongTheBoxesWithoutALineBreak()
    {
        EditorFixture p;
        p.w->AddNewRecord();
        QTest::keyClicks(p.w->txtQuestion, QStringLiteral("Q?"));
        QTest::keyClick(p.w->txtQuestion, Qt::Key_Return);
        QCOMPARE(p.w->focusWidget(), p.w->txtAns1);
        QTest::keyClicks(p.w->txtAns1, QStringLiteral("A"));
        QTest::keyClick(p.w->txtAns1, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(p.w->focusWidget(), p.w->txtAns2);
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Q?"));
        QCOMPARE(p.w->txtAns1->text(), QStringLiteral("A"));
        // Answers 2 and 3 are set directly, so the click into answer 4 passes the mandatory check.
        p.w->txtAns2->setText(QStringLiteral("B"));
        p.w->txtAns3->setText(QStringLiteral("C"));
        p.w->txtAns4->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(p.w->txtAns4, QStringLiteral("D"));
        QTest::keyClick(p.w->txtAns4, Qt::Key_Enter);
        QCOMPARE(p.w->focusWidget(), p.w->cmdConfirm);
        QTest::keyClick(p.w->cmdConfirm, Qt::Key_Return); // the chain ends by saving
        QVERIFY(!p.w->isAdding());
        // The chain ends with a saved fourth question and no message.
        QCOMPARE(p.questionCount(), 4);
        QVERIFY(p.messages.shown.isEmpty());
    }

    void cancelDropsTheNewQuestion()
    {
        EditorFixture p;
        // The add begins from the last question, yet after the cancel the first question is shown.
        p.w->MoveLast();
        p.w->AddNewRecord();
        p.fillAll();
        p.main()->sendToActiveChild(RecordCommands::Cancel);
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("Question has NOT been added!")});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(p.questionCount(), 3);
        QVERIFY(!p.w->isAdding());
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 1?"));
        QCOMPARE(p.w->shownStar(), -1); // until the next move
        // The colours still mark answer 1 although shownStar reads -1.
        QCOMPARE(p.colours(), QStringLiteral("wrrr"));
        QCOMPARE(p.w->lblTotal->text(), QStringLiteral("(3 Total Questions)"));
        QVERIFY(!p.w->lblTotal->isHidden() && p.w->cmdAdd->isEnabled());
        // A second cancel raises no further message.
        p.w->CancelUpdate(); // nothing to cancel now
        QCOMPARE(p.messages.shown.size(), 1);
    }

    // A cancelled question leaves the editor browsing: the question box then takes no
    // keys, which go to Add instead of into the question shown.
    void theQuestionBoxTakesNoKeysWhileBrowsing()
    {
        EditorFixture p;
        // Add, sent through the main window, puts the focus into the question box, so the typed
        // text lands there.
        p.main()->sendToActiveChild(RecordCommands::Add);
        QCOMPARE(Keys::focus(), p.w->txtQuestion);
        Keys::type(QStringLiteral("Who?"));
        // OK is queued in advance for the "not added" message that the cancel raises.
        p.messages.answer(Vb::OK);
        p.main()->sendToActiveChild(RecordCommands::Cancel);
        QVERIFY(!p.w->isAdding());
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 1?"));
        // Keys typed while browsing do not reach the question box.
        Keys::type(QStringLiteral("abc"));
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 1?"));
        QCOMPARE(Keys::focus(), p.w->cmdAdd);
        // A click into the box while browsing sends the focus to Add as well.
        p.w->txtQuestion->setFocus(Qt::MouseFocusReason);
        QCOMPARE(Keys::focus(), p.w->cmdAdd);
    }

    void deleteAsksAndShowsTheLastQuestion_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("left");
        // The answer column is passed as an int and compared against Vb values.
        QTest::newRow("No keeps it") << 3 << int(Vb::No) << 3;
        QTest::newRow("Yes with others left") << 3 << int(Vb::Yes) << 2;
        QTest::newRow("Yes on the only one") << 1 << int(Vb::Yes) << 0;
    }
    void deleteAsksAndShowsTheLastQuestion()
    {
        QFETCH(int, n);
        QFETCH(int, answer);
        QFETCH(int, left);
        EditorFixture p(questions(n));
        // The answer is queued before the click, so the question box returns it at once.
        p.messages.answer(answer);
        p.w->cmdDelete->click();
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("Do you wish to delete this question?")});
        QCOMPARE(p.messages.shown[0].flags, Vb::Question | Vb::YesNo | Vb::DefaultButton1);
        QCOMPARE(p.questionCount(), left);
        if (answer == Vb::No) {
            QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 1?"));
        } else if (left > 0) {
            // After a Yes, the last question is shown: deleting question 1 of three leaves
            // question 3 with star 2.
            QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 3?"));
            QCOMPARE(p.w->shownStar(), 2);
            QCOMPARE(p.w->lblTotal->text(), QStringLiteral("(2 Total Questions)"));
        } else {
            QVERIFY(p.w->txtQuestion->toPlainText().isEmpty() && p.w->txtAns1->text().isEmpty());
            // After the only question goes, the total label is empty, unlike the "(0 Total
            // Questions)" shown when an empty quiz is opened.
            QVERIFY(!p.w->cmdDelete->isEnabled() && p.w->lblTotal->text().isEmpty());
            QCOMPARE(p.w->shownStar(), 0); // the deleted question's marking stays
            // The main window offers only Add for the empty quiz, not a Delete of nothing.
            QCOMPARE(p.dataMenu(), QStringLiteral("hohhffh"));
        }
    }

    // A question another program deleted after it was shown is gone as the user asked:
    // Delete goes on as after its own delete and shows the last question.
    void deletingAQuestionGoneMeanwhileShowsTheLast()
    {
        EditorFixture p(questions(3));
        // The row goes by a second connection, and the otherWriters timer is not fired, so the
        // editor still shows question 1 when Delete is clicked.
        QVERIFY(otherConnection(App().QuizPathAndName, "DELETE FROM Quiz WHERE ID = 1"));
        p.messages.answer(Vb::Yes);
        p.w->cmdDelete->click();
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("Do you wish to delete this question?")});
        // The only message is the usual question, and two questions remain.
        QCOMPARE(p.questionCount(), 2);
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 3?"));
    }

    // Another program deletes the question shown: the editor shows it gone (no question, no
    // star, the total of the quiz as it is now) and offers no Delete, so that no other
    // question takes its place unseen for a Delete to remove. The moves go on from where it
    // stood.
    void aQuestionDeletedElsewhereShowsAsGone()
    {
        EditorFixture p(questions(3));
        p.w->cmdNext->click();
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 2?"));
        // The question shown, ID 2, goes by a second connection.
        QVERIFY(otherConnection(App().QuizPathAndName, "DELETE FROM Quiz WHERE ID = 2"));
        // Firing the timer runs the check for outside writers now; processEvents lets the work it
        // queues finish before the checks.
        QVERIFY(fireTimer(p.main()->findChild<QTimer *>(QStringLiteral("otherWriters"))));
        QCoreApplication::processEvents();
        QCOMPARE(p.w->shownState(), RecordState::Gone);
        QVERIFY2(p.w->windowTitle().endsWith(QStringLiteral("no longer recorded)")), qPrintable(p.w->windowTitle()));
        QVERIFY(p.w->txtQuestion->toPlainText().isEmpty() && p.w->txtAns1->text().isEmpty());
        QCOMPARE(p.w->shownStar(), -1);
        // The total counts the quiz as it is now, without the deleted question.
        QCOMPARE(p.w->lblTotal->text(), QStringLiteral("(2 Total Questions)"));
        QVERIFY(!p.w->cmdDelete->isEnabled());
        // Only this one place in the menu state is checked: it must not read 'o' while the
        // question is gone.
        QVERIFY(p.dataMenu().at(3) != u'o');

        p.messages.answer(Vb::Yes);
        // Both Alt+D and the command sent directly are tried; neither asks anything nor deletes
        // another question.
        Keys::alt('D');
        RecordCommands::carryOut(p.w, RecordCommands::Delete);
        QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(p.questionCount(), 2);

        // Next moves on from the gone question's place to question 3, and Delete is offered again.
        p.w->cmdNext->click();
        QCOMPARE(p.w->shownState(), RecordState::Shown);
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 3?"));
        QCOMPARE(p.w->shownStar(), 2);
        QVERIFY(p.w->cmdDelete->isEnabled());
        QCOMPARE(p.dataMenu(), QStringLiteral("oohoffh"));
    }

    // The question shown as an add began, deleted elsewhere meanwhile, is not what the
    // editor shows once the new question is saved: the new one is, to be deleted.
    void aQuestionDeletedElsewhereDuringAnAddLeavesTheNewOneShown()
    {
        EditorFixture p(questions(3));
        // The add begins while question 1 is shown, then question 1 is deleted elsewhere and the
        // change is noticed during the add.
        p.w->cmdAdd->click();
        QVERIFY(p.w->isAdding());
        QVERIFY(otherConnection(App().QuizPathAndName, "DELETE FROM Quiz WHERE ID = 1"));
        QVERIFY(fireTimer(p.main()->findChild<QTimer *>(QStringLiteral("otherWriters"))));
        QCoreApplication::processEvents();
        p.fill(QStringLiteral("Who sang?"),
               {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy"), QStringLiteral("Di")});
        p.w->cmdConfirm->click();
        QVERIFY(!p.w->isAdding());
        QCOMPARE(p.w->shownState(), RecordState::Shown);
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Who sang?"));
        // The total counts the two questions left plus the new one.
        QCOMPARE(p.w->lblTotal->text(), QStringLiteral("(3 Total Questions)"));
        p.messages.answer(Vb::Yes);
        p.w->cmdDelete->click();
        // Only IDs 2 and 3 remain, so the Delete removed the new question.
        QCOMPARE(p.quiz().scalar(QStringLiteral("SELECT group_concat(ID) FROM Quiz"))->toString(),
                 QStringLiteral("2,3"));
    }

    // Another program rewrites the question shown, or puts another question under its ID,
    // while Delete's question is open: Yes deletes nothing, says the question was changed,
    // and the editor shows it as stored now.
    void aQuestionChangedWhileAskedIsNotDeleted_data()
    {
        QTest::addColumn<QString>("other");
        // The rewrite keeps the ID and changes only the question text.
        QTest::newRow("rewritten") << QStringLiteral("UPDATE Quiz SET Question = 'Who played bass?' WHERE ID = 1");
        // The second row replaces the row under ID 1 with a different question.
        QTest::newRow("another in its place") << QStringLiteral(
            "DELETE FROM Quiz WHERE ID = 1; INSERT INTO Quiz (ID, Question, Answer1, Answer2, "
            "Answer3, Answer4, Winner, Used) VALUES (1, 'Who played bass?', 'P', 'Q', 'R', 'S', 1, 0)");
    }
    void aQuestionChangedWhileAskedIsNotDeleted()
    {
        QFETCH(QString, other);
        EditorFixture p(questions(3));
        bool written = false;
        // The hook runs while each message is up; std::exchange lets the outside write happen only
        // on the first box, the delete question, and not on the notice that follows.
        p.messages.whileShown = [&](const MessageBoxRequest &) {
            if (!std::exchange(written, true))
                QVERIFY(otherConnection(App().QuizPathAndName, other.toUtf8().constData()));
        };
        // Two answers are queued in order: Yes for the delete question, then OK for the notice
        // that the question changed.
        p.messages.answer(Vb::Yes);
        p.messages.answer(Vb::OK);
        Keys::alt('D');
        // The hook captures locals by reference and is cleared so that no later message runs it.
        p.messages.whileShown = {};
        QCOMPARE(p.messages.texts(),
                 (QStringList{QStringLiteral("Do you wish to delete this question?"),
                              QStringLiteral("This Question has been changed by another program since it was shown.\n"
                                             "The Question has not been deleted.")}));
        QCOMPARE(p.questionCount(), 3);
        // The editor now shows the row as stored after the outside write.
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Who played bass?"));
    }

    // The questions are kept in the quiz file: a change another program makes to the
    // catalogue leaves the editor on the question it shows, saying nothing, even while the
    // quiz file itself cannot be read.
    void aCatalogueChangeLeavesTheEditorAsItIs()
    {
        // Made before the fixture, it lives until the end of the test, so its shorter lock waits
        // cover every read made while the quiz file is held.
        const ShortLockWaits waits(50);
        EditorFixture p;
        p.w->cmdNext->click();
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 2?"));
        // The menu state is kept so it can be compared once the file is released.
        const QString menu = p.dataMenu();
        {
            // The quiz file stays held only inside this block and is released at its closing
            // brace.
            const HeldFile held(App().QuizPathAndName);
            QVERIFY(held.isHeld());
            // The table is created and dropped, so the catalogue file is written while its
            // contents end as before.
            QVERIFY(otherConnection(App().CatalogPathAndName, "CREATE TABLE Passing (x); DROP TABLE Passing;"));
            QVERIFY(fireTimer(p.main()->findChild<QTimer *>(QStringLiteral("otherWriters"))));
            QCoreApplication::processEvents();
            QVERIFY2(p.messages.shown.isEmpty(), qPrintable(p.messages.texts().join(u'|')));
        }
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 2?"));
        QCOMPARE(p.w->shownStar(), 1);
        QCOMPARE(p.dataMenu(), menu);
        QVERIFY(p.w->cmdNext->isEnabled());
    }

    // A stored question is never changed: Edit, sent as the main window sends its
    // commands, starts nothing.
    void editSentByTheMainWindowStartsNothing()
    {
        EditorFixture p;
        // carryOut sends Edit the way the main window sends its commands, which is the path this
        // test covers.
        RecordCommands::carryOut(p.w, RecordCommands::Edit);
        QVERIFY(!p.w->isAdding());
        QVERIFY(p.w->cmdAdd->isEnabled() && !p.w->cmdConfirm->isEnabled() && !p.w->lblTotal->isHidden());
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 1?"));
        QCOMPARE(p.dataMenu(), QStringLiteral("oohoffh"));
        QCOMPARE(p.questionCount(), 3);
        QVERIFY(p.messages.shown.isEmpty());
    }

    // However the window goes while a question is being added, the question is dropped
    // without a word, and the mandatory-field rules stay quiet as the focus leaves.
    void closingWhileAddingDropsTheQuestionQuietly_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("filled");
        QTest::newRow("close box, nothing typed") << "close box" << false;
        QTest::newRow("close box, all typed") << "close box" << true;
        // The last two rows trigger the main window's menu actions by object name instead of
        // closing the window's own frame.
        QTest::newRow("Close Active Window") << "mnuCloseActive" << false;
        QTest::newRow("Close All Windows") << "mnuCloseAll" << false;
    }
    void closingWhileAddingDropsTheQuestionQuietly()
    {
        QFETCH(QString, how);
        QFETCH(bool, filled);
        EditorFixture p;
        p.w->cmdAdd->click();
        QCOMPARE(QApplication::focusWidget(), p.w->txtQuestion);
        if (filled)
            p.fillAll();
        QVERIFY(!p.w->cmdClose->isEnabled());
        QTest::keyClick(p.w->txtQuestion, Qt::Key_Escape); // Close is disabled: Esc does nothing
        // Esc leaves the window loaded and still adding.
        QVERIFY(p.w->isLoaded() && p.w->isAdding());
        if (how == QLatin1String("close box"))
            p.w->host()->close();
        else
            p.trigger(how);
        QApplication::processEvents();
        // The form is no longer found in the runtime, so the close went through.
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmQuizMaker")));
        QVERIFY(p.messages.shown.isEmpty());
        QCOMPARE(p.questionCount(), 3);
        // With the editor gone, the main window hides its Data menu.
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuData"))->isVisible());

        // Opened again it browses the questions that were stored.
        p.trigger(QStringLiteral("mnuQuizMaker"));
        auto *again = qobject_cast<frmQuizMaker *>(Forms::runtime().find(QStringLiteral("frmQuizMaker")));
        QVERIFY(again && !again->isAdding());
        QCOMPARE(again->lblTotal->text(), QStringLiteral("(3 Total Questions)"));
        QVERIFY(p.messages.shown.isEmpty());
    }

    void aSaveTheFileRefusesIsReportedAndStaysAdding()
    {
        // The trigger aborts every insert into Quiz with the reason 'refused', so the save fails
        // inside the file.
        EditorFixture p(questions(3)
                        + QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Quiz "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        p.w->AddNewRecord();
        p.fillAll();
        p.w->ConfirmUpdate();
        // Said as every record window says a save the file refused, with the file's reason.
        QCOMPARE(p.messages.texts().size(), 1);
        // Only the first line of the message is fixed; the file's reason follows it.
        QCOMPARE(p.messages.texts().first().section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("This Question could not be saved."));
        QVERIFY(p.messages.texts().first().contains(QLatin1String("refused")));
        // The add survives the failed save, and Cancel stays available to end it.
        QVERIFY(p.w->isAdding() && p.w->cmdCancel->isEnabled());
        QCOMPARE(p.questionCount(), 3);
        p.w->CancelUpdate();
        QVERIFY(!p.w->isAdding());
    }

    // Each answer's star stands beside it; the total, Destroy and Close stand on one line
    // under the last answer, and the window's foot under them.
    void resizingSnapsBackToItsSize()
    {
        EditorFixture p;
        // The window is 6315 twips wide.
        QCOMPARE(p.w->widthTwips(), 6315);
        const QList<QLineEdit *> answers{p.w->txtAns1, p.w->txtAns2, p.w->txtAns3, p.w->txtAns4};
        for (int i = 0; i < answers.size(); ++i)
            QCOMPARE(FormPlaces::twipsDown(answers[i], p.w->imgStar[i]), -15);
        // The gap from answer 3 to answer 4 is one line; the row under answer 4 stands 60 twips
        // lower than a further line would.
        const int line = FormPlaces::twipsDown(p.w->txtAns3, p.w->txtAns4);
        for (QWidget *under : {static_cast<QWidget *>(p.w->lblTotal), static_cast<QWidget *>(p.w->cmdDestroy),
                               static_cast<QWidget *>(p.w->cmdClose)})
            QCOMPARE(FormPlaces::twipsDown(p.w->txtAns4, under), line + 60);
        // Close stands 75 twips above the window's foot.
        QCOMPARE(FormPlaces::twipsUnder(p.w->cmdClose), 75);
        const QSize size(p.w->widthTwips(), p.w->heightTwips());
        // The host window can be minimised but not maximised.
        QVERIFY(p.w->host()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!p.w->host()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(Forms::runtime().activeChild(), p.w);
        // The host is grown by 120 by 90 pixels; measured in twips, the form keeps its size.
        p.w->host()->resize(p.w->host()->size() + QSize(120, 90));
        QCOMPARE(QSize(p.w->widthTwips(), p.w->heightTwips()), size);
    }

    void openQuizRebindsTheEditor()
    {
        EditorFixture p;
        const QString before = App().QuizPathAndName;
        // The other quiz holds two questions numbered from 10, and question 10's winner is set to
        // answer 3.
        const QString other = p.makeQuiz(QStringLiteral("other.mdb"),
                                         questions(2, 10) + "UPDATE Quiz SET Winner = 3 WHERE ID = 10;");
        const QString empty = p.makeQuiz(QStringLiteral("empty.mdb"));
        // drive opens the path dialog with its first function and handles it with its second;
        // closing the dialog unchanged keeps the current quiz.
        QVERIFY(p.drive<frmDBPath>([&] { p.w->cmdOpen->click(); }, [&](frmDBPath *d) { d->cmdClose->click(); }));
        QCOMPARE(App().QuizPathAndName, before);
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 1?"));

        QVERIFY(
            p.drive<frmDBPath>([&] { p.w->cmdOpen->click(); }, [&](frmDBPath *d) { QuizFixture::choose(d, other); }));
        QCOMPARE(App().QuizPathAndName, other);
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 10?"));
        // Winner 3 gives star 2.
        QCOMPARE(p.w->shownStar(), 2);
        QCOMPARE(p.w->lblTotal->text(), QStringLiteral("(2 Total Questions)"));

        // Everything shown comes from the quiz opened: an empty one has no question, no
        // star, a total of 0 and nothing to delete, in the window and in the Data menu.
        QVERIFY(
            p.drive<frmDBPath>([&] { p.w->cmdOpen->click(); }, [&](frmDBPath *d) { QuizFixture::choose(d, empty); }));
        QCOMPARE(App().QuizPathAndName, empty);
        QVERIFY(p.w->txtQuestion->toPlainText().isEmpty() && p.w->txtAns3->text().isEmpty());
        QVERIFY(!p.w->cmdDelete->isEnabled());
        QCOMPARE(p.w->lblTotal->text(), QStringLiteral("(0 Total Questions)"));
        QCOMPARE(p.w->shownStar(), -1);
        QCOMPARE(p.colours(), QStringLiteral("----"));
        // The Data menu shows the same state as for an empty quiz at opening.
        QCOMPARE(p.dataMenu(), QStringLiteral("hohhffh"));

        // And a quiz with questions opened after the empty one can be deleted from again.
        QVERIFY(
            p.drive<frmDBPath>([&] { p.w->cmdOpen->click(); }, [&](frmDBPath *d) { QuizFixture::choose(d, other); }));
        QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 10?"));
        // Delete is offered again once a quiz with questions is open.
        QVERIFY(p.w->cmdDelete->isEnabled());
        QCOMPARE(p.dataMenu(), QStringLiteral("oohoffh"));
        QVERIFY(p.messages.shown.isEmpty());
    }

    void destroyOpensTheDestroyDialogForQuizFiles()
    {
        EditorFixture p;
        QVERIFY(p.drive<frmDBDestroy>([&] { p.w->cmdDestroy->click(); },
                                      [&](frmDBDestroy *d) {
                                          // The dialog is limited to quiz files and carries the
                                          // quiz caption, which begins with a space.
                                          QVERIFY(d->files() == DestroyRequest::Files::Quizzes);
                                          QCOMPARE(d->caption(), QStringLiteral(" Destroy Quiz"));
                                      }));
    }
};

SONDRILLA_TEST(QuizMakerTest)
#include "QuizMakerTest.moc"
