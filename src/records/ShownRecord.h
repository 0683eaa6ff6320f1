#pragma once

#include "NotesList.h"
#include "RecordState.h"
#include "platform/db/Result.h"
#include "platform/db/Rows.h"
#include "platform/forms/Form.h"
#include "platform/forms/Showing.h"
#include "stores/NoteStore.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class DataControl;
class Form;
class ListBox;
class QAbstractButton;
class QWidget;

// The record a record window shows: its row (through a data control, or read by the
// window), its notes and what the window shows beside it, each one of the window's
// showings (a read and a show); whether it is shown, gone meanwhile or cannot be read,
// worked out once, on top of the record's own read; and, during an entry, what says which
// record the entry is written over. What it reads and shows it asks of its window (its Side).
class ShownRecord : public QObject, private NotesList::Owner
{
    Q_OBJECT

public:
    // What the record shown asks of its window. The record window implements it; a window
    // overrides the record window's hooks of these names where its records need.
    class Side
    {
    public:
        virtual ~Side() = default;

        virtual bool isEntering() const = 0;
        // Where no data control holds the record: its ID (none: the data control's row's).
        virtual std::optional<QVariant> shownKey() const = 0;
        // The record with that ID read again as the catalogue holds it now and shown (the
        // first when the ID is invalid): shown, gone, or none to show.
        virtual Result<RecordState> readRecord(const QVariant &id) = 0;
        // During an entry, the record read again as stored now: a box the user typed in
        // keeps what was typed, each other one shows what is stored now.
        virtual Outcome followStoredInEntry() = 0;
        // The state shown anew.
        virtual void applyState() = 0;
        // Browsing, the data control moved to another row.
        virtual void dataMoved() = 0;
    };

    // What the window shows, declared once as it is built: a row of `table` (its notes
    // beside it). Where no data control holds the record, the window gives its ID
    // (Side::shownKey) and reads it again itself (Side::readRecord).
    struct Declaration
    {
        QString table;
        // The data control whose current row is the record shown; its moves are the
        // window's moves, and its record set is read again when the row changes elsewhere.
        DataControl *data = nullptr;
        QString idField = QStringLiteral("ID"); // the field of the data control's rows that is the ID
        // The columns of the data control's row that say which record it is (an album's
        // title and artist, as its store names them): an entry holds their values as the
        // window shows them, for the store to write only over that record. None: the row
        // of the record's ID is the record, whatever it holds.
        QStringList identity = {};
        // The rows are a choice of the table's (the albums on loan): any change to the table
        // may add one or take one away, and reads them again.
        bool wholeTable = false;
        // The notes of the record shown, listed beside it: read as each record is shown and
        // with every change to the notes, and empty while none is shown. They hang on the
        // record's ID (or the key the list is given), under the name its column `namedBy`
        // holds (the notes open only on a record shown as stored).
        struct Notes
        {
            NoteStore::Owner kind = NoteStore::Owner::Album;
            ListBox *list = nullptr;
            QAbstractButton *button = nullptr; // opens the notes window on the record
            QString namedBy;                   // the column that names the record
        };
        std::optional<Notes> notes = {};
        // The file the records are kept in, where not the catalogue the windows show (the
        // quiz's own).
        Form::File file = Form::File::Catalog;
        // The record window opens the records once its Form_Load has run, centred, and shows
        // the window, saying meanwhile what loads (none: nothing). False: a window served its
        // record once it has loaded (shown by its opener), whose records are opened as it
        // declares what it shows then.
        bool opensOnLoad = true;
        QString loading = {};
        // The size (in twips) a window standing in the main window takes once it is shown,
        // before it is centred and read: the main window's frame would otherwise choose it.
        // Empty: the window's own size.
        QSize sizeOnceShown = {};
    };

    ShownRecord(Form &window, Side &side, Declaration declaration);
    ~ShownRecord() override;

    const Declaration &declaration() const { return m_declared; }
    DataControl *data() const { return m_declared.data; }
    // The showing of the record itself, which what hangs on it is read after.
    Showing &record() { return *m_record; }
    // The ID of the record on show; invalid when there is none.
    QVariant id() const;
    // What is shown while browsing: a record, none, one gone meanwhile, or what could not
    // be read.
    RecordState state() const;

    // Opens the records as every later read reads them (their file set first): one that
    // cannot be read now is told once, and read again until it can.
    void open();
    // Moves to the record with that ID: true when it is shown.
    bool seek(const QVariant &id);
    // Reads the record with that ID again (the first when invalid) and shows it as the
    // catalogue holds it now, with what hangs on it; a failure is told as `telling` says.
    void reread(const QVariant &id, Showing::Telling telling = Showing::Telling::OnChange);
    // A move the window made itself (a list clicked, a search): a window whose record was
    // gone shows one again, and what hangs on the record is read for it.
    void moved();
    // An entry stored: a window whose record had gone shows one again, as its write is read.
    void forgetGone();
    // Whether the record is being read again (its own moves are part of it), not moved to.
    bool isRereading() const { return m_rereading; }

    // What says which record is shown (the declared identity's columns with their values),
    // held from the row on show as an entry begins; empty when nothing is held.
    const ColumnValues &heldIdentity() const { return m_identity; }
    // The same, of the row on show now (empty without a declared identity or a row).
    ColumnValues identityOnShow() const;
    // Held from the row on show, or as the window shows it beside the entry (`asShown`: the
    // record an add hangs on, read with its heading), from when the row is seen to hold it.
    void holdIdentity(const std::optional<ColumnValues> &asShown = std::nullopt);
    void letGoOfIdentity() { m_identity.clear(); }

    // The notes list emptied (nothing hangs on a record not shown), read again for the
    // record as it stands, and the notes window opened on the record shown.
    void clearNotes();
    void rereadNotes();
    void openNotes();

private:
    // The record read again and its state shown, browsing or entering.
    Outcome refresh();
    // While an entry lasts, what is held follows this program's own writes to the record,
    // and another catalogue it opens in the one held on, as the window would show them;
    // another program's writes (told as everything changed in the same file) are what the
    // store is to find, never taken for what was shown, not even once this program has
    // written to the row after them.
    void followIdentity(const CatalogChanges &changes);
    // What the row of the record's ID holds now, set against what is held: where the row
    // holds it, the count of others' commits is kept; where it holds another record, that
    // is taken as held only for a write of this program's (`ownWrite`) with no commit of
    // another's since the count kept.
    void readIdentity(bool ownWrite);
    NoteOwner notesOwner() const override;
    bool notesMayOpen() const override;

    Form &m_window;
    Side &m_side;
    Declaration m_declared;
    std::unique_ptr<Showing> m_record;
    std::unique_ptr<NotesList> m_notes;
    // The record the next read reads, where not the one on show: asked for by the window,
    // gone meanwhile, or not read because the catalogue could not be.
    std::optional<QVariant> m_reading;
    RecordState m_found = RecordState::Empty; // what the last read found
    bool m_gone = false;
    QVariant m_goneId;  // the record that went, while the window shows none
    QVariant m_retryId; // the record to read again once the catalogue can be read
    bool m_rereading = false;

    ColumnValues m_identity;
    QString m_identityFile; // the catalogue the identity was read from
    // The count of others' commits (Database::othersCommits) at which the row was last seen
    // to hold the identity; none while another program may have changed it since.
    std::optional<qint64> m_identitySeen;
};
