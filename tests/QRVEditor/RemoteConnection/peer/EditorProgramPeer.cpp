// The editor program as a unit of its own for the tests that connect it to a live unit in
// another network namespace: the launcher's passes with the application object, both sides of
// the console and the connection services over them, as the program runs them offline, on a
// virtual display of its own and with its settings and files in a folder of its own.
//
//   EditorProgramPeer <address> <type>   connects to that address once the first pass is up,
//                                        with that connection type (0 rack alone, 1 surface and
//                                        rack, 2 a typed address)
//   EditorProgramPeer --offline [<rack>] stays on its own offline system, that rack model's
//                                        (a unit type) or the default one
//
// It prints "READY" once the pass is up and the connection is asked for, then what the
// connection manager goes through (see ConnectionStatePrinter.h), the levels its input mixer
// probe receives (see InputMixerProbe.h), whose commands it reads from standard input, and what
// its touch screen shows (see TouchScreenWatcher.h). "CONNECT <address> <type> [push]" asks for
// another connection, pulling the live settings or pushing the editor's, "DISCONNECT" ends the one
// that is up, "RECONFIGURE yes|no" answers the question to reconfigure; each prints "ASKED
// <command>". "SHOW STORE" and "SHOW RECALL" store the current settings as a show through the
// touch screen's show client and recall it whole, printing "SHOW STORED <1|0>" and "SHOW
// RECALLED <1|0>" when the show manager has finished. See ProcessingIntermediateProbe.h for the
// processing commands.

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/ApplicationStates.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/ApplicationLauncher.h"
#include "QRVEditor/FileLocations.h"
#include "QRVEditor/Graphics/GraphicsGlobals.h"
#include "QRVEditor/ProgramEntry.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/RemoteConnection/ReconfigurationShow.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QRVEditor/Settings/SettingsKeys.h"
#include "QRVQtGUIComponents/ProjectUIConfigurationNames.h"
#include "tests/KVNet/peer/TestPeerOutput.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/QRVEditor/RemoteConnection/peer/ConnectionStatePrinter.h"
#include "tests/QRVEditor/RemoteConnection/peer/InputMixerProbe.h"
#include "tests/QRVEditor/RemoteConnection/peer/ProcessingIntermediateProbe.h"
#include "tests/QRVEditor/RemoteConnection/peer/TouchScreenWatcher.h"

#include <QApplication>
#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kPassStartLimitMs = 30000;

int Usage()
{
    std::fprintf(stderr, "usage: EditorProgramPeer <address> <type: 0 rack alone, 1 surface and rack, 2 typed>\n"
                         "       EditorProgramPeer --offline [<rack unit type>]\n");
    return 2;
}

// The program's settings store and file locations, in the folder.
void UseOwnSettings(const QTemporaryDir& folder)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Kelvane"));
    QCoreApplication::setApplicationName(ProgramApplicationName());
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path() + "/settings");
    cFileLocations::SetRootDirectory(folder.path() + "/home");
    QSettings().setValue(QString::fromLatin1(kShowInitialSetupKey), false);
}

// The show commands; false for a line that is none of them.
bool HandleShowCommand(cReconfigurationShow& show, const QString& line)
{
    cShowManagerClient* client = cUIManagerHolder::Instance()->GetShowManagerClient();
    if (line == QLatin1String("SHOW STORE")) {
        show.Store(client, [](bool ok) { PrintTestPeerLine(QStringLiteral("SHOW STORED %1").arg(ok ? 1 : 0)); });
    } else if (line == QLatin1String("SHOW RECALL")) {
        show.Recall(client, [](bool ok) { PrintTestPeerLine(QStringLiteral("SHOW RECALLED %1").arg(ok ? 1 : 0)); });
    } else {
        return false;
    }
    return true;
}

