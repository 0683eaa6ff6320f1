#pragma once

#include "RecordControls.h"
#include "RecordDates.h"
#include "RecordEntry.h"
#include "RecordFields.h"
#include "RecordTexts.h"
#include "ShownRecord.h"
#include "platform/db/Result.h"
#include "platform/db/Rows.h"
#include "platform/forms/Form.h"
#include "platform/forms/RecordCommands.h"
#include "platform/forms/Showing.h"
#include "stores/KeptById.h"
#include "stores/StoreRows.h"

#include <QList>
#include <QVariant>

#include <cstddef>
#include <memory>
#include <optional>

class DataControl;
class QAbstractButton;

// The machine every record window runs on: one record at a time, browsed, added, edited,
// saved, cancelled and deleted the same way whichever window it is and whichever route asks
// (its button, the main window's Data menu or toolbar, a key). It composes the entry
// (RecordEntry), the controls and what they offer (RecordControls) and the record shown with
// what is read beside it (ShownRecord). No move, Add, Edit or Delete during an entry, and no
// Edit or Delete of a record that is not on show; Save checks the mandatory fields, every
// field's rule and the window's own check before the store; the messages come from the
// window's noun, and a catalogue that cannot be read is told once, by the base. After every
// write of its own the window follows it as every other window does.
//
// A window declares its fields, its controls, what it shows and how its Delete deletes, and
// fills in the hooks below that its records need, each declared here once.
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
    RecordState shownState() const { return m_shown->state(); }
    // A record the record commands act on: browsing, and neither gone nor none.
    bool showsRecord() const { return !isEntering() && shownState() == RecordState::Shown; }
    // Browsing none, or one gone meanwhile: what hangs on a record is cleared then, while a
    // window that cannot read keeps what it showed whole, never half of it.
    bool showsNoRecord() const;
    // The one edited, during an edit; invalid when there is none.
    QVariant shownId() const { return m_shown->id(); }
    // As a search that found it asks: nothing during an entry; false when it is not there
    // (the window stays where it was).
    bool showRecord(qint64 id) { return !isEntering() && seek(id); }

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
    // The find window on the declared list, the sound-alike search; a window that looks
    // otherwise has its own.
    virtual void FindRecord();
    virtual void Soundex();
    Commands recordCommands() const final;
    void ShowNotes();

    // One value computed from the state sets the window's own controls and the main window's
    // Data menu and toolbar alike.
    Offers offers() const;
    State recordState() const override;
    void offerAsButtons(State &state) const;
    // The field table's rows as laid out, their controls made.
    const QList<RecordFields::Placed> &placedFields() const { return m_bound.placed; }

