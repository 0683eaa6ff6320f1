// The windows that list a table whole for the user to choose from, on the synthetic
// catalogue (SONDRILLA_BENCH_ALBUMS albums of ten tracks, 100,000 by default): the find
// window in each of its lists, the sound-alike window's list, the many-albums chooser,
// the inlay track chooser, the outline views' first letter, the category list and the
// album musicians window. Each is asked for as its opener asks for it, and timed twice
// apart: "...FirstScreen", from the asking to its first screen painted; "...Count", from
// that screen to the count the window shows (its label, its scroll bar), the window
// serving its events meanwhile. Beside each, plain SQLite doing the same work ("sqlite")
// and reading only what the window shows ("minimum"): the first screen of rows through
// the index of the list's order, or the count. The memory a window holds is reported with
// its first screen, measured once its count has come.
// SONDRILLA_BENCH_CATALOG names a catalogue file to keep between runs.

#include "BenchRun.h"

#include "albums/frmAlbumMusicians.h"
#include "app/AllWindows.h"
#include "artists/frmCategory.h"
#include "inlay/frmTrkInlay.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/outline/Outline.h"
#include "platform/outline/RibbonButton.h"
#include "search/frmFind.h"
#include "search/frmMany.h"
#include "search/frmSoundex.h"
#include "shell/AppState.h"
#include "shell/CatalogIndexes.h"
#include "shell/SharedRoutines.h"
#include "stores/AlbumStore.h"
#include "stores/TrackStore.h"
#include "views/frmAlbumView.h"
#include "views/frmArtistView.h"
#include "views/frmMusicianView.h"
#include "views/frmTrackView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using BenchRun::closeWindow;
using BenchRun::Plain;
using BenchRun::PlainLazyList;

