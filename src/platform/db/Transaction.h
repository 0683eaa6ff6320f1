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
    explicit Transaction(Database db);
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
    bool m_active = false;
    DbError m_openError;
    Connection::ChangeMark m_changeMark;
};
