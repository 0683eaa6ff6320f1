// What a collector waits for at the window, on the synthetic catalogue (SONDRILLA_BENCH_ALBUMS
// albums of ten tracks, 100,000 by default): start-up, the four outline views (opening and a
// letter), a musician pick, the selection dialogs, the value adjuster, the check of an
// artist's name on saving and deleting the artist with the most albums. Each runs the program's own code and stands
// beside plain SQLite doing the same work ("sqlite") and beside the least a window could read to show what it shows
// ("minimum"), both with their statements prepared once. A window's memory is reported as what it holds while open and
// what it leaves behind when closed.

#include "BenchRun.h"

#include "app/AllWindows.h"
#include "grids/frmAGrid.h"
#include "grids/frmArtistGrid.h"
#include "grids/frmTGrid.h"
#include "loans/ValueAdjustment.h"
#include "mainwindow/frmMain.h"
#include "platform/db/JetLike.h"
#include "platform/forms/Forms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/outline/Outline.h"
#include "platform/outline/RibbonButton.h"
#include "shell/AppState.h"
#include "stores/ArtistStore.h"
#include "stores/CascadeDeletes.h"
#include "views/frmAlbumView.h"
#include "views/frmArtistView.h"
#include "views/frmMusicianView.h"
#include "views/frmTrackView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using BenchRun::closeWindow;
using BenchRun::heapMb;
using BenchRun::openWindow;
using BenchRun::Plain;
using BenchRun::plain;
using BenchRun::plainExec;
using BenchRun::reportMemory;

// ---------------------------------------------------------------------------------------
// Start-up: the main window made, its load run (settings, catalogue, quiz file), shown and
// drawn once; then the program's state let go, as at the end of a run.

QString g_programFolder;

