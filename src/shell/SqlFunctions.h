#pragma once

#include "platform/db/Result.h"

struct sqlite3_context;
struct sqlite3_value;
class Database;

// A function of the program's own made callable in SQL on a connection, under `name` with
// `arguments` arguments; deterministic, so the engine may reuse its results within a
// statement. The engine's error when it would not take the function.
using SqlFunction = void (*)(sqlite3_context *, int, sqlite3_value **);
[[nodiscard]] Outcome RegisterSqlFunction(const Database &db, const char *name, int arguments, SqlFunction function);

// soundexcode(text) in SQL on a connection: the program's SoundexCode of the text (NULL
// for NULL), for building catalogues and comparing in bulk.
[[nodiscard]] Outcome RegisterSoundexFunction(const Database &db);
