// The editor's start and restart against the rack root's own start-up in the same run: what the
// application shell (program entry, launcher, surface side, window and QML) adds to a pass.
//
//   BM_RackRootStartUp          the baseline: the rack side built through its root
//   BM_ProgramStartToBooted     the program, from process start to its second "Booted", offline
//   BM_RestartPasses            one first pass, then ten restarts in the same process: the mean
//                               restart (teardown and start) against the first pass, and the
//                               process's memory after ten restarts against after one
//   BM_ProgramStartToWindowMapped  the program, from process start to its window mapped, offline
//                               on a fresh home; five runs, the median against the 1.0 s goal
//                               (VANTOR_PROGRAM names another build's program to start instead)
//   BM_ProgramResidentAtRest    the program's resident set when its window maps and 30 s later,
//                               against 400 MB
//   BM_VisitEveryScreen         in this process: one pass, then every screen key and every page
//                               a screen state picks, and a channel's processing screen; the
//                               resident set after them against 700 MB

#include "KVNet/QT/MessagingRunTime.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/ApplicationLauncher.h"
#include "QRVEditor/FileLocations.h"
#include "QRVEditor/Graphics/GraphicsGlobals.h"
#include "QRVEditor/Graphics/RenderPath.h"
#include "QRVEditor/ProgramEntry.h"
#include "QRVEditor/RKBoxFileSettings.h"
#include "StageBox/Core/Root/RKBox.h"
#include "tests/StageBox/RackTestApplication.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "bench/QRVEditor/EditorPassBench.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/BenchOnce.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

// The resident set of this process in kB.
long ResidentKilobytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

void BM_RackRootStartUp(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    // The rack the editor builds, where the editor keeps its files.
    QTemporaryDir folder;
    cFileLocations::SetRootDirectory(folder.path());
    cRackTestApplication application;
    application.mSettings = RKBoxFileSettings();
    application.mSettings.mMIDIOverTCPAddress = QStringLiteral("127.0.0.1");
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto root = std::make_unique<cRKBox>(application);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        root->DestroyTCPMIDIServerThread();
        cMessagesPollLocker locker;
        root.reset();
    }
    messaging.Uninitialise();
    cFileLocations::SetRootDirectory(QString());
}

void BM_ProgramStartToBooted(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString home = folder.path() + "/home";
    QDir().mkpath(home + "/.config/Kelvane");
    QDir().mkpath(folder.path() + "/tmp");
    {
        QFile settings(home + "/.config/Kelvane/Orvex Vantor 1.71.ini");
        settings.open(QIODevice::WriteOnly);
        settings.write("[Setup]\nShowInitialSetup=false\n");
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home);
    environment.insert("TMPDIR", folder.path() + "/tmp");
    environment.insert("XDG_RUNTIME_DIR", folder.path() + "/tmp");
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer timer;
        timer.start();
        program.start(QStringLiteral(ORVEX_VANTOR_PROGRAM), QStringList());
        int booted = 0;
        QByteArray output;
        while (booted < 2 && program.state() != QProcess::NotRunning && timer.elapsed() < 60000) {
            program.waitForReadyRead(10);
            output += program.readAll();
            booted = output.count("\nBooted\n") + (output.startsWith("Booted\n") ? 1 : 0);
        }
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (booted < 2) {
            state.SkipWithError("the program did not boot");
            break;
        }
        ::kill(pid_t(program.processId()), SIGTERM);
        program.waitForFinished(30000);
    }
}