void StartUp_ours(benchmark::State &state)
{
    App().CatalogDatabase.close(); // start-up opens the catalogue afresh
    double held = 0;
    for (auto _ : state) {
        ResetAppState();
        App().ProgramFolder = g_programFolder;
        const double before = heapMb();
        auto main = std::make_unique<frmMain>();
        if (!main->MDIForm_Load())
            state.SkipWithError("start-up stopped");
        main->show();
        benchmark::DoNotOptimize(main->grab());
        held = heapMb() - before;
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["openMB"] = held;
    ResetAppState();
    App().CatalogPathAndName = BenchRun::catalogPath();
    App().CatalogDatabase = Database::open(BenchRun::catalogPath()).value();
}
// Opening both files and the probes start-up makes, on fresh connections.
void StartUp_sqlite(benchmark::State &state)
{
    const QByteArray catalog = BenchRun::catalogPath().toUtf8();
    const QByteArray quiz = (g_programFolder + QStringLiteral("/British.mdb")).toUtf8();
    for (auto _ : state) {
        sqlite3 *c = nullptr, *q = nullptr;
        sqlite3_open_v2(catalog.constData(), &c, SQLITE_OPEN_READWRITE, nullptr);
        benchmark::DoNotOptimize(Plain("SELECT DISTINCT Code FROM Medium", c).run());
        benchmark::DoNotOptimize(Plain("SELECT name FROM sqlite_master WHERE type = 'index'", c).run());
        sqlite3_open_v2(quiz.constData(), &q, SQLITE_OPEN_READWRITE, nullptr);
        benchmark::DoNotOptimize(Plain("SELECT * FROM Quiz LIMIT 1", q).run());
        sqlite3_close(q);
        sqlite3_close(c);
    }
}
void StartUp_minimum(benchmark::State &state)
{
    const QByteArray catalog = BenchRun::catalogPath().toUtf8();
    for (auto _ : state) {
        sqlite3 *c = nullptr;
        sqlite3_open_v2(catalog.constData(), &c, SQLITE_OPEN_READWRITE, nullptr);
        benchmark::DoNotOptimize(Plain("SELECT Code FROM Medium LIMIT 1", c).run());
        sqlite3_close(c);
    }
}

// ---------------------------------------------------------------------------------------
// The outline views: opening (the letter tree) and pressing the letter with most items.

struct ViewCase
{
    const ItemSource *source;
    int biggestLetter = 0;
    int items = 0;
    std::function<OutlineView *()> open;
};
ViewCase g_views[4];

template<typename T> OutlineView *openView()
{
    auto *w = openWindow<T>();
    benchmark::DoNotOptimize(w->Outline1->grab());
    return w;
}

void viewOpen(benchmark::State &state, int view)
{
    for (auto _ : state)
        closeWindow(g_views[view].open());
    reportMemory(state, g_views[view].open);
}

void pressLetter(OutlineView *w, int letter)
{
    w->grp[letter]->click(); // as the user presses it
    benchmark::DoNotOptimize(w->Outline1->grab());
}

void viewLetter(benchmark::State &state, int view)
{
    const ViewCase &c = g_views[view];
    OutlineView *w = c.open();
    for (auto _ : state)
        pressLetter(w, c.biggestLetter);
    state.counters["items"] = c.items;
    closeWindow(w);
    reportMemory(state, [&c] {
        OutlineView *v = c.open();
        pressLetter(v, c.biggestLetter);
        return v;
    });
}

// The tree's Expand button: every letter opened at once.
void viewExpandAll(benchmark::State &state, int view)
{
    OutlineView *w = g_views[view].open();
    for (auto _ : state) {
        w->cmdExpand->click(); // "&Expand"
        benchmark::DoNotOptimize(w->Outline1->grab());
        state.PauseTiming();
        w->cmdExpand->click(); // "&Collapse": the letters afresh
        state.ResumeTiming();
    }
    w->cmdExpand->click();
    state.counters["listed"] = w->Outline1->listCount();
    closeWindow(w);
}

// A letter's items, as the views read them: the key's range in key order.
QByteArray letterRange(const ItemSource &s, int letter)
{
    return QStringLiteral("SELECT %1%2 FROM %3 WHERE %4 >= '%5' AND %4 < '%6' ORDER BY %7")
        .arg(QLatin1String(s.distinct ? "DISTINCT " : ""), s.columns.join(QStringLiteral(", ")), s.table, s.key,
             QChar(u'a' + letter), QChar(u'a' + letter + 1),
             s.tiebreak.isEmpty() ? s.key : s.key + QLatin1String(", ") + s.tiebreak)
        .toUtf8();
}

// The view's probes: anything at all, then one probe per letter (three for "Others").
void viewOpenPlain(benchmark::State &state, int view)
{
    const ItemSource &s = *g_views[view].source;
    Plain any(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(s.table).toUtf8().constData());
    std::vector<std::unique_ptr<Plain>> probes;
    for (int g = 0; g < 26; ++g)
        probes.push_back(
            std::make_unique<Plain>(QStringLiteral("SELECT 1 FROM %1 WHERE %2 >= '%3' AND %2 < '%4' LIMIT 1")
                                        .arg(s.table, s.key, QChar(u'a' + g), QChar(u'a' + g + 1))
                                        .toUtf8()
                                        .constData()));
    for (const char *others : {"%2 IS NULL", "%2 < 'a'", "%2 >= '{'"})
        probes.push_back(std::make_unique<Plain>(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1")
                                                     .arg(s.table, QString::fromLatin1(others).arg(s.key))
                                                     .toUtf8()
                                                     .constData()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(any.run());
        for (auto &p : probes)
            benchmark::DoNotOptimize(p->run());
    }
}
// The first page of every letter.
void viewExpandAllPlain(benchmark::State &state, int view, int limit)
{
    std::vector<std::unique_ptr<Plain>> letters;
    for (int g = 0; g < 26; ++g)
        letters.push_back(std::make_unique<Plain>(letterRange(*g_views[view].source, g).constData()));
    for (auto _ : state)
        for (auto &l : letters)
            benchmark::DoNotOptimize(l->run(limit));
}
void viewLetterPlain(benchmark::State &state, int view, int limit)
{
    const ViewCase &c = g_views[view];
    Plain letter(letterRange(*c.source, c.biggestLetter).constData());
    for (auto _ : state)
        benchmark::DoNotOptimize(letter.run(limit));
}

// ---------------------------------------------------------------------------------------
// A pick in a view's list (a musician, a track title, an artist): the item with the most
// rows behind it, and a typical one.
struct PickCase
{
    QString item; // the item's text in the list
    int rows = 0;
};
PickCase g_musicians[2]; // the busiest musician, a typical one
PickCase g_titles[2];    // the commonest track title, a typical one
PickCase g_artists[2];   // the artist credited on most tracks, a typical one

// Opens the view on the item's letter and clicks the item, as often as the benchmark asks.
template<typename View> void pickInView(benchmark::State &state, const PickCase &pick)
{
    const int letter = pick.item.isEmpty() ? -1 : pick.item[0].toUpper().unicode() - 'A';
    if (letter < 0 || letter >= 26) {
        state.SkipWithError("no item under a letter");
        return;
    }
    const double start = heapMb();
    auto *w = openWindow<View>();
    w->grp[letter]->click(); // as the user presses it
    // The list shows a page at a time: scrolled on until the item is listed.
    int index = -1;
    for (int seen = 0; index < 0 && seen < w->Outline1->listCount();) {
        for (; seen < w->Outline1->listCount() && index < 0; ++seen)
            if (w->Outline1->list(seen) == pick.item)
                index = seen;
        w->Outline1->scrollTo(w->Outline1->modelIndex(w->Outline1->listCount() - 1));
    }
    if (index < 0) {
        state.SkipWithError("item not listed");
        closeWindow(w);
        return;
    }
    for (auto _ : state) {
        w->Outline1->setListIndex(index);
        emit w->Outline1->Click();
        benchmark::DoNotOptimize(w->Grid1->grab());
    }
    state.counters["rows"] = w->Grid1->rows() - 1;
    state.counters["openMB"] = heapMb() - start;
    closeWindow(w);
    state.counters["closedMB"] = heapMb() - start;
}

void musicianPick(benchmark::State &state, int which) { pickInView<frmMusicianView>(state, g_musicians[which]); }
void titlePick(benchmark::State &state, int which) { pickInView<frmTrackView>(state, g_titles[which]); }
void artistPick(benchmark::State &state, int which) { pickInView<frmArtistView>(state, g_artists[which]); }

// The same: the probe for the name, then every track of it in title order.
const char *const kMusicianTracks = "SELECT t.Title, a.Title, a.Medium, a.Artist FROM TrackMusicians m "
                                    "JOIN Tracks t ON t.ID = m.TrackID JOIN Albums a ON a.ID = t.Album "
                                    "WHERE m.Name = ? ORDER BY t.Title, m.rowid";
void musicianPickPlain(benchmark::State &state, int which)
{
    const QByteArray name = g_musicians[which].item.toUtf8();
    Plain found("SELECT 1 FROM TrackMusicians WHERE Name = ? LIMIT 1");
    Plain tracks(kMusicianTracks);
    for (auto _ : state) {
        benchmark::DoNotOptimize(found.bind(1, name).run());
        benchmark::DoNotOptimize(tracks.bind(1, name).run());
    }
}
// The first screen of the musician's tracks in title order, straight from the tables.
void musicianPickMinimum(benchmark::State &state, int which)
{
    const QByteArray name = g_musicians[which].item.toUtf8();
    Plain tracks(kMusicianTracks);
    for (auto _ : state) // only the first screen leaves the engine, though every row is sorted
        benchmark::DoNotOptimize(tracks.bind(1, name).run(40));
}

// A title's tracks, as the track view reads them: the count, the first chunk of ids in
// track order, the first page of rows; the least is the first screen by the title index.
void titlePickPlain(benchmark::State &state, int which)
{
    BenchRun::PlainLazyList list(QStringLiteral("Tracks t"), QStringLiteral(" LEFT JOIN Albums a ON a.ID = t.Album"),
                                 QStringLiteral("t.Title = ?"), QStringLiteral("t.rowid"),
                                 QStringLiteral("a.Title, a.Medium, t.Artist, t.Chart, t.ChartDate, a.Artist"),
                                 QStringLiteral("t.rowid"));
    const QByteArray title = g_titles[which].item.toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(list.open(title));
}
void titlePickMinimum(benchmark::State &state, int which)
{
    Plain first("SELECT a.Title, a.Medium, t.Artist, t.Chart, t.ChartDate, a.Artist FROM Tracks t "
                "LEFT JOIN Albums a ON a.ID = t.Album WHERE t.Title = ? ORDER BY t.ID LIMIT 40");
    const QByteArray title = g_titles[which].item.toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(first.bind(1, title).run());
}
// An artist's tracks in title order, as the artist view reads them.
const char *const kArtistName = "(SELECT trim(Artist) FROM Artists WHERE Artist = ?)";
void artistPickPlain(benchmark::State &state, int which)
{
    BenchRun::PlainLazyList list(QStringLiteral("Tracks t"), QStringLiteral(" LEFT JOIN Albums a ON a.ID = t.Album"),
                                 QStringLiteral("t.Artist = ") + QLatin1String(kArtistName),
                                 QStringLiteral("t.Title, t.rowid"),
                                 QStringLiteral("t.Title, a.Title, a.Medium, a.Artist"), QStringLiteral("t.rowid"));
    const QByteArray artist = g_artists[which].item.toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(list.open(artist));
}
void artistPickMinimum(benchmark::State &state, int which)
{
    Plain first(QStringLiteral("SELECT t.Title, a.Title, a.Medium, a.Artist FROM Tracks t LEFT JOIN Albums a ON a.ID = "
                               "t.Album WHERE t.Artist = %1 ORDER BY t.Title, t.ID LIMIT 40")
                    .arg(QLatin1String(kArtistName)));
    const QByteArray artist = g_artists[which].item.toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(first.bind(1, artist).run());
}

// ---------------------------------------------------------------------------------------
// The selection dialogs, opened from their grid as Data > Select does and closed again.

template<typename Grid> void selectionDialog(benchmark::State &state, const char *dialog)
{
    auto *grid = openWindow<Grid>();
    QPixmap shown;
    Forms::runtime().setModalHook([&shown, dialog](Form *f) {
        if (f->name() != QLatin1String(dialog))
            return;
        shown = f->host()->grab();
        f->findChild<QAbstractButton *>(QStringLiteral("cmdClose"))->click();
    });
    for (auto _ : state) {
        grid->SelectRecords();
        benchmark::DoNotOptimize(shown);
    }
    Forms::runtime().setModalHook({});
    closeWindow(grid);
}
void AlbumSelect_ours(benchmark::State &state) { selectionDialog<frmAGrid>(state, "frmAlbumSelect"); }
void TrackSelect_ours(benchmark::State &state) { selectionDialog<frmTGrid>(state, "frmTrackSelect"); }
void ArtistSelect_ours(benchmark::State &state) { selectionDialog<frmArtistGrid>(state, "frmArtistSelect"); }

// The lists the dialogs fill: categories and media.
void selectionDialogPlain(benchmark::State &state)
{
    Plain categories("SELECT Category FROM Categories"), media("SELECT Code FROM Medium");
    for (auto _ : state) {
        benchmark::DoNotOptimize(categories.run());
        benchmark::DoNotOptimize(media.run());
    }
}
void selectionDialogMinimum(benchmark::State &state)
{
    Plain categories("SELECT Category FROM Categories"), media("SELECT Code FROM Medium");
    for (auto _ : state) { // a closed drop-down shows one line of each
        benchmark::DoNotOptimize(categories.run(1));
        benchmark::DoNotOptimize(media.run(1));
    }
}

// ---------------------------------------------------------------------------------------
// The value adjuster: one per cent up, then down, over every album.

void ValueAdjust_ours(benchmark::State &state)
{
    bool up = true;
    for (auto _ : state) {
        if (const Outcome adjusted = ValueAdjustment::apply(App().CatalogDatabase, QStringLiteral("1"), up,
                                                            QDate(2026, 1, 2));
            !adjusted)
            state.SkipWithError(adjusted.error().text.toUtf8().constData());
        up = !up;
    }
}
// The same writes: the change recorded and every cost rewritten, rounded, never below 0.
void ValueAdjust_sqlite(benchmark::State &state)
{
    Plain record("UPDATE RateIncrease SET Date = ?, Rate = '1', Increase = 1 WHERE rowid = (SELECT min(rowid) FROM "
                 "RateIncrease)");
    Plain rewrite(
        "UPDATE Albums SET ReplacementCost = max(round(ReplacementCost * ?1, 2), 0) WHERE ReplacementCost IS NOT NULL");
    Plain begin("BEGIN"), commit("COMMIT");
    bool up = true;
    for (auto _ : state) {
        begin.run();
        record.bind(1, QByteArray("2026-01-02")).run();
        rewrite.bind(1, up ? 1.01 : 0.99).run();
        commit.run();
        up = !up;
    }
}
// Every cost rewritten, nothing more.
void ValueAdjust_minimum(benchmark::State &state)
{
    Plain rewrite("UPDATE Albums SET ReplacementCost = ReplacementCost * ? WHERE ReplacementCost IS NOT NULL");
    Plain begin("BEGIN"), commit("COMMIT");
    bool up = true;
    for (auto _ : state) {
        begin.run();
        rewrite.bind(1, up ? 1.01 : 0.99).run();
        commit.run();
        up = !up;
    }
}

// ---------------------------------------------------------------------------------------
// Saving an artist under a name: the question whether another artist is recorded under it,
// whatever the case of any letter, for names of artists spread over the table, typed in
// capitals (each artist's own row is left out, so every question is answered in full).

std::vector<std::pair<qint64, QString>> g_names;

void ArtistNameCheck_ours(benchmark::State &state)
{
    const ArtistStore artists(App().CatalogDatabase);
    size_t next = 0;
    for (auto _ : state) {
        const auto &[id, name] = g_names[next++ % g_names.size()];
        if (!artists.otherNamed(name, id))
            state.SkipWithError("unread");
    }
}
// The same statement.
void ArtistNameCheck_sqlite(benchmark::State &state)
{
    if (!registerJetLike(BenchRun::plain()))
        state.SkipWithError("jetlike");
    std::vector<std::pair<std::unique_ptr<Plain>, std::vector<QByteArray>>> statements;
    for (const auto &[id, name] : g_names) {
        const JetCondition same = jetLikeCondition(QStringLiteral("Artist"), literalPattern(name));
        std::vector<QByteArray> values;
        for (const QVariant &v : same.values)
            values.push_back(v.toString().toUtf8());
        statements.emplace_back(
            std::make_unique<Plain>(
                QStringLiteral("SELECT ID FROM Artists WHERE %1 AND ID <> ? LIMIT 1").arg(same.sql)),
            std::move(values));
    }
    size_t next = 0;
    for (auto _ : state) {
        const size_t at = next++ % g_names.size();
        Plain &check = *statements[at].first;
        int index = 0;
        for (const QByteArray &value : statements[at].second)
            check.bind(++index, value);
        benchmark::DoNotOptimize(check.bind(++index, g_names[at].first).first());
    }
}
// The engine's own index, which tells the cases of ASCII letters alone apart.
void ArtistNameCheck_minimum(benchmark::State &state)
{
    Plain check("SELECT ID FROM Artists WHERE Artist = ? AND ID <> ? LIMIT 1");
    size_t next = 0;
    for (auto _ : state) {
        const auto &[id, name] = g_names[next++ % g_names.size()];
        benchmark::DoNotOptimize(check.bind(1, name.toUtf8()).bind(2, id).first());
    }
}

// ---------------------------------------------------------------------------------------
// Deleting the artist with the most albums in the cascading mode. Between runs, out of the
// timing, the rows come back from a copy kept in the plain connection's own tables.

qint64 g_biggestArtist = 0;
int g_biggestArtistAlbums = 0;

// What the delete runs: the artist's albums with everything on them, the notes, the artist,
// one statement per table.
QStringList artistDeletes()
{
    const QString albums = QStringLiteral("(SELECT ID FROM Albums WHERE ArtistID = ?1)");
    const QString tracks = QStringLiteral("(SELECT ID FROM Tracks WHERE Album IN %1)").arg(albums);
    return {
        QStringLiteral("DELETE FROM TrackMusicians WHERE TrackID IN %1").arg(tracks),
        QStringLiteral("DELETE FROM Lyrics WHERE Track IN %1").arg(tracks),
        QStringLiteral("DELETE FROM Tracks WHERE Album IN %1").arg(albums),
        QStringLiteral("DELETE FROM LoanNotes WHERE LoanID IN %1").arg(albums),
        QStringLiteral("DELETE FROM Loans WHERE Album IN %1").arg(albums),
        QStringLiteral("DELETE FROM AlbumNotes WHERE AlbumID IN %1").arg(albums),
        QStringLiteral("DELETE FROM AlbumMusicians WHERE AlbumID IN %1").arg(albums),
        QStringLiteral("DELETE FROM Albums WHERE ID IN %1").arg(albums),
        QStringLiteral("DELETE FROM ArtistNotes WHERE ArtistID = ?1"),
        QStringLiteral("DELETE FROM Artists WHERE ID = ?1"),
    };
}

// "DELETE FROM T WHERE c" split into T and c.
std::pair<QString, QString> tableAndCondition(const QString &del)
{
    const QString rest = del.mid(QStringLiteral("DELETE FROM ").size());
    const qsizetype blank = rest.indexOf(u' ');
    return {rest.left(blank), rest.mid(blank + int(QStringLiteral(" WHERE ").size()))};
}

// Copies every row the delete will take into the plain connection's own tables.
void keepArtistCopy()
{
    for (const QString &del : artistDeletes()) {
        const auto [table, condition] = tableAndCondition(del);
        plainExec(QStringLiteral("CREATE TEMP TABLE keep_%1 AS SELECT rowid AS kept_rowid, * FROM main.%1 LIMIT 0")
                      .arg(table)
                      .toUtf8()
                      .constData());
        Plain(QStringLiteral("INSERT INTO temp.keep_%1 SELECT rowid, * FROM main.%1 WHERE %2")
                  .arg(table, condition)
                  .toUtf8()
                  .constData())
            .bind(1, g_biggestArtist)
            .run();
    }
}

// Puts the artist's rows back with their row ids, in one transaction.
void restoreArtist()
{
    plainExec("BEGIN");
    for (const QString &del : artistDeletes()) {
        const QString table = tableAndCondition(del).first;
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(plain(),
                           QStringLiteral("SELECT * FROM temp.keep_%1 LIMIT 0").arg(table).toUtf8().constData(), -1,
                           &st, nullptr);
        QStringList columns;
        for (int c = 1; c < sqlite3_column_count(st); ++c)
            columns << QString::fromUtf8(sqlite3_column_name(st, c));
        sqlite3_finalize(st);
        plainExec(QStringLiteral("INSERT INTO main.%1 (rowid, %2) SELECT kept_rowid, %2 FROM temp.keep_%1")
                      .arg(table, columns.join(QStringLiteral(", ")))
                      .toUtf8()
                      .constData());
    }
    plainExec("COMMIT");
}

void ArtistDelete_ours(benchmark::State &state)
{
    Database &db = App().CatalogDatabase;
    for (auto _ : state) {
        const Result<Removal> removal = DeleteArtistCascade(db, g_biggestArtist, ArtistAlbums::DeleteWith);
        if (!removal || *removal != Removal::Removed)
            state.SkipWithError("the delete failed");
        state.PauseTiming();
        restoreArtist();
        state.ResumeTiming();
    }
    state.counters["albums"] = g_biggestArtistAlbums;
}
// The same statements, one per table, in one transaction.
void ArtistDelete_sqlite(benchmark::State &state)
{
    std::vector<std::unique_ptr<Plain>> steps;
    for (const QString &sql : artistDeletes())
        steps.push_back(std::make_unique<Plain>(sql.toUtf8().constData()));
    Plain begin("BEGIN"), commit("COMMIT");
    for (auto _ : state) {
        begin.run();
        for (auto &s : steps)
            s->bind(1, g_biggestArtist).run();
        commit.run();
        state.PauseTiming();
        restoreArtist();
        state.ResumeTiming();
    }
}

// ---------------------------------------------------------------------------------------
// Set-up: what the cases need to know about the catalogue, read once.

void setUp(const QString &programFolder)
{
    RegisterAllWindows();
    App().CatalogPathAndName = BenchRun::catalogPath();
    App().CatalogDatabase = Database::open(BenchRun::catalogPath()).value();
    const Database &db = App().CatalogDatabase;

    // A program folder whose settings name the bench catalogue.
    g_programFolder = programFolder;
    QFile::copy(QStringLiteral(SONDRILLA_PROGRAM_DIR "/British.mdb"), programFolder + QStringLiteral("/British.mdb"));
    QFile ini(programFolder + QStringLiteral("/wyb.ini"));
    if (ini.open(QIODevice::WriteOnly))
        ini.write(QStringLiteral("[Database]\ndbPathAndName=%1\nQuizdbPathAndName=%2/British.mdb\n")
                      .arg(BenchRun::catalogPath(), programFolder)
                      .toUtf8());

    g_views[0] = {&albumItems(), 0, 0, [] { return openView<frmAlbumView>(); }};
    g_views[1] = {&artistItems(), 0, 0, [] { return openView<frmArtistView>(); }};
    g_views[2] = {&trackTitleItems(), 0, 0, [] { return openView<frmTrackView>(); }};
    g_views[3] = {&musicianItems(), 0, 0, [] { return openView<frmMusicianView>(); }};
    for (ViewCase &v : g_views) {
        for (int g = 0; g < 26; ++g) {
            const int n = int(itemsOfGroup(db, *v.source, g).size());
            if (n > v.items) {
                v.items = n;
                v.biggestLetter = g;
            }
        }
    }

    // The item with most rows and the middle one, of those under a letter.
    const auto cases = [&db](PickCase *out, const char *sql) {
        const Result<Rows> r = db.query(QString::fromLatin1(sql));
        if (!r || r->rows.isEmpty())
            return;
        out[0] = {r->rows.first().value(0).toString(), r->rows.first().value(1).toInt()};
        const QVariantList &middle = r->rows[r->rows.size() / 2];
        out[1] = {middle.value(0).toString(), middle.value(1).toInt()};
    };
    cases(g_musicians, "SELECT Name, count(*) FROM TrackMusicians WHERE upper(substr(Name, 1, 1)) BETWEEN 'A' AND 'Z' "
                       "GROUP BY Name ORDER BY count(*) DESC, Name");
    cases(g_titles, "SELECT Title, count(*) FROM Tracks WHERE upper(substr(Title, 1, 1)) BETWEEN 'A' AND 'Z' "
                    "GROUP BY Title ORDER BY count(*) DESC, Title");
    cases(g_artists,
          "SELECT a.Artist, count(*) FROM Artists a JOIN Tracks t ON t.Artist = trim(a.Artist) "
          "WHERE upper(substr(a.Artist, 1, 1)) BETWEEN 'A' AND 'Z' GROUP BY a.ID ORDER BY count(*) DESC, a.Artist");

    // Two hundred artists spread over the table, their names in capitals.
    const Result<Rows> names = db.query(QStringLiteral(
        "SELECT ID, Artist FROM Artists WHERE ID % max(1, (SELECT count(*) FROM Artists) / 200) = 0 LIMIT 200"));
    for (const QVariantList &row : names->rows)
        g_names.emplace_back(row.value(0).toLongLong(), row.value(1).toString().toUpper());

    // Both sides of the value adjuster rewrite the one row of the last change.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM RateIncrease"))->toInt() == 0
        && !db.exec(QStringLiteral("INSERT INTO RateIncrease (Date, Rate, Increase) VALUES ('2026-01-01', '1', 1)")))
        qFatal("The value adjuster's last change could not be written to the bench catalogue.");

    const QVariantList artist =
        db.query(
              QStringLiteral("SELECT ArtistID, count(*) FROM Albums GROUP BY ArtistID ORDER BY count(*) DESC LIMIT 1"))
            .value()
            .rows.value(0);
    g_biggestArtist = artist.value(0).toLongLong();
    g_biggestArtistAlbums = artist.value(1).toInt();
    keepArtistCopy();
    std::printf("views: biggest letters %d/%d/%d/%d items; musicians %d and %d tracks; artist %lld with %d albums\n",
                g_views[0].items, g_views[1].items, g_views[2].items, g_views[3].items, g_musicians[0].rows,
                g_musicians[1].rows, g_biggestArtist, g_biggestArtistAlbums);
}

} // namespace

