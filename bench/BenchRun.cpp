/*
 * Sets up what the benchmark executables share. run() takes the album count and the catalogue path
 * from the environment, generates the catalogue if the file is missing, and then hands control to
 * Google Benchmark. The baselines go through one raw SQLite handle that plain() opens the first
 * time it is called, on whatever g_path holds at that moment, so the first call must come after
 * run() has set the path. Plain owns one prepared statement and resets it after every read;
 * PlainPage and PlainLazyList build on Plain statements to read a list the way the program does: a
 * count, a chunk of ids, then a page of rows. The memory helpers read the heap from mallinfo2 and
 * resident and peak memory from /proc.
 */
#include "BenchRun.h"

#include "CatalogGenerator.h"
#include "RatioReporter.h"

#include "platform/db/Database.h"
#include "platform/grid/OrderedIds.h"
#include "platform/grid/QueryRowSource.h"
#include "shell/AppState.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>

namespace BenchRun {

namespace {
// Replaced in run() by SONDRILLA_BENCH_ALBUMS, which is never allowed below 1000.
int g_albums = 100000;
// Empty until run() sets it; catalogPath() and plain() read it.
QString g_path;
} // namespace

int albums() { return g_albums; }

const QString &catalogPath() { return g_path; }

const QString &smallCatalogPath()
{
    // Static, so the file lasts until the process exits and is removed along with the directory.
    static QTemporaryDir dir;
    // Runs once, on the first call. A failed generation is reported, but the path is still
    // returned.
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("small.mdb"));
        CatalogGenerator generator;
        // Fewer albums than this leave too few for one to each artist and two to the first:
        // the generator would never balance them.
        generator.albums = 100;
        if (!generator.write(file))
            std::fprintf(stderr, "could not generate the small catalogue\n");
        return file;
    }();
    return path;
}

sqlite3 *plain()
{
    // Opened once with READWRITE and without CREATE, so the catalogue must already exist. It keeps
    // the g_path of the first call, and its result code is not checked.
    static sqlite3 *db = [] {
        sqlite3 *h = nullptr;
        sqlite3_open_v2(g_path.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
        return h;
    }();
    return db;
}

// On failure the message goes to stderr and construction carries on regardless.
Plain::Plain(const char *sql, sqlite3 *db)
{
    // A baseline that cannot run would time nothing: it is said at once.
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_st, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "plain SQLite refused \"%s\": %s\n", sql, sqlite3_errmsg(db));
}

Plain::Plain(const QString &sql, sqlite3 *db) : Plain(sql.toUtf8().constData(), db) {}

// sqlite3_finalize accepts a null statement as a no-op.
Plain::~Plain() { sqlite3_finalize(m_st); }

Plain &Plain::bind(int index, qint64 value)
{
    sqlite3_bind_int64(m_st, index, value);
    return *this;
}

Plain &Plain::bind(int index, const QByteArray &text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes. This lets PlainPage bind the temporary that
    // jsonIds returns.
    sqlite3_bind_text(m_st, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    return *this;
}

Plain &Plain::bind(int index, double value)
{
    sqlite3_bind_double(m_st, index, value);
    return *this;
}

// A limit of -1 never matches n as it counts up from 0, so every row is read. Each column adds its
// byte length plus one, so a NULL still counts: a row of "abc" and NULL gives 4 + 1 = 5. The reset
// keeps the bindings, so the statement can run again with the same parameters.
size_t Plain::run(int limit)
{
    size_t seen = 0;
    for (int n = 0; n != limit && sqlite3_step(m_st) == SQLITE_ROW; ++n)
        for (int c = 0; c < sqlite3_column_count(m_st); ++c)
            seen += size_t(sqlite3_column_bytes(m_st, c)) + 1;
    sqlite3_reset(m_st);
    return seen;
}

// Gives 0 when there is no row, the same value as a count of zero.
qint64 Plain::first()
{
    const qint64 value = sqlite3_step(m_st) == SQLITE_ROW ? sqlite3_column_int64(m_st, 0) : 0;
    sqlite3_reset(m_st);
    return value;
}

// Empty when there is no row or when the value is NULL.
QByteArray Plain::firstText()
{
    QByteArray text;
    if (sqlite3_step(m_st) == SQLITE_ROW)
        text = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(m_st, 0)), sqlite3_column_bytes(m_st, 0));
    sqlite3_reset(m_st);
    return text;
}

