#include "Connection.h"

#include "ChangeNotices.h"
#include "LockWait.h"
#include "Statement.h"
#include "TablesRead.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace {

// The shared connections by key. The registry is never destroyed: a handle kept in an
// object that outlives it at the program's end (the application state, a window's static)
// still closes its connection and leaves the registry, whatever order the program's
// objects are destroyed in.
QHash<QString, std::weak_ptr<Connection>> &registry()
{
    static auto *connections = new QHash<QString, std::weak_ptr<Connection>>;
    return *connections;
}

// More rows than this in one transaction are told as their whole table: a bulk write of a
// million rows keeps no list of them.
constexpr qsizetype kMaxListedRows = 2000;

// The user's actions so far (Database::newUserAction), on the windows' thread.
std::atomic<quint64> g_userActions{0};

bool startsWithWord(const char *sql, const char *word)
{
    while (*sql == ' ' || *sql == '\t' || *sql == '\n' || *sql == '\r')
        ++sql;
    return sqlite3_strnicmp(sql, word, int(strlen(word))) == 0;
}

} // namespace

std::shared_ptr<Connection> Connection::shared(const QString &key) { return registry().value(key).lock(); }

void Connection::share(const std::shared_ptr<Connection> &conn) { registry().insert(conn->key(), conn); }

QList<std::shared_ptr<Connection>> Connection::allShared()
{
    QList<std::shared_ptr<Connection>> open;
    for (const auto &weak : std::as_const(registry()))
        if (auto conn = weak.lock())
            open << conn;
    return open;
}

Connection::Connection(sqlite3 *db, QString path, QString key, std::unique_ptr<LockWait> lockWait,
                       EngineFileUse::FileId file)
    : m_db(db), m_file(file), m_path(std::move(path)), m_key(std::move(key)), m_lockWait(std::move(lockWait))
{
    sqlite3_set_authorizer(m_db, &Connection::onAuthorize, this);
    // Only a shared connection writes; a reader of its own has nothing to tell.
    if (!m_key.isEmpty()) {
        sqlite3_update_hook(m_db, &Connection::onRowChanged, this);
        sqlite3_rollback_hook(m_db, &Connection::onRollback, this);
        changedElsewhere(); // what others wrote before the file was opened is read anyway
    }
}

Connection::~Connection()
{
    for (sqlite3_stmt *stmt : std::as_const(m_statements))
        sqlite3_finalize(stmt);
    sqlite3_close_v2(m_db);
    EngineFileUse::closed(m_file);
    if (m_key.isEmpty())
        return; // a reader of its own, never shared
    auto &reg = registry();
    auto it = reg.find(m_key);
    if (it != reg.end() && it->expired())
        reg.erase(it);
}

void Connection::newUserAction() { ++g_userActions; }

bool Connection::hasMoved()
{
    if (m_gone)
        return true;
    int moved = 0;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved)
        m_gone = true;
    return m_gone;
}

bool Connection::wasOpenAt(const QString &path)
{
    const QFileInfo named(path);
    const QString spelled = QDir::cleanPath(named.absoluteFilePath());
    const QString folder = QFileInfo(named.absolutePath()).canonicalFilePath();
    const QString canonical = folder.isEmpty() ? QString() : folder + u'/' + named.fileName();
    for (const auto &weak : std::as_const(registry())) {
        const auto conn = weak.lock();
        if (conn
            && (conn->key() == canonical || QDir::cleanPath(QFileInfo(conn->path()).absoluteFilePath()) == spelled))
            return true;
    }
    return false;
}

