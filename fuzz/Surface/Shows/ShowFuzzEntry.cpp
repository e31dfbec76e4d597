#include "fuzz/Surface/Shows/ShowFuzzEntry.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "Common/Qt/SceneFolders.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "QRVCommon/SceneNumbers.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Archive/ArchiveManager.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "Surface/Core/Libraries/LibraryFileManager.h"
#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"
#include "Surface/Core/ShowManagement/SceneImportManager.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/ShowManagement/ShowTreeFile.h"
#include "tests/Surface/SceneFrontEnd/RecordingSceneSides.h"
#include "tests/Surface/ShowManagement/ShowSceneSide.h"
#include "tests/support/ProcessWrites.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {

constexpr ULONG kShowFuzzDeliveries = 200000;
// Enough ticks for a recall of a tree without scenes to end, far below the manager's own bound.
constexpr int kShowFuzzTicks = 40;

const char* const kTreeFiles[] = {
    "Version.dat",
    "MixConfig/MixConfig.dat",
    "InputConfig/InputConfig.dat",
    "SceneSafes/StageBoxSceneSafes.dat",
    "SceneSafes/StageBoxRoleSceneSafes0.dat",
    "SceneSafes/SurfaceSceneSafes.dat",
    "Scenes/LastLoadedCuelist.dat",
    "Scenes/Opening.cue",
    "Scenes/Cuelist.dat",
    "Scenes/StageBoxScene001.dat",
    "Scenes/SurfaceScene65535.dat",
    "BankSwitcher/BankSwitcher.dat",
    "SouthConfig/SouthConfigProcessing.dat",
    "EastPage/EastPage.dat",
    "ExternalScreen/ExternalScreenAppType.dat",
    "PAFLSettings/PAFLSettings.dat",
    "Talkback/Talkback.dat",
    "AMMPAFLSOURCE/AMMPAFLSourcePoint.dat",
    "VirtualSoundCheck/VirtualSoundCheck.dat",
    "MIDI/MIDISettings.dat",
    "IPController/Surface_IPControllers.dat",
    "ExternalDeviceManager/ExternalDeviceManager.dat",
    "RoleManager/StageBoxRoleManagerData.dat",
    "RoleManager/SurfaceRoleManagerData.dat",
    "Libraries/Library.dat",
    "AudioClockSource/AudioClockSource.dat",
    "WordClockOut/WordClockOut.dat",
    "SurfaceAESSampleRate/SurfaceAESSampleRate.dat",
    "WordClockBNCController/SurfaceWordClockBNCController.dat",
    "WordClockBNCController/StageBoxWordClockBNCController.dat",
    "PEQAttributes/Input Type PEQ Attributes.dat",
    "MeteringSourcesGlobal/MeteringSourcesGlobal.dat",
    "SignalGenerator/SignalGenerator.dat",
    "MeteringRepeater/MeteringRepeater.dat",
    "PreAmpOption/PreAmpOption.dat",
    "ProcessingOrdering/InputProcessingOrdering.dat",
    "GainTracking/GainTracking.dat",
    "FollowPanSettings/FollowPanSettings.dat",
};

