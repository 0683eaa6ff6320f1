#pragma once

#include "Connection.h"
#include "Database.h"
#include "Result.h"

// All or nothing for a group of writes: rolls back unless committed. Guards nest (each is
// a savepoint), so a routine that runs one transaction can be called from inside another's,
// and the outer one still decides.
class Transaction
{
public:
    // When the file is held against other writers. A savepoint opened outside any
    // transaction begins a deferred one: it reads without holding the file, and takes the
    // write lock at its first write, so another program can write between a look and the
    // write decided by it. A transaction that decides what to write from what it reads
    // first holds the write lock from its start (nested in another, the outer one decides).
    enum class Lock { AtFirstWrite, AtStart };

    explicit Transaction(Database db, Lock lock = Lock::AtFirstWrite);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // False when the savepoint could not be opened (no database, or the engine refused).
    bool isActive() const { return m_active; }
    // Whether the savepoint was opened, or the engine's error that kept it closed.
    [[nodiscard]] Outcome opened() const;
    // Done, or the engine's error (the writes are then still open, and rolled back by the
    // destructor).
    [[nodiscard]] Outcome commit();
    void rollback();

private:
    Database m_db;
    QString m_name;
    // The outermost transaction that holds the write lock from its start is a transaction
    // of its own, not a savepoint: there is no immediate savepoint.
    bool m_begun = false;
    bool m_active = false;
    DbError m_openError;
    Connection::ChangeMark m_changeMark;
};