sqlite3_stmt *Connection::acquire(const QString &sql, bool *owned)
{
    *owned = false;
    if (!m_key.isEmpty()) {
        const quint64 action = g_userActions;
        if (m_movedAskedAt != action) {
            m_movedAskedAt = action;
            hasMoved();
        }
    }
    if (m_gone) {
        setError(DbError::fileGone(m_path));
        return nullptr;
    }
    sqlite3_stmt *cached = m_statements.value(sql);
    if (cached && !m_inUse.contains(cached)) {
        m_inUse.insert(cached);
        TablesRead::add(m_tablesRead.value(cached));
        return cached;
    }
    sqlite3_stmt *stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    QStringList tables;
    m_preparing = &tables;
    const int rc = sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), cached ? 0 : SQLITE_PREPARE_PERSISTENT,
                                      &stmt, nullptr);
    m_preparing = nullptr;
    lockWaitOver(); // reading the schema may wait
    TablesRead::add(tables);
    if (rc != SQLITE_OK) {
        setSqliteError(rc);
        sqlite3_finalize(stmt);
        return nullptr;
    }
    if (!stmt) { // an empty text or a comment only
        setError(DbError::make(DbError::SyntaxError, QStringLiteral("empty statement")));
        return nullptr;
    }
    if (cached) {
        *owned = true;
        return stmt;
    }
    if (m_statements.size() >= 512) { // keep the cache bounded: drop the idle statements
        for (auto it = m_statements.begin(); it != m_statements.end();) {
            if (m_inUse.contains(*it)) {
                ++it;
            } else {
                m_tablesRead.remove(*it);
                sqlite3_finalize(*it);
                it = m_statements.erase(it);
            }
        }
    }
    m_statements.insert(sql, stmt);
    m_tablesRead.insert(stmt, tables);
    m_inUse.insert(stmt);
    return stmt;
}

