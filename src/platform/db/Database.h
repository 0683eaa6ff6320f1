#pragma once

#include "DbError.h"
#include "Result.h"
#include "Rows.h"

#include <QString>
#include <QStringList>
#include <QUtf8StringView>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class Connection;

// What a statement did: the rows it inserted, changed or deleted itself (not those its
// triggers did), and the rowid of the last row it inserted (0 when it inserted none).
struct Written
{
    qint64 changes = 0;
    qint64 lastRowId = 0;
};

// What tells whether a table may have gained or lost rows: two marks of one table on one
// file that are equal say that no row was added to it or deleted from it in between, by
// this program or by any other, so that a count of its rows taken at the first still holds.
struct RowSetMark
{
    qint64 others = -1; // the engine's count of other connections' commits
    quint64 own = 0;    // this program's writes that may have added or deleted rows
    bool operator==(const RowSetMark &) const = default;
};

// A function of the program's own, callable in SQL: given its arguments as the layer reads
// values (NULL an invalid QVariant, integers qint64, reals double, text QString, a blob a
// QByteArray), it gives back its value the same way, or an error whose text the statement
// that called it fails with.
using SqlFunction = std::function<Result<QVariant>(const QVariantList &arguments)>;

// A function of one text value that SQL runs over every row of a large table (a code
// worked out for a million titles): it reads the engine's UTF-8 text where it lies, writes
// its value over `value` (kept by the connection from row to row, so that its room is
// reused) and cannot fail, so that a row costs no more than the function's own work.
using TextFunction = void (*)(QUtf8StringView text, QString &value);

// A handle on an open database file. Every handle on one file shares one connection, so
// that the windows' data controls and the application-wide database object never wait on
// each other's statements. No statement stays open between calls.
class Database
{
public:
    Database() = default;

    // Opens an existing file read/write; never creates one. A missing file, a directory,
    // an empty or truncated file and one that is not an SQLite database fail here; a file
    // open until it was deleted or moved fails with DbError::FileGone.
    [[nodiscard]] static Result<Database> open(const QString &path);
    // A read-only connection of its own on an existing file, shared with nobody: a long
    // read (a report, a graph) runs on it while the windows go on using the file's shared
    // connection, and it can never change the file.
    [[nodiscard]] static Result<Database> openReader(const QString &path);
    // A reader of this shared connection's file for a long pass over its rows: one it
    // keeps, or a new one; handed back with keepReader once the pass is over, for the next.
    [[nodiscard]] Result<Database> takeReader() const;
    void keepReader(Database reader) const;

    // Makes a new, empty database file; fails when the path already exists, and then
    // leaves that file as it is.
    [[nodiscard]] static Result<Database> create(const QString &path);

    bool isOpen() const { return m_conn != nullptr; }
    QString path() const;
    // Releases this handle; the connection closes when its last handle goes.
    void close() { m_conn.reset(); }

    // Every call that can fail gives its error back with its answer: a file that cannot be
    // read (damaged, locked by another program) is never taken for one without rows.
    // One statement run to its end, with what it wrote.
    Result<Written> exec(const QString &sql, const QVariantList &params = {}) const;
    // Runs SQL text of several statements (a schema or data script), without parameters.
    Outcome execScript(const QString &script) const;
    Result<Rows> query(const QString &sql, const QVariantList &params = {}) const;
    // The first column of the first row; an invalid QVariant when there is no row.
    Result<QVariant> scalar(const QString &sql, const QVariantList &params = {}) const;
    // Whether the query gives a row.
    Result<bool> hasRow(const QString &sql, const QVariantList &params = {}) const;

    // The engine's count of the commits other connections (another copy of the program,
    // another tool) made to the file: it moves only when one of them commits, never with a
    // write of this connection's, so that two equal counts say nobody else wrote between.
    Result<qint64> othersCommits() const;

    Result<bool> tableExists(const QString &table) const;
    // The columns of a table or query, without reading a row.
    Result<QStringList> columnsOf(const QString &sql) const;

    // The table's mark now; nothing when it cannot be told (the file's version unreadable).
    std::optional<RowSetMark> rowSetMark(const QString &table) const;

    // Whether a transaction of this connection is open: its reads see rows no other
    // connection sees yet.
    bool inTransaction() const;

    // Makes `function` callable in SQL on this connection as name(...) with exactly
    // `arguments` arguments, in place of any function of that name and count before. The
    // engine may reuse its value for the same arguments within a statement. The engine's
    // error when it would not take the function (while a statement of the connection runs).
    [[nodiscard]] Outcome registerFunction(const QString &name, int arguments, SqlFunction function) const;
    // As registerFunction, for name(text): NULL gives NULL, a number is taken as its text.
    [[nodiscard]] Outcome registerFunction(const QString &name, TextFunction function) const;

    Connection *connection() const { return m_conn.get(); }
    bool operator==(const Database &other) const { return m_conn == other.m_conn; }

    // Told when a statement of any connection begins to wait for another connection's
    // lock (true) and when that wait is over, whether the lock came or not (false): the
    // windows show the wait cursor meanwhile. Called on the thread that waits.
    static void setLockWaitNotice(std::function<void(bool waiting)> notice);
    // From now on, on the calling thread, one action of the user's waits for another
    // connection's lock at most once: once a wait has run out, every lock met until
    // newUserAction() fails at once with the same error, rather than waiting again.
    static void waitOncePerUserAction();
    // The user acts again. Besides the lock waits, each file open for the windows is looked
    // for at its first statement of the new action: one deleted or moved since it was opened
    // fails that statement and every later one with DbError::FileGone, rather than being
    // read on unseen by anybody else.
    static void newUserAction();
    // Asks the engine, for every file open for the windows, whether another connection
    // (another copy of the program, another tool) committed to it since the last asking;
    // each such file is told as "everything" to the windows. One pragma per file, no data
    // read: cheap enough to ask every few seconds.
    static void noticeOtherWriters();

private:
    explicit Database(std::shared_ptr<Connection> conn) : m_conn(std::move(conn)) {}
    std::shared_ptr<Connection> m_conn;
};