#define SIDE(fn, name, side, unit) BENCHMARK(fn)->Name(name "/" side)->Unit(benchmark::unit)
SIDE(StartUp_ours, "StartUp", "ours", kMillisecond)->Iterations(10);
SIDE(StartUp_sqlite, "StartUp", "sqlite", kMillisecond);
SIDE(StartUp_minimum, "StartUp", "minimum", kMillisecond);

// View 0 albums, 1 artists, 2 track titles, 3 musicians.
#define VIEW(label, n)                                                                                                 \
    BENCHMARK_CAPTURE(viewOpen, , n)->Name(label "Open/ours")->Unit(benchmark::kMillisecond);                          \
    BENCHMARK_CAPTURE(viewOpenPlain, , n)->Name(label "Open/sqlite")->Unit(benchmark::kMillisecond);                   \
    BENCHMARK_CAPTURE(viewLetterPlain, , n, 1)->Name(label "Open/minimum")->Unit(benchmark::kMillisecond);             \
    BENCHMARK_CAPTURE(viewLetter, , n)->Name(label "Letter/ours")->Unit(benchmark::kMillisecond);                      \
    BENCHMARK_CAPTURE(viewLetterPlain, , n, Outline::kPageSize)                                                        \
        ->Name(label "Letter/sqlite")                                                                                  \
        ->Unit(benchmark::kMillisecond);                                                                               \
    BENCHMARK_CAPTURE(viewLetterPlain, , n, 40)->Name(label "Letter/minimum")->Unit(benchmark::kMillisecond);          \
    BENCHMARK_CAPTURE(viewExpandAll, , n)->Name(label "ExpandAll/ours")->Unit(benchmark::kMillisecond);                \
    BENCHMARK_CAPTURE(viewExpandAllPlain, , n, Outline::kPageSize)                                                     \
        ->Name(label "ExpandAll/sqlite")                                                                               \
        ->Unit(benchmark::kMillisecond);                                                                               \
    BENCHMARK_CAPTURE(viewLetterPlain, , n, 40)->Name(label "ExpandAll/minimum")->Unit(benchmark::kMillisecond)