// A surface's show folders inside "Inner" of a scratch folder, so that a file a name led out of
// them lands beside "Inner" and is seen; the scene front end over two show scene sides and the
// rack's discovery.
class cShowFuzzWorld
{
public:
    cShowFuzzWorld()
    {
        cSceneFolders::SetRoots(Inner("Data"), Inner("Import"));
        mStorage = std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("storage"), 4096, false, false);
        auto rack = std::make_unique<cShowSceneSide>(SCENE_DATA_TARGET_STAGEBOX);
        auto surface = std::make_unique<cShowSceneSide>(SCENE_DATA_TARGET_SURFACE);
        mRack = rack.get();
        mSurface = surface.get();
        mFrontEnd = std::make_unique<cSceneManagerIntermediate>(*mStorage, std::move(rack), std::move(surface), mAccess);
        mRack->mParent = mFrontEnd.get();
        mSurface->mParent = mFrontEnd.get();
        mDiscovery = std::make_unique<cStageBoxDiscoveryObject>("", nullptr, false, 1);
        for (const char* folder : {"Shows/User", "Shows/Internal", "Factory Shows"})
            QDir().mkpath(Inner(folder));
    }
    ~cShowFuzzWorld()
    {
        mImport.reset();
        mManager.reset();
        mLibraries.reset();
        Deliver();
        mFrontEnd.reset();
        mRack = nullptr;
        mSurface = nullptr;
        mDiscovery.reset();
        Deliver();
        cSceneFolders::SetRoots(QString(), QString());
    }

    QString Inner(const QString& relative) const { return mRoot.filePath("Inner/" + relative) + "/"; }
    sShowFileLocations Locations() const
    {
        sShowFileLocations locations;
        locations.mFactoryShowDirectory = Inner("Factory Shows");
        locations.mUserShowDirectory = Inner("Shows/User");
        locations.mInternalShowDirectory = Inner("Shows/Internal");
        locations.mTempShowDirectory = Inner("Tmp/TempShow");
        locations.mDataDirectory = Inner("Data");
        return locations;
    }
    void BuildManagers()
    {
        sShowFileManagerServices services;
        services.mRackDiscovery = mDiscovery.get();
        services.mSceneFrontEnd = mFrontEnd.get();
        services.mFreeDiskSpace = [](const QString&) { return qint64(1) << 30; };
        mLibraries = std::make_unique<cLibraryFileManager>(
            sLibraryFileLocations{Inner("Libraries/Factory") + "Library.dat", Inner("Libraries/User") + "Library.dat",
                                  "Libraries/Library.dat"},
            [] { return QString(); });
        mManager = std::make_unique<cShowFileManager>(Locations(), services);
        mImport = std::make_unique<cSceneImportManager>(mFrontEnd.get(), Locations(), nullptr, Inner("Import"));
        Deliver();
    }
    void Deliver()
    {
        for (int round = 0; round < 1000; ++round) {
            DeliverQueuedUntilSettled(kShowFuzzDeliveries);
            QCoreApplication::processEvents();
            // Both sides answer each round.
            const bool rackAnswered = mRack != nullptr && mRack->AnswerOne();
            const bool surfaceAnswered = mSurface != nullptr && mSurface->AnswerOne();
            const bool answered = rackAnswered || surfaceAnswered;
            if (IsMessageQueueSettled() && !answered)
                return;
        }
    }
    void Tick()
    {
        if (mManager != nullptr)
            mManager->ActionTick();
        Deliver();
    }
    void Send(cNetObject& target, UWORD method, const UBYTE* payload, size_t length)
    {
        cKVNetMessage message{UWORD(length)};
        if (length != 0)
            message.SetDataBufferBytes(payload, int(length), 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target.GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = method;
        SyscallSendMessage(message);
        Deliver();
    }
    // Waits for a recall's unpacking and a scene import's load, which run on threads of their
    // own and are bounded by a show's limits, then delivers what they handed back.
    void WaitForWorkers()
    {
        const auto working = [this] {
            return (mManager != nullptr && mManager->IsUnpacking()) || (mImport != nullptr && mImport->IsLoading());
        };
        // A worker's flag clears only once the result it hands back as a message is delivered:
        // without delivering, every wait ran to its bound, ten seconds an input.
        // A scene import's load starts from the main thread's event loop.
        for (int wait = 0; wait < 10000 && working(); ++wait) {
            QThread::msleep(1);
            DeliverQueuedUntilSettled(kShowFuzzDeliveries);
            QCoreApplication::processEvents();
        }
        Deliver();
    }
    // Plays the rack while a recall waits for it, until it ends or the ticks run out. The
    // unpacking is waited for first: it is bounded by the show's limits, not by ticks.
    bool RunRecall()
    {
        WaitForWorkers();
        for (int tick = 0; tick < kShowFuzzTicks && mManager->IsRecalling(); ++tick) {
            const UBYTE accepted = 1;
            Send(*mManager, cShowFileManager::P_ACTIVATION, &accepted, 1);
            Send(*mManager, cShowFileManager::P_ACTIVATION_GRANTED, nullptr, 0);
            mManager->NewMixerConfiguration(true);
            mManager->NewInputConfiguration();
            Tick();
        }
        return !mManager->IsRecalling() && !QDir(Inner("Tmp/TempShow") + "Show").exists();
    }
    // Nothing beside "Inner".
    bool Contained() const { return QDir(mRoot.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size() == 2; }

    QTemporaryDir mRoot;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cRecordingSceneAccess mAccess;
    cShowSceneSide* mRack = nullptr;
    cShowSceneSide* mSurface = nullptr;
    std::unique_ptr<cSceneManagerIntermediate> mFrontEnd;
    std::unique_ptr<cStageBoxDiscoveryObject> mDiscovery;
    std::unique_ptr<cLibraryFileManager> mLibraries;
    std::unique_ptr<cShowFileManager> mManager;
    std::unique_ptr<cSceneImportManager> mImport;
};

// Files of zeros in a folder a show has, each within a show's largest file and together past
// its whole budget: the show packs to little and inflates past what a show may hold.
void AddInflatingFiles(const QString& tree)
{
    const sArchiveExtractLimits limits = ShowArchiveLimits();
    const qint64 fileBytes = limits.mMaximumEntryBytes - 1;
    QDir().mkpath(tree + "Scenes");
    for (qint64 written = 0, index = 0; written <= limits.mMaximumTotalBytes; written += fileBytes, ++index) {
        QFile file(tree + QString("Scenes/Zeros%1.dat").arg(index));
        if (file.open(QIODevice::WriteOnly) && file.resize(fileBytes))
            continue;
        return;
    }
}

// Reads the next record; false at the end of the input.
bool NextRecord(const UBYTE* data, size_t size, size_t& offset, UBYTE& selector, const UBYTE*& bytes,
                size_t& length, bool wideLength)
{
    const size_t header = wideLength ? 3 : 2;
    if (offset + header > size)
        return false;
    selector = data[offset];
    const size_t wanted = wideLength ? size_t(data[offset + 1] << 8 | data[offset + 2]) : size_t(data[offset + 1]);
    offset += header;
    length = std::min(wanted, size - offset);
    bytes = data + offset;
    offset += length;
    return true;
}

} // namespace

