#pragma once

#include "RecordControls.h"
#include "RecordDates.h"
#include "RecordEntry.h"
#include "RecordFields.h"
#include "RecordTexts.h"
#include "ShownRecord.h"
#include "platform/db/Result.h"
#include "platform/db/Rows.h"
#include "platform/fields/EntryFields.h"
#include "platform/fields/MandatoryFields.h"
#include "platform/forms/Form.h"
#include "platform/forms/RecordCommands.h"
#include "platform/forms/Showing.h"
#include "search/SearchRequests.h"
#include "stores/KeptById.h"
#include "stores/StoreRows.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <memory>
#include <optional>

class DataControl;
class QAbstractButton;

// The machine every record window runs on: one record at a time, browsed, added, edited,
// saved, cancelled and deleted the same way whichever window it is and whichever route
// asks (its button, the main window's Data menu or toolbar, a key). It composes three
// parts: the entry (RecordEntry: browsing, adding or editing, begun, saved, cancelled),
// the controls and what they offer (RecordControls), and the record shown with what is
// read beside it (ShownRecord), a read and a show like everything a window shows.
//
//   - One mode joined with what the record's read says of the record on show (shown, gone
//     because another window or program deleted it, none, or not readable now: the window
//     says so and reads again until it can).
//   - The window's fields declared once, in a field table: laid out, bound, guarded and
//     walked from it; its controls declared once in groups. One value of what is offered
//     sets every control and the main window's menus and toolbar alike.
//   - The guards: no move, Add, Edit or Delete during an entry, and no Edit or Delete of
//     a record that is not on show.
//   - The focus: an entry starts in its first field, and ends on the first command on.
//   - Save: the mandatory fields and every field's rule first, then the window's own
//     check, then what was typed handed to the window's store; gone, changed elsewhere and
//     failed told in the window's words. Delete: the window's questions and its store,
//     its failure told here.
//   - The messages, from the window's noun; a catalogue that cannot be read is told once,
//     by the base, never by a window.
//   - After every write of its own, the window follows it as every other window does.
//
// A window declares its fields, its controls, what it shows and reads beside it, and how
// its Delete deletes, and fills in the hooks below that its records need, each declared
// here once: how an entry starts, what Save checks, the store that keeps what was typed.
// The entry and the record shown take the window and ask them.
class RecordWindow : public Form, public RecordCommands
{
    Q_OBJECT

public:
    using Mode = RecordEntry::Mode;
    using EntryEnd = RecordEntry::End;
    using Offers = RecordControls::Offers;

    Mode mode() const { return m_entry.mode(); }
    bool isEntering() const { return m_entry.isEntering(); }
    bool isAdding() const { return mode() == Mode::Adding; }
    bool isEditing() const { return mode() == Mode::Editing; }
    // What the window shows while browsing: a record, none, one gone meanwhile, or what
    // it could not read.
    RecordState shownState() const { return m_shown->state(); }
    // A record on show that the record commands act on: browsing, and neither gone nor none.
    bool showsRecord() const { return !isEntering() && shownState() == RecordState::Shown; }
    // Browsing no record: none, or one gone meanwhile. What hangs on a record is cleared
    // then; a window that cannot read keeps what it showed, whole, never half of it.
    bool showsNoRecord() const;
    // The ID of the record on show (of the one being edited, during an edit); invalid when
    // there is none.
    QVariant shownId() const { return m_shown->id(); }
    // Shows the record with that ID, as a search that found it asks. Nothing during an
    // entry; false when it is not there (the window then stays where it was).
    bool showRecord(qint64 id);

    // The record commands, as the main window sends them (carryOut) and the buttons click them.
    void carryOut(Command command) override;
    void MoveFirst() { move(&RecordRows::first); }
    void MovePrevious() { move(&RecordRows::previous); }
    void MoveNext() { move(&RecordRows::next); }
    void MoveLast() { move(&RecordRows::last); }
    void AddNewRecord();
    void EditRecord();
    void DeleteRecord();
    void ConfirmUpdate() { m_entry.save(); }
    void CancelUpdate() { m_entry.cancel(); }
    // Find: the find window on the list the window declared; Like: the sound-alike search;
    // the record either answers is shown. A window that looks otherwise has its own.
    virtual void FindRecord();
    virtual void Soundex();
    // What the main window offers for it on the Data menu and toolbar: what the window
    // declared with its controls.
    Commands recordCommands() const final;
    // The notes window on the record shown (a window with notes).
    void ShowNotes() { openNotes(); }

