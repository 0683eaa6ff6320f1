#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// Prints the usual table, then for every benchmark pair "Name/ours" and "Name/sqlite" the
// ratio of our time to plain SQLite's time in the same run, with "Name/minimum" (plain SQLite
// reading only what the window shows) beside them where a benchmark gives it.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    std::map<std::string, std::map<std::string, double>> m_times; // pair -> side -> ns per iteration
};