// The resident set of another process in kB.
long ResidentKilobytesOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// A fresh home for the program, offline, without the initial setup dialog.
class cFreshHome
{
public:
    cFreshHome()
    {
        const QString home = mFolder.path() + "/home";
        QDir().mkpath(home + "/.config/Kelvane");
        QDir().mkpath(mFolder.path() + "/tmp");
        QFile settings(home + "/.config/Kelvane/Orvex Vantor 1.71.ini");
        settings.open(QIODevice::WriteOnly);
        settings.write("[Setup]\nShowInitialSetup=false\n");
        mEnvironment = QProcessEnvironment::systemEnvironment();
        mEnvironment.insert("HOME", home);
        mEnvironment.insert("TMPDIR", mFolder.path() + "/tmp");
        mEnvironment.insert("XDG_RUNTIME_DIR", mFolder.path() + "/tmp");
    }
    const QProcessEnvironment& Environment() const { return mEnvironment; }

private:
    QTemporaryDir mFolder;
    QProcessEnvironment mEnvironment;
};

// The program the start passes run: the one built beside this benchmark, or another build's named
// in VANTOR_PROGRAM, to measure two builds in one session.
QString ProgramToStart()
{
    const QString other = qEnvironmentVariable("VANTOR_PROGRAM");
    return other.isEmpty() ? QStringLiteral(ORVEX_VANTOR_PROGRAM) : other;
}

// Starts the program and waits for its "Window mapped" line: the elapsed nanoseconds, or -1.
qint64 StartUntilWindowMapped(QProcess& program, const cFreshHome& home)
{
    program.setProcessEnvironment(home.Environment());
    program.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    program.start(ProgramToStart(), QStringList());
    QByteArray output;
    while (program.state() != QProcess::NotRunning && timer.elapsed() < 60000) {
        program.waitForReadyRead(2);
        output += program.readAll();
        if (output.contains("Window mapped in:"))
            return timer.nsecsElapsed();
    }
    return -1;
}

void StopProgram(QProcess& program)
{
    ::kill(pid_t(program.processId()), SIGTERM);
    program.waitForFinished(30000);
}

void BM_ProgramStartToWindowMapped(benchmark::State& state)
{
    for (auto _ : state) {
        cFreshHome home;
        QProcess program;
        const qint64 elapsed = StartUntilWindowMapped(program, home);
        if (elapsed < 0) {
            state.SkipWithError("the program's window did not map");
            break;
        }
        state.SetIterationTime(elapsed / 1e9);
        StopProgram(program);
    }
}

struct sResidentFigures
{
    double mAtMapMB = 0;
    double mAtRestMB = 0;
    double mAfterEveryScreenMB = 0;
};
sResidentFigures gResident;

void BM_ProgramResidentAtRest(benchmark::State& state)
{
    for (auto _ : state) {
        cFreshHome home;
        QProcess program;
        const qint64 elapsed = StartUntilWindowMapped(program, home);
        if (elapsed < 0) {
            state.SkipWithError("the program's window did not map");
            break;
        }
        gResident.mAtMapMB = ResidentKilobytesOf(program.processId()) / 1024.0;
        QElapsedTimer rest;
        rest.start();
        while (rest.elapsed() < 30000 && program.state() != QProcess::NotRunning) {
            program.waitForReadyRead(100);
            program.readAll();
        }
        gResident.mAtRestMB = ResidentKilobytesOf(program.processId()) / 1024.0;
        state.SetIterationTime(elapsed / 1e9);
        state.counters["rss_at_map_MB"] = gResident.mAtMapMB;
        state.counters["rss_30s_later_MB"] = gResident.mAtRestMB;
        StopProgram(program);
    }
}

void BM_VisitEveryScreen(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer visit;
        RunConnectedPass([&](cUserInterfaceDialog& window) {
            visit.start();
            for (int key = TFT_STATE_PROCESSING; key <= TFT_STATE_HOME; ++key) {
                window.SetTFTState(eTFTSwitchStates(key));
                Look(200);
            }
            // Every state that leads to a page: 0 asks for the USB audio page, which this
            // surface has not, and 6 changes no screen.
            for (int screen = SCREEN_STATE_DIMMER; screen <= SCREEN_STATE_LAST; ++screen) {
                if (screen == 6)
                    continue;
                window.SetScreenState(eScreenState(screen));
                Look(200);
            }
            if (cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager())
                if (!channels->GetAllInputChannels().isEmpty()) {
                    window.SetTFTState(TFT_STATE_PROCESSING);
                    window.ChangeChannel(channels->GetAllInputChannels().first());
                    Look(500);
                }
            gResident.mAfterEveryScreenMB = ResidentKilobytes() / 1024.0;
        });
        state.SetIterationTime(visit.nsecsElapsed() / 1e9);
        state.counters["rss_after_every_screen_MB"] = gResident.mAfterEveryScreenMB;
    }
}