// Like run(), it reads to the end on -1 and resets afterwards, so the next call starts again from
// the first row.
std::vector<qint64> Plain::ids(int limit)
{
    std::vector<qint64> ids;
    for (int n = 0; n != limit && sqlite3_step(m_st) == SQLITE_ROW; ++n)
        ids.push_back(sqlite3_column_int64(m_st, 0));
    sqlite3_reset(m_st);
    return ids;
}

// Any error from sqlite3_exec is not reported.
void plainExec(const char *sql, sqlite3 *db) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

namespace {

// An empty condition gives no clause; "a = ?" gives " WHERE a = ?".
QString whereText(const QString &where) { return where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where; }

// The rows looked up one by one in the order of their ids, as the program reads a page.
QString pageSql(const QString &from, const QString &joins, const QString &columns, const QString &rowid)
{
    // A bare rowid is qualified with the first word of `from`: "Albums al" and "rowid" give
    // "Albums.rowid". A name that has a dot, such as "al.ID", is kept as it is.
    const QString named = rowid.contains(u'.') ? rowid : from.section(u' ', 0, 0) + u'.' + rowid;
    // json_each(?) yields one row per id in the array. In SQLite, CROSS JOIN keeps it as the outer
    // loop, so each wanted id is looked up in turn. `joins` is placed straight after `from`, so it
    // must begin with a space.
    return QStringLiteral(
               "SELECT %1, %2 FROM (SELECT value AS wantedRow FROM json_each(?)) CROSS JOIN %3%4 WHERE %1 = wantedRow")
        .arg(named, columns, from, joins);
}

} // namespace

PlainPage::PlainPage(const QString &from, const QString &joins, const QString &columns, const QString &rowid)
    : m_page(pageSql(from, joins, columns, rowid))
{}

size_t PlainPage::read(const std::vector<qint64> &ids)
{
    // At most kPageRows ids are taken; a shorter list is taken whole.
    const auto end = ids.begin() + ptrdiff_t(std::min(ids.size(), size_t(QueryRowSource::kPageRows)));
    return m_page.bind(1, jsonIds(std::vector<qint64>(ids.begin(), end))).run();
}

// Text of the value that OrderedIds::among builds over the ids, in UTF-8.
QByteArray jsonIds(const std::vector<qint64> &ids)
{
    return OrderedIds::among(QStringLiteral("rowid"), ids).value.toString().toUtf8();
}

// The ids query takes only the first OrderedIds::kChunk rows of the order. m_bound is true
// whenever `where` contains a "?".
PlainLazyList::PlainLazyList(const QString &from, const QString &joins, const QString &where, const QString &order,
                             const QString &columns, const QString &rowid, bool counted)
    : m_count(QStringLiteral("SELECT count(*) FROM %1%2").arg(from, whereText(where))),
      m_ids(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4 LIMIT %5 OFFSET 0")
                .arg(rowid, from, whereText(where), order)
                .arg(OrderedIds::kChunk)),
      m_page(from, joins, columns, rowid), m_bound(where.contains(u'?')), m_counted(counted)
{}

size_t PlainLazyList::open(const QByteArray &value)
{
    // The same value goes to parameter 1 of both the count and the ids query. Called with no
    // argument, an empty text is bound.
    if (m_bound) {
        m_count.bind(1, value);
        m_ids.bind(1, value);
    }
    // The count is added to the byte total as a plain number: a page of 4,000 bytes and a count of
    // 100,000 return 104,000.
    const qint64 count = m_counted ? m_count.first() : 0;
    // All chunk ids are fetched, but read() uses only the first page of them.
    return m_page.read(m_ids.ids()) + size_t(count);
}

