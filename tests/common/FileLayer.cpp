/*
 * Wraps the default SQLite file layer in one that forwards every call, asking a hook before
 * opening journals and before each write, truncate, sync, delete and close, calling an open hook
 * before a main database file opens and a sleep hook before each sleep. install registers it as
 * the default once; the hooks live in function-local statics and can be swapped at any time. Each
 * file handle holds the layer's header with the real file directly after it, in one block.
 */
#include "FileLayer.h"

#include <sqlite3.h>

namespace FileLayer {

namespace {

// Null until install runs; it also serves as the once-only flag.
sqlite3_vfs *g_real = nullptr;
sqlite3_vfs g_layer;

// Function-local statics are built on first use, so a hook can be set before or after install
// alike.
Hook &hook()
{
    static Hook h;
    return h;
}

std::function<void(const char *)> &openHook()
{
    static std::function<void(const char *)> h;
    return h;
}

std::function<void()> &sleepHook()
{
    static std::function<void()> h;
    return h;
}

// With no hook every operation proceeds.
int ask(Op op, const char *name) { return hook() ? hook()(op, name) : SQLITE_OK; }

// A file of the wrapping layer: SQLite's own file follows it in the same block.
struct LayerFile
{
    sqlite3_file base;
    const char *name; // valid until xClose, as SQLite promises for the names it passes
    // The real file sits right after this header because install sizes each handle as this struct
    // plus the real layer's file size.
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

LayerFile *layer(sqlite3_file *f) { return reinterpret_cast<LayerFile *>(f); }
const sqlite3_io_methods *realMethods(sqlite3_file *f) { return layer(f)->real()->pMethods; }

int layerClose(sqlite3_file *f)
{
    // A refusal returns before the real file is closed.
    if (const int rc = ask(Op::Close, layer(f)->name); rc != SQLITE_OK)
        return rc;
    const int rc = realMethods(f) ? realMethods(f)->xClose(layer(f)->real()) : SQLITE_OK;
    f->pMethods = nullptr;
    return rc;
}
// Reads, sizes, locks and shared-memory calls are never asked about, so no hook can fail them.
int layerRead(sqlite3_file *f, void *buf, int amount, sqlite3_int64 offset)
{
    return realMethods(f)->xRead(layer(f)->real(), buf, amount, offset);
}
int layerWrite(sqlite3_file *f, const void *buf, int amount, sqlite3_int64 offset)
{
    if (const int rc = ask(Op::Write, layer(f)->name); rc != SQLITE_OK)
        return rc;
    return realMethods(f)->xWrite(layer(f)->real(), buf, amount, offset);
}
int layerTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    if (const int rc = ask(Op::Truncate, layer(f)->name); rc != SQLITE_OK)
        return rc;
    return realMethods(f)->xTruncate(layer(f)->real(), size);
}
int layerSync(sqlite3_file *f, int flags)
{
    if (const int rc = ask(Op::Sync, layer(f)->name); rc != SQLITE_OK)
        return rc;
    return realMethods(f)->xSync(layer(f)->real(), flags);
}
int layerFileSize(sqlite3_file *f, sqlite3_int64 *size) { return realMethods(f)->xFileSize(layer(f)->real(), size); }
int layerLock(sqlite3_file *f, int level) { return realMethods(f)->xLock(layer(f)->real(), level); }
int layerUnlock(sqlite3_file *f, int level) { return realMethods(f)->xUnlock(layer(f)->real(), level); }
int layerCheckReservedLock(sqlite3_file *f, int *out)
{
    return realMethods(f)->xCheckReservedLock(layer(f)->real(), out);
}
int layerFileControl(sqlite3_file *f, int op, void *arg)
{
    // The layer answers for itself here instead of passing the question to the real file, which is
    // what isUnder compares against.
    if (op == SQLITE_FCNTL_VFS_POINTER) {
        *static_cast<sqlite3_vfs **>(arg) = &g_layer;
        return SQLITE_OK;
    }
    return realMethods(f)->xFileControl(layer(f)->real(), op, arg);
}
int layerSectorSize(sqlite3_file *f) { return realMethods(f)->xSectorSize(layer(f)->real()); }
int layerDeviceCharacteristics(sqlite3_file *f) { return realMethods(f)->xDeviceCharacteristics(layer(f)->real()); }
int layerShmMap(sqlite3_file *f, int page, int size, int extend, void volatile **out)
{
    return realMethods(f)->xShmMap(layer(f)->real(), page, size, extend, out);
}
int layerShmLock(sqlite3_file *f, int offset, int n, int flags)
{
    return realMethods(f)->xShmLock(layer(f)->real(), offset, n, flags);
}
void layerShmBarrier(sqlite3_file *f) { realMethods(f)->xShmBarrier(layer(f)->real()); }
int layerShmUnmap(sqlite3_file *f, int deleteFlag) { return realMethods(f)->xShmUnmap(layer(f)->real(), deleteFlag); }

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
    // Null first: if the real open fails before giving the file methods, SQLite must not call this
    // layer's close on it.
    file->base.pMethods = nullptr;
    file->name = name;
    // Rollback journal, super-journal and WAL files count as journals; temporary and other files
    // are neither asked about nor reported.
    const int journal = SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL;
    if (flags & journal) {
        if (const int rc = ask(Op::OpenJournal, name); rc != SQLITE_OK)
            return rc;
    } else if ((flags & SQLITE_OPEN_MAIN_DB) && openHook()) {
        // The open hook cannot refuse; it runs before the real open, so whatever it does to the
        // file is in place when the engine opens it.
        openHook()(name);
    }
    const int rc = g_real->xOpen(g_real, name, file->real(), flags, outFlags);
    // The layer's methods are given exactly when the real open gave the real file methods, so a
    // half-opened real file is still closed through the layer.
    if (file->real()->pMethods)
        file->base.pMethods = &kMethods;
    return rc;
}

int layerDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    // A refused delete leaves the file in place.
    if (const int rc = ask(Op::Delete, name); rc != SQLITE_OK)
        return rc;
    return g_real->xDelete(g_real, name, syncDir);
}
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
int layerSleep(sqlite3_vfs *, int micro)
{
    // The hook runs before the real sleep, once per sleep, while the wait is still in progress.
    if (sleepHook())
        sleepHook()();
    return g_real->xSleep(g_real, micro);
}
int layerCurrentTime(sqlite3_vfs *, double *out) { return g_real->xCurrentTime(g_real, out); }
int layerGetLastError(sqlite3_vfs *, int size, char *out) { return g_real->xGetLastError(g_real, size, out); }
int layerCurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *out) { return g_real->xCurrentTimeInt64(g_real, out); }

} // namespace

