/*
 * Tests the loan register's borrower and date fields. One class checks the LoanRules date rules
 * directly against a given today. The other drives the frmLoans window through a LoanFixture whose
 * today is 12/12/2026, as the expected texts show. Each window test builds its own fixture and
 * opens the register, then reads back the messages the fixture collected, the window's focus and
 * field texts, and the stored Loans rows by SQL. Field checks fire when a field is left, so the
 * tests bring them on by moving the focus with a reason, pressing keys or clicking. The helpers
 * put the window into an add with a borrower typed, and save in either of the two ways a user can.
 */
#include "LoanFixture.h"
#include "common/FormPlaces.h"
#include "common/Keys.h"
#include "common/TestMain.h"

#include "loans/LoanRules.h"
#include "platform/forms/MessageService.h"
#include "shell/frmDate.h"

#include <QCalendarWidget>
#include <QPushButton>

namespace {

// The register in an add of album 3, its borrower typed, the focus on the borrower.
frmLoans *addingWithBorrower(LoanFixture &p, const QString &borrower = QStringLiteral("Cy"))
{
    frmLoans *w = p.openLoans();
    // The script must be in place before AddNewRecord, which brings up the frmFind chooser; with
    // no chooser registered the add gets no album, as the last test shows.
    p.scripts[QStringLiteral("frmFind")] = LoanFixture::chooseAlbum(3);
    w->AddNewRecord();
    QApplication::setActiveWindow(p.main()); // back from the chooser
    w->txtBorrower->setText(borrower);
    w->txtBorrower->setFocus(Qt::OtherFocusReason);
    // Cleared last, so no message raised while setting up the add is counted by the caller's
    // checks.
    p.messages.clear();
    return w;
}

// The two ways of saving, as rows of a test: the toolbar's Save, the focus left in the
// field, and a click on the window's Save button, which takes the focus from it.
void saveWays()
{
    // Each test built on these rows reads the one column with QFETCH(bool, byButton).
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Save on the toolbar, the focus left in the field") << false;
    QTest::newRow("a click on Save") << true;
}

void save(LoanFixture &p, frmLoans *w, bool byButton)
{
    // A click moves the focus onto cmdConfirm, so the field's own leave check runs before the
    // save. The toolbar leaves the focus in place, so only the save's own checks judge the field.
    // The tests using this expect the same refusal both ways.
    if (byButton)
        QTest::mouseClick(w->cmdConfirm, Qt::LeftButton);
    else
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Save Record"));
}

} // namespace

// The loan date and expected-back date rules, without a window.
class LoanRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // The loan date may not be later than today and takes a missing month and year from today; the
    // back date may not be earlier than the loan date and moves a bare day forward. For example
    // "15" typed on 10/03/2026: the 15th is still to come this month, so it becomes last month's,
    // 15/02/2026.
    void leavingADateField_data()
    {
        QTest::addColumn<bool>("backDate");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("shown"); // the field's text after leaving, or the refusal
        // The expected-back dates are checked against a loan date of 01/03/2026.
        const QDate tenth(2026, 3, 10);
        QTest::newRow("loan: a day to come is last month's") << false << "15" << tenth << "15/02/2026";
        QTest::newRow("loan: today's day is today") << false << "10" << tenth << "10/03/2026";
        QTest::newRow("loan: a lone digit is a day") << false << "5" << tenth << "05/03/2026";
        QTest::newRow("loan: day and separator") << false << "05-" << tenth << "05/03/2026";
        QTest::newRow("loan: day and month get the year") << false << "15-02" << tenth << "15/02/2026";
        QTest::newRow("loan: after today")
            << false << "11-03-2026" << tenth
            << "The date entered into the Loan Date field - \"11-03-2026\" - is later than the current date.\n"
               "Please re-enter a date that is not later than the current date.";
        // Missing parts are appended to the typed text before it is judged, so "31-02" is quoted
        // as "31-02/2026"; February has no 31st, so it is refused.
        QTest::newRow("loan: no date") << false << "31-02" << tenth
                                       << "The value entered into the Loan Date field - \"31-02/2026\" - is not a "
                                          "valid date.\nPlease re-enter.";
        QTest::newRow("back: a past day is next month's") << true << "5" << tenth << "05/04/2026";
        QTest::newRow("back: today's day is next month's") << true << "10" << tenth << "10/04/2026";
        QTest::newRow("back: a day to come stays") << true << "20" << tenth << "20/03/2026";
        // Today is the 31st, so day 31 goes to next month; April has only 30 days, giving
        // 30/04/2026.
        QTest::newRow("back: next month lacks the day") << true << "31" << QDate(2026, 3, 31) << "30/04/2026";
        QTest::newRow("back: far ahead is fine") << true << "01-01-2030" << tenth << "01/01/2030";
        // The loan date itself, 01/03/2026, is allowed as a return date: only earlier dates are
        // refused.
        QTest::newRow("back: the loan day passes") << true << "01-03-2026" << tenth << "01/03/2026";
        QTest::newRow("back: before the loan")
            << true << "28-02-2026" << tenth
            << "The date entered into the Expected Back Date field - \"28-02-2026\" - is earlier than\n"
               "the Loan Date - \"01/03/2026\".  Please re-enter a date that is not earlier than the Loan Date.";
        // A lone "0" is padded to "00" and given this month and year, "00/03/2026", which is not a
        // date.
        QTest::newRow("back: no date") << true << "0" << tenth
                                       << "The value entered into the Expected Back Date field - \"00/03/2026\" - is "
                                          "not a valid date.\nPlease re-enter.";
    }
    void leavingADateField()
    {
        QFETCH(bool, backDate);
        QFETCH(QString, typed);
        QFETCH(QDate, today);
        QFETCH(QString, shown);
        const LoanRules::DateLeave leave = backDate
                                               ? LoanRules::leaveBackDate(typed, QStringLiteral("01/03/2026"), today)
                                               : LoanRules::leaveLoanDate(typed, today);
        // A refusal carries its message and an accepted date its settled text, so one shown column
        // covers both outcomes.
        QCOMPARE(leave.kind == LoanRules::DateLeave::Refuse ? leave.message : leave.text, shown);
    }
};

