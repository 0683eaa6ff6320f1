#include "OtherProgram.h"

#include "FileLayer.h"

#include "platform/db/DatabaseTestHooks.h"

#include <QFile>
#include <QProcess>

#include <sqlite3.h>

bool otherConnection(const QString &path, const char *sql)
{
    sqlite3 *other = nullptr;
    const bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &other, SQLITE_OPEN_READWRITE, nullptr)
                        == SQLITE_OK
                    && sqlite3_exec(other, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(other);
    return ok;
}

bool takeTableAway(const QString &path, const QString &table)
{
    return otherConnection(path, QStringLiteral("ALTER TABLE %1 RENAME TO Away").arg(table).toUtf8().constData());
}

HeldFile::HeldFile(const QString &path)
{
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_other, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_exec(m_other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(m_other);
        m_other = nullptr;
    }
}

void HeldFile::release()
{
    if (!m_other)
        return;
    sqlite3_exec(m_other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(m_other);
    m_other = nullptr;
}

BriefWriteLock::BriefWriteLock(const QString &path) : m_waitsBefore(DatabaseTestHooks::lockWaitCount())
{
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_other, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_exec(m_other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        letGo();
        return;
    }
    // The program's wait for a lock sleeps through the file layer between its tries: at its
    // first sleep the program has met this lock, which goes, and its next try finds the file
    // free. The lock waits of the program are counted, so a sleep of anything else does not
    // count as the program meeting it.
    FileLayer::install();
    m_watching = true;
    FileLayer::setSleepHook([this] {
        if (m_other && DatabaseTestHooks::lockWaitCount() > m_waitsBefore) {
            m_met = true;
            letGo();
        }
    });
}

void BriefWriteLock::release()
{
    if (m_watching) {
        m_watching = false;
        FileLayer::setSleepHook({});
    }
    letGo();
}

void BriefWriteLock::letGo()
{
    if (!m_other)
        return;
    sqlite3_exec(m_other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(m_other);
    m_other = nullptr;
}

namespace {

// The other process's answer: 0 yes, 1 no, anything else (2, a crash, no start) unasked.
int askOtherProcess(const char *question, const QString &path)
{
    QProcess other;
    other.start(QStringLiteral(SONDRILLA_OTHER_PROCESS), {QString::fromLatin1(question), path});
    if (!other.waitForFinished(30000) || other.exitStatus() != QProcess::NormalExit)
        return -1;
    return other.exitCode();
}

} // namespace

bool otherProcessSeesMarked(const QString &path) { return askOtherProcess("marked", path) == 0; }

bool otherProcessCanWrite(const QString &path) { return askOtherProcess("writable", path) == 0; }