// Serves the window's events until `done` holds; false when it has not come within a
// minute (the bench then says so instead of waiting for ever).
bool serveUntil(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// The rows a list view holds (the heading row of a grid aside): what its scroll bar spans.
int rowsHeld(const QAbstractItemView *list, int headings = 0) { return list->model()->rowCount() - headings; }

// A window of the program opened and its list drawn, timed to its first screen; closed
// outside the timing.
void windowFirstScreen(benchmark::State &state, const std::function<Form *()> &open)
{
    for (auto _ : state) {
        Form *w = open();
        state.PauseTiming();
        closeWindow(w);
        state.ResumeTiming();
    }
    BenchRun::reportMemory(state, open);
}

// ---- A modal chooser -------------------------------------------------------------------
// Asked as its opener asks for it; once it is up, `shown` runs on it, then it goes as
// Cancel sends it. The chooser's first screen is its first paint.

template<typename Request> void askChooser(const Request &request, const std::function<void(Form *)> &shown)
{
    Forms::runtime().setModalHook([&shown](Form *f) {
        if (f->name() != QLatin1String(Request::kWindow))
            return;
        shown(f);
        f->Unload();
    });
    (void)Ask(request);
    Forms::runtime().setModalHook({});
}

// What a chooser's measurements need to know of it: its list (drawn for its first screen),
// and whether it shows its count.
struct Chooser
{
    std::function<QWidget *(Form *)> list;
    std::function<bool(Form *)> counted;
};

template<typename Request> void chooserFirstScreen(benchmark::State &state, const Request &request, const Chooser &c)
{
    for (auto _ : state) {
        askChooser(request, [&](Form *f) {
            benchmark::DoNotOptimize(c.list(f)->grab());
            // The time the chooser takes to go is no part of its first screen.
            state.PauseTiming();
        });
        state.ResumeTiming();
    }
    BenchRun::reportMemoryWhileOpen(state, [&](const std::function<void()> &measure) {
        askChooser(request, [&](Form *f) {
            benchmark::DoNotOptimize(c.list(f)->grab());
            if (serveUntil([&] { return c.counted(f); }))
                measure();
        });
    });
}

template<typename Request> void chooserCount(benchmark::State &state, const Request &request, const Chooser &c)
{
    bool came = true;
    for (auto _ : state) {
        state.PauseTiming();
        askChooser(request, [&](Form *f) {
            benchmark::DoNotOptimize(c.list(f)->grab());
            state.ResumeTiming();
            came = serveUntil([&] { return c.counted(f); }) && came;
            benchmark::DoNotOptimize(c.list(f)->grab());
            state.PauseTiming();
        });
        state.ResumeTiming();
    }
    if (!came)
        state.SkipWithError("the count never came");
}

// ---- The find window -------------------------------------------------------------------

struct FindCase
{
    FindRequest::List list;
    QString columns; // what the window shows, the ID first
    QString table;
    QString where; // the list's condition, or empty
    QString name;  // the column the list is ordered by
    int rows = 0;  // every row of the list, counted once by plain SQLite
};
FindCase g_find[4];

Chooser findChooser(const FindCase &c)
{
    return {[](Form *f) { return static_cast<frmFind *>(f)->Grid1; },
            [&c](Form *f) {
                const auto *w = static_cast<frmFind *>(f);
                return !w->lblTotal->text().isEmpty() && rowsHeld(w->Grid1, 1) == c.rows;
            }};
}

QString whereText(const QString &where) { return where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where; }

void findFirstScreen(benchmark::State &state, int list)
{
    const FindCase &c = g_find[list];
    chooserFirstScreen(state, FindRequest{c.list}, findChooser(c));
}
void findCount(benchmark::State &state, int list)
{
    const FindCase &c = g_find[list];
    chooserCount(state, FindRequest{c.list}, findChooser(c));
    state.counters["rows"] = c.rows;
}
// The first rows' ids in the list's order through its index, and the page of rows the
// screen shows, read by their ids.
void findFirstScreenPlain(benchmark::State &state, int list)
{
    const FindCase &c = g_find[list];
    PlainLazyList rows(c.table, QString(), c.where, c.name + QStringLiteral(", rowid"), c.columns,
                       QStringLiteral("rowid"), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(rows.open());
}
// The screen of rows straight from the table, in the list's order.
void findFirstScreenMinimum(benchmark::State &state, int list)
{
    const FindCase &c = g_find[list];
    Plain screen(
        QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4 LIMIT 40").arg(c.columns, c.table, whereText(c.where), c.name));
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.run());
}
void findCountPlain(benchmark::State &state, int list)
{
    const FindCase &c = g_find[list];
    Plain count(QStringLiteral("SELECT count(*) FROM %1%2").arg(c.table, whereText(c.where)));
    for (auto _ : state)
        benchmark::DoNotOptimize(count.first());
}

// ---- The sound-alike window ------------------------------------------------------------
// "Love" searched among the tracks: its list's first screen, then the scroll bar over
// every track that sounds alike.

int g_soundAlikeTracks = 0;
const QString kLove = QStringLiteral("Love");

void searchLove(Form *f)
{
    auto *w = static_cast<frmSoundex *>(f);
    w->txtSearch->setText(kLove);
    w->cmdOK->click();
}

const Chooser kSoundexChooser{
    [](Form *f) { return static_cast<frmSoundex *>(f)->Grid1; },
    [](Form *f) { return rowsHeld(static_cast<frmSoundex *>(f)->Grid1, 1) == g_soundAlikeTracks; }};

// The window asked, "Love" searched: the first screen is the list's.
Chooser soundexSearched(const Chooser &c)
{
    return {[c](Form *f) {
                searchLove(f);
                return c.list(f);
            },
            c.counted};
}

void SoundexFirstScreen_ours(benchmark::State &state)
{
    chooserFirstScreen(state, SoundexRequest{SoundexRequest::Of::Tracks}, soundexSearched(kSoundexChooser));
}
void SoundexCount_ours(benchmark::State &state)
{
    chooserCount(state, SoundexRequest{SoundexRequest::Of::Tracks}, soundexSearched(kSoundexChooser));
    state.counters["rows"] = g_soundAlikeTracks;
}
const QString kSoundexColumns = QStringLiteral("t.Title, t.Artist, a.Title, a.Artist, t.RecordedAs, t.Album");
void SoundexFirstScreen_sqlite(benchmark::State &state)
{
    const QByteArray code = SoundexCode(kLove).toUtf8();
    PlainLazyList list(QStringLiteral("Tracks t"), QStringLiteral(" LEFT JOIN Albums a ON a.ID = t.Album"),
                       QStringLiteral("t.Soundex = ?"), QStringLiteral("t.Title, t.rowid"), kSoundexColumns,
                       QStringLiteral("t.rowid"), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.open(code));
}
void SoundexFirstScreen_minimum(benchmark::State &state)
{
    const QByteArray code = SoundexCode(kLove).toUtf8();
    Plain screen(QStringLiteral("SELECT %1 FROM Tracks t LEFT JOIN Albums a ON a.ID = t.Album WHERE t.Soundex = ? "
                                "ORDER BY t.Title LIMIT 40")
                     .arg(kSoundexColumns));
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.bind(1, code).run());
}
void SoundexCount_sqlite(benchmark::State &state)
{
    const QByteArray code = SoundexCode(kLove).toUtf8();
    Plain count("SELECT count(*) FROM Tracks WHERE Soundex = ?");
    for (auto _ : state)
        benchmark::DoNotOptimize(count.bind(1, code).first());
}

// ---- The many-albums chooser -----------------------------------------------------------
// The track on most albums, chosen in the find window: its albums read as the find window
// reads them, and the chooser asked with them.

qint64 g_commonTrack = 0;
QString g_commonTitle;

const Chooser kManyChooser{[](Form *f) { return static_cast<frmMany *>(f)->lstAlbums; }, [](Form *) { return true; }};

AlbumOfTrackRequest commonTrackAlbums()
{
    return {g_commonTitle, TrackStore(App().CatalogDatabase).albumsHoldingTrack(g_commonTrack).value()};
}

void ManyAlbumsFirstScreen_ours(benchmark::State &state)
{
    for (auto _ : state) {
        askChooser(commonTrackAlbums(), [&](Form *f) {
            benchmark::DoNotOptimize(kManyChooser.list(f)->grab());
            state.PauseTiming();
        });
        state.ResumeTiming();
    }
    state.counters["albums"] = double(commonTrackAlbums().albums.size());
    BenchRun::reportMemoryWhileOpen(state, [](const std::function<void()> &measure) {
        askChooser(commonTrackAlbums(), [&](Form *f) {
            benchmark::DoNotOptimize(kManyChooser.list(f)->grab());
            measure();
        });
    });
}
// The albums of the same title and artist, found among the artist's tracks through their
// index, as the find window reads them; the chooser shows their count, so all of them.
const char *const kAlbumsOfTrack =
    "SELECT t.Album, a.Title, t.ID FROM Tracks chosen JOIN Tracks t ON t.Artist = chosen.Artist AND t.Title IS "
    "chosen.Title LEFT JOIN Albums a ON a.ID = t.Album WHERE chosen.ID = ?1 AND IFNULL(chosen.Artist, '') <> '' "
    "UNION ALL SELECT t.Album, a.Title, t.ID FROM Tracks chosen JOIN Tracks t ON t.Title IS chosen.Title LEFT JOIN "
    "Albums a ON a.ID = t.Album WHERE chosen.ID = ?1 AND IFNULL(chosen.Artist, '') = '' AND IFNULL(t.Artist, '') = '' "
    "ORDER BY 3";
void ManyAlbumsFirstScreen_sqlite(benchmark::State &state)
{
    Plain albums(kAlbumsOfTrack);
    for (auto _ : state)
        benchmark::DoNotOptimize(albums.bind(1, g_commonTrack).run());
}

// ---- The inlay track chooser -----------------------------------------------------------

int g_albums = 0;

const Chooser kInlayChooser{
    [](Form *f) { return f->findChild<QAbstractItemView *>(QStringLiteral("lstAlbums")); },
    [](Form *f) { return rowsHeld(f->findChild<QAbstractItemView *>(QStringLiteral("lstAlbums"))) == g_albums; }};

void InlayTracksFirstScreen_ours(benchmark::State &state)
{
    chooserFirstScreen(state, InlayTracksRequest{}, kInlayChooser);
}
void InlayTracksCount_ours(benchmark::State &state)
{
    chooserCount(state, InlayTracksRequest{}, kInlayChooser);
    state.counters["rows"] = g_albums;
}
// The albums in the order of their lines, which the chooser keeps.
QString inlayOrder() { return AlbumStore::listed().orderList() + QStringLiteral(", rowid"); }
void InlayTracksFirstScreen_sqlite(benchmark::State &state)
{
    PlainLazyList albums(QStringLiteral("Albums"), QString(), QString(), inlayOrder(),
                         QStringLiteral("ID, Title, Artist"), QStringLiteral("rowid"), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(albums.open());
}
void InlayTracksFirstScreen_minimum(benchmark::State &state)
{
    Plain screen(QStringLiteral("SELECT ID, Title, Artist FROM Albums ORDER BY %1 LIMIT 40").arg(inlayOrder()));
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.run());
}
void albumCount(benchmark::State &state)
{
    Plain count("SELECT count(*) FROM Albums");
    for (auto _ : state)
        benchmark::DoNotOptimize(count.first());
}

// ---- The outline views' first letter ----------------------------------------------------
// A view opened as its menu item opens it, its first letter pressed and drawn.

template<typename View> Form *openFirstLetter()
{
    auto *w = BenchRun::openWindow<View>();
    w->grp[0]->click(); // as the user presses it
    benchmark::DoNotOptimize(w->Outline1->grab());
    return w;
}

template<typename View> void viewFirstLetter(benchmark::State &state)
{
    windowFirstScreen(state, [] { return openFirstLetter<View>(); });
}

// The letter's first screen of items, through the key's index.
void firstLetterPlain(benchmark::State &state, const char *columns, const char *table, const char *key, int rows)
{
    Plain letter(QStringLiteral("SELECT %1 FROM %2 WHERE %3 >= 'a' AND %3 < 'b' ORDER BY %3 LIMIT %4")
                     .arg(QLatin1String(columns), QLatin1String(table), QLatin1String(key))
                     .arg(rows));
    for (auto _ : state)
        benchmark::DoNotOptimize(letter.run());
}

// ---- The category list and the album musicians window ---------------------------------

void CategoryList_ours(benchmark::State &state)
{
    windowFirstScreen(state, [] {
        auto *w = BenchRun::openWindow<frmCategory>();
        benchmark::DoNotOptimize(w->List1->grab());
        return w;
    });
}
void CategoryList_sqlite(benchmark::State &state)
{
    Plain every("SELECT rowid, Category FROM Categories ORDER BY Category");
    for (auto _ : state)
        benchmark::DoNotOptimize(every.run());
}
void CategoryList_minimum(benchmark::State &state)
{
    Plain screen("SELECT rowid, Category FROM Categories ORDER BY Category LIMIT 40");
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.run());
}

