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
#include "platform/db/ChangeNotices.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MessageService.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/GridBinding.h"
#include "platform/grid/OrderedIds.h"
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
using BenchRun::jsonIds;
using BenchRun::openWindow;
using BenchRun::Plain;
using BenchRun::PlainLazyList;
using BenchRun::PlainPage;
using BenchRun::reportMemory;

QString columnsOf(const QString &select) { return select.mid(7, select.indexOf(QLatin1String(" FROM")) - 7); }
// Read when first asked for: the statements are built on names made when the program starts.
const QString &kAlbumColumns()
{
    static const QString c = columnsOf(AlbumGrid::query(false).selectText());
    return c;
}
const QString &kTrackColumns()
{
    static const QString c = columnsOf(TrackGrid::query(false).selectText());
    return c;
}
const QString &kArtistColumns()
{
    static const QString c = columnsOf(ArtistGrid::query().selectText());
    return c;
}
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
template<typename T> T *openDrawn(FlexGrid *T::*grid)
{
    auto *w = openWindow<T>();
    benchmark::DoNotOptimize((w->*grid)->grab());
    return w;
}

// The same with its rows counted, as the window counts them once the screen is drawn (for
// its caption and scroll range): the whole of what opening reads.
template<typename T> T *openCounted(FlexGrid *T::*grid)
{
    auto *w = openDrawn<T>(grid);
    benchmark::DoNotOptimize((w->*grid)->rows());
    return w;
}

template<typename T> void openGrid(benchmark::State &state, FlexGrid *T::*grid)
{
    for (auto _ : state)
        closeWindow(openCounted<T>(grid));
    reportMemory(state, [grid] { return openCounted<T>(grid); });
}

// ---- The first screen ----------------------------------------------------------------
// From the menu's opening of a grid to its first screen of rows drawn, whether or not the
// rows are counted by then; "countedFirst" says whether they were (the caption holds the
// count: the custom grid, which shows none, does not say). Beside plain SQLite
// reading that screen (40 rows in the grid's order) and beside the empty window: the same
// window opened on a catalogue of a few albums, which costs its controls, layout and
// paint with next to nothing to read. The goal: ours within the empty window plus 25
// times SQLite's screen.

template<typename T> void firstScreen(benchmark::State &state, FlexGrid *T::*grid, bool captionCounts = true)
{
    bool countedFirst = false;
    for (auto _ : state) {
        auto *w = openDrawn<T>(grid);
        countedFirst = w->caption().contains(QLatin1String(" - ("));
        state.PauseTiming();
        closeWindow(w);
        state.ResumeTiming();
    }
    if (captionCounts)
        state.counters["countedFirst"] = countedFirst;
}

template<typename T> void emptyFirstScreen(benchmark::State &state, FlexGrid *T::*grid)
{
    const QString big = App().CatalogPathAndName;
    App().CatalogPathAndName = BenchRun::smallCatalogPath();
    firstScreen<T>(state, grid);
    App().CatalogPathAndName = big;
}

void plainFirstScreen(benchmark::State &state, const QString &table, const QString &columns, const QString &order)
{
    Plain screen(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3 LIMIT 40").arg(columns, table, order));
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.run());
}

void TrackGridFirstScreen_ours(benchmark::State &state) { firstScreen<frmTGrid>(state, &frmTGrid::grdDate); }
void TrackGridFirstScreen_sqlite(benchmark::State &state)
{
    plainFirstScreen(state, QStringLiteral("Tracks"), kTrackColumns(), QStringLiteral("Title"));
}
void TrackGridFirstScreen_empty(benchmark::State &state) { emptyFirstScreen<frmTGrid>(state, &frmTGrid::grdDate); }

