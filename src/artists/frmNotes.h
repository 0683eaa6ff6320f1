#pragma once

#include "NoteRules.h"
#include "platform/forms/Asked.h"
#include "platform/forms/ListBox.h"
#include "records/NotesList.h"
#include "records/RecordWindow.h"

#include <QList>

#include <optional>

class DataControl;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The notes of one album, artist or loan, read, added, edited and deleted in a modal
// window. The owner window hands its record over as a value; the record this window
// follows is that owner, whose notes it shows, and an owner deleted meanwhile is its
// record gone. It reports nothing to the main window: only its own buttons command it.
class frmNotes : public RecordWindow, public Serves<NotesRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = NotesRequest::kWindow;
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
    // The designed size, which the dialog takes when it first opens.
    QSize sizeHint() const override;
    // Served before it loads, the owner is shown once the window has loaded.
    void serve(const NotesRequest &request) override;
    void serveOwner(const NoteOwner &owner, const QVariant &noteId, const QString &line);

protected:
    void Form_Load() override;
    void afterLoad() override;
    void Form_Resize() override;

    // A note is added only to an owner that is there (the note shown may have gone): never
    // a note that no list shows.
    bool canAdd() const override { return shownState() == RecordState::Shown || m_goneNote.isValid(); }
    Result<bool> startEntry(Mode mode) override;
    Result<Stored> store(const ColumnValues &typed) override;
    void stateApplied() override;

private:
    void buildControls();
    void wireFields();
    // The record followed: the owner's row (a loan's, which has no ID, is its album's),
    // with its notes read beside it; a loan ends with its row of Loans.
    void declareOwner();
    // The owner's notes read again as stored, on the note shown (on the first when `owner`
    // is invalid), and that note's row; an owner gone shows none, and a note deleted
    // elsewhere shows gone. The note being edited, gone meanwhile, leaves what is shown as
    // it is.
    Result<RecordRead> readRecord(const QVariant &owner) override;
    // The note on show as stored when it was read; none when none is shown.
    std::optional<NoteStore::Shown> shownNote() const;
    // The note being edited as Save finds it stored, part by part: as shown now, or (a part
    // typed over) as it showed before the typing (as stored now, once a refusal showed it).
    std::optional<NoteStore::Shown> editedAsFound() const;
    QString deleteQuestion(const NoteStore::Shown &asked) const;
    Removed removeNote(const NoteStore::Shown &asked);
    void deleteAnswered(Answer answer);
    // Whether the owner's row is still stored (an album, an artist, a loan).
    Result<bool> ownerStored() const;
    // Shows the note with that row id: whether it is listed (one that cannot be read is
    // told, and the window reads again).
    bool showNote(const QVariant &rowId);
    // The owner's notes moved to the first whose column holds the value, and that note
    // shown as stored now: whether there was one (none: the note shown stays).
    Result<bool> moveTo(const QString &column, const QVariant &value,
                        Recordset::Compare compare = Recordset::Compare::AsStored);
    // The owner's notes as stored now, listed.
    Result<QList<NoteStore::Line>> readNotes() const;
    void showNotes(const QList<NoteStore::Line> &notes);
    void lstNotes_Click();
    // The list's current line back on the note shown.
    void listShownNote();
    bool findTitle(const QString &title);

    // The owner's key: an invalid value when there is none.
    QVariant ownerKey() const { return m_ownerRecord.key; }
    std::optional<QVariant> shownKey() const override { return ownerKey(); }

    std::optional<NoteRules::Owner> m_owner;
    NoteOwner m_ownerRecord;
    std::optional<NotesRequest> m_served; // served before it loaded
    bool m_showLast = false;              // a note was saved: the next read shows the last
    QVariant m_goneNote;                  // the row id of the note shown gone, while it is
    std::optional<qint64> m_othersSeen;   // others' commits counted at the last read
    // The owner's notes, listed beside the note shown.
    Showing m_notesList{*this, [this] { return readNotes(); },
                        [this](const QList<NoteStore::Line> &notes) { showNotes(notes); }, beside()};
};