sShowFuzzOutcome RunShowArchiveFuzzInput(const UBYTE* data, size_t size)
{
    sShowFuzzOutcome outcome;
    if (size == 0)
        return outcome;
    cShowFuzzWorld world;
    const QString tree = world.mRoot.filePath("Inner/Tree/Show/");
    QDir().mkpath(tree);
    size_t offset = 1;
    UBYTE selector = 0;
    const UBYTE* bytes = nullptr;
    size_t length = 0;
    while (NextRecord(data, size, offset, selector, bytes, length, true)) {
        const QString path = tree + kTreeFiles[selector % (sizeof(kTreeFiles) / sizeof(kTreeFiles[0]))];
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(reinterpret_cast<const char*>(bytes), qint64(length));
        ++outcome.mFiles;
    }
    const bool inflating = (data[0] & 4) != 0;
    if (inflating)
        AddInflatingFiles(tree);
    cArchiveManager::ArchiveDirectory(tree, world.Inner("Shows/User") + "Fuzzed", COMPRESSION_GZIP, nullptr);
    QDir(world.mRoot.filePath("Inner/Tree")).removeRecursively();
    world.BuildManagers();

    sShowKey key(QStringLiteral("Fuzzed"), SHOW_LOCATION_USER, 0, QString());
    cKVNetMessage request;
    key.PutShowKeyInMessage(request, cShowFileManager::CMD_RECALL, (data[0] & 2) != 0, (data[0] & 1) != 0);
    world.Send(*world.mManager, cShowFileManager::CMD_RECALL, request.GetDataBufferPointer(), request.GetLength());
    ++outcome.mMessages;
    outcome.mRecallsEnded = world.RunRecall();
    outcome.mContained = world.Contained();
    // Refused at its unpacking: it never became the show last recalled.
    outcome.mInflatingRefused = !inflating || world.mManager->GetLastShowRecalled().isEmpty();
    return outcome;
}

