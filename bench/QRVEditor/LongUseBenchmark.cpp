// The editor after a long session, as a person preparing a show has it: started offline, in a
// network namespace of its own, on a virtual display, with a fresh home; at rest on Home for 30 s
// (the anchor); then every mode key, each tab of every screen with the tabs below it, each
// screen's library popup and setup menu with its options popup (UseEveryScreen: a walk), back on
// Home; then at rest again; then seven walks more, at rest after the second, fourth and eighth;
// and closed as a window manager closes it. Each figure against its goal and its anchor:
//
//   idle         the process's processor time over 30 s after the first walk, every thread
//                included, against the same over 30 s after the start, in the same run: the goal
//                is at most 0.1 % of a core more; the GUI thread's share is printed beside it
//   resident     the resident set at rest after the first walk, against 700 MB; the anchor is
//                the resident set after the start
//   resident after 2, 4 and 8 walks
//                each against 700 MB, and the eighth within 5 % of the second: what a walk
//                makes, the next walk finds made, or makes again in the same memory
//   close        after the eighth walk, the window closed to the process ended, against 0.5 s;
//                the teardown's phases the program logs ("Stopped ..." lines) are printed beside it
//
// BM_Evening, in a program of its own: a person's evening, a walk, a show recall that changes the
// FX sends and twenty scene recalls (EveningSteps), two walks more; then the resident set at
// rest, against 700 MB.
//
// A run of BM_LongUse takes some twenty minutes, one of BM_Evening some ten; --benchmark_filter
// picks one. Run it as root (it makes the namespace), with nothing else of the editor running
// (VANTOR_PROGRAM names another build's program to start instead):
//   build/bench/QRVEditor/LongUseBenchmark --benchmark_counters_tabular=true

#include "bench/QRVEditor/EveningSteps.h"
#include "bench/QRVEditor/RunningProgram.h"
#include "bench/support/BenchOnce.h"
#include "tests/support/VirtualDisplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

constexpr double kGoalIdleAbovePercent = 0.1;
constexpr double kGoalResidentMegabytes = 700;
constexpr double kGoalGrowthPercent = 5;
constexpr int kWalks = 8;
// The shortest form walks twice and recalls a scene once: each step still runs, in seconds.
const int kWalksMade = BenchRunsOnce() ? 2 : kWalks;
const int kSceneRecalls = int(BenchIterations(20));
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

// The resident set once the editor has rested as long as before the first walk's reading: its
// idle sweeps have let a hidden form's pictures go by then.
double RestedResident(qint64 pid)
{
    QThread::sleep(kSettleSeconds + kWindowSeconds);
    return ResidentMegabytes(pid);
}

void PrintResident(const char* after, double resident)
{
    std::printf("resident at rest after %s: %.0f MB, goal at most %.0f MB: %s\n", after, resident,
                kGoalResidentMegabytes, Verdict(resident <= kGoalResidentMegabytes));
}

// The program on a virtual display of its own, started with a fresh home, booted and settled:
// Start gives the state the reason and false when either does not start.
class cSession
{
public:
    bool Start(benchmark::State& state)
    {
        if (!mDisplay.IsUp()) {
            state.SkipWithError("Xvfb could not start: the benchmark needs it (package xvfb)");
            return false;
        }
        mEditor = std::make_unique<cRunningEditor>(mFolder);
        if (!mEditor->IsBooted()) {
            mEditor->PrintEnd();
            state.SkipWithError("the program did not boot");
            return false;
        }
        LetSettle(kSettleSeconds, false);
        return true;
    }
    cRunningEditor& Editor() { return *mEditor; }

private:
    cOwnDisplay mDisplay;
    QTemporaryDir mFolder;
    std::unique_ptr<cRunningEditor> mEditor;
};

