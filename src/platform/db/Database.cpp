#include "Database.h"

#include "ChangeNotices.h"
#include "Connection.h"
#include "DatabaseTestHooks.h"
#include "EngineFileUse.h"
#include "JetLike.h"
#include "LockWait.h"
#include "ReaderShelf.h"
#include "Statement.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

// A test's stand-in for the registration of the program's SQL functions on a new
// connection (DatabaseTestHooks); empty in the program.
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

// The engine's handle on the file, proven to be a database it can use; nullptr with the
// reason in *error.
sqlite3 *openEngine(const QString &path, int flags, LockWait &lockWait, DbError *error)
{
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
    // Every page is read by a read of its own, never through a mapping of the file: a page
    // fault of a mapping reads the pages around it as well (megabytes on a disk that reads
    // ahead far), so that a first screen of forty rows from a cold cache would read a good
    // part of a million tracks' catalogue, and a count all of it.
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

// Opens the file with the given flags and proves that it is a database SQLite can use; the
// handle, or nullptr with the reason in *error. The file is counted as open by the engine
// (*file) from before the engine opens it until the connection closes, or at once here when
// it fails.
sqlite3 *openHandle(const QString &path, int flags, LockWait &lockWait, DbError *error, EngineFileUse::FileId *file)
{
    if (const DbError header = checkHeader(path); header.isError()) {
        *error = header;
        return nullptr;
    }
    *file = EngineFileUse::opened(path);
    sqlite3 *db = openEngine(path, flags, lockWait, error);
    if (!db)
        EngineFileUse::closed(*file);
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

// A value the engine hands a function of the program's own, as the layer reads values.
QVariant argumentValue(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return QVariant(sqlite3_value_double(v));
    case SQLITE_NULL: return QVariant();
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    default:
        return QVariant(
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
    }
}

// A function's value given back to the engine, typed as a bound parameter would be.
void giveValue(sqlite3_context *ctx, const QVariant &value)
{
    switch (Statement::typeOf(value)) {
    case Statement::Type::Null: sqlite3_result_null(ctx); break;
    case Statement::Type::Integer: sqlite3_result_int64(ctx, value.toLongLong()); break;
    case Statement::Type::Real: sqlite3_result_double(ctx, value.toDouble()); break;
    case Statement::Type::Blob: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_result_blob64(ctx, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    case Statement::Type::Text: {
        const QByteArray text = Statement::textOf(value);
        sqlite3_result_text64(ctx, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    }
}

void callFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    const auto &function = *static_cast<const SqlFunction *>(sqlite3_user_data(ctx));
    QVariantList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << argumentValue(argv[i]);
    const Result<QVariant> value = function(arguments);
    if (!value.ok()) {
        const QByteArray why = value.error().text.toUtf8();
        sqlite3_result_error(ctx, why.constData(), int(why.size()));
        return;
    }
    giveValue(ctx, *value);
}

// A text function as registered: the function, and the value it writes row after row.
struct KeptTextFunction
{
    TextFunction function;
    QString value;
};

// A text function's value from the engine's text as it lies, without copying the value
// into a QVariant and a string of its own for every row.
void callTextFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    auto &kept = *static_cast<KeptTextFunction *>(sqlite3_user_data(ctx));
    kept.function(QUtf8StringView(bytes, sqlite3_value_bytes(argv[0])), kept.value);
    // A short value of ASCII alone (nearly every one) is copied byte for byte on the stack;
    // any other is encoded as a bound value is, odd characters and all.
    const QString &value = kept.value;
    char ascii[32];
    const qsizetype length = value.size();
    qsizetype i = 0;
    if (length <= qsizetype(sizeof ascii))
        for (; i < length && value[i].unicode() < 0x80; ++i)
            ascii[i] = char(value[i].unicode());
    if (i < length)
        giveValue(ctx, value);
    else
        sqlite3_result_text64(ctx, ascii, sqlite3_uint64(length), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Makes `call` the engine's name(...) of `arguments` arguments on db. The connection owns
// `kept` (what `call` works with) from here on, and lets it go when the function is
// replaced, when the connection closes, or at once when it is refused.
template<typename Kept>
Outcome createFunction(sqlite3 *db, const QString &name, int arguments, Kept *kept,
                       void (*call)(sqlite3_context *, int, sqlite3_value **))
{
    const int rc = sqlite3_create_function_v2(db, name.toUtf8().constData(), arguments,
                                              SQLITE_UTF8 | SQLITE_DETERMINISTIC, kept, call, nullptr, nullptr,
                                              [](void *k) { delete static_cast<Kept *>(k); });
    if (rc == SQLITE_OK)
        return {};
    return DbError::fromSqlite(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
}

} // namespace

Result<Database> Database::open(const QString &path)
{
    if (const DbError error = checkPath(path); error.isError()) {
        // A window that reads the open catalogue again by its path learns that it has gone,
        // not that some file could not be found.
        if (error.number == DbError::FileNotFound && Connection::wasOpenAt(path))
            return DbError::fileGone(path);
        return error;
    }

    const QString key = QFileInfo(path).canonicalFilePath();
    // A connection whose file was replaced under it (deleted, and another made in its place)
    // is not shared on: the path names the new file now.
    if (auto shared = Connection::shared(key); shared && !shared->hasMoved())
        return Database(shared);

    // Only the windows' thread uses the shared connection (a thread that counts graphs
    // reads on a reader of its own): the engine's locking of every call is not needed, and
    // costs a lock and an unlock for each value a list reads.
    auto lockWait = std::make_unique<LockWait>();
    DbError error;
    EngineFileUse::FileId file;
    sqlite3 *db = openHandle(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, *lockWait, &error, &file);
    if (!db)
        return error;
    // The windows read the pages they show again and again (an outline's letters opened
    // all at once look up thousands of rows): the pages read stay in a cache of 16 MB, read
    // from the file once, as the file is never mapped. It holds only what was read.
    sqlite3_exec(db, "PRAGMA cache_size = -16384", nullptr, nullptr, nullptr);
    auto conn = std::make_shared<Connection>(db, path, key, std::move(lockWait), file);
    Connection::share(conn);
    return Database(conn);
}

Result<Database> Database::openReader(const QString &path)
{
    if (const DbError error = checkPath(path); error.isError())
        return error;
    // Used by one thread at a time: the engine's own locking of each call is not needed.
    auto lockWait = std::make_unique<LockWait>();
    DbError error;
    EngineFileUse::FileId file;
    sqlite3 *db = openHandle(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, *lockWait, &error, &file);
    if (!db)
        return error;
    return Database(std::make_shared<Connection>(db, path, QString(), std::move(lockWait), file));
}

Result<Database> Database::takeReader() const
{
    if (!m_conn)
        return DbError::make(DbError::ObjectNotSet);
    return ReaderShelf::of(*m_conn)->take(ReaderShelf::Use::Passes);
}

void Database::keepReader(Database reader) const
{
    if (m_conn && reader.isOpen())
        ReaderShelf::of(*m_conn)->giveBack(std::move(reader), ReaderShelf::Use::Passes);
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
    if (!created.ok())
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
        const DbError error = m_conn->errorOf(sqlite3_extended_errcode(m_conn->db()),
                                              QString::fromUtf8(message ? message : ""));
        sqlite3_free(message);
        return error;
    }
    return {};
}

QString Database::path() const { return m_conn ? m_conn->path() : QString(); }

Result<Written> Database::exec(const QString &sql, const QVariantList &params) const
{
    if (!m_conn)
        return DbError::make(DbError::ObjectNotSet);
    sqlite3 *db = m_conn->db();
    // The engine keeps the last insert's rowid and the last count of changes across
    // statements that insert or change nothing: a statement that did not write must not
    // read as one that wrote what an earlier one did.
    const sqlite3_int64 changedBefore = sqlite3_total_changes64(db);
    sqlite3_set_last_insert_rowid(db, 0);
    Statement st(m_conn.get(), sql);
    if (st.bind(params))
        while (st.step()) {}
    if (st.hasError())
        return st.error();
    Written written;
    written.changes = sqlite3_total_changes64(db) != changedBefore ? qint64(sqlite3_changes64(db)) : 0;
    written.lastRowId = qint64(sqlite3_last_insert_rowid(db));
    return written;
}

Result<Rows> Database::query(const QString &sql, const QVariantList &params) const
{
    if (!m_conn)
        return DbError::make(DbError::ObjectNotSet);
    Statement st(m_conn.get(), sql);
    Rows rows;
    if (st.bind(params)) {
        rows.columns = st.columnNames();
        while (st.step())
            rows.rows << st.row();
    }
    if (st.hasError())
        return st.error();
    return rows;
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

Result<qint64> Database::othersCommits() const
{
    const Result<QVariant> count = scalar(QStringLiteral("PRAGMA data_version"));
    if (!count)
        return count.error();
    return count->toLongLong();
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

std::optional<RowSetMark> Database::rowSetMark(const QString &table) const
{
    if (!m_conn || m_conn->key().isEmpty())
        return std::nullopt; // a reader writes nothing and hears of nothing written
    const DbError kept = m_conn->lastError();
    Statement version(m_conn.get(), QStringLiteral("PRAGMA data_version"));
    const std::optional<qint64> others = version.isValid() && version.step() ? std::optional<qint64>(version.integer(0))
                                                                             : std::nullopt;
    m_conn->setError(kept); // a question of the layer's own leaves the caller's error
    if (!others)
        return std::nullopt;
    return RowSetMark{*others, m_conn->rowSetWrites(table)};
}

bool Database::inTransaction() const { return m_conn && !sqlite3_get_autocommit(m_conn->db()); }

Outcome Database::registerFunction(const QString &name, int arguments, SqlFunction function) const
{
    if (!m_conn)
        return DbError::make(DbError::ObjectNotSet);
    return createFunction(m_conn->db(), name, arguments, new SqlFunction(std::move(function)), callFunction);
}

Outcome Database::registerFunction(const QString &name, TextFunction function) const
{
    if (!m_conn)
        return DbError::make(DbError::ObjectNotSet);
    return createFunction(m_conn->db(), name, 1, new KeptTextFunction{function, {}}, callTextFunction);
}

Result<bool> Database::tableExists(const QString &table) const
{
    return hasRow(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"),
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

void Database::setLockWaitNotice(std::function<void(bool waiting)> notice) { LockWait::setNotice(std::move(notice)); }

void Database::waitOncePerUserAction() { LockWait::waitOncePerAction(); }

void Database::newUserAction()
{
    LockWait::newAction();
    Connection::newUserAction();
}

void Database::noticeOtherWriters()
{
    const QList<std::shared_ptr<Connection>> open = Connection::allShared();
    for (const auto &conn : open)
        if (conn->changedElsewhere())
            ChangeNotices::instance().announceEverything(conn->path());
}

// ---- the ways in for tests -----------------------------------------------------------

void DatabaseTestHooks::setLockWait(const Database &db, int ms)
{
    if (Connection *conn = db.connection())
        conn->setLockWait(ms);
}

sqlite3 *DatabaseTestHooks::engine(const Database &db) { return db.connection() ? db.connection()->db() : nullptr; }

int DatabaseTestHooks::openConnectionCount() { return int(Connection::allShared().size()); }

void DatabaseTestHooks::setFunctionRegistration(std::function<bool(sqlite3 *)> registration)
{
    functionRegistration() = std::move(registration);
}
