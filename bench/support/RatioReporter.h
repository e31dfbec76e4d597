#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console table, remembering each run's real time per iteration so that the ratio of two
// runs can be printed after it.
class cRatioReporter : public benchmark::ConsoleReporter
{
public:
    // decimals: the places each printed ratio shows.
    explicit cRatioReporter(int decimals = 2)
        : mDecimals(decimals)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override;
    // One line "what  <slow / fast> x", or none while either run is missing or took no time.
    void PrintRatio(const char* what, const std::string& slow, const std::string& fast) const;
    // One line "what  <time> ms against <goal> ms: met" (or "MISSED"), or none while the run is
    // missing.
    void PrintAgainstGoal(const char* what, const std::string& run, double goalMilliseconds) const;
    // The run of that whole name ("OpenForm/real_time"), else the last of the benchmark function of
    // that name, the mean where there were repetitions; null while none ran.
    const Run* Find(const std::string& name) const;
    void SetDecimals(int decimals) { mDecimals = decimals; }

private:
    int mDecimals;
    std::map<std::string, double> mMilliseconds;
    std::map<std::string, Run> mRuns;
    std::map<std::string, Run> mFunctionRuns;
};
