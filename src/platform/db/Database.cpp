#include "Database.h"

#include "ChangeNotices.h"
#include "JetLike.h"
#include "PulseClock.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sqlite3.h>

#include <atomic>
#include <iterator>

namespace {

// One connection per file: the key is the file's canonical path. The registry is never
// destroyed: a handle kept in an object that outlives it at the program's end (the
// application state, a window's static) still closes its connection and leaves the
// registry, whatever order the program's objects are destroyed in.
QHash<QString, std::weak_ptr<Connection>> &registry()
{
    static auto *connections = new QHash<QString, std::weak_ptr<Connection>>;
    return *connections;
}

constexpr int kBusyTimeoutMs = 5000;

// Readers of their own open and wait on other threads too.
std::atomic<int> &newConnectionPatience()
{
    static std::atomic<int> ms{kBusyTimeoutMs};
    return ms;
}

std::atomic<int> &lockWaitsBegun()
{
    static std::atomic<int> count{0};
    return count;
}

std::function<void(bool)> &lockWaitNotice()
{
    static std::function<void(bool)> notice;
    return notice;
}

std::function<bool(sqlite3 *)> &functionRegistration()
{
    static std::function<bool(sqlite3 *)> registration;
    return registration;
}

// The program's own SQL functions, on every connection: one the engine refused would
// fail every search that uses it later, far from the cause.
bool registerFunctions(sqlite3 *db)
{
    return functionRegistration() ? functionRegistration()(db) : registerJetLike(db);
}

// Reads the 100-byte file header: a file that does not start with the SQLite magic, or
// whose recorded page count lies beyond its end (a cut copy), is refused before SQLite
// would treat it as an empty or a damaged database. A file with a journal beside it may be
// one whose save was cut off after its first page: its header counts pages not written
// yet, and SQLite puts it back from the journal as it opens it, so its length is left for
// SQLite to judge (a file still damaged after that fails the first read).
DbError checkHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return DbError::make(DbError::FileAccess, path);
    const qint64 size = file.size();
    if (size == 0)
        return DbError::make(DbError::UnrecognizedFormat, path);
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3\0", 16)))
        return DbError::make(DbError::UnrecognizedFormat, path);
    auto be32 = [&](int at) {
        return (quint32(quint8(header[at])) << 24) | (quint32(quint8(header[at + 1])) << 16)
            | (quint32(quint8(header[at + 2])) << 8) | quint32(quint8(header[at + 3]));
    };
    quint32 pageSize = (quint32(quint8(header[16])) << 8) | quint32(quint8(header[17]));
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return DbError::make(DbError::UnrecognizedFormat, path);
    if (QFileInfo::exists(path + QStringLiteral("-journal")) || QFileInfo::exists(path + QStringLiteral("-wal")))
        return {};
    const quint32 pageCount = be32(28);
    const bool countValid = be32(24) == be32(92) && pageCount != 0;
    if (countValid && qint64(pageCount) * pageSize > size)
        return DbError::make(DbError::CannotOpen, path);
    if (size % pageSize != 0)
        return DbError::make(DbError::CannotOpen, path);
    return {};
}

} // namespace

// ---- LockWait ----------------------------------------------------------------------

// The engine's wait for a lock that another connection (another copy of the program, a
// tool) holds on the file. It is as patient as the engine's own busy timeout and sleeps
// in the same steps, but it says when a wait begins and when it is over, so that the user
// sees the wait cursor rather than a window that does nothing for seconds.
class LockWait
{
public:
    LockWait() = default;
    ~LockWait() { over(); }
    LockWait(const LockWait &) = delete;
    LockWait &operator=(const LockWait &) = delete;

    void attach(sqlite3 *db) { sqlite3_busy_handler(db, &LockWait::onBusy, this); }
    void setPatience(int ms) { m_patienceMs = ms; }
    // A question the program asks on its own, in the background, does not wait for a lock
    // at all: it is asked again on the next round, and the user is never held up by it.
    void setPatient(bool patient) { m_patient = patient; }
    // The engine call that may have waited has returned: the lock came or the wait gave up.
    void over()
    {
        if (!m_waiting)
            return;
        m_waiting = false;
        if (lockWaitNotice())
            lockWaitNotice()(false);
    }

private:
    // Called by the engine each time it finds the file locked; `count` starts at 0 for
    // every lock it goes after. Answers whether to try again.
    static int onBusy(void *self, int count)
    {
        auto *wait = static_cast<LockWait *>(self);
        if (!wait->m_patient)
            return 0;
        if (count == 0) {
            ++lockWaitsBegun();
            wait->m_clock.start();
            if (!wait->m_waiting) {
                wait->m_waiting = true;
                if (lockWaitNotice())
                    lockWaitNotice()(true);
            }
        }
        const qint64 left = wait->m_patienceMs - wait->m_clock.elapsed();
        if (left <= 0)
            return 0;
        // Short sleeps first, as the engine's own timeout takes them: most locks are let go
        // within a few milliseconds.
        static constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
        const int step = count < int(std::size(kSteps)) ? kSteps[count] : 100;
        sqlite3_sleep(int(qMin<qint64>(step, left)));
        return 1;
    }

