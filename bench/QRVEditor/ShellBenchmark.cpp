// The editor's start and restart against the rack root's own start-up in the same run: what the
// application shell (program entry, launcher, surface side, window and QML) adds to a pass.
//
//   BM_RackRootStartUp          the baseline: the rack side built through its root
//   BM_ProgramStartToBooted     the program, from process start to its second "Booted", offline
//   BM_RestartPasses            one first pass, then ten restarts in the same process: the mean
//                               restart (teardown and start) against the first pass, and the
//                               process's memory after ten restarts against after one
//
// The window needs OpenGL: the program runs on a virtual display of its own.

#include "KVNet/QT/MessagingRunTime.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/ApplicationLauncher.h"
#include "QRVEditor/FileLocations.h"
#include "QRVEditor/Graphics/GraphicsGlobals.h"
#include "QRVEditor/ProgramEntry.h"
#include "QRVEditor/RKBoxFileSettings.h"
#include "StageBox/Root/RKBox.h"
#include "bench/support/BenchMessaging.h"
#include "tests/support/VirtualDisplay.h"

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
    sRKBoxSettings settings = RKBoxFileSettings();
    settings.mMIDIOverTCPAddress = QStringLiteral("127.0.0.1");
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto root = std::make_unique<cRKBox>(settings);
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

void BM_RestartPasses(benchmark::State& state)
{
    constexpr int kRestarts = 10;
    for (auto _ : state) {
        QTemporaryDir folder;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path() + "/settings");
        cFileLocations::SetRootDirectory(folder.path() + "/home");
        QSettings().setValue("Setup/ShowInitialSetup", false);
        gApplicationStartTime = QDateTime::currentMSecsSinceEpoch();
        InitGraphicsGlobals();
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

BENCHMARK(BM_RackRootStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ProgramStartToBooted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RestartPasses)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    if (!StartVirtualDisplay()) {
        std::fprintf(stderr, "Xvfb could not start: the benchmark needs it (package xvfb)\n");
        return 1;
    }
    int result = 0;
    {
        QApplication application(argc, argv);
        QCoreApplication::setOrganizationName("Kelvane");
        QCoreApplication::setApplicationName(ProgramApplicationName());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        RegisterMetaTypes();
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
            result = 1;
        } else {
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
        }
        Clearup();
    }
    StopVirtualDisplay();
    return result;
}
