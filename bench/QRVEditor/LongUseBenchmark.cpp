// The editor after a long session, as a person preparing a show has it: started offline, in a
// network namespace of its own, on a virtual display, with a fresh home; at rest on Home for 30 s
// (the anchor); then every mode key, each tab of every screen with the tabs below it, each
// screen's library popup and setup menu with its options popup (UseEveryScreen), back on Home;
// then at rest again, and closed as a window manager closes it. Each figure against its goal and
// its anchor:
//
//   idle         the process's processor time over 30 s after the session, every thread
//                included, against the same over 30 s after the start, in the same run: the goal
//                is at most 0.1 % of a core more; the GUI thread's share is printed beside it
//   resident     the resident set after the session, against 700 MB; the anchor is the resident
//                set after the start
//   close        the window closed to the process ended, against 0.5 s; the teardown's phases
//                the program logs ("Stopped ..." lines) are printed beside it
//
// Each run (some three minutes) starts a program of its own; --benchmark_repetitions=N runs N.
// Run it as root (it makes the namespace), with nothing else of the editor running
// (VANTOR_PROGRAM names another build's program to start instead):
//   build/bench/QRVEditor/LongUseBenchmark --benchmark_counters_tabular=true

#include "bench/QRVEditor/RunningProgram.h"
#include "bench/support/BenchOnce.h"
#include "tests/support/VirtualDisplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr double kGoalIdleAbovePercent = 0.1;
constexpr double kGoalResidentMegabytes = 700;
constexpr double kGoalCloseSeconds = 0.5;
const int kWindowSeconds = BenchSeconds(30);
const int kSettleSeconds = BenchSeconds(15);
constexpr int kAnswerSeconds = 10;

struct sIdle
{
    double mProcessPercent = -1;
    double mGuiThreadPercent = -1;
};

// The process's and its GUI thread's processor time over the window, in % of a core.
sIdle MeasureIdle(qint64 pid)
{
    const long processBefore = ProcessTicks(pid);
    const long guiBefore = MainThreadTicks(pid);
    QElapsedTimer timer;
    timer.start();
    QThread::sleep(kWindowSeconds);
    const long processAfter = ProcessTicks(pid);
    const long guiAfter = MainThreadTicks(pid);
    const double seconds = timer.nsecsElapsed() / 1e9;
    sIdle idle;
    if (processBefore < 0 || processAfter < 0 || guiBefore < 0 || guiAfter < 0)
        return idle;
    const double perTick = 100.0 / double(sysconf(_SC_CLK_TCK)) / seconds;
    idle.mProcessPercent = double(processAfter - processBefore) * perTick;
    idle.mGuiThreadPercent = double(guiAfter - guiBefore) * perTick;
    return idle;
}

const char* Verdict(bool met)
{
    return met ? "met" : "MISSED";
}

class cOwnDisplay
{
public:
    cOwnDisplay()
        : mUp(StartVirtualDisplay())
    {
    }
    ~cOwnDisplay()
    {
        if (mUp)
            StopVirtualDisplay();
    }
    cOwnDisplay(const cOwnDisplay&) = delete;
    cOwnDisplay& operator=(const cOwnDisplay&) = delete;
    bool IsUp() const { return mUp; }

private:
    bool mUp;
};

void BM_LongUse(benchmark::State& state)
{
    for (auto _ : state) {
        cOwnDisplay display;
        if (!display.IsUp()) {
            state.SkipWithError("Xvfb could not start: the benchmark needs it (package xvfb)");
            break;
        }
        QTemporaryDir folder;
        cRunningEditor editor(folder);
        if (!editor.IsBooted()) {
            editor.PrintEnd();
            state.SkipWithError("the program did not boot");
            break;
        }
        LetSettle(kSettleSeconds, false);
        const sIdle atStart = MeasureIdle(editor.Pid());
        const double residentAtStart = ResidentMegabytes(editor.Pid());
        QElapsedTimer session;
        session.start();
        UseEveryScreen();
        const double sessionSeconds = session.nsecsElapsed() / 1e9;
        LetSettle(kSettleSeconds, false);
        const sIdle afterUse = MeasureIdle(editor.Pid());
        const double resident = ResidentMegabytes(editor.Pid());
        if (atStart.mProcessPercent < 0 || afterUse.mProcessPercent < 0 || resident < 0) {
            editor.PrintEnd();
            state.SkipWithError("the program ended while measured");
            break;
        }
        double closeSeconds = 0;
        const eClose close = CloseAsAWindowManagerDoes(editor, kAnswerSeconds, closeSeconds);
        if (close == eClose::NoWindow || close == eClose::Refused) {
            editor.PrintEnd();
            state.SkipWithError("the program's window was not found or does not take a window manager's close");
            break;
        }
        state.SetIterationTime(sessionSeconds);
        const double idleAbove = afterUse.mProcessPercent - atStart.mProcessPercent;
        state.counters["idle_percent"] = afterUse.mProcessPercent;
        state.counters["idle_start_percent"] = atStart.mProcessPercent;
        state.counters["gui_percent"] = afterUse.mGuiThreadPercent;
        state.counters["resident_MB"] = resident;
        state.counters["close_s"] = closeSeconds;
        std::printf("session of every screen: %.0f s\n", sessionSeconds);
        std::printf("idle after it:   %.2f %% of a core (GUI thread %.2f %%) against %.2f %% (GUI thread %.2f %%) "
                    "after the start: %+.2f %%, goal at most %+.1f %%: %s\n",
                    afterUse.mProcessPercent, afterUse.mGuiThreadPercent, atStart.mProcessPercent,
                    atStart.mGuiThreadPercent, idleAbove, kGoalIdleAbovePercent,
                    Verdict(idleAbove <= kGoalIdleAbovePercent));
        std::printf("resident after it: %.0f MB against %.0f MB after the start, goal at most %.0f MB: %s\n", resident,
                    residentAtStart, kGoalResidentMegabytes, Verdict(resident <= kGoalResidentMegabytes));
        if (close == eClose::Unanswered)
            std::printf("close after it: not answered within %d s, goal %.1f s: MISSED\n", kAnswerSeconds,
                        kGoalCloseSeconds);
        else
            std::printf("close after it: %.3f s, goal at most %.1f s: %s\n", closeSeconds, kGoalCloseSeconds,
                        Verdict(closeSeconds <= kGoalCloseSeconds));
        for (const QByteArray& line : editor.Output().split('\n'))
            if (line.startsWith("Stopped"))
                std::printf("    %s\n", line.constData());
        std::fflush(stdout);
    }
}

} // namespace

BENCHMARK(BM_LongUse)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv)
{
    // Offline before anything starts, the display servers included (GoOffline): the program,
    // xdotool and the close all reach the server by the socket only this namespace sees.
    if (!GoOffline())
        return 1;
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
    return result;
}