    int m_patienceMs = newConnectionPatience();
    bool m_patient = true;
    bool m_waiting = false;
    QElapsedTimer m_clock;
};

int QueryResult::columnIndex(const QString &name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// ---- Connection --------------------------------------------------------------------

Connection::Connection(sqlite3 *db, QString path, QString key, std::unique_ptr<LockWait> lockWait)
    : m_db(db), m_path(std::move(path)), m_key(std::move(key)), m_lockWait(std::move(lockWait))
{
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
    if (m_key.isEmpty())
        return; // a reader of its own, never shared
    auto &reg = registry();
    auto it = reg.find(m_key);
    if (it != reg.end() && it->expired())
        reg.erase(it);
}

sqlite3_stmt *Connection::acquire(const QString &sql, bool *owned)
{
    *owned = false;
    sqlite3_stmt *cached = m_statements.value(sql);
    if (cached && !m_inUse.contains(cached)) {
        m_inUse.insert(cached);
        return cached;
    }
    sqlite3_stmt *stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()),
                                      cached ? 0 : SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    lockWaitOver(); // reading the schema may wait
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
                sqlite3_finalize(*it);
                it = m_statements.erase(it);
            }
        }
    }
    m_statements.insert(sql, stmt);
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

namespace {

// More rows than this in one transaction are told as their whole table: a bulk write of a
// million rows keeps no list of them.
constexpr qsizetype kMaxListedRows = 2000;

bool startsWithWord(const char *sql, const char *word)
{
    while (*sql == ' ' || *sql == '\t' || *sql == '\n' || *sql == '\r')
        ++sql;
    return sqlite3_strnicmp(sql, word, int(strlen(word))) == 0;
}

} // namespace

