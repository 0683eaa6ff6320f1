/*
 * Drives the loans register window through LoanFixture: each test builds a catalogue from SQL
 * text, opens the window, acts on it by clicks, toolbar buttons, keys or record commands, then
 * checks the messages shown, the window's fields and buttons, and the rows that loanRow reads
 * back. A script stored in p.scripts under "frmFind" runs when the album chooser comes up, and
 * stands in for the user's choice, cancel or close. Answers to questions are set on p.messages
 * before the action that asks. Writes by another program are made through otherConnection, and the
 * tests then call Database::noticeOtherWriters and process events before looking at the window.
 */
#include "LoanFixture.h"
#include "common/BidiOrder.h"
#include "common/FileFaults.h"
#include "common/Keys.h"
#include "common/OtherProgram.h"
#include "common/TestMain.h"

#include "platform/db/ChangeNotices.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/RecordCommands.h"
#include "stores/LoanStore.h"

namespace {

// A loan row as "Album|Borrower|LoanDate|ExpectedBack|Loan flag"; empty when there is none.
QString loanRow(const LoanFixture &p, qint64 album)
{
    // Joining each loan to its album puts the loan's fields and the album's flag in one string.
    // IFNULL writes a missing date as the text NULL, so a loan with no return date ends "|NULL|1".
    // An album that has no loan gives no row at all.
    return p.text(QStringLiteral("SELECT l.Album || '|' || l.Borrower || '|' || IFNULL(l.LoanDate, 'NULL') || '|' || "
                                 "IFNULL(l.ExpectedBack, 'NULL') || '|' || a.Loan FROM Loans l JOIN Albums a "
                                 "ON a.ID = l.Album WHERE l.Album = ?"),
                  {album});
}

} // namespace

