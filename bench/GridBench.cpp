// The record grids on a synthetic catalogue (SONDRILLA_BENCH_ALBUMS albums of ten tracks,
// 100,000 by default). Opening, sorting and selecting run the windows' own commands, the
// dialogs answered as a user would, and each stands beside plain SQLite doing the same
// work (the count, the first chunk of ordered ids, the first page of rows) and beside the
// least the window could read (the first screen of rows through an index, and the count
// where the window writes one). The in-grid search runs the grid's search over the rows
// shown. SONDRILLA_BENCH_CATALOG names a catalogue file to keep between runs.

#include "BenchRun.h"

#include "app/AllWindows.h"
#include "grids/GridRules.h"
#include "grids/frmAGrid.h"
#include "grids/frmArtistGrid.h"
#include "grids/frmCustomGrid.h"
#include "grids/frmTGrid.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/QueryRowSource.h"
#include "shell/AppState.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using BenchRun::closeWindow;
using BenchRun::openWindow;
using BenchRun::Plain;
using BenchRun::PlainLazyList;
using BenchRun::reportMemory;

const QString kAlbumColumns = AlbumGrid::kDateSelect.mid(7, AlbumGrid::kDateSelect.indexOf(QLatin1String(" FROM")) - 7);
const QString kTrackColumns = TrackGrid::kDateSelect.mid(7, TrackGrid::kDateSelect.indexOf(QLatin1String(" FROM")) - 7);
const QString kCustomColumns = QStringLiteral(
    "Artist, AlbumTitle, Title, RecordedAs, Chart, ChartDate, ChartWeek, ChartYear, Position, Side, Minutes, Seconds, "
    "MusicBy, LyricsBy, Video, Sound");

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

// The custom grid's sort dialog with three keys, each ascending.
void customSortBy(const QStringList &keys)
{
    answer(QStringLiteral("frmCustomSort"), [keys](Form *d) {
        for (int k = 0; k < 3; ++k)
            d->findChild<QComboBox *>(QStringLiteral("cboSort_%1").arg(k))->setEditText(keys.value(k));
        d->findChild<QAbstractButton *>(QStringLiteral("cmdOK"))->click();
    });
}

// A grid window opened and its first screen drawn.
template <typename T>
T *openDrawn(FlexGrid *T::*grid)
{
    auto *w = openWindow<T>();
    benchmark::DoNotOptimize((w->*grid)->grab());
    return w;
}

template <typename T>
void openGrid(benchmark::State &state, FlexGrid *T::*grid)
{
    for (auto _ : state)
        closeWindow(openDrawn<T>(grid));
    reportMemory(state, [grid] { return openDrawn<T>(grid); });
}

// The first screen straight from the table, and the count the caption shows.
void minimumOpen(benchmark::State &state, const QString &table, const QString &columns, const QString &order)
{
    Plain count(QStringLiteral("SELECT count(*) FROM %1").arg(table));
    Plain screen(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3 LIMIT 40").arg(columns, table, order));
    for (auto _ : state) {
        benchmark::DoNotOptimize(count.first());
        benchmark::DoNotOptimize(screen.run());
    }
}

void sameOpen(benchmark::State &state, const QString &table, const QString &columns, const QString &order)
{
    PlainLazyList list(table, QString(), QString(), order + QStringLiteral(", rowid"), columns);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.open());
}

void AlbumGridOpen_ours(benchmark::State &state) { openGrid<frmAGrid>(state, &frmAGrid::grdDate); }
void AlbumGridOpen_sqlite(benchmark::State &state) { sameOpen(state, QStringLiteral("Albums"), kAlbumColumns, QStringLiteral("Title")); }
void AlbumGridOpen_minimum(benchmark::State &state)
{
    minimumOpen(state, QStringLiteral("Albums"), kAlbumColumns, QStringLiteral("Title"));
}

void TrackGridOpen_ours(benchmark::State &state) { openGrid<frmTGrid>(state, &frmTGrid::grdDate); }
void TrackGridOpen_sqlite(benchmark::State &state) { sameOpen(state, QStringLiteral("Tracks"), kTrackColumns, QStringLiteral("Title")); }
void TrackGridOpen_minimum(benchmark::State &state)
{
    minimumOpen(state, QStringLiteral("Tracks"), kTrackColumns, QStringLiteral("Title"));
}

void CustomGridOpen_ours(benchmark::State &state) { openGrid<frmCustomGrid>(state, &frmCustomGrid::grd); }
void CustomGridOpen_sqlite(benchmark::State &state)
{
    sameOpen(state, QStringLiteral("Tracks"), kCustomColumns, QStringLiteral("Artist, AlbumTitle, Title"));
}
void CustomGridOpen_minimum(benchmark::State &state)
{
    // The custom grid shows no count: only its first screen.
    Plain screen(QStringLiteral("SELECT %1 FROM Tracks ORDER BY Artist, AlbumTitle, Title LIMIT 40").arg(kCustomColumns));
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.run());
}

