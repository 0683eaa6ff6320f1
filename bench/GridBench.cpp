// The record grids on a synthetic catalogue (SONDRILLA_BENCH_ALBUMS albums of ten tracks,
// 100,000 by default), each measurement beside plain SQLite doing the same work in the same
// run. Opening, sorting and selecting run the windows' own commands, the dialogs answered
// as a user would; the in-grid search runs the grid's search over the rows shown.
// SONDRILLA_BENCH_CATALOG names a catalogue file to keep between runs.

#include "BenchRun.h"

#include "app/AllWindows.h"
#include "grids/GridRules.h"
#include "grids/frmAGrid.h"
#include "grids/frmCustomGrid.h"
#include "grids/frmTGrid.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "shell/AppState.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using BenchRun::closeWindow;
using BenchRun::openWindow;
using BenchRun::plain;

// Plain SQLite doing what a lazy grid does: the ordered row ids, then the rows of the
// first screen by their ids.
size_t plainLazyOpen(const char *idSql, const char *rowSql, const char *text = nullptr)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(plain(), idSql, -1, &st, nullptr);
    if (text)
        sqlite3_bind_text(st, 1, text, -1, SQLITE_STATIC);
    std::vector<sqlite3_int64> ids;
    while (sqlite3_step(st) == SQLITE_ROW)
        ids.push_back(sqlite3_column_int64(st, 0));
    sqlite3_finalize(st);
    size_t seen = ids.size();
    sqlite3_prepare_v2(plain(), rowSql, -1, &st, nullptr);
    for (size_t i = 0; i < ids.size() && i < 40; ++i) {
        sqlite3_bind_int64(st, 1, ids[i]);
        while (sqlite3_step(st) == SQLITE_ROW)
            seen += size_t(sqlite3_column_bytes(st, 1));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    return seen;
}

// Plain SQLite reading every row of a query, as an eager grid would have to.
size_t plainReadAll(const char *sql)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(plain(), sql, -1, &st, nullptr);
    size_t seen = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            seen += size_t(sqlite3_column_bytes(st, c));
    sqlite3_finalize(st);
    return seen;
}


// Answers a modal dialog by name, as a user would.
void answer(const QString &dialog, std::function<void(Form *)> script)
{
    Forms::runtime().setModalHook([dialog, script](Form *f) {
        if (f->name() == dialog)
            script(f);
    });
}

void sortBy(const QString &key)
{
    answer(QStringLiteral("frmSort"), [key](Form *d) {
        d->findChild<QComboBox *>(QStringLiteral("cboSort1"))->setEditText(key);
        d->findChild<QAbstractButton *>(QStringLiteral("cmdOK"))->click();
    });
}

// A grid window opened and its first screen drawn.
template <typename T>
void openGrid(benchmark::State &state, FlexGrid *T::*grid)
{
    for (auto _ : state) {
        auto *w = openWindow<T>();
        benchmark::DoNotOptimize((w->*grid)->grab());
        closeWindow(w);
    }
}

void AlbumGridOpen_ours(benchmark::State &state) { openGrid<frmAGrid>(state, &frmAGrid::grdDate); }
void AlbumGridOpen_sqlite(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plainLazyOpen("SELECT rowid FROM Albums ORDER BY Title",
                                               "SELECT * FROM Albums WHERE rowid = ?"));
}
void AlbumGridEager_sqlite(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plainReadAll("SELECT ID, Loan, Title, Artist, Category, Medium, Chart, ChartDate, Sound, "
                                              "Video, CatalogNumber, Condition, Rating, ReplacementCost, Label, "
                                              "YearReleased, CountryReleased, Location FROM Albums ORDER BY Title"));
}

