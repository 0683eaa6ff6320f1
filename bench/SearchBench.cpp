// The find window and the sound-alike window on a synthetic catalogue (SONDRILLA_BENCH_ALBUMS
// albums of ten tracks, 100,000 by default): opening the find window over every track or
// every album, its Search button, typing into its list, and the sound-alike search for
// "Love" over the tracks.
// Each runs the window's own code and stands beside plain SQLite doing the same work (the
// same statements, prepared once) and beside the least the window could read to show what
// it shows. SONDRILLA_BENCH_CATALOG names a catalogue file to keep between runs.

#include "BenchRun.h"

#include "app/AllWindows.h"
#include "platform/db/JetLike.h"
#include "platform/fields/TypeAheadCombo.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/OrderedIds.h"
#include "platform/grid/QueryRowSource.h"
#include "search/frmFind.h"
#include "search/frmSoundex.h"
#include "shell/AppState.h"
#include "shell/SharedRoutines.h"
#include "stores/SearchReads.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using BenchRun::closeWindow;
using BenchRun::Plain;
using BenchRun::PlainLazyList;
using BenchRun::reportMemory;

// The find window as an opener shows it, its first screen drawn.
frmFind *openFind(FindRequest::List list)
{
    auto *w = BenchRun::openWindow<frmFind>(FindRequest{list});
    benchmark::DoNotOptimize(w->Grid1->grab());
    return w;
}

// The same once its rows are counted, as they are by the time a user types or searches:
// the count comes aside once the first screen is drawn.
frmFind *openFindCounted(FindRequest::List list)
{
    frmFind *w = openFind(list);
    while (w->lblTotal->text().isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return w;
}

void findOpen(benchmark::State &state, FindRequest::List list)
{
    for (auto _ : state)
        closeWindow(openFind(list));
    reportMemory(state, [list] { return openFind(list); });
}

// What the window shows by its first screen: the first screen of names. Its count comes
// after that screen (sondrilla_list_bench times it apart), so it is no part of the open.
void findOpenMinimum(benchmark::State &state, const char *columns, const char *table, const char *name)
{
    Plain screen(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3 LIMIT 40")
                     .arg(QLatin1String(columns), QLatin1String(table), QLatin1String(name)));
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.run());
}

void FindTracksOpen_ours(benchmark::State &state) { findOpen(state, FindRequest::List::Tracks); }
void FindTracksOpen_sqlite(benchmark::State &state)
{
    // The count comes after the first screen (sondrilla_list_bench times it apart).
    PlainLazyList list(QStringLiteral("Tracks"), QString(), QString(), QStringLiteral("Title, rowid"),
                       QStringLiteral("ID, Title, Artist"), QStringLiteral("rowid"), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.open());
}
void FindTracksOpen_minimum(benchmark::State &state) { findOpenMinimum(state, "ID, Title, Artist", "Tracks", "Title"); }

// The data part of the window alone: the rows of every track opened in title order as the
// window opens them (their count left for after the first screen) and the cells of a first
// screen read, as the grid's drawing reads them.
void FindTrackRows_ours(benchmark::State &state)
{
    const RecordSource query = SearchReads::findList(SearchReads::FindList::Tracks);
    for (auto _ : state) {
        auto rows = QueryRowSource::open(App().CatalogDatabase, query, {}, OrderedIds::Counting::Later).value();
        for (int r = 0; r < 40; ++r)
            for (int c = 0; c < 3; ++c)
                benchmark::DoNotOptimize(rows->cell(r, c));
    }
}
void FindTrackRows_sqlite(benchmark::State &state) { FindTracksOpen_sqlite(state); }
void FindTrackRows_minimum(benchmark::State &state) { FindTracksOpen_minimum(state); }

void FindAlbumsOpen_ours(benchmark::State &state) { findOpen(state, FindRequest::List::Albums); }
void FindAlbumsOpen_sqlite(benchmark::State &state)
{
    PlainLazyList list(QStringLiteral("Albums"), QString(), QString(), QStringLiteral("Title, rowid"),
                       QStringLiteral("ID, Title, Artist, Medium"), QStringLiteral("rowid"), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.open());
}
void FindAlbumsOpen_minimum(benchmark::State &state)
{
    findOpenMinimum(state, "ID, Title, Artist, Medium", "Albums", "Title");
}

// Titles spread over the whole list, so that each search lands somewhere new.
constexpr int kSpread = 200;
std::vector<QByteArray> spreadTitles()
{
    const qint64 tracks = Plain("SELECT count(*) FROM Tracks").first();
    Plain at("SELECT Title FROM Tracks ORDER BY Title LIMIT 1 OFFSET ?");
    std::vector<QByteArray> titles;
    for (int i = 0; i < kSpread; ++i)
        titles.push_back(at.bind(1, tracks * (2 * i + 1) / (2 * kSpread)).firstText());
    return titles;
}

