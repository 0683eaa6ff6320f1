/*
 * Counts the statements run on one table through sqlite's trace callbacks, into globals that every
 * TableCounts shares. Each instance keeps the totals as they were when it was made, so its
 * readings are differences from then. The catalogue's connection is traced by seenShared.
 * Connections opened later get seen through the registration hook, and seen also notes whether it
 * ran off the main thread. Because the globals and the table name are shared, only one instance
 * can be live at a time.
 */
#include "TableCounts.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseTestHooks.h"
#include "platform/db/JetLike.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

#include <sqlite3.h>

#include <atomic>

namespace {

std::atomic<int> g_all{0};
std::atomic<int> g_shared{0};
std::atomic<int> g_read{0};
std::atomic<bool> g_aside{false};
QString g_table;

QString sqlOf(void *statement) { return QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement))); }

// A statement that reads the table.
bool reads(const QString &sql)
{
    // The word boundaries keep the table Album from matching FROM Albums.
    return sql.contains(
        QRegularExpression(QStringLiteral("\\bFROM %1\\b").arg(g_table), QRegularExpression::CaseInsensitiveOption));
}

// A count of the table's rows, or its rows found and sorted whole, which counts them too.
bool isCount(void *statement)
{
    const QString sql = sqlOf(statement);
    const QString from = QStringLiteral("FROM ") + g_table;
    // Two kinds count: an explicit count(*), and a read of the table with ORDER BY +.
    return sql.contains(QStringLiteral("count(*) ") + from, Qt::CaseInsensitive)
           || (sql.contains(from, Qt::CaseInsensitive) && sql.contains(QLatin1String("ORDER BY +")));
}

int seen(unsigned, void *, void *statement, void *)
{
    if (reads(sqlOf(statement)))
        ++g_read;
    if (isCount(statement)) {
        ++g_all;
        // Only connections opened after the constructor report the thread; the catalogue's own
        // connection never sets it.
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            g_aside = true;
    }
    return 0;
}

int seenShared(unsigned, void *, void *statement, void *)
{
    if (reads(sqlOf(statement)))
        ++g_read;
    if (isCount(statement)) {
        ++g_all;
        ++g_shared;
    }
    return 0;
}

} // namespace

TableCounts::TableCounts(const Database &db, const QString &table)
    : m_db(DatabaseTestHooks::engine(db)), m_first(g_all.load())
{
    g_table = table;
    // SQLITE_TRACE_STMT calls the callback as each statement starts, so a statement is counted
    // once per run.
    sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &seenShared, nullptr);
    DatabaseTestHooks::setFunctionRegistration([](sqlite3 *opened) {
        sqlite3_trace_v2(opened, SQLITE_TRACE_STMT, &seen, nullptr);
        // The hook still registers the JetLike functions, so connections opened while counting
        // behave as they would otherwise.
        return registerJetLike(opened);
    });
    m_firstShared = g_shared.load();
    m_firstRead = g_read.load();
    // Only the thread flag is reset; the running totals are never cleared, which is why the
    // starting values are kept.
    g_aside = false;
}

TableCounts::~TableCounts()
{
    // The trace is removed from the catalogue's connection only; connections opened while counting
    // keep calling seen.
    sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
    DatabaseTestHooks::setFunctionRegistration({});
}

int TableCounts::runs() const { return g_all.load() - m_first; }

int TableCounts::runsOnTheCatalogsConnection() const { return g_shared.load() - m_firstShared; }

int TableCounts::reads() const { return g_read.load() - m_firstRead; }

bool TableCounts::ranOnAnotherThread() { return g_aside.load(); }