void minimumSort(benchmark::State &state, const QString &columns, const QString &tableAndOrder);

// The artist grid: one row per artist, in name order.
void ArtistGridOpen_ours(benchmark::State &state) { openGrid<frmArtistGrid>(state, &frmArtistGrid::Grid1); }
void ArtistGridOpen_sqlite(benchmark::State &state)
{
    sameOpen(state, QStringLiteral("Artists"), ArtistGrid::kSelect.mid(7, ArtistGrid::kSelect.indexOf(QLatin1String(" FROM")) - 7),
             QStringLiteral("Artist"));
}
void ArtistGridOpen_minimum(benchmark::State &state)
{
    minimumOpen(state, QStringLiteral("Artists"),
                ArtistGrid::kSelect.mid(7, ArtistGrid::kSelect.indexOf(QLatin1String(" FROM")) - 7), QStringLiteral("Artist"));
}

// The data part of a sort alone, without a window: the rows of every track by chart
// position opened, and the cells of a first screen read, as a grid's drawing reads them.
void TrackRowsByChart_ours(benchmark::State &state)
{
    const QString sql = TrackGrid::kDateSelect + QStringLiteral(" ORDER BY Chart");
    for (auto _ : state) {
        auto rows = QueryRowSource::open(App().CatalogDatabase, sql, {}, {QStringLiteral("ChartDate")});
        for (int r = 0; r < 40; ++r)
            for (int c = 0; c < rows->columnNames().size(); ++c)
                benchmark::DoNotOptimize(rows->cell(r, c));
    }
}
void TrackRowsByChart_sqlite(benchmark::State &state)
{
    sameOpen(state, QStringLiteral("Tracks"), kTrackColumns, QStringLiteral("Chart"));
}
void TrackRowsByChart_minimum(benchmark::State &state)
{
    minimumSort(state, kTrackColumns, QStringLiteral("Tracks ORDER BY Chart"));
}

// Sorting an open grid through its sort dialog, as the user does, and drawing the result.
template <typename T>
void sortOpenGrid(benchmark::State &state, const std::function<void()> &answerDialog, FlexGrid *T::*grid)
{
    auto *w = openWindow<T>();
    answerDialog();
    for (auto _ : state) {
        w->SortRecords();
        benchmark::DoNotOptimize((w->*grid)->grab());
    }
    Forms::runtime().setModalHook({});
    closeWindow(w);
}

// The first screen in the new order; a sort writes no count.
void minimumSort(benchmark::State &state, const QString &columns, const QString &tableAndOrder)
{
    Plain screen(QStringLiteral("SELECT %1 FROM %2 LIMIT 40").arg(columns, tableAndOrder));
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.run());
}

void AlbumGridSort_ours(benchmark::State &state)
{
    sortOpenGrid<frmAGrid>(state, [] { sortBy(QStringLiteral("Artist")); }, &frmAGrid::grdDate);
}
void AlbumGridSort_sqlite(benchmark::State &state)
{
    // Both layouts are re-queried; the week layout takes the date layout's ids over.
    sameOpen(state, QStringLiteral("Albums"), kAlbumColumns, QStringLiteral("Artist"));
}
void AlbumGridSort_minimum(benchmark::State &state)
{
    minimumSort(state, kAlbumColumns, QStringLiteral("Albums ORDER BY Artist"));
}

void TrackGridSort_ours(benchmark::State &state)
{
    sortOpenGrid<frmTGrid>(state, [] { sortBy(QStringLiteral("Chart Position")); }, &frmTGrid::grdDate);
}
void TrackGridSort_sqlite(benchmark::State &state)
{
    sameOpen(state, QStringLiteral("Tracks"), kTrackColumns, QStringLiteral("Chart"));
}
void TrackGridSort_minimum(benchmark::State &state)
{
    minimumSort(state, kTrackColumns, QStringLiteral("Tracks ORDER BY Chart"));
}

// The custom grid's own three keys: artist, album and track, as its dialog offers them.
void CustomGridSort_ours(benchmark::State &state)
{
    sortOpenGrid<frmCustomGrid>(state, [] { customSortBy({"Artist", "Album", "Track"}); }, &frmCustomGrid::grd);
}
void CustomGridSort_sqlite(benchmark::State &state)
{
    sameOpen(state, QStringLiteral("Tracks"), kCustomColumns, QStringLiteral("Artist, AlbumTitle, Title"));
}
void CustomGridSort_minimum(benchmark::State &state)
{
    minimumSort(state, kCustomColumns, QStringLiteral("Tracks ORDER BY Artist, AlbumTitle, Title"));
}