void BM_LongUse(benchmark::State& state)
{
    for (auto _ : state) {
        cSession session;
        if (!session.Start(state))
            break;
        cRunningEditor& editor = session.Editor();
        const sIdle atStart = MeasureIdle(editor.Pid());
        const double residentAtStart = ResidentMegabytes(editor.Pid());
        QElapsedTimer walk;
        walk.start();
        UseEveryScreen();
        const double sessionSeconds = walk.nsecsElapsed() / 1e9;
        LetSettle(kSettleSeconds, false);
        const sIdle afterUse = MeasureIdle(editor.Pid());
        const double resident = ResidentMegabytes(editor.Pid());
        double restedAfter[kWalks + 1] = {};
        restedAfter[1] = resident;
        for (int walk = 2; walk <= kWalksMade; ++walk) {
            UseEveryScreen();
            if (walk == 2 || walk == 4 || walk == kWalks)
                restedAfter[walk] = RestedResident(editor.Pid());
        }
        if (atStart.mProcessPercent < 0 || afterUse.mProcessPercent < 0 || resident < 0 || restedAfter[2] < 0
            || restedAfter[4] < 0 || restedAfter[kWalks] < 0) {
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
        state.counters["resident_2_MB"] = restedAfter[2];
        state.counters["resident_4_MB"] = restedAfter[4];
        state.counters["resident_8_MB"] = restedAfter[kWalks];
        state.counters["close_s"] = closeSeconds;
        std::printf("a walk of every screen: %.0f s\n", sessionSeconds);
        std::printf("idle after 1 walk: %.2f %% of a core (GUI thread %.2f %%) against %.2f %% (GUI thread %.2f %%) "
                    "after the start: %+.2f %%, goal at most %+.1f %%: %s\n",
                    afterUse.mProcessPercent, afterUse.mGuiThreadPercent, atStart.mProcessPercent,
                    atStart.mGuiThreadPercent, idleAbove, kGoalIdleAbovePercent,
                    Verdict(idleAbove <= kGoalIdleAbovePercent));
        std::printf("resident at rest after 1 walk: %.0f MB against %.0f MB after the start, goal at most %.0f MB: "
                    "%s\n",
                    resident, residentAtStart, kGoalResidentMegabytes, Verdict(resident <= kGoalResidentMegabytes));
        PrintResident("2 walks", restedAfter[2]);
        PrintResident("4 walks", restedAfter[4]);
        PrintResident("8 walks", restedAfter[kWalks]);
        const double growth = (restedAfter[kWalks] / restedAfter[2] - 1) * 100;
        std::printf("8 walks against 2: %+.1f %%, goal at most %+.0f %%: %s\n", growth, kGoalGrowthPercent,
                    Verdict(growth <= kGoalGrowthPercent));
        if (close == eClose::Unanswered)
            std::printf("close after 8 walks: not answered within %d s, goal %.1f s: MISSED\n", kAnswerSeconds,
                        kGoalCloseSeconds);
        else
            std::printf("close after 8 walks: %.3f s, goal at most %.1f s: %s\n", closeSeconds, kGoalCloseSeconds,
                        Verdict(closeSeconds <= kGoalCloseSeconds));
        for (const QByteArray& line : editor.Output().split('\n'))
            if (line.startsWith("Stopped"))
                std::printf("    %s\n", line.constData());
        std::fflush(stdout);
    }
}

void BM_Evening(benchmark::State& state)
{
    for (auto _ : state) {
        cSession session;
        if (!session.Start(state))
            break;
        cRunningEditor& editor = session.Editor();
        const double residentAtStart = ResidentMegabytes(editor.Pid());
        QElapsedTimer evening;
        evening.start();
        UseEveryScreen();
        if (!RecallAShowThatChangesTheFXSends(editor) || !RecallScenes(editor, kSceneRecalls)) {
            editor.PrintEnd();
            state.SkipWithError("the evening's recalls did not happen");
            break;
        }
        UseEveryScreen();
        UseEveryScreen();
        const double eveningSeconds = evening.nsecsElapsed() / 1e9;
        const double resident = RestedResident(editor.Pid());
        if (resident < 0) {
            editor.PrintEnd();
            state.SkipWithError("the program ended while measured");
            break;
        }
        state.SetIterationTime(eveningSeconds);
        state.counters["resident_MB"] = resident;
        std::printf("the evening: %.0f s, from %.0f MB after the start\n", eveningSeconds, residentAtStart);
        PrintResident("the evening", resident);
        std::fflush(stdout);
    }
}

} // namespace

BENCHMARK(BM_LongUse)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_Evening)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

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
