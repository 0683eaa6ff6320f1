/*
 * Drives frmNewQuiz through EditorFixture, opening the dialog from the editor's cmdNew and acting
 * on it inside p.drive. The tests cover how the name box filters and limits typing, and the
 * refusal of a name that exists in any letter case. They then create an empty quiz of the current
 * structure, then switch to it or keep the old one per a preset message answer. A file that cannot
 * be made must be reported with no switch offered. Messages are captured in p.messages, which also
 * supplies the answer.
 */
#include "QuizFixture.h"
#include "common/TestMain.h"

#include "quiz/QuizRules.h"
#include "quiz/frmNewQuiz.h"

#include <QDir>

namespace {

// The tables and indexes a file defines, as the engine keeps them.
QStringList structureOf(const QString &path)
{
    // Rows are ordered by type then name and formatted "type name sql", so two files compare as
    // equal lists only when their tables and indexes match.
    const Database db = Database::open(path).value();
    QStringList sql;
    const Result<Rows> r = db.query(QStringLiteral("SELECT type, name, sql FROM sqlite_master "
                                                   "WHERE name NOT LIKE 'sqlite%' ORDER BY type, name"));
    for (const QVariantList &row : r->rows)
        sql << row[0].toString() + u' ' + row[1].toString() + u' ' + row[2].toString();
    return sql;
}

} // namespace

class NewQuizTest : public QObject
{
    Q_OBJECT

private slots:
    // Typing "Ab9 x-y.z" keeps only b9xyz, dropping the capital, space, dash and dot; the next
    // typing stops at eight characters, so only "abc" is added.
    void nameTakesLowerCaseLettersAndDigitsOnly()
    {
        EditorFixture p;
        QVERIFY(p.drive<frmNewQuiz>([&] { p.w->cmdNew->click(); },
                                    [&](frmNewQuiz *d) {
                                        QCOMPARE(d->caption(), QStringLiteral(" New Quiz"));
                                        QVERIFY(!d->cmdCreate->isEnabled());
                                        d->txtDBName->setFocus();
                                        QTest::keyClicks(d->txtDBName, QStringLiteral("Ab9 x-y.z"));
                                        QCOMPARE(d->txtDBName->text(), QStringLiteral("b9xyz"));
                                        QVERIFY(d->cmdCreate->isEnabled());
                                        QTest::keyClicks(d->txtDBName, QStringLiteral("abcdefgh"));
                                        QCOMPARE(d->txtDBName->text(),
                                                 QStringLiteral("b9xyzabc")); // no ninth character

                                        d->txtDBName->clear();
                                        QVERIFY(!d->cmdCreate->isEnabled());
                                        // With the box empty, Return leaves focus in the box; with
                                        // a valid name it moves focus to cmdCreate.
                                        QTest::keyClick(d->txtDBName, Qt::Key_Return);
                                        QCOMPARE(d->focusWidget(), d->txtDBName);
                                        // Filtered letter by letter this paste would keep "p", yet
                                        // the box stays empty, so the pasted text is refused
                                        // whole.
                                        d->txtDBName->insert(QStringLiteral("../Up")); // as a paste does
                                        QVERIFY(d->txtDBName->text().isEmpty());
                                        QTest::keyClicks(d->txtDBName, QStringLiteral("q1"));
                                        QTest::keyClick(d->txtDBName, Qt::Key_Return);
                                        QCOMPARE(d->focusWidget(), d->cmdCreate);
                                        d->cmdClose->click();
                                    }));
        // Closing without creating leaves no dialog, no q1.mdb and no message.
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmNewQuiz")));
        QVERIFY(!QFile::exists(p.folder.file(QStringLiteral("q1.mdb"))));
        QVERIFY(p.messages.shown.isEmpty());
    }

    void anExistingNameIsRefusedInAnyLetterCase()
    {
        EditorFixture p;
        // The copy is named in capitals, so typing "oldquiz" shows that the file check ignores
        // letter case.
        p.folder.copyShipped(QStringLiteral("British.mdb"), QStringLiteral("OLDQUIZ.MDB"));
        QVERIFY(p.drive<frmNewQuiz>(
            [&] { p.w->cmdNew->click(); },
            [&](frmNewQuiz *d) {
                QTest::keyClicks(d->txtDBName, QStringLiteral("oldquiz"));
                d->cmdCreate->click();
                QCOMPARE(p.messages.texts(), QStringList{QStringLiteral(
                                                 "The Quiz \"oldquiz\" already exists.\n"
                                                 "Please use another name for the new Quiz, or choose \"Cancel\".")});
                QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
                // After the message the name is cleared, Create is disabled again, and the dialog
                // stays loaded and on show for another try.
                QVERIFY(d->txtDBName->text().isEmpty() && !d->cmdCreate->isEnabled());
                QVERIFY(d->isLoaded() && d->host()->isVisible());
            }));
        // Both extension cases are listed so that OLDQUIZ.MDB is counted with the rest.
        QCOMPARE(QDir(p.folder.path()).entryList({QStringLiteral("*.mdb"), QStringLiteral("*.MDB")}).size(), 5);
    }

