#include "LoanStore.h"

#include "AlbumStore.h"
#include "LayoutStore.h"
#include "NoteStore.h"
#include "StoreRows.h"
#include "Tables.h"

#include "platform/db/DateText.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <optional>

namespace {

namespace Col = Column::Loans;

// A refusal of the register's own, in its words.
DbError refusal(const QString &reason) { return DbError{DbError::General, reason}; }

// The values of a Loans row: the trimmed borrower, the dates as ISO text (NULL when
// empty). A text that is not a whole date is never stored as one.
Result<QVariantList> rowValues(const LoanStore::Loan &loan)
{
    const auto out = DateText::shortToIso(loan.loanDate.trimmed());
    const auto back = DateText::shortToIso(loan.expectedBack.trimmed());
    if (!out || !back)
        return refusal(QStringLiteral("\"%1\" is not a date.").arg(!out ? loan.loanDate : loan.expectedBack));
    auto nullIfEmpty = [](const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    return QVariantList{loan.borrower.trimmed(), nullIfEmpty(*out), nullIfEmpty(*back)};
}

// The loan the register shows: the album's first Loans row; its column `column` (its row
// id by default), of the album `album` names (a bound value by default).
QString firstLoanOfAlbum(const QString &album = QStringLiteral("?"), const QString &column = Column::Rowid)
{
    return QStringLiteral("(SELECT %1 FROM %2 WHERE %3 = %4 ORDER BY %5 LIMIT 1)")
        .arg(column, Table::Loans, Col::Album, album, Column::Rowid);
}

// The loan shown, or the album's loan, is no longer the one the register showed.
DbError loanGone()
{
    return DbError{DbError::RecordDeleted, QStringLiteral("The Loan Record is no longer in this Catalog.")};
}

// " AND ..." : the loan row still holds what was read of it.
QString stillHolds(const LoanStore::Row &shown, QVariantList *params)
{
    return StoreRows::stillShows(
        {{Col::Borrower, shown.borrower}, {Col::LoanDate, shown.loanDate}, {Col::ExpectedBack, shown.expectedBack}},
        params);
}

} // namespace

LayoutParts LoanStore::used()
{
    namespace A = Column::Albums;
    LayoutParts used;
    used.tables = {&Table::Loans, &Table::LoanNotes};
    for (const Schema::Column *column : {&A::ID, &A::Title, &A::Artist, &A::ArtistID, &A::Medium, &A::Loan})
        used.columns << LayoutParts::Column{&Table::Albums, column};
    for (const Schema::Column *column : {&Column::Artists::ID, &Column::Artists::Artist})
        used.columns << LayoutParts::Column{&Table::Artists, column};
    return used;
}

RecordSource LoanStore::albumsOnLoanSource()
{
    // The loan's columns are read beside the album's, each from the album's first loan row:
    // the rows stay the albums' own, moved through in their row-id order.
    const QString album = Table::Albums + u'.' + Column::Albums::ID;
    QStringList columns{QStringLiteral("*")};
    for (const QString &column : {Col::Borrower.name(), Col::LoanDate.name(), Col::ExpectedBack.name()})
        columns << firstLoanOfAlbum(album, column) + QStringLiteral(" AS ") + column;
    columns << firstLoanOfAlbum(album) + QStringLiteral(" AS ") + loanRowColumn();
    return {.table = Table::Albums, .where = onLoanCondition(), .columns = columns.join(QStringLiteral(", "))};
}

QString LoanStore::loanRowColumn() { return QStringLiteral("LoanRow"); }

QString LoanStore::onLoanCondition() { return AlbumStore::lentCondition(true); }

QString LoanStore::notOnLoanCondition() { return AlbumStore::lentCondition(false); }

Result<bool> LoanStore::hasLoan(qint64 albumId) const
{
    return StoreRows::exists(m_db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(Table::Loans, Col::Album),
                             {albumId});
}

Outcome LoanStore::lend(qint64 albumId, const Loan &loan) const
{
    const Result<QVariantList> values = rowValues(loan);
    if (!values)
        return values.error();
    Transaction tx(m_db);
    if (const Outcome open = tx.opened(); !open)
        return open;
    const Result<bool> lent = AlbumStore(m_db).markLent(albumId);
    if (!lent.ok())
        return lent.error();
    if (!*lent)
        return refusal(QStringLiteral("The Album is already on loan, or is no longer in this Catalog."));
    if (const Outcome added = StoreRows::run(
            m_db,
            QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?)")
                .arg(Table::Loans, StoreRows::list({Col::Album, Col::Borrower, Col::LoanDate, Col::ExpectedBack})),
            QVariantList{albumId} + *values);
        !added)
        return added;
    return tx.commit();
}