VIEW("AlbumView", 0);
VIEW("ArtistView", 1);
VIEW("TrackView", 2);
VIEW("MusicianView", 3);

BENCHMARK_CAPTURE(musicianPick, , 0)->Name("MusicianPickBusiest/ours")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(musicianPickPlain, , 0)->Name("MusicianPickBusiest/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(musicianPickMinimum, , 0)->Name("MusicianPickBusiest/minimum")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(musicianPick, , 1)->Name("MusicianPickTypical/ours")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(musicianPickPlain, , 1)->Name("MusicianPickTypical/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(musicianPickMinimum, , 1)->Name("MusicianPickTypical/minimum")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(titlePick, , 0)->Name("TrackViewPickCommonest/ours")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(titlePickPlain, , 0)->Name("TrackViewPickCommonest/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(titlePickMinimum, , 0)->Name("TrackViewPickCommonest/minimum")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(titlePick, , 1)->Name("TrackViewPickTypical/ours")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(titlePickPlain, , 1)->Name("TrackViewPickTypical/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(titlePickMinimum, , 1)->Name("TrackViewPickTypical/minimum")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(artistPick, , 0)->Name("ArtistViewPickBusiest/ours")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(artistPickPlain, , 0)->Name("ArtistViewPickBusiest/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(artistPickMinimum, , 0)->Name("ArtistViewPickBusiest/minimum")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(artistPick, , 1)->Name("ArtistViewPickTypical/ours")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(artistPickPlain, , 1)->Name("ArtistViewPickTypical/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(artistPickMinimum, , 1)->Name("ArtistViewPickTypical/minimum")->Unit(benchmark::kMillisecond);

SIDE(AlbumSelect_ours, "AlbumSelectDialog", "ours", kMillisecond);
BENCHMARK(selectionDialogPlain)->Name("AlbumSelectDialog/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(selectionDialogMinimum)->Name("AlbumSelectDialog/minimum")->Unit(benchmark::kMillisecond);
SIDE(TrackSelect_ours, "TrackSelectDialog", "ours", kMillisecond);
BENCHMARK(selectionDialogPlain)->Name("TrackSelectDialog/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(selectionDialogMinimum)->Name("TrackSelectDialog/minimum")->Unit(benchmark::kMillisecond);
SIDE(ArtistSelect_ours, "ArtistSelectDialog", "ours", kMillisecond);
BENCHMARK(selectionDialogPlain)->Name("ArtistSelectDialog/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK(selectionDialogMinimum)->Name("ArtistSelectDialog/minimum")->Unit(benchmark::kMillisecond);

SIDE(ValueAdjust_ours, "ValueAdjust", "ours", kMillisecond)->Iterations(6);
SIDE(ValueAdjust_sqlite, "ValueAdjust", "sqlite", kMillisecond)->Iterations(6);
SIDE(ValueAdjust_minimum, "ValueAdjust", "minimum", kMillisecond)->Iterations(6);

SIDE(ArtistNameCheck_ours, "ArtistNameCheck", "ours", kMicrosecond);
SIDE(ArtistNameCheck_sqlite, "ArtistNameCheck", "sqlite", kMicrosecond);
SIDE(ArtistNameCheck_minimum, "ArtistNameCheck", "minimum", kMicrosecond);

SIDE(ArtistDelete_ours, "ArtistDeleteBiggest", "ours", kMillisecond)->Iterations(5);
SIDE(ArtistDelete_sqlite, "ArtistDeleteBiggest", "sqlite", kMillisecond)->Iterations(5);
// Nothing is read to show: the least a delete can do is delete those rows, as plain SQLite does.
SIDE(ArtistDelete_sqlite, "ArtistDeleteBiggest", "minimum", kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    QTemporaryDir folder;
    return BenchRun::run(argc, argv, QStringLiteral("actions.mdb"), {}, [&folder] { setUp(folder.path()); });
}
