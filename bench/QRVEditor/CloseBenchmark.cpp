// The window closed as a person closes it, through the window manager's close (the
// WM_DELETE_WINDOW message a window's close button sends), to the program's process ended after
// its whole teardown. The program runs offline, in a network namespace of its own, on a virtual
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
#include "tests/support/VirtualDisplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr double kGoalSeconds = 0.5;
constexpr int kCloses = 5;
constexpr int kSettleSeconds = 8;
// A close the program has not ended on by then is not answered: the program is ended with SIGTERM.
constexpr int kAnswerSeconds = 10;

std::vector<double> gOnHome;
std::vector<double> gAfterEveryScreen;
int gUnanswered = 0;

// The program's visible main window, titled with the program's name and version (the touch
// screen's window has the name alone), or 0. A window mapped
// a moment ago may not carry its process's id yet: looked for again for some seconds.
xcb_window_t MainWindowOf(qint64 pid)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        QProcess search;
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"),
                                                 QStringLiteral("^Orvex Vantor [0-9.]+$")});
        search.waitForFinished(10000);
        const QByteArray found = search.readAllStandardOutput().trimmed();
        if (!found.isEmpty())
            return xcb_window_t(found.split('\n').first().toULong());
        QThread::msleep(200);
    }
    return 0;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// Whether the window is one a window manager would send its close to: it carries the program's
// process id and lists WM_DELETE_WINDOW among the protocols it takes part in.
bool TakesTheClose(xcb_connection_t* connection, xcb_window_t window, qint64 pid)
{
    const auto property = [connection, window](xcb_atom_t name, xcb_atom_t type) {
        return xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 32), nullptr);
    };
    xcb_get_property_reply_t* protocols = property(Atom(connection, "WM_PROTOCOLS"), XCB_ATOM_ATOM);
    xcb_get_property_reply_t* process = property(Atom(connection, "_NET_WM_PID"), XCB_ATOM_CARDINAL);
    bool deletable = false;
    if (protocols != nullptr && protocols->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(protocols));
        const int count = xcb_get_property_value_length(protocols) / int(sizeof(xcb_atom_t));
        deletable = std::find(atoms, atoms + count, Atom(connection, "WM_DELETE_WINDOW")) != atoms + count;
    }
    const bool ours = process != nullptr && process->format == 32 && xcb_get_property_value_length(process) == 4
                      && *static_cast<const uint32_t*>(xcb_get_property_value(process)) == uint32_t(pid);
    free(protocols);
    free(process);
    return deletable && ours;
}

// What a window manager sends when the window's close button is pressed, to the client that made
// the window. False when the window does not take it or the server refused it.
bool SendClose(xcb_window_t window, qint64 pid)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0 || !TakesTheClose(connection, window, pid)) {
        xcb_disconnect(connection);
        return false;
    }
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_generic_error_t* error = xcb_request_check(
        connection,
        xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message)));
    const bool sent = error == nullptr;
    free(error);
    xcb_disconnect(connection);
    return sent;
}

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
        const xcb_window_t window = MainWindowOf(editor.Pid());
        if (window == 0) {
            editor.PrintEnd();
            state.SkipWithError("the program's window was not found");
            break;
        }
        QElapsedTimer timer;
        timer.start();
        if (!SendClose(window, editor.Pid())) {
            state.SkipWithError("the window found does not take a window manager's close");
            break;
        }
        const bool ended = editor.Process().waitForFinished(kAnswerSeconds * 1000);
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (!ended) {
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