void Connection::release(sqlite3_stmt *stmt, bool owned)
{
    if (owned) {
        sqlite3_finalize(stmt);
        noticeIfCommitted();
        return;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    m_inUse.remove(stmt);
    noticeIfCommitted();
}

void Connection::onRowChanged(void *self, int op, const char *database, const char *table, long long rowid)
{
    auto *conn = static_cast<Connection *>(self);
    ++conn->m_hookCalls;
    if (strcmp(database, "main") != 0)
        return; // a temporary work table: no window shows it
    if (op != SQLITE_UPDATE) {
        if (table != conn->m_lastCountedName) {
            conn->m_lastCounted = &conn->m_rowSetWrites[QByteArray(table).toLower().toStdString()];
            conn->m_lastCountedName = table;
        }
        ++*conn->m_lastCounted;
    }
    if (table != conn->m_lastTableName) {
        const QString name = QString::fromUtf8(table);
        int index = int(conn->m_changedTables.indexOf(name));
        if (index < 0) {
            index = int(conn->m_changedTables.size());
            conn->m_changedTables << name;
        }
        conn->m_lastTableName = table;
        conn->m_lastTable = index;
    }
    if (conn->m_wholeTables.contains(conn->m_lastTable))
        return;
    if (conn->m_changedRows.size() >= kMaxListedRows) {
        for (const ChangedRow &row : std::as_const(conn->m_changedRows))
            conn->m_wholeTables.insert(row.table);
        conn->m_wholeTables.insert(conn->m_lastTable);
        conn->m_changedRows.clear();
        return;
    }
    conn->m_changedRows.append({conn->m_lastTable, qint64(rowid)});
}

int Connection::onAuthorize(void *self, int action, const char *table, const char *, const char *database, const char *)
{
    auto *conn = static_cast<Connection *>(self);
    // A temporary work table, the engine's own schema, or a list of values it reads as a
    // table (json_each: the ids of a page of rows) is no table of the catalogue. A table
    // counted without a column read (count(*)) comes without its database's name.
    if (action != SQLITE_READ || !conn->m_preparing || !table || (database && strcmp(database, "main") != 0)
        || sqlite3_strnicmp(table, "sqlite_", 7) == 0 || sqlite3_strnicmp(table, "json_", 5) == 0)
        return SQLITE_OK;
    const QString name = QString::fromUtf8(table);
    if (!conn->m_preparing->contains(name, Qt::CaseInsensitive))
        conn->m_preparing->append(name);
    return SQLITE_OK;
}

void Connection::onRollback(void *self)
{
    auto *conn = static_cast<Connection *>(self);
    ++conn->m_anyRowSetWrites; // the rows taken back, of whatever table
    conn->m_lastCountedName = nullptr;
    conn->forgetWaitingChanges();
}

void Connection::forgetWaitingChanges()
{
    m_changedRows.clear();
    m_changedTables.clear();
    m_wholeTables.clear();
    m_changedEverything = false;
    m_lastTableName = nullptr;
}

Connection::ChangeMark Connection::changeMark() const
{
    // The lists are shared, not copied, until a write after the mark changes them.
    return {m_changedRows, m_wholeTables, m_changedEverything};
}

void Connection::forgetChangesSince(const ChangeMark &mark)
{
    m_changedRows = mark.rows;
    m_wholeTables = mark.wholeTables;
    m_changedEverything = mark.everything;
}

void Connection::statementFinished(sqlite3_stmt *stmt, int hookCallsBefore)
{
    // A table's name may be freed with the statement's schema change: name it afresh.
    m_lastTableName = nullptr;
    m_lastCountedName = nullptr;
    if (m_key.isEmpty() || sqlite3_stmt_readonly(stmt) || m_hookCalls != hookCallsBefore)
        return;
    ++m_anyRowSetWrites; // a write that named no row (a table emptied in one step, say)
    // A statement that wrote without naming a row: a table dropped or altered, or emptied
    // in one step.
    const char *sql = sqlite3_sql(stmt);
    if (!sql)
        return;
    if (startsWithWord(sql, "DROP TABLE") || startsWithWord(sql, "ALTER TABLE")
        || (startsWithWord(sql, "DELETE") && sqlite3_changes(m_db) > 0))
        m_changedEverything = true;
}

void Connection::scriptFinished(int hookCallsBefore)
{
    m_lastTableName = nullptr;
    m_lastCountedName = nullptr;
    if (m_key.isEmpty())
        return;
    ++m_anyRowSetWrites; // a script's writes are not all told row by row
    if (m_hookCalls != hookCallsBefore)
        m_changedEverything = true;
    noticeIfCommitted();
}

void Connection::noticeIfCommitted()
{
    if (m_key.isEmpty() || !sqlite3_get_autocommit(m_db))
        return;
    if (m_changedRows.isEmpty() && m_wholeTables.isEmpty() && !m_changedEverything)
        return;
    CatalogChanges changes;
    changes.path = m_path;
    changes.everything = m_changedEverything;
    for (int table : std::as_const(m_wholeTables))
        changes.addTable(m_changedTables.at(table));
    for (const ChangedRow &row : std::as_const(m_changedRows))
        changes.addRow(m_changedTables.at(row.table), row.rowid);
    forgetWaitingChanges(); // nothing is waiting any more
    ChangeNotices::instance().post(changes);
}

bool Connection::changedElsewhere()
{
    if (m_key.isEmpty() || !sqlite3_get_autocommit(m_db))
        return false;
    qint64 version = -1;
    {
        const DbError kept = m_lastError; // a question of our own leaves the caller's error
        m_lockWait->setPatient(false);
        Statement pragma(this, QStringLiteral("PRAGMA data_version"));
        if (pragma.isValid() && pragma.step())
            version = pragma.integer(0);
        m_lockWait->setPatient(true);
        m_lastError = kept;
    }
    if (version < 0)
        return false; // unreadable now: asked again next time
    // A lock let go without a commit leaves the count as it was, yet what could not be read
    // under it waits for the next notice to be read again.
    const bool changed = (m_dataVersion >= 0 && version != m_dataVersion) || m_lockedOut;
    m_dataVersion = version;
    m_lockedOut = false;
    return changed;
}

quint64 Connection::rowSetWrites(const QString &table) const
{
    const auto it = m_rowSetWrites.find(table.toLower().toStdString());
    return m_anyRowSetWrites + (it != m_rowSetWrites.end() ? it->second : 0);
}

void Connection::lockWaitOver() { m_lockWait->over(); }

void Connection::setLockWait(int ms) { m_lockWait->setPatience(ms); }

void Connection::setSqliteError(int rc)
{
    const int extended = sqlite3_extended_errcode(m_db);
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        m_lockedOut = true;
    m_lastError = errorOf(extended ? extended : rc, QString::fromUtf8(sqlite3_errmsg(m_db)));
    m_lastError.offset = sqlite3_error_offset(m_db);
}

DbError Connection::errorOf(int extendedCode, const QString &message)
{
    // The engine refuses to write a file that was deleted or moved while it was open, as a
    // file it may not write: it is one that is no longer there.
    if (extendedCode == SQLITE_READONLY_DBMOVED) {
        m_gone = true;
        return DbError::fileGone(m_path);
    }
    return DbError::fromSqlite(extendedCode, message);
}