void PrintAgainstGoal(const char* what, double value, const char* unit, double goal)
{
    if (value > 0)
        std::printf("%-52s %8.1f %s against %.0f %s: %s\n", what, value, unit, goal, unit,
                    value <= goal ? "met" : "MISSED");
}

void BM_RestartPasses(benchmark::State& state)
{
    constexpr int kRestarts = 10;
    for (auto _ : state) {
        QTemporaryDir folder;
        PrepareOfflinePass(folder.path());
        qint64 firstPassNs = 0;
        qint64 restartNs = 0;
        long afterOne = 0;
        long afterEleven = 0;
        int passes = 0;
        QElapsedTimer pass;
        pass.start();
        cApplicationLauncher launcher;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            cApplication* application = cApplication::Get();
            if (application == nullptr || application->GetTouchscreenApplicationState() != TSAS_CONNECTED_OK
                || launcher.GetPassCount() == passes)
                return;
            passes = launcher.GetPassCount();
            const qint64 elapsed = pass.nsecsElapsed();
            if (passes == 1) {
                firstPassNs = elapsed;
            } else {
                restartNs += elapsed;
            }
            if (passes == 2)
                afterOne = ResidentKilobytes();
            if (passes == kRestarts + 1) {
                afterEleven = ResidentKilobytes();
                QCoreApplication::quit();
                return;
            }
            pass.restart();
            cApplicationLauncher::RequestApplicationRestart();
        });
        poll.start(1);
        launcher.exec(QCoreApplication::instance());
        UnInitGraphicsGlobals();
        cQMLEngineManager::Instance()->Cleanup();
        state.SetIterationTime((firstPassNs + restartNs) / 1e9);
        state.counters["first_pass_ms"] = firstPassNs / 1e6;
        state.counters["restart_pass_ms"] = restartNs / 1e6 / kRestarts;
        state.counters["restart_to_first"] = firstPassNs > 0 ? double(restartNs) / kRestarts / double(firstPassNs) : 0;
        state.counters["rss_after_1_restart_kB"] = double(afterOne);
        state.counters["rss_after_10_restarts_kB"] = double(afterEleven);
        state.counters["rss_growth_percent"] = afterOne > 0 ? 100.0 * double(afterEleven - afterOne) / double(afterOne) : 0;
        cFileLocations::SetRootDirectory(QString());
    }
}

} // namespace

BENCHMARK(BM_RackRootStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(10));
BENCHMARK(BM_ProgramStartToBooted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(5));
BENCHMARK(BM_RestartPasses)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ProgramStartToWindowMapped)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(int(BenchIterations(5)))
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ProgramResidentAtRest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_VisitEveryScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    return RunEditorBenchmarks(argc, argv, [] {
        // The passes run in this process draw with the scene graph the program would choose on
        // this display: on a software rasteriser, OpenGL's contexts, buffers and shaders of every
        // view would be counted in a resident set the program never has.
        RenderPath::Apply();
        cRatioReporter reporter(2);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.PrintAgainstGoal("start to window mapped, median of five",
                                  "BM_ProgramStartToWindowMapped/iterations:1/repeats:5/manual_time_median", 1000);
        PrintAgainstGoal("resident set when the window maps", gResident.mAtMapMB, "MB", 400);
        PrintAgainstGoal("resident set 30 s later", gResident.mAtRestMB, "MB", 400);
        PrintAgainstGoal("resident set after every screen", gResident.mAfterEveryScreenMB, "MB", 700);
    });
}
