#pragma once

#include "StoreRows.h"

#include "platform/db/Result.h"

#include <QString>

#include <optional>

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

    // The albums on loan, as an updatable record source.
    static QString albumsOnLoanSource();
    // An album's loans, as an updatable record source with the album's ID as its parameter.
    static QString loanOfAlbumSource();
    // The conditions on an album's row that it is on loan, and that it is not.
    static QString onLoanCondition();
    static QString notOnLoanCondition();

    // Whether the album has a loan stored.
    [[nodiscard]] Result<bool> hasLoan(qint64 albumId) const;

    // Lends the album: its Loans row, and its Loan flag set. Refused when the album is
    // already on loan or is no longer in the catalogue (one open loan per album).
    [[nodiscard]] Outcome lend(qint64 albumId, const Loan &loan) const;
    // Changes the borrower and the dates of the album's loan.
    [[nodiscard]] Outcome change(qint64 albumId, const Loan &loan) const;
    // Ends the album's loan: its loan notes, its Loans row, and its Loan flag cleared.
    [[nodiscard]] Outcome endLoan(qint64 albumId) const;

    // Every loan note of the album and one of its loans (the first stored), together; a
    // table an older catalogue lacks counts as nothing to delete.
    [[nodiscard]] Outcome removeLoan(qint64 albumId) const;
    // Every loan of the albums of the set (the rows of Loans alone).
    [[nodiscard]] Outcome removeAllOf(const KeySet &albums) const;

private:
    Database m_db;
};
