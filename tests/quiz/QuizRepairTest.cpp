/*
 * Tests the Repair Quiz menu command and a switch to a quiz file that cannot be opened. The repair
 * cases run one data row each: the quiz rows, the answer to the question asked, the messages
 * expected and how many questions stay marked afterwards. Each row queues its answers on the
 * fixture's message stub before the menu action fires. The other two tests check the message when
 * no quiz database is open, and that a failed switch leaves both the path and the database as they
 * were.
 */
#include "QuizFixture.h"
#include "common/TestMain.h"

#include "quiz/QuizFiles.h"

class QuizRepairTest : public QObject
{
    Q_OBJECT

private slots:
    void repairClearsFlagsLeftSet_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("answer"); // to the question; 0 when none is asked
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("leftMarked");
        // Marks IDs 1 to 3 of five questions as used, so the repair reports exactly three damaged
        // questions.
        const QString three = questions(5) + QStringLiteral("UPDATE Quiz SET Used = 1 WHERE ID <= 3;");
        const QString found = QStringLiteral("There are 3 damaged questions.\nUse the OK Button to repair the Quiz.");
        const QString none = QStringLiteral("No questions are damaged.\nThis Quiz does not need to be repaired.");
        QTest::newRow("nothing damaged") << questions(3) << 0 << QStringList{none} << 0;
        QTest::newRow("three, OK") << three << int(Vb::OK) << QStringList{found, "The Quiz has been repaired."} << 0;
        QTest::newRow("three, Cancel") << three << int(Vb::Cancel) << QStringList{found} << 3;
        // The trigger aborts every update on Quiz, so even after OK all three flags stay set.
        QTest::newRow("the file refuses")
            << three + "CREATE TRIGGER refuse BEFORE UPDATE ON Quiz BEGIN SELECT RAISE(ABORT, 'no'); END;"
            << int(Vb::OK) << QStringList{found, "The Quiz could not be repaired."} << 3;
    }
    void repairClearsFlagsLeftSet()
    {
        QFETCH(QString, rows);
        QFETCH(int, answer);
        QFETCH(QStringList, texts);
        QFETCH(int, leftMarked);
        QuizFixture p(rows);
        // Queues one answer per expected message: the first takes the row's answer when a question
        // is asked, and any later one takes OK. For example, "three, OK" queues OK for the
        // question and OK for the confirmation.
        for (int i = 0; i < texts.size(); ++i)
            p.messages.answer(i == 0 && answer ? answer : int(Vb::OK));
        p.trigger(QStringLiteral("mnuRepairQuiz"));
        QCOMPARE(p.messages.texts(), texts);
        // The buttons and icon are checked only in rows where a question is asked.
        if (answer)
            QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKCancel | Vb::DefaultButton1);
        QVERIFY(p.messages.unexpected.isEmpty());
        QCOMPARE(p.usedCount(), leftMarked);
    }

    // No quiz open (the one named at start-up was refused): said as such, not as a current
    // quiz that could not be read.
    void aQuizThatCannotBeReadIsReported()
    {
        QuizFixture p;
        // A default Database stands for "no quiz open", so the command must say so rather than
        // report a read failure.
        App().QuizDatabase = Database();
        p.trigger(QStringLiteral("mnuRepairQuiz"));
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("No Quiz is open.\nIt has not been repaired.")});
    }

    void aQuizFileThatCannotBeOpenedChangesNothing()
    {
        QuizFixture p;
        const QString before = App().QuizPathAndName;
        // Compared with == afterwards, so the same database must still be the one held, not just
        // one on an equal path.
        const Database db = App().QuizDatabase;
        QVERIFY(!QuizFiles::switchQuiz(p.folder.file(QStringLiteral("missing.mdb"))));
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("The selected Quiz could not be opened.\n"
                                                                "The current Quiz remains open.")});
        QCOMPARE(App().QuizPathAndName, before);
        QVERIFY(App().QuizDatabase == db);
    }
};

SONDRILLA_TEST(QuizRepairTest)
#include "QuizRepairTest.moc"