    void createsAnEmptyQuizOfTheSameStructure_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("switch to it") << int(Vb::Yes);
        QTest::newRow("keep the current quiz") << int(Vb::No);
    }
    void createsAnEmptyQuizOfTheSameStructure()
    {
        QFETCH(int, answer);
        // The current quiz has three questions and two scores; the new file must hold none of
        // either.
        EditorFixture p(questions(3) + scores(2));
        const QString before = App().QuizPathAndName;
        const QString made = p.folder.file(QStringLiteral("fresh1.mdb"));
        // The answer is set before the dialog runs, so the Yes/No question after creation gets it.
        p.messages.answer(answer);
        QVERIFY(p.drive<frmNewQuiz>([&] { p.w->cmdNew->click(); },
                                    [&](frmNewQuiz *d) {
                                        QTest::keyClicks(d->txtDBName, QStringLiteral("fresh1"));
                                        d->cmdCreate->click();
                                    }));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmNewQuiz")));
        QCOMPARE(p.messages.texts(), QStringList{QStringLiteral("The New Quiz \"fresh1\" has been created.\n"
                                                                "Change the current Quiz to the new Quiz?")});
        QCOMPARE(p.messages.shown[0].flags, Vb::Question | Vb::YesNo | Vb::DefaultButton1);

        // The ID index on Quiz is checked by name, and then the whole structure list must equal
        // that of the quiz the editor had open.
        QVERIFY(structureOf(made).contains(QStringLiteral("index ID CREATE INDEX \"ID\" ON Quiz (ID)")));
        QCOMPARE(structureOf(made), structureOf(before));
        const Database fresh = Database::open(made).value();
        const QString rows = QStringLiteral("SELECT (SELECT count(*) FROM Quiz) + (SELECT count(*) FROM Scores)");
        QCOMPARE(fresh.scalar(rows)->toInt(), 0);

        // Yes switches the editor to the new file; adding and confirming one record raises the
        // total to 1 and puts that row into the new file.
        if (answer == Vb::Yes) {
            // The editor shows the new quiz alone: no question, no star, a total of 0, and
            // nothing to delete from the window or the Data menu.
            QCOMPARE(App().QuizPathAndName, made);
            QVERIFY(p.w->txtQuestion->toPlainText().isEmpty() && p.w->txtAns1->text().isEmpty());
            QCOMPARE(p.w->lblTotal->text(), QStringLiteral("(0 Total Questions)"));
            QCOMPARE(p.w->shownStar(), -1);
            QCOMPARE(p.colours(), QStringLiteral("----"));
            QVERIFY(!p.w->cmdDelete->isEnabled());
            QCOMPARE(p.dataMenu(), QStringLiteral("hohhffh"));
            p.w->AddNewRecord();
            QCOMPARE(p.w->winnerSlot(), 1);
            p.fillAll();
            p.w->ConfirmUpdate();
            QCOMPARE(p.w->lblTotal->text(), QStringLiteral("(1 Total Questions)"));
            QCOMPARE(fresh.scalar(QStringLiteral("SELECT count(*) FROM Quiz"))->toInt(), 1);
        } else {
            QCOMPARE(App().QuizPathAndName, before);
            QCOMPARE(p.w->txtQuestion->toPlainText(), QStringLiteral("Question 1?"));
            QCOMPARE(p.w->lblTotal->text(), QStringLiteral("(3 Total Questions)"));
            QCOMPARE(p.w->shownStar(), 0);
            QVERIFY(p.w->cmdDelete->isEnabled());
        }
    }

    void aFileThatCannotBeMadeIsReportedAndNoSwitchOffered()
    {
        EditorFixture p;
        const QString before = App().QuizPathAndName;
        // A folder named taken.mdb stands where the file would go, so creating it fails.
        QVERIFY(QDir(p.folder.path()).mkdir(QStringLiteral("taken.mdb"))); // a folder, not a quiz file
        QVERIFY(p.drive<frmNewQuiz>([&] { p.w->cmdNew->click(); },
                                    [&](frmNewQuiz *d) {
                                        QTest::keyClicks(d->txtDBName, QStringLiteral("taken"));
                                        d->cmdCreate->click();
                                    }));
        // Only the failure message is shown, with Exclamation and OK alone; the switch question
        // never comes, the quiz path is unchanged, and the folder is left as it was.
        QCOMPARE(p.messages.shown.size(), 1);
        QVERIFY(p.messages.shown[0].text.startsWith(QStringLiteral("The New Quiz \"taken\" could not be created.\n")));
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QCOMPARE(App().QuizPathAndName, before);
        QVERIFY(QFileInfo(p.folder.file(QStringLiteral("taken.mdb"))).isDir());
    }
};

SONDRILLA_TEST(NewQuizTest)
#include "NewQuizTest.moc"
