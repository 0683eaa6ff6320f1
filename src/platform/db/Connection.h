#pragma once

#include "DbError.h"
#include "EngineFileUse.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

class LockWait;
class ReaderShelf;

// The connection behind every handle on one file. Statements are prepared once, kept and
// reset after each use, so they hold no lock between calls.
class Connection
{
public:
    // `file`: the file as counted open by the engine (EngineFileUse), let go as it closes.
    Connection(sqlite3 *db, QString path, QString key, std::unique_ptr<LockWait> lockWait,
               EngineFileUse::FileId file = {});
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // One connection per file, shared by every handle on it; `key` is the file's canonical
    // path. The connection already open on that file, or none.
    static std::shared_ptr<Connection> shared(const QString &key);
    // Makes `conn` the connection that the handles opened on its file from now on share.
    static void share(const std::shared_ptr<Connection> &conn);
    // Every shared connection still open.
    static QList<std::shared_ptr<Connection>> allShared();

    // Whether the file this connection has open is no longer where it was opened (deleted,
    // or moved away): the engine would go on reading the file it holds, unseen by anybody,
    // and refuse every write. Once gone, always gone: every statement fails with
    // DbError::FileGone. A shared connection asks at its first statement of each action of
    // the user's (one look at the folder); this asks now.
    bool hasMoved();
    // A new action of the user's: each shared connection asks again at its next statement.
    static void newUserAction();
    // Whether a shared connection still open was opened on the file this path names, by its
    // path or by its canonical path: a path that is missing now names a file that has gone.
    static bool wasOpenAt(const QString &path);

    // A statement ready to bind. A kept statement that is already in use (a nested call
    // with the same text) is not shared: a fresh one is made and finalized on release.
    sqlite3_stmt *acquire(const QString &sql, bool *owned);
    void release(sqlite3_stmt *stmt, bool owned);
    // After each engine call that may have waited for another connection's lock.
    void lockWaitOver();
    void setLockWait(int ms);

    sqlite3 *db() const { return m_db; }
    const QString &path() const { return m_path; }
    const QString &key() const { return m_key; }
    int &savepointDepth() { return m_savepointDepth; }

    // What the writes since the last notice have marked: a transaction keeps the mark it
    // began at, and a rollback restores it whole, so that a table told whole or
    // "everything" by the writes it takes back is forgotten with their rows.
    struct ChangedRow
    {
        int table; // an index into the changed tables' names
        qint64 rowid;
    };
    struct ChangeMark
    {
        QList<ChangedRow> rows;
        QSet<int> wholeTables;
        bool everything = false;
    };
    ChangeMark changeMark() const;
    void forgetChangesSince(const ChangeMark &mark);
    // Called once a statement that may write has run to its end.
    void statementFinished(sqlite3_stmt *stmt, int hookCallsBefore);
    int hookCalls() const { return m_hookCalls; }
    // A script of several statements wrote: every window reads the file again.
    void scriptFinished(int hookCallsBefore);
    // After a statement is put away: once no transaction is open, what it wrote is told.
    void noticeIfCommitted();
    // Whether another connection committed to the file since the last asking, or let go of
    // a lock that kept this one out meanwhile, so that what could not be read is read again
    // (never while a transaction of this connection is open, and never on a reader of its
    // own).
    bool changedElsewhere();

    // A count that grows whenever this connection may have added rows to the table or
    // taken rows from it: a row inserted or deleted, a write that named no row, a rollback.
    quint64 rowSetWrites(const QString &table) const;

    // The readers of the file kept for reads aside (BackgroundRead); made on first use.
    std::shared_ptr<ReaderShelf> &readerShelf() { return m_readerShelf; }

private:
    // The engine's error of the call just made: read only by the layer's own classes, each
    // of which hands it back with that call's answer.
    friend class Statement;
    friend class Database;
    void setError(const DbError &error) { m_lastError = error; }
    void setSqliteError(int rc);
    // The error of an engine call on this connection, from its code and words.
    DbError errorOf(int extendedCode, const QString &message);
    void clearError() { m_lastError = DbError(); }
    DbError lastError() const { return m_lastError; }

    static void onRowChanged(void *self, int op, const char *database, const char *table, long long rowid);
    // As a statement is prepared, the engine names each table of the catalogue it reads.
    static int onAuthorize(void *self, int action, const char *table, const char *column, const char *database,
                           const char *view);
    static void onRollback(void *self);
    void forgetWaitingChanges();

    sqlite3 *m_db;
    EngineFileUse::FileId m_file;
    QString m_path;
    QString m_key;
    std::unique_ptr<LockWait> m_lockWait;
    DbError m_lastError;
    int m_savepointDepth = 0;
    bool m_gone = false;
    quint64 m_movedAskedAt = ~quint64(0); // the user's action at which it was last asked
    QHash<QString, sqlite3_stmt *> m_statements;
    QSet<sqlite3_stmt *> m_inUse;
    // The tables each kept statement reads (TablesRead), and those of the one being prepared.
    QHash<sqlite3_stmt *, QStringList> m_tablesRead;
    QStringList *m_preparing = nullptr;
    QStringList m_changedTables; // the tables m_changedRows names by index
    QList<ChangedRow> m_changedRows;
    QSet<int> m_wholeTables;          // too many rows to list, or a statement that gave none
    bool m_changedEverything = false; // a table dropped or altered
    int m_hookCalls = 0;
    qint64 m_dataVersion = -1; // the engine's count of others' commits, as last read
    bool m_lockedOut = false;  // a statement met another connection's lock since the last asking
    const char *m_lastTableName = nullptr;
    int m_lastTable = -1;
    std::shared_ptr<ReaderShelf> m_readerShelf;
    // Rows added or deleted, by table (its name in lower case), and writes that may have
    // added or deleted rows of any table.
    std::unordered_map<std::string, quint64> m_rowSetWrites;
    quint64 m_anyRowSetWrites = 0;
    const char *m_lastCountedName = nullptr;
    quint64 *m_lastCounted = nullptr;
};
