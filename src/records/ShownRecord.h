#pragma once

#include "NotesList.h"
#include "platform/db/Result.h"
#include "platform/db/Rows.h"
#include "platform/forms/Follower.h"
#include "stores/NoteStore.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QVariant>

#include <optional>

class CatalogChanges;
class DataControl;
class ListBox;
class QAbstractButton;
class RecordSide;

// The record a record window shows: its row (through a data control, or read by the
// window), what is read beside it and its notes, kept as the catalogue holds them while
// other windows and other programs write, by one follower. What it reads and shows, and
// what it tells, it asks of its window (RecordSide).
class ShownRecord : public QObject, private Follower::Reader, private NotesList::Owner
{
    Q_OBJECT

public:
    // What the window shows, declared once as it is built: a row of `table`, and the
    // tables read beside it (their changes reach the window's lists and what it shows
    // beside the record). Where no data control holds the record, the window gives its ID
    // (RecordSide::shownKey) and reads it again itself (RecordSide::rereadRecord).
    struct Declaration
    {
        QString table;
        QStringList reads = {};
        // The data control whose current row is the record shown; its moves are the
        // window's moves, and its record set is read again when the row changes elsewhere.
        DataControl *data = nullptr;
        QString idField = QStringLiteral("ID"); // the field of the data control's rows that is the ID
        // The columns of the data control's row that say which record it is (an album's
        // title and artist, as its store names them): an entry holds their values as the
        // window shows them, for the store to write only over that record. None: the row
        // of the record's ID is the record, whatever it holds.
        QStringList identity = {};
        // The notes of the record shown, listed beside it: filled as each record is
        // shown, following every change to the notes, and empty while none is shown. They
        // hang on the key the window gives (RecordSide::notesKey), under the name it gives.
        struct Notes
        {
            NoteStore::Owner kind = NoteStore::Owner::Album;
            ListBox *list = nullptr;
            QAbstractButton *button = nullptr; // opens the notes window on the record
        };
        std::optional<Notes> notes = {};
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

    ShownRecord(QObject *parent, RecordSide &side, Declaration declaration);
    ~ShownRecord() override;

    const Declaration &declaration() const { return m_declared; }
    DataControl *data() const { return m_declared.data; }
    // The ID of the record on show; invalid when there is none.
    QVariant id() const;
    QVariant shownId() const override { return id(); }
    // What is shown while browsing: a record, none, one gone meanwhile, or what could not
    // be read.
    Follower::State state() const;
    Follower &follower() { return *m_follower; }
    const Follower &follower() const { return *m_follower; }

    // Opens the data control on the file the records are kept in (a record without one:
    // reads it) and reads as every later read does.
    Outcome open();
    // Whether the records are rows of the catalogue the notices speak of (not of a file
    // of their own).
    bool inCatalogue() const;
    // Moves to the record with that ID: true when it is shown.
    bool seek(const QVariant &id);
    // Reads the record with that ID again (the first when invalid); a failure is told and
    // shown by the follower.
    void showAgain(const QVariant &id);
    void readAgain(Follower::Telling telling);

    // What says which record is shown (the declared identity's columns with their values),
    // held from the row on show as an entry begins; empty when nothing is held.
    const ColumnValues &heldIdentity() const { return m_identity; }
    // The same, of the row on show now (empty without a declared identity or a row).
    ColumnValues identityOnShow() const;
    // Held from the row on show, or as the window shows it beside the entry (`asShown`: the
    // record an add hangs on, read with its heading), from when the row is seen to hold it.
    void holdIdentity(const std::optional<ColumnValues> &asShown = std::nullopt);
    void letGoOfIdentity() { m_identity.clear(); }
    // While an entry lasts, what is held follows this program's own writes to the record,
    // and another catalogue it opens in the one held on, as the window would show them;
    // another program's writes (told as everything changed in the same file) are what the
    // store is to find, never taken for what was shown, not even once this program has
    // written to the row after them.
    void followIdentity(const CatalogChanges &changes);

    // What hangs on the record just shown, read: the window's own and the notes.
    Outcome showRelated();
    void fillNotes(bool shown);
    Outcome fillNotesNow();
    void clearNotes();
    void openNotes();

private:
    // The record as its follower reads it again and shows it.
    Result<Follower::State> readAgain(const QVariant &shownId) override;
    void showState(Follower::State state) override;
    void tellUnreadable(const DbError &error) override;
    bool entering() const override;
    void changedBeside(const CatalogChanges &changes, bool entering) override;
    NoteOwner notesOwner() const override;
    bool notesMayOpen() const override;

    RecordSide &m_side;
    Declaration m_declared;
    QPointer<NotesList> m_notes; // kept by the notes list it fills, which may go first
    std::optional<Follower> m_follower;
    // What the row of the record's ID holds now, set against what is held: where the row
    // holds it, the count of others' commits is kept; where it holds another record, that
    // is taken as held only for a write of this program's (`ownWrite`) with no commit of
    // another's since the count kept.
    void readIdentity(bool ownWrite);

    ColumnValues m_identity;
    QString m_identityFile; // the catalogue the identity was read from
    // The count of others' commits (Database::othersCommits) at which the row was last seen
    // to hold the identity; none while another program may have changed it since.
    std::optional<qint64> m_identitySeen;
};