void Connection::onRowChanged(void *self, int op, const char *database, const char *table, long long rowid)
{
    Q_UNUSED(op);
    auto *conn = static_cast<Connection *>(self);
    ++conn->m_hookCalls;
    if (strcmp(database, "main") != 0)
        return; // a temporary work table: no window shows it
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

void Connection::onRollback(void *self)
{
    auto *conn = static_cast<Connection *>(self);
    conn->m_changedRows.clear();
    conn->m_changedTables.clear();
    conn->m_wholeTables.clear();
    conn->m_changedEverything = false;
    conn->m_lastTableName = nullptr;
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
    if (m_key.isEmpty() || sqlite3_stmt_readonly(stmt) || m_hookCalls != hookCallsBefore)
        return;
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
    if (m_key.isEmpty())
        return;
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
    onRollback(this); // nothing is waiting any more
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
    const bool changed = m_dataVersion >= 0 && version != m_dataVersion;
    m_dataVersion = version;
    return changed;
}

void Connection::lockWaitOver() { m_lockWait->over(); }

void Connection::setLockWait(int ms) { m_lockWait->setPatience(ms); }

void Connection::setSqliteError(int rc)
{
    const int extended = sqlite3_extended_errcode(m_db);
    m_lastError = DbError::fromSqlite(extended ? extended : rc, QString::fromUtf8(sqlite3_errmsg(m_db)));
    m_lastError.offset = sqlite3_error_offset(m_db);
}

// ---- Statement ---------------------------------------------------------------------

Statement::Statement(Connection *conn, const QString &sql) : m_conn(conn)
{
    if (!m_conn) {
        m_failure = DbError::make(DbError::ObjectNotSet);
        return;
    }
    m_conn->clearError();
    m_stmt = m_conn->acquire(sql, &m_owned);
    if (!m_stmt)
        failed();
}

void Statement::failed()
{
    m_failure = m_conn->lastError();
    if (!m_failure.isError())
        m_failure = DbError::make(DbError::General);
}

Statement::~Statement()
{
    if (m_stmt)
        m_conn->release(m_stmt, m_owned);
}

bool Statement::bindValue(int index, const QVariant &value)
{
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(m_stmt, index, value.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob64(m_stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDate:
            rc = sqlite3_bind_text(m_stmt, index, value.toDate().toString(Qt::ISODate).toUtf8().constData(), -1,
                                   SQLITE_TRANSIENT);
            break;
        default: {
            const QByteArray text = value.toString().toUtf8();
            rc = sqlite3_bind_text64(m_stmt, index, text.constData(), sqlite3_uint64(text.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    if (rc != SQLITE_OK) {
        m_conn->setSqliteError(rc);
        failed();
        return false;
    }
    return true;
}

bool Statement::bind(const QVariantList &params)
{
    if (!m_stmt)
        return false;
    const int expected = sqlite3_bind_parameter_count(m_stmt);
    if (expected != params.size()) {
        m_conn->setError(DbError::make(DbError::TooFewParameters,
                                       QStringLiteral("%1 values for %2 parameters").arg(params.size()).arg(expected)));
        failed();
        return false;
    }
    for (int i = 0; i < params.size(); ++i)
        if (!bindValue(i + 1, params[i]))
            return false;
    return true;
}

bool Statement::step()
{
    if (!m_stmt || hasError())
        return false;
    const int hookCalls = m_conn->hookCalls();
    const int rc = sqlite3_step(m_stmt);
    m_conn->lockWaitOver();
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        m_conn->statementFinished(m_stmt, hookCalls);
    if (rc != SQLITE_DONE) {
        m_conn->setSqliteError(rc);
        failed();
    }
    return false;
}

int Statement::columnCount() const { return m_stmt ? sqlite3_column_count(m_stmt) : 0; }

QString Statement::columnName(int i) const { return QString::fromUtf8(sqlite3_column_name(m_stmt, i)); }

QStringList Statement::columnNames() const
{
    QStringList names;
    const int n = columnCount();
    names.reserve(n);
    for (int i = 0; i < n; ++i)
        names << columnName(i);
    return names;
}

QVariant Statement::value(int i) const
{
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(m_stmt, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_stmt, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i)),
                                          sqlite3_column_bytes(m_stmt, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, i)),
                                   sqlite3_column_bytes(m_stmt, i)));
    default: return QVariant();
    }
}

Statement::Type Statement::type(int i) const
{
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER: return Type::Integer;
    case SQLITE_FLOAT: return Type::Real;
    case SQLITE_TEXT: return Type::Text;
    case SQLITE_BLOB: return Type::Blob;
    default: return Type::Null;
    }
}

QByteArrayView Statement::utf8(int i) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
    return text ? QByteArrayView(text, sqlite3_column_bytes(m_stmt, i)) : QByteArrayView();
}

double Statement::realValue(int i) const { return sqlite3_column_double(m_stmt, i); }
qint64 Statement::integer(int i) const { return m_stmt ? qint64(sqlite3_column_int64(m_stmt, i)) : 0; }

QVariantList Statement::row() const
{
    QVariantList values;
    const int n = columnCount();
    values.reserve(n);
    for (int i = 0; i < n; ++i)
        values << value(i);
    return values;
}

// ---- Database ----------------------------------------------------------------------

namespace {

// Opens the file with the given flags and proves that it is a database SQLite can use; the
// handle, or nullptr with the reason in *error.
sqlite3 *openHandle(const QString &path, int flags, LockWait &lockWait, DbError *error)
{
    if (DbError header = checkHeader(path)) {
        *error = header;
        return nullptr;
    }
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        DbError e = DbError::fromSqlite(db ? sqlite3_extended_errcode(db) : rc,
                                        db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString());
        sqlite3_close_v2(db);
        *error = e.isError() ? e : DbError::make(DbError::CannotOpen, path);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    lockWait.attach(db);
    if (!registerFunctions(db)) {
        const int code = sqlite3_extended_errcode(db);
        *error = code != SQLITE_OK ? DbError::fromSqlite(code, QString::fromUtf8(sqlite3_errmsg(db)))
                                   : DbError::make(DbError::CannotOpen, path);
        sqlite3_close_v2(db);
        return nullptr;
    }

    // Reading the schema proves that the file is a database SQLite can use.
    char *message = nullptr;
    const int probe = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &message);
    lockWait.over();
    if (probe != SQLITE_OK) {
        DbError e = DbError::fromSqlite(sqlite3_extended_errcode(db), QString::fromUtf8(message ? message : ""));
        sqlite3_free(message);
        sqlite3_close_v2(db);
        if (e.number == DbError::General)
            e = DbError::make(DbError::CannotOpen, path);
        *error = e;
        return nullptr;
    }
    return db;
}

