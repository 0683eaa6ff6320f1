#pragma once

#include "platform/forms/Form.h"

#include <QString>

#include <functional>

struct sqlite3;
class Database;

// What every benchmark executable shares: the synthetic catalogue, a plain SQLite
// connection on it for the baselines, and the run with the ratio table.
namespace BenchRun {

// Albums of the catalogue (SONDRILLA_BENCH_ALBUMS, default 100,000), ten tracks each.
int albums();
// The catalogue file the benchmarks work on.
const QString &catalogPath();
// A plain SQLite connection on the same file, for the baselines.
sqlite3 *plain();

// Builds the catalogue (or takes the one SONDRILLA_BENCH_CATALOG names, when it exists),
// lets `prepare` add to a new one, calls `setUp` once the file is there, then runs the
// registered benchmarks. The exit code.
int run(int argc, char **argv, const QString &fileName, const std::function<void(Database &)> &prepare = {},
        const std::function<void()> &setUp = {});

// A window of the program, loaded as its menu item loads it; and closed, its memory let go.
template <typename T>
T *openWindow()
{
    auto *w = new T;
    w->Load();
    return w;
}
void closeWindow(Form *w);

} // namespace BenchRun
