#include "tests/Surface/ShowManagement/ShowFixture.h"

#include "Common/Qt/SceneFolders.h"
#include "QRVCommon/Archive/ArchiveManager.h"
#include "Surface/Core/ShowManagement/ShowTreeFile.h"
#include "tests/support/ParameterMessaging.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <QFile>

bool cEventTimer::eventFilter(QObject*, QEvent*)
{
    Lap();
    return false;
}

void cEventTimer::Start()
{
    mLongest = 0;
    mClock.start();
    mLast = 0;
}

void cEventTimer::Lap()
{
    const qint64 now = mClock.elapsed();
    mLongest = std::max(mLongest, now - mLast);
    mLast = now;
}

cShowFixture::cShowFixture(ULONG statusBytesPerScene, bool systemBuilder) : mSystem(systemBuilder)
{
    QCoreApplication::instance()->installEventFilter(&mEventTimer);
    cSceneFolders::SetRoots(Folder("Data"), Folder("Import"));
    mStorage = std::make_unique<cNonVolatileStorageManager>(mStorageFile.Path(), 4096, false, false);
    auto rack = std::make_unique<cShowSceneSide>(SCENE_DATA_TARGET_STAGEBOX, statusBytesPerScene);
    auto surface = std::make_unique<cShowSceneSide>(SCENE_DATA_TARGET_SURFACE, statusBytesPerScene);
    mRackSide = rack.get();
    mSurfaceSide = surface.get();
    mFrontEnd = std::make_unique<cSceneManagerIntermediate>(*mStorage, std::move(rack), std::move(surface), mAccess);
    mRackSide->mParent = mFrontEnd.get();
    mSurfaceSide->mParent = mFrontEnd.get();
    mRackDiscovery = std::make_unique<cStageBoxDiscoveryObject>("", nullptr, false, 12);
    mSystem.DeliverAll();
    // The rack's present configuration: two mono groups, LR mains, the first input pair stereo.
    cKVNetMessage configuration(12);
    const UBYTE fields[11] = {2, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0};
    configuration.SetDataBufferBytes(fields, 11, 0);
    mRackDiscovery->StoreMixerConfiguration(configuration);
    cKVNetMessage inputs(64);
    inputs.SetDataBufferUBYTE(1, 0);
    mRackDiscovery->StoreInputStereoConfiguration(inputs);
    for (const QString& folder : {UserShows(), InternalShows(), FactoryShows()})
        QDir().mkpath(folder);
}

cShowFixture::~cShowFixture()
{
    QCoreApplication::instance()->removeEventFilter(&mEventTimer);
    Destroy();
    mFrontEnd.reset();
    cSceneFolders::SetRoots(QString(), QString());
}

sShowFileLocations cShowFixture::Locations() const
{
    sShowFileLocations locations;
    locations.mFactoryShowDirectory = FactoryShows();
    locations.mUserShowDirectory = UserShows();
    locations.mInternalShowDirectory = InternalShows();
    locations.mTempShowDirectory = TempShows();
    locations.mDataDirectory = Folder("Data/");
    return locations;
}

void cShowFixture::Build(std::function<sShowMembers(cShowFileManager&)> members)
{
    sShowFileManagerServices services;
    services.mRackDiscovery = mRackDiscovery.get();
    services.mSceneFrontEnd = mFrontEnd.get();
    services.mUSBHotPlug = mUSBHotPlug;
    services.mForceNoRole = [this] { ++mRolesDropped; };
    services.mFreeDiskSpace = [this](const QString&) { return mFreeBytes; };
    services.mCreateMembers = std::move(members);
    services.mSurfaceFiles = mSurfaceFiles;
    mManager = std::make_unique<cShowFileManager>(Locations(), services);
    mSystem.DeliverAll();
    for (UWORD parameter = 0; parameter < cShowFileManager::kNumberOfParameters; ++parameter)
        AddListener(mSystem, *mManager, UWORD(PARAMETER_BASE + parameter), mClient, UWORD(PARAMETER_BASE + parameter),
                    false);
    // The client stands in for the drive watch and the rack's managers the file manager follows.
    for (UWORD parameter : {cShowFileManager::P_USB_CHANGED, cShowFileManager::P_LAST_SHOW_RECALLED,
                            cShowFileManager::P_RACK_LAST_SHOW_RECALLED, cShowFileManager::P_ACTIVATION_GRANTED})
        LinkAsSource(*mManager, mClient, parameter);
    mClient.ClearReceived();
}

QString cShowFixture::StoredShow()
{
    static QTemporaryDir store;
    static const QString stored = [] {
        const QString path = store.filePath("Stored.tar.gz");
        cShowFixture shows;
        shows.Build();
        shows.Command(cShowFileManager::CMD_ARCHIVE, UserKey("Stored"));
        shows.RunUntil([&] { return !shows.Received(cShowFileManager::P_ARCHIVE_COMPLETE).empty(); });
        QFile::copy(shows.UserShows() + "Stored.tar.gz", path);
        return path;
    }();
    return stored;
}

