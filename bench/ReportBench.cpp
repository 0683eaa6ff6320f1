// Reports and count graphs on a synthetic catalogue (SONDRILLA_BENCH_ALBUMS albums of ten
// tracks, 100,000 by default), each beside plain SQLite in the same run:
//   ours     the shipped template run into its report window / Graph > Show Graph with
//            every chart drawn;
//   sqlite   plain SQLite running the same query and reading every value of every row
//            (the graphs: the three emptiness probes and the six count queries), its
//            statements prepared once;
//   minimum  plain SQLite reading only what the window first shows: the first page of
//            the report's rows in its order / the first graph's counts.
// SONDRILLA_BENCH_CATALOG names a catalogue file to keep between runs.

#include "BenchRun.h"

#include "app/AllWindows.h"
#include "loans/CountGraphs.h"
#include "platform/forms/Forms.h"
#include "platform/graph/GraphWindow.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportTemplate.h"
#include "shell/AppState.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <vector>

namespace {

using BenchRun::plain;

QString templateFile(const char *name) { return QStringLiteral(SONDRILLA_SQL_DIR "/reports/") + QLatin1String(name); }

QString templateSql(const char *name)
{
    QFile f(templateFile(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString why;
    const auto t = ReportTemplate::parse(f.readAll(), &why);
    return t ? t->sql : QString();
}

// A statement prepared once for the whole benchmark, as the program keeps its own.
class Prepared
{
public:
    explicit Prepared(const QString &sql)
    {
        const QByteArray utf8 = sql.toUtf8();
        sqlite3_prepare_v2(plain(), utf8.constData(), int(utf8.size()), &m_st, nullptr);
    }
    ~Prepared() { sqlite3_finalize(m_st); }
    Prepared(const Prepared &) = delete;
    Prepared &operator=(const Prepared &) = delete;

    // Steps to the end (or to `limit` rows), reading every column as text.
    size_t readAll(long limit = -1)
    {
        size_t seen = 0;
        long rows = 0;
        while ((limit < 0 || rows < limit) && sqlite3_step(m_st) == SQLITE_ROW) {
            ++rows;
            for (int c = 0, n = sqlite3_column_count(m_st); c < n; ++c) {
                benchmark::DoNotOptimize(sqlite3_column_text(m_st, c));
                seen += size_t(sqlite3_column_bytes(m_st, c));
            }
        }
        sqlite3_reset(m_st);
        return seen;
    }

private:
    sqlite3_stmt *m_st = nullptr;
};

void report_ours(benchmark::State &state, const char *file)
{
    ReportControl control(nullptr);
    for (auto _ : state) {
        control.reset();
        control.setReportFileName(templateFile(file));
        control.setDataFile(0, BenchRun::catalogPath());
        if (!control.printReport()) {
            state.SkipWithError(control.lastError().description.toUtf8().constData());
            break;
        }
        state.counters["pages"] = control.lastWindow()->document().pageCount();
        state.PauseTiming(); // closing the window is another action
        BenchRun::closeWindow(control.lastWindow());
        state.ResumeTiming();
    }
}
void report_sqlite(benchmark::State &state, const char *file)
{
    Prepared st(templateSql(file));
    for (auto _ : state)
        benchmark::DoNotOptimize(st.readAll());
}
void report_minimum(benchmark::State &state, const char *file)
{
    Prepared st(templateSql(file) + QStringLiteral(" LIMIT 60"));
    for (auto _ : state)
        benchmark::DoNotOptimize(st.readAll());
}

void Graphs_ours(benchmark::State &state)
{
    for (auto _ : state) {
        CountGraphs::mnuShowGraph_Click();
        Form *w = Forms::runtime().find(QString::fromLatin1(GraphWindow::kName));
        if (!w) {
            state.SkipWithError("no graph window");
            break;
        }
        benchmark::DoNotOptimize(w->grab());
        state.PauseTiming(); // closing the window is another action
        BenchRun::closeWindow(w);
        state.ResumeTiming();
    }
}
void Graphs_sqlite(benchmark::State &state)
{
    std::vector<std::unique_ptr<Prepared>> all;
    for (const char *probe : {"SELECT Artist FROM Artists", "SELECT ID FROM Albums", "SELECT ID FROM TRACKS"})
        all.push_back(std::make_unique<Prepared>(QString::fromLatin1(probe)));
    for (const CountGraphs::Graph &g : CountGraphs::all())
        all.push_back(std::make_unique<Prepared>(g.sql));
    for (auto _ : state)
        for (size_t i = 0; i < all.size(); ++i)
            benchmark::DoNotOptimize(all[i]->readAll(i < 3 ? 1 : -1));
}
void Graphs_minimum(benchmark::State &state)
{
    Prepared first(CountGraphs::all().first().sql);
    for (auto _ : state)
        benchmark::DoNotOptimize(first.readAll());
}

} // namespace

#define REPORT_BENCH(work, file)                                                                                   \
    BENCHMARK_CAPTURE(report_ours, work, file)->Name(#work "/ours")->Unit(benchmark::kMillisecond);               \
    BENCHMARK_CAPTURE(report_sqlite, work, file)->Name(#work "/sqlite")->Unit(benchmark::kMillisecond);           \
    BENCHMARK_CAPTURE(report_minimum, work, file)->Name(#work "/minimum")->Unit(benchmark::kMillisecond)

REPORT_BENCH(ReportAlbums, "albums.rpt");
REPORT_BENCH(ReportAlbumsWithTracks, "aandt.rpt");
REPORT_BENCH(ReportArtists, "artists.rpt");
REPORT_BENCH(ReportTracks, "tracks.rpt");
BENCHMARK(Graphs_ours)->Name("CountGraphs/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(Graphs_sqlite)->Name("CountGraphs/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(Graphs_minimum)->Name("CountGraphs/minimum")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchRun::run(argc, argv, QStringLiteral("reports.mdb"), {}, [] {
        RegisterAllWindows();
        App().CatalogPathAndName = BenchRun::catalogPath();
        App().CatalogDatabase = Database::open(BenchRun::catalogPath());
    });
}
