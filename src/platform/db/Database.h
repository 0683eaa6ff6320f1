#pragma once

#include "DbError.h"
#include "Result.h"

#include <QByteArrayView>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

class Connection;
class LockWait;

// Rows read in one pass: the column names and every row's values (NULL as an invalid
// QVariant, integers as qint64, reals as double, text as QString).
struct QueryResult
{
    QStringList columns;
    QList<QVariantList> rows;
    DbError error;

    bool ok() const { return !error.isError(); }
    bool isEmpty() const { return rows.isEmpty(); }
    int columnIndex(const QString &name) const;
};

// A handle on an open database file. Every handle on one file shares one connection, so
// that the windows' data controls and the application-wide database object never wait on
// each other's statements. No statement stays open between calls.
class Database
{
public:
    Database() = default;

    // Opens an existing file read/write; never creates one. A missing file, a directory,
    // an empty or truncated file and one that is not an SQLite database fail here.
    [[nodiscard]] static Result<Database> open(const QString &path);
    // A read-only connection of its own on an existing file, shared with nobody: a long
    // read (a report, a graph) runs on it while the windows go on using the file's shared
    // connection, and it can never change the file.
    [[nodiscard]] static Result<Database> openReader(const QString &path);

    // Makes a new, empty database file; fails when the path already exists, and then
    // leaves that file as it is.
    [[nodiscard]] static Result<Database> create(const QString &path);

    bool isOpen() const { return m_conn != nullptr; }
    QString path() const;
    // Releases this handle; the connection closes when its last handle goes.
    void close() { m_conn.reset(); }

    // Every call that can fail gives its error back with its answer: a file that cannot be
    // read (damaged, locked by another program) is never taken for one without rows.
    Outcome exec(const QString &sql, const QVariantList &params = {}) const;
    // Runs SQL text of several statements (a schema or data script), without parameters.
    Outcome execScript(const QString &script) const;
    [[nodiscard]] QueryResult query(const QString &sql, const QVariantList &params = {}) const;
    // The first column of the first row; an invalid QVariant when there is no row.
    Result<QVariant> scalar(const QString &sql, const QVariantList &params = {}) const;
    // Whether the query gives a row.
    Result<bool> hasRow(const QString &sql, const QVariantList &params = {}) const;

    qint64 lastInsertRowId() const;
    int changes() const;

    Result<bool> tableExists(const QString &table) const;
    // The columns of a table or query, without reading a row.
    Result<QStringList> columnsOf(const QString &sql) const;

    sqlite3 *handle() const;
    Connection *connection() const { return m_conn.get(); }
    bool operator==(const Database &other) const { return m_conn == other.m_conn; }

    // How long a statement of this connection waits for a lock that another connection
    // holds on the file before it gives up with DbError::Locked, in milliseconds. Each
    // wait for a lock starts afresh.
    void setLockWait(int ms) const;
    // Told when a statement of any connection begins to wait for another connection's
    // lock (true) and when that wait is over, whether the lock came or not (false): the
    // windows show the wait cursor meanwhile. Called on the thread that waits.
    static void setLockWaitNotice(std::function<void(bool waiting)> notice);
    // For tests: stands in for the registration of the program's SQL functions on each
    // connection opened from now on, answering whether the engine took them; an empty
    // one gives the registration back to the engine.
    static void setFunctionRegistration(std::function<bool(sqlite3 *)> registration);

    // The number of open connections (for tests of sharing and release).
    static int openConnectionCount();
    // For tests: how long the connections opened from now on wait for another connection's
    // lock (their open included) until setLockWait, in milliseconds; 0 gives back the
    // program's own patience.
    static void setNewConnectionLockWait(int ms);
    // The number of waits for another connection's lock begun so far, on any connection
    // (for tests that a lock is waited for once, not once for every look at the file).
    static int lockWaitCount();
    // Asks the engine, for every file open for the windows, whether another connection
    // (another copy of the program, another tool) committed to it since the last asking;
    // each such file is told as "everything" to the windows. One pragma per file, no data
    // read: cheap enough to ask every few seconds.
    static void noticeOtherWriters();

private:
    explicit Database(std::shared_ptr<Connection> conn) : m_conn(std::move(conn)) {}
    std::shared_ptr<Connection> m_conn;
};