qint64 g_musicianAlbum = 0;

void AlbumMusicians_ours(benchmark::State &state)
{
    windowFirstScreen(state, [] {
        auto *w = BenchRun::openWindow<frmAlbumMusicians>(AlbumMusiciansRequest{g_musicianAlbum});
        benchmark::DoNotOptimize(w->Grid1->grab());
        return w;
    });
}
// The album's heading and its musicians.
void AlbumMusicians_sqlite(benchmark::State &state)
{
    Plain heading("SELECT Title, Artist FROM Albums WHERE ID = ?");
    Plain musicians("SELECT rowid, Name, Instrument FROM AlbumMusicians WHERE AlbumID = ? ORDER BY Name");
    for (auto _ : state) {
        benchmark::DoNotOptimize(heading.bind(1, g_musicianAlbum).run());
        benchmark::DoNotOptimize(musicians.bind(1, g_musicianAlbum).run());
    }
}

// ---- Set-up ----------------------------------------------------------------------------

void setUp()
{
    RegisterAllWindows();
    App().CatalogPathAndName = BenchRun::catalogPath();
    App().CatalogDatabase = Database::open(BenchRun::catalogPath()).value();
    // The indexes the program adds to a catalogue as it opens it: one kept from an earlier
    // run may lack those that came since.
    AddCatalogIndexes(App().CatalogDatabase);
    const QString albumColumns = QStringLiteral("ID, Title, Artist, Medium");
    g_find[0] = {FindRequest::List::Tracks,
                 QStringLiteral("ID, Title, Artist"),
                 QStringLiteral("Tracks"),
                 {},
                 QStringLiteral("Title")};
    g_find[1] = {FindRequest::List::Albums, albumColumns, QStringLiteral("Albums"), {}, QStringLiteral("Title")};
    g_find[2] = {FindRequest::List::Artists,
                 QStringLiteral("ID, Artist, AKA"),
                 QStringLiteral("Artists"),
                 {},
                 QStringLiteral("Artist")};
    g_find[3] = {FindRequest::List::AlbumsToLend, albumColumns, QStringLiteral("Albums"), QStringLiteral("Loan = 0"),
                 QStringLiteral("Title")};
    for (FindCase &c : g_find)
        c.rows = int(Plain(QStringLiteral("SELECT count(*) FROM %1%2").arg(c.table, whereText(c.where))).first());
    g_soundAlikeTracks = int(
        Plain("SELECT count(*) FROM Tracks WHERE Soundex = ?").bind(1, SoundexCode(kLove).toUtf8()).first());
    g_albums = int(Plain("SELECT count(*) FROM Albums").first());
    // The track whose title and artist lie on most albums.
    Plain common("SELECT min(ID), Title FROM Tracks GROUP BY Title COLLATE NOCASE, Artist COLLATE NOCASE "
                 "ORDER BY count(*) DESC LIMIT 1");
    g_commonTrack = common.first();
    g_commonTitle = QString::fromUtf8(
        Plain("SELECT Title FROM Tracks WHERE ID = ?").bind(1, g_commonTrack).firstText());
    g_musicianAlbum =
        Plain("SELECT AlbumID FROM AlbumMusicians GROUP BY AlbumID ORDER BY count(*) DESC LIMIT 1").first();
    std::printf("lists: %d tracks, %d albums, %d artists, %d to lend; %d tracks sound like \"Love\"; track %lld on the "
                "most albums\n",
                g_find[0].rows, g_find[1].rows, g_find[2].rows, g_find[3].rows, g_soundAlikeTracks, g_commonTrack);
}

