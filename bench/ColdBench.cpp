// Start-up and the first screens of the windows that list the catalogue, from a cold page
// cache, on the synthetic catalogue (SONDRILLA_BENCH_ALBUMS albums of ten tracks, 100,000
// by default), as after a reboot or with the catalogue on a slow or network disk. Before
// each run the program lets go of the file, and its pages are dropped from the page cache
// (posix_fadvise on the closed file, checked with mincore); the program opens it again as
// it starts, then asks for the window as its menu item does.
//
// Each case is measured three ways in one run, each time the median of its runs:
// "Case/warm", the window with the file in the page cache: the time to its first screen;
// "Case/cold", the same from a cold cache, with the MB of the file brought into the page
// cache by the first screen ("MB") and once the window has served its events for three
// seconds ("MB3s": its count and whatever else follows the first screen);
// "Case/sqlite", plain SQLite from a cold cache on a connection of its own: the window's
// first 40 rows in its order (timed; "MB"), then its count ("MB3s").
// Start-up stands beside plain SQLite opening the catalogue and reading its schema; the
// MB are the catalogue's, the quiz file's beside them.
// The table at the end gives each against its limits: the cold first screen within the
// warm one plus 5 times plain SQLite's cold screen, what the window reads within three
// seconds within twice what plain SQLite reads plus 4 MB, and start-up within plain
// SQLite's schema plus 1 MB. SONDRILLA_BENCH_CATALOG names a catalogue file to keep between
// runs.

#include "BenchRun.h"
#include "RatioReporter.h"

#include "app/AllWindows.h"
#include "grids/GridRules.h"
#include "grids/frmAGrid.h"
#include "grids/frmArtistGrid.h"
#include "grids/frmCustomGrid.h"
#include "grids/frmTGrid.h"
#include "mainwindow/frmMain.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/outline/Outline.h"
#include "platform/outline/RibbonButton.h"
#include "search/frmFind.h"
#include "search/frmSoundex.h"
#include "shell/AppState.h"
#include "shell/CatalogIndexes.h"
#include "shell/SharedRoutines.h"
#include "views/OutlineQueries.h"
#include "views/frmAlbumView.h"
#include "views/frmArtistView.h"
#include "views/frmMusicianView.h"
#include "views/frmTrackView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using BenchRun::closeWindow;
using BenchRun::openWindow;
using BenchRun::Plain;

// ---- The page cache ---------------------------------------------------------------------

// The MB of the file in the page cache, as mincore finds the pages of a map of it.
double cachedMb(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return 0;
    const off_t size = ::lseek(fd, 0, SEEK_END);
    double mb = 0;
    if (size > 0) {
        void *map = ::mmap(nullptr, size_t(size), PROT_READ, MAP_SHARED, fd, 0);
        if (map != MAP_FAILED) {
            const long page = ::sysconf(_SC_PAGESIZE);
            std::vector<unsigned char> held(size_t((size + page - 1) / page));
            if (::mincore(map, size_t(size), held.data()) == 0)
                mb = double(std::count_if(held.begin(), held.end(), [](unsigned char p) { return p & 1; }))
                     * double(page) / (1024.0 * 1024.0);
            ::munmap(map, size_t(size));
        }
    }
    ::close(fd);
    return mb;
}

// Drops the closed file's pages from the page cache (written out first: a page not yet
// written stays); true when mincore then finds none left.
bool dropPages(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    ::fsync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
    return cachedMb(path) < 0.05;
}

const QString &catalog() { return BenchRun::catalogPath(); }

QString g_programFolder;
QString quizPath() { return g_programFolder + QStringLiteral("/British.mdb"); }

// Every connection of the program on the catalogue let go, the windows' readers with it.
void letGo()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ReleaseDatabases();
}

// Every connection let go and the files' pages dropped; false, the run stopped, when some
// of their pages stay.
bool startCold(benchmark::State &state, const QStringList &files)
{
    letGo();
    for (const QString &file : files)
        if (!dropPages(file)) {
            state.SkipWithError("the files' pages could not be dropped");
            return false;
        }
    return true;
}

// The catalogue opened as the program opens it as it starts.
void openCatalog()
{
    App().CatalogPathAndName = catalog();
    App().CatalogDatabase = Database::open(catalog()).value();
}

