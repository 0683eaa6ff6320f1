#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>

// Prints the usual table, then one line per action measured as "Action/ours",
// "Action/sqlite" (plain SQLite doing the same work) and "Action/minimum" (plain SQLite
// reading only what the window shows): the three times in milliseconds, ours against each,
// whether ours met the goal of an action the user waits for (kGoalMs, or kGoalOverMinimum
// times the minimum where the minimum alone takes longer), and the memory the action's
// window reported. An action measured as "Action/empty" as
// well (the window with next to nothing to read) gets a line in a second table: whether its
// first screen came within the empty window plus 25 times plain SQLite's screen. Where
// each is run several times (--benchmark_repetitions), the table gives their medians.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;
    // "Action/side/..." as the action and the side; no side for a name without one.
    static std::pair<std::string, std::string> actionAndSide(const std::string &name);

private:
    struct Action
    {
        std::map<std::string, double> ms;     // side -> milliseconds per iteration
        std::map<std::string, double> memory; // counter -> MB, from our side
        double countedFirst = -1;             // 1: the rows were counted before the screen
    };
    void reportFirstScreens() const;
    static double goalFor(const Action &action);

    static constexpr double kGoalMs = 25;
    static constexpr double kGoalOverMinimum = 1.5;
    std::map<std::string, Action> m_actions;
};