// Lending, changing, ending and finding loans, with the album's flag kept in step.
class LoanEditingTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a catalogue with the ID the window should show again after the cancel: "1"
    // where the register opens on a loan, and empty where it has none. Both catalogues offer the
    // same two albums that are not on loan.
    void cancellingTheAlbumChoiceCancelsTheAdd_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("shownBefore");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<int>("way"); // 0 Cancel, 1 Esc, 2 the close box
        // Between them, the rows cover Cancel from a full register and from an empty one, Esc, and
        // the close box.
        QTest::newRow("browsing") << loanCatalog() << "1" << QStringList{"Pastel Blues", "Sketches of Spain"} << 0;
        QTest::newRow("empty") << noLoans() << "" << QStringList{"Pastel Blues", "Sketches of Spain"} << 0;
        QTest::newRow("by Esc") << loanCatalog() << "1" << QStringList{"Pastel Blues", "Sketches of Spain"} << 1;
        QTest::newRow("by the close box") << noLoans() << "" << QStringList{"Pastel Blues", "Sketches of Spain"} << 2;
    }
    void cancellingTheAlbumChoiceCancelsTheAdd()
    {
        QFETCH(QString, rows);
        QFETCH(QString, shownBefore);
        QFETCH(QStringList, offered);
        QFETCH(int, way);
        LoanFixture p(rows);
        frmLoans *w = p.openLoans();
        const QString menuBefore = p.dataMenu();
        QStringList titles;
        // The script runs while the add is pending, so it first checks the window's state during
        // an add: Confirm on, Add off, no ID shown. Only then does it record the titles offered
        // and leave by the row's way.
        p.scripts[QStringLiteral("frmFind")] = [&](Form *f) {
            QVERIFY(w->cmdConfirm->isEnabled() && !w->cmdAdd->isEnabled());
            QVERIFY(w->lblID->text().isEmpty());
            // listInto returns a script that fills titles, and that script is called on the
            // chooser at once.
            LoanFixture::listInto (&titles)(f);
            if (way == 0)
                LoanFixture::cancel()(f);
            else if (way == 1)
                Keys::press(Qt::Key_Escape);
            else
                f->host()->close();
        };
        // The checks after this click rely on the chooser's script having run and finished within
        // the click.
        w->cmdAdd->click();
        QCOMPARE(titles, offered); // only albums not on loan
        QCOMPARE(p.messages.texts(), QStringList{"Loan Record has NOT been added!"});
        QCOMPARE(p.messages.shown[0].flags, Vb::Information | Vb::OKOnly);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmFind")));
        QCOMPARE(w->lblID->text(), shownBefore);
        QVERIFY(!w->isAdding() && !w->cmdConfirm->isEnabled() && w->cmdAdd->isEnabled());
        // Edit is enabled only while a loan is shown, so in the empty register it stays off after
        // the cancel.
        QCOMPARE(w->cmdEdit->isEnabled(), !shownBefore.isEmpty());
        QCOMPARE(p.dataMenu(), menuBefore);
        // In loanCatalog albums 1 and 2 are lent, so the count stays 2; noLoans has none flagged.
        // Either way the cancel flagged no album.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Albums WHERE Loan <> 0")), shownBefore.isEmpty() ? 0 : 2);
    }

    // A blank out date is stored as the fixture's today, a blank return date is stored as NULL,
    // and the borrower is trimmed. The save starts from the toolbar rather than from the window's
    // own button.
    void lendingWithBlankDatesStoresTodayAndNoReturnDate()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        p.scripts[QStringLiteral("frmFind")] = LoanFixture::chooseAlbum(3);
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Add New"));
        QCOMPARE(w->lblID->text(), QStringLiteral("3"));
        QCOMPARE(w->lblAlbum->text(), QStringLiteral("Pastel Blues"));
        // While adding, the data menu and the toolbar record buttons are compared as the fixture's
        // state strings.
        QCOMPARE(p.dataMenu(), QStringLiteral("ffffoof"));
        QCOMPARE(p.recordButtons(), QStringLiteral("ffffooff"));
        QVERIFY(w->txtBorrower->text().isEmpty() && w->txtOutDate->text().isEmpty());
        // The notes of the loan shown before stay listed during the add, but disabled.
        QCOMPARE(w->lstNotes->count(), 2); // kept, greyed, while adding
        QVERIFY(!w->lstNotes->isEnabled());
        w->txtBorrower->setText(QStringLiteral("  Cy  "));
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Save Record"));
        QVERIFY(p.messages.texts().isEmpty());
        // Tracing the save: "  Cy  " is trimmed to Cy, the blank out date becomes today, the blank
        // return date stays NULL, and album 3's flag becomes 1.
        QCOMPARE(loanRow(p, 3), QStringLiteral("3|Cy|2026-12-12|NULL|1"));
        // Back on the loan shown before; the new one is reached by moving on.
        QCOMPARE(w->lblID->text(), QStringLiteral("1"));
        QCOMPARE(w->lstNotes->count(), 2);
        QVERIFY(w->cmdEdit->isEnabled() && !w->cmdConfirm->isEnabled());
        QCOMPARE(p.dataMenu(), QStringLiteral("ooooffo"));
        // The new loan is reached only by moving. Its date shows as day/month/year, while loanRow
        // reads it stored as year-month-day.
        w->MoveLast();
        QCOMPARE(w->lblID->text(), QStringLiteral("3"));
        QCOMPARE(w->txtOutDate->text(), QStringLiteral("12/12/2026"));
    }

    // In an empty register there is no loan shown before to go back to, so after the save the new
    // loan itself is shown.
    void firstLoanOfAnEmptyRegisterIsShown()
    {
        LoanFixture p(noLoans());
        frmLoans *w = p.openLoans();
        p.scripts[QStringLiteral("frmFind")] = LoanFixture::chooseAlbum(4);
        w->AddNewRecord();
        w->txtBorrower->setText(QStringLiteral("Dee"));
        w->txtOutDate->setText(QStringLiteral("01/12/2026"));
        w->txtBackDate->setText(QStringLiteral("01/12/2026")); // the same day passes
        w->cmdConfirm->click();
        // The typed day/month/year dates are stored as year-month-day, and a return date equal to
        // the out date is accepted.
        QCOMPARE(loanRow(p, 4), QStringLiteral("4|Dee|2026-12-01|2026-12-01|1"));
        QCOMPARE(w->lblID->text(), QStringLiteral("4"));
        QCOMPARE(w->lblAlbum->text(), QStringLiteral("Sketches of Spain"));
        QCOMPARE(p.dataMenu(), QStringLiteral("ooooffo"));
    }

    // A borrower of spaces alone counts as blank. The window clears the box and stays in the add,
    // and the cancel that follows writes neither a loan nor the album's flag.
    void blankBorrowerKeepsTheAddOpen()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        p.scripts[QStringLiteral("frmFind")] = LoanFixture::chooseAlbum(3);
        w->AddNewRecord();
        w->txtBorrower->setText(QStringLiteral("   "));
        w->ConfirmUpdate();
        QCOMPARE(p.messages.texts(), QStringList{"A Mandatory Field for this record has not been completed.\n"
                                                 "The cursor is being returned to the Borrower Field."});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QVERIFY(w->txtBorrower->text().isEmpty());
        QVERIFY(w->isAdding() && w->cmdConfirm->isEnabled());
        p.messages.clear();
        w->CancelUpdate();
        QCOMPARE(p.messages.texts(), QStringList{"Loan Record has NOT been added!"});
        QVERIFY(loanRow(p, 3).isEmpty());
        // Here p.count reads album 3's Loan flag itself, not a count of rows, so 0 means the flag
        // was never set.
        QCOMPARE(p.count(QStringLiteral("SELECT Loan FROM Albums WHERE ID = 3")), 0);
    }

    // Setting the flag by a direct write, between the choice and the save, acts as a lend made
    // meanwhile. The save is refused, no Loans row is written, and the window stays in the add.
    void saveThatTheCatalogueRefusesIsReportedAndWritesNothing()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        p.scripts[QStringLiteral("frmFind")] = LoanFixture::chooseAlbum(3);
        w->AddNewRecord();
        w->txtBorrower->setText(QStringLiteral("Cy"));
        QVERIFY(p.db().exec(QStringLiteral("UPDATE Albums SET Loan = 1 WHERE ID = 3"))); // lent meanwhile
        w->ConfirmUpdate();
        QCOMPARE(p.messages.texts(), QStringList{"This Loan Record could not be saved.\n"
                                                 "The Album is already on loan, or is no longer in this Catalog."});
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Loans WHERE Album = 3")), 0);
        QVERIFY(w->isAdding() && w->cmdConfirm->isEnabled());
    }

    // Without the chooser's factory, AddNewRecord opens no chooser, so no album is chosen. The
    // save then asks for one, and the row count stays at loanCatalog's two.
    void saveWithoutAChosenAlbumStoresNothing()
    {
        LoanFixture p(loanCatalog());
        Forms::runtime().windows().unregisterFactory(QStringLiteral("frmFind")); // no chooser comes up
        frmLoans *w = p.openLoans();
        w->AddNewRecord();
        QVERIFY(w->isAdding() && w->lblID->text().isEmpty());
        w->txtBorrower->setText(QStringLiteral("Cy"));
        w->ConfirmUpdate();
        QCOMPARE(p.messages.texts(),
                 QStringList{"Please choose the Album to be loaned before saving this Loan Record."});
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Loans")), 2);
        QVERIFY(w->isAdding());
    }

    // The edit is on the second loan, Bob's. Cancel restores the stored borrower; the second edit
    // trims the trailing space of "Zed " and stores the typed return date.
    void editThenCancelOrSave()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        w->MoveNext();
        w->cmdEdit->click();
        QVERIFY(w->isEditing());
        QCOMPARE(p.dataMenu(), QStringLiteral("ffffoof"));
        QCOMPARE(w->lblAlbum->text(), QStringLiteral("Rock & Roll")); // kept while editing
        w->txtBorrower->setText(QStringLiteral("Zed"));
        w->cmdCancel->click();
        QCOMPARE(p.messages.texts(), QStringList{"Loan Record has NOT been edited!"});
        QCOMPARE(w->txtBorrower->text(), QStringLiteral("Bob"));
        QCOMPARE(w->lblID->text(), QStringLiteral("2"));
        QCOMPARE(loanRow(p, 2), QStringLiteral("2|Bob|2026-10-05|NULL|1"));

        p.messages.clear();
        w->EditRecord();
        w->txtBorrower->setText(QStringLiteral("Zed "));
        w->txtBackDate->setText(QStringLiteral("31/12/2026"));
        w->ConfirmUpdate();
        QVERIFY(p.messages.texts().isEmpty());
        QCOMPARE(loanRow(p, 2), QStringLiteral("2|Zed|2026-10-05|2026-12-31|1"));
        QCOMPARE(w->lblID->text(), QStringLiteral("2")); // an edit ends on the edited loan
        QCOMPARE(w->txtBorrower->text(), QStringLiteral("Zed"));
        QVERIFY(!w->isEditing() && w->cmdEdit->isEnabled());
    }

    // The question's second line joins the album's title and the borrower: a right-to-left
    // title and borrower keep their order, the title first from the left.
    void aRightToLeftTitleAndBorrowerKeepTheirOrderInTheQuestion()
    {
        LoanFixture p(loanCatalog());
        // A right-to-left title and borrower are written straight into the rows of album 1 before
        // the window opens.
        const QString title = QStringLiteral("שירי ערש");
        const QString borrower = QStringLiteral("דנה");
        QVERIFY(p.db().exec(QStringLiteral("UPDATE Albums SET Title = ? WHERE ID = 1"), {title}));
        QVERIFY(p.db().exec(QStringLiteral("UPDATE Loans SET Borrower = ? WHERE Album = 1"), {borrower}));
        frmLoans *w = p.openLoans();
        // The loop stops after two moves, so an unexpected order fails the compare below instead
        // of going on.
        for (int i = 0; i < 2 && w->lblID->text() != QLatin1String("1"); ++i)
            w->MoveNext();
        QCOMPARE(w->lblID->text(), QStringLiteral("1"));
        // Answering No means the question is asked but nothing is deleted, as the last count
        // confirms.
        p.messages.answer(Vb::No);
        w->cmdDelete->click();
        QCOMPARE(p.messages.texts().size(), 1);
        const QStringList lines = p.messages.texts().first().split(u'\n');
        QCOMPARE(lines.size(), 2);
        // The two BidiOrder helpers check the question's second line; why receives their reason so
        // that QVERIFY2 can print it.
        QVERIFY(isolatedIn(lines[1], title) && isolatedIn(lines[1], borrower));
        QString why;
        QVERIFY2(readsLeftToRight(lines[1], {title, QStringLiteral("loaned to"), borrower}, &why), qPrintable(why));
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Loans WHERE Album = 1")), 1);
    }

    // Delete is first refused and then confirmed from the toolbar. A confirmed delete removes the
    // loan's notes, clears the album's flag, and moves the register on to the next loan.
    void deleteEndsTheLoanWithItsNotes()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        p.messages.answer(Vb::No);
        w->cmdDelete->click();
        QCOMPARE(p.messages.texts(),
                 QStringList{"Do you wish to delete the Loan Record for the Album\n\"Kind of Blue\" loaned to Ann?"});
        // The question defaults to its second button, so pressing Enter refuses the delete.
        QCOMPARE(p.messages.shown[0].flags, Vb::Question | Vb::YesNo | Vb::DefaultButton2);
        QCOMPARE(loanRow(p, 1), QStringLiteral("1|Ann|2026-11-01|2026-12-24|1"));

        p.messages.clear();
        p.messages.answer(Vb::Yes);
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Delete Record"));
        QVERIFY(loanRow(p, 1).isEmpty());
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM LoanNotes WHERE LoanID = 1")), 0);
        QCOMPARE(p.count(QStringLiteral("SELECT Loan FROM Albums WHERE ID = 1")), 0);
        QCOMPARE(w->lblID->text(), QStringLiteral("2")); // the first album still on loan
        QCOMPARE(w->lstNotes->count(), 0);
        QCOMPARE(p.dataMenu(), QStringLiteral("ooooffo"));

        // The last loan: its title's ampersand appears once in the question.
        p.messages.clear();
        p.messages.answer(Vb::Yes);
        w->DeleteRecord();
        QCOMPARE(p.messages.texts(),
                 QStringList{"Do you wish to delete the Loan Record for the Album\n\"Rock & Roll\" loaned to Bob?"});
        // With both loans gone, the window empties its fields, disables Delete and Edit, and the
        // menu and toolbar take the state of an empty register.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Loans")), 0);
        QVERIFY(w->lblID->text().isEmpty() && w->txtBorrower->text().isEmpty());
        QVERIFY(!w->cmdDelete->isEnabled() && !w->cmdEdit->isEnabled());
        QCOMPARE(p.dataMenu(), QStringLiteral("hohhffh"));
        QCOMPARE(p.recordButtons(), QStringLiteral("foffffff"));
    }

    // Find while browsing offers only albums that are on loan, in title order. Choosing album 2
    // moves the register to Bob's loan and closes the chooser.
    void findWhileBrowsingOffersTheLoansAndShowsTheOneChosen()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        QStringList titles;
        p.scripts[QStringLiteral("frmFind")] = [&](Form *f) {
            LoanFixture::listInto (&titles)(f);
            LoanFixture::chooseAlbum(2)(f);
        };
        w->cmdFind->click();
        QCOMPARE(titles, (QStringList{"Kind of Blue", "Rock & Roll"}));
        QCOMPARE(w->lblID->text(), QStringLiteral("2"));
        QCOMPARE(w->txtBorrower->text(), QStringLiteral("Bob"));
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmFind")));
        QVERIFY(p.messages.texts().isEmpty());
    }

    // During an edit nothing moves the register under what is typed, whichever route asks;
    // and with the loan shown ended elsewhere, Edit starts nothing.
    void nothingMovesTheRegisterDuringAnEditAndAGoneLoanIsNotEdited()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        p.scripts[QStringLiteral("frmFind")] = LoanFixture::chooseAlbum(2);
        // Alt+E starts an edit of loan 1, which is the one shown on opening.
        Keys::alt('E');
        QVERIFY(w->isEditing());
        Keys::typeOver(w->txtBorrower, QStringLiteral("Zed"));
        // Each move command and Find is carried out during the edit. p.ran counts the runs of the
        // chooser's script, so a count of 0 proves that Find opened no chooser.
        for (const RecordCommands::Command command :
             {RecordCommands::Next, RecordCommands::Last, RecordCommands::Previous, RecordCommands::First,
              RecordCommands::Find})
            RecordCommands::carryOut(w, command);
        QCOMPARE(p.ran[QStringLiteral("frmFind")], 0);
        QVERIFY(w->isEditing());
        QCOMPARE(w->lblID->text(), QStringLiteral("1"));
        QCOMPARE(w->txtBorrower->text(), QStringLiteral("Zed"));
        // Alt+L cancels the edit; the OK answer is set first for the message that follows.
        p.messages.answer(Vb::OK);
        Keys::alt('L');
        QCOMPARE(p.messages.texts(), QStringList{"Loan Record has NOT been edited!"});

        // The loan is ended through the store, and deliverPending passes the change notices on
        // before Edit is asked. Edit then starts nothing, and the window shows no borrower.
        QVERIFY(LoanStore(p.db()).endLoan(1, LoanStore::Row{"Ann", "2026-11-01", "2026-12-24"}));
        ChangeNotices::instance().deliverPending();
        RecordCommands::carryOut(w, RecordCommands::Edit);
        QVERIFY(!w->isEditing());
        QVERIFY(w->txtBorrower->text().isEmpty());
    }

    // Another program ends the loan being edited, its album still marked lent, before the
    // program hears of it or after: Save says the loan is gone, and the window keeps what
    // was typed and what was shown, never an emptied date nor a date of today's in its place.
    void aLoanEndedElsewhereDuringAnEditKeepsWhatWasShownAndTyped_data()
    {
        // The two rows run the other program's delete with the notice heard before the save, or
        // only after it.
        QTest::addColumn<bool>("heardBeforeSave");
        QTest::newRow("heard before Save") << true;
        QTest::newRow("heard after Save") << false;
    }
    void aLoanEndedElsewhereDuringAnEditKeepsWhatWasShownAndTyped()
    {
        QFETCH(bool, heardBeforeSave);
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        QVERIFY(w);
        const QString out = w->txtOutDate->text();
        const QString back = w->txtBackDate->text();
        QVERIFY(!out.isEmpty() && !back.isEmpty());
        Keys::alt('E');
        QVERIFY(w->isEditing());
        Keys::typeOver(w->txtBorrower, QStringLiteral("Zed"));
        // hear makes the program take in another program's writes: the notice, then one pass of
        // the event loop.
        const auto hear = [] {
            Database::noticeOtherWriters();
            QCoreApplication::processEvents();
        };
        // Only the Loans row is deleted, so album 1 stays flagged as lent.
        QVERIFY(otherConnection(p.db().path(), "DELETE FROM Loans WHERE Album = 1"));
        if (heardBeforeSave)
            hear();
        p.messages.answer(Vb::OK);
        // Alt+S saves; OK answers the message that reports the loan gone.
        Keys::alt('S');
        QCOMPARE(p.messages.texts(),
                 QStringList{"This Loan Record is no longer recorded in this Catalog.\nThe Loan Record has not been "
                             "saved."});
        // A notice heard after the refused save must not empty the dates or replace them with
        // today's.
        if (!heardBeforeSave)
            hear();
        QVERIFY(w->isEditing());
        QCOMPARE(w->lblAlbum->text(), QStringLiteral("Kind of Blue"));
        // The three boxes are joined by "|" so that a single compare shows any box that changed.
        QCOMPARE(w->txtBorrower->text() + u'|' + w->txtOutDate->text() + u'|' + w->txtBackDate->text(),
                 QStringLiteral("Zed|") + out + u'|' + back);
        QCOMPARE(loanRow(p, 1), QString());
    }

    // An album deleted with its loan (by another program) while its loan is edited, or
    // while it is the album chosen to lend, shows as gone, as the track window shows its
    // album gone: nothing of the album stays on show, what was typed stays, and Save writes
    // nothing.
    void anAlbumDeletedDuringAnEntryShowsAsGone_data()
    {
        // The edited row uses loan 1, whose album is lent; the row chosen to lend uses album 3,
        // which is not. Each row expects its own message.
        QTest::addColumn<bool>("adding");
        QTest::addColumn<qint64>("album");
        QTest::addColumn<QString>("told");
        QTest::newRow("edited") << false << qint64(1)
                                << "This Loan Record is no longer recorded in this Catalog.\nThe Loan Record has not "
                                   "been saved.";
        QTest::newRow("chosen to lend") << true << qint64(3)
                                        << "This Album is no longer recorded in this Catalog.\nThe Loan Record has "
                                           "not been added.";
    }
    void anAlbumDeletedDuringAnEntryShowsAsGone()
    {
        QFETCH(bool, adding);
        QFETCH(qint64, album);
        QFETCH(QString, told);
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        QVERIFY(w);
        p.scripts[QStringLiteral("frmFind")] = LoanFixture::chooseAlbum(album);
        Keys::alt(adding ? 'A' : 'E');
        QVERIFY(w->isEntering());
        QCOMPARE(w->lblID->text(), QString::number(album));
        Keys::typeOver(w->txtBorrower, QStringLiteral("Zed"));
        // The notes, then the loan, then the album are deleted. For album 3, which has no loan,
        // the first two deletes touch nothing.
        QVERIFY(
            otherConnection(p.db().path(), QStringLiteral("DELETE FROM LoanNotes WHERE LoanID = %1; DELETE FROM "
                                                          "Loans WHERE Album = %1; DELETE FROM Albums WHERE ID = %1;")
                                               .arg(album)
                                               .toUtf8()
                                               .constData()));
        Database::noticeOtherWriters();
        QCoreApplication::processEvents();
        QVERIFY(w->isEntering());
        // The ID, medium and title labels are joined; an empty result means that nothing of the
        // album is still shown.
        QCOMPARE(w->lblID->text() + w->lblMedium->text() + w->lblAlbum->text(), QString());
        QCOMPARE(w->txtBorrower->text(), QStringLiteral("Zed"));

        p.messages.clear();
        p.messages.answer(Vb::OK);
        Keys::alt('S');
        QCOMPARE(p.messages.texts(), QStringList{told});
        // Save wrote no loan with the typed borrower in either case.
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM Loans WHERE Borrower = 'Zed'")), 0);
    }

    // A borrower stored longer than the box takes (by another program) shows its start:
    // a change of the dates alone keeps the whole name; one typed over stores what was typed.
    void aBorrowerLongerThanItsBoxIsKeptUnlessTypedOver_data()
    {
        // The empty typed value leaves the borrower box alone, so that only the return date
        // changes.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("dates alone") << QString() << "1|Margaret Hollis-Fotheringham|2026-11-01|2026-12-31|1";
        QTest::newRow("borrower typed over") << "Margaret Hollis"
                                             << "1|Margaret Hollis|2026-11-01|2026-12-31|1";
    }
    void aBorrowerLongerThanItsBoxIsKeptUnlessTypedOver()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // The long borrower is written by SQL in the catalogue itself, just as another program
        // would leave it.
        LoanFixture p(loanCatalog()
                      + QStringLiteral("UPDATE Loans SET Borrower = 'Margaret Hollis-Fotheringham' WHERE Album = 1;"));
        frmLoans *w = p.openLoans();
        // The box shows only the name's start, 18 characters here.
        QCOMPARE(w->txtBorrower->text(), QStringLiteral("Margaret Hollis-Fo"));
        Keys::alt('E');
        QVERIFY(w->isEditing());
        // Unless the box is typed over, the save keeps the whole stored name, not the 18
        // characters shown.
        if (!typed.isEmpty())
            Keys::typeOver(w->txtBorrower, typed);
        Keys::typeOver(w->txtBackDate, QStringLiteral("31/12/2026"));
        Keys::alt('S');
        QVERIFY(p.messages.texts().isEmpty());
        QVERIFY(!w->isEditing());
        QCOMPARE(loanRow(p, 1), stored);
    }

    // Delete's question names the borrower as stored, not the start the box shows.
    void deleteNamesABorrowerLongerThanItsBoxWhole()
    {
        // The question quotes the stored name, not the shortened text in the box; the No answer
        // leaves the loan as it is.
        LoanFixture p(loanCatalog()
                      + QStringLiteral("UPDATE Loans SET Borrower = 'Margaret Hollis-Fotheringham' WHERE Album = 1;"));
        frmLoans *w = p.openLoans();
        QCOMPARE(w->lblID->text(), QStringLiteral("1"));
        p.messages.answer(Vb::No);
        Keys::alt('D');
        QCOMPARE(p.messages.texts(),
                 QStringList{"Do you wish to delete the Loan Record for the Album\n\"Kind of Blue\" "
                             "loaned to Margaret Hollis-Fotheringham?"});
        QCOMPARE(loanRow(p, 1), QStringLiteral("1|Margaret Hollis-Fotheringham|2026-11-01|2026-12-24|1"));
    }

    // The close box stays enabled during an add. Closing through it drops the pending loan, leaves
    // album 3 unflagged, and enables the register's menu item again.
    void closingDuringAnAddWritesNothing()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        p.scripts[QStringLiteral("frmFind")] = LoanFixture::chooseAlbum(3);
        w->AddNewRecord();
        w->txtBorrower->setText(QStringLiteral("Cy"));
        w->host()->close(); // the close box, which stays enabled
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmLoans")));
        QVERIFY(loanRow(p, 3).isEmpty());
        QCOMPARE(p.count(QStringLiteral("SELECT Loan FROM Albums WHERE ID = 3")), 0);
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuLoans"))->isEnabled());
    }

    // A loan that cannot be read as the register moves, or as it follows another program's
    // write, is said once in the engine's words, never shown as the fields of the loan
    // before it.
    void aLoanThatCannotBeReadIsSaid_data()
    {
        // The rows take away Loans, or Albums, and the window meets the loss either by moving or
        // by following another program's write.
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("moved");
        QTest::newRow("moved") << "Loans" << true;
        QTest::newRow("following another program's write") << "Loans" << false;
        QTest::newRow("the albums too, following a write") << "Albums" << false;
    }
    void aLoanThatCannotBeReadIsSaid()
    {
        QFETCH(QString, table);
        QFETCH(bool, moved);
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        QCOMPARE(w->txtBorrower->text(), QStringLiteral("Ann"));
        // The table is taken away from the catalogue file while the window is open on it.
        QVERIFY(takeTableAway(p.db().path(), table));
        p.messages.clear();
        if (moved) {
            p.trigger(QStringLiteral("mnuNext"));
        } else {
            Database::noticeOtherWriters();
            QCoreApplication::processEvents();
        }
        // On a failure, every message text is printed, joined by "|".
        QVERIFY2(p.messages.toldUnreadable(table), qPrintable(p.messages.texts().join(u'|')));
    }
};

SONDRILLA_TEST(LoanEditingTest)
#include "LoanEditingTest.moc"
