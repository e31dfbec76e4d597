// A unit for the tests that connect the editor to a live unit in another process, each in a
// network namespace of its own. One role per run:
//
//   --rack <unit name> [--scenes <scenes>]
//                                  a whole rack side built through its root, offline, answering
//                                  finders of racks ("QRV Find") under that name; with scenes
//                                  stored before it answers, each "<number>,<name>" (0-based)
//                                  followed by its embedded recalls ",<unit>/<scene>", the
//                                  scenes separated by ';'
//   --surface-and-rack <unit name> a surface beside such a rack, as a console holds both: the
//                                  surface names its rack "127.0.0.1"
//   --surface <unit name>          a surface alone, which names no rack and answers finders of
//                                  surfaces ("QRV Surface Find")
//   --editor <address> <type>      the editor's connection manager, connecting to that address
//                                  with that connection type (0 rack alone, 1 surface and rack,
//                                  2 a typed address)
//   --listener silent|babbling     no unit at all: it accepts connections on the KVNet port and
//                                  says nothing, or babbles text that is no KVNet
//
// It prints "READY" once it runs; the editor then prints what its connection manager goes
// through (see ConnectionStatePrinter.h), the rack the levels of its input mixer probe (see
// InputMixerProbe.h), whose commands it reads from standard input, and its hardware reports
// (see UnitStatusReport.h). A rack also answers "RACK PROFILE <n>" with "RACK PROFILE <n> <name>"
// from its user profile manager, and takes "RACK RENAME <n> <name>" as a change made on the rack.
// Settings and files are kept in a folder of the run's own.

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "KVNet/QT/UnitFindStrings.h"
#include "Common/Qt/SceneFolders.h"
#include "QRVCommon/EventLog/EventLogServer.h"
#include "QRVCommon/MeteringRepeaterBase.h"
#include "QRVCommon/QRVSceneStorageManager.h"
#include "QRVCommon/StageBoxScene.h"
#include "QRVCommon/Surface/Discovery/ApplicationStageboxInterface.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/SystemBuilderOrvex.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"
#include "StageBox/Core/ShowRecall/ShowRecallActivationManager.h"
#include "StageBox/Core/ShowRecall/SystemBusyStatusManager.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "QRVCommon/Surface/Discovery/SurfaceIdentification.h"
#include "QRVCommon/Surface/Discovery/SurfaceIdentityFiles.h"
#include "StageBox/Core/Users/UserProfileManager.h"
#include "StageBox/Core/Root/RKBox.h"
#include "tests/StageBox/RackTestApplication.h"
#include "tests/Surface/SurfaceTestApplication.h"
#include "Surface/Core/EventLogEcho.h"
#include "Surface/Core/Surface.h"
#include "tests/KVNet/peer/TestPeerOutput.h"
#include "tests/QRVEditor/RemoteConnection/peer/ConnectionStatePrinter.h"
#include "tests/QRVEditor/RemoteConnection/peer/InputMixerProbe.h"
#include "tests/QRVEditor/RemoteConnection/peer/ProcessingIntermediateProbe.h"
#include "tests/QRVEditor/RemoteConnection/peer/SpeechlessListener.h"
#include "tests/QRVEditor/RemoteConnection/peer/UnitStatusReport.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Every role finds racks; a unit answers the finders of its kind: a surface alone those of
// surfaces, anything holding a rack those of racks.
sMessagingRunTimeSettings Settings(const QString& unitName, bool surfaceAlone)
{
    sMessagingRunTimeSettings settings;
    settings.mFindStrings = QStringList{QString::fromLatin1(kQRVFindString)};
    settings.mFindMeString = QString::fromLatin1(surfaceAlone ? kQRVSurfaceFindString : kQRVFindString);
    settings.mUnitName = unitName;
    return settings;
}