// The count that follows the first screen: from the first screen drawn to the count in the
// caption and the grid drawn over every row, the window serving its events meanwhile (the
// rows are counted aside, and the window holds still only to take them); beside plain
// SQLite counting the rows.
void TrackGridCountAfterFirstScreen_ours(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto *w = openDrawn<frmTGrid>(&frmTGrid::grdDate);
        state.ResumeTiming();
        while (w->datDate->gridCountPending())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        benchmark::DoNotOptimize(w->grdDate->grab());
        state.PauseTiming();
        if (!w->caption().contains(QLatin1String(" - (")))
            state.SkipWithError("no count in the caption");
        closeWindow(w);
        state.ResumeTiming();
    }
}
void TrackGridCountAfterFirstScreen_sqlite(benchmark::State &state)
{
    Plain count("SELECT count(*) FROM Tracks");
    for (auto _ : state)
        benchmark::DoNotOptimize(count.first());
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
void AlbumGridOpen_sqlite(benchmark::State &state)
{
    sameOpen(state, QStringLiteral("Albums"), kAlbumColumns(), QStringLiteral("Title"));
}
void AlbumGridOpen_minimum(benchmark::State &state)
{
    minimumOpen(state, QStringLiteral("Albums"), kAlbumColumns(), QStringLiteral("Title"));
}

void TrackGridOpen_ours(benchmark::State &state) { openGrid<frmTGrid>(state, &frmTGrid::grdDate); }
void TrackGridOpen_sqlite(benchmark::State &state)
{
    sameOpen(state, QStringLiteral("Tracks"), kTrackColumns(), QStringLiteral("Title"));
}
void TrackGridOpen_minimum(benchmark::State &state)
{
    minimumOpen(state, QStringLiteral("Tracks"), kTrackColumns(), QStringLiteral("Title"));
}

void CustomGridOpen_ours(benchmark::State &state) { openGrid<frmCustomGrid>(state, &frmCustomGrid::grd); }
void CustomGridOpen_sqlite(benchmark::State &state)
{
    sameOpen(state, QStringLiteral("Tracks"), kCustomColumns, QStringLiteral("Artist, AlbumTitle, Title"));
}
void CustomGridOpen_minimum(benchmark::State &state)
{
    // The custom grid shows no count: only its first screen.
    Plain screen(
        QStringLiteral("SELECT %1 FROM Tracks ORDER BY Artist, AlbumTitle, Title LIMIT 40").arg(kCustomColumns));
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.run());
}

void minimumSort(benchmark::State &state, const QString &columns, const QString &tableAndOrder);

void AlbumGridFirstScreen_ours(benchmark::State &state) { firstScreen<frmAGrid>(state, &frmAGrid::grdDate); }
void AlbumGridFirstScreen_sqlite(benchmark::State &state)
{
    plainFirstScreen(state, QStringLiteral("Albums"), kAlbumColumns(), QStringLiteral("Title"));
}
void AlbumGridFirstScreen_empty(benchmark::State &state) { emptyFirstScreen<frmAGrid>(state, &frmAGrid::grdDate); }

void CustomGridFirstScreen_ours(benchmark::State &state)
{
    firstScreen<frmCustomGrid>(state, &frmCustomGrid::grd, false);
}
void CustomGridFirstScreen_sqlite(benchmark::State &state)
{
    plainFirstScreen(state, QStringLiteral("Tracks"), kCustomColumns, QStringLiteral("Artist, AlbumTitle, Title"));
}
void CustomGridFirstScreen_empty(benchmark::State &state)
{
    emptyFirstScreen<frmCustomGrid>(state, &frmCustomGrid::grd);
}

// The artist grid: one row per artist, in name order.
void ArtistGridOpen_ours(benchmark::State &state) { openGrid<frmArtistGrid>(state, &frmArtistGrid::Grid1); }
void ArtistGridOpen_sqlite(benchmark::State &state)
{
    sameOpen(state, QStringLiteral("Artists"), kArtistColumns(), QStringLiteral("Artist"));
}
void ArtistGridOpen_minimum(benchmark::State &state)
{
    minimumOpen(state, QStringLiteral("Artists"), kArtistColumns(), QStringLiteral("Artist"));
}
void ArtistGridFirstScreen_ours(benchmark::State &state) { firstScreen<frmArtistGrid>(state, &frmArtistGrid::Grid1); }
void ArtistGridFirstScreen_sqlite(benchmark::State &state)
{
    plainFirstScreen(state, QStringLiteral("Artists"), kArtistColumns(), QStringLiteral("Artist"));
}
void ArtistGridFirstScreen_empty(benchmark::State &state)
{
    emptyFirstScreen<frmArtistGrid>(state, &frmArtistGrid::Grid1);
}