sShowFuzzOutcome RunSceneArchiveFuzzInput(const UBYTE* data, size_t size)
{
    sShowFuzzOutcome outcome;
    cShowFuzzWorld world;
    const QString tree = world.mRoot.filePath("Inner/Tree/Show/");
    QDir().mkpath(tree + "Scenes");
    QFile version(tree + "Version.dat");
    if (version.open(QIODevice::WriteOnly))
        version.write("10\n");
    version.close();
    for (const char* scene : {"Scenes/StageBoxScene001.tar.gz", "Scenes/SurfaceScene001.tar.gz"}) {
        QFile file(tree + scene);
        if (file.open(QIODevice::WriteOnly))
            file.write(reinterpret_cast<const char*>(data), qint64(size));
        ++outcome.mFiles;
    }
    qint64 treeBytes = 0;
    cArchiveManager::GetRecursiveFilePathList(tree, treeBytes);
    cArchiveManager::ArchiveDirectory(tree, world.Inner("Shows/User") + "Fuzzed", COMPRESSION_GZIP, nullptr);
    QDir(world.mRoot.filePath("Inner/Tree")).removeRecursively();
    world.BuildManagers();

    const qint64 writtenBefore = BytesWrittenByProcess();
    sShowKey key(QStringLiteral("Fuzzed"), SHOW_LOCATION_USER, 0, QString());
    cKVNetMessage request;
    key.PutShowKeyInMessage(request, cShowFileManager::CMD_RECALL, false, false);
    world.Send(*world.mManager, cShowFileManager::CMD_RECALL, request.GetDataBufferPointer(), request.GetLength());
    ++outcome.mMessages;
    outcome.mRecallsEnded = world.RunRecall();
    outcome.mContained = world.Contained();
    // The show's files once, one scene a side, and room for what the members write of their own.
    const qint64 budget = treeBytes + 2 * kLargestSceneFileBytes + qint64(1024) * 1024;
    outcome.mWithinBudget = writtenBefore < 0 || BytesWrittenByProcess() - writtenBefore <= budget;
    return outcome;
}

sShowFuzzOutcome RunShowCommandFuzzInput(const UBYTE* data, size_t size)
{
    sShowFuzzOutcome outcome;
    cShowFuzzWorld world;
    // A show to work on at every location that has a folder, and one in a show folder.
    for (const char* show : {"Shows/User/Gig.tar.gz", "Shows/Internal/Vantor Reconf.tar.gz", "Factory Shows/Demo.tar.gz",
                             "Shows/User/Old.tar.gz/Inner.tar.gz"}) {
        QDir().mkpath(QFileInfo(world.mRoot.filePath("Inner/" + QString(show))).absolutePath());
        QFile file(world.mRoot.filePath("Inner/" + QString(show)));
        if (file.open(QIODevice::WriteOnly))
            file.write("not a show");
    }
    // A store fails at its first scene: the commands, not a thousand scene files, are the test.
    world.mRack->mFailFetchAt = kSceneCurrentSettings;
    world.mSurface->mFailFetchAt = kSceneCurrentSettings;
    world.BuildManagers();
    size_t offset = 0;
    UBYTE target = 0;
    const UBYTE* bytes = nullptr;
    size_t length = 0;
    while (offset < size) {
        target = data[offset++];
        UBYTE method = 0;
        if (!NextRecord(data, size, offset, method, bytes, length, false))
            break;
        cNetObject& object = (target & 1) == 0 ? static_cast<cNetObject&>(*world.mManager) : *world.mImport;
        const UWORD parameters = (target & 1) == 0 ? cShowFileManager::kNumberOfParameters : cSceneImportManager::kNumberOfParameters;
        const UWORD command = method < 0x20 ? UWORD(0x100 + method % 0x10) : UWORD(0x1000 + (method - 0x20) % parameters);
        world.Send(object, command, bytes, length);
        world.WaitForWorkers();
        ++outcome.mMessages;
        if (world.mManager->IsRecalling() && !world.RunRecall())
            outcome.mRecallsEnded = false;
        for (int tick = 0; tick < 3; ++tick)
            world.Tick();
    }
    outcome.mContained = world.Contained();
    return outcome;
}
