// A unit for the tests that connect the editor to a live unit in another process, each in a
// network namespace of its own. One role per run:
//
//   --rack <unit name>             a whole rack side built through its root, offline, answering
//                                  finders under that name
//   --editor <address> <type>      the editor's connection manager, connecting to that address
//                                  with that connection type (0 rack alone, 1 surface and rack,
//                                  2 a typed address)
//
// It prints "READY" once it runs; the editor then prints "STATE <name>" for every state its
// machine enters, "REASON <text>" for every failure reason (a line break as "\n") and
// "LOWTTL <surface|stagebox> <0|1>" for the late-heartbeat warnings.

#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "KVNet/QT/UnitFindStrings.h"
#include "QRVCommon/SystemBuilderOrvex.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"
#include "StageBox/Core/ShowRecall/SystemBusyStatusManager.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Root/RKBox.h"
#include "tests/KVNet/peer/TestPeerOutput.h"

#include <QAbstractState>
#include <QCoreApplication>
#include <QStateMachine>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

sMessagingRunTimeSettings Settings(const QString& unitName)
{
    sMessagingRunTimeSettings settings;
    settings.mFindStrings = QStringList{QString::fromLatin1(kQRVFindString)};
    settings.mFindMeString = QString::fromLatin1(kQRVFindString);
    settings.mUnitName = unitName;
    return settings;
}

void PrintStates(cRemoteConnectionManager& manager)
{
    for (QAbstractState* state : manager.GetStateMachine()->findChildren<QAbstractState*>()) {
        QObject::connect(state, &QAbstractState::entered, &manager,
                         [state] { PrintTestPeerLine(QStringLiteral("STATE ") + state->objectName()); });
    }
    QObject::connect(&manager, &cRemoteConnectionManager::ConnectionFailureReasonChanged, &manager,
                     [](const QString& reason) {
                         if (!reason.isEmpty())
                             PrintTestPeerLine(QStringLiteral("REASON ") + QString(reason).replace('\n', "\\n"));
                     });
    QObject::connect(&manager, &cRemoteConnectionManager::StageBoxLowTTLWarning, &manager,
                     [](bool low) { PrintTestPeerLine(QStringLiteral("LOWTTL stagebox %1").arg(low ? 1 : 0)); });
    QObject::connect(&manager, &cRemoteConnectionManager::SurfaceLowTTLWarning, &manager,
                     [](bool low) { PrintTestPeerLine(QStringLiteral("LOWTTL surface %1").arg(low ? 1 : 0)); });
}

int Usage()
{
    std::fprintf(stderr, "usage: RemoteConnectionPeer --rack <unit name> | --editor <address> <type>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const bool rackRole = arguments.size() == 3 && arguments[1] == "--rack";
    const bool editorRole = arguments.size() == 4 && arguments[1] == "--editor";
    if (!rackRole && !editorRole)
        return Usage();
    bool isNumber = false;
    const int type = editorRole ? arguments[3].toInt(&isNumber) : 0;
    if (editorRole && (!isNumber || type < 0 || type > 2))
        return Usage();

    std::unique_ptr<cRemoteConnectionManager> manager;
    sMessagingRunTimeSettings settings = Settings(rackRole ? arguments[2] : QString::fromLatin1(cRemoteConnectionManager::kEditorUnitName));
    if (editorRole) {
        manager = std::make_unique<cRemoteConnectionManager>();
        PrintStates(*manager);
        cRemoteConnectionManager* delegate = manager.get();
        settings.mMakeSystemBuilder = [delegate] { return new cSystemBuilderOrvex(SYSTEM_BUSY_DEVICE_EDITOR, delegate); };
    }
    cMessagingRunTime runTime(settings);
    if (!runTime.Initialise())
        return 1;
    QTemporaryDir folder;
    std::unique_ptr<cRKBox> rack;
    if (rackRole) {
        sRKBoxSettings rackSettings;
        rackSettings.mDataDirectory = folder.path() + "/Data/";
        rackSettings.mAudioCoreSRAMFilePath = folder.path() + "/Data/AudioCoreSRAM.dat";
        rackSettings.mStageBoxScenesDirectory = folder.path() + "/Data/Scenes/StageBox/";
        rackSettings.mDSPSelfTestWaitMs = 0;
        rackSettings.mMIDIOverTCPPort = 0;
        rack = std::make_unique<cRKBox>(rackSettings);
        // An editor's rack calls itself "QRV Editor"; a live one answers with its own name.
        cMessagesPollLocker locker;
        rack->GetIdentification()->SetUnitName(arguments[2].toLatin1().constData());
    }
    // The editor's own busy manager, which the builder links when the editor is unconnected.
    std::unique_ptr<cSystemBusyStatusManager> busyStatus;
    if (editorRole)
        busyStatus = std::make_unique<cSystemBusyStatusManager>();
    if (!runTime.StartThreads())
        return 1;
    runTime.SetTicks(true);
    if (manager) {
        manager->ConnectNetworkConnectionSignals();
        // Once the machine has settled in "Unconnected".
        const std::string address = arguments[2].toStdString();
        QMetaObject::Connection* once = new QMetaObject::Connection;
        *once = QObject::connect(manager.get(), &cRemoteConnectionManager::UnconnectedStateEnteredSignal,
                                 manager.get(), [&manager, address, type, once] {
                                     QObject::disconnect(*once);
                                     delete once;
                                     manager->ConnectToUnit("Custom", address, false,
                                                            cRemoteConnectionManager::eConnectionType(type));
                                 });
    }
    PrintTestPeerLine("READY");
    const int result = application.exec();
    runTime.StopThreads();
    if (manager)
        manager->ClearupConnectionObjects();
    {
        cMessagesPollLocker locker;
        busyStatus.reset();
    }
    if (rack) {
        rack->DestroyTCPMIDIServerThread();
        cMessagesPollLocker locker;
        rack.reset();
    }
    return result;
}
