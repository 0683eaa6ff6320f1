#include "LoanStore.h"

#include "NoteStore.h"
#include "StoreRows.h"
#include "Tables.h"

#include "platform/db/DateText.h"
#include "platform/db/Transaction.h"

#include <optional>

namespace {

namespace Col {
const QString Album = QStringLiteral("Album");
const QString Borrower = QStringLiteral("Borrower");
const QString LoanDate = QStringLiteral("LoanDate");
const QString ExpectedBack = QStringLiteral("ExpectedBack");
const QString RowId = QStringLiteral("rowid");
} // namespace Col

// The albums' columns the register reads and writes.
namespace AlbumCol {
const QString ID = QStringLiteral("ID");
const QString Loan = QStringLiteral("Loan");
} // namespace AlbumCol

bool fail(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return false;
}

// The values of a Loans row: the trimmed borrower, the dates as ISO text (NULL when
// empty). A text that is not a whole date is never stored as one.
std::optional<QVariantList> rowValues(const LoanStore::Loan &loan, QString *why)
{
    const auto out = DateText::shortToIso(loan.loanDate.trimmed());
    const auto back = DateText::shortToIso(loan.expectedBack.trimmed());
    if (!out || !back) {
        fail(why, QStringLiteral("\"%1\" is not a date.").arg(!out ? loan.loanDate : loan.expectedBack));
        return std::nullopt;
    }
    auto nullIfEmpty = [](const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    return QVariantList{loan.borrower.trimmed(), nullIfEmpty(*out), nullIfEmpty(*back)};
}

// The loan the register shows: the album's first Loans row.
QString firstLoanOfAlbum()
{
    return QStringLiteral("(SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %1 LIMIT 1)")
        .arg(Col::RowId, Table::Loans, Col::Album);
}

// The album's Loan flag set to `to`, where it stands at `from` (any value when empty).
bool setFlag(const Database &db, qint64 albumId, const QString &to, const QString &from = QString())
{
    QString sql =
        QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4 = ?").arg(Table::Albums, AlbumCol::Loan, to, AlbumCol::ID);
    if (!from.isEmpty())
        sql += QStringLiteral(" AND %1 = %2").arg(AlbumCol::Loan, from);
    return db.exec(sql, {albumId});
}

} // namespace

QString LoanStore::albumsOnLoanSource()
{
    return QStringLiteral("SELECT * FROM %1 WHERE %2").arg(Table::Albums, onLoanCondition());
}

QString LoanStore::loanOfAlbumSource()
{
    return QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(Table::Loans, Col::Album);
}

QString LoanStore::onLoanCondition() { return AlbumCol::Loan + QStringLiteral(" <> 0"); }

QString LoanStore::notOnLoanCondition() { return AlbumCol::Loan + QStringLiteral(" = 0"); }

std::optional<bool> LoanStore::hasLoan(qint64 albumId) const
{
    return m_db.hasRow(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(Table::Loans, Col::Album), {albumId});
}

bool LoanStore::lend(qint64 albumId, const Loan &loan, QString *why) const
{
    const std::optional<QVariantList> values = rowValues(loan, why);
    if (!values)
        return false;
    Transaction tx(m_db);
    if (!tx.isActive())
        return fail(why, m_db.lastError().text);
    if (!setFlag(m_db, albumId, QStringLiteral("1"), QStringLiteral("0")))
        return fail(why, m_db.lastError().text);
    if (m_db.changes() != 1)
        return fail(why, QStringLiteral("The Album is already on loan, or is no longer in this Catalog."));
    if (!m_db.exec(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?)")
                .arg(Table::Loans, StoreRows::list({Col::Album, Col::Borrower, Col::LoanDate, Col::ExpectedBack})),
            QVariantList{albumId} + *values))
        return fail(why, m_db.lastError().text);
    return tx.commit() || fail(why, m_db.lastError().text);
}

bool LoanStore::change(qint64 albumId, const Loan &loan, QString *why) const
{
    const std::optional<QVariantList> values = rowValues(loan, why);
    if (!values)
        return false;
    if (!m_db.exec(
            QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ? WHERE %5 = %6")
                .arg(Table::Loans, Col::Borrower, Col::LoanDate, Col::ExpectedBack, Col::RowId, firstLoanOfAlbum()),
            *values + QVariantList{albumId}))
        return fail(why, m_db.lastError().text);
    return m_db.changes() == 1 || fail(why, QStringLiteral("The Loan Record is no longer in this Catalog."));
}

bool LoanStore::endLoan(qint64 albumId, QString *why) const
{
    Transaction tx(m_db);
    if (!tx.isActive())
        return fail(why, m_db.lastError().text);
    if (!removeLoan(albumId))
        return fail(why, m_db.lastError().text);
    if (!setFlag(m_db, albumId, QStringLiteral("0")))
        return fail(why, m_db.lastError().text);
    return tx.commit() || fail(why, m_db.lastError().text);
}

bool LoanStore::removeLoan(qint64 albumId) const
{
    Transaction tx(m_db);
    if (!tx.isActive())
        return false;
    auto deleted = [this](bool done) { return done || m_db.lastError().number == DbError::TableNotFound; };
    const bool ok =
        deleted(NoteStore(m_db, NoteStore::Owner::Loan).removeAllOf(albumId))
        && deleted(
            m_db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = %3").arg(Table::Loans, Col::RowId, firstLoanOfAlbum()),
                      {albumId}));
    return ok && tx.commit();
}