// The data part of a sort alone, without a window: the rows of every track by chart
// position opened, and the cells of a first screen read, as a grid's drawing reads them.
void TrackRowsByChart_ours(benchmark::State &state)
{
    const GridQuery query = TrackGrid::query(false).orderedBy({{QStringLiteral("Chart")}});
    for (auto _ : state) {
        auto rows = QueryRowSource::open(App().CatalogDatabase, query).value();
        for (int r = 0; r < 40; ++r)
            for (int c = 0; c < rows->columnNames().size(); ++c)
                benchmark::DoNotOptimize(rows->cell(r, c));
    }
}
void TrackRowsByChart_sqlite(benchmark::State &state)
{
    sameOpen(state, QStringLiteral("Tracks"), kTrackColumns(), QStringLiteral("Chart"));
}
void TrackRowsByChart_minimum(benchmark::State &state)
{
    minimumSort(state, kTrackColumns(), QStringLiteral("Tracks ORDER BY Chart"));
}

// Sorting an open grid through its sort dialog, as the user does, and drawing the result.
template<typename T>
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
    sortOpenGrid<frmAGrid>(
        state, [] { sortBy(QStringLiteral("Artist")); }, &frmAGrid::grdDate);
}
void AlbumGridSort_sqlite(benchmark::State &state)
{
    // Both layouts are re-queried; the week layout takes the date layout's ids over.
    sameOpen(state, QStringLiteral("Albums"), kAlbumColumns(), QStringLiteral("Artist"));
}
void AlbumGridSort_minimum(benchmark::State &state)
{
    minimumSort(state, kAlbumColumns(), QStringLiteral("Albums ORDER BY Artist"));
}

void TrackGridSort_ours(benchmark::State &state)
{
    sortOpenGrid<frmTGrid>(
        state, [] { sortBy(QStringLiteral("Chart Position")); }, &frmTGrid::grdDate);
}
void TrackGridSort_sqlite(benchmark::State &state)
{
    sameOpen(state, QStringLiteral("Tracks"), kTrackColumns(), QStringLiteral("Chart"));
}
void TrackGridSort_minimum(benchmark::State &state)
{
    minimumSort(state, kTrackColumns(), QStringLiteral("Tracks ORDER BY Chart"));
}

// The custom grid's own three keys: artist, album and track, as its dialog offers them.
void CustomGridSort_ours(benchmark::State &state)
{
    sortOpenGrid<frmCustomGrid>(
        state,
        [] {
            customSortBy({"Artist", "Album", "Track"});
        },
        &frmCustomGrid::grd);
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
    sortOpenGrid<frmCustomGrid>(
        state,
        [] {
            customSortBy({"Chart", "Artist", "Track"});
        },
        &frmCustomGrid::grd);
}
void CustomGridSortChart_sqlite(benchmark::State &state)
{
    // Whether more than a chunk of tracks has no position, then the first chunk of those in
    // the order of the other keys; the tracks are counted after the first screen.
    Plain empty(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM Tracks WHERE Chart IS NULL LIMIT %1)")
                    .arg(OrderedIds::kChunk + 1));
    PlainLazyList list(QStringLiteral("Tracks"), QString(), QStringLiteral("+Chart IS NULL"),
                       QStringLiteral("Artist, Title, rowid"), kCustomColumns, QStringLiteral("rowid"), false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(empty.first());
        benchmark::DoNotOptimize(list.open());
    }
}
void CustomGridSortChart_minimum(benchmark::State &state)
{
    // The first screen: tracks without a position come first, in the order of the others.
    minimumSort(state, kCustomColumns, QStringLiteral("Tracks WHERE +Chart IS NULL ORDER BY Artist, Title"));
}

// ---- Selecting ----------------------------------------------------------------------
// A selection typed into the grid's selection dialog and confirmed, then the grid drawn:
// its first screen, the rows it shows read first in the order, through whichever index
// serves the order or the condition, before the rows are counted. Plain SQLite does the
// same with LIKE in place of the program's wildcard match; the least a window could read
// is that screen in order (when nothing matches, the screen's statement finding nothing
// says so). "...CountAfterFirstScreen" is what follows, as TrackGridCountAfterFirstScreen
// measures it for the grid's opening: from the first screen drawn to the count in the
// caption and the grid drawn over every row, the rows counted aside while the window
// serves its events; beside the count in plain SQLite, which is the least the caption
// needs. The ids of every row follow the count aside, outside the timing.

struct Selection
{
    const char *action;
    const char *dialog;
    std::function<void(Form *)> type; // what the user types into the dialog
    QString table;
    // The grid's columns, asked for when the benchmark runs: the list is registered before
    // the program's own names are set up.
    const QString &(*columns)();
    QString where; // the same condition for plain SQLite
    bool matches = true;
};

