#include "bench/support/RatioReporter.h"

#include <cstdio>

void cRatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        mMilliseconds[run.benchmark_name()] =
            run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        mRuns[run.benchmark_name()] = run;
        // With repetitions the mean stands for the benchmark.
        if ((run.run_type == Run::RT_Iteration && run.iterations > 0) ||
            (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean"))
            mFunctionRuns[run.run_name.function_name] = run;
    }
    ConsoleReporter::ReportRuns(runs);
}

void cRatioReporter::PrintRatio(const char* what, const std::string& slow, const std::string& fast) const
{
    // In one unit: the two runs may print theirs in different ones.
    auto s = mMilliseconds.find(slow);
    auto f = mMilliseconds.find(fast);
    if (s != mMilliseconds.end() && f != mMilliseconds.end() && f->second > 0)
        std::printf("%-52s %8.*f x\n", what, mDecimals, s->second / f->second);
}

void cRatioReporter::PrintAgainstGoal(const char* what, const std::string& run, double goalMilliseconds) const
{
    auto found = mMilliseconds.find(run);
    if (found != mMilliseconds.end())
        std::printf("%-52s %8.*f ms against %.0f ms: %s\n", what, mDecimals, found->second, goalMilliseconds,
                    found->second <= goalMilliseconds ? "met" : "MISSED");
}

const benchmark::BenchmarkReporter::Run* cRatioReporter::Find(const std::string& name) const
{
    auto whole = mRuns.find(name);
    if (whole != mRuns.end())
        return &whole->second;
    auto function = mFunctionRuns.find(name);
    return function != mFunctionRuns.end() ? &function->second : nullptr;
}