// glibc figures: uordblks is memory in use in the arena and hblkhd is memory in mmapped blocks;
// 3,145,728 bytes gives 3.0.
double heapMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

namespace {

// The second field of statm is resident pages, counted here as 4,096 bytes each: 25,600 pages
// gives 100 MB. Gives 0 when the file cannot be read.
double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096.0 / (1024.0 * 1024.0) : 0;
}

// The high-water mark of the process's memory, in MB, and its reset (Linux counts it
// afresh from the memory held at the reset).
double peakMb()
{
    // VmHWM is given in kB: "VmHWM:  204800 kB" gives 200 MB.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Writing "5" resets the high-water mark. If it fails nothing is reported, and the peak then
// counts from the start of the process.
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

} // namespace

// `open` may return null; then the window is measured without being closed.
void reportMemory(benchmark::State &state, const std::function<Form *()> &open)
{
    reportMemoryWhileOpen(state, [&open](const std::function<void()> &measure) {
        Form *w = open();
        measure();
        if (w)
            closeWindow(w);
    });
}

void reportMemoryWhileOpen(benchmark::State &state, const std::function<void(const std::function<void()> &)> &run)
{
    // Freed objects of earlier windows are deleted and trimmed back to the system first, so the
    // baselines leave them out. The counters are set only if `run` calls the function it is
    // handed. peakMB compares the peak with the resident memory at the start, both in MB.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    const double heap = heapMb();
    const double resident = residentMb();
    resetPeak();
    run([&] {
        state.counters["openMB"] = heapMb() - heap;
        state.counters["peakMB"] = peakMb() - resident;
    });
    // Flushing deferred deletes again lets closedMB show what the closed window still holds.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.counters["closedMB"] = heapMb() - heap;
}

void closeWindow(Form *w)
{
    // Unload queues deletions, which are flushed at once so the memory is freed before the caller
    // measures.
    w->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int run(int argc, char **argv, const QString &fileName, const std::function<void(Database &)> &prepare,
        const std::function<void()> &setUp, benchmark::BenchmarkReporter *reporter)
{
    // Must be set before QApplication is built; offscreen needs no display. A value already set is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A value that is not a number gives 0 from atoi, which becomes 1000.
    if (const char *n = std::getenv("SONDRILLA_BENCH_ALBUMS"))
        g_albums = std::max(1000, std::atoi(n));
    QTemporaryDir dir;
    // The temporary directory, and a catalogue generated in it, last only until run() returns.
    g_path = qEnvironmentVariable("SONDRILLA_BENCH_CATALOG", dir.filePath(fileName));
    // An existing file is used as it is: there is no generation and no `prepare`, and g_albums may
    // then not match the file.
    if (!QFile::exists(g_path)) {
        QElapsedTimer timer;
        timer.start();
        CatalogGenerator generator;
        generator.albums = g_albums;
        if (!generator.write(g_path)) {
            std::fprintf(stderr, "could not generate the catalogue\n");
            return 1;
        }
        if (prepare) {
            // If the open fails, `prepare` receives a default Database.
            Database db = Database::open(g_path).value_or(Database());
            prepare(db);
        }
        std::printf("synthetic catalogue: %d albums, %d tracks, built in %.1f s\n", g_albums, g_albums * 10,
                    double(timer.elapsed()) / 1000.0);
    }
    if (setUp)
        setUp();
    // Called after QApplication has taken its own arguments; it removes the benchmark flags from
    // argc and argv.
    benchmark::Initialize(&argc, argv);
    RatioReporter ratios;
    benchmark::RunSpecifiedBenchmarks(reporter ? reporter : &ratios);
    benchmark::Shutdown();
    // The files are let go here, as the program lets them go, not left to the statics.
    ReleaseDatabases();
    return 0;
}

} // namespace BenchRun