void TrackGridOpen_ours(benchmark::State &state) { openGrid<frmTGrid>(state, &frmTGrid::grdDate); }
void TrackGridOpen_sqlite(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plainLazyOpen("SELECT rowid FROM Tracks ORDER BY Title",
                                               "SELECT * FROM Tracks WHERE rowid = ?"));
}
void TrackGridEager_sqlite(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plainReadAll("SELECT Title, Artist, Chart, ChartDate, RecordedAs, AlbumTitle, Side, "
                                              "Position, Minutes, Seconds, Video, Sound FROM Tracks ORDER BY Title"));
}

void CustomGridOpen_ours(benchmark::State &state) { openGrid<frmCustomGrid>(state, &frmCustomGrid::grd); }
void CustomGridOpen_sqlite(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plainLazyOpen("SELECT rowid FROM Tracks ORDER BY Artist, AlbumTitle, Title",
                                               "SELECT * FROM Tracks WHERE rowid = ?"));
}

// Sorting both layouts of an open grid through the sort dialog.
template <typename T>
void sortOpenGrid(benchmark::State &state, const QString &key, FlexGrid *T::*grid)
{
    auto *w = openWindow<T>();
    sortBy(key);
    for (auto _ : state) {
        w->SortRecords();
        benchmark::DoNotOptimize((w->*grid)->grab());
    }
    Forms::runtime().setModalHook({});
    closeWindow(w);
}
void AlbumGridSort_ours(benchmark::State &state) { sortOpenGrid<frmAGrid>(state, QStringLiteral("Artist"), &frmAGrid::grdDate); }
void AlbumGridSort_sqlite(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plainLazyOpen("SELECT rowid FROM Albums ORDER BY Artist",
                                               "SELECT * FROM Albums WHERE rowid = ?"));
}
void TrackGridSort_ours(benchmark::State &state)
{
    sortOpenGrid<frmTGrid>(state, QStringLiteral("Chart Position"), &frmTGrid::grdDate);
}
void TrackGridSort_sqlite(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plainLazyOpen("SELECT rowid FROM Tracks ORDER BY Chart",
                                               "SELECT * FROM Tracks WHERE rowid = ?"));
}

// A selection of the rows whose title contains a word: the probe, then both layouts.
template <typename T>
void selectInGrid(benchmark::State &state, const QString &dialog, DataControl *T::*data, FlexGrid *T::*grid)
{
    auto *w = openWindow<T>();
    answer(dialog, [](Form *d) {
        d->findChild<QLineEdit *>(QStringLiteral("txtTitle"))->setText(QStringLiteral("night"));
        d->findChild<QComboBox *>(QStringLiteral("cboTitleCriteria"))->setEditText(QStringLiteral("Contains"));
        d->findChild<QAbstractButton *>(QStringLiteral("cmdOK"))->click();
    });
    for (auto _ : state) {
        w->SelectRecords();
        benchmark::DoNotOptimize((w->*grid)->grab());
    }
    state.counters["rows"] = (w->*data)->gridRowCount();
    Forms::runtime().setModalHook({});
    closeWindow(w);
}
void plainSelect(benchmark::State &state, const char *probe, const char *ids, const char *row)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(plainReadAll(probe));
        benchmark::DoNotOptimize(plainLazyOpen(ids, row, "%night%"));
    }
}
void TrackGridSelect_ours(benchmark::State &state)
{
    selectInGrid<frmTGrid>(state, QStringLiteral("frmTrackSelect"), &frmTGrid::datDate, &frmTGrid::grdDate);
}
void TrackGridSelect_sqlite(benchmark::State &state)
{
    plainSelect(state, "SELECT Title FROM Tracks WHERE Title LIKE '%night%' LIMIT 1",
                "SELECT rowid FROM Tracks WHERE Title LIKE ? ORDER BY Title", "SELECT * FROM Tracks WHERE rowid = ?");
}
void AlbumGridSelect_ours(benchmark::State &state)
{
    selectInGrid<frmAGrid>(state, QStringLiteral("frmAlbumSelect"), &frmAGrid::datDate, &frmAGrid::grdDate);
}
void AlbumGridSelect_sqlite(benchmark::State &state)
{
    plainSelect(state, "SELECT Title FROM Albums WHERE Title LIKE '%night%' LIMIT 1",
                "SELECT rowid FROM Albums WHERE Title LIKE ? ORDER BY Title", "SELECT * FROM Albums WHERE rowid = ?");
}