void cShowFixture::CopyStoredShow(const QString& folder, const QString& name)
{
    QDir().mkpath(folder);
    QFile::copy(StoredShow(), folder + name + ".tar.gz");
}

std::vector<std::pair<QString, qint64>> cShowFixture::FilesPastAShowsBounds()
{
    const sArchiveExtractLimits bounds = ShowArchiveLimits();
    const qint64 fileBytes = bounds.mMaximumEntryBytes - 1;
    std::vector<std::pair<QString, qint64>> files;
    for (qint64 total = 0; total <= bounds.mMaximumTotalBytes; total += fileBytes)
        files.push_back({QString("Scenes/Zeros%1.dat").arg(files.size()), fileBytes});
    return files;
}

bool cShowFixture::PackShowOfZeros(const QString& name, const std::vector<std::pair<QString, qint64>>& files) const
{
    const QString tree = Folder("Zeros/" + name + "/Show/");
    QDir().mkpath(tree);
    QFile version(tree + "Version.dat");
    if (!version.open(QIODevice::WriteOnly) || version.write("10\n") != 3)
        return false;
    version.close();
    for (const auto& file : files) {
        QDir().mkpath(QFileInfo(tree + file.first).absolutePath());
        QFile zeros(tree + file.first);
        // Sparse: a file of zeros costs nothing to make.
        if (!zeros.open(QIODevice::WriteOnly) || !zeros.resize(file.second))
            return false;
    }
    const bool packed = cArchiveManager::ArchiveDirectory(tree, UserShows() + name, COMPRESSION_GZIP, nullptr);
    QDir(Folder("Zeros")).removeRecursively();
    return packed;
}

void cShowFixture::Destroy()
{
    mManager.reset();
    mSystem.DeliverAll();
}

void cShowFixture::MakeFile(const QString& path, qint64 size) const
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(QByteArray(int(size), 'x'));
    file.close();
}

void cShowFixture::Command(UWORD method, const std::vector<UBYTE>& payload)
{
    PostToObject(mSystem, *mManager, method, payload, mClient.GetHandle());
}

void cShowFixture::Command(UWORD method, const sShowKey& key)
{
    cKVNetMessage message;
    key.PutShowKeyInMessage(message, method);
    Command(method, PayloadOf(message));
}

void cShowFixture::Recall(const sShowKey& key, bool legacy, bool partial)
{
    cKVNetMessage message;
    key.PutShowKeyInMessage(message, cShowFileManager::CMD_RECALL, legacy, partial);
    Command(cShowFileManager::CMD_RECALL, PayloadOf(message));
    WaitForUnpacking();
}

void cShowFixture::WaitForUnpacking()
{
    QElapsedTimer timer;
    timer.start();
    while (mManager != nullptr && mManager->IsUnpacking() && timer.elapsed() < 60000) {
        QThread::msleep(1);
        mSystem.DeliverAll();
    }
    mSystem.DeliverAll();
}

int cShowFixture::LastByte(UWORD method) const
{
    const std::vector<cKVNetMessage> received = Received(method);
    return received.empty() ? -1 : received.back().GetDataBufferUBYTE(0);
}

std::vector<QString> cShowFixture::KeysReceived(UWORD method) const
{
    std::vector<QString> names;
    for (const cKVNetMessage& message : Received(method)) {
        sShowKey key;
        key.GetShowKeyFromMessage(message);
        names.push_back(key.mName);
    }
    return names;
}

void cShowFixture::Settle()
{
    for (int round = 0; round < 100000; ++round) {
        const ULONG delivered = mSystem.DeliverAll();
        mEventTimer.Start();
        QCoreApplication::processEvents();
        mEventTimer.Stop();
        mLongestEventMs = std::max(mLongestEventMs, mEventTimer.Longest());
        // Both sides answer each round.
        const bool rackAnswered = mRackSide->AnswerOne();
        const bool surfaceAnswered = mSurfaceSide->AnswerOne();
        const bool answered = rackAnswered || surfaceAnswered;
        if (delivered == 0 && !answered) {
            QCoreApplication::processEvents();
            if (mSystem.DeliverAll() == 0)
                return;
        }
    }
}

bool cShowFixture::RunUntil(const std::function<bool()>& condition, int maximumTicks)
{
    // A store's compressions run on threads of their own and are waited for, a tick a
    // millisecond; the ticks bound only the waits of the show file manager's own flows.
    QElapsedTimer timer;
    timer.start();
    for (int tick = 0; timer.elapsed() < 300000; ++tick) {
        Settle();
        if (condition())
            return true;
        const bool storing = mManager != nullptr && (mManager->IsArchiving() || mManager->IsUnpacking());
        if (tick >= maximumTicks && !storing)
            break;
        if (storing)
            QThread::msleep(1);
        mSystem.Tick();
    }
    Settle();
    return condition();
}

void cShowFixture::GrantAndReport()
{
    Command(cShowFileManager::P_ACTIVATION, std::vector<UBYTE>{1});
    Command(cShowFileManager::P_ACTIVATION_GRANTED, std::vector<UBYTE>{});
    Settle();
    mManager->NewMixerConfiguration(true);
    mManager->NewInputConfiguration();
    Settle();
}