// A count is timed from a first screen drawn, which each time opens the window anew: a
// set number of times, however short the count alone.
constexpr int kCounts = 10;

} // namespace

#define FIND(label, n)                                                                                                 \
    BENCHMARK_CAPTURE(findFirstScreen, , n)->Name(label "FirstScreen/ours")->Unit(benchmark::kMillisecond);            \
    BENCHMARK_CAPTURE(findFirstScreenPlain, , n)->Name(label "FirstScreen/sqlite")->Unit(benchmark::kMillisecond);     \
    BENCHMARK_CAPTURE(findFirstScreenMinimum, , n)->Name(label "FirstScreen/minimum")->Unit(benchmark::kMillisecond);  \
    BENCHMARK_CAPTURE(findCount, , n)->Name(label "Count/ours")->Unit(benchmark::kMillisecond)->Iterations(kCounts);   \
    BENCHMARK_CAPTURE(findCountPlain, , n)->Name(label "Count/sqlite")->Unit(benchmark::kMillisecond);                 \
    BENCHMARK_CAPTURE(findCountPlain, , n)->Name(label "Count/minimum")->Unit(benchmark::kMillisecond)
FIND("FindTracks", 0);
FIND("FindAlbums", 1);
FIND("FindArtists", 2);
FIND("FindAlbumsToLend", 3);