Outcome LoanStore::change(qint64 albumId, const std::optional<Row> &shown, const Loan &loan) const
{
    const Result<QVariantList> values = rowValues(loan);
    if (!values)
        return values.error();
    if (!shown)
        return loanGone();
    QVariantList params = *values + QVariantList{albumId};
    const QString sql = QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ? WHERE %5 = %6")
                            .arg(Table::Loans, Col::Borrower, Col::LoanDate, Col::ExpectedBack, Column::Rowid,
                                 firstLoanOfAlbum())
                        + stillHolds(*shown, &params);
    const Outcome changed = StoreRows::runOnShown(m_db, sql, params);
    if (!changed && changed.error().number == DbError::RecordDeleted)
        return goneOrChanged(albumId, *shown);
    return changed;
}

Outcome LoanStore::goneOrChanged(qint64 albumId, const Row &shown) const
{
    // A loan is who borrowed the album and when: the album's loan still to the borrower
    // shown, or still lent on the day shown, is that lending, written to by another
    // program (its borrower renamed, its dates moved); a loan to another borrower on
    // another day is another lending, and the one shown has ended.
    QVariantList params{albumId, shown.borrower, shown.loanDate};
    const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = %3 AND (IFNULL(%4, '') = ? COLLATE BINARY "
                                       "OR IFNULL(%5, '') = ? COLLATE BINARY)")
                            .arg(Table::Loans, Column::Rowid, firstLoanOfAlbum(), Col::Borrower, Col::LoanDate);
    return StoreRows::goneOrChanged(m_db, sql, params, loanGone());
}

Outcome LoanStore::endLoan(qint64 albumId, const std::optional<Row> &shown) const
{
    // What it reads decides what it deletes: the file is held from the start.
    Transaction tx(m_db, Transaction::Lock::AtStart);
    if (const Outcome open = tx.opened(); !open)
        return open;
    if (!shown) {
        // An album shown lent without its loan row: a loan stored for it meanwhile is not
        // the register's to end unseen.
        const Result<bool> lent = hasLoan(albumId);
        if (!lent.ok())
            return lent.error();
        if (*lent)
            return loanGone();
    }
    if (const Outcome removed = removeLoan(albumId, shown); !removed)
        return removed;
    if (const Outcome returned = AlbumStore(m_db).markReturned(albumId); !returned)
        return returned;
    return tx.commit();
}

Outcome LoanStore::removeLoan(qint64 albumId) const { return removeLoan(albumId, std::nullopt); }

Outcome LoanStore::removeLoan(qint64 albumId, const std::optional<Row> &shown) const
{
    Transaction tx(m_db);
    if (const Outcome open = tx.opened(); !open)
        return open;
    if (const Outcome notes = NoteStore(m_db, NoteStore::Owner::Loan).removeAllOf(AlbumStore::one(albumId)); !notes)
        return notes;
    QVariantList params{albumId};
    const QString sql =
        QStringLiteral("DELETE FROM %1 WHERE %2 = %3").arg(Table::Loans, Column::Rowid, firstLoanOfAlbum());
    if (shown) {
        if (const Outcome loan = StoreRows::runOnShown(m_db, sql + stillHolds(*shown, &params), params); !loan)
            return loan.error().number == DbError::RecordDeleted ? goneOrChanged(albumId, *shown) : loan;
    } else if (const Outcome loan = StoreRows::run(m_db, sql, params);
               !loan && loan.error().number != DbError::TableNotFound) {
        return loan;
    }
    return tx.commit();
}

Outcome LoanStore::removeAllOf(const KeySet &albums) const
{
    return StoreRows::removeIn(m_db, Table::Loans, Col::Album, albums);
}
