#include "QuizFixture.h"
#include "common/TestMain.h"

#include "mainwindow/StartupMessages.h"
#include "platform/db/DbError.h"
#include "quiz/frmScoreboard.h"

#include <QAbstractButton>

namespace {

// Pages 2 to 4 of the shipped quiz file hold its questions, the counter of their IDs and
// its top ten; the index of the questions, on a page of its own, still reads.
const QList<int> kDamagedPages{2, 3, 4};

// What the engine says of a damaged page, as the program shows it.
QString damagedWords()
{
    return DbError::make(DbError::CannotOpen, QStringLiteral("database disk image is malformed")).text;
}

QString currentUnreadable(const QString &then = QString())
{
    return QStringLiteral("The current Quiz could not be read.\n") + damagedWords()
           + (then.isEmpty() ? QString() : u'\n' + then);
}

frmQuizMaker *editor() { return qobject_cast<frmQuizMaker *>(Forms::runtime().find(QStringLiteral("frmQuizMaker"))); }

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the user does in the program that reads the current quiz.
using Action = std::function<void(QuizFixture &)>;
// A window with an Open Quiz button, opened as the user opens it; and what it shows of its
// quiz.
using Opener = std::function<QAbstractButton *(QuizFixture &)>;
using Shows = std::function<QString(QuizFixture &)>;

} // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(Shows)