#define SIDE(fn, name, side) BENCHMARK(fn)->Name(name "/" side)->Unit(benchmark::kMillisecond)
SONDRILLA_ACTION("SoundexTracksFirstScreen", SoundexFirstScreen)
SIDE(SoundexCount_ours, "SoundexTracksCount", "ours")->Iterations(kCounts);
SIDE(SoundexCount_sqlite, "SoundexTracksCount", "sqlite");
SIDE(SoundexCount_sqlite, "SoundexTracksCount", "minimum");

SIDE(ManyAlbumsFirstScreen_ours, "ManyAlbumsFirstScreen", "ours");
SIDE(ManyAlbumsFirstScreen_sqlite, "ManyAlbumsFirstScreen", "sqlite");
SIDE(ManyAlbumsFirstScreen_sqlite, "ManyAlbumsFirstScreen", "minimum");

SONDRILLA_ACTION("InlayTracksFirstScreen", InlayTracksFirstScreen)
SIDE(InlayTracksCount_ours, "InlayTracksCount", "ours")->Iterations(kCounts);
SIDE(albumCount, "InlayTracksCount", "sqlite");
SIDE(albumCount, "InlayTracksCount", "minimum");

#define VIEW(label, View, columns, table, key)                                                                         \
    BENCHMARK(viewFirstLetter<View>)->Name(label "FirstLetter/ours")->Unit(benchmark::kMillisecond);                   \
    BENCHMARK_CAPTURE(firstLetterPlain, , columns, table, key, Outline::kPageSize)                                     \
        ->Name(label "FirstLetter/sqlite")                                                                             \
        ->Unit(benchmark::kMillisecond);                                                                               \
    BENCHMARK_CAPTURE(firstLetterPlain, , columns, table, key, 40)                                                     \
        ->Name(label "FirstLetter/minimum")                                                                            \
        ->Unit(benchmark::kMillisecond)
VIEW("AlbumView", frmAlbumView, "Title, ID, Artist", "Albums", "Title");
VIEW("ArtistView", frmArtistView, "Artist, ID", "Artists", "Artist");
VIEW("TrackView", frmTrackView, "DISTINCT Title", "Tracks", "Title");
VIEW("MusicianView", frmMusicianView, "DISTINCT Name", "TrackMusicians", "Name");

SONDRILLA_ACTION("CategoryList", CategoryList)
SIDE(AlbumMusicians_ours, "AlbumMusicians", "ours");
SIDE(AlbumMusicians_sqlite, "AlbumMusicians", "sqlite");
SIDE(AlbumMusicians_sqlite, "AlbumMusicians", "minimum");

int main(int argc, char **argv) { return BenchRun::run(argc, argv, QStringLiteral("lists.mdb"), {}, setUp); }
