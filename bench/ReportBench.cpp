// Reports and count graphs on the synthetic catalogue (SONDRILLA_BENCH_ALBUMS albums of ten
// tracks, 100,000 by default), each in one run beside plain SQLite:
//   ours     the shipped template run into its report window / Graph > Show Graph with
//            every graph drawn (closing the window is left out of the time);
//   sqlite   plain SQLite running the same query and reading every value of every row
//            (the graphs: the three emptiness probes and the six count queries);
//   minimum  plain SQLite reading only what the window first shows: the first page of
//            the report's rows in its order / the first graph's counts.
// Both sides prepare their statements once. The memory is the report or graph window's,
// run once more outside the timing. SONDRILLA_BENCH_CATALOG names a catalogue file to keep
// between runs.

#include "BenchRun.h"

#include "app/AllWindows.h"
#include "loans/CountGraphs.h"
#include "platform/forms/Forms.h"
#include "platform/graph/GraphWindow.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportTemplate.h"
#include "shell/AppState.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using BenchRun::Plain;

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

// Runs the template into its report window; the window, or nullptr (and the reason) on failure.
Form *runReport(ReportControl &control, const char *file, QString *why)
{
    control.reset();
    control.setReportFileName(templateFile(file));
    control.setDataFile(0, BenchRun::catalogPath());
    if (const Result<void, ReportError> ran = control.printReport(); !ran) {
        *why = ran.error().description;
        return nullptr;
    }
    return control.lastWindow();
}

void report_ours(benchmark::State &state, const char *file)
{
    ReportControl control(nullptr);
    QString why;
    for (auto _ : state) {
        Form *w = runReport(control, file, &why);
        if (!w) {
            state.SkipWithError(why.toUtf8().constData());
            return;
        }
        state.counters["pages"] = control.lastWindow()->document().pageCount();
        state.PauseTiming(); // closing the window is another action
        BenchRun::closeWindow(w);
        state.ResumeTiming();
    }
    BenchRun::reportMemory(state, [&] { return runReport(control, file, &why); });
}
void report_sqlite(benchmark::State &state, const char *file)
{
    Plain st(templateSql(file));
    for (auto _ : state)
        benchmark::DoNotOptimize(st.run());
}
void report_minimum(benchmark::State &state, const char *file)
{
    Plain st(templateSql(file) + QStringLiteral(" LIMIT 60")); // a page's lines
    for (auto _ : state)
        benchmark::DoNotOptimize(st.run());
}

Form *showGraphs()
{
    CountGraphs::showGraphs(App().CatalogDatabase);
    return Forms::runtime().find(QString::fromLatin1(GraphWindow::kName));
}

void Graphs_ours(benchmark::State &state)
{
    for (auto _ : state) {
        Form *w = showGraphs();
        if (!w) {
            state.SkipWithError("no graph window");
            return;
        }
        benchmark::DoNotOptimize(w->grab());
        state.PauseTiming(); // closing the window is another action
        BenchRun::closeWindow(w);
        state.ResumeTiming();
    }
    BenchRun::reportMemory(state, showGraphs);
}
void Graphs_sqlite(benchmark::State &state)
{
    std::vector<std::unique_ptr<Plain>> probes, counts;
    for (const char *probe : {"SELECT Artist FROM Artists", "SELECT ID FROM Albums", "SELECT ID FROM TRACKS"})
        probes.push_back(std::make_unique<Plain>(probe));
    for (const CountGraphs::Graph &g : CountGraphs::all())
        counts.push_back(std::make_unique<Plain>(g.sql));
    for (auto _ : state) {
        for (const auto &p : probes)
            benchmark::DoNotOptimize(p->run(1));
        for (const auto &c : counts)
            benchmark::DoNotOptimize(c->run());
    }
}
void Graphs_minimum(benchmark::State &state)
{
    Plain first(CountGraphs::all().first().sql);
    for (auto _ : state)
        benchmark::DoNotOptimize(first.run());
}

// The three measurements of one shipped report.
#define REPORT_FUNCTIONS(name, file)                                                                                   \
    void name##_ours(benchmark::State &state) { report_ours(state, file); }                                            \
    void name##_sqlite(benchmark::State &state) { report_sqlite(state, file); }                                        \
    void name##_minimum(benchmark::State &state) { report_minimum(state, file); }

REPORT_FUNCTIONS(ReportAlbums, "albums.rpt")
REPORT_FUNCTIONS(ReportAlbumsWithTracks, "aandt.rpt")
REPORT_FUNCTIONS(ReportArtists, "artists.rpt")
REPORT_FUNCTIONS(ReportTracks, "tracks.rpt")

} // namespace

SONDRILLA_ACTION("ReportAlbums", ReportAlbums);
SONDRILLA_ACTION("ReportAlbumsWithTracks", ReportAlbumsWithTracks);
SONDRILLA_ACTION("ReportArtists", ReportArtists);
SONDRILLA_ACTION("ReportTracks", ReportTracks);
SONDRILLA_ACTION("CountGraphs", Graphs);

int main(int argc, char **argv)
{
    return BenchRun::run(argc, argv, QStringLiteral("reports.mdb"), {}, [] {
        RegisterAllWindows();
        App().CatalogPathAndName = BenchRun::catalogPath();
        App().CatalogDatabase = Database::open(BenchRun::catalogPath()).value();
    });
}