// The Search button in the find window over every track: a title typed (as the search
// list completes it), then Search, which finds the row and shows it.
void FindTracksSearch_ours(benchmark::State &state)
{
    const std::vector<QByteArray> titles = spreadTitles();
    frmFind *w = openFindCounted(FindRequest::List::Tracks);
    w->cmdSearch->setEnabled(true);
    size_t next = 0;
    for (auto _ : state) {
        w->cboSearch->setEditText(QString::fromUtf8(titles[next++ % titles.size()]));
        w->cmdSearch->click();
        benchmark::DoNotOptimize(w->Grid1->grab());
    }
    state.counters["row"] = w->Grid1->row();
    closeWindow(w);
}
// The same statements: the row holding the text, its place, the chunk of ids and the page
// of rows about it.
void FindTracksSearch_sqlite(benchmark::State &state)
{
    const std::vector<QByteArray> titles = spreadTitles();
    Plain found(
        "SELECT rowid, Title FROM Tracks WHERE (Title = ? AND Title = ? COLLATE BINARY) ORDER BY Title, rowid LIMIT 1");
    Plain nulls("SELECT count(*) FROM Tracks WHERE Title IS NULL");
    Plain smaller("SELECT count(*) FROM Tracks WHERE Title < ?");
    Plain equal("SELECT count(*) FROM Tracks WHERE Title = ? AND rowid < ?");
    Plain chunk(
        QStringLiteral("SELECT rowid FROM Tracks ORDER BY Title, rowid LIMIT %1 OFFSET ?").arg(OrderedIds::kChunk));
    QString marks = QStringLiteral("?,").repeated(QueryRowSource::kPageRows);
    marks.chop(1);
    Plain page(QStringLiteral("SELECT rowid, ID, Title, Artist FROM Tracks WHERE rowid IN (%1)").arg(marks));
    size_t next = 0;
    for (auto _ : state) {
        const QByteArray &title = titles[next++ % titles.size()];
        const qint64 id = found.bind(1, title).bind(2, title).first();
        const qint64 at = nulls.first() + smaller.bind(1, title).first() + equal.bind(1, title).bind(2, id).first();
        const std::vector<qint64> ids = chunk.bind(1, at / OrderedIds::kChunk * OrderedIds::kChunk).ids();
        const size_t first = size_t(at % OrderedIds::kChunk) / QueryRowSource::kPageRows * QueryRowSource::kPageRows;
        for (int i = 0; i < QueryRowSource::kPageRows; ++i)
            page.bind(i + 1, first + size_t(i) < ids.size() ? ids[first + size_t(i)] : qint64(0));
        benchmark::DoNotOptimize(page.run());
    }
}
// The row's place and the screen from it on.
void FindTracksSearch_minimum(benchmark::State &state)
{
    const std::vector<QByteArray> titles = spreadTitles();
    Plain place("SELECT count(*) FROM Tracks WHERE Title < ?");
    Plain screen("SELECT ID, Title, Artist FROM Tracks WHERE Title >= ? ORDER BY Title LIMIT 40");
    size_t next = 0;
    for (auto _ : state) {
        const QByteArray &title = titles[next++ % titles.size()];
        benchmark::DoNotOptimize(place.bind(1, title).first());
        benchmark::DoNotOptimize(screen.bind(1, title).run());
    }
}

// Typing into the find window's list over every track: the first three letters of titles
// spread over the list, typed in capitals; the list finds the first title that begins so,
// whatever the case of any letter, and its place.
std::vector<QString> typedBeginnings()
{
    std::vector<QString> typed;
    for (const QByteArray &title : spreadTitles())
        typed.push_back(QString::fromUtf8(title).left(3).toUpper());
    return typed;
}