void install()
{
    // A second call keeps the first layer; otherwise g_real would be found as the layer itself and
    // every call would loop back into it.
    if (g_real)
        return;
    g_real = sqlite3_vfs_find(nullptr);
    g_layer = sqlite3_vfs{};
    // Version 2 of the fields; the later system-call fields stay null from the zeroing above.
    g_layer.iVersion = 2;
    // Example: if the real layer needs 80 bytes per file, each handle takes sizeof(LayerFile) plus
    // 80, header first.
    g_layer.szOsFile = int(sizeof(LayerFile)) + g_real->szOsFile;
    g_layer.mxPathname = g_real->mxPathname;
    g_layer.zName = "sondrilla-test-layer";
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
    // The 1 makes it the default, so only connections opened after this go through it.
    sqlite3_vfs_register(&g_layer, 1);
}

// Hooks are replaced whole; setting an empty one turns it off.
void setHook(Hook h) { hook() = std::move(h); }

void setOpenHook(std::function<void(const char *)> h) { openHook() = std::move(h); }

void setSleepHook(std::function<void()> h) { sleepHook() = std::move(h); }

bool isUnder(sqlite3 *db)
{
    sqlite3_vfs *vfs = nullptr;
    // False for a null connection, for one whose main file opened before install, and for any
    // connection when install never ran, since no file then reports g_layer.
    return db && sqlite3_file_control(db, "main", SQLITE_FCNTL_VFS_POINTER, &vfs) == SQLITE_OK && vfs == &g_layer;
}

} // namespace FileLayer
