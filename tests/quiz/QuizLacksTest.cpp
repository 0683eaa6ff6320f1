// A quiz file that lacks a field the game reads or records is told where the game would
// stop, and before it: at Start, in the words of a refused save, with the way to repair it,
// never the engine's words after the player has played. A practice game, which records
// nothing, still plays on a quiz whose scores lack a field.

#include "QuizFixture.h"
#include "common/OtherProgram.h"
#include "common/TestMain.h"

#include "quiz/frmScoreboard.h"

#include <QGroupBox>
#include <QRadioButton>

namespace {

const QString kRepair = QStringLiteral("\nTo repair it, use Quiz > Repair Quiz.");

QString lackOfQuestions(const QString &field)
{
    return QStringLiteral("The Game could not be started.\nThis Quiz lacks the field %1 of the table Quiz.").arg(field)
           + kRepair;
}

const QString kScoresLackAward = QStringLiteral(
    "The Official Game could not be started: its score could not be recorded in the All-Time High Table.\n"
    "This Quiz lacks the field Award of the table Scores.\nTo repair it, use Quiz > Repair Quiz.\n"
    "A Practice Game can still be played.");

bool idle(frmQuiz *w)
{
    return !w->gameInProgress() && w->cmdStart->isEnabled() && !w->cmdQuit->isEnabled()
           && w->txtQuestion->toPlainText() == kQuizInvitation && w->lblAnswer[0]->text().isEmpty();
}

void start(frmQuiz *w, bool official)
{
    QTest::mouseClick(official ? w->optGame : w->optPractice, Qt::LeftButton);
    QTest::mouseClick(w->cmdStart, Qt::LeftButton);
}

} // namespace

class QuizLacksTest : public QObject
{
    Q_OBJECT

private slots:
    void noGameStartsOnAQuizLackingAFieldOfTheQuestions_data()
    {
        QTest::addColumn<QString>("takenAway");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("official");
        QTest::newRow("the right answer, Practice") << "ALTER TABLE Quiz DROP COLUMN Winner;"
                                                    << "Winner" << false;
        QTest::newRow("the right answer, Official") << "ALTER TABLE Quiz DROP COLUMN Winner;"
                                                    << "Winner" << true;
        QTest::newRow("an answer") << "ALTER TABLE Quiz DROP COLUMN Answer3;"
                                   << "Answer3" << false;
        QTest::newRow("the mark of a question in play") << "ALTER TABLE Quiz DROP COLUMN Used;"
                                                        << "Used" << true;
    }
    void noGameStartsOnAQuizLackingAFieldOfTheQuestions()
    {
        QFETCH(QString, takenAway);
        QFETCH(QString, field);
        QFETCH(bool, official);
        QuizFixture p(questions(24) + takenAway);
        QVERIFY(p.activeOk);
        frmQuiz *w = p.openGame();
        QVERIFY(w);
        p.messages.clear();
        start(w, official);
        QCOMPARE(p.messages.texts(), QStringList{lackOfQuestions(field)});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QVERIFY(idle(w));
        // No question was drawn, so none is marked in play.
        if (field != QLatin1String("Used"))
            QCOMPARE(p.usedCount(), 0);

        // Repaired, the game starts.
        p.messages.clear();
        p.messages.answer(Vb::OK);
        p.trigger(QStringLiteral("mnuRepairQuiz"));
        start(w, official);
        QVERIFY2(w->gameInProgress(), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(p.usedCount(), 1);
    }

    // Official is refused at Start when the scores lack a field; Practice plays to its end.
    void anOfficialGameIsRefusedWhereItsScoreCouldNotBeRecorded()
    {
        QuizFixture p(questions(24) + QStringLiteral("ALTER TABLE Scores DROP COLUMN Award;"));
        QVERIFY(p.activeOk);
        frmQuiz *w = p.openGame();
        QVERIFY(w);
        p.messages.clear();
        start(w, true);
        QCOMPARE(p.messages.texts(), QStringList{kScoresLackAward});
        QVERIFY(idle(w));
        QVERIFY(w->fraMedals->isHidden());
        QCOMPARE(p.usedCount(), 0);

        p.messages.clear();
        start(w, false);
        QVERIFY(w->gameInProgress());
        p.messages.answer(Vb::OK);
        for (int q = 1; q <= 10; ++q)
            p.answer(w, true);
        QCOMPARE(p.messages.shown.size(), 1);
        QVERIFY(p.messages.shown[0].text.startsWith(QStringLiteral("The Game is Over!\n")));
        QVERIFY(idle(w));
        QCOMPARE(p.usedCount(), 0);
    }

    // A field taken away by another program while a game runs is named where the game stops.
    void aFieldTakenAwayDuringTheGameIsNamed_data()
    {
        QTest::addColumn<QString>("takenAway");
        QTest::addColumn<QString>("told");
        QTest::newRow("of the questions, at the next question")
            << "ALTER TABLE Quiz DROP COLUMN Winner"
            << "The current Quiz could not be read.\nThis Quiz lacks the field Winner of the table Quiz." + kRepair
                   + "\nGame ended.";
        QTest::newRow("of the scores, as the score is recorded")
            << "ALTER TABLE Scores DROP COLUMN Award"
            << "Your score could not be recorded in the All-Time High Table.\nThis Quiz lacks the field Award of the "
               "table Scores."
                   + kRepair;
    }
    void aFieldTakenAwayDuringTheGameIsNamed()
    {
        QFETCH(QString, takenAway);
        QFETCH(QString, told);
        QuizFixture p;
        QVERIFY(p.activeOk);
        frmQuiz *w = p.openGame();
        QVERIFY(w);
        start(w, true);
        QVERIFY(w->gameInProgress());
        for (int q = 1; q < 19; ++q)
            p.answer(w, true);
        QVERIFY(otherConnection(p.quiz().path(), takenAway.toUtf8().constData()));
        p.messages.clear();
        p.messages.answer(Vb::OK);
        p.messages.type(QStringLiteral("Ann"));
        // The right answer can no longer be read aside: any answer will do.
        QTest::mouseClick(w->lblAnswer[0], Qt::LeftButton); // the nineteenth
        if (w->gameInProgress())
            QTest::mouseClick(w->lblAnswer[0], Qt::LeftButton);
        QVERIFY(idle(w));
        QVERIFY2(p.messages.texts().contains(told), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Scores")), 0);
    }

    // The score board on a quiz whose scores lack a field.
    void theBoardNamesWhatTheQuizLacks()
    {
        QuizFixture p(questions(3) + scores(2) + QStringLiteral("ALTER TABLE Scores DROP COLUMN Award;"));
        QVERIFY(p.activeOk);
        p.messages.clear();
        QVERIFY(p.drive<frmScoreboard>([&] { p.trigger(QStringLiteral("mnuScoreboard")); },
                                       [&](frmScoreboard *b) {
                                           QVERIFY(b->lblName[0]->text().isEmpty());
                                           b->cmdClose->click();
                                       }));
        QCOMPARE(p.messages.texts(),
                 QStringList{"The current Quiz could not be read.\nThis Quiz lacks the field Award of the table "
                             "Scores."
                             + kRepair});
    }
};

SONDRILLA_TEST(QuizLacksTest)
#include "QuizLacksTest.moc"
