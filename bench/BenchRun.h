#pragma once

#include "platform/forms/Form.h"

#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class Database;

// What every benchmark executable shares: the synthetic catalogue, a plain SQLite
// connection on it for the baselines, their statements prepared once, the memory a window
// holds, and the run with the table of ratios.
//
// Each action is measured three times in one run: "Action/ours", the program's own code
// as the user reaches it; "Action/sqlite", plain SQLite doing the same work the way our
// code does it (the same statements, prepared once); "Action/minimum", plain SQLite
// reading only what the window shows (the first screen of rows through an index, the count
// it writes). The table ends each run with ours against both.
namespace BenchRun {

// Albums of the catalogue (SONDRILLA_BENCH_ALBUMS, default 100,000), ten tracks each.
int albums();
// The catalogue file the benchmarks work on.
const QString &catalogPath();
// A catalogue of a hundred albums, written on first use: a window opened on it costs its
// controls, layout and paint, with next to nothing to read.
const QString &smallCatalogPath();
// A plain SQLite connection on the same file, for the baselines.
sqlite3 *plain();

// Builds the catalogue (or takes the one SONDRILLA_BENCH_CATALOG names, when it exists),
// lets `prepare` add to a new one, calls `setUp` once the file is there, then runs the
// registered benchmarks, reported by `reporter` (the table of ratios when none is given).
// The exit code.
int run(int argc, char **argv, const QString &fileName, const std::function<void(Database &)> &prepare = {},
        const std::function<void()> &setUp = {}, benchmark::BenchmarkReporter *reporter = nullptr);

// A window of the program, loaded as its menu item loads it (served the opener's request,
// where it takes one); and closed, its memory let go.
template<typename T, typename... Request> T *openWindow(const Request &...request)
{
    auto *w = new T;
    (w->serve(request), ...);
    w->Load();
    return w;
}
void closeWindow(Form *w);

// A statement of the plain side, prepared once for a whole benchmark, as the program keeps
// its own statements.
class Plain
{
public:
    explicit Plain(const char *sql, sqlite3 *db = plain());
    explicit Plain(const QString &sql, sqlite3 *db = plain());
    ~Plain();
    Plain(const Plain &) = delete;
    Plain &operator=(const Plain &) = delete;

    Plain &bind(int index, qint64 value);
    Plain &bind(int index, const QByteArray &text);
    Plain &bind(int index, double value);
    // Steps to the end (or `limit` rows), touching every column as a grid would; the bytes read.
    size_t run(int limit = -1);
    // Steps to the first row and gives its first column as a number (a count, an id).
    qint64 first();
    // The same, as text.
    QByteArray firstText();
    // The first column of every row (ids), to the end or `limit` rows.
    std::vector<qint64> ids(int limit = -1);

private:
    sqlite3_stmt *m_st = nullptr;
};

void plainExec(const char *sql, sqlite3 *db = plain());

// Plain SQLite reading a page of rows by their ids, as the program's lazy lists read the
// rows that come into view.
class PlainPage
{
public:
    // `from` is the table (with its alias); `joins` add columns; `rowid` is how the
    // query names the row id.
    PlainPage(const QString &from, const QString &joins, const QString &columns,
              const QString &rowid = QStringLiteral("rowid"));
    // The bytes read of the rows of the first page's worth of ids.
    size_t read(const std::vector<qint64> &ids);

private:
    Plain m_page;
};

// Ids as a JSON array, the form in which the program hands a list of found rows to the
// engine to be sorted.
QByteArray jsonIds(const std::vector<qint64> &ids);

// Plain SQLite opening a list the way the program's lazy lists and grids do: the count,
// the first chunk of ids in the order (the row id breaking ties), then the first page of
// rows by their ids; each statement prepared once.
class PlainLazyList
{
public:
    // `from` is the table (with its alias); `joins` add columns to the page; `where` may
    // hold one "?"; `order` ends with the row id; `rowid` is how the query names it;
    // `counted` is false for a part of a list whose count is known from elsewhere.
    PlainLazyList(const QString &from, const QString &joins, const QString &where, const QString &order,
                  const QString &columns, const QString &rowid = QStringLiteral("rowid"), bool counted = true);
    // The bytes read; `value` is bound to the condition's "?".
    size_t open(const QByteArray &value = {});

private:
    Plain m_count;
    Plain m_ids;
    PlainPage m_page;
    bool m_bound;
    bool m_counted;
};

// The heap in use, in MB: what the program's objects hold, whatever the allocator keeps
// for later.
double heapMb();
// Opens a window once more outside the timing and reports in MB what it holds on the heap
// while open ("openMB") and after it closed ("closedMB"), and the most the process held
// in memory above the start while the window opened and drew ("peakMB"; memory the
// allocator kept from earlier windows is given back to the system first, so that the
// peak is the window's).
void reportMemory(benchmark::State &state, const std::function<Form *()> &open);
// The same for a window that is open only while `run` runs (a modal dialog): `run` opens
// it and calls the function it is handed while the window is open and drawn.
void reportMemoryWhileOpen(benchmark::State &state, const std::function<void(const std::function<void()> &)> &run);

} // namespace BenchRun

// The first screen of a window, named "name/ours", "name/sqlite" (plain SQLite reading
// that screen) and "name/empty" (the same window on the small catalogue).
#define SONDRILLA_FIRST_SCREEN(name, fn)                                                                               \
    BENCHMARK(fn##_ours)->Name(name "/ours")->Unit(benchmark::kMillisecond);                                           \
    BENCHMARK(fn##_sqlite)->Name(name "/sqlite")->Unit(benchmark::kMillisecond);                                       \
    BENCHMARK(fn##_empty)->Name(name "/empty")->Unit(benchmark::kMillisecond);

// The three measurements of one action, named "name/ours", "name/sqlite", "name/minimum",
// from the functions fn_ours, fn_sqlite and fn_minimum.
#define SONDRILLA_ACTION(name, fn)                                                                                     \
    BENCHMARK(fn##_ours)->Name(name "/ours")->Unit(benchmark::kMillisecond);                                           \
    BENCHMARK(fn##_sqlite)->Name(name "/sqlite")->Unit(benchmark::kMillisecond);                                       \
    BENCHMARK(fn##_minimum)->Name(name "/minimum")->Unit(benchmark::kMillisecond);