    // What the window offers now, computed once from its state: its own controls are set
    // from it, and the main window's Data menu and toolbar read it through recordState.
    Offers offers() const;
    State recordState() const override;
    // The readings of what the window's own buttons offer beside the record shown.
    void offerAsButtons(State &state) const;
    // The field table's rows as laid out, their controls made.
    const QList<RecordFields::Placed> &placedFields() const { return m_bound.placed; }

protected:
    RecordWindow(const QString &name, RecordNoun noun, Kind kind = Kind::Child);
    ~RecordWindow() override;

    using ControlGroups = RecordControls::Groups;
    using Back = RecordEntry::Back;
    void declareControls(const ControlGroups &groups);
    // The window's fields, one row each in Tab order (RecordFields), with its controls:
    // laid out on the layout's lines (captions as its style places them, into `labels`),
    // bound to the data control of what is shown, given their kinds' keys and rules, the
    // mandatory guard and the Enter chain; then the Tab order, the commands first.
    template<class Window, std::size_t N>
    void declareFields(Window *window, const RecordFields::Field<Window> (&rows)[N], ControlGroups groups,
                       const RecordFields::Layout &layout, QList<QLabel *> &labels)
    {
        RecordControls::takeCommandButtons(window, groups);
        RecordFields::Laid laid = RecordFields::lay(window, rows, layout, labels);
        m_fieldsEnd = laid.end;
        declarePlaced(std::move(laid.placed), std::move(groups));
    }
    // The same for fields without captions of the table's (the window captions them itself).
    template<class Window, std::size_t N>
    void declareFields(Window *window, const RecordFields::Field<Window> (&rows)[N], ControlGroups groups,
                       const RecordFields::Layout &layout = {})
    {
        QList<QLabel *> none;
        declareFields(window, rows, std::move(groups), layout, none);
    }
    // Where the field table's lines end (the top of the line after the last): the window
    // places what stands under its fields from there, so that a row added moves it too.
    int fieldsEnd() const { return m_fieldsEnd; }

    using Shown = ShownRecord::Declaration;
    // What the window shows from now on. A window loaded already (one served another
    // record, or another file) has its records opened here at once, as the base opens them
    // once a window loads: a catalogue that cannot be read is told, and the window shows
    // that it cannot read.
    void declareShown(Shown shown);
    // What a showing of the window beside its record is about (its artist's name, its loan,
    // a list that hangs on it), given to a Showing member of the window with its read and
    // its show: it is read after the record each time the record is read or moved to, on
    // each notice that touches the tables its read read (or, given `row`, that row of its
    // table), in every state alike.
    Showing::About beside(std::optional<Showing::Row> row = {}) const;
    DataControl *data() const { return m_shown->data(); }
    // The rows the record is chosen from, for a window that reads its record itself.
    RecordRows &rows() { return m_shown->rows(); }
    // The notes window opened on the record shown (a window with notes).
    void openNotes() { m_shown->openNotes(); }
    bool mandatoryFilled() const { return m_controls.mandatoryFilled(); }
    // The field table's fields as the focus takes them (a list's own where one stands in a
    // box's place), the boxes beside them, and the boxes that show what is typed in either
    // (a list's box in its place): a window empties or walks its form from these.
    const QList<QWidget *> &entryFields() const { return m_controls.groups().fields; }
    const QList<QWidget *> &besideFields() const { return m_controls.groups().beside; }
    const QList<QLineEdit *> &typedBoxes() const { return m_bound.typedBoxes; }
    // A row that hangs on the record shown (a track of the album shown) shown in the fields
    // the field table binds to its columns, as an add types them: each field its column's
    // value, shown as the record's own fields show theirs.
    void showInFields(const ColumnValues &row);

