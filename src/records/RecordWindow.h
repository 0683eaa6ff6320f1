#pragma once

#include "RecordTexts.h"
#include "platform/db/Result.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/forms/Form.h"
#include "platform/forms/RecordCommands.h"
#include "platform/forms/RecordFollower.h"
#include "stores/NoteStore.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

class DataControl;
class ListBox;
class NotesList;
class QAbstractButton;

// The machine every record window runs on: one record at a time, browsed, added, edited,
// saved, cancelled and deleted the same way whichever window it is and whichever route
// asks (its button, the main window's Data menu or toolbar, a key).
//
//   - One mode: browsing, adding or editing, joined with what the follower says of the
//     record on show (shown, gone because another window or program deleted it, none,
//     or not readable now: the window says so and reads again until it can).
//   - The window's controls declared once in groups; one place applies a state to all of
//     them, and tells the main window's menus and toolbar.
//   - The guards: no move, Add, Edit or Delete during an entry, and no Edit or Delete of
//     a record that is not on show.
//   - The focus: an entry starts in its first field, and ends on the first command on.
//   - The record to come back to after Save or Cancel, kept by its ID.
//   - The messages, from the window's noun; a record gone at Save is said plainly, and a
//     catalogue that cannot be read is told once, by the base, never by a window.
//   - After every write of its own, the window follows it as every other window does.
//
// A window declares its controls and what it shows, and fills in the hooks below that its
// records need: how an entry starts, what Save checks and stores, what Delete asks.
class RecordWindow : public Form, public RecordCommands
{
    Q_OBJECT

public:
    enum class Mode { Browsing, Adding, Editing };

    Mode mode() const { return m_mode; }
    bool isEntering() const { return m_mode != Mode::Browsing; }
    bool isAdding() const { return m_mode == Mode::Adding; }
    bool isEditing() const { return m_mode == Mode::Editing; }
    // What the window shows while browsing: a record, none, one gone meanwhile, or what
    // it could not read.
    RecordFollower::State shownState() const;
    // A record on show that the record commands act on: browsing, and neither gone nor none.
    bool showsRecord() const { return !isEntering() && shownState() == RecordFollower::State::Shown; }
    // Browsing no record: none, or one gone meanwhile. What hangs on a record is cleared
    // then; a window that cannot read keeps what it showed, whole, never half of it.
    bool showsNoRecord() const;
    // The ID of the record on show (of the one being edited, during an edit); invalid when
    // there is none.
    QVariant shownId() const;
    // Shows the record with that ID, as a search that found it asks. Nothing during an
    // entry; false when it is not there (the window then stays where it was).
    bool showRecord(qint64 id);
    // Empties what the form shows beside the record, as a search that moved the window asks
    // (the track window lets go of its track). Nothing by default.
    virtual void emptyForm() {}

    // The record commands, as the main window sends them and the buttons click them.
    Q_INVOKABLE void MoveFirst();
    Q_INVOKABLE void MovePrevious();
    Q_INVOKABLE void MoveNext();
    Q_INVOKABLE void MoveLast();
    Q_INVOKABLE void AddNewRecord();
    Q_INVOKABLE void EditRecord();
    Q_INVOKABLE void DeleteRecord();
    Q_INVOKABLE void ConfirmUpdate();
    Q_INVOKABLE void CancelUpdate();

    // Derived from the mode, never read back from the buttons.
    State recordState() const override;
    // What the window's own buttons offer beside the record shown, for the main window.
    void offerAsButtons(State &state) const;

protected:
    RecordWindow(const QString &name, RecordNoun noun, Kind kind = Kind::Child);
    ~RecordWindow() override;

