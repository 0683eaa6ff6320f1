#pragma once

#include "DbError.h"
#include "QueryResult.h"
#include "Result.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

struct sqlite3;

class Connection;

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

    // Told when a statement of any connection begins to wait for another connection's
    // lock (true) and when that wait is over, whether the lock came or not (false): the
    // windows show the wait cursor meanwhile. Called on the thread that waits.
    static void setLockWaitNotice(std::function<void(bool waiting)> notice);
    // Asks the engine, for every file open for the windows, whether another connection
    // (another copy of the program, another tool) committed to it since the last asking;
    // each such file is told as "everything" to the windows. One pragma per file, no data
    // read: cheap enough to ask every few seconds.
    static void noticeOtherWriters();

private:
    explicit Database(std::shared_ptr<Connection> conn) : m_conn(std::move(conn)) {}
    std::shared_ptr<Connection> m_conn;
};
