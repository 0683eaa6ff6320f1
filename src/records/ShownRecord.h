#pragma once

#include "NotesList.h"
#include "platform/db/Result.h"
#include "platform/db/Rows.h"
#include "platform/forms/Follower.h"
#include "stores/NoteStore.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class CatalogChanges;
class DataControl;
class ListBox;
class QAbstractButton;

// The record a record window shows: its row (through a data control, or read by the
// window), what is read beside it and its notes, kept as the catalogue holds them while
// other windows and other programs write, by one follower. What it reads and shows, and
// what it tells, it asks of its window (its Side).
class ShownRecord : public QObject, private Follower::Reader, private NotesList::Owner
{
    Q_OBJECT

public:
    // What the record shown asks of its window: how the record is read and shown, and what
    // is shown beside it. The record window implements it; a window overrides the record
    // window's hooks of these names where its records need.
    class Side
    {
    public:
        virtual ~Side() = default;

        virtual bool isEntering() const = 0;
        // Where no data control holds the record: its ID (none: the data control's row's).
        virtual std::optional<QVariant> shownKey() const = 0;
        // The record with that ID read again as the catalogue holds it now, and what it shows.
        virtual Result<Follower::State> readRecord(const QVariant &id) = 0;
        // What the window shows beside the record just shown; the engine's error when it
        // could not be read.
        virtual Outcome readRelated() = 0;
        // The state shown anew.
        virtual void applyState() = 0;
        // While entering, a notice reached the window: the lists the entry chooses from
        // follow it, and each field of a record edited that the user left as shown shows
        // what is stored now (what was typed stays, checked at Save against what it showed
        // before).
        virtual void listsChanged(const CatalogChanges &changes) = 0;
        virtual void followStoredInEntry() = 0;
        virtual void tellUnreadable(const DbError &error) const = 0;
        // Browsing, the data control moved to another row.
        virtual void dataMoved() = 0;
        // The file the records are kept in, where not the catalogue the windows show (the
        // quiz's own); none: the catalogue.
        virtual std::optional<QString> recordsFile() const = 0;
        // The key the notes of the record shown hang on, and the name the notes window's
        // caption gives their owner.
        virtual QVariant notesKey() const = 0;
        virtual QString notesOwnerName() const = 0;
    };

    // What the window reads beside its record, one row each: a table; the row of it that
    // ties it to the record shown (the album's artist), none for any row; and the reader
    // that reads it again and shows it, none for the record read again whole (everything
    // beside it with it). A notice that touches a row's rows calls its reader, in the order
    // declared. Browsing, a read that fails reads the record again, which tells the user
    // and shows that the window cannot read when it still cannot; the record read again
    // whole ends the rows. While an entry lasts, only the rows read then are read, and what
    // cannot be read then stays as it is shown: Save finds out for itself.
    struct Beside
    {
        enum class When { Browsing, Entering, Always };
        QString table;
        std::function<std::optional<qint64>()> key = {};
        std::function<Outcome()> read = {};
        When when = When::Browsing;
    };

    // What the window shows, declared once as it is built: a row of `table`, and what is
    // read beside it (its changes reach what the window shows beside the record; the
    // notes and the lists an entry chooses from follow their own tables). Where no data
    // control holds the record, the window gives its ID (Side::shownKey) and reads it again
    // itself (Side::readRecord).
    struct Declaration
    {
        QString table;
        QList<Beside> beside = {};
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
        // hang on the key the window gives (Side::notesKey), under the name it gives.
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

    ShownRecord(Side &side, Declaration declaration);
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
    // The tables read beside the record, whose notices reach the window: the rows', and the
    // notes'. A row of the record's own table tied to the record shown is reached through
    // the record's follower.
    QStringList besideTables() const;
    // Moves to the record with that ID: true when it is shown.
    bool seek(const QVariant &id);
    // Rereads the record with that ID (the first when invalid); a failure is told (as
    // `telling` says) and shown by the follower.
    void reread(const QVariant &id, Follower::Telling telling = Follower::Telling::OnChange);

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
    Outcome readRelated();
    void fillNotes(bool shown);
    Outcome fillNotesNow();
    void clearNotes();
    void openNotes();

private:
    // The record as its follower reads it again and shows it.
    Result<Follower::State> readFollowed(const QVariant &shownId) override;
    void showState(Follower::State state) override;
    void tellUnreadable(const DbError &error) override;
    bool entering() const override;
    void changedBeside(const CatalogChanges &changes, bool entering) override;
    // Calls the reader of each row the notice touches; false when the record was read again
    // (whole, or after a read that failed).
    bool readBeside(const CatalogChanges &changes, bool entering);
    NoteOwner notesOwner() const override;
    bool notesMayOpen() const override;

    Side &m_side;
    Declaration m_declared;
    std::optional<NotesList> m_notes;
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
