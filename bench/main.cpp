// Speed of the database layer on a synthetic catalogue, each measurement beside plain
// SQLite doing the same work in the same run. SONDRILLA_BENCH_ALBUMS sets the size
// (default 100,000 albums of ten tracks).

#include "BenchRun.h"

#include "albums/frmAlbumEntry.h"
#include "platform/db/Recordset.h"
#include "platform/forms/DataControl.h"
#include "shell/AppState.h"
#include "shell/CascadeDeletes.h"
#include "shell/SqlFunctions.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace {

using BenchRun::plain;

Database ours() { return Database::open(BenchRun::catalogPath()); }

// Steps a statement to its end; returns the first column of the last row as text length.
size_t runPlain(sqlite3 *db, const char *sql, sqlite3_int64 param = -1)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (param >= 0)
        sqlite3_bind_int64(st, 1, param);
    size_t seen = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        seen += size_t(sqlite3_column_bytes(st, 1 < sqlite3_column_count(st) ? 1 : 0));
    sqlite3_finalize(st);
    return seen;
}

void OpenMoveLast_ours(benchmark::State &state)
{
    Database db = ours();
    for (auto _ : state) {
        Recordset rs = Recordset::open(db, QStringLiteral("Albums"));
        rs.moveLast();
        benchmark::DoNotOptimize(rs.text(QStringLiteral("Title")));
    }
}
void OpenMoveLast_sqlite(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(runPlain(plain(), "SELECT * FROM Albums ORDER BY rowid DESC LIMIT 1"));
}

void OpenOrderedMoveLast_ours(benchmark::State &state)
{
    Database db = ours();
    for (auto _ : state) {
        Recordset rs = Recordset::open(db, QStringLiteral("SELECT * FROM Albums ORDER BY Title"));
        rs.moveLast();
        benchmark::DoNotOptimize(rs.text(QStringLiteral("Title")));
    }
}
void OpenOrderedMoveLast_sqlite(benchmark::State &state)
{
    // The same work by hand: the ordered keys, then the last row.
    for (auto _ : state) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(plain(), "SELECT rowid FROM Albums ORDER BY Title", -1, &st, nullptr);
        std::vector<sqlite3_int64> keys;
        while (sqlite3_step(st) == SQLITE_ROW)
            keys.push_back(sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(runPlain(plain(), "SELECT * FROM Albums WHERE rowid = ?", keys.back()));
    }
}

void FindFirstMiddle_ours(benchmark::State &state)
{
    Database db = ours();
    Recordset rs = Recordset::open(db, QStringLiteral("Albums"));
    const int middle = BenchRun::albums() / 2;
    for (auto _ : state) {
        rs.findFirst(QStringLiteral("ID = ?"), {middle});
        benchmark::DoNotOptimize(rs.text(QStringLiteral("Title")));
    }
}
void FindFirstMiddle_sqlite(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(runPlain(plain(), "SELECT * FROM Albums WHERE ID = ?", BenchRun::albums() / 2));
}

void JetLike1M_ours(benchmark::State &state)
{
    Database db = ours();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            db.scalar(QStringLiteral("SELECT count(*) FROM Tracks WHERE jetlike(Title, ?)"), {QStringLiteral("*love*")}));
    state.counters["rows"] = double(BenchRun::albums()) * 10;
}
void JetLike1M_sqlite(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(runPlain(plain(), "SELECT count(*) FROM Tracks WHERE Title LIKE '%love%'"));
}

void Soundex1M_ours(benchmark::State &state)
{
    Database db = ours();
    RegisterSoundexFunction(db);
    for (auto _ : state)
        benchmark::DoNotOptimize(db.scalar(QStringLiteral("SELECT count(soundexcode(Title)) FROM Tracks")));
}
void Soundex1M_sqlite(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(runPlain(plain(), "SELECT count(soundex(Title)) FROM Tracks"));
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
// The data part alone on an open window: its data control opened again and moved to the last album.
void AlbumDataLast_ours(benchmark::State &state)
{
    App().CatalogPathAndName = BenchRun::catalogPath();
    App().CatalogDatabase = ours();
    auto *window = new frmAlbumEntry;
    window->Load();
    for (auto _ : state) {
        window->Data1->Refresh();
        window->MoveLast();
        benchmark::DoNotOptimize(window->txtTitle->text());
    }
    window->Unload();
    delete window;
}
void AlbumWindowLast_sqlite(benchmark::State &state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(runPlain(plain(), "SELECT * FROM Albums ORDER BY rowid DESC LIMIT 1"));
        benchmark::DoNotOptimize(runPlain(plain(), "SELECT Artist FROM Artists WHERE ID = ?", 1));
        benchmark::DoNotOptimize(runPlain(plain(), "SELECT DateAdded, Title FROM AlbumNotes WHERE AlbumID = ?", BenchRun::albums()));
    }
}

// Deletes walk down from the top for ours and up from the bottom for plain SQLite, so
// each side always deletes a full album.
void DeleteAlbumCascade_ours(benchmark::State &state)
{
    Database db = ours();
    qint64 next = BenchRun::albums();
    for (auto _ : state)
        benchmark::DoNotOptimize(DeleteAlbumCascade(db, next--));
}
void DeleteAlbumCascade_sqlite(benchmark::State &state)
{
    static const char *steps[] = {
        "DELETE FROM TrackMusicians WHERE TrackID IN (SELECT ID FROM Tracks WHERE Album = ?1)",
        "DELETE FROM Lyrics WHERE Track IN (SELECT ID FROM Tracks WHERE Album = ?1)",
        "DELETE FROM Tracks WHERE Album = ?1",
        "DELETE FROM LoanNotes WHERE LoanID = ?1",
        "DELETE FROM Loans WHERE Album = ?1",
        "DELETE FROM AlbumNotes WHERE AlbumID = ?1",
        "DELETE FROM AlbumMusicians WHERE AlbumID = ?1",
        "DELETE FROM Albums WHERE ID = ?1"};
    sqlite3_int64 next = 1;
    for (auto _ : state) {
        sqlite3_exec(plain(), "BEGIN", nullptr, nullptr, nullptr);
        for (const char *sql : steps)
            runPlain(plain(), sql, next);
        sqlite3_exec(plain(), "COMMIT", nullptr, nullptr, nullptr);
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
BENCHMARK(AlbumWindowLast_ours)->Name("AlbumWindowOpenLast/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(AlbumWindowLast_sqlite)->Name("AlbumWindowOpenLast/sqlite")->Unit(benchmark::kMicrosecond);
BENCHMARK(AlbumDataLast_ours)->Name("AlbumDataLast/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(AlbumWindowLast_sqlite)->Name("AlbumDataLast/sqlite")->Unit(benchmark::kMicrosecond);
BENCHMARK(DeleteAlbumCascade_ours)->Name("DeleteAlbumCascade/ours")->Iterations(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(DeleteAlbumCascade_sqlite)->Name("DeleteAlbumCascade/sqlite")->Iterations(500)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) { return BenchRun::run(argc, argv, QStringLiteral("bench.mdb")); }
