#include "Surface/Core/ShowManagement/SceneImportManager.h"

#include "Common/Qt/RecursivelyRemoveDirectory.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/OutsideInputTraceScope.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Archive/ArchiveManager.h"
#include "QRVCommon/QRVSceneStorageManager.h"
#include "QRVCommon/SceneManager.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVCommon/StageBoxScene.h"
#include "QRVCommon/SurfaceScene.h"
#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"
#include "Surface/Core/ShowManagement/ShowTreeFile.h"
#include "Surface/Core/ShowManagement/WorkerHandBack.h"

#include <QFile>
#include <QMutexLocker>

cSceneImportManager::cSceneImportManager(cSceneManagerIntermediate* intermediate,
                                         const sShowFileLocations& showLocations,
                                         const cUSBHotPlugFileManager* usbHotPlug,
                                         const QString& tempSceneImportDirectory)
    : QObject(nullptr)
    , cNetObject(kObjectName, kNumberOfParameters, false, false)
    , mIntermediate(intermediate)
    , mShowLocations(showLocations)
    , mUSBHotPlug(usbHotPlug)
    , mTempSceneImportDirectory(FolderWithSeparator(tempSceneImportDirectory))
    , mSceneHeaders(kNumberOfScenes)
{
    connect(this, &cSceneImportManager::LoadShowSignal, this, &cSceneImportManager::LoadShowSlot,
            Qt::QueuedConnection);
    RemoveTempSceneImportDir();
}

cSceneImportManager::~cSceneImportManager()
{
    FinishLoading();
    Unregister();
    // The unpacked show stays until the next load or the next start, which empty the folder.
}

void cSceneImportManager::FinishLoading()
{
    mStopLoading = true;
    JoinLoader();
}

void cSceneImportManager::JoinLoader()
{
    if (mLoader.joinable())
        mLoader.join();
}

QString cSceneImportManager::SceneImportShowDirectory() const
{
    return mTempSceneImportDirectory + QStringLiteral("Show/");
}

QString cSceneImportManager::SceneImportScenesDirectory() const
{
    return SceneImportShowDirectory() + QStringLiteral("Scenes/");
}

QString cSceneImportManager::GetSceneFileName(const QString& prefix, UWORD scene)
{
    return QStringLiteral("%1Scene%2.dat").arg(prefix).arg(ULONG(scene) + 1, 3, 10, QLatin1Char('0'));
}

QString cSceneImportManager::GetStageBoxSceneFileName(UWORD scene)
{
    return GetSceneFileName(QStringLiteral("StageBox"), scene);
}

QString cSceneImportManager::GetSurfaceSceneFileName(UWORD scene)
{
    return GetSceneFileName(QStringLiteral("Surface"), scene);
}

void cSceneImportManager::RemoveTempSceneImportDir()
{
    if (!mTempSceneImportDirectory.isEmpty())
        RecursivelyRemoveDirectory(mTempSceneImportDirectory);
}

QString cSceneImportManager::GetShowFilePath(const sShowKey& key) const
{
    QString folder;
    switch (key.mLocation) {
    case SHOW_LOCATION_FACTORY:
        folder = mShowLocations.mFactoryShowDirectory;
        break;
    case SHOW_LOCATION_USER:
        folder = mShowLocations.mUserShowDirectory;
        break;
    case SHOW_LOCATION_INTERNAL:
        folder = mShowLocations.mInternalShowDirectory;
        break;
    case SHOW_LOCATION_USB:
        if (mUSBHotPlug != nullptr && !mUSBHotPlug->GetUSBDriveDirectory().isEmpty())
            folder = mUSBHotPlug->GetUSBDriveDirectory() + mShowLocations.mUSBShowDirectory;
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled Show Location");
        return QString();
    }
    // A name from a message must not lead out of its folder.
    if (folder.isEmpty() || !key.HasFileSafeName())
        return QString();
    return folder + key.mName + QLatin1String(cShow::kFileSuffix);
}

void cSceneImportManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case CMD_LOAD_SHOW: {
        sShowKey key;
        if (!key.GetShowKeyFromMessage(message)) {
            SendLoadShowResponse(LOAD_DISK_ERROR);
            return;
        }
        StoreShowKey(key);
        Q_EMIT LoadShowSignal();
        return;
    }
    case CMD_LOAD_FINISHED:
        if (message.mConnectionId == LOCAL_CONNECTION_ID && message.mSource == GetHandle()
            && message.IsInPayload(0, 2) && IsLastLoad(message.GetDataBufferUWORD(0)))
            LoadShowResponseReady();
        return;
    case CMD_IMPORT_SCENE:
        if (!message.IsInPayload(0, 4)) {
            DebugErrTrace(TRACE_HERE, "Scene import message of %d bytes is too short", int(message.GetLength()));
            SendImportSceneResponse(IMPORT_DISK_ERROR);
            return;
        }
        SendImportSceneResponse(ImportScene(message.GetDataBufferUWORD(0), message.GetDataBufferUWORD(2)));
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cSceneImportManager::StoreShowKey(const sShowKey& key)
{
    std::lock_guard<std::mutex> request(mRequestMutex);
    mShowKey = key;
    mLoadAsked = true;
}

