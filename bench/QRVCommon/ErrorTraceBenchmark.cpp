// An error trace, printed and logged to the running file logger, with and without the per-site
// rate limiter in one run:
// - limiting off: the baseline;
// - limiting on, the site under its limit (every trace logged): target within 1.2 times the
//   baseline;
// - limiting on, the site over its limit (printed, kept out of the log): no heap allocation per
//   trace. The "allocations" counter counts the whole process, logger thread included, per trace.
// Standard output goes to /dev/null while a benchmark runs. Most of a logged trace's time is the
// logger's (time stamp, record, queue), so the machine's load shows as much as the limiter does:
// compare medians of interleaved repetitions.
//
//   build/bench/QRVCommon/QRVCommonBenchmarks --benchmark_enable_random_interleaving=true
//     --benchmark_filter='^(BM_ErrorTraceUnlimited|BM_ErrorTraceUnderTheLimit|BM_ErrorTraceSuppressed)(/|$)'

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/TraceRateLimiter.h"
#include "QRVCommon/EventLog/EventLoggerController.h"
#include "QRVCommon/EventLog/FileEventLogger.h"
#include "bench/support/BenchMain.h"
#include "tests/support/AllocationCounter.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <memory>

namespace {

// The logger as the program runs it, and standard output sent to /dev/null for the benchmark's
// lifetime, so the terminal's speed is not measured.
struct sTracingProcess
{
    sTracingProcess()
    {
        std::fflush(stdout);
        mSavedStdout = ::dup(STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
        mLogger = new cFileEventLogger(QDir(mFolder.path()), "VantorEventLog.log", QDir(mFolder.path() + "/Export"));
        mController.reset(cEventLoggerController::InitEventLogger(mLogger));
        ErrorTraceRateLimiter().Reset();
    }
    ~sTracingProcess()
    {
        mController.reset();
        std::fflush(stdout);
        ::dup2(mSavedStdout, STDOUT_FILENO);
        ::close(mSavedStdout);
        ErrorTraceRateLimiter().SetLinesPerSecond(cTraceRateLimiter::kDefaultLinesPerSecond);
    }
    int mSavedStdout = -1;
    QTemporaryDir mFolder;
    cFileEventLogger* mLogger = nullptr;
    std::unique_ptr<cEventLoggerController> mController;
};

void TraceWithLimit(benchmark::State& state, int linesPerSecond)
{
    sTracingProcess process;
    ErrorTraceRateLimiter().SetLinesPerSecond(linesPerSecond);
    int connectionId = 0;
    cAllocationCounter::Start();
    for (auto _ : state)
        DebugErrTrace(TRACE_HERE, "Link refused: ConnectionId %d holds %d links", ++connectionId & 0xFF, 64);
    cAllocationCounter::Stop();
    state.counters["allocations"] = benchmark::Counter(double(cAllocationCounter::Count()), benchmark::Counter::kAvgIterations);
}

void BM_ErrorTraceUnlimited(benchmark::State& state)
{
    TraceWithLimit(state, 0);
}
BENCHMARK(BM_ErrorTraceUnlimited)->Setup(LeaveBenchEnvironment)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ErrorTraceUnderTheLimit(benchmark::State& state)
{
    TraceWithLimit(state, INT_MAX);
}
BENCHMARK(BM_ErrorTraceUnderTheLimit)->Setup(LeaveBenchEnvironment)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ErrorTraceSuppressed(benchmark::State& state)
{
    TraceWithLimit(state, cTraceRateLimiter::kDefaultLinesPerSecond);
}
BENCHMARK(BM_ErrorTraceSuppressed)->Setup(LeaveBenchEnvironment)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
