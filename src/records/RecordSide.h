#pragma once

#include "RecordEntry.h"
#include "platform/db/Result.h"
#include "platform/db/Rows.h"
#include "platform/forms/Follower.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class CatalogChanges;
class DbError;

// The record window as its entry (RecordEntry) and the record it shows (ShownRecord) see
// it: what each step of an entry does to the window's fields, records and file, and how
// the record shown is read again and shown. The record window implements it, once; a
// window overrides the record window's hooks of the same names where its records need.
class RecordSide
{
public:
    using Mode = RecordEntry::Mode;
    using End = RecordEntry::End;
    using Stored = RecordEntry::Stored;

    virtual ~RecordSide() = default;

    // ---- the entry --------------------------------------------------------------------

    // The record on show as the entry begins.
    virtual QVariant shownId() const = 0;
    // The entry made (the pending row, the lists it chooses from): false refuses it, the
    // window having said why; the engine's error refuses it too.
    virtual Result<bool> startEntry(Mode mode) = 0;
    // The entry shows.
    virtual void entryShown(Mode mode) = 0;
    // Save's checks: false keeps the entry open (a refusal said so); an error fails the save
    // as a store would.
    virtual Result<bool> checkSave() = 0;
    virtual Result<Stored> storeEntry() = 0;
    // Save was refused: another program changed the record since it was shown. The record
    // (or the one a new record hangs on) shown as stored now, the entry going on: what the
    // user left as shown takes the stored values, what the user typed stays, and the next
    // Save is written over the record as shown now. The fields that the user and the other
    // program both changed, with what the other program stored there; the engine's error
    // when it cannot be read now (the entry then stays as it was).
    virtual Result<QList<FieldClash>> showStoredInEntry() = 0;
    // Nothing stored: what was pending let go.
    virtual void dropEntry() = 0;
    // Browsing again: the window shows the record with that ID (invalid: the first).
    virtual void entryEnded(End end, const QVariant &show) = 0;
    virtual void tell(const RecordEntry::Telling &telling) = 0;

    // ---- Delete of a table kept by ID ---------------------------------------------------

    // What says which record is shown, as the window shows it (none: the row of its ID).
    virtual ColumnValues shownAs() const { return {}; }
    // The record on show read again as Delete acts on it, and what is shown now.
    virtual Follower::State shownNow() { return Follower::State::Shown; }
    // The question asked of the user: true for yes.
    virtual bool confirm(const QString &) { return false; }
    // Something was deleted: the record on show (`removedShown`), or an entry beside it.
    virtual void deleted(bool /*removedShown*/) {}

    // ---- the record shown --------------------------------------------------------------

    virtual bool isEntering() const = 0;
    // Where no data control holds the record: its ID (none: the data control's row's).
    virtual std::optional<QVariant> shownKey() const = 0;
    // The record with that ID read again as the catalogue holds it now, and what it shows.
    virtual Result<Follower::State> rereadRecord(const QVariant &id) = 0;
    // What the window shows beside the record just shown; the engine's error when it could
    // not be read.
    virtual Outcome readRelated() = 0;
    // The state shown anew.
    virtual void applyState() = 0;
    // While entering, a notice changed a table read beside the record: the lists chosen
    // from follow it.
    virtual void listsChanged(const CatalogChanges &changes) = 0;
    // While entering, a write reached the window (this program's own, or another's): each
    // field of a record edited that the user left as shown shows what is stored now; what
    // was typed stays, checked at Save against what it showed before.
    virtual void followStoredInEntry() {}
    // While browsing, a notice changed a table read beside the record on show.
    virtual void refreshRelated(const CatalogChanges &changes) = 0;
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