void cSceneImportManager::LoadShowSlot()
{
    std::lock_guard<std::mutex> request(mRequestMutex);
    // A running load takes the newer key when it ends; a stopped manager starts none.
    if (!mLoadAsked || mLoading || mStopLoading)
        return;
    JoinLoader();
    mLoading = true;
    mLoader = std::thread([this] { LoadShows(); });
}

bool cSceneImportManager::IsLoading() const
{
    std::lock_guard<std::mutex> request(mRequestMutex);
    return mLoadAsked || mLoading;
}

void cSceneImportManager::LoadShows()
{
    for (;;) {
        sShowKey key;
        UWORD load = 0;
        {
            std::lock_guard<std::mutex> request(mRequestMutex);
            if (!mLoadAsked || mStopLoading) {
                mLoading = false;
                return;
            }
            key = mShowKey;
            mLoadAsked = false;
            load = ++mLoadsTaken;
        }
        {
            QMutexLocker locker(&mImportMutex);
            // A drive's show is outside input.
            const cOutsideInputTraceScope outsideInput(key.mLocation == SHOW_LOCATION_USB);
            mLoadResult = ExtractShow(key);
            if (mLoadResult == LOAD_DONE)
                mLoadResult = GetSceneHeaders();
            // Nothing of a refused show stays: imports find no scene and answer so.
            if (mLoadResult != LOAD_DONE)
                RemoveTempSceneImportDir();
        }
        // A newer load answers for this one.
        {
            std::lock_guard<std::mutex> request(mRequestMutex);
            if (mLoadAsked)
                continue;
        }
        PostLoadShowResponseReady(load);
    }
}

void cSceneImportManager::PostLoadShowResponseReady(UWORD load)
{
    cKVNetMessage message(2);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = CMD_LOAD_FINISHED;
    message.SetDataBufferUWORD(load, 0);
    HandBackFromWorker(message, mStopLoading);
}

cSceneImportManager::eLoadShowResult cSceneImportManager::ExtractShow(const sShowKey& key)
{
    const QString path = GetShowFilePath(key);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        DebugErrTrace(TRACE_HERE, "Unable to find show: \"%s\"", qPrintable(path));
        return LOAD_DISK_ERROR;
    }
    RemoveTempSceneImportDir();
    if (!QDir().mkpath(mTempSceneImportDirectory)) {
        DebugErrTrace(TRACE_HERE, "Unable to create directory \"%s\"", qPrintable(mTempSceneImportDirectory));
        return LOAD_DISK_ERROR;
    }
    if (!cArchiveManager::Extract(path, mTempSceneImportDirectory, ShowArchiveLimits()))
        return LOAD_DISK_ERROR;
    return CheckShowVersion();
}

cSceneImportManager::eLoadShowResult cSceneImportManager::CheckShowVersion()
{
    const QString path = SceneImportShowDirectory() + cShowFileManager::kVersionFile;
    UBYTE version = 0;
    if (ReadShowVersionFile(path, QDir(mTempSceneImportDirectory), version) != SHOW_VERSION_FILE_READ) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        return LOAD_DISK_ERROR;
    }
    return cShowFileManager::IsValidShowVersion(version) ? LOAD_DONE : LOAD_VERSION_REFUSED;
}

bool cSceneImportManager::ExtractScene(const QString& sceneFile)
{
    const QString compressed = CompressedSceneFileName(sceneFile);
    const QDir tree(mTempSceneImportDirectory);
    if (!IsRegularFileInTree(compressed, tree)) {
        DebugErrTrace(TRACE_HERE, "File Doesn't exist \"%s\"", qPrintable(compressed));
        return false;
    }
    if (!cArchiveManager::Extract(compressed, SceneImportScenesDirectory(), SceneArchiveLimits(sceneFile)))
        return false;
    return SetExtractedScenePermissions(sceneFile);
}

