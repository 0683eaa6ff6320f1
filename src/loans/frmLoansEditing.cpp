// Changing loans: lending an album, changing a loan, saving either, ending a loan, and
// finding one.

#include "frmLoans.h"

#include "platform/db/DateText.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/forms/Asked.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"
#include "stores/AlbumStore.h"
#include "stores/LoanStore.h"
#include "stores/Tables.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace {

// The part of a loan's row that the column holds; none for another column.
QString *partOf(LoanStore::Row &row, const QString &column)
{
    if (column == Column::Loans::Borrower)
        return &row.borrower;
    if (column == Column::Loans::LoanDate)
        return &row.loanDate;
    if (column == Column::Loans::ExpectedBack)
        return &row.expectedBack;
    return nullptr;
}

} // namespace

bool frmLoans::chooseAlbumToLend()
{
    bool cancelled = false;
    const auto found = Ask(FindRequest{FindRequest::List::AlbumsToLend}, &cancelled);
    if (found && found->record)
        showAlbumToLend(*found->record);
    return !cancelled;
}

void frmLoans::showAlbumToLend(qint64 albumId)
{
    // An album gone meanwhile, or one that cannot be read now, is not taken.
    const Lookup<AlbumStore::Heading> album = AlbumStore(App().CatalogDatabase).heading(albumId);
    if (!album || !*album)
        return;
    m_albumToLend = albumId;
    lblID->setText(QString::number(albumId));
    lblMedium->setText((*album)->medium.toString());
    lblAlbum->setText((*album)->title.toString());
}

Result<bool> frmLoans::startEntry(Mode mode)
{
    if (mode == Mode::Adding) {
        // The fields come up empty; the notes list keeps its lines, greyed, while the
        // album is chosen.
        for (QLabel *l : {lblID, lblMedium, lblAlbum})
            l->clear();
        m_albumToLend.clear();
        Data2->clearControls();
    }
    // A change names the loan as it was read as the edit began.
    m_editedLoan = mode == Mode::Editing ? LoanStore::rowOf(Data2->recordset()) : std::nullopt;
    return true;
}

QVariant frmLoans::loanAlbum() const { return isAdding() ? m_albumToLend : shownId(); }

Result<bool> frmLoans::checkEntry()
{
    if (!settleDates())
        return false;
    if (Mandatory::isBlank(txtOutDate))
        txtOutDate->setText(DateText::toShort(DateText::today()));
    if (!loanAlbum().isValid()) {
        // No album was chosen: a loan of nothing is never stored.
        MsgBox(QStringLiteral("Please choose the Album to be loaned before saving this Loan Record."),
               Vb::Information | Vb::OKOnly);
        return false;
    }
    return true;
}

Result<RecordWindow::Stored> frmLoans::store(const ColumnValues &)
{
    const qint64 album = loanAlbum().toLongLong();
    LoanStore::Loan loan{txtBorrower->text().trimmed(), txtOutDate->text().trimmed(), txtBackDate->text().trimmed()};
    if (isEditing() && m_editedLoan) {
        // A borrower stored longer than its box shows only its start: left as shown, the
        // whole name stays, never its start in its place.
        const Result<ColumnValues> typed = Data2->collect();
        if (!typed)
            return typed.error();
        const bool typedOver = std::any_of(typed->begin(), typed->end(),
                                           [](const auto &field) { return field.first == Column::Loans::Borrower; });
        if (!typedOver)
            loan.borrower = m_editedLoan->borrower;
    }
    Database &db = App().CatalogDatabase;
    const LoanStore loans(db);
    const Outcome stored = isAdding() ? loans.lend(album, loan) : loans.change(album, m_editedLoan, loan);
    if (stored)
        return Stored{album};
    // The album to lend deleted meanwhile, or the loan being changed ended, is said
    // plainly; a catalogue that cannot be read now is no such thing.
    const Result<bool> held = isAdding() ? AlbumStore(db).isStored(album) : loans.hasLoan(album);
    if (held.ok() && !*held) {
        if (isAdding())
            return ownerGone(QStringLiteral("Album"));
        return DbError::make(DbError::RecordDeleted);
    }
    return stored.error();
}

Result<QList<FieldClash>> frmLoans::showStoredInEntry(StoredNow why)
{
    const Result<QList<FieldClash>> alsoChanged = RecordWindow::showStoredInEntry(why);
    if (!alsoChanged || !isEditing())
        return alsoChanged;
    // Save writes over the loan as the window shows it now: each part left as shown as
    // stored now, which the user has seen; one typed over only while it holds what it
    // showed before the typing, until a refusal has shown it as stored now.
    std::optional<LoanStore::Row> before = std::exchange(m_editedLoan, LoanStore::rowOf(Data2->recordset()));
    if (why == StoredNow::Refused || !before || !m_editedLoan)
        return alsoChanged;
    const Result<ColumnValues> typed = Data2->collect();
    if (!typed) {
        m_editedLoan = before; // a date half typed: every part is written as it was read
        return alsoChanged;
    }
    for (const auto &field : *typed)
        if (QString *part = partOf(*m_editedLoan, field.first))
            *part = *partOf(*before, field.first);
    return alsoChanged;
}
