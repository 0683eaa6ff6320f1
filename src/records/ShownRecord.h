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

// What the read of a record found, as its show takes it: the record shown, gone meanwhile, or
// none to show; the record read (the one gone, where it went), and its row as stored now.
struct RecordRead
{
    RecordState found = RecordState::Empty;
    QVariant id{};
    RowRead row{};
    // What wrote the change the read follows, where this program's own work said so; who
    // changed a field typed over is named from it. Empty: another program, or nothing.
    QString writtenBy{};
    bool ownWrite = false; // this program wrote it (not everything changed elsewhere)
};

// The record a record window shows: a read and a show like everything a window shows. The
// read asks the window for the record as stored now (by default the row of the record set
// over the window's store, on the file it follows), touching no widget; the show writes each
// field bound to it, but during an entry the boxes the user typed in, works out which of
// those clash with what is stored now, and shows the window's state. The same read and show
// run in every state: on the window's load, on each notice that touches the record's row (or
// whole table), and again while it could not be read. Beside it, its notes and what the
// window shows beside it, each one of the window's showings read after it.
class ShownRecord
{
public:
    // What the window shows, declared once as it is built: a row of `table` (its notes
    // beside it). Where no data control holds the record, the window reads it itself
    // (RecordWindow::readRecord) and gives its ID (RecordWindow::shownKey).
    struct Declaration
    {
        QString table;
        // The data control that shows the record's row, and the rows it is chosen from, as
        // the store that owns them gives them: the window's moves are moves through them.
        DataControl *data = nullptr;
        RecordSource rows = {};
        QString idField = QStringLiteral("ID"); // the field of the rows that is the ID
        // The columns of the row that say which record it is (an album's title and artist,
        // as its store names them): an entry holds their values as the window shows them,
        // for the store to write only over that record. None: the row of the record's ID is
        // the record, whatever it holds.
        QStringList identity = {};
        // The rows are a choice of the table's (the albums on loan): any change to the table
        // may add one or take one away, and reads them again.
        bool wholeTable = false;
        // The notes of the record shown, listed beside it: read as each record is shown and
        // with every change to the notes, and empty while none is shown. They hang on the
        // record's ID, under the name its column `namedBy` holds (the notes open only on a
        // record shown as stored).
        struct Notes
        {
            NoteStore::Owner kind = NoteStore::Owner::Album;
            ListBox *list = nullptr;
            QAbstractButton *button = nullptr; // opens the notes window on the record
            QString namedBy;                   // the column that names the record
            // An add leaves the notes of the record shown as it began listed, greyed (a new
            // loan is chosen from the albums while the loan shown stays in view); else
            // the list is empty while a record is added.
            bool keptWhileAdding = false;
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

    explicit ShownRecord(RecordWindow &window);
    ~ShownRecord();

    // What the window shows from now on: a window served another record later declares it
    // again.
    void declare(Declaration declaration);
    const Declaration &declaration() const { return m_declared; }
    DataControl *data() const { return m_declared.data; }
    // The rows the record is chosen from, as the window's own read reads them.
    RecordRows &rows() { return m_rows; }
    // The showing of the record itself, which what hangs on it is read after.
    Showing &record() { return m_record; }
    // The ID of the record on show; invalid when there is none (a new record being added
    // has none yet).
    QVariant id() const;
    // What is shown while browsing: a record, none, one gone meanwhile, or what could not
    // be read.
    RecordState state() const;

    // Opens the records as every later read reads them: one that cannot be read now is told
    // once, and read again until it can.
    void open();
    // Moves to the record with that ID: true when it is shown.
    bool seek(const QVariant &id);
    // One of the rows' moves, the row it comes to shown; a move that could not read is told.
    Outcome move(Outcome (RecordRows::*step)());
    // Reads the record with that ID again (the first when invalid) and shows it as the
    // catalogue holds it now, with what hangs on it; a failure is told as `telling` says.
    void reread(const QVariant &id, Showing::Telling telling = Showing::Telling::OnChange);
    // During an entry, after Save was refused: the record read again and shown as stored
    // now, what was typed kept and checked against what is stored now from then on; the
    // fields the user and another program both changed, with what is stored there.
    Result<QList<FieldClash>> showRefused();
    // A new entry, or one ended: no field of it was changed by this program meanwhile.
    void forgetChangesHere() { m_changedHere.clear(); }
    // The row of the window's rows with that ID (the first when invalid) as stored now.
    Result<RecordRead> readRow(const QVariant &id);
    // A move the window made itself (a list clicked, a search): a window whose record was
    // gone shows one again, and what hangs on the record is read for it.
    void moved();
    // An entry stored: a window whose record had gone shows one again, as its write is read.
    void forgetGone();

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
    // Why a save of the record was refused, where its file lacks a field of its table: what
    // it lacks and how to add it; empty otherwise.
    QString saveLacks(const DbError &error) const;
    void rereadNotes();
    void openNotes();

private:
    // The record as stored now, read for the notice it follows; and shown.
    Result<RecordRead> read(const CatalogChanges &after);
    void show(const RecordRead &read);
    // During an entry, the record's row as stored now in the fields bound to it: what the
    // user typed stays; a field typed over whose stored value changed meanwhile is one both
    // changed, checked against what is stored now once Save was refused, else remembered
    // with who changed it (this program's own work, as the read says), for a refusal to say.
    QList<FieldClash> showInEntry(const RecordRead &read);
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
    NoteOwner notesOwner() const;
    bool notesMayOpen() const;

    RecordWindow &m_window;
    Declaration m_declared;
    RecordRows m_rows;
    Showing m_record;
    std::unique_ptr<NotesList> m_notes;
    // The record the next read reads, where not the one on show: asked for by the window,
    // gone meanwhile, or not read because the catalogue could not be.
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
