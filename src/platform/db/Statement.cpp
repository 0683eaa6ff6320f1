/*
 * Wraps one prepared SQLite statement borrowed from a Connection. The constructor acquires it,
 * bind and bindValue turn QVariants into SQLite types, step runs it, and the readers turn columns
 * back into QVariants. Any failure is copied from the connection into m_failure by failed(), after
 * which step() refuses to run. The destructor hands the statement back together with the owned
 * flag that acquire filled in.
 */
#include "Statement.h"

#include "Connection.h"

#include <QDate>

#include <sqlite3.h>

Statement::Statement(Connection *conn, const QString &sql) : m_conn(conn)
{
    // Without a connection m_stmt stays null, so bind() and step() return false.
    if (!m_conn) {
        m_failure = DbError::make(DbError::ObjectNotSet);
        return;
    }
    // Cleared first, so the error failed() reads belongs to this acquire.
    m_conn->clearError();
    m_stmt = m_conn->acquire(sql, &m_owned);
    if (!m_stmt)
        failed();
}

void Statement::failed()
{
    m_failure = m_conn->lastError();
    // Even when the connection recorded nothing, a failure is kept, as General.
    if (!m_failure.isError())
        m_failure = DbError::make(DbError::General);
}

Statement::~Statement()
{
    if (m_stmt)
        m_conn->release(m_stmt, m_owned);
}

Statement::Type Statement::typeOf(const QVariant &value)
{
    // Both an invalid and a null QVariant bind as NULL.
    if (!value.isValid() || value.isNull())
        return Type::Null;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::ULong:
    // A bool binds as the integer 0 or 1.
    case QMetaType::ULongLong: return Type::Integer;
    case QMetaType::Double:
    case QMetaType::Float: return Type::Real;
    case QMetaType::QByteArray: return Type::Blob;
    default: return Type::Text;
    }
}

QByteArray Statement::textOf(const QVariant &value)
{
    // A QDate becomes yyyy-MM-dd text; every other text type takes QVariant's own string
    // conversion.
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(Qt::ISODate).toUtf8();
    return value.toString().toUtf8();
}

bool Statement::bindValue(int index, const QVariant &value)
{
    int rc = SQLITE_OK;
    switch (typeOf(value)) {
    case Type::Null: rc = sqlite3_bind_null(m_stmt, index); break;
    case Type::Integer: rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong()); break;
    case Type::Real: rc = sqlite3_bind_double(m_stmt, index, value.toDouble()); break;
    case Type::Blob: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which go out of scope at the break.
        rc = sqlite3_bind_blob64(m_stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    case Type::Text: {
        const QByteArray text = textOf(value);
        rc = sqlite3_bind_text64(m_stmt, index, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
        break;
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
    // Too many values are refused as well as too few, both as TooFewParameters, with a message
    // such as "2 values for 3 parameters".
    if (expected != params.size()) {
        m_conn->setError(DbError::make(DbError::TooFewParameters,
                                       QStringLiteral("%1 values for %2 parameters").arg(params.size()).arg(expected)));
        failed();
        return false;
    }
    // SQLite numbers parameters from 1; binding stops at the first value that fails.
    for (int i = 0; i < params.size(); ++i)
        if (!bindValue(i + 1, params[i]))
            return false;
    return true;
}

bool Statement::step()
{
    if (!m_stmt || hasError())
        return false;
    // The hook count from before the step is handed to statementFinished once the statement
    // completes.
    const int hookCalls = m_conn->hookCalls();
    const int rc = sqlite3_step(m_stmt);
    m_conn->lockWaitOver();
    if (rc == SQLITE_ROW)
        return true;
    // Both DONE and an error return false; only an error is recorded, so a caller tells them apart
    // with hasError().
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
        // The length comes from sqlite3_column_bytes, so text holding NUL characters is kept
        // whole.
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i)),
                                          sqlite3_column_bytes(m_stmt, i)));
    case SQLITE_BLOB:
        return QVariant(
            QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, i)), sqlite3_column_bytes(m_stmt, i)));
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
    // A NULL column gives a null pointer, hence an empty view.
    return text ? QByteArrayView(text, sqlite3_column_bytes(m_stmt, i)) : QByteArrayView();
}

double Statement::realValue(int i) const { return sqlite3_column_double(m_stmt, i); }
qint64 Statement::integer(int i) const { return m_stmt ? qint64(sqlite3_column_int64(m_stmt, i)) : 0; }

// One QVariant per column, in column order, NULL as invalid.
QVariantList Statement::row() const
{
    QVariantList values;
    const int n = columnCount();
    values.reserve(n);
    for (int i = 0; i < n; ++i)
        values << value(i);
    return values;
}
