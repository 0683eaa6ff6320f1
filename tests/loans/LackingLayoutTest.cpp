// A catalogue that lacks a field or a table the loans register reads and writes is told so
// where the register would stop, before it opens, in the words of a refused save, never the
// engine's; one that lacks only what the register does without opens as any other.

#include "LoanFixture.h"
#include "common/OtherProgram.h"
#include "common/TestMain.h"

#include "../catalog/OlderLayouts.h"

namespace {

// The way to add what a catalogue lacks, as every message that names a lack ends.
const QString kUpdate = QStringLiteral("\nTo update it, use File > Update Database.");

// The loans' flag of the albums taken away, as another tool leaves it: its index first.
const QString kWithoutLoanFlag = QStringLiteral(
    "DROP INDEX IF EXISTS AlbumsByLoanTitle; ALTER TABLE Albums DROP COLUMN Loan;");

} // namespace

class LackingLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void theRegisterDoesNotOpenOnACatalogueThatLacksWhatItUses_data()
    {
        QTest::addColumn<QString>("takenAway");
        QTest::addColumn<QString>("lacked");
        QTest::newRow("the albums' loan flag") << kWithoutLoanFlag << "the field Loan of the table Albums";
        QTest::newRow("a field of the loans") << "ALTER TABLE Loans DROP COLUMN ExpectedBack;"
                                              << "the field ExpectedBack of the table Loans";
        QTest::newRow("the loans' notes") << "DROP TABLE LoanNotes;"
                                          << "the table LoanNotes";
        QTest::newRow("two at once") << kWithoutLoanFlag + "DROP TABLE LoanNotes;"
                                     << "the field Loan of the table Albums and the table LoanNotes";
    }
    void theRegisterDoesNotOpenOnACatalogueThatLacksWhatItUses()
    {
        QFETCH(QString, takenAway);
        QFETCH(QString, lacked);
        LoanFixture p(noLoans() + takenAway);
        QVERIFY(p.chooseByKeys(QStringLiteral("mnuLoans")));
        QCOMPARE(p.messages.texts(),
                 QStringList{QStringLiteral("The Loans screen cannot be opened.\nThis Catalog lacks %1.").arg(lacked)
                             + kUpdate});
        QCOMPARE(p.messages.shown[0].flags, Vb::Exclamation | Vb::OKOnly);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmLoans")));
        // The register can be asked for again.
        QVERIFY(p.main()->menuItem(QStringLiteral("mnuLoans"))->isEnabled());

        // The toolbar's button says the same.
        p.messages.clear();
        p.main()->MainToolbar_ButtonClick(QStringLiteral("Loans"));
        QCOMPARE(p.messages.texts().size(), 1);
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmLoans")));
    }

    // Another window that reads the albums' loan flag names it as well, where it cannot
    // read them.
    void theAlbumGridNamesTheFieldItLacks()
    {
        LoanFixture p(loanCatalog() + kWithoutLoanFlag);
        QVERIFY(p.chooseByKeys(QStringLiteral("mnuAlbumGrid")));
        QCOMPARE(p.messages.texts(),
                 QStringList{"The Catalog could not be read:\nThis Catalog lacks the field Loan of the table Albums."
                             + kUpdate});
        QVERIFY(!Forms::runtime().find(QStringLiteral("frmAGrid")));
    }

    // What an earlier version did not make, and the register does not use, keeps nothing
    // from it.
    void aCatalogueOfAnEarlierLayoutOpensTheRegister()
    {
        LoanFixture p(loanCatalog() + OlderLayouts::without(Schema::Charts));
        frmLoans *w = p.openLoans();
        QVERIFY(w);
        QCOMPARE(p.messages.texts(), QStringList());
        QCOMPARE(w->txtBorrower->text(), QStringLiteral("Ann"));
    }

    // A field taken away by another program while the register is open is named as the
    // register reads again, with the way to add it.
    void aFieldTakenAwayWhileOpenIsNamed()
    {
        LoanFixture p(loanCatalog());
        frmLoans *w = p.openLoans();
        QVERIFY(w);
        QCOMPARE(w->lblID->text(), QStringLiteral("1"));
        QVERIFY(otherConnection(p.db().path(), kWithoutLoanFlag.toUtf8().constData()));
        p.messages.clear();
        Database::noticeOtherWriters();
        QCoreApplication::processEvents();
        QCOMPARE(p.messages.texts(),
                 QStringList{"The Catalog could not be read:\nThis Catalog lacks the field Loan of the table Albums."
                             + kUpdate});
    }
};

SONDRILLA_TEST(LackingLayoutTest)
#include "LackingLayoutTest.moc"
