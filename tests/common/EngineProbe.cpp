/*
 * Registers probe() on each connection opened afterwards through an auto-extension; the function
 * reaches the callback through one global pointer, hence one probe at a time.
 */
#include "EngineProbe.h"

#include <sqlite3.h>

namespace {

const std::function<void()> *reachedNow = nullptr;

void probe(sqlite3_context *ctx, int, sqlite3_value **)
{
    if (reachedNow)
        (*reachedNow)();
    sqlite3_result_int(ctx, 1);
}

int addProbe(sqlite3 *db, char **, const sqlite3_api_routines *)
{
    sqlite3_create_function_v2(db, "probe", 0, SQLITE_UTF8, nullptr, probe, nullptr, nullptr, nullptr);
    return SQLITE_OK;
}

} // namespace

EngineProbe::EngineProbe(std::function<void()> reached) : m_reached(std::move(reached))
{
    reachedNow = &m_reached;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(addProbe));
}

EngineProbe::~EngineProbe()
{
    // Later connections no longer get probe(); ones already open keep it, but with the pointer
    // cleared it just returns 1.
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(addProbe));
    reachedNow = nullptr;
}