// A quiz file with damaged pages is never taken for one without questions or scores: each
// place that reads it says it cannot be read, and nothing of it changes.
class UnreadableQuizTest : public QObject
{
    Q_OBJECT

private slots:
    // The current quiz damaged while the program has it open.
    void aCurrentQuizDamagedIsSaidSo_data()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("told");
        QTest::newRow("Start") << Action([](QuizFixture &p) {
            frmQuiz *w = p.openGame();
            QVERIFY(w);
            w->cmdStart->click();
            QVERIFY(!w->gameInProgress() && w->cmdStart->isEnabled());
        }) << currentUnreadable(QStringLiteral("Game aborted."));
        QTest::newRow("QuizMaker") << Action([](QuizFixture &p) {
            p.trigger(QStringLiteral("mnuQuizMaker"));
            frmQuizMaker *w = editor();
            QVERIFY(w);
            // No question, and no total that counts none.
            QCOMPARE(w->lblTotal->text(), QString());
            QVERIFY(w->txtQuestion->toPlainText().isEmpty() && w->txtAns1->text().isEmpty());
            QVERIFY(!w->cmdDelete->isEnabled());
        }) << currentUnreadable();
        QTest::newRow("Repair Quiz") << Action([](QuizFixture &p) { p.trigger(QStringLiteral("mnuRepairQuiz")); })
                                     << QStringLiteral("The Quiz file is damaged, and Repair Quiz cannot repair it.\n"
                                                       "Nothing has been changed.");
        QTest::newRow("Scoreboard") << Action([](QuizFixture &p) {
            QVERIFY(p.drive<frmScoreboard>([&] { p.trigger(QStringLiteral("mnuScoreboard")); },
                                           [](frmScoreboard *b) { QVERIFY(b->lblName[0]->text().isEmpty()); }));
        }) << currentUnreadable();
    }
    void aCurrentQuizDamagedIsSaidSo()
    {
        QFETCH(Action, action);
        QFETCH(QString, told);
        QuizFixture p;
        const QString path = p.folder.copyShipped(QStringLiteral("British.mdb"), QStringLiteral("Current.mdb"));
        QuizFixture::useQuiz(path);
        // Read once whole, so that the program holds pages of it when the damage comes.
        QVERIFY(App().QuizDatabase.query(QStringLiteral("SELECT count(*) FROM Scores")).ok());
        QVERIFY(damagePages(path, kDamagedPages, true));
        const QByteArray damaged = bytesOf(path);
        action(p);
        QCOMPARE(p.messages.texts(), QStringList{told});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(bytesOf(path), damaged);
    }

    // A damaged copy chosen with Open Quiz: said so, and the current quiz stays, shown as
    // it was.
    void aDamagedQuizIsNotOpened_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<Shows>("shows");
        QTest::newRow("the game") << Opener([](QuizFixture &p) -> QAbstractButton * {
            frmQuiz *w = p.openGame();
            return w ? w->cmdOpen : nullptr;
        }) << Shows([](QuizFixture &) { return Forms::runtime().find(QStringLiteral("frmQuiz"))->caption(); });
        QTest::newRow("QuizMaker") << Opener([](QuizFixture &p) -> QAbstractButton * {
            p.trigger(QStringLiteral("mnuQuizMaker"));
            frmQuizMaker *w = editor();
            return w ? w->cmdOpen : nullptr;
        }) << Shows([](QuizFixture &) {
            return editor()->txtQuestion->toPlainText() + u' ' + editor()->lblTotal->text();
        });
    }
    void aDamagedQuizIsNotOpened()
    {
        QFETCH(Opener, open);
        QFETCH(Shows, shows);
        QuizFixture p(questions(3));
        const QString current = App().QuizPathAndName;
        const QString bad = p.folder.copyShipped(QStringLiteral("British.mdb"), QStringLiteral("Bad.mdb"));
        QVERIFY(damagePages(bad, kDamagedPages, false));
        const QByteArray damaged = bytesOf(bad);
        QAbstractButton *cmdOpen = open(p);
        QVERIFY(cmdOpen);
        const QString shownBefore = shows(p);
        QVERIFY(p.drive<frmDBPath>([&] { cmdOpen->click(); }, [&](frmDBPath *d) { QuizFixture::choose(d, bad); }));
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("The selected Quiz could not be read.\n") + damagedWords()
                             + QStringLiteral("\nThe current Quiz remains open.")});
        QCOMPARE(App().QuizPathAndName, current);
        QCOMPARE(shows(p), shownBefore);
        QCOMPARE(bytesOf(bad), damaged);
    }

    // Named by the settings at start-up: told as a file that cannot be read, with the
    // engine's words; Yes goes on without the quiz. The score board then says that no quiz
    // is open, and the file chosen again there is refused again without saying that a quiz
    // stays open: none is.
    void aDamagedQuizAtStartUpIsNotOffered()
    {
        ProgramFixture p;
        const QString bad = p.folder.copyShipped(QStringLiteral("British.mdb"), QStringLiteral("Bad.mdb"));
        QVERIFY(damagePages(bad, kDamagedPages, false));
        const QByteArray damaged = bytesOf(bad);
        p.writeIni("[Database]\ndbPathAndName=" + p.folder.file(QStringLiteral("Sample.mdb")).toUtf8()
                   + "\nQuizdbPathAndName=" + bad.toUtf8() + "\n");
        p.messages.answer(Vb::Yes);
        QVERIFY(p.start());
        QCOMPARE(p.messages.texts(), QStringList{StartupMessages::quizUnusable(
                                         bad, QStringLiteral("It cannot be read: ") + damagedWords())});
        QCOMPARE(p.messages.shown[0].flags, Vb::Critical | Vb::YesNo | Vb::DefaultButton2);
        QVERIFY(!App().QuizAvailable());
        QCOMPARE(bytesOf(bad), damaged);

        p.messages.clear();
        QVERIFY(driveModal<frmScoreboard>([&] { p.trigger(QStringLiteral("mnuScoreboard")); },
                                          [&](frmScoreboard *b) {
                                              QVERIFY(driveModal<frmDBPath>(
                                                  [&] { b->cmdOpen->click(); },
                                                  [&](frmDBPath *d) { QuizFixture::choose(d, bad); }));
                                          }));
        QCOMPARE(p.messages.texts(), (QStringList{QStringLiteral("No Quiz is open."),
                                                  QStringLiteral("The selected Quiz could not be read.\n")
                                                      + damagedWords() + QStringLiteral("\nNo Quiz is open.")}));
        QVERIFY(!App().QuizDatabase.isOpen());
        QCOMPARE(bytesOf(bad), damaged);
    }
};

SONDRILLA_TEST(UnreadableQuizTest)
#include "UnreadableQuizTest.moc"
