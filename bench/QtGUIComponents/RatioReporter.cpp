#include "bench/QtGUIComponents/RatioReporter.h"

#include <cstdio>

void cRatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        mMilliseconds[run.benchmark_name()] =
            run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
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
