// Changing loans: lending an album, changing a loan, saving either, ending a loan, and
// finding one.

#include "frmLoans.h"

#include "platform/db/DateText.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/HandBackDialog.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/WindowRequest.h"
#include "shell/AppState.h"
#include "stores/AlbumStore.h"
#include "stores/LoanStore.h"

#include <QLabel>
#include <QLineEdit>

void frmLoans::FindRecord()
{
    // A search during an entry would move the register under what is typed.
    if (!isEntering())
        chooseInFind(QStringLiteral("LoansViewing"));
}

bool frmLoans::chooseInFind(const QString &tag)
{
    const QString window = QStringLiteral("frmFind");
    // The find window always loads afresh, for this register's list.
    if (Form *stale = Forms::runtime().find(window))
        stale->Unload();
    if (!OpenWithRequest(window, {tag, QVariant()}, true))
        return false;
    // After a choice from the register the find window has unloaded itself; the album to
    // lend, or a cancelled choice of one, it hands back loaded and hidden.
    auto *find = qobject_cast<HandBackDialog *>(Forms::runtime().find(window));
    if (!find)
        return false;
    const bool cancelled = find->wasCancelled();
    const std::optional<qint64> album = find->chosenId();
    find->Unload();
    if (album)
        showAlbumToLend(*album);
    return cancelled;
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
    const LoanStore::Loan loan{txtBorrower->text().trimmed(), txtOutDate->text().trimmed(),
                               txtBackDate->text().trimmed()};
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

Result<RecordWindow::Deleted> frmLoans::removeShown()
{
    // The loan asked about is the one ended: a register read again while the question is
    // open (the loan ended, or the album lent again, by another program) ends no other.
    const qint64 album = shownId().toLongLong();
    const std::optional<LoanStore::Row> asked = LoanStore::rowOf(Data2->recordset());
    if (MsgBox(LoanRules::deleteQuestion(lblAlbum->text(), txtBorrower->text()),
               Vb::Question | Vb::YesNo | Vb::DefaultButton2)
        != Vb::Yes)
        return Deleted::Declined;
    if (const Outcome ended = LoanStore(App().CatalogDatabase).endLoan(album, asked); !ended)
        return ended.error();
    return Deleted::Deleted;
}
