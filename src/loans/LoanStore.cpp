/*
 * Writes the loans register to the catalogue. It first turns the fields' day-first dates into ISO
 * text and refuses any that are not whole dates, before touching the database. lend and endLoan
 * keep the album's Loan flag and its Loans rows in step inside one Transaction; change rewrites
 * the shown loan with one statement. Every failure returns false and, when why is given, fills in
 * the reason.
 */
#include "LoanStore.h"

#include "platform/db/DateText.h"
#include "platform/db/Transaction.h"
#include "shell/CascadeDeletes.h"

#include <optional>

namespace LoanStore {

namespace {

bool fail(QString *why, const QString &reason)
{
    // A null why is allowed. Returning false lets callers write return fail(...) or commit() ||
    // fail(...).
    if (why)
        *why = reason;
    return false;
}

// The values of a Loans row: the trimmed borrower, the dates as ISO text (NULL when
// empty). A text that is not a whole date is never stored as one.
std::optional<QVariantList> rowValues(const Loan &loan, QString *why)
{
    const auto out = DateText::shortToIso(loan.loanDate.trimmed());
    const auto back = DateText::shortToIso(loan.expectedBack.trimmed());
    if (!out || !back) {
        fail(why, QStringLiteral("\"%1\" is not a date.").arg(!out ? loan.loanDate : loan.expectedBack));
        return std::nullopt;
    }
    auto nullIfEmpty = [](const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    // The order matches the placeholders after Album in the INSERT and before it in the UPDATE.
    return QVariantList{loan.borrower.trimmed(), nullIfEmpty(*out), nullIfEmpty(*back)};
}

} // namespace

bool lend(const Database &db, qint64 albumId, const Loan &loan, QString *why)
{
    const std::optional<QVariantList> values = rowValues(loan, why);
    if (!values)
        return false;
    Transaction tx(db);
    if (!tx.isActive())
        return fail(why, db.lastError().text);
    // The flag is set first and only from 0, so a second lend of the same album changes no row and
    // adds no second Loans row. Returning before commit leaves nothing of it committed.
    if (!db.exec(QStringLiteral("UPDATE Albums SET Loan = 1 WHERE ID = ? AND Loan = 0"), {albumId}))
        return fail(why, db.lastError().text);
    if (db.changes() != 1)
        return fail(why, QStringLiteral("The Album is already on loan, or is no longer in this Catalog."));
    if (!db.exec(QStringLiteral("INSERT INTO Loans (Album, Borrower, LoanDate, ExpectedBack) VALUES (?, ?, ?, ?)"),
                 QVariantList{albumId} + *values))
        return fail(why, db.lastError().text);
    return tx.commit() || fail(why, db.lastError().text);
}

bool change(const Database &db, qint64 albumId, const Loan &loan, QString *why)
{
    const std::optional<QVariantList> values = rowValues(loan, why);
    if (!values)
        return false;
    // The loan the register shows: the album's first Loans row.
    if (!db.exec(QStringLiteral("UPDATE Loans SET Borrower = ?, LoanDate = ?, ExpectedBack = ? "
                                "WHERE rowid = (SELECT rowid FROM Loans WHERE Album = ? ORDER BY rowid LIMIT 1)"),
                 *values + QVariantList{albumId}))
        return fail(why, db.lastError().text);
    return db.changes() == 1 || fail(why, QStringLiteral("The Loan Record is no longer in this Catalog."));
}

bool endLoan(const Database &db, qint64 albumId, QString *why)
{
    Transaction tx(db);
    if (!tx.isActive())
        return fail(why, db.lastError().text);
    Database handle = db;
    if (!DeleteAlbumLoans(handle, albumId))
        return fail(why, db.lastError().text);
    // The flag is cleared with no condition on its value, after the album's loans are deleted in
    // the same transaction.
    if (!db.exec(QStringLiteral("UPDATE Albums SET Loan = 0 WHERE ID = ?"), {albumId}))
        return fail(why, db.lastError().text);
    return tx.commit() || fail(why, db.lastError().text);
}

} // namespace LoanStore