    // The window's controls by what they do; each control in at most one group. The base
    // wires the commands' buttons (Save as a save button is wired, a press that only
    // refused a field's focus saving nothing) and sets every control for the state: a
    // window connects only its own commands.
    struct ControlGroups
    {
        QAbstractButton *add = nullptr;     // on while browsing, when an add may start
        QAbstractButton *edit = nullptr;    // on while a record is shown
        QAbstractButton *remove = nullptr;  // Delete: on while deletable() says so
        QAbstractButton *confirm = nullptr; // Save and Cancel: on exactly while entering
        QAbstractButton *cancel = nullptr;
        QAbstractButton *close = nullptr; // on while browsing (or always: below)
        bool closeWhileEntering = false;  // Close on during an entry too, which it drops
        // First, Previous, Next and Last, in that order: on while browsing.
        QList<QAbstractButton *> moves = {};
        // Other controls on while browsing whatever is shown.
        QList<QWidget *> browse = {};
        // Act on the record shown: on only while one is, and never during an entry.
        QList<QWidget *> record = {};
        // Look for another record (Find, Like): on while browsing a table that holds
        // records, a gone one's too.
        QList<QWidget *> search = {};
        // The entry fields in the order the focus takes them: the first one shown takes
        // the focus as an entry starts. Their look tells entry from browsing. Browsing, a
        // field hands the focus on to Add (it cannot be typed into); Enter in a field goes
        // to the next one, and from the last to Save.
        QList<QWidget *> fields = {};
        // Boxes beside the fields, shown by one of them (the chart boxes by the chart
        // position): browsing they pass the focus on, and while entering they wait for
        // every mandatory field; Enter in them is the window's.
        QList<QWidget *> beside = {};
        // The fields a record cannot be saved without, in their order among the fields,
        // named as the warning names them: while entering, a later field cannot take the
        // focus while one of them before it is blank.
        QList<Mandatory::Field> mandatory = {};
        // Where Enter in a field does not simply go to the next: the step the window takes
        // instead (none: the field handles Enter itself).
        QList<std::pair<QWidget *, std::function<QWidget *()>>> enterSteps = {};
        // A box that shows a value, and the list that stands in its place during an entry.
        QList<std::pair<QWidget *, QWidget *>> swaps = {};
        // The main window's menu item that opens the window: off while it is open.
        const char *menuItem = nullptr;
    };
    void declareControls(const ControlGroups &groups);

    // What the window shows, declared once as it is built: a row of `table`, and the
    // tables read beside it (their changes reach refreshLists and refreshRelated).
    struct Shown
    {
        QString table;
        QStringList reads = {};
        // The data control whose current row is the record shown; its moves are the
        // window's moves, and its record set is read again when the row changes elsewhere.
        DataControl *data = nullptr;
        QString idField = QStringLiteral("ID"); // the field of the data control's rows that is the ID
        // Where no data control holds the record: its ID, and how it is read again.
        std::function<QVariant()> id = {};
        std::function<Result<RecordFollower::State>(const QVariant &)> reread = {};
        // The notes of the record shown, listed beside it: filled as each record is
        // shown, following every change to the notes, and empty while none is shown.
        struct Notes
        {
            NoteStore::Owner kind = NoteStore::Owner::Album;
            ListBox *list = nullptr;
            QAbstractButton *button = nullptr;       // opens the notes window on the record
            std::function<QString()> ownerName = {}; // as the notes window's caption names it
            // The key the notes hang on; none: the ID of the record shown.
            std::function<QVariant()> ownerKey = {};
        };
        std::optional<Notes> notes = {};
    };
    void declareShown(Shown shown);
    DataControl *data() const { return m_shown.data; }
    // The notes window opened on the record shown (a window with notes).
    void openNotes();
    // Save's check of the mandatory fields: the first blank one warned of and given the
    // focus; true when none is blank.
    bool mandatoryFilled() { return Mandatory::filled(m_controls.mandatory); }

