#include "OtherProgram.h"

#include <QFile>
#include <QThread>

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

BriefWriteLock::BriefWriteLock(const QString &path, int ms)
{
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_other, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(m_other);
        m_other = nullptr;
        return;
    }
    m_held = sqlite3_exec(m_other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    m_letGo.reset(QThread::create([other = m_other, ms] {
        QThread::msleep(ms);
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(other);
    }));
    m_letGo->start();
}

BriefWriteLock::~BriefWriteLock()
{
    if (m_letGo)
        m_letGo->wait();
}
