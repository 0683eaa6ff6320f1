/*
 * Groups each benchmark run by action and side, then prints the comparison tables once all runs
 * are in. ReportRuns fills m_actions as results arrive, keyed by the run name up to its first
 * slash. Only the "ours" side contributes memory counters and countedFirst. Finalize prints the
 * ratio table from m_actions, then reportFirstScreens adds the second table for actions that also
 * have an "empty" side.
 */
#include "RatioReporter.h"

#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        // Repeated runs (--benchmark_repetitions) give their median, which comes after them.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Keeps plain iterations and median aggregates only; errored runs and those with zero
        // iterations are dropped, so that side never enters its action and prints as "-".
        if ((run.run_type != Run::RT_Iteration && !median) || run.iterations == 0 || run.error_occurred)
            continue;
        const auto [name, side] = actionAndSide(run.run_name.str());
        if (side.empty())
            continue;
        // Because a median arrives after its repetitions, its assignment overwrites theirs in
        // ms[side].
        Action &action = m_actions[name];
        // The adjusted time is in the run's own unit; dividing by that unit's multiplier gives
        // seconds, and the factor 1e3 gives milliseconds (2.5 in kMillisecond: 2.5 * 1e3 / 1e3 =
        // 2.5 ms).
        action.ms[side] = run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (side == "ours") {
            for (const char *counter : {"peakMB", "openMB", "closedMB"}) {
                const auto it = run.counters.find(counter);
                if (it != run.counters.end())
                    action.memory[counter] = it->second.value;
            }
            const auto counted = run.counters.find("countedFirst");
            if (counted != run.counters.end())
                action.countedFirst = counted->second.value;
        }
    }
}

std::pair<std::string, std::string> RatioReporter::actionAndSide(const std::string &name)
{
    const auto slash = name.find('/');
    if (slash == std::string::npos)
        return {name, {}};
    // "FindTracksCount/ours/iterations:10" gives {"FindTracksCount", "ours"}; with no second
    // slash, the npos-based length runs to the end, so "X/sqlite" gives "sqlite".
    return {name.substr(0, slash), name.substr(slash + 1, name.find('/', slash + 1) - slash - 1)};
}

double RatioReporter::goalFor(const Action &action)
{
    const auto minimum = action.ms.find("minimum");
    // A minimum of 40 ms exceeds kGoalMs, so the goal is 1.5 * 40 = 60 ms; a minimum of 10 ms, or
    // none at all, leaves the goal at 25 ms.
    return minimum != action.ms.end() && minimum->second > kGoalMs ? kGoalOverMinimum * minimum->second : kGoalMs;
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    // Prints one right-aligned column, or "-" where the action has no value for the key.
    const auto cell = [](const std::map<std::string, double> &values, const char *key, const char *format) {
        const auto it = values.find(key);
        if (it == values.end())
            std::printf("%10s", "-");
        else
            std::printf(format, it->second);
    };
    std::printf("\n%-50s %10s %10s %10s %10s %10s %10s %6s %10s %10s %10s\n", "action (ms, MB)", "ours", "sqlite",
                "minimum", "/sqlite", "/minimum", "goal", "goal?", "peakMB", "openMB", "closedMB");
    for (const auto &[name, action] : m_actions) {
        const auto ours = action.ms.find("ours");
        if (ours == action.ms.end())
            continue;
        std::printf("%-50s ", name.c_str());
        cell(action.ms, "ours", "%10.2f");
        for (const char *side : {"sqlite", "minimum"}) {
            std::printf(" ");
            cell(action.ms, side, "%10.2f");
        }
        for (const char *side : {"sqlite", "minimum"}) {
            const auto base = action.ms.find(side);
            std::printf(" ");
            // A missing or non-positive baseline prints "-" instead of dividing by it.
            if (base == action.ms.end() || base->second <= 0)
                std::printf("%10s", "-");
            else
                std::printf("%10.2f", ours->second / base->second);
        }
        const double goal = goalFor(action);
        std::printf(" %10.2f %6s", goal, ours->second <= goal ? "met" : "OVER");
        for (const char *counter : {"peakMB", "openMB", "closedMB"}) {
            std::printf(" ");
            cell(action.memory, counter, "%10.1f");
        }
        std::printf("\n");
    }
    std::printf("(ours: the program's code; sqlite: plain SQLite doing the same work; minimum: plain SQLite reading "
                "only what the window shows; statements prepared once on both sides; goal: %.0f ms, or %.1f times the "
                "minimum where the minimum alone takes longer; memory as the window reported it)\n",
                kGoalMs, kGoalOverMinimum);
    reportFirstScreens();
}

void RatioReporter::reportFirstScreens() const
{
    // The heading is printed on the first qualifying action only, so the whole table is left out
    // when no action has ours, empty and sqlite sides.
    bool heading = false;
    for (const auto &[name, action] : m_actions) {
        const auto ours = action.ms.find("ours");
        const auto empty = action.ms.find("empty");
        const auto sqlite = action.ms.find("sqlite");
        if (ours == action.ms.end() || empty == action.ms.end() || sqlite == action.ms.end())
            continue;
        if (!heading) {
            std::printf("\n%-30s %10s %10s %10s %10s %10s %8s %6s\n", "first screen (ms)", "ours", "empty", "sqlite",
                        "goal", "/sqlite", "counted", "goal?");
            heading = true;
        }
        // With an empty window at 30 ms and sqlite at 0.4 ms, the goal is 30 + 25 * 0.4 = 40 ms.
        const double goal = empty->second + 25 * sqlite->second;
        std::printf("%-30s %10.2f %10.2f %10.3f %10.2f %10.1f %8s %6s\n", name.c_str(), ours->second, empty->second,
                    sqlite->second, goal, sqlite->second > 0 ? ours->second / sqlite->second : 0.0,
                    action.countedFirst < 0   ? "-"
                    : action.countedFirst > 0 ? "first"
                                              : "after",
                    ours->second <= goal ? "met" : "MISSED");
    }
    if (heading)
        std::printf("(goal: the empty window, the same window on a hundred albums, plus 25 times plain SQLite reading "
                    "the screen; counted: the rows counted before the first screen or after it)\n");
}