// A console's surface program beside its rack: once the rack in the same unit has answered the
// surface's enquiry, it makes the surface's "Metering Repeater" and completes the surface's own
// enquiry, so the surface makes everything it links to the rack.
class cConsoleSurfaceProgram : public cApplicationStageboxInterface
{
public:
    explicit cConsoleSurfaceProgram(cSurface& surface)
        : mSurface(surface)
    {
    }
    ~cConsoleSurfaceProgram() override
    {
        cMessagesPollLocker locker;
        mRepeater.reset();
    }

    void NewMixerConfiguration(bool, bool) override {}
    void NewInputConfiguration() override {}
    void StageBoxConnectionTimeout() override {}
    void StageBoxVersionMissmatch() override {}
    void StageBoxUnitTypeInvalid() override {}
    // Called on the syscall thread; the surface completes its enquiry on the main thread.
    void StageBoxInitialEnquiryComplete() override
    {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [this] {
            cMessagesPollLocker locker;
            mRepeater = std::make_unique<cMeteringRepeaterBase>("Metering Repeater", true,
                                                                cMeteringRepeaterBase::kNumberOfParameters);
            mSurface.InitialEnquiryComplete("");
        });
    }

private:
    cSurface& mSurface;
    std::unique_ptr<cMeteringRepeaterBase> mRepeater;
};

int Usage()
{
    std::fprintf(stderr, "usage: RemoteConnectionPeer --rack <unit name> [--scenes <scenes>] | --surface-and-rack <unit name>\n       | --surface <unit name> | --editor <address> <type>\n       | --listener silent|babbling\n");
    return 2;
}

// The rack's side of the user profile commands; false for a line that is none of them.
bool HandleRackProfileCommand(cRKBox& rack, const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 3 || words.at(0) != QLatin1String("RACK"))
        return false;
    bool isNumber = false;
    const uint user = words.at(2).toUInt(&isNumber);
    if (!isNumber || user >= 10)
        return false;
    cUserProfileManager* profiles = rack.GetUserProfileManager();
    if (profiles == nullptr)
        return false;
    cMessagesPollLocker lock;
    if (words.size() == 3 && words.at(1) == QLatin1String("PROFILE")) {
        const cUserProfile profile = profiles->GetUserProfile(UBYTE(user));
        PrintTestPeerLine(QStringLiteral("RACK PROFILE %1 %2").arg(user).arg(QString::fromLocal8Bit(profile.GetName())));
        return true;
    }
    if (words.size() >= 4 && words.at(1) == QLatin1String("RENAME")) {
        cUserProfile profile = profiles->GetUserProfile(UBYTE(user));
        profile.SetName(words.mid(3).join(QLatin1Char(' ')).toLocal8Bit().left(cUserProfile::kNameLength).constData());
        // As from no object of this unit: the manager stores it and every link hears of it.
        cKVNetMessage message(profile.GetKVNetMessageLength());
        message.SetLength(profile.GetKVNetMessageLength());
        profile.PackKVNetMessage(message, 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = profiles->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = UWORD(PARAMETER_BASE + user);
        SyscallSendMessage(message);
        PrintTestPeerLine(QStringLiteral("RACK RENAMED %1").arg(user));
        return true;
    }
    return false;
}

