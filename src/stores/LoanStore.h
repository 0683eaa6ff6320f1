#pragma once

#include "StoreRows.h"

#include "platform/db/RecordSource.h"
#include "platform/db/Result.h"

#include <QString>

#include <optional>

class Recordset;
struct LayoutParts;

// The loans register (Loans). A loan goes with its album's Loan flag, which the album store
// writes: each write is one transaction, the loan and the flag written together or not at
// all, and a failure leaves the catalogue as it was and carries why (the engine's error, or
// a refusal in the register's own words).
class LoanStore
{
public:
    explicit LoanStore(Database db) : m_db(std::move(db)) {}

    // A loan as the register's fields hold it: dates day first ("dd/MM/yyyy"), or empty.
    struct Loan
    {
        QString borrower;
        QString loanDate;
        QString expectedBack;
    };

    // A loan's row as the register read it: the borrower and the dates as stored (ISO
    // dates, a NULL read as empty text). A change or an end names the loan by it, so that
    // a loan ended and lent again meanwhile, whose row id the new loan may have taken, is
    // never taken for the loan shown.
    struct Row
    {
        QString borrower;
        QString loanDate;
        QString expectedBack;
    };

    // The parts of the catalogue the register reads and writes: the loans and their notes,
    // and of the albums (with their artists' names) those it lists, shows and flags.
    static LayoutParts used();

    // The albums on loan, each with its loan's borrower and dates (the columns of Loans, by
    // their names) and the loan's row id (loanRowColumn), all null for an album without a
    // loan row.
    static RecordSource albumsOnLoanSource();
    static QString loanRowColumn();
    // The conditions on an album's row that it is on loan, and that it is not.
    static QString onLoanCondition();
    static QString notOnLoanCondition();

    // Whether the album has a loan stored.
    [[nodiscard]] Result<bool> hasLoan(qint64 albumId) const;

    // Lends the album: its Loans row, and its Loan flag set. Refused when the album is
    // already on loan or is no longer in the catalogue (one open loan per album).
    [[nodiscard]] Outcome lend(qint64 albumId, const Loan &loan) const;
    // Changes the borrower and the dates of the album's loan, only while it still holds
    // what was read when the edit began (`shown`): RecordChanged when another program wrote
    // to that loan meanwhile, RecordDeleted when it is no longer the album's loan, or when
    // none was shown.
    [[nodiscard]] Outcome change(qint64 albumId, const std::optional<Row> &shown, const Loan &loan) const;
    // Ends the album's loan as the register shows it: its loan notes, its Loans row, and
    // its Loan flag cleared. Nothing changes when the album's loan no longer holds what is
    // shown: RecordChanged when it is still that loan, written to by another program,
    // RecordDeleted when it is another (or, none shown, the album has been lent meanwhile).
    [[nodiscard]] Outcome endLoan(qint64 albumId, const std::optional<Row> &shown) const;

    // Every loan note of the album and one of its loans (the first stored), together, as
    // the album goes; a table an older catalogue lacks counts as nothing to delete.
    [[nodiscard]] Outcome removeLoan(qint64 albumId) const;
    // Every loan of the albums of the set (the rows of Loans alone).
    [[nodiscard]] Outcome removeAllOf(const KeySet &albums) const;

private:
    // Why a change or an end found no loan as shown: the same loan written to meanwhile,
    // or gone.
    Outcome goneOrChanged(qint64 albumId, const Row &shown) const;
    // The notes and the first loan of the album; with `shown`, that loan only while it
    // still holds what is shown.
    Outcome removeLoan(qint64 albumId, const std::optional<Row> &shown) const;

    Database m_db;
};