    // Opens the data control on the catalogue the windows show (or on `file`, for records
    // kept in a file of their own) and shows its first record (or none), as a window does
    // when it loads. A catalogue that cannot be read is told here, and the window shows
    // that it cannot read.
    Outcome openRecords(const QString &file = QString());
    // The controls set for the mode and what is shown, and the main window told.
    void applyState();
    // A move was made by the window itself (a list clicked, a search): a window whose
    // record was gone shows one again.
    void afterMove();
    // Shows the record with that ID again as the catalogue holds it now (the first record
    // when the ID is invalid): one gone shows as gone, one that cannot be read is told.
    void showAgain(const QVariant &id);
    // The record on show read again as a command is about to act on it, and what the window
    // shows now: one another program has deleted meanwhile, not yet heard of, shows gone.
    RecordFollower::State shownNow();
    // A row the user chose in the window's list or grid (a track of the album, a note, a
    // musician, a category), read and shown as stored now: `load` reads and shows it, true
    // when it did, false when it has gone meanwhile. The list and what the window shows
    // never part: a row that cannot be read, or has gone, puts the list back on what is
    // shown (`back`); one that cannot be read is said once, as any read the user asks for
    // is, and one gone leaves the window read again without it. A window that could not
    // read reads again instead, and loads a row on the next choice.
    void loadChosen(const std::function<Result<bool>()> &load, const std::function<void()> &back);
    // Says that the window's records could not be read, in the noun's file's words: the
    // one routine every hook's failure reaches, called by the base alone. A window whose
    // records are kept in a file of its own says it in that file's words.
    virtual void tellUnreadable(const DbError &error) const;