// Three keys whose first is empty on most tracks (the chart position): the engine alone
// would sort every track without one before giving the first row.
void CustomGridSortChart_ours(benchmark::State &state)
{
    sortOpenGrid<frmCustomGrid>(state, [] { customSortBy({"Chart", "Artist", "Track"}); }, &frmCustomGrid::grd);
}
void CustomGridSortChart_sqlite(benchmark::State &state)
{
    // The count, the count of the tracks without a position, and the first chunk of those
    // in the order of the other keys.
    Plain count("SELECT count(*) FROM Tracks");
    Plain empty("SELECT count(*) FROM Tracks WHERE Chart IS NULL");
    PlainLazyList list(QStringLiteral("Tracks"), QString(), QStringLiteral("+Chart IS NULL"),
                       QStringLiteral("Artist, Title, rowid"), kCustomColumns, QStringLiteral("rowid"), false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(count.first());
        benchmark::DoNotOptimize(empty.first());
        benchmark::DoNotOptimize(list.open());
    }
}
void CustomGridSortChart_minimum(benchmark::State &state)
{
    // The first screen: tracks without a position come first, in the order of the others.
    minimumSort(state, kCustomColumns, QStringLiteral("Tracks WHERE +Chart IS NULL ORDER BY Artist, Title"));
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
void plainSelect(benchmark::State &state, const QString &table, const QString &columns)
{
    Plain probe(QStringLiteral("SELECT 1 FROM %1 WHERE Title LIKE '%night%' LIMIT 1").arg(table));
    PlainLazyList list(table, QString(), QStringLiteral("Title LIKE ?"), QStringLiteral("Title, rowid"), columns);
    for (auto _ : state) {
        benchmark::DoNotOptimize(probe.run());
        benchmark::DoNotOptimize(list.open("%night%"));
    }
}
void minimumSelect(benchmark::State &state, const QString &table, const QString &columns)
{
    Plain count(QStringLiteral("SELECT count(*) FROM %1 WHERE Title LIKE '%night%'").arg(table));
    Plain screen(QStringLiteral("SELECT %1 FROM %2 WHERE Title LIKE '%night%' ORDER BY Title LIMIT 40").arg(columns, table));
    for (auto _ : state) {
        benchmark::DoNotOptimize(count.first());
        benchmark::DoNotOptimize(screen.run());
    }
}
void TrackGridSelect_ours(benchmark::State &state)
{
    selectInGrid<frmTGrid>(state, QStringLiteral("frmTrackSelect"), &frmTGrid::datDate, &frmTGrid::grdDate);
}
void TrackGridSelect_sqlite(benchmark::State &state) { plainSelect(state, QStringLiteral("Tracks"), kTrackColumns); }
void TrackGridSelect_minimum(benchmark::State &state) { minimumSelect(state, QStringLiteral("Tracks"), kTrackColumns); }
void AlbumGridSelect_ours(benchmark::State &state)
{
    selectInGrid<frmAGrid>(state, QStringLiteral("frmAlbumSelect"), &frmAGrid::datDate, &frmAGrid::grdDate);
}
void AlbumGridSelect_sqlite(benchmark::State &state) { plainSelect(state, QStringLiteral("Albums"), kAlbumColumns); }
void AlbumGridSelect_minimum(benchmark::State &state) { minimumSelect(state, QStringLiteral("Albums"), kAlbumColumns); }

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
    Plain scan("SELECT rowid FROM Tracks WHERE Artist LIKE '%zq1%'");
    for (auto _ : state)
        benchmark::DoNotOptimize(scan.run());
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
    Plain scan("SELECT rowid FROM Albums WHERE CAST(ID AS TEXT) = '98999'");
    for (auto _ : state)
        benchmark::DoNotOptimize(scan.run());
}

} // namespace

SONDRILLA_ACTION("AlbumGridOpen", AlbumGridOpen)
SONDRILLA_ACTION("TrackGridOpen", TrackGridOpen)
SONDRILLA_ACTION("CustomGridOpen", CustomGridOpen)
SONDRILLA_ACTION("ArtistGridOpen", ArtistGridOpen)
SONDRILLA_ACTION("TrackRowsByChart", TrackRowsByChart)
SONDRILLA_ACTION("AlbumGridSortArtist", AlbumGridSort)
SONDRILLA_ACTION("TrackGridSortChart", TrackGridSort)
SONDRILLA_ACTION("CustomGridSortThreeKeys", CustomGridSort)
SONDRILLA_ACTION("CustomGridSortChartFirst", CustomGridSortChart)
SONDRILLA_ACTION("TrackGridSelect", TrackGridSelect)
SONDRILLA_ACTION("AlbumGridSelect", AlbumGridSelect)
BENCHMARK(TrackGridFindNothing_ours)->Name("TrackGridFindNothing/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(TrackGridFindNothing_sqlite)->Name("TrackGridFindNothing/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(AlbumGridFindId_ours)->Name("AlbumGridFindId/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(AlbumGridFindId_sqlite)->Name("AlbumGridFindId/sqlite")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchRun::run(argc, argv, QStringLiteral("grids.mdb"), {}, [] {
        RegisterAllWindows();
        App().CatalogPathAndName = BenchRun::catalogPath();
        App().CatalogDatabase = Database::open(BenchRun::catalogPath());
    });
}
