#include "Surface/Core/ShowManagement/SceneArchiverRestorer.h"

#include "Surface/Core/ShowManagement/SceneCompressionHelper.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ThreadSanitizer.h"
#include "QRVCommon/Archive/ArchiveManager.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/StageBoxScene.h"
#include "QRVCommon/SurfaceScene.h"
#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"
#include "Surface/Core/ShowManagement/ShowTreeFile.h"

#include <QFile>

namespace {

// The digits of 500.
constexpr int kNumberWidth = 3;
constexpr UWORD kLastSceneNumber = kNumberOfUserScenes;

} // namespace

cSceneArchiverRestorer::cSceneArchiverRestorer(cSceneManagerIntermediate* intermediate, eSceneDataTarget target)
    : mIntermediate(intermediate)
    , mTarget(target)
    , mCompressor(std::make_unique<cSceneCompressionHelper>())
{
    // The system's name for the thread, shown by debuggers, `top -H` and the sanitizers' reports.
    mCompressionThread.setObjectName(QString::fromLatin1(kThreadName));
    // The scenes of a show are compressed on a thread of their own, not the main thread's event
    // loop, as the member's cost (about one request and answer per scene) asks: on the main
    // thread each of the 501 compressions would hold the window still while a show is stored.
    mCompressor->moveToThread(&mCompressionThread);
    // Emitted on the compression thread as it ends: what the compressor wrote there is ordered
    // before the join in the destructor, which Qt makes through a mutex of its own.
    QObject::connect(&mCompressionThread, &QThread::finished, [this] { ThreadFinishing(&mCompressionThread); });
    mCompressionThread.start();
    if (mTarget == SCENE_DATA_TARGET_STAGEBOX)
        mSceneBuffer = std::make_unique<cStageBoxScene>();
    else if (mTarget == SCENE_DATA_TARGET_SURFACE)
        mSceneBuffer = std::make_unique<cSurfaceScene>();
    else
        DebugErrTrace(TRACE_HERE, "Unhandled Unit Type");
}

cSceneArchiverRestorer::~cSceneArchiverRestorer()
{
    Attach(false);
    mCompressionThread.quit();
    mCompressionThread.wait();
    ThreadJoined(&mCompressionThread);
    mCompressor.reset();
}

const char* cSceneArchiverRestorer::GetMemberName() const
{
    return mTarget == SCENE_DATA_TARGET_STAGEBOX ? "StageBox cSceneArchiverRestorer" : "Surface cSceneArchiverRestorer";
}

bool cSceneArchiverRestorer::GetArchiveComplete() const
{
    return mCompressor->AreAllScenesCompressed();
}

ULONG cSceneArchiverRestorer::GetArchiveActivity() const
{
    return ULONG(GetArchiveProgress()) + ULONG(mCompressor->GetCompressedCount());
}

UWORD cSceneArchiverRestorer::GetArchiveProgress() const
{
    return mArchiveSceneNumber == kSceneCurrentSettings ? 1 : UWORD(mArchiveSceneNumber + 1);
}

UWORD cSceneArchiverRestorer::GetRestoreProgress() const
{
    return mRestoreSceneNumber == kSceneCurrentSettings ? kNumberOfProgressSteps : mRestoreSceneNumber;
}

QString cSceneArchiverRestorer::GetSceneFileName(UWORD scene) const
{
    const char* prefix = mTarget == SCENE_DATA_TARGET_STAGEBOX ? "StageBox" : "Surface";
    return QStringLiteral("%1Scene%2.dat").arg(QLatin1String(prefix)).arg(ULONG(scene) + 1, kNumberWidth, 10, QLatin1Char('0'));
}

QString cSceneArchiverRestorer::GetTargetPatchesDirectory() const
{
    return mShowDirectory.absolutePath() + QLatin1Char('/') + kDirectory;
}

void cSceneArchiverRestorer::ReceivedAllScenes()
{
    Attach(false);
}

void cSceneArchiverRestorer::RestoringScenesComplete()
{
    Attach(false);
    mFinished = true;
}

void cSceneArchiverRestorer::Attach(bool on)
{
    if (mIntermediate != nullptr)
        mIntermediate->SetSceneArchiverRestorer(mTarget, on ? this : nullptr);
}

// Archiving

