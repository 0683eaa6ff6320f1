// A quiz the settings name that cannot serve at start-up leaves the program without a quiz
// (Yes goes on without it); once the user opens one that serves, from the score board, the
// quiz and the quiz editor work on it at once, without a restart.

#include "QuizFixture.h"
#include "common/TestMain.h"

#include "quiz/frmScoreboard.h"

#include <QRadioButton>

#include <QFile>

namespace {

// Why the quiz the settings name cannot serve, made in the program's folder: the path.
using Refused = std::function<QString(ProgramFixture &)>;

QString firstQuestion(const Database &quiz)
{
    return quiz.scalar(QStringLiteral("SELECT Question FROM Quiz ORDER BY ID LIMIT 1"))->toString();
}

} // namespace

Q_DECLARE_METATYPE(Refused)

class QuizOpenedLaterTest : public QObject
{
    Q_OBJECT

private slots:
    void aQuizOpenedFromTheScoreboardServesEveryQuizWindow_data()
    {
        QTest::addColumn<Refused>("refused");
        QTest::newRow("not a quiz") << Refused([](ProgramFixture &p) {
            const QString path = p.folder.file(QStringLiteral("Notes.mdb"));
            QFile notes(path);
            return notes.open(QIODevice::WriteOnly) && notes.write("Not a quiz at all.\n") > 0 ? path : QString();
        });
        QTest::newRow("moved") << Refused(
            [](ProgramFixture &p) { return p.folder.file(QStringLiteral("Gone/British.mdb")); });
        QTest::newRow("a catalogue") << Refused(
            [](ProgramFixture &p) { return p.folder.file(QStringLiteral("Sample.mdb")); });
    }
    void aQuizOpenedFromTheScoreboardServesEveryQuizWindow()
    {
        QFETCH(Refused, refused);
        ProgramFixture p;
        const QString named = refused(p);
        QVERIFY(!named.isEmpty());
        p.writeIni("[Database]\ndbPathAndName=" + p.folder.file(QStringLiteral("Sample.mdb")).toUtf8()
                   + "\nQuizdbPathAndName=" + named.toUtf8() + "\n");
        p.messages.answer(Vb::Yes);
        QVERIFY(p.start());
        QCOMPARE(p.messages.shown.size(), 1);
        QVERIFY(p.messages.texts().constFirst().startsWith(QStringLiteral("CRITICAL ERROR!")));
        QVERIFY(p.showActive());
        p.messages.clear();

        // Quiz > Scoreboard, Open Quiz..., the shipped quiz, played before: its top ten shows.
        const QString british = p.folder.file(QStringLiteral("British.mdb"));
        QVERIFY(Database::open(british)->execScript(scores(2, 5000)));
        QString leader;
        QVERIFY(driveModal<frmScoreboard>([&p] { QVERIFY(p.chooseByKeys(MenuItem::Scoreboard)); },
                                          [&](frmScoreboard *b) {
                                              QVERIFY(driveModal<frmDBPath>(
                                                  [&] { b->cmdOpen->click(); },
                                                  [&](frmDBPath *d) { QuizFixture::choose(d, british); }));
                                              leader = b->lblName[0]->text();
                                              b->cmdClose->click();
                                          }));
        // Opened, the board first says it has no quiz to show.
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("No Quiz is open.")});
        p.messages.clear();
        QCOMPARE(App().QuizPathAndName, british);
        QCOMPARE(leader, QStringLiteral("P2"));

        // Quiz > Quiz: a game on it.
        QVERIFY(p.chooseByKeys(MenuItem::Quiz));
        auto *game = qobject_cast<frmQuiz *>(Forms::runtime().activeChild());
        QVERIFY2(game, qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(p.messages.texts(), QStringList());
        QCOMPARE(game->caption(), QStringLiteral(" Quiz (") + british + u')');
        QTest::mouseClick(game->optPractice, Qt::LeftButton);
        QTest::mouseClick(game->txtQuestion->viewport(), Qt::LeftButton); // a click on the idle box starts
        QVERIFY(game->gameInProgress());
        QCOMPARE(App()
                     .QuizDatabase
                     .scalar(QStringLiteral("SELECT Question FROM Quiz WHERE ID = ?"), {game->shownQuestionId()})
                     ->toString(),
                 game->txtQuestion->toPlainText());
        game->cmdQuit->click();
        p.messages.clear(); // what the game said as it ended

        // Quiz > QuizMaker: its questions.
        QVERIFY(p.chooseByKeys(MenuItem::QuizMaker));
        auto *editor = qobject_cast<frmQuizMaker *>(Forms::runtime().find(QStringLiteral("frmQuizMaker")));
        QVERIFY(editor);
        QCOMPARE(editor->txtQuestion->toPlainText(), firstQuestion(App().QuizDatabase));
        QCOMPARE(p.messages.texts(), QStringList());
    }
};

SONDRILLA_TEST(QuizOpenedLaterTest)
#include "QuizOpenedLaterTest.moc"
