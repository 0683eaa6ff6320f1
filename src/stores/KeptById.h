#pragma once

#include "StoreRows.h"

#include <QString>

#include <functional>
#include <optional>

// What every store of a table kept by ID shares: the entry written as typed, in one
// transaction with what the store's own rules add to it; the record deleted by its ID; and
// where the table names its records, the rule that a name is recorded once.
class KeptById
{
public:
    // The table, its key, and the column that names a record (none: names may repeat).
    KeptById(Database db, QString table, QString idColumn, QString nameColumn = QString());

    // An entry as it ends: the record edited, or a new one.
    struct Entry
    {
        std::optional<qint64> id; // the record edited; none: a new record
        ColumnValues typed;       // what was typed: the columns an edit changed, or an add filled
        // The record edited as the window showed it: the values that say which record it
        // is. None: the row of that ID is the record, whatever it holds.
        ColumnValues shown = {};
    };
    // What a store does of its own inside the save's transaction: before the row is
    // written, given the values about to be written (it may add to them); after it is
    // written, given its ID. Either one failing fails the save, and nothing is written.
    struct Work
    {
        std::function<Outcome(ColumnValues &values)> before;
        std::function<Outcome(qint64 id)> after;
        // The columns the entry fills from lists of the catalogue's records: a value written
        // to one is held against those records as they are now, before anything is written.
        QList<StoreRows::Chosen> chosen = {};
    };
    // Stores the entry with StoreRows::write, all or nothing, in a transaction that holds
    // the file against other writers from its start (what it reads decides). Where the entry names the
    // record (an add, or an edit of the name), the name is first held against every other
    // record's as otherNamed holds it: DuplicateKey when another has it. The record's ID,
    // or the engine's error: RecordDeleted when the record edited has gone meanwhile,
    // RecordChanged when the row of its ID no longer holds what was shown. A value chosen
    // that is no longer recorded (StoreRows::notRecorded) stores nothing, and the answer
    // names its column.
    [[nodiscard]] Result<StoreRows::Saved> save(const Entry &entry, const Work &work) const;
    [[nodiscard]] Result<StoreRows::Saved> save(const Entry &entry) const;
    // Deletes the record of that ID, only while its row still holds `shown`, the values
    // that say which record it is as the window showed it (none: the row of that ID,
    // whatever it holds), decided in the transaction that deletes: done, the engine's
    // error, RecordDeleted when no row had it (another program deleted it meanwhile), or
    // RecordChanged when the row of its ID is no longer the record shown.
    [[nodiscard]] Outcome remove(qint64 id, const ColumnValues &shown = {}) const;
    // Another record under that name than the one of exceptId, the name compared whole and
    // without regard to the case of any letter ("Björk" and "BJÖRK" are one name), never as
    // a pattern: its ID, or none (a table that names its records). The catalogue's own index tells apart the cases of
    // letters beyond ASCII, so this is asked before a record is stored under a name.
    [[nodiscard]] Lookup<qint64> otherNamed(const QString &name, std::optional<qint64> exceptId) const;
    // Whether the record of that ID is still stored.
    [[nodiscard]] Result<bool> isStored(qint64 id) const;

protected:
    Database m_db;

private:
    QString m_table;
    QString m_idColumn;
    QString m_nameColumn;
};