void cSceneArchiverRestorer::Archive(const QDir& directory)
{
    mShowDirectory = directory;
    mArchiveFailed = false;
    mFetchAwaitingSide = false;
    mArchiveSceneNumber = kSceneCurrentSettings;
    mCompressor->PrepareToCompressScenes();
    if (mIntermediate == nullptr || mSceneBuffer == nullptr) {
        DebugErrTrace(TRACE_HERE, "No scene front end: no scenes stored");
        mArchiveFailed = true;
        mCompressor->AbortCompressingScenes();
        return;
    }
    Attach(true);
    if (!QDir().mkpath(GetTargetPatchesDirectory()))
        DebugErrTrace(TRACE_HERE, "Could not create directory %s", qPrintable(GetTargetPatchesDirectory()));
    GetScene();
}

void cSceneArchiverRestorer::GetScene()
{
    bool asked = false;
    if (mTarget == SCENE_DATA_TARGET_STAGEBOX)
        asked = mIntermediate->PostGetStageBoxScene(mArchiveSceneNumber);
    else if (mTarget == SCENE_DATA_TARGET_SURFACE)
        asked = mIntermediate->PostGetSurfaceScene(mArchiveSceneNumber);
    else
        DebugErrTrace(TRACE_HERE, "Unhandled Unit Type");
    // A side busy with something else refuses the fetch; dropped, the store waited for a scene
    // never asked for until it was given up.
    mFetchAwaitingSide = !asked;
}

void cSceneArchiverRestorer::GetSceneSuccessful(const cScene& scene)
{
    const UWORD fetched = mArchiveSceneNumber;
    const UWORD next = fetched == kSceneCurrentSettings ? 0 : UWORD(fetched + 1);
    mArchiveSceneNumber = next;
    // The side's working copy stays valid until it fetches again: it is written before the
    // next fetch can be answered, which happens later, through the queue.
    if (next != kLastSceneNumber)
        GetScene();
    const QString file = GetTargetPatchesDirectory() + QLatin1Char('/') + GetSceneFileName(fetched);
    SaveScene(file, scene);
    mCompressor->RequestCompressScene(file);
    if (next == kLastSceneNumber)
        Attach(false);
}

bool cSceneArchiverRestorer::SaveScene(const QString& fileName, const cScene& scene)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(fileName));
        mArchiveFailed = true;
        return false;
    }
    file << scene;
    if (!file.flush()) {
        DebugErrTrace(TRACE_HERE, "Could not write to file %s", qPrintable(fileName));
        mArchiveFailed = true;
        return false;
    }
    return true;
}

void cSceneArchiverRestorer::GetScenesFailed()
{
    DebugErrTrace(TRACE_HERE, "GetScenesFailed");
    mArchiveFailed = true;
    mFetchAwaitingSide = false;
    Attach(false);
    mCompressor->AbortCompressingScenes();
}

// Restoring

void cSceneArchiverRestorer::Restore(const QDir& directory, UBYTE version)
{
    mShowDirectory = directory;
    mRestoreVersion = version;
    mFinished = false;
    mRestoreFailed = false;
    mRestoreSceneNumber = 0;
    mLoadSceneNumber = 0;
    mFetchAwaitingSide = false;
    mAwaitingSide = false;
    if (mIntermediate == nullptr || mSceneBuffer == nullptr) {
        DebugErrTrace(TRACE_HERE, "No scene front end: no scenes restored");
        EndRestore(true);
        return;
    }
    Attach(true);
    if (LoadScene(GetSceneFileName(0)))
        SendLoadedScene();
}

bool cSceneArchiverRestorer::LoadScene(const QString& fileName)
{
    if (mFinished)
        return false;
    const QString path = GetTargetPatchesDirectory() + QLatin1Char('/') + fileName;
    const QString compressed = CompressedSceneFileName(path);
    if (QFile::exists(compressed)) {
        const bool extracted = IsRegularFileInTree(compressed, mShowDirectory) &&
                               cArchiveManager::Extract(compressed, GetTargetPatchesDirectory(), SceneArchiveLimits(path));
        QFile::remove(compressed);
        if (!extracted) {
            // A refused archive is a scene that cannot be read, whatever lies beside it.
            DebugErrTrace(TRACE_HERE, "Could not extract scene file %s", qPrintable(compressed));
            DebugErrTrace(TRACE_HERE, "Set Scenes Failed");
            EndRestore(true);
            return false;
        }
        // Reading is tried all the same.
        SetExtractedScenePermissions(path);
    }
    QFile file(path);
    bool read = false;
    if (IsRegularFileInTree(path, mShowDirectory) && file.open(QIODevice::ReadOnly)) {
        read = mSceneBuffer->Read(file);
        file.close();
        QFile::remove(path);
        if (!read)
            DebugErrTrace(TRACE_HERE, "Could not read scene file %s", qPrintable(path));
    } else {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
    }
    if (!read) {
        DebugErrTrace(TRACE_HERE, "Set Scenes Failed");
        EndRestore(true);
    }
    return read;
}

