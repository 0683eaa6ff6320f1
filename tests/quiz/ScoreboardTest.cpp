/*
 * Drives frmScoreboard through QuizFixture on quiz files with prepared Scores rows and checks what
 * its labels show. The tests cover an empty board, the leader's medal from its right answers,
 * score and date formats and label widths, order and the cap at ten rows, cut long names in either
 * reading direction, and Open Quiz switching the file. p.drive opens the modal board with one
 * callback and inspects it in the second. The helpers compare medal pictures, collect a column of
 * labels, read the text a cutting label draws, and compare a label's rendering with a plain
 * QLabel.
 */
#include "QuizFixture.h"
#include "common/BidiOrder.h"
#include "common/TestMain.h"

#include "platform/forms/ElidedLabel.h"
#include "quiz/QuizPictures.h"
#include "quiz/frmScoreboard.h"

namespace {

bool shows(const QLabel *image, QuizRules::Medal medal)
{
    // When the picture for a medal is null, the label must have no pixmap; otherwise the two
    // images must match pixel for pixel.
    const QPixmap expected = QuizPictures::medal(medal);
    return expected.isNull() ? image->pixmap().isNull() : image->pixmap().toImage() == expected.toImage();
}

QStringList column(const QList<QLabel *> &labels)
{
    // Texts in board order, from place 0 down.
    QStringList texts;
    for (const QLabel *l : labels)
        texts << l->text();
    return texts;
}

// The text a label draws: a label that cuts a text too wide for it says what it shows.
QString drawn(const QLabel *label)
{
    // An ElidedLabel reports the text it actually draws; any other label draws its whole text.
    const auto *cut = qobject_cast<const ElidedLabel *>(label);
    return cut ? cut->shownText() : label->text();
}

// The label as drawn, beside a plain label of its size, font and alignment drawn with the
// text given: the way Qt lays out a text that fits, in the text's own direction.
bool drawnAsPlainLabel(QLabel *label, const QString &text)
{
    // The plain label copies font, palette, alignment and size, and is set to PlainText so a name
    // is never read as rich text.
    QLabel plain(text);
    plain.setTextFormat(Qt::PlainText);
    plain.setFont(label->font());
    plain.setPalette(label->palette());
    plain.setAlignment(label->alignment());
    plain.resize(label->size());
    // Both grabs are converted to the same format so that only the pixels decide the comparison.
    const auto image = [](QLabel *l) { return l->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    return image(label) == image(&plain);
}

} // namespace

class ScoreboardTest : public QObject
{
    Q_OBJECT

private slots:
    void anEmptyTableGivesAnEmptyBoard()
    {
        // The fixture has no scores, so all ten names and scores are empty and no medal shows.
        QuizFixture p;
        frmQuiz *game = p.openGame();
        QVERIFY(p.drive<frmScoreboard>([&] { game->cmdScoreBoard->click(); },
                                       [&](frmScoreboard *b) {
                                           QCOMPARE(b->caption(), QStringLiteral(" Quiz Championship Scoreboard"));
                                           QCOMPARE(column(b->lblName), QStringList(10, QString()));
                                           QCOMPARE(column(b->lblScore), QStringList(10, QString()));
                                           QVERIFY(shows(b->imgMedal, QuizRules::NoMedal));
                                       }));
        // Once the board closes it is no longer among the open forms.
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
        QVERIFY(p.drive<frmScoreboard>([&] { p.trigger(QStringLiteral("mnuScoreboard")); },
                                       [&](frmScoreboard *b) {
                                           QCOMPARE(b->lblName[0]->text(), QStringLiteral("Lead"));
                                           QVERIFY(shows(b->imgMedal, QuizRules::Medal(medal)));
                                           // The leader's own award label stays hidden; the medal
                                           // picture takes its place.
                                           QVERIFY(b->lblAward[0]->isHidden());
                                       }));
    }

    void aTopScoreAndALongDateShowWhole()
    {
        // Nine rows from 18000 plus a five-digit top score of 19850 test the widest score; the ISO
        // date 2024-09-28 shows as "28 Sep 24".
        QuizFixture p(scores(9, 18000)
                      + QStringLiteral("INSERT INTO Scores (Name, Score, Correct, Award, Date) "
                                       "VALUES ('Top', 19850, 20, 'Gold', '2024-09-28');"));
        QVERIFY(p.drive<frmScoreboard>([&] { p.trigger(QStringLiteral("mnuScoreboard")); },
                                       [&](frmScoreboard *b) {
                                           QCOMPARE(b->lblScore[0]->text(), QStringLiteral("19850"));
                                           QCOMPARE(b->lblDate[0]->text(), QStringLiteral("28 Sep 24"));
                                           // Each score, count and date label must be at least as
                                           // wide as its content wants. The date-to-award gap is
                                           // checked from row 1 only, since the leader's award is
                                           // hidden.
                                           for (int k = 0; k < 10; ++k) {
                                               for (const QLabel *l : {b->lblScore[k], b->lblCorrect[k], b->lblDate[k]})
                                                   QVERIFY2(l->sizeHint().width() <= l->width(),
                                                            qPrintable(l->objectName()));
                                               // The score ends clear of the count of right answers beside it.
                                               QVERIFY(b->lblScore[k]->geometry().right() < b->lblCorrect[k]->x());
                                               if (k > 0)
                                                   QVERIFY(b->lblDate[k]->geometry().right() < b->lblAward[k]->x());
                                           }
                                       }));
    }