    // The controls set for the mode and what is shown, and the main window told.
    void applyState();
    // A move was made by the window itself (a list clicked, a search): a window whose
    // record was gone shows one again, and what hangs on the record is read for it.
    void afterMove();
    using Form::reread;
    // Rereads the record with that ID (the first when the ID is invalid) and shows it as the
    // catalogue holds it now, with what hangs on it: one gone shows as gone, one that cannot
    // be read is told as `telling` says.
    void reread(const QVariant &id, Showing::Telling telling = Showing::Telling::OnChange)
    {
        m_shown->reread(id, telling);
    }
    // The record on show read again as a command is about to act on it, and what the window
    // shows now: one another program has deleted meanwhile, not yet heard of, shows gone.
    RecordState shownStateNow();
    // A row the user chose in the window's list or grid (a track of the album, a note, a
    // musician, a category), read and shown as stored now: `load` reads and shows it, true
    // when it did, false when it has gone meanwhile. The list and what the window shows
    // never part: a row that cannot be read, or has gone, puts the list back on what is
    // shown (`back`); one that cannot be read is said once, as any read the user asks for
    // is, and one gone leaves the window read again without it. A window that could not
    // read reads again instead, and loads a row on the next choice.
    void loadChosen(const std::function<Result<bool>()> &load, const std::function<void()> &back);
    // Says that the window's records could not be read, in the noun's words (its file's, or
    // its own): the one routine every failure to read reaches.
    void tellUnreadable(const DbError &error) const override;
    // What could not be read is shown so (the caption, the controls), and what could again.
    void showReadState(bool) override { applyState(); }

    // The standard life of a record window: the records opened once the window has loaded
    // (where the base opens them), the Window menu's items and the main window's commands
    // following it to the front and away. An entry open when it closes is dropped and said so.
    void afterLoad() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool &cancel) override;

    // ---- what each window fills in --------------------------------------------------

    // Whether an add may start now (there is a record to add to, say).
    virtual bool canAdd() const { return true; }
    // Where a field passes the focus while browsing: the first of the declared browsing
    // focus that is on; by default Add (which passes it on when it is off).
    virtual QWidget *browseFocus() const;
    // What its date fields ask: entered while a record is added or edited, the calendar on
    // a double-click then (RecordDates).
    RecordDates &dates() { return m_dates; }
    // An entry starts: the pending row made (by default the data control's add or edit)
    // and the entry's lists filled (by default the field table's). False refuses the entry
    // and changes nothing (the window said why); the engine's error refuses it too, and the
    // base tells it.
    virtual Result<bool> startEntry(Mode mode);
    // Save's own checks, once every mandatory field is filled and every field's rule has
    // passed (in a window with a field table; a window without one checks those itself):
    // true lets the entry be stored; false keeps it open (a field refused said so
    // itself and took the focus); the engine's error when what a check reads could not be
    // read, which the base tells as a save that failed (the entry stays open).
    virtual Result<bool> checkEntry() { return true; }
    using Stored = RecordEntry::Stored;
    static Stored dropped() { return {{}, Stored::Fate::Dropped}; }
    static Stored ownerGone(const QString &owner = QString()) { return {{}, Stored::Fate::OwnerGone, owner}; }
    // What a store's save gave: the record of that ID stored, or the store's error.
    static Result<Stored> storedAs(const Result<qint64> &saved);
    // The same for a save that holds what was chosen from lists against the catalogue: a
    // value no longer recorded is said so, by the name of the field it was chosen in, and
    // the user goes back to that list to choose again, what was typed kept.
    Result<Stored> storedAs(const Result<StoreRows::Saved> &saved);
    // The record an edit writes over (its ID); none during an add.
    std::optional<qint64> editedId() const;
    // What says which record the entry is written over (the record edited, or the one a
    // new row hangs on), as the window showed it: the values of the identity the window
    // declared with what it shows, for its store to write only over that record. It follows
    // this program's own writes while the entry lasts, never another program's; an edit
    // adds each field the user changed as it was shown, for no Save to write over another
    // program's change to it unseen. Browsing, the identity of the record on show, for
    // Delete to delete only that record.
    ColumnValues shownAs() const;
    // During an entry, the window shows the record the entry hangs on afresh, read with
    // these values of its identity (the track window's album heading): the entry is
    // written over that record, as shown, from now on.
    void holdShownAs(const ColumnValues &identity);
    // Hands what was typed (the data control's collection; nothing in a window without a
    // data control, whose store takes it from the window) to the window's store: what
    // became of it, or the engine's error (RecordDeleted when the record left the catalogue
    // meanwhile, RecordChanged when another program wrote to it since it was shown). A
    // window that takes entries declares its store here; by default nothing is stored.
    virtual Result<Stored> store(const ColumnValues &typed);
    // The entry dropped, nothing stored (by default the data control's pending row).
    virtual void dropEntry();
    // How Delete deletes (RecordEntry::Deletion), run by the entry: what the user is asked
    // about (by default the record on show, by its ID and as shown), the question, and the
    // store's remove of exactly that, each a member of the window. Delete is on only once
    // one is declared.
    using Deleted = RecordEntry::Deleted;
    using AskedRecord = RecordEntry::AskedRecord;
    using Removed = RecordEntry::Removed;
    using Answer = RecordEntry::Answer;
    template<class W, class Asked = AskedRecord> using Deletion = RecordEntry::Deletion<W, Asked>;
    template<class W, class Asked> void declareDelete(W *window, const Deletion<W, Asked> &declared)
    {
        m_entry.declareDelete(*window, declared);
    }
    // The window's own controls beyond the groups, for the mode and what is shown.
    virtual void stateApplied() {}
    // After a refused Save, once the record is shown as stored now: what the window shows
    // of it itself, outside the fields bound to its row (an album's artist, the heading of
    // the album a track is added to), read again and shown, and the fields of that the user
    // and another program both changed, with what is stored there now. By default none.
    virtual Result<QList<FieldClash>> showRefusedBeside() { return QList<FieldClash>(); }
    // Where no data control holds the record: its ID (by default none: the data control's
    // row is the record).
    virtual std::optional<QVariant> shownKey() const { return std::nullopt; }
    // The record with that ID (the first when invalid) as the catalogue holds it now,
    // touching no widget: by default the row of the window's rows of that ID; the base shows
    // it. A window whose record is not one row of its rows reads it itself.
    virtual Result<RecordRead> readRecord(const QVariant &id);
    // An add first chooses what it hangs on (the album a loan lends), once the entry
    // shows: false when the choice was cancelled, which cancels the add; else the focus
    // goes to the first field. By default there is nothing to choose.
    virtual bool chooseOwner() { return true; }
    // The focus once an entry ends: the declared control after a saved add or any saved
    // entry, else the first command that is on.
    QWidget *focusAfterEntry(EntryEnd end);
    // Moves to the record with that ID: true when it is shown. The row of the window's rows
    // with that ID, read again when the rows lack it.
    bool seek(const QVariant &id) { return m_shown->seek(id); }

    // The message of an entry dropped (unless the window's noun keeps Cancel or a close
    // silent).
    void sayNotStored(bool adding) const;
    const RecordNoun &noun() const { return m_noun; }