protected:
    RecordWindow(const QString &name, RecordNoun noun, Kind kind = Kind::Child);

    using ControlGroups = RecordControls::Groups;
    using Back = RecordEntry::Back;
    void declareControls(const ControlGroups &groups);
    // The window's fields, one row each in Tab order (RecordFields), captions into `labels`.
    template<class Window, std::size_t N>
    void declareFields(Window *window, const RecordFields::Field<Window> (&rows)[N], ControlGroups groups,
                       const RecordFields::Layout &layout, QList<QLabel *> &labels)
    {
        RecordControls::takeCommandButtons(window, groups);
        declarePlaced(RecordFields::lay(window, rows, layout, labels, m_fieldsEnd), std::move(groups));
    }
    // The same for fields the window captions itself.
    template<class Window, std::size_t N>
    void declareFields(Window *window, const RecordFields::Field<Window> (&rows)[N], ControlGroups groups,
                       const RecordFields::Layout &layout = {})
    {
        QList<QLabel *> none;
        declareFields(window, rows, std::move(groups), layout, none);
    }
    // The top of the line after the field table's last: what stands under the fields is
    // placed from there, so that a row added moves it too.
    int fieldsEnd() const { return m_fieldsEnd; }

    using Shown = ShownRecord::Declaration;
    // What the window shows from now on. A window loaded already (served another record or
    // file) has its records opened here at once, as the base opens them on load.
    void declareShown(Shown shown);
    // A showing beside the record (its artist's name, a list that hangs on it): read after
    // the record each time it is read or moved to, and on each notice that touches the
    // tables its read read (or, given `row`, that row), in every state alike.
    Showing::About beside(std::optional<Showing::Row> row = {}) const;
    DataControl *data() const { return m_shown->data(); }
    // The rows the record is chosen from, for a window that reads its record itself.
    RecordRows &rows() { return m_shown->rows(); }
    // The fields as the focus takes them (a list's own where it stands in a box's place),
    // the boxes beside them, and the boxes that show what is typed in either.
    const QList<QWidget *> &entryFields() const { return m_controls.groups().fields; }
    const QList<QWidget *> &besideFields() const { return m_controls.groups().beside; }
    const QList<QLineEdit *> &typedBoxes() const { return m_bound.typedBoxes; }
    // A row that hangs on the record shown (a track of the album) shown in the bound fields,
    // as an add types them.
    void showInFields(const ColumnValues &row);

    void applyState() { setControls({}); }
    using Form::reread;
    // The first when the ID is invalid.
    void reread(const QVariant &id, Showing::Telling telling = Showing::Telling::OnChange)
    {
        m_shown->reread(id, telling);
    }
    // Read again as a command is about to act on it: one another program has deleted,
    // not yet heard of, shows gone.
    RecordState shownStateNow();
    // A row the user chose in the window's list or grid, read and shown as stored now by
    // `load` (false: gone meanwhile). The list and what the window shows never part: a row
    // that cannot be read, or has gone, puts the list back (`back`).
    void loadChosen(const std::function<Result<bool>()> &load, const std::function<void()> &back);
    // The one routine every failure to read reaches, in the noun's words.
    void tellUnreadable(const DbError &error) const override;
    void showReadState(bool) override { applyState(); }

    // The records opened once the window has loaded, the Window menu's items and the main
    // window's commands following it to the front and away; an entry open as it closes is
    // dropped and said so.
    void afterLoad() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload(bool &cancel) override;

    // ---- what each window fills in --------------------------------------------------

    virtual bool canAdd() const { return true; }
    // Where a field passes the focus while browsing; by default Add (which passes it on
    // when it is off).
    virtual QWidget *browseFocus() const;
    RecordDates &dates() { return m_dates; }
    // By default the data control's add or edit, and the lists filled. False refuses the
    // entry, the window having said why.
    virtual Result<bool> startEntry(Mode mode);
    // Save's own checks, once the mandatory fields and every field's rule have passed:
    // false keeps the entry open (the field refused said so).
    virtual Result<bool> checkEntry() { return true; }
    using Stored = RecordEntry::Stored;
    static Stored dropped() { return {{}, Stored::Fate::Dropped}; }
    static Stored ownerGone(const QString &owner = QString()) { return {{}, Stored::Fate::OwnerGone, owner}; }
    static Result<Stored> storedAs(const Result<qint64> &saved);
    // A save that holds what was chosen from lists against the catalogue: a value no longer
    // recorded is said so by its field's name, and the user goes back to that list, what was
    // typed kept.
    Result<Stored> storedAs(const Result<StoreRows::Saved> &saved);
    // None during an add.
    std::optional<qint64> editedId() const;
    // The declared identity of the record the entry is written over, as shown, for the store
    // to write only over that record; an edit adds each field the user changed as it was
    // shown, so that no Save writes over another program's change unseen.
    ColumnValues shownAs() const;
    // During an entry, the record it hangs on was shown afresh with this identity (the track
    // window's album heading): the entry is written over that record from now on.
    void holdShownAs(const ColumnValues &identity);
    // What was typed (nothing without a data control: the store takes it from the window);
    // the engine's error RecordDeleted or RecordChanged where the record moved meanwhile.
    virtual Result<Stored> store(const ColumnValues &typed);
    // By default the data control's pending row is dropped.
    virtual void dropEntry();
    // How Delete deletes (RecordEntry::Deletion); Delete is on only once one is declared.
    using Deleted = RecordEntry::Deleted;
    using AskedRecord = RecordEntry::AskedRecord;
    using Removed = RecordEntry::Removed;
    using Answer = RecordEntry::Answer;
    template<class W, class Asked = AskedRecord> using Deletion = RecordEntry::Deletion<W, Asked>;
    template<class W, class Asked> void declareDelete(W *window, const Deletion<W, Asked> &declared)
    {
        m_entry.declareDelete(*window, declared);
    }
    virtual void stateApplied() {}
    // After a refused Save, with the record shown as stored now: what the window shows of
    // it outside the bound fields (an album's artist, a track's album heading) read again
    // and shown, and the fields of that both programs changed.
    virtual Result<QList<FieldClash>> showRefusedBeside() { return QList<FieldClash>(); }
    // The record's ID where no data control holds the record.
    virtual std::optional<QVariant> shownKey() const { return std::nullopt; }
    // Touching no widget: the base shows it.
    virtual Result<RecordRead> readRecord(const QVariant &id);
    // An add first chooses what it hangs on (the album a loan lends): false cancels the add.
    virtual bool chooseOwner() { return true; }
    bool seek(const QVariant &id) { return m_shown->seek(id); }
    const RecordNoun &noun() const { return m_noun; }

private:
    friend class RecordEntry;
    friend class ShownRecord;
    Result<Stored> storeEntry();
    void declarePlaced(QList<RecordFields::Placed> placed, ControlGroups groups);
    void move(Outcome (RecordRows::*step)());
    // The entry's steps, as the entry machine asks them.
    void entryShown(Mode mode);
    Result<bool> checkSave();
    bool editedGone() const;
    void tell(const RecordEntry::Telling &telling);
    void entryEnded(EntryEnd end, const QVariant &show);
    void deleted(bool removedShown);
    void dataMoved();
    void setControls(const std::function<QWidget *()> &focus);

    RecordNoun m_noun;
    RecordEntry m_entry;
    RecordDates m_dates;
    RecordControls m_controls;
    std::unique_ptr<ShownRecord> m_shown;
    EntryLists m_lists;
    RecordFields::Bound m_bound;
    int m_fieldsEnd = 0;
};
