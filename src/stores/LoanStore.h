#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <optional>

// The loans register (Loans) and the albums' Loan flag that says an album is lent. Each
// write is one transaction: a loan and its album's flag are written together or not at
// all, and a failure leaves the catalogue as it was and says why.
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
    [[nodiscard]] std::optional<bool> hasLoan(qint64 albumId) const;

    // Lends the album: its Loans row, and its Loan flag set. Refused when the album is
    // already on loan or is no longer in the catalogue (one open loan per album).
    [[nodiscard]] bool lend(qint64 albumId, const Loan &loan, QString *why) const;
    // Changes the borrower and the dates of the album's loan.
    [[nodiscard]] bool change(qint64 albumId, const Loan &loan, QString *why) const;
    // Ends the album's loan: its loan notes, its Loans row, and its Loan flag cleared.
    [[nodiscard]] bool endLoan(qint64 albumId, QString *why) const;

    // Every loan note of the album and one of its loans (the first stored), together; a
    // table an older catalogue lacks counts as nothing to delete.
    [[nodiscard]] bool removeLoan(qint64 albumId) const;

private:
    Database m_db;
};
