// The editor at rest, as a person starts it: offline, in a network namespace of its own, on a
// virtual display, with a fresh home. Counts the process's processor time, every thread
// included, over 30 s, against the goal of 0.5 % of one core and against its anchor: at most
// 0.35 % of a core above what the tick's wake-ups alone cost this machine over the same 30 s,
// measured beside the editor.
//
//   BM_TickWakeUpsAlone        the anchor: two bare threads that wake as the editor's tick
//                              does, one to a 20 ms deadline, the other woken by it, with no
//                              work; what this machine charges for the wake-ups alone
//   BM_IdleOnHome              right after the start, on Home
//   BM_IdleAfterEveryScreen    after each mode key of the window was pressed once, back on Home
//
// Run it as root (it makes the namespace), with nothing else of the editor running
// (VANTOR_PROGRAM names another build's program to start instead):
//   build/bench/QRVEditor/IdleBenchmark --benchmark_counters_tabular=true

#include "bench/QRVEditor/RunningProgram.h"
#include "bench/support/BenchOnce.h"
#include "tests/support/VirtualDisplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr double kGoalPercent = 0.5;
// What the editor may cost at rest beyond the wake-ups of the tick, which its ticking objects
// keep however little they find to do.
constexpr double kAboveAnchorGoalPercent = 0.35;
const int kWindowSeconds = BenchSeconds(30);
const int kSettleSeconds = BenchSeconds(15);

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

// Processor time of the whole process so far, every thread included, in seconds; -1 once it has
// ended. Read from its processor-time clock, to the nanosecond: the clock ticks of /proc count
// 10 ms steps, a third of the 0.35 % above the anchor over the window.
double ProcessSeconds(qint64 pid)
{
    const long ticks = ProcessTicks(pid);
    if (ticks < 0)
        return -1;
    clockid_t clock;
    timespec time{};
    if (clock_getcpuclockid(pid_t(pid), &clock) != 0 || clock_gettime(clock, &time) != 0)
        return double(ticks) / double(sysconf(_SC_CLK_TCK));
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

// Processor time of a thread so far, in seconds.
double ThreadSeconds(pthread_t thread)
{
    clockid_t clock;
    timespec time{};
    if (pthread_getcpuclockid(thread, &clock) != 0 || clock_gettime(clock, &time) != 0)
        return 0;
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

// The editor's tick without its work: a stepping thread that sleeps to 20 ms deadlines and
// wakes a delivering thread, which sleeps on a condition without time limit, as the action
// tick wakes the syscall thread. Both threads' processor time over the window.
double MeasureTickWakeUps(double& seconds)
{
    std::mutex stepMutex;
    std::condition_variable stepWait;
    std::mutex deliveryMutex;
    std::condition_variable deliveryWait;
    bool stopping = false;
    bool posted = false;
    std::thread delivery([&] {
        std::unique_lock<std::mutex> locker(deliveryMutex);
        while (!stopping) {
            deliveryWait.wait(locker, [&] { return posted || stopping; });
            posted = false;
        }
    });
    std::thread stepping([&] {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
        std::unique_lock<std::mutex> locker(stepMutex);
        while (!stepWait.wait_until(locker, deadline, [&] { return stopping; })) {
            {
                std::lock_guard<std::mutex> posting(deliveryMutex);
                posted = true;
                deliveryWait.notify_one();
            }
            deadline += std::chrono::milliseconds(20);
        }
    });
    QThread::msleep(200);
    const double before = ThreadSeconds(stepping.native_handle()) + ThreadSeconds(delivery.native_handle());
    QElapsedTimer timer;
    timer.start();
    QThread::sleep(kWindowSeconds);
    const double after = ThreadSeconds(stepping.native_handle()) + ThreadSeconds(delivery.native_handle());
    seconds = timer.nsecsElapsed() / 1e9;
    {
        std::lock_guard<std::mutex> locker(stepMutex);
        std::lock_guard<std::mutex> posting(deliveryMutex);
        stopping = true;
    }
    stepWait.notify_all();
    deliveryWait.notify_all();
    stepping.join();
    delivery.join();
    return 100.0 * (after - before) / seconds;
}

void BM_TickWakeUpsAlone(benchmark::State& state)
{
    for (auto _ : state) {
        double seconds = 0;
        const double percent = MeasureTickWakeUps(seconds);
        state.SetIterationTime(seconds);
        state.counters["core_percent"] = percent;
        state.counters["goal_percent"] = kGoalPercent;
        std::printf("the tick's two wake-ups alone, no work: %.2f %% of a core over %.0f s (goal %.1f %%)\n",
                    percent, seconds, kGoalPercent);
    }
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
        // The anchor over the same window, beside the editor: what the machine charges the wake-ups
        // then, however busy its other cores are. Its threads start 200 ms before their window.
        double anchor = 0;
        std::thread anchorRun([&anchor] {
            double anchorSeconds = 0;
            anchor = MeasureTickWakeUps(anchorSeconds);
        });
        QThread::msleep(200);
        const double before = ProcessSeconds(editor.Pid());
        QElapsedTimer timer;
        timer.start();
        QThread::sleep(kWindowSeconds);
        const double after = ProcessSeconds(editor.Pid());
        const double seconds = timer.nsecsElapsed() / 1e9;
        anchorRun.join();
        const double anchorGoal = anchor + kAboveAnchorGoalPercent;
        state.SetIterationTime(seconds);
        if (before < 0 || after < 0) {
            editor.PrintEnd();
            state.SkipWithError("the program ended while measured");
            break;
        }
        const double percent = 100.0 * (after - before) / seconds;
        state.counters["core_percent"] = percent;
        state.counters["goal_percent"] = kGoalPercent;
        state.counters["anchor_percent"] = anchor;
        state.counters["anchor_goal_percent"] = anchorGoal;
        std::printf("%s: %.2f %% of a core over %.0f s (goal %.1f %%; %.2f %% above the anchor's %.2f %% beside "
                    "it, goal anchor + %.2f %% = %.2f %%: %s)\n",
                    visitEveryScreen ? "after every screen" : "on Home", percent, seconds, kGoalPercent,
                    percent - anchor, anchor, kAboveAnchorGoalPercent, anchorGoal,
                    percent <= anchorGoal ? "met" : "missed");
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

BENCHMARK(BM_TickWakeUpsAlone)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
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
