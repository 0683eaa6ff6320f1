// The loan store: lending, changing and ending a loan with its album's flag, all or nothing;
// the register's record sources; and a catalogue that cannot be read.

#include "StoreFixture.h"
#include "common/TestMain.h"

#include "platform/db/Recordset.h"
#include "stores/LoanStore.h"

namespace {

// Albums 1 and 2 are lent, 3 and 4 are not; the loan of album 1 has two notes.
QString loanCatalog()
{
    return QStringLiteral(R"(
        INSERT INTO Albums (ID, Title, Loan) VALUES
            (1, 'Kind of Blue', 1), (2, 'Rock & Roll', 1), (3, 'Pastel Blues', 0), (4, 'Sketches of Spain', 0);
        INSERT INTO Loans (Album, Borrower, LoanDate, ExpectedBack) VALUES
            (1, 'Ann', '2026-11-01', '2026-12-24'), (2, 'Bob', '2026-10-05', NULL);
        INSERT INTO LoanNotes (LoanID, Title, Note, DateAdded) VALUES
            (1, 'Lent', 'At the party.', '2026-11-01'), (1, 'Chased', 'Asked for it.', '2026-12-01');
    )");
}

// The loan of album 1 as the register reads it.
const LoanStore::Row kAnn{"Ann", "2026-11-01", "2026-12-24"};

QString loansOf(const Catalogue &c, qint64 album)
{
    return c.stored(QStringLiteral("SELECT group_concat(quote(Borrower)||quote(LoanDate)||quote(ExpectedBack), ' ') "
                                   "FROM (SELECT * FROM Loans WHERE Album = ? ORDER BY rowid)"),
                    {album});
}

QString flagOf(const Catalogue &c, qint64 album)
{
    return c.stored(QStringLiteral("SELECT Loan FROM Albums WHERE ID = ?"), {album});
}

} // namespace

class LoanStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void lendingWritesTheLoanAndSetsTheFlag()
    {
        Catalogue c(loanCatalog());
        const LoanStore loans(c.db);
        QCOMPARE(loans.hasLoan(3), Result<bool>(false));
        QVERIFY(loans.lend(3, {QStringLiteral(" Cy "), QStringLiteral("01/12/2026"), QString()}));
        QCOMPARE(loansOf(c, 3), QStringLiteral("'Cy''2026-12-01'NULL"));
        QCOMPARE(flagOf(c, 3), QStringLiteral("1"));
        QCOMPARE(loans.hasLoan(3), Result<bool>(true));
    }

    void lendingIsRefusedForAnAlbumLentOrGone_data()
    {
        QTest::addColumn<qint64>("album");
        QTest::newRow("already on loan") << qint64(1);
        QTest::newRow("no longer in the catalogue") << qint64(42);
    }
    void lendingIsRefusedForAnAlbumLentOrGone()
    {
        QFETCH(qint64, album);
        Catalogue c(loanCatalog());
        const Outcome lent = LoanStore(c.db).lend(album,
                                                  {QStringLiteral("Cy"), QStringLiteral("01/12/2026"), QString()});
        QVERIFY(!lent);
        QCOMPARE(lent.error().text, QStringLiteral("The Album is already on loan, or is no longer in this Catalog."));
        QCOMPARE(c.stored(QStringLiteral("SELECT count(*) FROM Loans")), QStringLiteral("2"));
    }

    void changingRewritesTheAlbumsFirstLoan()
    {
        Catalogue c(loanCatalog() + QStringLiteral("INSERT INTO Loans (Album, Borrower) VALUES (1, 'Second row');"));
        const LoanStore loans(c.db);
        QVERIFY(loans.change(1, kAnn, {QStringLiteral("Ann Smith"), QStringLiteral("02/11/2026"), QString()}));
        QCOMPARE(loansOf(c, 1), QStringLiteral("'Ann Smith''2026-11-02'NULL 'Second row'NULLNULL"));
        const Outcome changed = loans.change(3, kAnn, {QStringLiteral("Cy"), QString(), QString()});
        QVERIFY(!changed);
        QCOMPARE(changed.error().text, QStringLiteral("The Loan Record is no longer in this Catalog."));
    }

    // The loan named is no longer the album's loan (ended and lent again elsewhere, to
    // another borrower on another day), or none was shown and the album has been lent
    // meanwhile: nothing changes, its notes and flag included.
    void aLoanNotAsShownIsNeitherChangedNorEnded()
    {
        Catalogue c(loanCatalog()
                    + QStringLiteral("UPDATE Loans SET Borrower = 'Dee', LoanDate = '2026-12-10' WHERE Album = 1;"));
        const QString before = loansOf(c, 1) + u'|' + flagOf(c, 1) + u'|'
                               + c.stored(QStringLiteral("SELECT count(*) FROM LoanNotes"));
        const LoanStore loans(c.db);
        for (const Outcome &refused : {loans.change(1, kAnn, {QStringLiteral("Ann"), QString(), QString()}),
                                       loans.endLoan(1, kAnn), loans.endLoan(1, std::nullopt)})
            QCOMPARE(refused.error().number, int(DbError::RecordDeleted));
        QCOMPARE(loansOf(c, 1) + u'|' + flagOf(c, 1) + u'|'
                     + c.stored(QStringLiteral("SELECT count(*) FROM LoanNotes")),
                 before);
    }

    // The album's loan still to the borrower shown, or still lent on the day shown, written
    // to by another program since it was read (its dates moved, its borrower renamed), is
    // said changed, not gone, whether it was to be changed or ended; it keeps what that
    // program wrote, its notes and flag too.
    void aLoanWrittenToMeanwhileIsToldChanged_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("kept");
        QTest::newRow("its expected date moved") << QStringLiteral("UPDATE Loans SET ExpectedBack = '2027-01-06'")
                                                 << QStringLiteral("'Ann''2026-11-01''2027-01-06'|1|2");
        QTest::newRow("its borrower renamed") << QStringLiteral("UPDATE Loans SET Borrower = 'Ann Smith'")
                                              << QStringLiteral("'Ann Smith''2026-11-01''2026-12-24'|1|2");
    }
    void aLoanWrittenToMeanwhileIsToldChanged()
    {
        QFETCH(QString, other);
        QFETCH(QString, kept);
        Catalogue c(loanCatalog());
        c.otherProgram(other + QStringLiteral(" WHERE Album = 1"));
        const LoanStore loans(c.db);
        const Outcome changed = loans.change(1, kAnn, {QStringLiteral("Ann"), QStringLiteral("01/11/2026"), QString()});
        QCOMPARE(changed.error().number, int(DbError::RecordChanged));
        QCOMPARE(loans.endLoan(1, kAnn).error().number, int(DbError::RecordChanged));
        QCOMPARE(loansOf(c, 1) + u'|' + flagOf(c, 1) + u'|'
                     + c.stored(QStringLiteral("SELECT count(*) FROM LoanNotes")),
                 kept);
    }

    void endingALoanTakesItsNotesItsRowAndTheFlag()
    {
        Catalogue c(loanCatalog());
        QVERIFY(LoanStore(c.db).endLoan(1, kAnn));
        QCOMPARE(loansOf(c, 1), QString());
        QCOMPARE(c.stored(QStringLiteral("SELECT count(*) FROM LoanNotes")), QStringLiteral("0"));
        QCOMPARE(flagOf(c, 1), QStringLiteral("0"));
        // The other loan stays as it was.
        QCOMPARE(loansOf(c, 2), QStringLiteral("'Bob''2026-10-05'NULL"));
        QCOMPARE(flagOf(c, 2), QStringLiteral("1"));
    }

    void anOlderCatalogueWithoutLoanNotesStillEndsALoan()
    {
        Catalogue c(loanCatalog() + QStringLiteral("DROP TABLE LoanNotes;"));
        QVERIFY(LoanStore(c.db).endLoan(1, kAnn));
        QCOMPARE(loansOf(c, 1), QString());
        QCOMPARE(flagOf(c, 1), QStringLiteral("0"));
    }

    void loanWritesAreAllOrNothing()
    {
        // A step that fails undoes the steps before it: the flag is not left set without
        // its loan, nor the notes deleted while the album stays lent.
        Catalogue c(loanCatalog());
        const Database &db = c.db;
        QVERIFY(db.exec(QStringLiteral("ALTER TABLE Loans RENAME TO GoneLoans")));
        const Outcome lent = LoanStore(db).lend(3, {QStringLiteral("Cy"), QStringLiteral("01/12/2026"), QString()});
        QCOMPARE(lent.error().number, int(DbError::TableNotFound));
        QCOMPARE(db.scalar(QStringLiteral("SELECT Loan FROM Albums WHERE ID = 3"))->toInt(), 0);
        QVERIFY(db.exec(QStringLiteral("ALTER TABLE GoneLoans RENAME TO Loans")));

        QVERIFY(db.exec(QStringLiteral("CREATE TRIGGER NoClear BEFORE UPDATE OF Loan ON Albums "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        QVERIFY(!LoanStore(db).endLoan(1, kAnn));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM LoanNotes WHERE LoanID = 1"))->toInt(), 2);
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Loans WHERE Album = 1"))->toInt(), 1);

        // A text that is no whole date is never stored as one.
        QVERIFY(!LoanStore(db).change(1, kAnn, {QStringLiteral("Ann"), QStringLiteral("5"), QString()}));
        QCOMPARE(db.scalar(QStringLiteral("SELECT LoanDate FROM Loans WHERE Album = 1"))->toString(),
                 QStringLiteral("2026-11-01"));
    }

    // A loan and its album's flag are one write: whichever of the two the catalogue
    // refuses, neither is kept, and the engine's own words come back.
    void aRefusedLoanOrFlagKeepsNeither_data()
    {
        QTest::addColumn<bool>("lending");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("lend: the loan row refused") << true << "BEFORE INSERT ON Loans";
        QTest::newRow("lend: the flag refused") << true << "BEFORE UPDATE OF Loan ON Albums";
        QTest::newRow("end: the loan row refused") << false << "BEFORE DELETE ON Loans";
        QTest::newRow("end: the notes refused") << false << "BEFORE DELETE ON LoanNotes";
        QTest::newRow("end: the flag refused") << false << "BEFORE UPDATE OF Loan ON Albums";
    }
    void aRefusedLoanOrFlagKeepsNeither()
    {
        QFETCH(bool, lending);
        QFETCH(QString, trigger);
        Catalogue c(loanCatalog());
        const qint64 album = lending ? 3 : 1;
        const QString before = loansOf(c, album) + u'|' + flagOf(c, album) + u'|'
                               + c.stored(QStringLiteral("SELECT count(*) FROM LoanNotes"));
        QVERIFY(c.db.exec(
            QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused here'); END").arg(trigger)));
        const LoanStore loans(c.db);
        const Outcome done = lending
                                 ? loans.lend(album, {QStringLiteral("Cy"), QStringLiteral("01/12/2026"), QString()})
                                 : loans.endLoan(album, kAnn);
        QVERIFY(!done);
        QVERIFY2(done.error().text.contains(QStringLiteral("refused here")), qPrintable(done.error().text));
        QCOMPARE(loansOf(c, album) + u'|' + flagOf(c, album) + u'|'
                     + c.stored(QStringLiteral("SELECT count(*) FROM LoanNotes")),
                 before);
    }

    void theRegistersSourcesShowTheAlbumsLentAndTheirLoans()
    {
        Catalogue c(loanCatalog());
        Recordset lent = Recordset::open(c.db, LoanStore::albumsOnLoanSource()).value();
        QVERIFY(LoanStore::albumsOnLoanSource().isOneTable());
        // Each album lent comes with its loan's borrower.
        QStringList titles;
        for ((void)lent.moveFirst(); !lent.isEof(); (void)lent.moveNext())
            titles << lent.text(QStringLiteral("Title")) + u'|' + lent.text(QStringLiteral("Borrower"));
        QCOMPARE(titles, QStringList({"Kind of Blue|Ann", "Rock & Roll|Bob"}));
        // The conditions that pick an album to lend and one to view.
        QCOMPARE(
            c.stored(QStringLiteral("SELECT group_concat(ID) FROM Albums WHERE ") + LoanStore::notOnLoanCondition()),
            QStringLiteral("3,4"));
        QCOMPARE(c.stored(QStringLiteral("SELECT group_concat(ID) FROM Albums WHERE ") + LoanStore::onLoanCondition()),
                 QStringLiteral("1,2"));
    }

    // The register shows each album's first loan, the one a change or an end writes; an
    // album flagged as lent without a loan row shows none, never another album's.
    void eachAlbumLentComesWithItsFirstLoan()
    {
        Catalogue c(loanCatalog()
                    + QStringLiteral("INSERT INTO Loans (Album, Borrower, LoanDate) VALUES (1, 'Second row', "
                                     "'2026-12-01');"
                                     "INSERT INTO Albums (ID, Title, Loan) VALUES (5, 'Orphan', 1);"));
        Recordset lent = Recordset::open(c.db, LoanStore::albumsOnLoanSource()).value();
        QStringList shown;
        for ((void)lent.moveFirst(); !lent.isEof(); (void)lent.moveNext())
            shown << QStringList{lent.text(QStringLiteral("ID")), lent.text(QStringLiteral("Borrower")),
                                 lent.text(QStringLiteral("LoanDate")), lent.text(QStringLiteral("ExpectedBack")),
                                 lent.value(LoanStore::loanRowColumn()).isNull() ? QStringLiteral("no loan")
                                                                                 : QStringLiteral("loan")}
                         .join(u'|');
        QCOMPARE(shown, QStringList({"1|Ann|2026-11-01|2026-12-24|loan", "2|Bob|2026-10-05||loan", "5||||no loan"}));
    }

    void anUnreadableCatalogueIsNeverNone_data() { unreadableCatalogues(); }
    void anUnreadableCatalogueIsNeverNone()
    {
        QFETCH(int, fault);
        Catalogue c(loanCatalog());
        c.spoil(fault, {QStringLiteral("Loans"), QStringLiteral("Albums")});
        const LoanStore loans(c.db);
        QVERIFY(!loans.hasLoan(1).ok());
        QVERIFY(loans.lend(3, {QStringLiteral("Cy"), QStringLiteral("01/12/2026"), QString()}).error().isError());
        QVERIFY(loans.change(1, kAnn, {QStringLiteral("Ann"), QString(), QString()}).error().isError());
        QVERIFY(loans.endLoan(1, kAnn).error().isError());
    }
};

SONDRILLA_TEST(LoanStoreTest)
#include "LoanStoreTest.moc"
