#include "LoanFixture.h"
#include "common/DrawnText.h"
#include "common/FormPlaces.h"
#include "common/TestMain.h"

#include "artists/frmNotes.h"
#include "platform/db/ChangeNotices.h"

#include <QPlainTextEdit>

// The loans register: opening, browsing, the notes list, the states the main window reads,
// the window's size and its closing.
class LoansWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheFirstLoanAndBrowses()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        QVERIFY(w);
        QCOMPARE(w->caption(), QStringLiteral(" Loan Manager"));
        QCOMPARE(w->lblID->text(), QStringLiteral("1"));
        QCOMPARE(w->lblMedium->text(), QStringLiteral("CD"));
        QCOMPARE(w->lblAlbum->text(), QStringLiteral("Kind of Blue"));
        QCOMPARE(w->txtBorrower->text(), QStringLiteral("Ann"));
        QCOMPARE(w->txtOutDate->text(), QStringLiteral("01/11/2026"));
        QCOMPARE(w->txtBackDate->text(), QStringLiteral("24/12/2026"));
        QCOMPARE(LoanFixture::lines(w->lstNotes), (QStringList{" 01/11/2026:  Lent", " 01/12/2026:  Chased"}));
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuLoans"))->isEnabled());
        QCOMPARE(p.dataMenu(), QStringLiteral("ooooffo"));
        QCOMPARE(p.recordButtons(), QStringLiteral("oooofffo")); // Notes never on

        w->MovePrevious(); // on the first it stays
        QCOMPARE(w->lblID->text(), QStringLiteral("1"));
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Next"));
        QCOMPARE(w->lblID->text(), QStringLiteral("2"));
        QCOMPARE(w->lblAlbum->text(), QStringLiteral("Rock & Roll")); // the ampersand as itself
        QCOMPARE(w->txtBackDate->text(), QString());                  // none expected
        QVERIFY(w->lstNotes->count() == 0);
        w->MoveNext(); // on the last it stays
        QCOMPARE(w->lblID->text(), QStringLiteral("2"));
        w->cmdFirst->click();
        QCOMPARE(w->lblID->text(), QStringLiteral("1"));
        w->cmdLast->click();
        QCOMPARE(w->lblID->text(), QStringLiteral("2"));

        w->cmdClose->click();
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmLoans")));
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuLoans"))->isEnabled());
        QVERIFY(!p.main()->menuItem(QStringLiteral("mnuData"))->isVisible());
    }

    // A title wider than its label shows its start, and "…" where it is cut; the label
    // still holds the whole title.
    void aLongTitleShowsItsStartAndMarksTheCut()
    {
        const QString title = QStringLiteral("Chansons d\u2019\u00E9t\u00E9 \u2013 \u00C7a va \"tr\u00E8s\" bien");
        LoanFixture p(loanCatalog() + QStringLiteral("UPDATE Albums SET Title = '%1' WHERE ID = 1;").arg(title));
        frmLoans *w = p.openLoans();
        QVERIFY(w);
        QCOMPARE(w->lblAlbum->text(), title);
        const QFontMetrics metrics = w->lblAlbum->fontMetrics();
        QVERIFY(metrics.horizontalAdvance(title) > w->lblAlbum->width());
        const QString drawn = DrawnText::of(w->lblAlbum).join(QString());
        QVERIFY2(drawn.endsWith(u'\u2026') && drawn.size() > 10 && title.startsWith(drawn.chopped(1)),
                 qPrintable(drawn));
        QVERIFY(metrics.horizontalAdvance(drawn) <= w->lblAlbum->width());
        // A title that fits is drawn whole.
        w->MoveNext();
        QCOMPARE(DrawnText::of(w->lblAlbum).join(QString()), QStringLiteral("Rock & Roll"));
    }

    void emptyRegisterOffersOnlyAdd()
    {
        LoanFixture p(noLoans());
        frmLoans *w = p.openLoans();
        QVERIFY(w);
        for (QLabel *l : {w->lblID, w->lblMedium, w->lblAlbum})
            QVERIFY(l->text().isEmpty());
        for (QLineEdit *e : {w->txtBorrower, w->txtOutDate, w->txtBackDate})
            QVERIFY(e->text().isEmpty());
        // No loan to move to: the moves are off on the window's buttons as on the Data menu
        // and the toolbar.
        for (QPushButton *b :
             {w->cmdEdit, w->cmdDelete, w->cmdFind, w->cmdNotes, w->cmdFirst, w->cmdPrevious, w->cmdNext, w->cmdLast})
            QVERIFY(!b->isEnabled());
        for (QPushButton *b : {w->cmdAdd, w->cmdClose})
            QVERIFY(b->isEnabled());
        QCOMPARE(p.dataMenu(), QStringLiteral("hohhffh"));
        QCOMPARE(p.recordButtons(), QStringLiteral("foffffff"));
        w->MoveFirst();
        w->MoveNext();
        w->MoveLast();
        QVERIFY(w->lblID->text().isEmpty());
    }

    void albumWithoutItsLoanRowListsNoOtherLoansNotes()
    {
        // Album 5 is marked as lent but has no loan row: moving to it from a loan with
        // notes must not leave those notes listed under it.
        LoanFixture p(loanCatalog()
                      + QStringLiteral("INSERT INTO Albums (ID, Title, Loan) VALUES (5, ' Orphan  ', 1);"));
        frmLoans *w = p.openLoans();
        QCOMPARE(w->lstNotes->count(), 2);
        w->MoveLast();
        QCOMPARE(w->lblID->text(), QStringLiteral("5"));
        QCOMPARE(w->lblAlbum->text(), QStringLiteral("Orphan")); // the title as shown is trimmed
        QCOMPARE(w->lstNotes->count(), 0);
        QVERIFY(w->txtBorrower->text().isEmpty());
    }

    void notesWindowServesTheLoanShownAndRefillsTheList()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        QString caption, line;
        p.scripts[QStringLiteral("frmNotes")] = [&](Form *f) {
            auto *n = qobject_cast<frmNotes *>(f);
            caption = n->caption();
            line = n->txtTitle->text();
            n->AddNewRecord();
            n->txtTitle->setText(QStringLiteral("Returned?"));
            n->txtNote->setPlainText(QStringLiteral("Not yet."));
            n->ConfirmUpdate();
        };
        QTest::mouseClick(w->lstNotes->viewport(), Qt::LeftButton, {},
                          w->lstNotes->visualItemRect(w->lstNotes->item(1)).center());
        QCOMPARE(p.ran[QStringLiteral("frmNotes")], 1);
        QCOMPARE(caption, QStringLiteral(" Loan Notes (Kind of Blue)"));
        QCOMPARE(line, QStringLiteral("Chased")); // opened at the clicked note
        QCOMPARE(p.count(QStringLiteral("SELECT count(*) FROM LoanNotes WHERE LoanID = 1")), 3);
        ChangeNotices::instance().deliverPending(); // the notice of the write comes from the event loop
        QCOMPARE(w->lstNotes->count(), 3);          // refilled through GetNotes
        QCOMPARE(w->lstNotes->item(2)->text(), QStringLiteral(" 12/12/2026:  Returned?"));
    }

    // The loan shown goes with its album, deleted in another window: nothing of it stays,
    // and no later change brings a loan back on its own; a move does, or a loan added, and
    // the window then follows that album again, its commands and the menus on.
    void aLoanGoneWaitsForAMoveOrAnAdd_data()
    {
        QTest::addColumn<bool>("adding");
        QTest::newRow("moved on") << false;
        QTest::newRow("a loan added") << true;
    }
    void aLoanGoneWaitsForAMoveOrAnAdd()
    {
        QFETCH(bool, adding);
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        QCOMPARE(w->lblID->text(), QStringLiteral("1"));
        QVERIFY(p.db().exec(QStringLiteral("DELETE FROM Albums WHERE ID = 1")));
        ChangeNotices::instance().deliverPending();
        QVERIFY(w->lblID->text().isEmpty() && w->lblAlbum->text().isEmpty() && w->txtBorrower->text().isEmpty());
        QVERIFY(!w->cmdEdit->isEnabled() && !w->cmdDelete->isEnabled());
        QVERIFY(!p.dataMenu().mid(2, 2).contains(u'o')); // neither Edit nor Delete offered
        QVERIFY(p.db().exec(QStringLiteral("UPDATE Albums SET Title = 'Rock and Roll' WHERE ID = 2")));
        ChangeNotices::instance().deliverPending();
        QVERIFY(w->lblID->text().isEmpty() && w->lblAlbum->text().isEmpty());

        if (adding) {
            p.scripts[QStringLiteral("frmFind")] = LoanFixture::chooseAlbum(3);
            w->cmdAdd->click();
            w->txtBorrower->setText(QStringLiteral("Cy"));
            w->cmdConfirm->click();
            QVERIFY(p.messages.texts().isEmpty());
        } else {
            w->cmdFirst->click();
        }
        const QString album = adding ? QStringLiteral("3") : QStringLiteral("2");
        QCOMPARE(w->lblID->text(), album);
        QCOMPARE(w->lblAlbum->text(), adding ? QStringLiteral("Pastel Blues") : QStringLiteral("Rock and Roll"));
        QCOMPARE(w->txtBorrower->text(), adding ? QStringLiteral("Cy") : QStringLiteral("Bob"));
        QVERIFY(w->cmdEdit->isEnabled() && w->cmdDelete->isEnabled());
        QCOMPARE(p.dataMenu(), QStringLiteral("ooooffo"));

        QVERIFY(p.db().exec(QStringLiteral("UPDATE Albums SET Title = 'Renamed' WHERE ID = ?"), {album}));
        ChangeNotices::instance().deliverPending();
        QCOMPARE(w->lblAlbum->text(), QStringLiteral("Renamed"));
        QCOMPARE(w->lblID->text(), album);
    }

    // The notes list stands on the line after the loan's last field, whichever the window
    // declares last, and the window's foot under it.
    void keepsItsSizeAndMayBeMinimised()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        QCOMPARE(w->widthTwips(), 6075);
        const auto notesDown = FormPlaces::belowTheLastBox(w, w->lstNotes);
        QVERIFY(notesDown && notesDown->second > 0);
        QCOMPARE(notesDown->first, notesDown->second);
        QCOMPARE(FormPlaces::twipsUnder(w->lstNotes), 195);
        const QSize size(w->widthTwips(), w->heightTwips());
        const QPoint place = w->host()->pos();
        w->host()->resize(w->host()->width() + 150, w->host()->height() + 90);
        QCOMPARE(QSize(w->widthTwips(), w->heightTwips()), size);
        QCOMPARE(w->host()->pos(), place);
        w->setMinimized(true);
        QVERIFY(w->isMinimized());
    }
};

SONDRILLA_TEST(LoansWindowTest)
#include "LoansWindowTest.moc"
