// Every quiz window shows the quiz that is current, whichever window made it so: the quiz
// windows' captions name it and their next game plays it, and the quiz editor shows its
// questions. A game running on the quiz before keeps it until it ends.

#include "QuizFixture.h"
#include "common/Keys.h"
#include "common/OtherProgram.h"
#include "common/TestMain.h"

#include "quiz/frmNewQuiz.h"
#include "quiz/frmScoreboard.h"

namespace {

enum class Switch { NewQuizInTheEditor, OpenInTheEditor, OpenInAQuizWindow, OpenInTheScoreboard };

QString captionOf(const QString &quiz) { return QStringLiteral(" Quiz (") + quiz + u')'; }

// The window in front, with the keys, as a click on it makes it.
void toFront(Form *window)
{
    window->Show();
    QCoreApplication::processEvents();
}

} // namespace

Q_DECLARE_METATYPE(Switch)

class QuizFileFollowTest : public QObject
{
    Q_OBJECT

private slots:
    void everyQuizWindowFollowsTheQuizSwitchedTo_data()
    {
        QTest::addColumn<Switch>("how");
        QTest::newRow("New Quiz in the editor") << Switch::NewQuizInTheEditor;
        QTest::newRow("Open Quiz in the editor") << Switch::OpenInTheEditor;
        QTest::newRow("Open Quiz in a quiz window") << Switch::OpenInAQuizWindow;
        QTest::newRow("Open Quiz in the score board") << Switch::OpenInTheScoreboard;
    }
    void everyQuizWindowFollowsTheQuizSwitchedTo()
    {
        QFETCH(Switch, how);
        EditorFixture p(questions(12));
        QVERIFY(p.activeOk);
        App().OfficialQuizDefault = false;
        const QString before = App().QuizPathAndName;
        // Questions of its own, by their IDs: a game on it asks none of the quiz before.
        const QString other = p.makeQuiz(QStringLiteral("other.mdb"), questions(24, 100));
        frmQuiz *idle = p.openGame();
        frmQuiz *playing = p.openGame();
        QVERIFY(idle && playing && idle != playing);
        toFront(playing);
        Keys::alt('S'); // a practice game, running on the quiz before
        QVERIFY(playing->gameInProgress());

        QString switchedTo = other;
        switch (how) {
        case Switch::NewQuizInTheEditor:
            switchedTo = p.folder.file(QStringLiteral("fresh.mdb"));
            toFront(p.w);
            p.messages.answer(Vb::Yes); // make it the current quiz
            QVERIFY(p.drive<frmNewQuiz>([] { Keys::alt('N'); },
                                        [](frmNewQuiz *) {
                                            Keys::type(QStringLiteral("fresh"));
                                            Keys::alt('R');
                                        }));
            break;
        case Switch::OpenInTheEditor:
            toFront(p.w);
            QVERIFY(p.drive<frmDBPath>([] { Keys::alt('O'); }, [&](frmDBPath *d) { QuizFixture::choose(d, other); }));
            break;
        case Switch::OpenInAQuizWindow:
            toFront(idle);
            QVERIFY(p.drive<frmDBPath>([] { Keys::alt('O'); }, [&](frmDBPath *d) { QuizFixture::choose(d, other); }));
            break;
        case Switch::OpenInTheScoreboard:
            toFront(idle);
            QVERIFY(p.drive<frmScoreboard>([] { Keys::alt('B'); },
                                           [&](frmScoreboard *) {
                                               QVERIFY(p.drive<frmDBPath>(
                                                   [] { Keys::alt('O'); },
                                                   [&](frmDBPath *d) { QuizFixture::choose(d, other); }));
                                           }));
            break;
        }
        QCOMPARE(App().QuizPathAndName, switchedTo);

        // The idle window names the quiz now current, and the editor shows it.
        QCOMPARE(idle->caption(), captionOf(switchedTo));
        const bool fresh = how == Switch::NewQuizInTheEditor;
        QCOMPARE(p.w->txtQuestion->toPlainText(), fresh ? QString() : QStringLiteral("Question 100?"));
        QCOMPARE(p.w->lblTotal->text(),
                 fresh ? QStringLiteral("(0 Total Questions)") : QStringLiteral("(24 Total Questions)"));

        // The game running keeps the quiz it was started on until it ends.
        QCOMPARE(playing->caption(), captionOf(before));
        QVERIFY(playing->shownQuestionId() < 100);
        toFront(playing);
        Keys::alt('Q');
        QVERIFY(!playing->gameInProgress());
        QCOMPARE(playing->caption(), captionOf(switchedTo));

        // Start plays the quiz the caption names.
        p.messages.clear();
        if (fresh)
            p.messages.answer(Vb::OK);
        toFront(idle);
        Keys::alt('S');
        if (fresh) {
            QCOMPARE(p.messages.texts(),
                     QStringList{QStringLiteral("This Quiz contains no questions.  Game aborted.")});
            QVERIFY(!idle->gameInProgress());
        } else {
            QVERIFY(idle->gameInProgress());
            QVERIFY(idle->shownQuestionId() >= 100);
            QVERIFY(p.messages.shown.isEmpty());
        }
        QVERIFY(p.messages.unexpected.isEmpty());
    }

    // A quiz file another program writes to is followed as the catalogue is: the editor
    // shows the questions stored now.
    void theEditorFollowsAnotherProgramsWritesToTheQuiz()
    {
        EditorFixture p;
        QCOMPARE(p.w->lblTotal->text(), QStringLiteral("(3 Total Questions)"));
        QVERIFY(otherConnection(App().QuizPathAndName,
                                "INSERT INTO Quiz (ID, Question, Answer1, Answer2, Answer3, "
                                "Answer4, Winner, Used) VALUES (50, 'Q?', 'a', 'b', 'c', 'd', 1, 0)"));
        Database::noticeOtherWriters();
        QTRY_COMPARE(p.w->lblTotal->text(), QStringLiteral("(4 Total Questions)"));
    }
};

SONDRILLA_TEST(QuizFileFollowTest)
#include "QuizFileFollowTest.moc"