std::function<void(Form *)> typed(const char *box, const char *list, const char *text, const char *op)
{
    return [=](Form *d) {
        d->findChild<QLineEdit *>(QString::fromLatin1(box))->setText(QString::fromLatin1(text));
        d->findChild<QComboBox *>(QString::fromLatin1(list))->setEditText(QString::fromLatin1(op));
    };
}

// Answers every message box with its first button, as a user who reads it and goes on.
class Acknowledge : public MessageService
{
public:
    Acknowledge() { MessageService::install(this); }
    ~Acknowledge() override { MessageService::install(nullptr); }
    int msgBox(const MessageBoxRequest &) override { return Vb::OK; }
    QString inputBox(const InputBoxRequest &) override { return QString(); }
};

template<typename T>
void selectInGrid(benchmark::State &state, const Selection &c, GridBinding *T::*data, FlexGrid *T::*grid, bool counted)
{
    auto *w = openWindow<T>();
    benchmark::DoNotOptimize((w->*grid)->rows()); // the grid's own rows counted before
    answer(QString::fromLatin1(c.dialog), [type = c.type](Form *d) {
        type(d);
        d->findChild<QAbstractButton *>(QStringLiteral("cmdOK"))->click();
    });
    const Acknowledge noMatch;
    bool countedFirst = false;
    for (auto _ : state) {
        if (counted)
            state.PauseTiming();
        w->SelectRecords();
        benchmark::DoNotOptimize((w->*grid)->grab());
        countedFirst = !(w->*data)->gridCountPending();
        if (!counted)
            continue;
        state.ResumeTiming();
        while ((w->*data)->gridCountPending())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        benchmark::DoNotOptimize((w->*grid)->grab());
        state.PauseTiming();
        if (!w->caption().contains(QLatin1String(" - (")))
            state.SkipWithError("no count in the caption");
        // The ids that follow the count aside, waited for outside the timing, so that the
        // next selection does not meet them still being read.
        benchmark::DoNotOptimize((w->*grid)->textMatrix((w->*grid)->rows() - 1, 0));
        state.ResumeTiming();
    }
    state.counters["rows"] = (w->*data)->gridRowCount();
    state.counters["countedFirst"] = countedFirst;
    Forms::runtime().setModalHook({});
    closeWindow(w);
}

// The rows a screen of the selection's grid shows, as its window opens: the rows the window
// reads first, and the least it needs.
int rowsInView(const Selection &c)
{
    static const auto rowsOf = [](auto *w, FlexGrid *grid) {
        const int n = grid->rowsInView();
        closeWindow(w);
        return n;
    };
    static const int albums = [] {
        auto *w = openWindow<frmAGrid>();
        return rowsOf(w, w->grdDate);
    }();
    static const int tracks = [] {
        auto *w = openWindow<frmTGrid>();
        return rowsOf(w, w->grdDate);
    }();
    return c.table == QLatin1String("Albums") ? albums : tracks;
}

// The same statements: the ids of the rows on screen in the order (one more, which says
// whether there are more) and their page; after it, the count.
void plainSelect(benchmark::State &state, const Selection &c, bool counted)
{
    const QString where = QStringLiteral(" WHERE ") + c.where;
    PlainPage page(c.table, QString(), c.columns());
    Plain first(QStringLiteral("SELECT rowid FROM %1%2 ORDER BY Title, rowid LIMIT %3")
                    .arg(c.table, where)
                    .arg(rowsInView(c) + 1));
    Plain count(QStringLiteral("SELECT count(*) FROM %1%2").arg(c.table, where));
    for (auto _ : state)
        benchmark::DoNotOptimize(counted ? size_t(count.first()) : page.read(first.ids()));
}

// The first screen in order, as many rows as the window shows; after it, the count the
// caption shows.
void minimumSelect(benchmark::State &state, const Selection &c, bool counted)
{
    Plain count(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(c.table, c.where));
    Plain screen(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY Title LIMIT %4")
                     .arg(c.columns(), c.table, c.where)
                     .arg(rowsInView(c)));
    for (auto _ : state)
        benchmark::DoNotOptimize(counted ? size_t(count.first()) : screen.run());
}

