// The window closed as a person closes it, through the window manager's close (the
// WM_DELETE_WINDOW message a window's close button sends), to the program's process ended once
// what it keeps is written. The program runs offline, in a network namespace of its own, on a virtual
// display, with a fresh home. Five closes each, the median and the worst against 0.5 s:
//
//   BM_CloseOnHome              closed on Home, once its first frames have been drawn
//   BM_CloseAfterEveryScreen    closed after each mode key of the window was pressed once
//
// The teardown's phases the program logs ("Stopped ..." lines) are printed beside each close.
// Run it as root (it makes the namespace), with nothing else of the editor running
// (VANTOR_PROGRAM names another build's program to start instead):
//   build/bench/QRVEditor/CloseBenchmark

#include "bench/QRVEditor/RunningProgram.h"
#include "bench/support/BenchOnce.h"
#include "tests/support/VirtualDisplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kGoalSeconds = 0.5;
const int kCloses = int(BenchIterations(5));
const int kSettleSeconds = BenchSeconds(8);
// A close the program has not ended on by then is not answered: the program is ended with SIGTERM.
constexpr int kAnswerSeconds = 10;

std::vector<double> gOnHome;
std::vector<double> gAfterEveryScreen;
int gUnanswered = 0;

// The teardown's phases the program wrote after the close.
void PrintPhases(const QByteArray& output)
{
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith("Stopped"))
            std::printf("    %s\n", line.constData());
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

void MeasureClose(benchmark::State& state, bool visitEveryScreen, std::vector<double>& closes)
{
    for (auto _ : state) {
        // A display of its own for each close: a program ended by SIGTERM after a close it did not
        // answer left the next program on the same server without its connection.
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
        LetSettle(kSettleSeconds, visitEveryScreen);
        double seconds = 0;
        const eClose close = CloseAsAWindowManagerDoes(editor, kAnswerSeconds, seconds);
        if (close == eClose::NoWindow) {
            editor.PrintEnd();
            state.SkipWithError("the program's window was not found");
            break;
        }
        if (close == eClose::Refused) {
            state.SkipWithError("the window found does not take a window manager's close");
            break;
        }
        if (close == eClose::Unanswered) {
            // Counted at what it took, as the person who closed it waited: the worst shows it.
            std::printf("%s: the close was not answered within %d s\n", visitEveryScreen ? "after every screen" : "on Home",
                        kAnswerSeconds);
            ++gUnanswered;
        } else if (editor.Process().exitStatus() != QProcess::NormalExit || editor.Process().exitCode() != 0) {
            editor.PrintEnd();
            state.SkipWithError("the program did not end cleanly after the close");
            break;
        } else {
            std::printf("%s: closed in %.3f s\n", visitEveryScreen ? "after every screen" : "on Home", seconds);
        }
        state.SetIterationTime(seconds);
        closes.push_back(seconds);
        PrintPhases(editor.Output());
        std::fflush(stdout);
    }
}

void BM_CloseOnHome(benchmark::State& state)
{
    MeasureClose(state, false, gOnHome);
}

void BM_CloseAfterEveryScreen(benchmark::State& state)
{
    MeasureClose(state, true, gAfterEveryScreen);
}

void PrintAgainstGoal(const char* what, std::vector<double> closes)
{
    if (closes.empty())
        return;
    std::sort(closes.begin(), closes.end());
    const double median = closes[closes.size() / 2];
    const double worst = closes.back();
    std::printf("%-28s median %.3f s, worst %.3f s of %zu against %.1f s: %s\n", what, median, worst, closes.size(),
                kGoalSeconds, worst <= kGoalSeconds ? "met" : "MISSED");
}

} // namespace

BENCHMARK(BM_CloseOnHome)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kCloses);
BENCHMARK(BM_CloseAfterEveryScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kCloses);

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
            PrintAgainstGoal("closed on Home", gOnHome);
            PrintAgainstGoal("closed after every screen", gAfterEveryScreen);
            if (gUnanswered > 0)
                std::printf("%d close(s) not answered within %d s\n", gUnanswered, kAnswerSeconds);
        }
    }
    return result;
}
