#pragma once

#include "LoanRules.h"

#include "platform/db/DbError.h"
#include "platform/forms/ListBox.h"
#include "records/NotesList.h"
#include "records/RecordWindow.h"
#include "stores/LoanStore.h"
#include "stores/StoreRows.h"
#include "stores/Tables.h"

#include <QList>
#include <QPushButton>

class DataControl;
class QLabel;
class QLineEdit;

// The window as the Data Entry menu opens it: as it is, the one open brought forward.
struct LoansRequest
{
    static constexpr const char *kWindow = "frmLoans";
};

// The loans register: the albums on loan, one at a time, each with its borrower, loan
// date, expected-back date and loan notes; lending an album, changing a loan, ending it,
// finding one.
class frmLoans : public RecordWindow
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmLoans";
    frmLoans();
    ~frmLoans() override;

    // The albums on loan, whose row (the album's loan read with it) is the record shown.
    DataControl *Data1 = nullptr;

    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdConfirm = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdFind = nullptr;
    QPushButton *cmdNotes = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdFirst = nullptr;
    QPushButton *cmdPrevious = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdLast = nullptr;
    QLabel *lblID = nullptr;
    QLabel *lblMedium = nullptr;
    QLabel *lblAlbum = nullptr;
    QLineEdit *txtBorrower = nullptr;
    QLineEdit *txtOutDate = nullptr;
    QLineEdit *txtBackDate = nullptr;
    ListBox *lstNotes = nullptr;
    QList<QLabel *> Label;

    bool calendarOpened() const { return CalendarOpened; }

protected:
    void Form_Load() override;
    Result<bool> startEntry(Mode mode) override;
    Result<bool> checkEntry() override;
    // The loan is written through the loans store, over the loan as the window shows it.
    Result<Stored> store(const ColumnValues &typed) override;
    void stateApplied() override;
    // The album shown, with its loan read with it. During an edit, an album whose loan row
    // has gone (ended by another program, the album still marked lent) is the loan gone.
    Result<RecordRead> readRecord(const QVariant &id) override;
    // A field or a table the register uses that the catalogue lacks is named, with the way
    // to add it.
    void tellUnreadable(const DbError &error) const override;

private:
    // A loan date's calendar refuses a date after today and an expected back date before
    // the loan date; browsing, a loan date answers no double-click.
    void openLoanCalendar(QLineEdit *field, QWidget *next);
    // The controls beside the field table and the dates' rules.
    void buildControls();
    void wireFields();
    void txtOutDate_LostFocus();
    void txtBackDate_LostFocus();
    bool applyLeave(QLineEdit *field, const LoanRules::DateLeave &leave);
    bool settleDates();

    // The loan of the album shown, as read with it; none without one.
    std::optional<LoanStore::Row> loanShown() const;
    // The loan an edit writes over, as the window shows it: each part the user left as
    // shown as stored now, which the user has seen; one typed over as it showed before the
    // typing (once a refusal has shown it as stored now, as stored then). None without one.
    std::optional<LoanStore::Row> editedLoan() const;
    // Adding: the album to lend, chosen in the find window. False when the user cancelled
    // the choice; a find window that did not come up, or went by itself, leaves the add
    // without an album.
    bool chooseAlbumToLend();
    // The album to lend is chosen first, in the find window, which answers it.
    bool chooseOwner() override { return chooseAlbumToLend(); }
    // The album whose loan an entry stores: the one chosen to lend, or the one shown.
    QVariant loanAlbum() const;
    std::optional<qint64> lentAlbum() const;
    // That album's title, as stored now, heads the loan (none: the album is gone, and the
    // title shown stays).
    Lookup<QString> readLentTitle() const;
    void showLentTitle(const std::optional<QString> &title);
    // The loan Delete asks about: the album shown, and its loan as read (none: none is).
    struct AskedLoan
    {
        qint64 album;
        std::optional<LoanStore::Row> loan;
    };
    // The album chosen to lend, kept and shown.
    void showAlbumToLend(qint64 albumId);
    std::optional<AskedLoan> loanAsked() const;
    QString deleteQuestion(const AskedLoan &asked) const;
    Removed endLoan(const AskedLoan &asked);

    bool CalendarOpened = false;
    QVariant m_albumToLend; // adding: the album chosen to lend; invalid until one is
    // The title of the album lent, as stored now, over the loan (the album chosen, during
    // an add): a change to that album's row reads it again.
    Showing m_lentTitle{*this, [this] { return readLentTitle(); },
                        [this](const std::optional<QString> &title) { showLentTitle(title); },
                        beside(Showing::Row{Table::Albums, [this] { return lentAlbum(); }})};
};