// The connection commands; false for a line that is none of them.
bool HandleConnectionCommand(cRemoteConnectionManager& manager, const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool isNumber = false;
    if ((words.size() == 3 || (words.size() == 4 && words.at(3) == QLatin1String("push")))
        && words.at(0) == QLatin1String("CONNECT")) {
        const int type = words.at(2).toInt(&isNumber);
        if (!isNumber || type < 0 || type > 2)
            return false;
        manager.ConnectToUnit("Custom", words.at(1).toStdString(), words.size() == 4,
                              cRemoteConnectionManager::eConnectionType(type));
    } else if (words.size() == 1 && words.at(0) == QLatin1String("DISCONNECT")) {
        Q_EMIT manager.UserDisconnectedSignal();
    } else if (words.size() == 2 && words.at(0) == QLatin1String("RECONFIGURE")
               && (words.at(1) == QLatin1String("yes") || words.at(1) == QLatin1String("no"))) {
        if (words.at(1) == QLatin1String("yes"))
            Q_EMIT manager.PermissionGranted();
        else
            Q_EMIT manager.PermissionRefused();
    } else {
        return false;
    }
    PrintTestPeerLine(QStringLiteral("ASKED ") + line);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const bool offline = (argc == 2 || argc == 3) && QByteArray(argv[1]) == "--offline";
    if (argc != 3 && !offline)
        return Usage();
    bool isNumber = offline;
    const QString address = offline ? QString() : QString::fromLocal8Bit(argv[1]);
    const int type = offline ? 0 : QString::fromLocal8Bit(argv[2]).toInt(&isNumber);
    if (!isNumber || type < 0 || type > 2)
        return Usage();
    const int rackModel = offline && argc == 3 ? QString::fromLocal8Bit(argv[2]).toInt(&isNumber) : 0;
    if (!isNumber || rackModel < 0)
        return Usage();
    if (!StartVirtualDisplay()) {
        std::fprintf(stderr, "Xvfb could not start: the editor's window needs it (package xvfb)\n");
        return 1;
    }
    int result = 0;
    {
        QApplication application(argc, argv);
        QTemporaryDir folder;
        qputenv("HOME", folder.path().toLocal8Bit());
        UseOwnSettings(folder);
        if (rackModel > 0)
            QSettings().setValue(QString::fromLatin1(kKorvoIDKey), rackModel);
        RegisterMetaTypes();
        gApplicationStartTime = QDateTime::currentMSecsSinceEpoch();
        InitGraphicsGlobals();
        cProjectUIConfigurationNames::Install();

        cApplicationLauncher launcher(nullptr);
        std::unique_ptr<cInputMixerProbe> probe;
        std::unique_ptr<cTouchScreenWatcher> watcher;
        std::unique_ptr<cReconfigurationShow> show;
        // They live in the first pass; they go while that pass's objects still run.
        QObject::connect(&application, &QCoreApplication::aboutToQuit, [&probe, &watcher, &show] {
            probe.reset();
            show.reset();
            watcher.reset();
        });
        QTimer passStarted;
        QElapsedTimer waited;
        waited.start();
        QObject::connect(&passStarted, &QTimer::timeout, [&] {
            cApplication* pass = cApplication::Get();
            cRemoteConnectionManager* manager = launcher.GetRemoteConnectionManager();
            if (pass == nullptr || pass->GetTouchscreenApplicationState() != TSAS_CONNECTED_OK
                || manager->GetCurrentStateName() != QLatin1String("Unconnected")) {
                if (waited.elapsed() > kPassStartLimitMs) {
                    PrintTestPeerLine(QStringLiteral("NO PASS"));
                    QCoreApplication::quit();
                }
                return;
            }
            passStarted.stop();
            PrintConnectionStates(*manager);
            watcher = std::make_unique<cTouchScreenWatcher>();
            cTouchScreenWatcher* screen = watcher.get();
            show = std::make_unique<cReconfigurationShow>();
            cReconfigurationShow* shows = show.get();
            probe = std::make_unique<cInputMixerProbe>([screen, manager, shows](const QString& line) {
                return screen->HandleCommand(line) || HandleConnectionCommand(*manager, line)
                       || HandleShowCommand(*shows, line) || HandleProcessingIntermediateCommand(line);
            });
            PrintTestPeerLine(QStringLiteral("READY"));
            if (!offline)
                manager->ConnectToUnit("Custom", address.toStdString(), false,
                                       cRemoteConnectionManager::eConnectionType(type));
        });
        passStarted.start(20);
        result = launcher.exec(&application);
        UnInitGraphicsGlobals();
        Clearup();
    }
    StopVirtualDisplay();
    return result;
}