private:
    friend class RecordEntry;
    friend class ShownRecord;
    // What was typed handed to the window's store; a stored entry leaves nothing pending.
    Result<Stored> storeEntry();
    // A record gone meanwhile is said to be no longer recorded, one another program changed
    // since it was shown is said so, and the window shows what is stored now.
    void sayDeleteFailed(const DbError &error);
    void declarePlaced(QList<RecordFields::Placed> placed, ControlGroups groups);
    void move(Outcome (RecordRows::*step)());
    // The commands' buttons wired once.
    void wireCommands();
    // The entry's steps, as the entry machine asks them.
    void entryShown(Mode mode);
    Result<bool> checkSave();
    // Whether the record being edited has left its file since the edit began.
    bool editedGone() const;
    void tell(const RecordEntry::Telling &telling);
    void entryEnded(EntryEnd end, const QVariant &show);
    void deleted(bool removedShown);
    void dataMoved();
    // After a refused Save: the record shown as stored now, the fields both programs changed
    // with who changed each.
    Result<QList<FieldClash>> showRefused() { return m_shown->showRefused(); }
    // Applies the state, with the focus given to the control `focus` names on the way.
    void setControls(const std::function<QWidget *()> &focus);
    // What the caption says has gone when the record followed goes.
    RecordNoun goneNoun() const;

    RecordNoun m_noun;
    RecordEntry m_entry;
    RecordDates m_dates;
    RecordControls m_controls;
    std::unique_ptr<ShownRecord> m_shown;
    EntryLists m_lists;
    RecordFields::Bound m_bound;
    int m_fieldsEnd = 0;
};
