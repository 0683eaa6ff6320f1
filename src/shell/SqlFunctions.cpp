#include "SqlFunctions.h"

#include "SharedRoutines.h"
#include "platform/db/Database.h"

#include <sqlite3.h>

namespace {

void soundexFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[0])),
                                           sqlite3_value_bytes(argv[0]));
    const QByteArray code = SoundexCode(text).toUtf8();
    sqlite3_result_text(ctx, code.constData(), int(code.size()), SQLITE_TRANSIENT);
}

} // namespace

Outcome RegisterSqlFunction(const Database &db, const char *name, int arguments, SqlFunction function)
{
    if (!db.handle())
        return DbError::make(DbError::ObjectNotSet);
    const int rc = sqlite3_create_function_v2(db.handle(), name, arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                              function, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        return {};
    return DbError::fromSqlite(rc, QString::fromUtf8(sqlite3_errmsg(db.handle())));
}

Outcome RegisterSoundexFunction(const Database &db)
{
    return RegisterSqlFunction(db, "soundexcode", 1, soundexFunction);
}
