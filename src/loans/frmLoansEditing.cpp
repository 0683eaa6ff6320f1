// Changing loans: lending an album, changing a loan, saving or cancelling either, ending a
// loan, and finding one.

#include "frmLoans.h"


#include "platform/db/DateText.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "shell/AppState.h"
#include "shell/WindowRoutines.h"
#include "stores/LoanStore.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {


void inform(const QString &text) { MsgBox(text, Vb::Information | Vb::OKOnly); }

void report(const QString &text, const QString &why)
{
    MsgBox(text + u'\n' + why, Vb::Exclamation | Vb::OKOnly);
}

} // namespace

void frmLoans::AddNewRecord()
{
    Adding = true;
    beginEntry();
    lblID->clear();
    lblMedium->clear();
    lblAlbum->clear();
    // The fields come up empty; the notes list keeps its lines, greyed, while the album
    // is chosen.
    Data2->clearControls();
    ReportWindowState(this, true);
    FindRecord();
    txtBorrower->setFocus(Qt::OtherFocusReason);
}

void frmLoans::EditRecord()
{
    Editing = true;
    beginEntry();
    ReportWindowState(this, true);
}

void frmLoans::FindRecord()
{
    const QString window = QStringLiteral("frmFind");
    // The find window always loads afresh, for this register's list.
    if (Form *stale = Forms::runtime().find(window))
        stale->Unload();
    if (!OpenSharedWindow(window, Adding ? QStringLiteral("LoansAdding") : QStringLiteral("LoansViewing"), true))
        return;
    // After a choice the find window has unloaded itself; a cancelled album choice leaves
    // it loaded and hidden, with "Cancelled" on its cancel button.
    Form *find = Forms::runtime().find(window);
    if (!find)
        return;
    auto *cancel = find->findChild<QPushButton *>(QStringLiteral("cmdCancel"));
    const bool cancelled = cancel && cancel->text() == QLatin1String("Cancelled");
    find->Unload();
    if (cancelled && Adding)
        CancelUpdate();
}

void frmLoans::ConfirmUpdate()
{
    if (!entering())
        return;
    if (borrowerMissing() || !settleDates())
        return;
    if (txtOutDate->text().trimmed().isEmpty())
        txtOutDate->setText(DateText::toShort(DateText::today()));
    const qint64 album = shownAlbumId();
    if (album < 0) {
        // No album was chosen: a loan of nothing is never stored.
        inform(QStringLiteral("Please choose the Album to be loaned before saving this Loan Record."));
        return;
    }
    const LoanStore::Loan loan{txtBorrower->text().trimmed(), txtOutDate->text().trimmed(),
                               txtBackDate->text().trimmed()};
    QString why;
    const LoanStore loans(App().CatalogDatabase);
    const bool saved = Adding ? loans.lend(album, loan, &why) : loans.change(album, loan, &why);
    if (!saved) {
        // Nothing was written; the loan stays open to be mended or cancelled.
        report(QStringLiteral("This Loan Record could not be saved."), why);
        return;
    }
    if (Adding) {
        // The register now holds the album: the new loan is where the user left off.
        if (SavedAlbumID.isEmpty())
            SavedAlbumID = QString::number(album);
        Adding = false;
        followOwnWrite();
        EndAddLoan();
    } else {
        Editing = false;
        followOwnWrite();
        EndEditLoan();
    }
    cmdAdd->setFocus(Qt::OtherFocusReason);
}

void frmLoans::CancelUpdate()
{
    if (!entering())
        return;
    const bool adding = Adding;
    Data2->Refresh();
    Data1->Refresh();
    adding ? EndAddLoan() : EndEditLoan();
    Adding = false;
    Editing = false;
    inform(adding ? QStringLiteral("Loan Record has NOT been added!")
                  : QStringLiteral("Loan Record has NOT been edited!"));
    cmdAdd->setFocus(Qt::OtherFocusReason);
}

void frmLoans::DeleteRecord()
{
    const qint64 album = shownAlbumId();
    if (album < 0)
        return;
    if (MsgBox(LoanRules::deleteQuestion(lblAlbum->text(), txtBorrower->text()),
               Vb::Question | Vb::YesNo | Vb::DefaultButton2)
        != Vb::Yes)
        return;
    QString why;
    if (!LoanStore(App().CatalogDatabase).endLoan(album, &why)) {
        report(QStringLiteral("The Loan Record could not be deleted."), why);
        return;
    }
    // The loan ended leaves the register: with none shown, the notice brings back its first
    // loan, or shows that none is left.
    lblID->clear();
    followOwnWrite();
}