// The in-grid search over every track for a value no row holds: the worst case.
void TrackGridFindNothing_ours(benchmark::State &state)
{
    auto *w = openWindow<frmTGrid>();
    int n = 0;
    for (auto _ : state) // a new value each time, so nothing is served from the last search
        benchmark::DoNotOptimize(w->grdDate->findRow(1, 1, QStringLiteral("zq%1").arg(++n), GridMatch::Contains));
    closeWindow(w);
}
void TrackGridFindNothing_sqlite(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plainReadAll("SELECT rowid FROM Tracks WHERE Artist LIKE '%zq1%'"));
}
// An album by its ID, compared whole: the one search that reads every cell as shown.
void AlbumGridFindId_ours(benchmark::State &state)
{
    auto *w = openWindow<frmAGrid>();
    int n = 0;
    for (auto _ : state) // a new value each time, so nothing is served from the last search
        benchmark::DoNotOptimize(w->grdDate->findRow(1, 0, QString::number(99000 - ++n), GridMatch::Exact));
    closeWindow(w);
}
void AlbumGridFindId_sqlite(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plainReadAll("SELECT rowid FROM Albums WHERE CAST(ID AS TEXT) = '98999'"));
}

} // namespace

BENCHMARK(AlbumGridOpen_ours)->Name("AlbumGridOpen/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(AlbumGridOpen_sqlite)->Name("AlbumGridOpen/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(AlbumGridEager_sqlite)->Name("AlbumGridEveryRow/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(TrackGridOpen_ours)->Name("TrackGridOpen/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(TrackGridOpen_sqlite)->Name("TrackGridOpen/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(TrackGridEager_sqlite)->Name("TrackGridEveryRow/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(CustomGridOpen_ours)->Name("CustomGridOpen/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(CustomGridOpen_sqlite)->Name("CustomGridOpen/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(AlbumGridSort_ours)->Name("AlbumGridSortArtist/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(AlbumGridSort_sqlite)->Name("AlbumGridSortArtist/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(TrackGridSort_ours)->Name("TrackGridSortChart/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(TrackGridSort_sqlite)->Name("TrackGridSortChart/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(TrackGridSelect_ours)->Name("TrackGridSelect/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(TrackGridSelect_sqlite)->Name("TrackGridSelect/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(TrackGridFindNothing_ours)->Name("TrackGridFindNothing/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(TrackGridFindNothing_sqlite)->Name("TrackGridFindNothing/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(AlbumGridFindId_ours)->Name("AlbumGridFindId/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(AlbumGridFindId_sqlite)->Name("AlbumGridFindId/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(AlbumGridSelect_ours)->Name("AlbumGridSelect/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(AlbumGridSelect_sqlite)->Name("AlbumGridSelect/sqlite")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Chart entries for one album and one track in seven, so that chart orders sort values.
    const auto charts = [](Database &db) {
        db.exec(QStringLiteral("UPDATE Albums SET Chart = 1 + ID % 40, ChartDate = printf('%04d-%02d-01', 1960 + ID % 60, "
                               "1 + ID % 12) WHERE ID % 7 = 0"));
        db.exec(QStringLiteral("UPDATE Tracks SET Chart = 1 + ID % 40, ChartDate = printf('%04d-%02d-01', 1960 + ID % 60, "
                               "1 + ID % 12) WHERE ID % 7 = 0"));
    };
    return BenchRun::run(argc, argv, QStringLiteral("grids.mdb"), charts, [] {
        RegisterAllWindows();
        App().CatalogPathAndName = BenchRun::catalogPath();
        App().CatalogDatabase = Database::open(BenchRun::catalogPath());
    });
}
