/*
 * Records the pointer's shape at chosen moments: CursorProbe through a SQL function that a
 * temporary trigger on the program's connection calls, LockWaitWatch through the file layer's
 * sleep hook. Both read the shape with pointerShown.
 */
#include "CursorProbe.h"
#include "FileLayer.h"

#include <QApplication>
#include <QCursor>

#include <sqlite3.h>

namespace {

void probe(sqlite3_context *ctx, int, sqlite3_value **)
{
    // SQLite triggers fire once for each row, so an update of three rows adds three shapes.
    static_cast<CursorProbe *>(sqlite3_user_data(ctx))->seen << pointerShown();
    sqlite3_result_null(ctx);
}

} // namespace

Qt::CursorShape pointerShown()
{
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

CursorProbe::CursorProbe(const Database &db, const QString &when) : m_db(db)
{
    sqlite3_create_function_v2(DatabaseTestHooks::engine(db), "cursorprobe", 0, SQLITE_UTF8, this, probe, nullptr,
                               nullptr, nullptr);
    if (!db.exec(QStringLiteral("CREATE TEMP TRIGGER cursor_probe %1 BEGIN SELECT cursorprobe(); END").arg(when)))
        qFatal("The cursor probe could not be set on the catalogue.");
}

CursorProbe::~CursorProbe()
{
    // A temporary trigger left behind goes with the connection; nothing to report here.
    (void)m_db.exec(QStringLiteral("DROP TRIGGER IF EXISTS temp.cursor_probe"));
    sqlite3_create_function_v2(DatabaseTestHooks::engine(m_db), "cursorprobe", 0, SQLITE_UTF8, nullptr, nullptr,
                               nullptr, nullptr, nullptr);
}

// m_before holds the counter at construction, so waits() counts only the waits begun since.
LockWaitWatch::LockWaitWatch() : m_before(DatabaseTestHooks::lockWaitCount())
{
    FileLayer::install();
    FileLayer::setSleepHook([this] { whileWaiting << pointerShown(); });
}

LockWaitWatch::~LockWaitWatch() { FileLayer::setSleepHook({}); }

bool LockWaitWatch::hourglassThroughout() const
{
    // Example: shapes Wait, Wait, Arrow give 2 of 3, so false; no sleeps at all also give false.
    return !whileWaiting.isEmpty() && whileWaiting.count(Qt::WaitCursor) == whileWaiting.size();
}
