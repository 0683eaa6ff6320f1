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

void RegisterSoundexFunction(const Database &db)
{
    if (db.handle())
        sqlite3_create_function_v2(db.handle(), "soundexcode", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   soundexFunction, nullptr, nullptr, nullptr);
}