// A path that can name a database file: not empty, existing, not a folder.
DbError checkPath(const QString &path)
{
    if (path.trimmed().isEmpty())
        return DbError::make(DbError::InvalidPath, path);
    const QFileInfo info(path);
    if (!info.exists())
        return DbError::make(DbError::FileNotFound, path);
    if (info.isDir())
        return DbError::make(DbError::InvalidPath, path);
    return {};
}

} // namespace

Result<Database> Database::open(const QString &path)
{
    if (DbError error = checkPath(path))
        return error;

    const QString key = QFileInfo(path).canonicalFilePath();
    if (auto shared = registry().value(key).lock())
        return Database(shared);

    // Only the windows' thread uses the shared connection (a thread that counts graphs
    // reads on a reader of its own): the engine's locking of every call is not needed, and
    // costs a lock and an unlock for each value a list reads.
    auto lockWait = std::make_unique<LockWait>();
    DbError error;
    sqlite3 *db = openHandle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, *lockWait, &error);
    if (!db)
        return error;
    auto conn = std::make_shared<Connection>(db, path, key, std::move(lockWait));
    registry().insert(key, conn);
    return Database(conn);
}

Result<Database> Database::openReader(const QString &path)
{
    if (DbError error = checkPath(path))
        return error;
    // Only ever used by one thread: the engine's own locking of each call is not needed.
    auto lockWait = std::make_unique<LockWait>();
    DbError error;
    sqlite3 *db = openHandle(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, *lockWait, &error);
    if (!db)
        return error;
    return Database(std::make_shared<Connection>(db, path, QString(), std::move(lockWait)));
}

