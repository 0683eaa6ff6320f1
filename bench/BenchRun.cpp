#include "BenchRun.h"

#include "CatalogGenerator.h"
#include "RatioReporter.h"

#include "platform/db/Database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace BenchRun {

namespace {
int g_albums = 100000;
QString g_path;
} // namespace

int albums() { return g_albums; }

const QString &catalogPath() { return g_path; }

sqlite3 *plain()
{
    static sqlite3 *db = [] {
        sqlite3 *h = nullptr;
        sqlite3_open_v2(g_path.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
        return h;
    }();
    return db;
}

void closeWindow(Form *w)
{
    w->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int run(int argc, char **argv, const QString &fileName, const std::function<void(Database &)> &prepare,
        const std::function<void()> &setUp)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (const char *n = std::getenv("SONDRILLA_BENCH_ALBUMS"))
        g_albums = std::max(1000, std::atoi(n));
    QTemporaryDir dir;
    g_path = qEnvironmentVariable("SONDRILLA_BENCH_CATALOG", dir.filePath(fileName));
    if (!QFile::exists(g_path)) {
        QElapsedTimer timer;
        timer.start();
        CatalogGenerator generator;
        generator.albums = g_albums;
        if (!generator.write(g_path, QStringLiteral(SONDRILLA_SQL_DIR))) {
            std::fprintf(stderr, "could not generate the catalogue\n");
            return 1;
        }
        if (prepare) {
            Database db = Database::open(g_path);
            prepare(db);
        }
        std::printf("synthetic catalogue: %d albums, %d tracks, built in %.1f s\n", g_albums, g_albums * 10,
                    double(timer.elapsed()) / 1000.0);
    }
    if (setUp)
        setUp();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace BenchRun
