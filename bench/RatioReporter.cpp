#include "RatioReporter.h"

#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        if (run.run_type != Run::RT_Iteration || run.iterations == 0)
            continue;
        const std::string name = run.benchmark_name();
        const auto slash = name.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string side = name.substr(slash + 1, name.find('/', slash + 1) - slash - 1);
        m_times[name.substr(0, slash)][side] = run.GetAdjustedRealTime();
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\n%-28s %14s %14s %8s %14s\n", "work", "ours", "plain SQLite", "ratio", "minimum");
    for (const auto &[pair, sides] : m_times) {
        const auto ours = sides.find("ours");
        const auto sqlite = sides.find("sqlite");
        if (ours == sides.end() || sqlite == sides.end() || sqlite->second <= 0)
            continue;
        // The physical minimum, where a benchmark names one: plain SQLite reading only what
        // the window shows.
        const auto minimum = sides.find("minimum");
        std::printf("%-28s %14.1f %14.1f %8.2f", pair.c_str(), ours->second, sqlite->second,
                    ours->second / sqlite->second);
        if (minimum != sides.end())
            std::printf(" %14.3f", minimum->second);
        std::printf("\n");
    }
    std::printf("(times per iteration in the units of the table above)\n");
}
