// Speed of the database layer on a synthetic catalogue, each measurement beside plain
// SQLite doing the same work in the same run. SONDRILLA_BENCH_ALBUMS sets the size
// (default 100,000 albums of ten tracks).

#include "BenchRun.h"

#include "albums/frmAlbumEntry.h"
#include "platform/db/Recordset.h"
#include "platform/forms/DataControl.h"
#include "shell/AppState.h"
#include "shell/ShellWindows.h"
#include "stores/CascadeDeletes.h"
#include "stores/SqlFunctions.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using BenchRun::Plain;
using BenchRun::plain;

Database ours() { return Database::open(BenchRun::catalogPath()).value(); }

void OpenMoveLast_ours(benchmark::State &state)
{
    Database db = ours();
    for (auto _ : state) {
        Recordset rs = Recordset::open(db, {.table = QStringLiteral("Albums")}).value();
        (void)rs.moveLast();
        benchmark::DoNotOptimize(rs.text(QStringLiteral("Title")));
    }
}
void OpenMoveLast_sqlite(benchmark::State &state)
{
    Plain last("SELECT * FROM Albums ORDER BY rowid DESC LIMIT 1");
    for (auto _ : state)
        benchmark::DoNotOptimize(last.run());
}

void OpenOrderedMoveLast_ours(benchmark::State &state)
{
    Database db = ours();
    for (auto _ : state) {
        Recordset rs =
            Recordset::open(db, {.table = QStringLiteral("Albums"), .order = {{QStringLiteral("Title")}}}).value();
        (void)rs.moveLast();
        benchmark::DoNotOptimize(rs.text(QStringLiteral("Title")));
    }
}
void OpenOrderedMoveLast_sqlite(benchmark::State &state)
{
    // The same work by hand: the ordered keys, then the last row.
    Plain keys("SELECT rowid FROM Albums ORDER BY Title");
    Plain row("SELECT * FROM Albums WHERE rowid = ?");
    for (auto _ : state)
        benchmark::DoNotOptimize(row.bind(1, keys.ids().back()).run());
}

void FindFirstMiddle_ours(benchmark::State &state)
{
    Database db = ours();
    Recordset rs = Recordset::open(db, {.table = QStringLiteral("Albums")}).value();
    const int middle = BenchRun::albums() / 2;
    for (auto _ : state) {
        (void)rs.findEqual(QStringLiteral("ID"), middle);
        benchmark::DoNotOptimize(rs.text(QStringLiteral("Title")));
    }
}
void FindFirstMiddle_sqlite(benchmark::State &state)
{
    Plain find("SELECT * FROM Albums WHERE ID = ?");
    for (auto _ : state)
        benchmark::DoNotOptimize(find.bind(1, qint64(BenchRun::albums() / 2)).run());
}

void JetLike1M_ours(benchmark::State &state)
{
    Database db = ours();
    for (auto _ : state)
        benchmark::DoNotOptimize(db.scalar(QStringLiteral("SELECT count(*) FROM Tracks WHERE jetlike(Title, ?)"),
                                           {QStringLiteral("*love*")}));
    state.counters["rows"] = double(BenchRun::albums()) * 10;
}
void JetLike1M_sqlite(benchmark::State &state)
{
    Plain count("SELECT count(*) FROM Tracks WHERE Title LIKE '%love%'");
    for (auto _ : state)
        benchmark::DoNotOptimize(count.run());
}

