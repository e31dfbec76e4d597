// The editor at rest, as a person starts it: offline, in a network namespace of its own, on a
// virtual display, with a fresh home. Counts the process's processor time, every thread
// included, over 30 s, against the goal of 0.5 % of one core.
//
//   BM_IdleOnHome              right after the start, on Home
//   BM_IdleAfterEveryScreen    after each mode key of the window was pressed once, back on Home
//
// Run it as root (it makes the namespace), with nothing else of the editor running
// (VANTOR_PROGRAM names another build's program to start instead):
//   build/bench/QRVEditor/IdleBenchmark --benchmark_counters_tabular=true

#include "bench/QRVEditor/RunningProgram.h"
#include "tests/support/VirtualDisplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr double kGoalPercent = 0.5;
constexpr int kWindowSeconds = 30;
constexpr int kSettleSeconds = 15;

// utime + stime of the whole process, in clock ticks; -1 once it has ended.
long ProcessTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command's closing parenthesis, which may hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // An ended program not yet reaped keeps its last ticks: it counts as gone.
    if (fields.size() <= 12 || fields[0] == "Z")
        return -1;
    return fields[11].toLong() + fields[12].toLong();
}

void MeasureIdle(benchmark::State& state, bool visitEveryScreen)
{
    for (auto _ : state) {
        QTemporaryDir folder;
        cRunningEditor editor(folder);
        if (!editor.IsBooted()) {
            editor.PrintEnd();
            state.SkipWithError("the program did not boot");
            break;
        }
        LetSettle(kSettleSeconds, visitEveryScreen);
        const long before = ProcessTicks(editor.Pid());
        QElapsedTimer timer;
        timer.start();
        QThread::sleep(kWindowSeconds);
        const long after = ProcessTicks(editor.Pid());
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        if (before < 0 || after < 0) {
            editor.PrintEnd();
            state.SkipWithError("the program ended while measured");
            break;
        }
        const double percent = 100.0 * double(after - before) / double(sysconf(_SC_CLK_TCK)) / seconds;
        state.counters["core_percent"] = percent;
        state.counters["goal_percent"] = kGoalPercent;
        std::printf("%s: %.2f %% of a core over %.0f s (goal %.1f %%)\n",
                    visitEveryScreen ? "after every screen" : "on Home", percent, seconds, kGoalPercent);
    }
}

void BM_IdleOnHome(benchmark::State& state)
{
    MeasureIdle(state, false);
}

void BM_IdleAfterEveryScreen(benchmark::State& state)
{
    MeasureIdle(state, true);
}

} // namespace

BENCHMARK(BM_IdleOnHome)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_IdleAfterEveryScreen)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv)
{
    if (!GoOffline())
        return 1;
    if (!StartVirtualDisplay()) {
        std::fprintf(stderr, "Xvfb could not start: the benchmark needs it (package xvfb)\n");
        return 1;
    }
    int result = 0;
    {
        QCoreApplication application(argc, argv);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
            result = 1;
        } else {
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
        }
    }
    StopVirtualDisplay();
    return result;
}