// The scenes of --scenes, each with its name and its embedded recalls (after no delay); false for
// text that is not such a list.
bool ReadScenes(const QString& text, std::vector<std::pair<UWORD, cStageBoxScene>>& scenes)
{
    for (const QString& item : text.split(';', Qt::SkipEmptyParts)) {
        const QStringList fields = item.split(',');
        bool isNumber = false;
        const uint number = fields.at(0).toUInt(&isNumber);
        if (!isNumber || number >= 500 || fields.size() < 2)
            return false;
        cStageBoxScene scene;
        scene.mHeader.SetName(fields.at(1).toLatin1().constData());
        for (int index = 2; index < fields.size(); ++index) {
            const int slash = fields.at(index).lastIndexOf('/');
            const uint recalled = fields.at(index).mid(slash + 1).toUInt(&isNumber);
            if (slash <= 0 || !isNumber || recalled >= 500)
                return false;
            const QByteArray unit = fields.at(index).left(slash).toLatin1();
            std::vector<UBYTE> status{1, UBYTE(recalled >> 8), UBYTE(recalled), 0, 0};
            status.insert(status.end(), unit.begin(), unit.end());
            status.push_back(0);
            if (!scene.mData.AddObjectStatus("Embedded Scene Recall", status.data(), UWORD(status.size())))
                return false;
        }
        scenes.emplace_back(UWORD(number), scene);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const bool surfaceAlone = arguments.size() == 3 && arguments[1] == "--surface";
    const bool withSurface = surfaceAlone || (arguments.size() == 3 && arguments[1] == "--surface-and-rack");
    const bool withScenes = arguments.size() == 5 && arguments[1] == "--rack" && arguments[3] == "--scenes";
    const bool rackRole = (arguments.size() == 3 && (arguments[1] == "--rack" || withSurface)) || withScenes;
    std::vector<std::pair<UWORD, cStageBoxScene>> scenes;
    if (withScenes && !ReadScenes(arguments[4], scenes))
        return Usage();
    const bool editorRole = arguments.size() == 4 && arguments[1] == "--editor";
    if (arguments.size() == 3 && arguments[1] == "--listener" && (arguments[2] == "silent" || arguments[2] == "babbling")) {
        cSpeechlessListener listener(arguments[2] == "babbling");
        if (!listener.IsListening())
            return 1;
        PrintTestPeerLine("READY");
        return application.exec();
    }
    if (!rackRole && !editorRole)
        return Usage();
    bool isNumber = false;
    const int type = editorRole ? arguments[3].toInt(&isNumber) : 0;
    if (editorRole && (!isNumber || type < 0 || type > 2))
        return Usage();

    std::unique_ptr<cRemoteConnectionManager> manager;
    sMessagingRunTimeSettings settings =
        Settings(rackRole ? arguments[2] : QString::fromLatin1(cRemoteConnectionManager::kEditorUnitName), surfaceAlone);
    if (editorRole) {
        manager = std::make_unique<cRemoteConnectionManager>();
        PrintConnectionStates(*manager);
        cRemoteConnectionManager* delegate = manager.get();
        settings.mMakeSystemBuilder = [delegate] { return new cSystemBuilderOrvex(SYSTEM_BUSY_DEVICE_EDITOR, delegate); };
    }
    cMessagingRunTime runTime(settings);
    if (!runTime.Initialise())
        return 1;
    QTemporaryDir folder;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path() + "/settings");
    cRackTestApplication rackApplication;
    std::unique_ptr<cRKBox> rack;
    if (rackRole && !surfaceAlone) {
        sRKBoxSettings& rackSettings = rackApplication.mSettings;
        rackSettings.mDataDirectory = folder.path() + "/Data/";
        rackSettings.mAudioCoreSRAMFilePath = folder.path() + "/Data/AudioCoreSRAM.dat";
        rackSettings.mStageBoxScenesDirectory = folder.path() + "/Data/Scenes/StageBox/";
        rackSettings.mDSPSelfTestWaitMs = 0;
        rackSettings.mMIDIOverTCPPort = 0;
        rack = std::make_unique<cRKBox>(rackApplication);
        rackApplication.mRack = rack.get();
        // An editor's rack calls itself "QRV Editor"; a live one answers with its own name.
        cMessagesPollLocker locker;
        rack->GetIdentification()->SetUnitName(arguments[2].toLatin1().constData());
        for (const auto& scene : scenes) {
            if (!rack->GetSceneStorage()->SaveScene(scene.first, scene.second))
                PrintTestPeerLine(QStringLiteral("SCENE NOT STORED %1").arg(scene.first));
        }
    }
    cSurfaceTestApplication surfaceApplication;
    cSurfaceTestApplication::tSurface surface;
    if (withSurface) {
        sSurfaceSettings& surfaceSettings = surfaceApplication.mSettings;
        surfaceSettings.mSRAMFilePath = folder.path() + "/Data/SurfaceSRAM.dat";
        surfaceSettings.mDataDirectory = folder.path() + "/Data/";
        surfaceSettings.mLibraryFiles = {folder.path() + "/Libraries/Factory/Library.dat",
                                         folder.path() + "/Libraries/User/Library.dat",
                                         QStringLiteral("Libraries/Library.dat")};
        surfaceSettings.mIdentityFiles.mUnitNameFilePath = folder.path() + "/SurfaceUnitName";
        surfaceSettings.mIdentityFiles.mStageBoxHostNameFilePath = folder.path() + "/StageBoxHostName";
        surfaceSettings.mIdentityFiles.mStageBoxOfflineModeFilePath = folder.path() + "/StageBoxOfflineMode";
        WriteOneLine(surfaceSettings.mIdentityFiles.mStageBoxHostNameFilePath,
                     surfaceAlone ? QByteArray() : QByteArray(cSurfaceIdentification::kOfflineAddress));
        cMessagesPollLocker locker;
        cSceneFolders::SetRoots(folder.path() + "/Data", folder.path() + "/Import");
        surface = surfaceApplication.MakeSurface();
        surface->GetIdentification()->SetUnitName(arguments[2].toLatin1().constData());
        surface->GetIdentification()->SetBootStatus(HARDWARE_OKAY);
    }
    // The busy state of the unit, as a rack program and the editor's passes keep it beside their
    // root: the editor's builder links it when the editor is unconnected, a connecting editor
    // links the rack's and its show recall activation.
    // A rack program also serves its event log to the touch screens.
    std::unique_ptr<cSystemBusyStatusManager> busyStatus;
    std::unique_ptr<cShowRecallActivationManager> showRecall;
    std::unique_ptr<cEventLogServer> eventLog;
    // A console's surface relays its touch screen's log to the editors.
    std::unique_ptr<cEventLogEcho> touchScreenLog;
    {
        cMessagesPollLocker locker;
        busyStatus = std::make_unique<cSystemBusyStatusManager>();
        if (rack) {
            showRecall = std::make_unique<cShowRecallActivationManager>(*busyStatus);
            eventLog = std::make_unique<cEventLogServer>();
        }
        if (rack && surface)
            touchScreenLog = std::make_unique<cEventLogEcho>("Surface TouchScreen Event Log Echo");
    }
    if (!runTime.StartThreads())
        return 1;
    runTime.SetTicks(true);
    std::unique_ptr<cConsoleSurfaceProgram> consoleSurface;
    if (surface && rack) {
        consoleSurface = std::make_unique<cConsoleSurfaceProgram>(*surface);
        cDiscovery::Instance()->Connect("", consoleSurface.get(), true);
    }
    std::unique_ptr<cInputMixerProbe> probe;
    if (rack)
        probe = std::make_unique<cInputMixerProbe>([&rack](const QString& line) {
            return HandleUnitStatusReport(line) || (rack && HandleRackProfileCommand(*rack, line))
                   || HandleProcessingIntermediateCommand(line);
        });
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
    probe.reset();
    runTime.StopThreads();
    cDiscovery::DeleteInstance();
    consoleSurface.reset();
    if (manager)
        manager->ClearupConnectionObjects();
    {
        cMessagesPollLocker locker;
        touchScreenLog.reset();
        eventLog.reset();
        showRecall.reset();
        busyStatus.reset();
    }
    if (surface) {
        cMessagesPollLocker locker;
        surface.reset();
    }
    if (rack) {
        rack->DestroyTCPMIDIServerThread();
        cMessagesPollLocker locker;
        rack.reset();
    }
    return result;
}
