#pragma once

#include "NotesList.h"
#include "RecordState.h"
#include "RecordTexts.h"
#include "platform/db/RecordRows.h"
#include "platform/db/Result.h"
#include "platform/db/Rows.h"
#include "platform/forms/Form.h"
#include "platform/forms/Showing.h"
#include "stores/NoteStore.h"

#include <QList>
#include <QSize>
#include <QStringList>
#include <QVariant>

#include <optional>

class DataControl;
class ListBox;
class QAbstractButton;
class RecordWindow;

// What the read of a record found, as its show takes it.
struct RecordRead
{
    RecordState found = RecordState::Empty;
    QVariant id{};
    RowRead row{};
    // What of this program wrote the change the read follows, for a refusal to name who
    // changed a field typed over. Empty: another program, or nothing.
    QString writtenBy{};
    bool ownWrite = false; // this program wrote it (not everything changed elsewhere)
};

// The record a record window shows: a read that asks the window for the record as stored
// now, touching no widget, and a show that writes each bound field (during an entry all but
// the boxes the user typed in, working out which of those clash with what is stored now).
// Both run in every state: on load, on each notice that touches the record's row (or whole
// table), and again while it could not be read. Its notes and what the window shows beside
// it are showings read after it.
class ShownRecord
{
public:
    // Without a data control, the window reads the record (readRecord) and keys it (shownKey).
    struct Declaration
    {
        QString table;
        DataControl *data = nullptr;
        RecordSource rows = {};
        QString idField = QStringLiteral("ID"); // the field of the rows that is the ID
        // The columns that say which record a row is (an album's title and artist): an
        // entry holds their values as shown, for the store to write only over that record.
        // None: the row of the record's ID is the record, whatever it holds.
        QStringList identity = {};
        // Any change to the table may add or take away one of the rows (the albums on loan).
        bool wholeTable = false;
        // The notes of the record shown, listed beside it, empty while none is shown.
        struct Notes
        {
            NoteStore::Owner kind = NoteStore::Owner::Album;
            ListBox *list = nullptr;
            QAbstractButton *button = nullptr; // opens the notes window on the record
            QString namedBy;                   // the column that names the record
            // An add leaves the notes of the record shown as it began listed, greyed (a new
            // loan is chosen while the loan shown stays in view); else the list is empty.
            bool keptWhileAdding = false;
        };
        std::optional<Notes> notes = {};
        // The file the records are kept in (the quiz's own, or the catalogue).
        Form::File file = Form::File::Catalog;
        // The records opened once Form_Load has run, the window centred and shown, saying
        // meanwhile what loads. False: a window served its record once loaded (shown by its
        // opener), whose records open as it declares what it shows then.
        bool opensOnLoad = true;
        QString loading = {};
        // The size (in twips) a window in the main window's area takes once shown, before
        // it is centred and read: the area's frame would otherwise choose it.
        QSize sizeOnceShown = {};
    };

    explicit ShownRecord(RecordWindow &window);

    void declare(Declaration declaration);
    const Declaration &declaration() const { return m_declared; }
    DataControl *data() const { return m_declared.data; }
    RecordRows &rows() { return m_rows; }
    // The showing of the record itself, which what hangs on it is read after.
    Showing &record() { return m_record; }
    // Invalid when there is none (a new record being added has none yet).
    QVariant id() const;
    RecordState state() const;

    void open();
    bool seek(const QVariant &id);
    Outcome move(Outcome (RecordRows::*step)());
    void reread(const QVariant &id, Showing::Telling telling = Showing::Telling::OnChange);
    // After Save was refused: the record shown as stored now, what was typed kept and
    // checked against it from then on; the fields both programs changed, with what is
    // stored there.
    Result<QList<FieldClash>> showRefused();
    void forgetChangesHere() { m_changedHere.clear(); }
    Result<RecordRead> readRow(const QVariant &id);
    // A move the window made itself: a record gone shows one again, what hangs on it read.
    void moved();
    void forgetGone() { m_gone = false; }

    // The declared identity's columns with their values, held as an entry begins.
    const ColumnValues &heldIdentity() const { return m_identity; }
    ColumnValues identityOnShow() const;
    // Held from the row on show, or as the window shows it beside the entry (the record an
    // add hangs on, read with its heading), from when the row is seen to hold it.
    void holdIdentity(const std::optional<ColumnValues> &asShown = std::nullopt);
    void letGoOfIdentity() { m_identity.clear(); }

    // The field of its table the file lacks, and how to add it, where that refused a save.
    QString saveLacks(const DbError &error) const;
    // None where the window declared no notes.
    NotesList *notes() const { return m_notes.get(); }

private:
    Result<RecordRead> read(const CatalogChanges &after);
    void show(const RecordRead &read);
    // During an entry: what the user typed stays; a field typed over whose stored value
    // changed meanwhile is checked against what is stored now once Save was refused, else
    // remembered with who changed it, for a refusal to say.
    QList<FieldClash> showInEntry(const RecordRead &read);
    // While an entry lasts, what is held follows this program's own writes to the record,
    // and another catalogue it opens in the held one's place; another program's writes are
    // what the store is to find, never taken for what was shown, not even once this program
    // has written to the row after them.
    void followIdentity(const CatalogChanges &changes);
    // Where the row holds what is held, the count of others' commits is kept; where it holds
    // another record, that is taken as held only for a write of this program's with no
    // commit of another's since the count kept.
    void readIdentity(bool ownWrite);
    NoteOwner notesOwner() const;

    RecordWindow &m_window;
    Declaration m_declared;
    RecordRows m_rows;
    Showing m_record;
    std::unique_ptr<NotesList> m_notes;
    // The record the next read reads, where not the one on show.
    std::optional<QVariant> m_reading;
    QVariant m_onShow;                        // the record read and shown last, kept through an entry
    RecordState m_found = RecordState::Empty; // what the last read found
    bool m_gone = false;
    QVariant m_retryId; // the record to read again once the catalogue can be read
    // Save was refused: the next show checks what was typed against what is stored now, and
    // keeps what the user and another program both changed.
    std::optional<QList<FieldClash>> m_refused;

    // Fields typed over during this entry whose stored value this program's own work
    // changed, by name: the value it stored, and what did it.
    QHash<QString, FieldClash> m_changedHere;

    ColumnValues m_identity;
    QString m_identityFile; // the catalogue the identity was read from
    // The count of others' commits (Database::othersCommits) at which the row was last seen
    // to hold the identity; none while another program may have changed it since.
    std::optional<qint64> m_identitySeen;
};
