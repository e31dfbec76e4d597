#include "bench/QRVEditor/EditorPassBench.h"

#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/ApplicationLauncher.h"
#include "QRVEditor/FileLocations.h"
#include "QRVEditor/Graphics/GraphicsGlobals.h"
#include "QRVEditor/ProgramEntry.h"
#include "tests/support/VirtualDisplay.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>

void PrepareOfflinePass(const QString& folder)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder + "/settings");
    cFileLocations::SetRootDirectory(folder + "/home");
    QSettings().setValue("Setup/ShowInitialSetup", false);
    gApplicationStartTime = QDateTime::currentMSecsSinceEpoch();
    InitGraphicsGlobals();
}

bool RunConnectedPass(const std::function<void(cUserInterfaceDialog&)>& step)
{
    QTemporaryDir folder;
    PrepareOfflinePass(folder.path());
    bool connected = false;
    // Kept until the graphics and the QML engine below have been let go.
    cApplicationLauncher launcher;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        cApplication* application = cApplication::Get();
        if (connected || application == nullptr || application->GetTouchscreenApplicationState() != TSAS_CONNECTED_OK ||
            application->GetUserInterfaceDialog() == nullptr)
            return;
        connected = true;
        poll.stop();
        step(*application->GetUserInterfaceDialog());
        QCoreApplication::quit();
    });
    poll.start(10);
    launcher.exec(QCoreApplication::instance());
    UnInitGraphicsGlobals();
    cQMLEngineManager::Instance()->Cleanup();
    cFileLocations::SetRootDirectory(QString());
    return connected;
}

void Look(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

int RunEditorBenchmarks(int argc, char** argv, const std::function<void()>& run)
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
            run();
            benchmark::Shutdown();
        }
        Clearup();
    }
    StopVirtualDisplay();
    return result;
}
