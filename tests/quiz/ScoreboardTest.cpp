#include "QuizFixture.h"
#include "common/TestMain.h"

#include "quiz/QuizPictures.h"
#include "quiz/frmScoreboard.h"

namespace {

bool shows(const QLabel *image, QuizRules::Medal medal)
{
    const QPixmap expected = QuizPictures::medal(medal);
    return expected.isNull() ? image->pixmap().isNull() : image->pixmap().toImage() == expected.toImage();
}

QStringList column(const QList<QLabel *> &labels)
{
    QStringList texts;
    for (const QLabel *l : labels)
        texts << l->text();
    return texts;
}

} // namespace

class ScoreboardTest : public QObject
{
    Q_OBJECT

private slots:
    void anEmptyTableGivesAnEmptyBoard()
    {
        QuizFixture p;
        frmQuiz *game = p.openGame();
        QVERIFY(p.drive<frmScoreboard>([&] { game->cmdScoreBoard->click(); }, [&](frmScoreboard *b) {
            QCOMPARE(b->caption(), QStringLiteral(" Quiz Championship Scoreboard"));
            QCOMPARE(column(b->lblName), QStringList(10, QString()));
            QCOMPARE(column(b->lblScore), QStringList(10, QString()));
            QVERIFY(shows(b->imgMedal, QuizRules::NoMedal));
        }));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmScoreboard")));
    }

    void theLeadersMedalFollowsItsRightAnswers_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("medal");
        QTest::newRow("20") << 20 << int(QuizRules::Gold);
        QTest::newRow("19") << 19 << int(QuizRules::Silver);
        QTest::newRow("18") << 18 << int(QuizRules::Silver);
        QTest::newRow("17") << 17 << int(QuizRules::Bronze);
        QTest::newRow("15") << 15 << int(QuizRules::Bronze);
        QTest::newRow("14") << 14 << int(QuizRules::NoMedal);
    }
    void theLeadersMedalFollowsItsRightAnswers()
    {
        QFETCH(int, correct);
        QFETCH(int, medal);
        // The leader (highest score) is not the row with the most right answers, and its
        // stored award says something else.
        QuizFixture p(QStringLiteral("INSERT INTO Scores (Name, Score, Correct, Award, Date) VALUES "
                                     "('Most', 800, 20, 'Gold', '2020-01-01'), "
                                     "('Lead', 9000, %1, 'Gold', '2020-01-02');")
                          .arg(correct));
        QVERIFY(p.drive<frmScoreboard>([&] { p.trigger(QStringLiteral("mnuScoreboard")); }, [&](frmScoreboard *b) {
            QCOMPARE(b->lblName[0]->text(), QStringLiteral("Lead"));
            QVERIFY(shows(b->imgMedal, QuizRules::Medal(medal)));
            QVERIFY(b->lblAward[0]->isHidden());
        }));
    }

    void aTopScoreAndALongDateShowWhole()
    {
        QuizFixture p(scores(9, 18000) + QStringLiteral("INSERT INTO Scores (Name, Score, Correct, Award, Date) "
                                                        "VALUES ('Top', 19850, 20, 'Gold', '2024-09-28');"));
        QVERIFY(p.drive<frmScoreboard>([&] { p.trigger(QStringLiteral("mnuScoreboard")); }, [&](frmScoreboard *b) {
            QCOMPARE(b->lblScore[0]->text(), QStringLiteral("19850"));
            QCOMPARE(b->lblDate[0]->text(), QStringLiteral("28 Sep 24"));
            for (int k = 0; k < 10; ++k) {
                for (const QLabel *l : {b->lblScore[k], b->lblCorrect[k], b->lblDate[k]})
                    QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->objectName()));
                // The score ends clear of the count of right answers beside it.
                QVERIFY(b->lblScore[k]->geometry().right() < b->lblCorrect[k]->x());
                if (k > 0)
                    QVERIFY(b->lblDate[k]->geometry().right() < b->lblAward[k]->x());
            }
        }));
    }

    void rowsShowHighestFirstAndAtMostTen_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("three") << 3;
        QTest::newRow("twelve") << 12;
    }
    void rowsShowHighestFirstAndAtMostTen()
    {
        QFETCH(int, rows);
        QString sql;
        // Scores rise with the ID; one row holds the "none" award and a March date.
        const int special = rows == 3 ? 2 : 5;
        for (int k = 1; k <= rows; ++k)
            sql += QStringLiteral("INSERT INTO Scores (ID, Name, Score, Correct, Award, Date) "
                                  "VALUES (%1, 'P%1', %2, %3, '%4', '%5');")
                       .arg(k)
                       .arg(100 * k)
                       .arg(k)
                       .arg(k == special ? QStringLiteral("none") : QStringLiteral("Bronze"))
                       .arg(k == special ? QStringLiteral("2001-03-05") : QStringLiteral("2019-11-23"));
        QuizFixture p(sql);
        QVERIFY(p.drive<frmScoreboard>([&] { p.trigger(QStringLiteral("mnuScoreboard")); }, [&](frmScoreboard *b) {
            const QStringList names = column(b->lblName);
            QCOMPARE(names[0], QStringLiteral("P%1").arg(rows));
            QCOMPARE(b->lblScore[0]->text(), QString::number(100 * rows));
            QCOMPARE(b->lblCorrect[0]->text(), QString::number(rows));
            const int place = rows - special;
            QCOMPARE(names[place], QStringLiteral("P%1").arg(special));
            QCOMPARE(b->lblDate[place]->text(), QStringLiteral("5 Mar 01"));
            QCOMPARE(b->lblAward[place]->text(), QStringLiteral("      -"));
            QCOMPARE(b->lblAward[1]->text(), rows == 3 ? QStringLiteral("      -") : QStringLiteral("Bronze"));
            QCOMPARE(b->lblDate[0]->text(), QStringLiteral("23 Nov 19"));
            if (rows == 3) {
                QCOMPARE(names.mid(3), QStringList(7, QString()));
            } else {
                QCOMPARE(names[9], QStringLiteral("P3")); // P2 and P1 do not fit
                QVERIFY(!names.contains(QStringLiteral("P1")));
            }
        }));
    }

    void openQuizShowsAndKeepsTheChosenFile()
    {
        QuizFixture p(questions(1) + scores(1));
        const QString before = App().QuizPathAndName;
        const QString other = p.makeQuiz(QStringLiteral("other.mdb"), scores(4, 1000));
        QVERIFY(p.drive<frmScoreboard>([&] { p.trigger(QStringLiteral("mnuScoreboard")); }, [&](frmScoreboard *b) {
            QVERIFY(p.drive<frmDBPath>([&] { b->cmdOpen->click(); }, [&](frmDBPath *d) { d->cmdClose->click(); }));
            QCOMPARE(App().QuizPathAndName, before);
            QCOMPARE(b->lblName[0]->text(), QStringLiteral("P1"));
            QVERIFY(p.drive<frmDBPath>([&] { b->cmdOpen->click(); },
                                       [&](frmDBPath *d) { QuizFixture::choose(d, other); }));
            QCOMPARE(b->lblName[0]->text(), QStringLiteral("P4"));
            QCOMPARE(b->lblScore[3]->text(), QStringLiteral("1100"));
        }));
        QCOMPARE(App().QuizPathAndName, other);
        QVERIFY(p.messages.shown.isEmpty());
    }
};

SONDRILLA_TEST(ScoreboardTest)
#include "ScoreboardTest.moc"