const std::vector<Selection> &selections()
{
    static const auto title = [](const char *text, const char *op) {
        return typed("txtTitle", "cboTitleCriteria", text, op);
    };
    static const auto artist = [](const char *text, const char *op) {
        return typed("txtArtist", "cboArtistCriteria", text, op);
    };
    static const QString t = QStringLiteral("Tracks");
    static const std::vector<Selection> cases{
        {"TrackGridSelect", "frmTrackSelect", title("night", "Contains"), t, kTrackColumns,
         QStringLiteral("Title LIKE '%night%'")},
        {"TrackGridSelectTitleBegins", "frmTrackSelect", title("night", "Begins with"), t, kTrackColumns,
         QStringLiteral("Title >= 'night' AND Title < 'nighu' AND Title LIKE 'night%'")},
        // An S first is sought in both its spellings (the letter and the long s).
        {"TrackGridSelectTitleBeginsS", "frmTrackSelect", title("sun", "Begins with"), t, kTrackColumns,
         QStringLiteral("Title >= 'sun' AND Title < 'suo' AND Title LIKE 'sun%'")},
        {"TrackGridSelectArtistBegins", "frmTrackSelect", artist("the h", "Begins with"), t, kTrackColumns,
         QStringLiteral("Artist >= 'the h' AND Artist < 'the i' AND Artist LIKE 'the h%'")},
        {"TrackGridSelectArtistRare", "frmTrackSelect", artist("smith", "Contains"), t, kTrackColumns,
         QStringLiteral("Artist LIKE '%smith%'")},
        {"TrackGridSelectArtistCommon", "frmTrackSelect", artist("son", "Contains"), t, kTrackColumns,
         QStringLiteral("Artist LIKE '%son%'")},
        {"TrackGridSelectChart", "frmTrackSelect", typed("txtPosition", "cboPosition", "11", "Is less than"), t,
         kTrackColumns, QStringLiteral("Chart < 11")},
        {"TrackGridSelectNothing", "frmTrackSelect", title("zqx", "Contains"), t, kTrackColumns,
         QStringLiteral("Title LIKE '%zqx%'"), false},
        {"AlbumGridSelect", "frmAlbumSelect", title("night", "Contains"), QStringLiteral("Albums"), kAlbumColumns,
         QStringLiteral("Title LIKE '%night%'")},
    };
    return cases;
}