// The three entry fields of the register, driven through the window.
class LoanFieldsTest : public QObject
{
    Q_OBJECT

private slots:
    // Tab takes the commands first, the moves and Notes, then the fields in the order they
    // stand and the notes list.
    void tabTakesTheCommandsThenTheFields()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        // The twelve commands in the order the tab chain must visit them, starting at cmdAdd.
        const QStringList commands{"cmdAdd",   "cmdEdit",  "cmdDelete",   "cmdConfirm", "cmdCancel", "cmdFind",
                                   "cmdClose", "cmdFirst", "cmdPrevious", "cmdNext",    "cmdLast",   "cmdNotes"};
        // After the commands come the fields as FormPlaces finds them in place, then lstNotes
        // closes the chain.
        QCOMPARE(Keys::tabOrder(w->cmdAdd),
                 commands + FormPlaces::namesOf(FormPlaces::boxesInPlace(w)) + QStringList{"lstNotes"});
    }

    // Clicked or given the focus by the program (Tab passes over them: the window walk).
    void outsideAnEntryTheFieldsSendTheFocusToAdd()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        // Outside an add or edit, each of the three fields passes the focus on to cmdAdd, whether
        // the program set the focus or the field was clicked.
        for (QLineEdit *field : {w->txtBorrower, w->txtOutDate, w->txtBackDate}) {
            // The focus is put on cmdFind first, so each check starts away from both the field and
            // cmdAdd.
            w->cmdFind->setFocus(Qt::OtherFocusReason);
            field->setFocus(Qt::OtherFocusReason);
            QVERIFY2(w->cmdAdd->hasFocus(), qPrintable(field->objectName()));
            w->cmdFind->setFocus(Qt::OtherFocusReason);
            QTest::mouseClick(field, Qt::LeftButton);
            QVERIFY2(w->cmdAdd->hasFocus(), qPrintable(field->objectName()));
        }
        // A double-click, which opens the calendar during an entry, opens nothing here: no frmDate
        // form, no calendar flag, no message.
        QTest::mouseDClick(w->txtOutDate, Qt::LeftButton);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDate")));
        QVERIFY(!w->calendarOpened());
        QVERIFY(p.messages.texts().isEmpty());
    }

    void dateFieldsWantTheBorrowerFirst()
    {
        LoanFixture p(loanCatalog());
        // Two spaces count as no borrower.
        frmLoans *w = addingWithBorrower(p, QStringLiteral("  "));
        for (QLineEdit *field : {w->txtOutDate, w->txtBackDate}) {
            p.messages.clear();
            // Tabbing into either date field with a blank borrower raises the mandatory-field
            // message and sends the focus back to the borrower.
            field->setFocus(Qt::TabFocusReason);
            QCOMPARE(p.messages.texts(), QStringList{"A Mandatory Field for this record has not been completed.\n"
                                                     "The cursor is being returned to the Borrower Field."});
            QVERIFY(w->txtBorrower->hasFocus());
            // The blank borrower is emptied when the focus is returned to it.
            QVERIFY(w->txtBorrower->text().isEmpty());
        }
        QVERIFY(w->txtOutDate->text().isEmpty()); // no loan date made up while refused
    }

    void enterMovesAlongTheFieldsAndFillsTheLoanDate()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = addingWithBorrower(p);
        // Enter moves along as leaving the field does, and keeps the borrower as typed.
        QTest::keyClick(w->txtBorrower, Qt::Key_Return);
        QVERIFY(w->txtOutDate->hasFocus());
        QCOMPARE(w->txtBorrower->text(), QStringLiteral("Cy"));
        // Enter on an empty loan date fills in today's date, 12/12/2026, and moves on.
        QTest::keyClick(w->txtOutDate, Qt::Key_Return);
        QCOMPARE(w->txtOutDate->text(), QStringLiteral("12/12/2026"));
        QVERIFY(w->txtBackDate->hasFocus());
        QTest::keyClick(w->txtBackDate, Qt::Key_Return);
        // Enter on the last field moves to cmdConfirm.
        QVERIFY(w->cmdConfirm->hasFocus());
        QVERIFY(w->txtBackDate->text().isEmpty()); // stays empty: no return date expected
        QVERIFY(p.messages.texts().isEmpty());
    }

    // Each row types keys into the loan date and reads what the mask let through. In "57" neither
    // 5 nor 7 can start a two-digit day or month, so each is padded, to 05 and 07, with a dash
    // between them.
    void typingGoesThroughTheDateMask_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("day and month") << "57"
                                       << "05-07";
        // A day starting with 3 may only go on with 0 or 1, so the 5 is dropped.
        QTest::newRow("after 3 only 0 or 1") << "35"
                                             << "3";
        QTest::newRow("a letter after the day") << "5a"
                                                << "05-";
        QTest::newRow("separators are the mask's") << "-/"
                                                   << "";
        // After a month's leading 1 only 0 to 2 are taken, so the 3 is dropped, leaving "01-1".
        QTest::newRow("month 1 takes 0 to 2 only") << "0113"
                                                   << "01-1";
        // A two-digit year is taken as typed, but it neither completes the date nor moves the
        // focus on, as the test below checks.
        QTest::newRow("two-digit year") << "120526"
                                        << "12-05-26";
    }
    void typingGoesThroughTheDateMask()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        LoanFixture p(loanCatalog());
        frmLoans *w = addingWithBorrower(p);
        w->txtOutDate->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w->txtOutDate, keys);
        QCOMPARE(w->txtOutDate->text(), text);
        QVERIFY(w->txtOutDate->hasFocus());
    }

    void aFullDateMovesOnAndIsSettled()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = addingWithBorrower(p);
        w->txtOutDate->setFocus(Qt::TabFocusReason);
        // Eight digits make a full date: the focus moves on by itself and the date is settled with
        // slashes.
        QTest::keyClicks(w->txtOutDate, QStringLiteral("12052026"));
        QVERIFY(w->txtBackDate->hasFocus());
        QCOMPARE(w->txtOutDate->text(), QStringLiteral("12/05/2026"));
        // The back date is judged as soon as it is full. The refusal quotes it in its typed,
        // dashed form, empties the field and keeps the focus there.
        QTest::keyClicks(w->txtBackDate, QStringLiteral("11052026")); // before the loan date
        QCOMPARE(p.messages.texts(),
                 QStringList{"The date entered into the Expected Back Date field - \"11-05-2026\" - is earlier than\n"
                             "the Loan Date - \"12/05/2026\".  Please re-enter a date that is not earlier than the "
                             "Loan Date."});
        QVERIFY(w->txtBackDate->text().isEmpty());
        QVERIFY(w->txtBackDate->hasFocus());
    }

    void leavingTheLoanDateRefusesALaterDate()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = addingWithBorrower(p);
        w->txtOutDate->setFocus(Qt::TabFocusReason);
        // setText goes past the mask; the check runs only when the focus leaves by Tab.
        w->txtOutDate->setText(QStringLiteral("13-12-2026"));
        w->txtBackDate->setFocus(Qt::TabFocusReason);
        QCOMPARE(p.messages.texts(),
                 QStringList{"The date entered into the Loan Date field - \"13-12-2026\" - is later "
                             "than the current date.\nPlease re-enter a date that is not later "
                             "than the current date."});
        QVERIFY(w->txtOutDate->text().isEmpty());
        QVERIFY(w->txtOutDate->hasFocus());
        p.messages.clear();
        // On 12/12/2026 the 15th is still to come, so a bare 15 goes to last month.
        w->txtOutDate->setText(QStringLiteral("15"));
        w->txtBackDate->setFocus(Qt::TabFocusReason);
        QCOMPARE(w->txtOutDate->text(), QStringLiteral("15/11/2026")); // the 15th to come is last month's
        QVERIFY(p.messages.texts().isEmpty());
    }

    void theCalendarSkipsOneCheckButSaveStillChecks()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = addingWithBorrower(p);
        w->txtOutDate->setFocus(Qt::TabFocusReason);
        // Opening the calendar sets a flag that lets the next leave of a date field pass unjudged.
        QTest::mouseDClick(w->txtOutDate, Qt::LeftButton);
        QVERIFY(w->calendarOpened());
        QVERIFY(Forms::runtime().find(QStringLiteral("frmDate")));
        // The calendar is closed without a date being chosen, so the flag stays set.
        Forms::runtime().find(QStringLiteral("frmDate"))->Unload();

        QApplication::setActiveWindow(p.main());
        w->txtOutDate->setFocus(Qt::OtherFocusReason);
        w->txtOutDate->setText(QStringLiteral("45"));
        // This is the leave the flag skips, and it clears the flag.
        w->txtBackDate->setFocus(Qt::TabFocusReason);
        QVERIFY(!w->calendarOpened());
        QCOMPARE(w->txtOutDate->text(), QStringLiteral("45")); // not judged, not written back
        QVERIFY(p.messages.texts().isEmpty());

        // Save checks what the skipped check let through, and stores nothing.
        w->ConfirmUpdate();
        // Save completes "45" with today's month and year before judging it, giving "45/12/2026".
        QCOMPARE(p.messages.texts(),
                 QStringList{"The value entered into the Loan Date field - \"45/12/2026\" - is not a "
                             "valid date.\nPlease re-enter."});
        QVERIFY(w->isAdding());
        // Album 3 had no stored loan, so none was written.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Loans WHERE Album = 3")), 0);
    }

    void aCalendarLeftOpenSkipsNoCheckOfTheNextEntry()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = addingWithBorrower(p);
        QTest::mouseDClick(w->txtBackDate, Qt::LeftButton);
        QVERIFY(w->calendarOpened());
        Forms::runtime().find(QStringLiteral("frmDate"))->Unload();
        QApplication::setActiveWindow(p.main());
        // Cancelling the entry clears the flag left by the calendar that was closed without a
        // choice.
        w->CancelUpdate();
        QVERIFY(!w->calendarOpened());

        // A fresh edit, so the loan date's next leave must be judged.
        w->EditRecord();
        w->txtOutDate->setFocus(Qt::OtherFocusReason);
        w->txtOutDate->setText(QStringLiteral("13-12-2026"));
        p.messages.clear();
        w->txtBackDate->setFocus(Qt::TabFocusReason);
        QCOMPARE(p.messages.shown.size(), 1); // the later-than-today refusal, not skipped
        QVERIFY(w->txtOutDate->text().isEmpty());
    }

    // Both dates picked in the calendar: the loan date no later than today, the return
    // date not before the loan date (later than today is fine); each refusal keeps the
    // calendar open, each date taken moves the focus on.
    void theCalendarFillsBothDatesByTheirRules()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = addingWithBorrower(p);
        // Double-clicking the field opens the calendar; the date is selected and OK pressed. The
        // messages are cleared just before OK, so only OK's outcome is read.
        const auto pick = [&p](QLineEdit *field, const QDate &date) {
            QTest::mouseDClick(field, Qt::LeftButton);
            auto *calendar = qobject_cast<frmDate *>(Forms::runtime().find(QStringLiteral("frmDate")));
            QVERIFY(calendar);
            calendar->Calendar1->setSelectedDate(date);
            p.messages.clear();
            calendar->cmdOK->click();
        };
        // The day after today, 13/12/2026, is refused for the loan date, and the calendar stays
        // open.
        pick(w->txtOutDate, kToday.addDays(1));
        QCOMPARE(p.messages.texts(),
                 QStringList{"The Calendar Date - \"13/12/2026\" - is later than the current date.\n"
                             "Please select a date that is not later than the current date."});
        QCOMPARE(w->txtOutDate->text(), QStringLiteral("12/12/2026")); // today, filled as the field took the focus
        pick(w->txtOutDate, QDate(2026, 12, 10));
        QVERIFY(p.messages.texts().isEmpty());
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmDate")));
        QCOMPARE(w->txtOutDate->text(), QStringLiteral("10/12/2026"));
        // A date taken closes the calendar and moves the focus to the next field.
        QCOMPARE(QApplication::focusWidget(), w->txtBackDate);

        const QString backBefore = w->txtBackDate->text();
        // 09/12/2026 is a day before the loan date of 10/12/2026, so it is refused and the field
        // keeps its text.
        pick(w->txtBackDate, QDate(2026, 12, 9));
        QCOMPARE(p.messages.texts(),
                 QStringList{"The Calendar Date - \"09/12/2026\" - is earlier than the Loan Date - \"10/12/2026\". \n"
                             "Please select a date that is not earlier than the Loan Date."});
        QVERIFY(Forms::runtime().find(QStringLiteral("frmDate")));
        QCOMPARE(w->txtBackDate->text(), backBefore);
        // With the loan date emptied while the calendar is open, every return date is refused.
        w->txtOutDate->clear();
        // OK is pressed directly, not through pick, so the earlier refusal is not cleared.
        qobject_cast<frmDate *>(Forms::runtime().find(QStringLiteral("frmDate")))->cmdOK->click();
        // Index 1, because the earlier refusal is still at index 0; the empty loan date is quoted
        // as "".
        QCOMPARE(p.messages.texts().value(1),
                 QStringLiteral("The Calendar Date - \"09/12/2026\" - is earlier than the Loan Date - \"\". \n"
                                "Please select a date that is not earlier than the Loan Date."));
        w->txtOutDate->setText(QStringLiteral("10/12/2026"));
        pick(w->txtBackDate, QDate(2026, 12, 10)); // the loan's own day
        QVERIFY(p.messages.texts().isEmpty());
        QCOMPARE(w->txtBackDate->text(), QStringLiteral("10/12/2026"));
        // A return date later than today is taken.
        pick(w->txtBackDate, QDate(2026, 12, 24));
        QVERIFY(p.messages.texts().isEmpty());
        QCOMPARE(w->txtBackDate->text(), QStringLiteral("24/12/2026"));
        QCOMPARE(QApplication::focusWidget(), w->cmdConfirm);
    }

    void aLoanDateMovedPastTheExpectedBackDateIsNotSaved_data() { saveWays(); }
    void aLoanDateMovedPastTheExpectedBackDateIsNotSaved()
    {
        // Ann's loan (out 01/11/2026, back 24/12/2026): the return is brought forward to
        // 15/11, then the loan date moved on to 20/11, past it.
        QFETCH(bool, byButton);
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        QCOMPARE(w->txtBorrower->text(), QStringLiteral("Ann"));
        w->cmdEdit->click();
        w->txtBackDate->setFocus(Qt::TabFocusReason);
        w->txtBackDate->clear();
        // 15/11/2026 is after the loan date of 01/11/2026, so the back date is taken when it is
        // left.
        QTest::keyClicks(w->txtBackDate, QStringLiteral("15112026"));
        w->txtOutDate->setFocus(Qt::TabFocusReason);
        w->txtOutDate->clear();
        // 20/11/2026 is not after today, so the loan date is taken; the back date already settled
        // is not judged again.
        QTest::keyClicks(w->txtOutDate, QStringLiteral("20112026"));
        QCOMPARE(w->txtOutDate->text(), QStringLiteral("20/11/2026"));
        QVERIFY(w->txtBackDate->hasFocus());
        QCOMPARE(w->txtBackDate->text(), QStringLiteral("15/11/2026"));
        QVERIFY(p.messages.texts().isEmpty());
        // Save compares the two dates and refuses the back date, by either way of saving.
        save(p, w, byButton);
        QCOMPARE(p.messages.texts(),
                 QStringList{"The date entered into the Expected Back Date field - \"15/11/2026\" - is earlier than\n"
                             "the Loan Date - \"20/11/2026\".  Please re-enter a date that is not earlier than the "
                             "Loan Date."});
        QVERIFY(w->isEditing());
        // The back date is emptied, the edit stays open and the stored row keeps its old dates.
        QVERIFY(w->txtBackDate->text().isEmpty());
        QVERIFY(w->txtBackDate->hasFocus());
        QCOMPARE(p.text(QStringLiteral("SELECT LoanDate || ' ' || ExpectedBack FROM Loans WHERE Album = 1")),
                 QStringLiteral("2026-11-01 2026-12-24"));
    }

    void aLoanDateAfterTodayIsNeitherSavedNorMadeToday_data() { saveWays(); }
    void aLoanDateAfterTodayIsNeitherSavedNorMadeToday()
    {
        // Ann's loan date retyped as a day still to come: an emptied loan date would be
        // saved as today's.
        QFETCH(bool, byButton);
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        QTest::mouseClick(w->cmdEdit, Qt::LeftButton);
        QTest::mouseClick(w->txtOutDate, Qt::LeftButton);
        w->txtOutDate->clear();
        // "2412" through the mask gives "24-12", a day and month with no year.
        QTest::keyClicks(w->txtOutDate, QStringLiteral("2412"));
        save(p, w, byButton);
        // Save adds the year, giving "24-12/2026", which is after today's 12/12/2026.
        QCOMPARE(p.messages.texts(),
                 QStringList{"The date entered into the Loan Date field - \"24-12/2026\" - is later than the current "
                             "date.\nPlease re-enter a date that is not later than the current date."});
        QVERIFY(w->isEditing());
        // The refused date is emptied, not replaced by today's.
        QVERIFY(w->txtOutDate->text().isEmpty());
        QVERIFY(w->txtOutDate->hasFocus());
        QCOMPARE(p.text(QStringLiteral("SELECT LoanDate || ' ' || ExpectedBack FROM Loans WHERE Album = 1")),
                 QStringLiteral("2026-11-01 2026-12-24"));
    }

    void saveCompletesADateStillBeingTyped()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = addingWithBorrower(p);
        w->txtOutDate->setText(QStringLiteral("01/12/2026"));
        w->txtBackDate->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w->txtBackDate, QStringLiteral("2"));
        QTest::keyClicks(w->txtBackDate, QStringLiteral("0"));
        // Only a day has been typed when Save is pressed.
        QCOMPARE(w->txtBackDate->text(), QStringLiteral("20"));
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Save Record")); // the focus stays in the field
        QVERIFY(p.messages.texts().isEmpty());
        // Save completes the 20 with today's month and year. The 20th is still to come on
        // 12/12/2026, so the date stays 20/12/2026 and is stored in ISO form.
        QCOMPARE(p.text(QStringLiteral("SELECT ExpectedBack FROM Loans WHERE Album = 3")),
                 QStringLiteral("2026-12-20"));
    }

    // The loan date emptied and Save pressed with the focus still in it: the loan is
    // stored as today's, but a Save refused leaves the box empty, as the user left it.
    void aBlankLoanDateIsTodaysOnlyInTheLoanStored_data()
    {
        QTest::addColumn<bool>("albumChosen");
        QTest::newRow("refused: no album chosen") << false;
        QTest::newRow("stored") << true;
    }
    void aBlankLoanDateIsTodaysOnlyInTheLoanStored()
    {
        QFETCH(bool, albumChosen);
        LoanFixture p(loanCatalog());
        if (!albumChosen)
            Forms::runtime().windows().unregisterFactory(QStringLiteral("frmFind")); // no chooser comes up
        frmLoans *w = addingWithBorrower(p);
        w->txtOutDate->setFocus(Qt::TabFocusReason);
        w->txtOutDate->clear();
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Save Record")); // the focus stays in the field
        if (!albumChosen) {
            QCOMPARE(p.messages.texts(),
                     QStringList{"Please choose the Album to be loaned before saving this Loan Record."});
            QVERIFY(w->isAdding());
            QCOMPARE(w->txtOutDate->text(), QString());
            // Only the fixture's two stored loans are in the table.
            QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Loans")), 2);
            return;
        }
        QVERIFY(p.messages.texts().isEmpty());
        // The blank loan date is stored as today, 2026-12-12.
        QCOMPARE(p.text(QStringLiteral("SELECT LoanDate FROM Loans WHERE Album = 3")), QStringLiteral("2026-12-12"));
    }
};

// The .moc include after these lines is needed because both Q_OBJECT classes are declared in this
// .cpp.
SONDRILLA_TEST(LoanRulesTest)
SONDRILLA_TEST(LoanFieldsTest)
#include "LoanFieldsTest.moc"