// The connection behind every handle on one file. Statements are prepared once, kept and
// reset after each use, so they hold no lock between calls.
class Connection
{
public:
    Connection(sqlite3 *db, QString path, QString key, std::unique_ptr<LockWait> lockWait);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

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
    // Whether another connection committed to the file since the last asking (never while
    // a transaction of this connection is open, and never on a reader of its own).
    bool changedElsewhere();

private:
    // The engine's error of the call just made: read only by the layer's own classes, each
    // of which hands it back with that call's answer.
    friend class Statement;
    friend class Database;
    void setError(const DbError &error) { m_lastError = error; }
    void setSqliteError(int rc);
    void clearError() { m_lastError = DbError(); }
    DbError lastError() const { return m_lastError; }

    static void onRowChanged(void *self, int op, const char *database, const char *table, long long rowid);
    static void onRollback(void *self);

    sqlite3 *m_db;
    QString m_path;
    QString m_key;
    std::unique_ptr<LockWait> m_lockWait;
    DbError m_lastError;
    int m_savepointDepth = 0;
    QHash<QString, sqlite3_stmt *> m_statements;
    QSet<sqlite3_stmt *> m_inUse;
    QStringList m_changedTables;      // the tables m_changedRows names by index
    QList<ChangedRow> m_changedRows;
    QSet<int> m_wholeTables;          // too many rows to list, or a statement that gave none
    bool m_changedEverything = false; // a table dropped or altered
    int m_hookCalls = 0;
    qint64 m_dataVersion = -1; // the engine's count of others' commits, as last read
    const char *m_lastTableName = nullptr;
    int m_lastTable = -1;
};

// A prepared statement in use: binds values, steps, reads columns, and resets on scope
// exit so that no read lock outlives the call.
class Statement
{
public:
    Statement(Connection *conn, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool isValid() const { return m_stmt != nullptr; }
    bool bind(const QVariantList &params);
    bool bindValue(int index, const QVariant &value);
    // True while a row is available; false at the end or on error (see hasError).
    bool step();
    bool hasError() const { return m_failure.isError(); }
    // The engine's error that stopped this statement (preparing, binding or a step).
    const DbError &error() const { return m_failure; }
    // Done when the statement ran to its end, or the error that stopped it.
    Outcome outcome() const { return m_failure.isError() ? Outcome(m_failure) : Outcome(); }
    int columnCount() const;
    QString columnName(int i) const;
    QVariant value(int i) const;
    enum class Type { Null, Integer, Real, Text, Blob };
    Type type(int i) const;
    // The value as UTF-8 text, without a copy; valid until the next step. Empty for NULL.
    QByteArrayView utf8(int i) const;
    double realValue(int i) const;
    // A column read as a whole number, without a QVariant (NULL reads as 0): for passes
    // over many row ids.
    qint64 integer(int i) const;
    QStringList columnNames() const;
    QVariantList row() const;

private:
    Connection *m_conn;
    sqlite3_stmt *m_stmt = nullptr;
    bool m_owned = false;
    DbError m_failure;
    // Keeps the engine's error of the call that failed as this statement's own.
    void failed();
};

// While it lives, `tick` is called about every `intervalMs` milliseconds from inside the long
// statements of this database's connection, so that the caller can keep its windows painted
// while one statement sorts or counts a million rows. The tick must not use that connection
// (a reader of its own is the place for such work).
class ProgressPulse
{
public:
    ProgressPulse(const Database &db, std::function<void()> tick, int intervalMs = 50);
    ~ProgressPulse();
    ProgressPulse(const ProgressPulse &) = delete;
    ProgressPulse &operator=(const ProgressPulse &) = delete;

private:
    void beat();

    sqlite3 *m_db;
    std::function<void()> m_tick;
    int m_intervalMs;
    QElapsedTimer m_clock;
};