void registerSelection(const Selection &c, bool counted)
{
    const std::string action = c.action + std::string(counted ? "CountAfterFirstScreen" : "");
    if (c.table == QLatin1String("Albums"))
        benchmark::RegisterBenchmark((action + "/ours").c_str(), [&c, counted](benchmark::State &state) {
            selectInGrid<frmAGrid>(state, c, &frmAGrid::datDate, &frmAGrid::grdDate, counted);
        })->Unit(benchmark::kMillisecond);
    else
        benchmark::RegisterBenchmark((action + "/ours").c_str(), [&c, counted](benchmark::State &state) {
            selectInGrid<frmTGrid>(state, c, &frmTGrid::datDate, &frmTGrid::grdDate, counted);
        })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((action + "/sqlite").c_str(), [&c, counted](benchmark::State &state) {
        plainSelect(state, c, counted);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((action + "/minimum").c_str(), [&c, counted](benchmark::State &state) {
        minimumSelect(state, c, counted);
    })->Unit(benchmark::kMillisecond);
}

const bool selectionsRegistered = [] {
    for (const Selection &c : selections()) {
        registerSelection(c, false);
        // A selection that finds nothing shows no count but the grid's own.
        if (c.matches)
            registerSelection(c, true);
    }
    return true;
}();

// ---- Searching in the grid ----------------------------------------------------------
// The in-grid search of the track grid as Find runs it, from the first row: the rows just
// below are read as shown, then the engine passes over the searched column's values.

// The ids of the first rows in title order, whose pages the search reads as shown.
std::vector<qint64> firstIdsByTitle()
{
    return Plain(
               QStringLiteral("SELECT rowid FROM Tracks ORDER BY Title, rowid LIMIT %1").arg(QueryRowSource::kNearRows))
        .ids();
}

void readNearPages(PlainPage &page, const std::vector<qint64> &near)
{
    for (size_t first = 0; first < near.size(); first += QueryRowSource::kPageRows)
        benchmark::DoNotOptimize(page.read(std::vector<qint64>(near.begin() + ptrdiff_t(first), near.end())));
}

// The search of a grid just opened, so that nothing is served from an earlier search.
int findInNewGrid(benchmark::State &state, const QString &sought)
{
    state.PauseTiming();
    auto *w = openWindow<frmTGrid>();
    state.ResumeTiming();
    const int row = w->grdDate->findRow(1, 1, sought, GridMatch::Contains);
    state.PauseTiming();
    closeWindow(w);
    state.ResumeTiming();
    return row;
}

// An artist no track holds: the worst case, every value looked at.
void TrackGridFindNothing_ours(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(findInNewGrid(state, QStringLiteral("zq1")));
}
void TrackGridFindNothing_sqlite(benchmark::State &state)
{
    PlainPage page(QStringLiteral("Tracks"), QString(), kTrackColumns());
    const std::vector<qint64> near = firstIdsByTitle();
    Plain scan("SELECT rowid FROM Tracks WHERE Artist LIKE '%zq1%'");
    for (auto _ : state) {
        readNearPages(page, near);
        benchmark::DoNotOptimize(scan.ids());
    }
}
void TrackGridFindNothing_minimum(benchmark::State &state)
{
    // Nothing less than every artist tells that none holds the text.
    Plain any("SELECT 1 FROM Tracks WHERE Artist LIKE '%zq1%' LIMIT 1");
    for (auto _ : state)
        benchmark::DoNotOptimize(any.first());
}

// The artist whose first track in title order lies furthest down.
const QByteArray &farArtist()
{
    static const QByteArray artist =
        Plain("SELECT Artist FROM Tracks WHERE Artist IS NOT NULL GROUP BY Artist ORDER BY min(Title) DESC LIMIT 1")
            .firstText();
    return artist;
}

// A search whose first match lies far below the first screen.
void TrackGridFindFar_ours(benchmark::State &state)
{
    int row = -1;
    for (auto _ : state)
        benchmark::DoNotOptimize(row = findInNewGrid(state, QString::fromUtf8(farArtist())));
    state.counters["row"] = row;
}
void TrackGridFindFar_sqlite(benchmark::State &state)
{
    PlainPage page(QStringLiteral("Tracks"), QString(), kTrackColumns());
    const std::vector<qint64> near = firstIdsByTitle();
    Plain scan("SELECT rowid FROM Tracks WHERE Artist LIKE ?");
    Plain first(
        "SELECT Title, rowid FROM Tracks WHERE rowid IN (SELECT value FROM json_each(?)) ORDER BY +Title, rowid "
        "LIMIT 1");
    Plain before("SELECT count(*) FROM Tracks WHERE Title < ?");
    const QByteArray pattern = '%' + farArtist() + '%';
    for (auto _ : state) {
        readNearPages(page, near);
        const QByteArray title = first.bind(1, jsonIds(scan.bind(1, pattern).ids())).firstText();
        benchmark::DoNotOptimize(before.bind(1, title).first());
    }
}
void TrackGridFindFar_minimum(benchmark::State &state)
{
    // The matches found in the artist index, the first of them in title order, and its place.
    Plain first("SELECT Title FROM Tracks WHERE rowid IN (SELECT rowid FROM Tracks WHERE Artist LIKE ?) "
                "ORDER BY +Title, rowid LIMIT 1");
    Plain before("SELECT count(*) FROM Tracks WHERE Title < ?");
    const QByteArray pattern = '%' + farArtist() + '%';
    for (auto _ : state)
        benchmark::DoNotOptimize(before.bind(1, first.bind(1, pattern).firstText()).first());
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

// Another window changes one row while a grid stands on a row far down: the grid reads its
// rows again (the count, the first chunk of ids, the screen), finds its row again and
// draws; beside the same write and plain SQLite opening the list again, and beside the
// write and the first screen alone.
// A column shown in the grid and in no index.
QString changedColumn(const QString &table)
{
    return table == QLatin1String("Albums") ? QStringLiteral("Rating") : QStringLiteral("Side");
}

template<typename T> void oneChanged(benchmark::State &state, FlexGrid *T::*grid, const QString &table)
{
    auto *w = openWindow<T>();
    (w->*grid)->chooseRow(50000);
    const QString write = QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID = 5000").arg(table, changedColumn(table));
    int n = 0;
    for (auto _ : state) {
        if (!App().CatalogDatabase.exec(write, {QString(++n % 5 + 1, u'A')}))
            state.SkipWithError("the write failed");
        ChangeNotices::instance().deliverPending();
        benchmark::DoNotOptimize((w->*grid)->grab());
    }
    state.counters["row"] = (w->*grid)->row();
    closeWindow(w);
}
void oneChangedPlain(benchmark::State &state, const QString &table, const QString &columns, bool whole)
{
    Plain write(QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID = 5000").arg(table, changedColumn(table)));
    PlainLazyList list(table, QString(), QString(), QStringLiteral("Title, rowid"), columns);
    Plain screen(QStringLiteral("SELECT %1 FROM %2 ORDER BY Title LIMIT 40").arg(columns, table));
    int n = 0;
    for (auto _ : state) {
        write.bind(1, QByteArray(++n % 5 + 1, 'A')).run();
        benchmark::DoNotOptimize(whole ? list.open() : screen.run());
    }
}

void AlbumGridOneChanged_ours(benchmark::State &state)
{
    oneChanged<frmAGrid>(state, &frmAGrid::grdDate, QStringLiteral("Albums"));
}
void AlbumGridOneChanged_sqlite(benchmark::State &state)
{
    oneChangedPlain(state, QStringLiteral("Albums"), kAlbumColumns(), true);
}
void AlbumGridOneChanged_minimum(benchmark::State &state)
{
    oneChangedPlain(state, QStringLiteral("Albums"), kAlbumColumns(), false);
}
void TrackGridOneChanged_ours(benchmark::State &state)
{
    oneChanged<frmTGrid>(state, &frmTGrid::grdDate, QStringLiteral("Tracks"));
}
void TrackGridOneChanged_sqlite(benchmark::State &state)
{
    oneChangedPlain(state, QStringLiteral("Tracks"), kTrackColumns(), true);
}
void TrackGridOneChanged_minimum(benchmark::State &state)
{
    oneChangedPlain(state, QStringLiteral("Tracks"), kTrackColumns(), false);
}

} // namespace

SONDRILLA_ACTION("AlbumGridOneChanged", AlbumGridOneChanged)
SONDRILLA_ACTION("TrackGridOneChanged", TrackGridOneChanged)
SONDRILLA_ACTION("AlbumGridOpen", AlbumGridOpen)
SONDRILLA_ACTION("TrackGridOpen", TrackGridOpen)
SONDRILLA_ACTION("CustomGridOpen", CustomGridOpen)
SONDRILLA_ACTION("ArtistGridOpen", ArtistGridOpen)
SONDRILLA_FIRST_SCREEN("TrackGridFirstScreen", TrackGridFirstScreen)
BENCHMARK(TrackGridCountAfterFirstScreen_ours)
    ->Name("TrackGridCountAfterFirstScreen/ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TrackGridCountAfterFirstScreen_sqlite)
    ->Name("TrackGridCountAfterFirstScreen/sqlite")
    ->Unit(benchmark::kMillisecond);
SONDRILLA_FIRST_SCREEN("AlbumGridFirstScreen", AlbumGridFirstScreen)
SONDRILLA_FIRST_SCREEN("ArtistGridFirstScreen", ArtistGridFirstScreen)
SONDRILLA_FIRST_SCREEN("CustomGridFirstScreen", CustomGridFirstScreen)
SONDRILLA_ACTION("TrackRowsByChart", TrackRowsByChart)
SONDRILLA_ACTION("AlbumGridSortArtist", AlbumGridSort)
SONDRILLA_ACTION("TrackGridSortChart", TrackGridSort)
SONDRILLA_ACTION("CustomGridSortThreeKeys", CustomGridSort)
SONDRILLA_ACTION("CustomGridSortChartFirst", CustomGridSortChart)
SONDRILLA_ACTION("TrackGridFindNothing", TrackGridFindNothing)
SONDRILLA_ACTION("TrackGridFindFar", TrackGridFindFar)
BENCHMARK(AlbumGridFindId_ours)->Name("AlbumGridFindId/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(AlbumGridFindId_sqlite)->Name("AlbumGridFindId/sqlite")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchRun::run(argc, argv, QStringLiteral("grids.mdb"), {}, [] {
        RegisterAllWindows();
        App().CatalogPathAndName = BenchRun::catalogPath();
        App().CatalogDatabase = Database::open(BenchRun::catalogPath()).value();
    });
}