bool cSceneArchiverRestorer::IsEmptyScene(const cScene& scene)
{
    const cSceneHeader& header = scene.mHeader;
    return scene.mData.GetLength() == 0 && !header.mExistsWithData && !header.mHasFilters &&
           !header.mHasEmbeddedRecalls && !header.mLocked && header.mCrossFadeTime == 0 &&
           header.GetName()[0] == '\0' && header.GetDescription()[0] == '\0';
}

bool cSceneArchiverRestorer::SetScene()
{
    // A slot the show holds empty is emptied, not written: a show of a few scenes writes those.
    // Writing all 500 slots made a recall of a two-scene show write 498 empty scene files (54 MB
    // on the rack side alone) and wait for each. A locked slot is written as before, since only
    // a store may replace what a lock keeps.
    if (mRestoreSceneNumber < kLastSceneNumber && IsEmptyScene(*mSceneBuffer) &&
        !mIntermediate->GetSceneLocked(mRestoreSceneNumber)) {
        return mIntermediate->EmptyScene(mTarget, mRestoreSceneNumber);
    }
    if (mTarget == SCENE_DATA_TARGET_STAGEBOX)
        return mIntermediate->SetStageBoxScene(mRestoreSceneNumber, static_cast<const cStageBoxScene&>(*mSceneBuffer));
    if (mTarget == SCENE_DATA_TARGET_SURFACE)
        return mIntermediate->SetSurfaceScene(mRestoreSceneNumber, static_cast<const cSurfaceScene&>(*mSceneBuffer));
    DebugErrTrace(TRACE_HERE, "Unhandled Unit Type");
    return false;
}

void cSceneArchiverRestorer::SendLoadedScene()
{
    // A side busy with something else (the headers of scenes a filter copy changed) refuses the
    // scene: it is kept and sent again when the side is ready. Dropped, the restore waited for
    // the answer to a scene never sent until the recall was given up, with its scenes half set.
    if (!SetScene()) {
        mAwaitingSide = true;
        return;
    }
    ReadAhead();
}

void cSceneArchiverRestorer::ReadAhead()
{
    // Nothing follows the current settings.
    if (mRestoreSceneNumber >= kLastSceneNumber)
        return;
    ++mLoadSceneNumber;
    if (mLoadSceneNumber < kLastSceneNumber)
        LoadScene(GetSceneFileName(mLoadSceneNumber));
}

void cSceneArchiverRestorer::SideReadyForScene()
{
    if (mFetchAwaitingSide) {
        GetScene();
        return;
    }
    if (mFinished || !mAwaitingSide)
        return;
    mAwaitingSide = false;
    SendLoadedScene();
}

void cSceneArchiverRestorer::SetSceneSuccessful()
{
    if (mFinished)
        return;
    const UWORD stored = mRestoreSceneNumber;
    if (stored == kSceneCurrentSettings) {
        EndRestore(false);
        return;
    }
    if (stored >= kLastSceneNumber) {
        RestoreCurrentSettings();
        return;
    }
    mRestoreSceneNumber = UWORD(stored + 1);
    if (mRestoreSceneNumber == kLastSceneNumber) {
        RestoreCurrentSettings();
        return;
    }
    SendLoadedScene();
}

void cSceneArchiverRestorer::RestoreCurrentSettings()
{
    mRestoreSceneNumber = kSceneCurrentSettings;
    if (LoadScene(GetSceneFileName(kSceneCurrentSettings)))
        SendLoadedScene();
}

void cSceneArchiverRestorer::SetScenesFailed()
{
    DebugErrTrace(TRACE_HERE, "Set Scenes Failed");
    EndRestore(true);
}

void cSceneArchiverRestorer::EndRestore(bool failed)
{
    Attach(false);
    mFinished = true;
    mRestoreFailed = mRestoreFailed || failed;
}
