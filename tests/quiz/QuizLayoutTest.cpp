// A quiz file that lacks part of its layout (a field another tool took away) is told so as
// it opens, wherever it is opened, with the way to repair it; Repair Quiz adds what it lacks,
// and the game and the editor then work on it.

#include "QuizFixture.h"
#include "common/TestMain.h"

#include "quiz/frmNewQuiz.h"
#include "quiz/frmScoreboard.h"
#include "stores/LayoutStore.h"

namespace {

// Questions enough for a game, whose Used flag another tool took away.
const QString kWithoutUsed = questions(24) + QStringLiteral("ALTER TABLE Quiz DROP COLUMN Used;");

QString toldAtOpening(const QString &path)
{
    return QStringLiteral("This Quiz lacks part of what every SONDRILLA Quiz holds:\n") + path
           + QStringLiteral("\n\nIt lacks the field Used of the table Quiz: until it is repaired, the windows that "
                            "show or record it cannot use this Quiz.\nTo repair it, use Quiz > Repair Quiz.");
}

// Where a quiz file is opened, opening the file at that path.
using Opening = std::function<void(QuizFixture &, const QString &)>;

} // namespace

Q_DECLARE_METATYPE(Opening)

class QuizLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void aQuizLackingAFieldIsToldAsItOpens_data()
    {
        QTest::addColumn<Opening>("opening");
        QTest::newRow("Open Quiz in the editor") << Opening([](QuizFixture &p, const QString &path) {
            p.trigger(QStringLiteral("mnuQuizMaker"));
            auto *w = qobject_cast<frmQuizMaker *>(Forms::runtime().find(QStringLiteral("frmQuizMaker")));
            QVERIFY(w);
            QVERIFY(
                p.drive<frmDBPath>([&] { w->cmdOpen->click(); }, [&](frmDBPath *d) { QuizFixture::choose(d, path); }));
        });
        QTest::newRow("Open Quiz in the game") << Opening([](QuizFixture &p, const QString &path) {
            frmQuiz *w = p.openGame();
            QVERIFY(w);
            QVERIFY(
                p.drive<frmDBPath>([&] { w->cmdOpen->click(); }, [&](frmDBPath *d) { QuizFixture::choose(d, path); }));
        });
        QTest::newRow("Open Quiz in the score board") << Opening([](QuizFixture &p, const QString &path) {
            QVERIFY(p.drive<frmScoreboard>([&] { p.trigger(QStringLiteral("mnuScoreboard")); },
                                           [&](frmScoreboard *b) {
                                               QVERIFY(p.drive<frmDBPath>(
                                                   [&] { b->cmdOpen->click(); },
                                                   [&](frmDBPath *d) { QuizFixture::choose(d, path); }));
                                               b->cmdClose->click();
                                           }));
        });
    }
    void aQuizLackingAFieldIsToldAsItOpens()
    {
        QFETCH(Opening, opening);
        QuizFixture p;
        QVERIFY(p.activeOk);
        const QString path = p.makeQuiz(QStringLiteral("worn.mdb"), kWithoutUsed);
        opening(p, path);
        QCOMPARE(App().QuizPathAndName, path);
        QCOMPARE(p.messages.texts(), QStringList{toldAtOpening(path)});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        // Nothing is added unasked.
        QCOMPARE(LayoutStore(App().QuizDatabase, Schema::File::Quiz).missing()->columns.size(), 1);

        // A quiz that lacks nothing opens without a word.
        p.messages.clear();
        opening(p, p.makeQuiz(QStringLiteral("whole.mdb"), questions(6)));
        QCOMPARE(p.messages.texts(), QStringList());
    }

    void aQuizLackingAFieldIsToldAtStartUp()
    {
        ProgramFixture p;
        const QString path = p.folder.makeQuiz(QStringLiteral("worn.mdb"), kWithoutUsed);
        p.writeIni("[Database]\ndbPathAndName=" + p.folder.file(QStringLiteral("Sample.mdb")).toUtf8()
                   + "\nQuizdbPathAndName=" + path.toUtf8() + "\n");
        QVERIFY(p.start());
        QCOMPARE(App().QuizPathAndName, path);
        QCOMPARE(p.messages.texts(), QStringList{toldAtOpening(path)});
    }

    // Repair Quiz adds what the quiz lacks and says so; the questions games left marked are
    // then found as before.
    void repairAddsWhatTheQuizLacks_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("the Used flag")
            << kWithoutUsed
            << QStringList{"The Quiz has been repaired.\nAdded to it: the field Used of the table Quiz."};
        QTest::newRow("the index of the questions, two marked")
            << questions(24) + "DROP INDEX ID; UPDATE Quiz SET Used = 1 WHERE ID IN (2, 5);"
            << QStringList{"The Quiz has been repaired.\nAdded to it: the index ID.",
                           "There are 2 damaged questions.\nUse the OK Button to repair the Quiz.",
                           "The Quiz has been repaired."};
    }
    void repairAddsWhatTheQuizLacks()
    {
        QFETCH(QString, rows);
        QFETCH(QStringList, texts);
        QuizFixture p(rows);
        QVERIFY(p.activeOk);
        for (qsizetype i = 0; i < texts.size(); ++i)
            p.messages.answer(Vb::OK);
        p.trigger(QStringLiteral("mnuRepairQuiz"));
        QCOMPARE(p.messages.texts(), texts);
        QVERIFY(LayoutStore(p.quiz(), Schema::File::Quiz).isCurrent());
        QCOMPARE(p.usedCount(), 0);

        // A game draws a question and marks it.
        p.messages.clear();
        frmQuiz *w = p.openGame();
        QVERIFY(w);
        w->cmdStart->click();
        QVERIFY2(w->gameInProgress(), qPrintable(p.messages.texts().join(u'|')));
        QCOMPARE(p.usedCount(), 1);
    }

    // A new quiz made while the current one lacks part of its layout is made whole.
    void aNewQuizIsMadeWhole()
    {
        EditorFixture p(kWithoutUsed);
        QVERIFY(p.w);
        p.messages.answer(Vb::No);
        QVERIFY(p.drive<frmNewQuiz>([&] { p.w->cmdNew->click(); },
                                    [&](frmNewQuiz *d) {
                                        QTest::keyClicks(d->txtDBName, QStringLiteral("fresh1"));
                                        d->cmdCreate->click();
                                    }));
        const Database made = Database::open(p.folder.file(QStringLiteral("fresh1.mdb"))).value();
        QVERIFY(LayoutStore(made, Schema::File::Quiz).isCurrent());
        QCOMPARE(made.scalar(QStringLiteral("SELECT count(*) FROM Quiz"))->toInt(), 0);
    }
};

SONDRILLA_TEST(QuizLayoutTest)
#include "QuizLayoutTest.moc"