Result<Database> Database::create(const QString &path)
{
    // The file is made here, exclusively, before the engine sees it: a file that exists,
    // or that another program makes at the same moment, is refused and never touched,
    // and the clean-up below can only remove the file this call made.
    QFile made(path);
    if (!made.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return DbError::make(DbError::FileAccess,
                             QFileInfo::exists(path) ? QStringLiteral("%1 already exists").arg(path) : path);
    made.close();
    auto fail = [&](const DbError &why) -> Result<Database> {
        QFile::remove(path);
        return why;
    };
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Writing the header now makes the file a database that open() accepts.
    const int init = rc == SQLITE_OK ? sqlite3_exec(db, "PRAGMA user_version = 0; VACUUM", nullptr, nullptr, nullptr)
                                     : rc;
    sqlite3_close_v2(db);
    if (init != SQLITE_OK)
        return fail(DbError::make(DbError::FileAccess, path));
    Result<Database> created = open(path);
    if (!created)
        return fail(created.error());
    return created;
}

Outcome Database::execScript(const QString &script) const
{
    if (!m_conn)
        return DbError::make(DbError::ObjectNotSet);
    m_conn->clearError();
    char *message = nullptr;
    const int hookCalls = m_conn->hookCalls();
    const int rc = sqlite3_exec(m_conn->db(), script.toUtf8().constData(), nullptr, nullptr, &message);
    m_conn->lockWaitOver();
    m_conn->scriptFinished(hookCalls);
    if (rc != SQLITE_OK) {
        const DbError error =
            DbError::fromSqlite(sqlite3_extended_errcode(m_conn->db()), QString::fromUtf8(message ? message : ""));
        sqlite3_free(message);
        return error;
    }
    return {};
}

QString Database::path() const { return m_conn ? m_conn->path() : QString(); }

sqlite3 *Database::handle() const { return m_conn ? m_conn->db() : nullptr; }

Outcome Database::exec(const QString &sql, const QVariantList &params) const
{
    if (!m_conn)
        return DbError::make(DbError::ObjectNotSet);
    Statement st(m_conn.get(), sql);
    if (st.bind(params))
        while (st.step()) {
        }
    return st.outcome();
}

QueryResult Database::query(const QString &sql, const QVariantList &params) const
{
    QueryResult result;
    if (!m_conn) {
        result.error = DbError::make(DbError::ObjectNotSet);
        return result;
    }
    Statement st(m_conn.get(), sql);
    if (st.bind(params)) {
        result.columns = st.columnNames();
        while (st.step())
            result.rows << st.row();
    }
    result.error = st.error();
    return result;
}

Result<QVariant> Database::scalar(const QString &sql, const QVariantList &params) const
{
    if (!m_conn)
        return DbError::make(DbError::ObjectNotSet);
    Statement st(m_conn.get(), sql);
    if (st.bind(params) && st.step())
        return st.value(0);
    if (st.hasError())
        return st.error();
    return QVariant();
}

Result<bool> Database::hasRow(const QString &sql, const QVariantList &params) const
{
    if (!m_conn)
        return DbError::make(DbError::ObjectNotSet);
    Statement st(m_conn.get(), sql);
    const bool row = st.bind(params) && st.step();
    if (st.hasError())
        return st.error();
    return row;
}

qint64 Database::lastInsertRowId() const { return m_conn ? sqlite3_last_insert_rowid(m_conn->db()) : 0; }

int Database::changes() const { return m_conn ? sqlite3_changes(m_conn->db()) : 0; }

Result<bool> Database::tableExists(const QString &table) const
{
    return hasRow(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"),
                  {table});
}

Result<QStringList> Database::columnsOf(const QString &sql) const
{
    if (!m_conn)
        return DbError::make(DbError::ObjectNotSet);
    // Prepared afresh, never taken from the kept statements: a kept statement names the
    // columns its tables had when it was prepared until it next runs, so a field added or
    // a table dropped since (an upgrade, a rebuilt table) would not show.
    m_conn->clearError();
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    const int rc = sqlite3_prepare_v2(m_conn->db(), utf8.constData(), int(utf8.size()), &stmt, nullptr);
    m_conn->lockWaitOver();
    if (rc != SQLITE_OK || !stmt) {
        sqlite3_finalize(stmt);
        if (rc == SQLITE_OK)
            return DbError::make(DbError::SyntaxError, QStringLiteral("empty statement"));
        m_conn->setSqliteError(rc);
        return m_conn->lastError();
    }
    QStringList names;
    for (int i = 0; i < sqlite3_column_count(stmt); ++i)
        names << QString::fromUtf8(sqlite3_column_name(stmt, i));
    sqlite3_finalize(stmt);
    return names;
}

void Database::setLockWait(int ms) const
{
    if (m_conn)
        m_conn->setLockWait(ms);
}

void Database::setLockWaitNotice(std::function<void(bool waiting)> notice) { lockWaitNotice() = std::move(notice); }

void Database::setFunctionRegistration(std::function<bool(sqlite3 *)> registration)
{
    functionRegistration() = std::move(registration);
}

int Database::openConnectionCount()
{
    int n = 0;
    for (const auto &weak : std::as_const(registry()))
        if (!weak.expired())
            ++n;
    return n;
}

void Database::setNewConnectionLockWait(int ms) { newConnectionPatience() = ms > 0 ? ms : kBusyTimeoutMs; }

int Database::lockWaitCount() { return lockWaitsBegun(); }

void Database::noticeOtherWriters()
{
    QList<std::shared_ptr<Connection>> open;
    for (const auto &weak : std::as_const(registry()))
        if (auto conn = weak.lock())
            open << conn;
    for (const auto &conn : std::as_const(open))
        if (conn->changedElsewhere())
            ChangeNotices::instance().announceEverything(conn->path());
}

// ---- ProgressPulse -----------------------------------------------------------------

namespace {
std::function<qint64()> &installedPulseClock()
{
    static std::function<qint64()> clock;
    return clock;
}
} // namespace

qint64 PulseClock::since(const QElapsedTimer &started)
{
    return installedPulseClock() ? installedPulseClock()() : started.elapsed();
}

void PulseClock::set(std::function<qint64()> gone) { installedPulseClock() = std::move(gone); }

ProgressPulse::ProgressPulse(const Database &db, std::function<void()> tick, int intervalMs)
    : m_db(db.handle()), m_tick(std::move(tick)), m_intervalMs(intervalMs)
{
    if (!m_db || !m_tick)
        return;
    m_clock.start();
    // Every thousand steps of the engine: cheap enough to leave no mark on the work.
    sqlite3_progress_handler(
        m_db, 1000,
        [](void *self) {
            static_cast<ProgressPulse *>(self)->beat();
            return 0;
        },
        this);
}

ProgressPulse::~ProgressPulse()
{
    if (m_db && m_tick)
        sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
}

void ProgressPulse::beat()
{
    if (PulseClock::since(m_clock) < m_intervalMs)
        return;
    m_tick();
    m_clock.restart();
}