cSceneImportManager::eLoadShowResult cSceneImportManager::GetSceneHeaders()
{
    const QDir tree(mTempSceneImportDirectory);
    std::vector<cSceneHeader> headers(kNumberOfScenes);
    for (UWORD scene = 0; scene < kNumberOfScenes; ++scene) {
        const QString file = SceneImportScenesDirectory() + GetStageBoxSceneFileName(scene);
        if (!ExtractScene(file))
            return LOAD_DISK_ERROR;
        QFile extracted(file);
        if (!IsRegularFileInTree(file, tree) || !extracted.open(QIODevice::ReadOnly)) {
            DebugErrTrace(TRACE_HERE, "Unable to open file: \"%s\"", qPrintable(file));
            return LOAD_DISK_ERROR;
        }
        cQRVSceneStorageManager::LoadSceneHeader(scene, extracted, headers[scene]);
        extracted.close();
        QFile::remove(file);
    }
    // A failed load keeps the headers of the one before.
    mSceneHeaders = std::move(headers);
    return LOAD_DONE;
}

bool cSceneImportManager::IsLastLoad(UWORD load)
{
    // A load asked for after this one ended its check, or already taken up, answers instead: the
    // client hears the show it asked for last once, not an earlier end reporting the newer show.
    std::lock_guard<std::mutex> request(mRequestMutex);
    return !mLoadAsked && load == mLoadsTaken;
}

void cSceneImportManager::LoadShowResponseReady()
{
    // Held: a newer load is under way and hands back its own end.
    if (!mImportMutex.tryLock())
        return;
    if (mLoadResult == LOAD_DONE) {
        for (UWORD scene = 0; scene < kNumberOfScenes; ++scene) {
            PrepareOwnParameterMessage(UWORD(P_FIRST_HEADER + scene), 0);
            mSceneHeaders[scene].CreateKVNetMessage(mMessage);
            InformOtherObjects(mMessage);
        }
    }
    const eLoadShowResult result = mLoadResult;
    mImportMutex.unlock();
    SendLoadShowResponse(result);
}

cSceneImportManager::eImportSceneResult cSceneImportManager::ImportScene(UWORD source, UWORD destination)
{
    if (source >= kNumberOfScenes || destination >= kNumberOfScenes || mIntermediate == nullptr) {
        DebugErrTrace(TRACE_HERE, "Cannot import scene %u into scene %u", unsigned(source), unsigned(destination));
        return IMPORT_DISK_ERROR;
    }
    if (mIntermediate->GetSceneLocked(destination))
        return IMPORT_SCENE_LOCKED;
    // A load replacing the import folder on the main thread is not waited for.
    if (!mImportMutex.tryLock()) {
        DebugErrTrace(TRACE_HERE, "Cannot import scene %u while a show is loading", unsigned(source));
        return IMPORT_DISK_ERROR;
    }
    struct sUnlock
    {
        QMutex& mMutex;
        ~sUnlock() { mMutex.unlock(); }
    } unlock{mImportMutex};
    const QDir tree(mTempSceneImportDirectory);
    cStageBoxScene rackHalf;
    cSurfaceScene surfaceHalf;
    const std::pair<QString, cScene*> halves[] = {{GetStageBoxSceneFileName(source), &rackHalf},
                                                   {GetSurfaceSceneFileName(source), &surfaceHalf}};
    for (const auto& half : halves) {
        const QString file = SceneImportScenesDirectory() + half.first;
        if (!ExtractScene(file))
            return IMPORT_DISK_ERROR;
        QFile extracted(file);
        if (!IsRegularFileInTree(file, tree) || !extracted.open(QIODevice::ReadOnly)) {
            DebugErrTrace(TRACE_HERE, "Unable to open file: \"%s\"", qPrintable(file));
            return IMPORT_DISK_ERROR;
        }
        const bool read = cQRVSceneStorageManager::LoadScene(extracted, *half.second);
        extracted.close();
        QFile::remove(file);
        if (!read) {
            DebugErrTrace(TRACE_HERE, "Unable to open file: \"%s\"", qPrintable(file));
            return IMPORT_DISK_ERROR;
        }
    }
    cSceneManager::RemoveEmbeddedSceneRecalls(rackHalf);
    mIntermediate->ImportScene(destination, rackHalf, surfaceHalf);
    return IMPORT_DONE;
}

void cSceneImportManager::SendLoadShowResponse(eLoadShowResult result)
{
    PrepareOwnParameterMessage(P_LOAD_RESULT, 1);
    mMessage.SetDataBufferUBYTE(result, 0);
    InformOtherObjects(mMessage);
}

void cSceneImportManager::SendImportSceneResponse(eImportSceneResult result)
{
    PrepareOwnParameterMessage(P_IMPORT_RESULT, 1);
    mMessage.SetDataBufferUBYTE(result, 0);
    InformOtherObjects(mMessage);
}

#include "moc_SceneImportManager.cpp"
