#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// Prints the usual table, then one line per action measured as "Action/ours",
// "Action/sqlite" (plain SQLite doing the same work) and "Action/minimum" (plain SQLite
// reading only what the window shows): the three times in milliseconds, ours against each,
// and the memory the action's window reported.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    struct Action
    {
        std::map<std::string, double> ms; // side -> milliseconds per iteration
        std::map<std::string, double> memory; // counter -> MB, from our side
    };
    std::map<std::string, Action> m_actions;
};
