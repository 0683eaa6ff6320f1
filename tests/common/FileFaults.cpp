#include "FileFaults.h"
#include "FileLayer.h"

#include "platform/db/DatabaseTestHooks.h"
#include "platform/forms/Forms.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstring>

namespace {

// The file armed with a file-layer fault, and which fault; empty when none is.
struct Armed
{
    QByteArray path;
    FileFault::Kind kind = FileFault::Lock;
};
Armed &armed()
{
    static Armed state;
    return state;
}

// The armed file itself, or its journal beside it.
bool hitsArmedFile(const char *name)
{
    const Armed &a = armed();
    return name && !a.path.isEmpty() && std::strncmp(name, a.path.constData(), a.path.size()) == 0;
}

// A full disk fails every write, and a folder that cannot be written every journal, as
// SQLite's own layer answers then.
int fault(FileLayer::Op op, const char *name)
{
    if (!hitsArmedFile(name))
        return SQLITE_OK;
    if (armed().kind == FileFault::FullDisk && op == FileLayer::Op::Write)
        return SQLITE_FULL;
    if (armed().kind == FileFault::ReadOnlyFolder && op == FileLayer::Op::OpenJournal)
        return SQLITE_READONLY_DIRECTORY;
    return SQLITE_OK;
}

} // namespace

LockedAsMade::LockedAsMade(const QString &form, std::function<QString()> path)
    : m_form(form), m_path(std::move(path)), m_made(Forms::runtime().windows().factory(form))
{
    Forms::runtime().windows().registerFactory(m_form, [this]() -> Form * {
        if (!m_lock)
            m_lock = std::make_unique<HeldFile>(m_path());
        return m_made ? m_made() : nullptr;
    });
}

LockedAsMade::~LockedAsMade() { Forms::runtime().windows().registerFactory(m_form, m_made); }

ShortLockWaits::ShortLockWaits(int ms) { DatabaseTestHooks::setNewConnectionLockWait(ms); }

ShortLockWaits::~ShortLockWaits() { DatabaseTestHooks::setNewConnectionLockWait(0); }

void FileFault::installFileLayer()
{
    FileLayer::install();
    FileLayer::setHook(fault);
}

QString FileFault::name(Kind kind)
{
    switch (kind) {
    case Lock: return QStringLiteral("another program's lock");
    case ReadOnlyFile: return QStringLiteral("read-only file");
    case ReadOnlyFolder: return QStringLiteral("read-only folder");
    case FullDisk: return QStringLiteral("full disk");
    }
    return QString();
}

FileFault::FileFault(Kind kind, const Database &db) : m_kind(kind), m_db(db)
{
    sqlite3 *own = DatabaseTestHooks::engine(m_db);
    if (!own)
        return;
    switch (kind) {
    case Lock: {
        // The program waits a moment for the lock, not its full patience, then gives up
        // as it would after it.
        DatabaseTestHooks::setLockWait(m_db, 50);
        m_held = std::make_unique<HeldFile>(m_db.path());
        if (!m_held->isHeld())
            return;
        break;
    }
    case ReadOnlyFile:
        if (sqlite3_exec(own, "PRAGMA query_only = ON", nullptr, nullptr, nullptr) != SQLITE_OK)
            return;
        break;
    case ReadOnlyFolder:
    case FullDisk:
        if (!FileLayer::isUnder(own))
            return;
        armed().path = QFile::encodeName(QFileInfo(m_db.path()).canonicalFilePath());
        armed().kind = kind;
        break;
    }
    m_armed = true;
}

void FileFault::clear()
{
    if (!m_armed)
        return;
    m_armed = false;
    switch (m_kind) {
    case Lock: m_held.reset(); break;
    case ReadOnlyFile:
        sqlite3_exec(DatabaseTestHooks::engine(m_db), "PRAGMA query_only = OFF", nullptr, nullptr, nullptr);
        break;
    case ReadOnlyFolder:
    case FullDisk: armed() = Armed(); break;
    }
}
