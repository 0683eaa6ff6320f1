#pragma once

#include "LoanRules.h"

#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/RecordCommands.h"
#include "platform/forms/RecordFollower.h"
#include "records/NotesList.h"

#include <QList>
#include <QPushButton>

class DataControl;
class QLabel;
class QLineEdit;

// The loans register: the albums on loan, one at a time, each with its borrower, loan
// date, expected-back date and loan notes; lending an album, changing a loan, ending it,
// finding one.
class frmLoans : public Form, public RecordCommands
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmLoans";
    frmLoans();
    ~frmLoans() override;

    // The albums on loan, and the loan of the album shown.
    DataControl *Data1 = nullptr;
    DataControl *Data2 = nullptr;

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

    // The record commands.
    Q_INVOKABLE void MoveFirst();
    Q_INVOKABLE void MovePrevious();
    Q_INVOKABLE void MoveNext();
    Q_INVOKABLE void MoveLast();
    Q_INVOKABLE void AddNewRecord();
    Q_INVOKABLE void EditRecord();
    Q_INVOKABLE void DeleteRecord();
    Q_INVOKABLE void ConfirmUpdate();
    Q_INVOKABLE void CancelUpdate();
    Q_INVOKABLE void FindRecord();
    Q_INVOKABLE void GetNotes();
    Q_INVOKABLE void ShowNotes();

    bool isAdding() const { return Adding; }
    bool isEditing() const { return Editing; }
    bool calendarOpened() const { return CalendarOpened; }

    // What the main window offers for it on the Data menu and toolbar, and when.
    Commands recordCommands() const override { return Entry | Edit | Moves | Find; }
    State recordState() const override { return stateFrom(cmdDelete, cmdConfirm); }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool &cancel) override;
    void catalogChanged(const CatalogChanges &changes) override;

private:
    // Layout (frmLoans.cpp) and field rules (frmLoansFields.cpp).
    void buildControls();
    void wireFields();
    bool entering() const { return Adding || Editing; }
    bool borrowerMissing();
    void txtOutDate_LostFocus();
    void txtBackDate_LostFocus();
    void openCalendar(const QString &tag);
    bool applyLeave(QLineEdit *field, const LoanRules::DateLeave &leave);
    bool settleDates();

    // Browsing and states.
    void Data1_Reposition();
    void Data2_Reposition();
    NoteOwner noteOwner() const;
    void SetLoanButtons();
    // No loan shown: the album's loan was ended or the album deleted meanwhile.
    void ShowNoLoan();
    // Following the catalogue (frmLoans.cpp): the register's albums on loan are read again
    // around the album shown, a loan being entered keeps what is typed and shows its
    // album's stored title, and a loan gone leaves nothing that acts on it until a move.
    RecordFollower::Window followed();
    std::optional<RecordFollower::State> rereadAlbums(const QVariant &album);
    void showState(RecordFollower::State state);
    void useFollowedFile();
    void EndAddLoan();
    void EndEditLoan();
    void endEntry();
    void beginEntry();
    void setEntryControls(bool entering);
    qint64 shownAlbumId() const;

    // Window-level variables.
    bool Adding = false;
    bool Editing = false;
    QString SavedAlbumID;
    bool CalendarOpened = false;

    RecordFollower m_follower{followed()};
    NotesList *m_notes = nullptr;
};
