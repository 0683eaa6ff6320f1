#pragma once

#include "DbError.h"
#include "Result.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>

struct sqlite3_stmt;

class Connection;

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
    // How the engine is handed a value of the layer (a bound value, a function's answer):
    // its type, and for text its UTF-8 bytes (a date as ISO text).
    static Type typeOf(const QVariant &value);
    static QByteArray textOf(const QVariant &value);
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
