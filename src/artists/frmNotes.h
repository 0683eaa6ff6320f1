#pragma once

#include "NoteRules.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"
#include "records/NotesList.h"

#include <QList>

#include <optional>

class DataControl;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The notes of one album, artist or loan, read, added, edited and deleted in a modal
// window. The owner window hands its record over as a value; its notes list follows the
// notes as every window follows what it shows.
class frmNotes : public Form, public NotesWindow
{
    Q_OBJECT

public:
    static constexpr const char *kName = "frmNotes";
    frmNotes();
    ~frmNotes() override;

    DataControl *Data1 = nullptr;

    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdConfirm = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdFirst = nullptr;
    QPushButton *cmdPrevious = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdLast = nullptr;
    QList<QLabel *> Label;
    QLineEdit *txtTitle = nullptr;
    QPlainTextEdit *txtNote = nullptr;
    QFrame *fraData = nullptr;
    QLabel *lblDate = nullptr;
    QLabel *lblUpdated = nullptr;
    ListBox *lstNotes = nullptr;
    QPushButton *cmdClose = nullptr;

    Q_INVOKABLE void MoveFirst();
    Q_INVOKABLE void MovePrevious();
    Q_INVOKABLE void MoveNext();
    Q_INVOKABLE void MoveLast();
    Q_INVOKABLE void AddNewRecord();
    Q_INVOKABLE void EditRecord();
    Q_INVOKABLE void DeleteRecord();
    Q_INVOKABLE void ConfirmUpdate();
    Q_INVOKABLE void CancelUpdate();

    bool isEntering() const { return AddingNote || EditingNote; }
    // The designed size, which the dialog takes when it first opens.
    QSize sizeHint() const override;
    QString ownerTag() const { return NoteOwnerTag; }
    void serveOwner(const NoteOwner &owner, const QVariant &noteId, const QString &line) override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool &cancel) override;
    void catalogChanged(const CatalogChanges &changes) override;

private:
    // Whether the owner's row is still stored (an album, an artist, a loan).
    bool ownerStored() const;
    // The owner's notes read again as stored, on the note shown while it is there.
    void showStoredNotes();
    // Declares what the window follows, once its owner is known.
    void followOwner();
    void buildControls();
    void wireFields();
    void BeginEditMode();
    void EndEditMode();
    void DisableNoteCommands();
    // Edit, Delete and the list while there is a note; none of them while there is none.
    void offerNoteCommands();
    void FillNotesList();
    void setEntryLooks(bool entry);
    void setBrowseButtons(bool enabled);
    void Data1_Reposition();
    void lstNotes_Click();
    bool findTitle(const QString &title);

    // The owner's key: an invalid value when there is none.
    QVariant ownerKey() const { return m_ownerRecord.key; }

    QString NoteOwnerTag;
    std::optional<NoteRules::Owner> m_owner;
    NoteOwner m_ownerRecord;
    bool AddingNote = false;
    bool EditingNote = false;
    bool m_missedChanges = false; // a notice came while an entry was open
};