    void catalogChanged(const CatalogChanges &changes) override;
    // The standard life of a record window: the Window menu's items and the main window's
    // commands follow it to the front and away. An entry open when it closes is dropped
    // and said so.
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool &cancel) override;

    // ---- what each window fills in --------------------------------------------------

    // Whether an add may start now (there is a record to add to, say).
    virtual bool canAdd() const { return true; }
    // Where a field passes the focus while browsing: by default Add (which passes it on
    // when it is off).
    virtual QWidget *browseFocus() const;
    // Whether Delete is on: by default while a record is shown; a window that deletes an
    // entry chosen beside the record says when one is.
    virtual bool deletable() const { return showsRecord(); }
    // While entering, the guard of a field taking the focus: the mandatory fields before it
    // must be filled (`before`, in order; the first blank one takes the focus back, with
    // the warning). A window may lead the focus back without a word where it chooses.
    virtual void guardField(QWidget *field, const QList<Mandatory::Field> &before);
    // An entry starts: the pending row made (by default the data control's add or edit)
    // and the entry's lists filled. False refuses the entry and changes nothing (the
    // window said why); the engine's error refuses it too, and the base tells it.
    virtual Result<bool> startEntry(Mode mode);
    // The entry has started and shows so (Save and Cancel on, the focus in its first field):
    // what the window asks next, such as the record an add hangs on. It may end the entry.
    virtual void entryStarted(Mode) {}
    // Save's checks: true lets the entry be stored; false keeps it open (a field refused
    // said so itself and took the focus); the engine's error when what a check reads could
    // not be read, which the base tells as a save that failed (the entry stays open).
    virtual Result<bool> checkEntry() { return true; }
    // What became of an entry Save stored, or did not store for a reason of its own.
    struct Stored
    {
        enum class Fate {
            Stored,    // the record `id` is stored
            Dropped,   // the window refused the entry for good and said why: not kept
            OwnerGone, // the record it hangs on (noun.owner) left the catalogue meanwhile
        };
        QVariant id = {};
        Fate fate = Fate::Stored;
        QString owner = {}; // OwnerGone: the record that left, where it is not noun.owner
    };
    static Stored dropped() { return {{}, Stored::Fate::Dropped}; }
    static Stored ownerGone(const QString &owner = QString()) { return {{}, Stored::Fate::OwnerGone, owner}; }
    // Stores the entry: what became of it, or the engine's error (RecordDeleted when the
    // record itself left the catalogue meanwhile, RecordChanged when another program wrote
    // to it since it was shown). By default the data control's update.
    virtual Result<Stored> storeEntry();
    // The entry dropped, nothing stored (by default the data control's pending row).
    virtual void dropEntry();
    // Whether Cancel says that nothing was stored; an entry dropped by a close always says so.
    virtual bool saysCancelled() const { return true; }
    // The record shown once an entry ends (its ID; invalid: the first): by default a saved
    // add shows the new record, anything else the record shown when the entry began.
    virtual QVariant shownAfterEntry(bool added, bool saved, const QVariant &stored, const QVariant &before) const
    {
        return added && saved ? stored : before;
    }
    // Delete asks its questions and deletes the record shown: true when it was deleted,
    // false when the user declined or the catalogue refused (the window said which).
    virtual bool deleteShown() { return false; }
    // Whether Delete removes the record on show (the window then shows the first one
    // left), or an entry that hangs on it (a track of the album shown, a musician listed
    // with it): the window stays on its record and follows the delete as any other write.
    virtual bool deleteRemovesShown() const { return true; }
    // The window's own controls beyond the groups, for the mode and what is shown.
    virtual void stateApplied() {}
    // While entering, a notice changed a table the entry chooses from.
    virtual void refreshLists(const CatalogChanges &) {}
    // While browsing, a notice changed a table read beside the record on show.
    virtual void refreshRelated(const CatalogChanges &) {}
    // What the window shows beside the record just shown (its artist's name, its loan),
    // read as each record is shown; the engine's error when it could not be read, which
    // the base tells as it tells the record's own.
    virtual Outcome readRelated() { return {}; }
    // The notes list filled again for the record shown; one that cannot be read is told.
    void refillNotes();
    // Whether the record is being read again (after a change or an entry), not moved to.
    bool rereading() const { return m_follower && m_follower->isRereading(); }
    // A read of the window's own beside the record failed: the record is read again with
    // it, and when it still cannot be, the window shows that it cannot read and says so.
    void readAgain(RecordFollower::Telling telling = RecordFollower::Telling::Always);
    // The focus once an entry ends: by default Add, else the first command that is on.
    virtual QWidget *focusAfterEntry(bool saved, bool added);
    // Moves to the record with that ID: true when it is shown. By default the data
    // control's first row with that ID, read again when the record set lacks it.
    virtual bool seek(const QVariant &id);

    // The messages every record window gives. A window whose Cancel says nothing (its
    // entry is dropped without a word) makes sayNotStored say nothing.
    virtual void sayNotStored(bool adding) const;
    void saySaveFailed(const DbError &error) const;
    // A record gone meanwhile is said to be no longer recorded, and the window shows what
    // is stored now.
    void sayDeleteFailed(const DbError &error);
    const RecordNoun &noun() const { return m_noun; }

private:
    void move(Outcome (DataControl::*step)());
    // The commands' buttons wired, and the fields' rules installed, once.
    void wireCommands();
    void installFieldRules();
    // What hangs on the record just shown, read: the window's own and the notes.
    Outcome showRelated();
    void beginEntry(Mode mode);
    void endEntry(const QVariant &showId, bool saved, bool added);
    // Applies the state, with the focus given to the control `focus` names on the way.
    void setControls(const std::function<QWidget *()> &focus);
    QWidget *firstField() const;
    // What the caption says has gone when the record followed goes.
    RecordNoun goneNoun() const;
    // Whether the window's Find and Like are on: browsing a table that holds records.
    bool searchOn() const;

    RecordNoun m_noun;
    Mode m_mode = Mode::Browsing;
    ControlGroups m_controls;
    Shown m_shown;
    NotesList *m_notes = nullptr;
    std::optional<RecordFollower> m_follower;
    QVariant m_returnTo;     // the record shown when the entry started
    bool m_deleted = false;  // the record on show was just deleted here: show the first
    bool m_settling = false; // an entry is ending: its state is applied once, at the end
};
