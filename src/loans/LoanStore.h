#pragma once

#include <QString>

class Database;

// The writes of the loans register. Each is one transaction: a loan and its album's Loan
// flag are written together or not at all, and a failure leaves the catalogue as it was
// and says why.
namespace LoanStore {

// A loan as the register's fields hold it: dates day first ("dd/MM/yyyy"), or empty.
struct Loan
{
    QString borrower;
    QString loanDate;
    QString expectedBack;
};

// Lends the album: its Loans row, and its Loan flag set. Refused when the album is
// already on loan or is no longer in the catalogue (one open loan per album).
bool lend(const Database &db, qint64 albumId, const Loan &loan, QString *why);

// Changes the borrower and the dates of the album's loan.
bool change(const Database &db, qint64 albumId, const Loan &loan, QString *why);

// Ends the album's loan: its loan notes, its Loans row, and its Loan flag cleared.
bool endLoan(const Database &db, qint64 albumId, QString *why);

} // namespace LoanStore