void Soundex1M_ours(benchmark::State &state)
{
    Database db = ours();
    if (const Outcome registered = RegisterSoundexFunction(db); !registered) {
        state.SkipWithError(registered.error().text.toUtf8().constData());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(db.scalar(QStringLiteral("SELECT count(soundexcode(Title)) FROM Tracks")));
}
void Soundex1M_sqlite(benchmark::State &state)
{
    Plain codes("SELECT count(soundex(Title)) FROM Tracks");
    for (auto _ : state)
        benchmark::DoNotOptimize(codes.run());
}

// The album window opened on the catalogue and moved to its last album, as a collector
// would: bound fields, the artist's name and the notes list filled. Beside it, plain SQLite
// reading the same: the last row, its artist and its notes.
void AlbumWindowLast_ours(benchmark::State &state)
{
    App().CatalogPathAndName = BenchRun::catalogPath();
    App().CatalogDatabase = ours();
    for (auto _ : state) {
        auto *window = new frmAlbumEntry;
        window->Load();
        window->MoveLast();
        benchmark::DoNotOptimize(window->txtTitle->text());
        window->Unload();
        delete window;
    }
}
// The data part alone on an open window: its rows opened again and moved to the last album, as
// every read of the record opens them.
void AlbumDataLast_ours(benchmark::State &state)
{
    App().CatalogPathAndName = BenchRun::catalogPath();
    App().CatalogDatabase = ours();
    auto *window = new frmAlbumEntry;
    window->Load();
    for (auto _ : state) {
        window->MoveLast();
        benchmark::DoNotOptimize(window->txtTitle->text());
    }
    window->Unload();
    delete window;
}
void AlbumWindowLast_sqlite(benchmark::State &state)
{
    Plain last("SELECT * FROM Albums ORDER BY rowid DESC LIMIT 1");
    Plain artist("SELECT Artist FROM Artists WHERE ID = ?");
    Plain notes("SELECT DateAdded, Title FROM AlbumNotes WHERE AlbumID = ?");
    for (auto _ : state) {
        benchmark::DoNotOptimize(last.run());
        benchmark::DoNotOptimize(artist.bind(1, qint64(1)).run());
        benchmark::DoNotOptimize(notes.bind(1, qint64(BenchRun::albums())).run());
    }
}

// Deletes walk down from the top for ours and up from the bottom for plain SQLite, so
// each side always deletes a full album: on from where the last repetition stopped.
void DeleteAlbumCascade_ours(benchmark::State &state)
{
    Database db = ours();
    static qint64 next = BenchRun::albums();
    for (auto _ : state)
        benchmark::DoNotOptimize(DeleteAlbumCascade(db, next--));
}
void DeleteAlbumCascade_sqlite(benchmark::State &state)
{
    static const char *const steps[] = {
        "DELETE FROM TrackMusicians WHERE TrackID IN (SELECT ID FROM Tracks WHERE Album = ?1)",
        "DELETE FROM Lyrics WHERE Track IN (SELECT ID FROM Tracks WHERE Album = ?1)",
        "DELETE FROM Tracks WHERE Album = ?1",
        "DELETE FROM LoanNotes WHERE LoanID = ?1",
        "DELETE FROM Loans WHERE Album = ?1",
        "DELETE FROM AlbumNotes WHERE AlbumID = ?1",
        "DELETE FROM AlbumMusicians WHERE AlbumID = ?1",
        "DELETE FROM Albums WHERE ID = ?1"};
    std::vector<std::unique_ptr<Plain>> prepared;
    for (const char *sql : steps)
        prepared.push_back(std::make_unique<Plain>(sql));
    Plain begin("BEGIN"), commit("COMMIT");
    static qint64 next = 1;
    for (auto _ : state) {
        begin.run();
        for (auto &step : prepared)
            step->bind(1, next).run();
        commit.run();
        ++next;
    }
}

} // namespace

BENCHMARK(OpenMoveLast_ours)->Name("OpenMoveLast/ours");
BENCHMARK(OpenMoveLast_sqlite)->Name("OpenMoveLast/sqlite");
BENCHMARK(OpenOrderedMoveLast_ours)->Name("OpenOrderedMoveLast/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenOrderedMoveLast_sqlite)->Name("OpenOrderedMoveLast/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(FindFirstMiddle_ours)->Name("FindFirstMiddle/ours");
BENCHMARK(FindFirstMiddle_sqlite)->Name("FindFirstMiddle/sqlite");
BENCHMARK(JetLike1M_ours)->Name("JetLike1M/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(JetLike1M_sqlite)->Name("JetLike1M/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(Soundex1M_ours)->Name("Soundex1M/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(Soundex1M_sqlite)->Name("Soundex1M/sqlite")->Unit(benchmark::kMillisecond);
// Both read every track, whoever reads them: plain SQLite doing the same work is the least
// that can be done, and so the minimum the goal is measured from.
BENCHMARK(JetLike1M_sqlite)->Name("JetLike1M/minimum")->Unit(benchmark::kMillisecond);
BENCHMARK(Soundex1M_sqlite)->Name("Soundex1M/minimum")->Unit(benchmark::kMillisecond);
BENCHMARK(AlbumWindowLast_ours)->Name("AlbumWindowOpenLast/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(AlbumWindowLast_sqlite)->Name("AlbumWindowOpenLast/sqlite")->Unit(benchmark::kMicrosecond);
BENCHMARK(AlbumDataLast_ours)->Name("AlbumDataLast/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(AlbumWindowLast_sqlite)->Name("AlbumDataLast/sqlite")->Unit(benchmark::kMicrosecond);
BENCHMARK(DeleteAlbumCascade_ours)->Name("DeleteAlbumCascade/ours")->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(DeleteAlbumCascade_sqlite)->Name("DeleteAlbumCascade/sqlite")->Iterations(500)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // The album window reads the catalogue the shell's windows follow.
    return BenchRun::run(argc, argv, QStringLiteral("bench.mdb"), {}, [] { RegisterShellWindows(); });
}