void FindTracksTyping_ours(benchmark::State &state)
{
    const std::vector<QString> typed = typedBeginnings();
    frmFind *w = openFindCounted(FindRequest::List::Tracks);
    size_t next = 0;
    qint64 found = 0;
    for (auto _ : state)
        found += w->cboSearch->findPrefix(typed[next++ % typed.size()]) >= 0;
    state.counters["found"] = double(found) / double(qMax<qint64>(1, qint64(state.iterations())));
    closeWindow(w);
}
// The same statements: in each range of the title's index the beginning leaves, the first
// title that begins so, then the place of the first found.
void FindTracksTyping_sqlite(benchmark::State &state)
{
    const std::vector<QString> typed = typedBeginnings();
    if (!registerJetLike(BenchRun::plain()))
        state.SkipWithError("jetlike");
    Plain found("SELECT Title, rowid FROM Tracks WHERE Title >= ? COLLATE NOCASE AND Title < ? COLLATE NOCASE "
                "AND jetlike(Title, ?) ORDER BY Title, rowid LIMIT 1");
    Plain nulls("SELECT count(*) FROM Tracks WHERE Title IS NULL");
    Plain smaller("SELECT count(*) FROM Tracks WHERE Title < ?");
    size_t next = 0;
    for (auto _ : state) {
        const QString pattern = literalPattern(typed[next++ % typed.size()]) + u'*';
        for (const NoCaseRange &range : jetPrefixRanges(pattern)) {
            const QByteArray title =
                found.bind(1, range.from.toUtf8()).bind(2, range.to.toUtf8()).bind(3, pattern.toUtf8()).firstText();
            if (!title.isEmpty())
                benchmark::DoNotOptimize(nulls.first() + smaller.bind(1, title).first());
        }
    }
}
// The least: the first title not below the typed text, and its place.
void FindTracksTyping_minimum(benchmark::State &state)
{
    const std::vector<QString> typed = typedBeginnings();
    Plain first("SELECT Title FROM Tracks WHERE Title >= ? ORDER BY Title LIMIT 1");
    Plain place("SELECT count(*) FROM Tracks WHERE Title < ?");
    size_t next = 0;
    for (auto _ : state) {
        const QByteArray title = first.bind(1, typed[next++ % typed.size()].toUtf8()).firstText();
        benchmark::DoNotOptimize(place.bind(1, title).first());
    }
}

// The sound-alike window over the tracks, "Love" searched and its list shown.
frmSoundex *openSoundex() { return BenchRun::openWindow<frmSoundex>(SoundexRequest{SoundexRequest::Of::Tracks}); }

void searchLove(frmSoundex *w)
{
    w->txtSearch->setText(QStringLiteral("Love"));
    w->cmdOK->click();
    benchmark::DoNotOptimize(w->Grid1->grab());
}

void SoundexLove_ours(benchmark::State &state)
{
    frmSoundex *w = openSoundex();
    for (auto _ : state) {
        searchLove(w);
        state.PauseTiming();
        w->cmdClear->click();
        state.ResumeTiming();
    }
    searchLove(w);
    state.counters["rows"] = w->Grid1->rows() - 1;
    closeWindow(w);
    reportMemory(state, [] {
        frmSoundex *s = openSoundex();
        searchLove(s);
        return s;
    });
}
void SoundexLove_sqlite(benchmark::State &state)
{
    const QByteArray code = SoundexCode(QStringLiteral("Love")).toUtf8();
    PlainLazyList list(QStringLiteral("Tracks t"), QStringLiteral(" LEFT JOIN Albums a ON a.ID = t.Album"),
                       QStringLiteral("t.Soundex = ?"), QStringLiteral("t.Title, t.rowid"),
                       QStringLiteral("t.Title, t.Artist, a.Title, a.Artist, t.RecordedAs, t.Album"),
                       QStringLiteral("t.rowid"), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.open(code));
}
// The list's first screen; its count comes after it, as the find window's does.
void SoundexLove_minimum(benchmark::State &state)
{
    const QByteArray code = SoundexCode(QStringLiteral("Love")).toUtf8();
    Plain screen("SELECT t.Title, t.Artist, a.Title, a.Artist, t.RecordedAs, t.Album FROM Tracks t "
                 "LEFT JOIN Albums a ON a.ID = t.Album WHERE t.Soundex = ? ORDER BY t.Title LIMIT 40");
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.bind(1, code).run());
}

} // namespace

SONDRILLA_ACTION("FindTracksOpen", FindTracksOpen)
SONDRILLA_ACTION("FindTrackRows", FindTrackRows)
SONDRILLA_ACTION("FindAlbumsOpen", FindAlbumsOpen)
// Each side searches every title of the spread once, in the same order: a share of them
// would give each side a mix of its own, the near titles cheaper to place than the far.
#define EVERY_TITLE(name, fn)                                                                                          \
    BENCHMARK(fn##_ours)->Name(name "/ours")->Unit(benchmark::kMillisecond)->Iterations(kSpread);                      \
    BENCHMARK(fn##_sqlite)->Name(name "/sqlite")->Unit(benchmark::kMillisecond)->Iterations(kSpread);                  \
    BENCHMARK(fn##_minimum)->Name(name "/minimum")->Unit(benchmark::kMillisecond)->Iterations(kSpread);
EVERY_TITLE("FindTracksSearch", FindTracksSearch)
EVERY_TITLE("FindTracksTyping", FindTracksTyping)
SONDRILLA_ACTION("SoundexLoveTracks", SoundexLove)

int main(int argc, char **argv)
{
    return BenchRun::run(argc, argv, QStringLiteral("search.mdb"), {}, [] {
        RegisterAllWindows();
        App().CatalogPathAndName = BenchRun::catalogPath();
        App().CatalogDatabase = Database::open(BenchRun::catalogPath()).value();
    });
}
