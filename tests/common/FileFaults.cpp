#include "FileFaults.h"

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

sqlite3_vfs *g_real = nullptr;
sqlite3_vfs g_layer;

// A file of the wrapping layer: SQLite's own file follows it in the same block.
struct LayerFile
{
    sqlite3_file base;
    const char *name; // valid until xClose, as SQLite promises for the names it passes
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

LayerFile *layer(sqlite3_file *f) { return reinterpret_cast<LayerFile *>(f); }

// The armed file itself, or its journal beside it.
bool hitsArmedFile(const char *name, FileFault::Kind kind)
{
    const Armed &a = armed();
    return name && !a.path.isEmpty() && a.kind == kind && std::strncmp(name, a.path.constData(), a.path.size()) == 0;
}

int layerClose(sqlite3_file *f)
{
    const int rc = layer(f)->real()->pMethods ? layer(f)->real()->pMethods->xClose(layer(f)->real()) : SQLITE_OK;
    f->pMethods = nullptr;
    return rc;
}
int layerRead(sqlite3_file *f, void *buf, int amount, sqlite3_int64 offset)
{
    return layer(f)->real()->pMethods->xRead(layer(f)->real(), buf, amount, offset);
}
int layerWrite(sqlite3_file *f, const void *buf, int amount, sqlite3_int64 offset)
{
    if (hitsArmedFile(layer(f)->name, FileFault::FullDisk))
        return SQLITE_FULL;
    return layer(f)->real()->pMethods->xWrite(layer(f)->real(), buf, amount, offset);
}
int layerTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    return layer(f)->real()->pMethods->xTruncate(layer(f)->real(), size);
}
int layerSync(sqlite3_file *f, int flags) { return layer(f)->real()->pMethods->xSync(layer(f)->real(), flags); }
int layerFileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    return layer(f)->real()->pMethods->xFileSize(layer(f)->real(), size);
}
int layerLock(sqlite3_file *f, int level) { return layer(f)->real()->pMethods->xLock(layer(f)->real(), level); }
int layerUnlock(sqlite3_file *f, int level) { return layer(f)->real()->pMethods->xUnlock(layer(f)->real(), level); }
int layerCheckReservedLock(sqlite3_file *f, int *out)
{
    return layer(f)->real()->pMethods->xCheckReservedLock(layer(f)->real(), out);
}
int layerFileControl(sqlite3_file *f, int op, void *arg)
{
    if (op == SQLITE_FCNTL_VFS_POINTER) {
        *static_cast<sqlite3_vfs **>(arg) = &g_layer;
        return SQLITE_OK;
    }
    return layer(f)->real()->pMethods->xFileControl(layer(f)->real(), op, arg);
}
int layerSectorSize(sqlite3_file *f) { return layer(f)->real()->pMethods->xSectorSize(layer(f)->real()); }
int layerDeviceCharacteristics(sqlite3_file *f)
{
    return layer(f)->real()->pMethods->xDeviceCharacteristics(layer(f)->real());
}
int layerShmMap(sqlite3_file *f, int page, int size, int extend, void volatile **out)
{
    return layer(f)->real()->pMethods->xShmMap(layer(f)->real(), page, size, extend, out);
}
int layerShmLock(sqlite3_file *f, int offset, int n, int flags)
{
    return layer(f)->real()->pMethods->xShmLock(layer(f)->real(), offset, n, flags);
}
void layerShmBarrier(sqlite3_file *f) { layer(f)->real()->pMethods->xShmBarrier(layer(f)->real()); }
int layerShmUnmap(sqlite3_file *f, int deleteFlag)
{
    return layer(f)->real()->pMethods->xShmUnmap(layer(f)->real(), deleteFlag);
}

// Version 2 of the methods: memory-mapped reads (version 3) would bypass xRead, and the
// program never turns them on.
const sqlite3_io_methods kMethods = {2,
                                     layerClose,
                                     layerRead,
                                     layerWrite,
                                     layerTruncate,
                                     layerSync,
                                     layerFileSize,
                                     layerLock,
                                     layerUnlock,
                                     layerCheckReservedLock,
                                     layerFileControl,
                                     layerSectorSize,
                                     layerDeviceCharacteristics,
                                     layerShmMap,
                                     layerShmLock,
                                     layerShmBarrier,
                                     layerShmUnmap,
                                     nullptr,
                                     nullptr};

int layerOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    LayerFile *file = layer(f);
    file->base.pMethods = nullptr;
    file->name = name;
    // A journal that cannot be made, as in a folder the program may not write: what
    // SQLite's own layer answers then.
    const int journal = SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL;
    if ((flags & journal) && hitsArmedFile(name, FileFault::ReadOnlyFolder))
        return SQLITE_READONLY_DIRECTORY;
    const int rc = g_real->xOpen(g_real, name, file->real(), flags, outFlags);
    if (file->real()->pMethods)
        file->base.pMethods = &kMethods;
    return rc;
}

int layerDelete(sqlite3_vfs *, const char *name, int syncDir) { return g_real->xDelete(g_real, name, syncDir); }
int layerAccess(sqlite3_vfs *, const char *name, int flags, int *out)
{
    return g_real->xAccess(g_real, name, flags, out);
}
int layerFullPathname(sqlite3_vfs *, const char *name, int size, char *out)
{
    return g_real->xFullPathname(g_real, name, size, out);
}
void *layerDlOpen(sqlite3_vfs *, const char *name) { return g_real->xDlOpen(g_real, name); }
void layerDlError(sqlite3_vfs *, int size, char *out) { g_real->xDlError(g_real, size, out); }
void (*layerDlSym(sqlite3_vfs *, void *handle, const char *symbol))(void)
{
    return g_real->xDlSym(g_real, handle, symbol);
}
void layerDlClose(sqlite3_vfs *, void *handle) { g_real->xDlClose(g_real, handle); }
int layerRandomness(sqlite3_vfs *, int size, char *out) { return g_real->xRandomness(g_real, size, out); }
int layerSleep(sqlite3_vfs *, int micro) { return g_real->xSleep(g_real, micro); }
int layerCurrentTime(sqlite3_vfs *, double *out) { return g_real->xCurrentTime(g_real, out); }
int layerGetLastError(sqlite3_vfs *, int size, char *out) { return g_real->xGetLastError(g_real, size, out); }
int layerCurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *out) { return g_real->xCurrentTimeInt64(g_real, out); }

// The file layer the program's connection goes through, asked of the open file itself.
bool throughLayer(sqlite3 *db)
{
    sqlite3_vfs *vfs = nullptr;
    return db && sqlite3_file_control(db, "main", SQLITE_FCNTL_VFS_POINTER, &vfs) == SQLITE_OK && vfs == &g_layer;
}

} // namespace

void FileFault::installFileLayer()
{
    if (g_real)
        return;
    g_real = sqlite3_vfs_find(nullptr);
    g_layer = sqlite3_vfs{};
    g_layer.iVersion = 2;
    g_layer.szOsFile = int(sizeof(LayerFile)) + g_real->szOsFile;
    g_layer.mxPathname = g_real->mxPathname;
    g_layer.zName = "sondrilla-faults";
    g_layer.xOpen = layerOpen;
    g_layer.xDelete = layerDelete;
    g_layer.xAccess = layerAccess;
    g_layer.xFullPathname = layerFullPathname;
    g_layer.xDlOpen = layerDlOpen;
    g_layer.xDlError = layerDlError;
    g_layer.xDlSym = layerDlSym;
    g_layer.xDlClose = layerDlClose;
    g_layer.xRandomness = layerRandomness;
    g_layer.xSleep = layerSleep;
    g_layer.xCurrentTime = layerCurrentTime;
    g_layer.xGetLastError = layerGetLastError;
    g_layer.xCurrentTimeInt64 = layerCurrentTimeInt64;
    sqlite3_vfs_register(&g_layer, 1);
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
    sqlite3 *own = m_db.handle();
    if (!own)
        return;
    switch (kind) {
    case Lock: {
        // The program waits a moment for the lock, not its full patience, then gives up
        // as it would after it.
        sqlite3_busy_timeout(own, 50);
        if (sqlite3_open_v2(QFile::encodeName(m_db.path()).constData(), &m_other, SQLITE_OPEN_READWRITE, nullptr)
                != SQLITE_OK
            || sqlite3_exec(m_other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(m_other);
            m_other = nullptr;
            return;
        }
        break;
    }
    case ReadOnlyFile:
        if (sqlite3_exec(own, "PRAGMA query_only = ON", nullptr, nullptr, nullptr) != SQLITE_OK)
            return;
        break;
    case ReadOnlyFolder:
    case FullDisk:
        if (!throughLayer(own))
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
    case Lock:
        sqlite3_exec(m_other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(m_other);
        m_other = nullptr;
        break;
    case ReadOnlyFile: sqlite3_exec(m_db.handle(), "PRAGMA query_only = OFF", nullptr, nullptr, nullptr); break;
    case ReadOnlyFolder:
    case FullDisk: armed() = Armed(); break;
    }
}