// Serves the events for `ms` milliseconds, as the window does while the user looks at it.
void serveFor(int ms)
{
    QElapsedTimer served;
    served.start();
    while (served.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// What each side hands the table: medians of its runs.
struct Medians
{
    std::vector<double> ms, mb, mb3s, quizMb;
    void report(benchmark::State &state) const
    {
        state.counters["ms"] = median(ms);
        if (!mb.empty())
            state.counters["MB"] = median(mb);
        if (!mb3s.empty())
            state.counters["MB3s"] = median(mb3s);
        if (!quizMb.empty())
            state.counters["quizMB"] = median(quizMb);
    }
};

double msSince(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e6; }

// ---- The windows ----------------------------------------------------------------------------

// Opens a window as its menu item opens it and draws its first screen, calls `shown`, then
// closes the window.
using Opening = std::function<void(const std::function<void()> &shown)>;

template<typename T> Opening grid(FlexGrid *T::*list)
{
    return [list](const std::function<void()> &shown) {
        auto *w = openWindow<T>();
        benchmark::DoNotOptimize((w->*list)->grab());
        shown();
        closeWindow(w);
    };
}

// A modal chooser asked as its opener asks for it; `first` draws its first screen.
template<typename Request> Opening chooser(Request request, std::function<QWidget *(Form *)> first)
{
    return [request, first](const std::function<void()> &shown) {
        Forms::runtime().setModalHook([&](Form *f) {
            if (f->name() != QLatin1String(Request::kWindow))
                return;
            benchmark::DoNotOptimize(first(f)->grab());
            shown();
            f->Unload();
        });
        (void)Ask(request);
        Forms::runtime().setModalHook({});
    };
}

// An outline view opened and its first letter pressed, as the user presses it.
template<typename View> Opening view()
{
    return [](const std::function<void()> &shown) {
        auto *w = openWindow<View>();
        w->grp[0]->click();
        benchmark::DoNotOptimize(w->Outline1->grab());
        shown();
        closeWindow(w);
    };
}

constexpr int kWarmRuns = 10;
constexpr int kColdRuns = 5;
constexpr int kServedMs = 3000;

void warmWindow(benchmark::State &state, const Opening &open)
{
    openCatalog();
    open([] {}); // the file's pages in the cache
    Medians m;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        open([&] { m.ms.push_back(msSince(timer)); });
        state.SetIterationTime(m.ms.back() / 1e3);
    }
    m.report(state);
}

void coldWindow(benchmark::State &state, const Opening &open)
{
    Medians m;
    for (auto _ : state) {
        if (!startCold(state, {catalog()}))
            break;
        openCatalog();
        const double opened = cachedMb(catalog());
        QElapsedTimer timer;
        timer.start();
        open([&] {
            m.ms.push_back(msSince(timer));
            m.mb.push_back(cachedMb(catalog()) - opened);
            serveFor(kServedMs);
            m.mb3s.push_back(cachedMb(catalog()) - opened);
        });
        state.SetIterationTime(m.ms.back() / 1e3);
    }
    m.report(state);
}

// Plain SQLite from a cold cache: `screen` (timed), then `after`; every "?" bound to `value`.
struct PlainReads
{
    QStringList screen;
    QStringList after;
    QByteArray value = {};
};

void coldPlain(benchmark::State &state, const PlainReads &reads)
{
    Medians m;
    for (auto _ : state) {
        if (!startCold(state, {catalog()}))
            break;
        sqlite3 *db = nullptr;
        sqlite3_open_v2(catalog().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        {
            // Prepared as the program's statements are, the schema read with the first.
            std::vector<std::unique_ptr<Plain>> screen, after;
            for (const QString &sql : reads.screen)
                screen.push_back(std::make_unique<Plain>(sql, db));
            for (const QString &sql : reads.after)
                after.push_back(std::make_unique<Plain>(sql, db));
            const double opened = cachedMb(catalog());
            QElapsedTimer timer;
            timer.start();
            for (auto &s : screen)
                benchmark::DoNotOptimize(s->bind(1, reads.value).run(40));
            m.ms.push_back(msSince(timer));
            m.mb.push_back(cachedMb(catalog()) - opened);
            for (auto &s : after)
                benchmark::DoNotOptimize(s->bind(1, reads.value).run());
            m.mb3s.push_back(cachedMb(catalog()) - opened);
            state.SetIterationTime(m.ms.back() / 1e3);
        }
        sqlite3_close(db);
    }
    m.report(state);
}

QString columnsOf(const QString &select) { return select.mid(7, select.indexOf(QLatin1String(" FROM")) - 7); }

// The first screen in the window's order and the count.
PlainReads firstRows(const QString &columns, const QString &table, const QString &order,
                     const QString &where = QString())
{
    const QString condition = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where;
    return {{QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4 LIMIT 40").arg(columns, table, condition, order)},
            {QStringLiteral("SELECT count(*) FROM %1%2").arg(table, condition)}};
}

// An outline view's probes (anything at all, then each letter and the three of "Others"),
// then its first letter's first screen.
PlainReads firstLetter(const ItemSource &s)
{
    PlainReads reads;
    reads.screen << QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(s.table);
    for (int g = 0; g < 26; ++g)
        reads.screen << QStringLiteral("SELECT 1 FROM %1 WHERE %2 >= '%3' AND %2 < '%4' LIMIT 1")
                            .arg(s.table, s.key, QChar(u'a' + g), QChar(u'a' + g + 1));
    for (const char *others : {"%1 IS NULL", "%1 < 'a'", "%1 >= '{'"})
        reads.screen
            << QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(s.table, QString::fromLatin1(others).arg(s.key));
    reads.screen << QStringLiteral("SELECT %1%2 FROM %3 WHERE %4 >= 'a' AND %4 < 'b' ORDER BY %5")
                        .arg(QLatin1String(s.distinct ? "DISTINCT " : ""), s.columns.join(QStringLiteral(", ")),
                             s.table, s.key, s.tiebreak.isEmpty() ? s.key : s.key + QLatin1String(", ") + s.tiebreak);
    return reads;
}

void registerCase(const std::string &name, const Opening &open, const std::function<PlainReads()> &plain)
{
    benchmark::RegisterBenchmark((name + "/warm").c_str(), [open](benchmark::State &s) { warmWindow(s, open); })
        ->Iterations(kWarmRuns)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/cold").c_str(), [open](benchmark::State &s) { coldWindow(s, open); })
        ->Iterations(kColdRuns)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/sqlite").c_str(), [plain](benchmark::State &s) { coldPlain(s, plain()); })
        ->Iterations(kColdRuns)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// ---- Start-up -------------------------------------------------------------------------------
// The main window made, its load run (settings, catalogue, quiz file), shown and drawn once.

void startUp(benchmark::State &state, bool cold)
{
    Medians m;
    for (auto _ : state) {
        if (!cold)
            letGo();
        else if (!startCold(state, {catalog(), quizPath()}))
            break;
        ResetAppState();
        App().ProgramFolder = g_programFolder;
        QElapsedTimer timer;
        timer.start();
        auto main = std::make_unique<frmMain>();
        if (!main->MDIForm_Load())
            state.SkipWithError("start-up stopped");
        main->show();
        benchmark::DoNotOptimize(main->grab());
        m.ms.push_back(msSince(timer));
        state.SetIterationTime(m.ms.back() / 1e3);
        if (cold) {
            m.mb.push_back(cachedMb(catalog()));
            serveFor(kServedMs);
            m.mb3s.push_back(cachedMb(catalog()));
            m.quizMb.push_back(cachedMb(quizPath()));
        }
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    m.report(state);
    letGo();
    ResetAppState();
    openCatalog();
}

// Each file opened and its schema read.
void startUpPlain(benchmark::State &state)
{
    Medians m;
    for (auto _ : state) {
        if (!startCold(state, {catalog(), quizPath()}))
            break;
        QElapsedTimer timer;
        timer.start();
        sqlite3 *c = nullptr, *q = nullptr;
        sqlite3_open_v2(catalog().toUtf8().constData(), &c, SQLITE_OPEN_READWRITE, nullptr);
        benchmark::DoNotOptimize(Plain("SELECT count(*) FROM sqlite_master", c).first());
        sqlite3_open_v2(quizPath().toUtf8().constData(), &q, SQLITE_OPEN_READWRITE, nullptr);
        benchmark::DoNotOptimize(Plain("SELECT count(*) FROM sqlite_master", q).first());
        m.ms.push_back(msSince(timer));
        state.SetIterationTime(m.ms.back() / 1e3);
        m.mb.push_back(cachedMb(catalog()));
        m.mb3s.push_back(m.mb.back());
        m.quizMb.push_back(cachedMb(quizPath()));
        sqlite3_close(q);
        sqlite3_close(c);
    }
    m.report(state);
}

// ---- The table --------------------------------------------------------------------------------

class ColdReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const auto [action, side] = RatioReporter::actionAndSide(run.run_name.str());
            if (side.empty())
                continue;
            auto &values = m_cases[action][side];
            for (const auto &[counter, value] : run.counters)
                values[counter] = value.value;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-22s %8s %8s %8s %8s %6s %8s %8s %8s %8s %8s %6s\n", "cold (ms, MB)", "warm", "cold", "sqlite",
                    "goal", "time?", "MB", "MB3s", "sqlMB", "sqlMB3s", "goal", "MB?");
        for (auto &[name, sides] : m_cases) {
            auto value = [&sides](const char *side, const char *counter) {
                const auto s = sides.find(side);
                if (s == sides.end())
                    return -1.0;
                const auto v = s->second.find(counter);
                return v == s->second.end() ? -1.0 : v->second;
            };
            const double warm = value("warm", "ms"), cold = value("cold", "ms"), plain = value("sqlite", "ms");
            const double mb = value("cold", "MB"), mb3s = value("cold", "MB3s");
            const double plainMb = value("sqlite", "MB"), plainMb3s = value("sqlite", "MB3s");
            if (cold < 0 || plain < 0)
                continue;
            const bool startUp = sides.count("cold") && sides["cold"].count("quizMB");
            std::printf("%-22s %8.1f %8.1f %8.1f ", name.c_str(), warm, cold, plain);
            if (startUp) {
                std::printf("%8s %6s", "-", "-");
            } else {
                const double goal = warm + 5 * plain;
                std::printf("%8.1f %6s", goal, cold <= goal ? "met" : "OVER");
            }
            const double mbGoal = startUp ? plainMb3s + 1 : 2 * plainMb3s + 4;
            std::printf(" %8.2f %8.2f %8.2f %8.2f %8.2f %6s", mb, mb3s, plainMb, plainMb3s, mbGoal,
                        mb3s <= mbGoal ? "met" : "OVER");
            if (startUp)
                std::printf("   quiz file: %.2f MB, plain %.2f MB", value("cold", "quizMB"), value("sqlite", "quizMB"));
            std::printf("\n");
        }
        std::printf(
            "(medians; cold: from a cold page cache, the catalogue opened as the program starts, then the "
            "window asked for; MB: the catalogue's pages brought into the page cache by the first screen; "
            "MB3s: by the window's first %d s; sqlite: plain SQLite, cold, the first 40 rows (MB) and the count "
            "(MB3s), its schema for start-up; goals: cold within warm + 5 x sqlite, MB3s within 2 x sqlMB3s + "
            "4 (start-up: sqlMB3s + 1))\n",
            kServedMs / 1000);
    }

private:
    std::map<std::string, std::map<std::string, std::map<std::string, double>>> m_cases;
};

// ---- Set-up -----------------------------------------------------------------------------------

const QString &trackColumns()
{
    static const QString c = columnsOf(TrackGrid::query(false).selectText());
    return c;
}

void registerCases()
{
    benchmark::RegisterBenchmark("StartUp/warm", [](benchmark::State &s) { startUp(s, false); })
        ->Iterations(kWarmRuns)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StartUp/cold", [](benchmark::State &s) { startUp(s, true); })
        ->Iterations(kColdRuns)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StartUp/sqlite", startUpPlain)
        ->Iterations(kColdRuns)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

    registerCase("TrackGrid", grid<frmTGrid>(&frmTGrid::grdDate),
                 [] { return firstRows(trackColumns(), QStringLiteral("Tracks"), QStringLiteral("Title")); });
    registerCase("AlbumGrid", grid<frmAGrid>(&frmAGrid::grdDate), [] {
        return firstRows(columnsOf(AlbumGrid::query(false).selectText()), QStringLiteral("Albums"),
                         QStringLiteral("Title"));
    });
    registerCase("ArtistGrid", grid<frmArtistGrid>(&frmArtistGrid::Grid1), [] {
        return firstRows(columnsOf(ArtistGrid::query().selectText()), QStringLiteral("Artists"),
                         QStringLiteral("Artist"));
    });
    registerCase("CustomGrid", grid<frmCustomGrid>(&frmCustomGrid::grd), [] {
        return firstRows(QStringLiteral("Artist, AlbumTitle, Title, RecordedAs, Chart, ChartDate, ChartWeek, "
                                        "ChartYear, Position, Side, Minutes, Seconds, MusicBy, LyricsBy, Video, Sound"),
                         QStringLiteral("Tracks"), QStringLiteral("Artist, AlbumTitle, Title"));
    });

    const auto find = [](FindRequest::List list) {
        return chooser(FindRequest{list}, [](Form *f) { return static_cast<frmFind *>(f)->Grid1; });
    };
    const QString albumColumns = QStringLiteral("ID, Title, Artist, Medium");
    registerCase("FindTracks", find(FindRequest::List::Tracks), [] {
        return firstRows(QStringLiteral("ID, Title, Artist"), QStringLiteral("Tracks"), QStringLiteral("Title"));
    });
    registerCase("FindAlbums", find(FindRequest::List::Albums),
                 [albumColumns] { return firstRows(albumColumns, QStringLiteral("Albums"), QStringLiteral("Title")); });
    registerCase("FindArtists", find(FindRequest::List::Artists), [] {
        return firstRows(QStringLiteral("ID, Artist, AKA"), QStringLiteral("Artists"), QStringLiteral("Artist"));
    });
    registerCase("FindAlbumsToLend", find(FindRequest::List::AlbumsToLend), [albumColumns] {
        return firstRows(albumColumns, QStringLiteral("Albums"), QStringLiteral("Title"), QStringLiteral("Loan = 0"));
    });

    // "Love" searched among the tracks: the list's first screen.
    registerCase("SoundexTracks",
                 chooser(SoundexRequest{SoundexRequest::Of::Tracks},
                         [](Form *f) {
                             auto *w = static_cast<frmSoundex *>(f);
                             w->txtSearch->setText(QStringLiteral("Love"));
                             w->cmdOK->click();
                             return w->Grid1;
                         }),
                 [] {
                     PlainReads reads = firstRows(
                         QStringLiteral("t.Title, t.Artist, a.Title, a.Artist, t.RecordedAs, t.Album"),
                         QStringLiteral("Tracks t LEFT JOIN Albums a ON a.ID = t.Album"), QStringLiteral("t.Title"),
                         QStringLiteral("t.Soundex = ?"));
                     reads.after = QStringList{QStringLiteral("SELECT count(*) FROM Tracks WHERE Soundex = ?")};
                     reads.value = SoundexCode(QStringLiteral("Love")).toUtf8();
                     return reads;
                 });

    registerCase("AlbumView", view<frmAlbumView>(), [] { return firstLetter(albumItems()); });
    registerCase("ArtistView", view<frmArtistView>(), [] { return firstLetter(artistItems()); });
    registerCase("TrackView", view<frmTrackView>(), [] { return firstLetter(trackTitleItems()); });
    registerCase("MusicianView", view<frmMusicianView>(), [] { return firstLetter(musicianItems()); });
}

void setUp(const QString &programFolder)
{
    RegisterAllWindows();
    openCatalog();
    // The indexes the program adds to a catalogue as it opens it: start-up would build them
    // on a catalogue kept from an earlier run that lacks them.
    AddCatalogIndexes(App().CatalogDatabase);
    // A program folder whose settings name the bench catalogue.
    g_programFolder = programFolder;
    QFile::copy(QStringLiteral(SONDRILLA_PROGRAM_DIR "/British.mdb"), quizPath());
    QFile ini(programFolder + QStringLiteral("/wyb.ini"));
    if (ini.open(QIODevice::WriteOnly))
        ini.write(
            QStringLiteral("[Database]\ndbPathAndName=%1\nQuizdbPathAndName=%2\n").arg(catalog(), quizPath()).toUtf8());
    registerCases();
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir folder;
    ColdReporter reporter;
    return BenchRun::run(
        argc, argv, QStringLiteral("cold.mdb"), {}, [&folder] { setUp(folder.path()); }, &reporter);
}