    // Every award shows whole on every row below the leader, inside the board and clear of
    // the date beside it.
    void everyAwardShowsWhole_data()
    {
        QTest::addColumn<QString>("award");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Bronze") << "Bronze"
                                << "Bronze";
        QTest::newRow("Silver") << "Silver"
                                << "Silver";
        QTest::newRow("Gold") << "Gold"
                              << "Gold";
        // The award "none" shows as six spaces and a dash, not as the word.
        QTest::newRow("none") << "none"
                              << "      -";
    }
    void everyAwardShowsWhole()
    {
        QFETCH(QString, award);
        QFETCH(QString, shown);
        // The rows scores(10) makes carry the award 'none', which is swapped here for the row's
        // award.
        QuizFixture p(scores(10).replace(QLatin1String("'none'"), u'\'' + award + u'\''));
        QVERIFY(
            p.drive<frmScoreboard>([&] { p.trigger(QStringLiteral("mnuScoreboard")); },
                                   [&](frmScoreboard *b) {
                                       // Starts at row 1, since the leader's award label is
                                       // hidden.
                                       for (int k = 1; k < 10; ++k) {
                                           const QLabel *l = b->lblAward[k];
                                           QCOMPARE(l->text(), shown);
                                           QVERIFY2(l->isVisible(), qPrintable(l->objectName()));
                                           QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->objectName()));
                                           QVERIFY2(l->geometry().right() < b->width(), qPrintable(l->objectName()));
                                           QVERIFY(b->lblDate[k]->geometry().right() < l->x());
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
        QVERIFY(p.drive<frmScoreboard>([&] { p.trigger(QStringLiteral("mnuScoreboard")); },
                                       [&](frmScoreboard *b) {
                                           const QStringList names = column(b->lblName);
                                           QCOMPARE(names[0], QStringLiteral("P%1").arg(rows));
                                           QCOMPARE(b->lblScore[0]->text(), QString::number(100 * rows));
                                           QCOMPARE(b->lblCorrect[0]->text(), QString::number(rows));
                                           const int place = rows - special;
                                           QCOMPARE(names[place], QStringLiteral("P%1").arg(special));
                                           // The date shows its day without a leading zero:
                                           // 2001-03-05 becomes "5 Mar 01".
                                           QCOMPARE(b->lblDate[place]->text(), QStringLiteral("5 Mar 01"));
                                           QCOMPARE(b->lblAward[place]->text(), QStringLiteral("      -"));
                                           // With three rows, place 1 is the special "none" row;
                                           // with twelve it holds P11 with Bronze.
                                           QCOMPARE(b->lblAward[1]->text(),
                                                    rows == 3 ? QStringLiteral("      -") : QStringLiteral("Bronze"));
                                           QCOMPARE(b->lblDate[0]->text(), QStringLiteral("23 Nov 19"));
                                           if (rows == 3) {
                                               QCOMPARE(names.mid(3), QStringList(7, QString()));
                                           } else {
                                               // Twelve rows show P12 down to P3 at place 9.
                                               QCOMPARE(names[9], QStringLiteral("P3")); // P2 and P1 do not fit
                                               QVERIFY(!names.contains(QStringLiteral("P1")));
                                           }
                                       }));
    }

    // A name wider than its place shows its start, in its own reading order, and "…" where
    // it is cut; the label keeps the name as stored. A name that fits shows as it is.
    void aLongNameShowsItsStartAndMarksTheCut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("start");
        // What the shown name holds, from left to right as it is laid out; none when whole.
        QTest::addColumn<QStringList>("seen");
        const QString hebrew = QStringLiteral("דוד O'Brien \"Ace\" Smith the Great");
        const QString latin = QStringLiteral("Alexandra Konstantinopoulou-Smythe");
        const QString ellipsis = QStringLiteral("…");
        QTest::newRow("right-to-left start, the leader")
            << hebrew << 9000 << 0 << QStringLiteral("דוד O'Brien") << QStringList{ellipsis, "O'Brien", "דוד"};
        QTest::newRow("right-to-left start, fourth")
            << hebrew << 1650 << 3 << QStringLiteral("דוד O'Brien") << QStringList{ellipsis, "O'Brien", "דוד"};
        QTest::newRow("left-to-right, the leader")
            << latin << 9000 << 0 << QStringLiteral("Alexandra Konst") << QStringList{"Alexandra", ellipsis};
        QTest::newRow("left-to-right, fourth")
            << latin << 1650 << 3 << QStringLiteral("Alexandra Konst") << QStringList{"Alexandra", ellipsis};
        QTest::newRow("short, the leader") << QStringLiteral("Ann O'Hara") << 9000 << 0 << QString() << QStringList();
        QTest::newRow("short right-to-left, fourth")
            << QStringLiteral("דוד Cohen") << 1650 << 3 << QString() << QStringList();
    }
    void aLongNameShowsItsStartAndMarksTheCut()
    {
        QFETCH(QString, name);
        QFETCH(int, score);
        QFETCH(int, place);
        QFETCH(QString, start);
        QFETCH(QStringList, seen);
        QuizFixture p(scores(9, 1000)); // P9 leads with 1900; a score of 1650 comes fourth
        QVERIFY(p.quiz().exec(
            QStringLiteral("INSERT INTO Scores (Name, Score, Correct, Award, Date) VALUES (?, ?, 12, 'none', ?)"),
            {name, score, QStringLiteral("2024-05-01")}));
        QVERIFY(p.drive<frmScoreboard>([&] { p.trigger(QStringLiteral("mnuScoreboard")); },
                                       [&](frmScoreboard *b) {
                                           QLabel *label = b->lblName[place];
                                           QCOMPARE(label->text(), name);
                                           const QString shown = drawn(label);
                                           // The drawn text must fit inside the label's contents
                                           // width.
                                           QVERIFY2(label->fontMetrics().horizontalAdvance(shown)
                                                        <= label->contentsRect().width(),
                                                    qPrintable(shown));
                                           // Matching a plain label's rendering shows the cut text
                                           // is laid out the way Qt lays out a text that fits.
                                           QVERIFY(drawnAsPlainLabel(label, shown));
                                           if (seen.isEmpty()) {
                                               QCOMPARE(shown, name);
                                               return;
                                           }
                                           // A cut name starts with the expected words, ends with
                                           // the ellipsis, and everything before the ellipsis is a
                                           // start of the stored name.
                                           QVERIFY2(shown.startsWith(start) && shown.endsWith(u'…'), qPrintable(shown));
                                           QVERIFY2(name.startsWith(shown.chopped(1)), qPrintable(shown));
                                           QString why;
                                           // Checks the pieces' visual order; for the
                                           // right-to-left name, the ellipsis ends up at the left
                                           // end.
                                           QVERIFY2(readsLeftToRight(shown, seen, &why), qPrintable(why));
                                           // The other places show their names whole.
                                           for (int k = 0; k < 10; ++k)
                                               if (k != place)
                                                   QCOMPARE(drawn(b->lblName[k]), b->lblName[k]->text());
                                       }));
    }

    void openQuizShowsAndKeepsTheChosenFile()
    {
        // The current quiz holds one question and one score (P1); the other file holds four
        // scores, from 1000 upwards.
        QuizFixture p(questions(1) + scores(1));
        const QString before = App().QuizPathAndName;
        const QString other = p.makeQuiz(QStringLiteral("other.mdb"), scores(4, 1000));
        QVERIFY(p.drive<frmScoreboard>(
            [&] { p.trigger(QStringLiteral("mnuScoreboard")); },
            [&](frmScoreboard *b) {
                // Closing the file dialog without a choice keeps both the quiz path and the board
                // as they were.
                QVERIFY(p.drive<frmDBPath>([&] { b->cmdOpen->click(); }, [&](frmDBPath *d) { d->cmdClose->click(); }));
                QCOMPARE(App().QuizPathAndName, before);
                QCOMPARE(b->lblName[0]->text(), QStringLiteral("P1"));
                // Choosing the other file reloads the board from it at once: P4 leads, and the
                // fourth place reads 1100.
                QVERIFY(p.drive<frmDBPath>([&] { b->cmdOpen->click(); },
                                           [&](frmDBPath *d) { QuizFixture::choose(d, other); }));
                QCOMPARE(b->lblName[0]->text(), QStringLiteral("P4"));
                QCOMPARE(b->lblScore[3]->text(), QStringLiteral("1100"));
            }));
        // The chosen file stays the current quiz after the board closes, and no message was shown
        // along the way.
        QCOMPARE(App().QuizPathAndName, other);
        QVERIFY(p.messages.shown.isEmpty());
    }
};

SONDRILLA_TEST(ScoreboardTest)
#include "ScoreboardTest.moc"
