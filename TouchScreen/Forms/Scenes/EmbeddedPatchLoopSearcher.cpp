#include "TouchScreen/Forms/Scenes/EmbeddedPatchLoopSearcher.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

constexpr const char* kSearchedIdentity = "RK Box Identification";
constexpr const char* kSearchedSceneManager = "StageBox Scene Manager";


bool IsSearchable(eBoxType kind)
{
    return kind == BOX_TYPE_LOCAL || kind == BOX_TYPE_QRV;
}

} // namespace

std::atomic<int> cEmbeddedPatchLoopSearcher::mNumberOfPatchLoopSearchers{0};
std::atomic<int> cEmbeddedPatchLoopSearcher::sAnswerTimeoutMs{cEmbeddedPatchLoopSearcher::kAnswerTimeoutMs};

cEmbeddedPatchLoopSearcher::cEmbeddedPatchLoopSearcher(const char* name, const QByteArray& rootUnit, UWORD rootScene,
                                                       const QByteArray& unit, eBoxType kind, UWORD scene,
                                                       sEmbeddedPatchLoopSearch& search)
    : cSeekObject(name, 0, false, 0)
    , mRootUnitName(rootUnit.left(cEmbeddedRecallRecords::kMaxUnitNameLength))
    , mRootScene(rootScene)
    , mUnitToBeSearched(unit.left(cEmbeddedRecallRecords::kMaxUnitNameLength))
    , mUnitToBeSearchedBoxType(kind)
    , mSceneToBeSearched(scene)
    , mSearch(search)
{
    ++mNumberOfPatchLoopSearchers;
    ConnectToUnit();
}

cEmbeddedPatchLoopSearcher::~cEmbeddedPatchLoopSearcher()
{
    Unregister();
    --mNumberOfPatchLoopSearchers;
}

void cEmbeddedPatchLoopSearcher::SetAnswerTimeoutForTest(int milliseconds)
{
    sAnswerTimeoutMs.store(milliseconds > 0 ? milliseconds : kAnswerTimeoutMs);
}

void cEmbeddedPatchLoopSearcher::Finish(bool finished)
{
    std::lock_guard<std::mutex> lock(mMutex);
    if (finished)
        mFinished = true;
    else
        mGivenUp = true;
    mCondition.notify_all();
}

bool cEmbeddedPatchLoopSearcher::IsFinished() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mFinished;
}

bool cEmbeddedPatchLoopSearcher::WaitForGetPatch()
{
    std::unique_lock<std::mutex> lock(mMutex);
    mCondition.wait_for(lock, std::chrono::milliseconds(sAnswerTimeoutMs.load()), [this] { return mFinished || mGivenUp; });
    return mFinished;
}

void cEmbeddedPatchLoopSearcher::SeekOnUnit(const char* object)
{
    char path[128];
    if (mUnitToBeSearchedBoxType == BOX_TYPE_QRV)
        std::snprintf(path, sizeof(path), "%s/%s", mUnitToBeSearched.constData(), object);
    else
        std::snprintf(path, sizeof(path), "%s%s", cEmbeddedRecallUnits::RackPrefix().constData(), object);
    SeekObject(path);
}

void cEmbeddedPatchLoopSearcher::ConnectToUnit()
{
    if (!IsSearchable(mUnitToBeSearchedBoxType)) {
        // The scenes of the other product lines cannot be read.
        mSearch.SetStatus(LOOP_SEARCH_NOT_ALL_UNITS_REACHED);
        Finish(true);
        return;
    }
    mSeekingIdentity = true;
    SeekOnUnit(kSearchedIdentity);
}

void cEmbeddedPatchLoopSearcher::ConnectToSceneManager()
{
    if (!IsSearchable(mUnitToBeSearchedBoxType)) {
        DebugErrTrace(TRACE_HERE, "Unahndled mUnitToBeSearchedBoxType: %d", int(mUnitToBeSearchedBoxType));
        return;
    }
    mSeekingSceneManager = true;
    SeekOnUnit(kSearchedSceneManager);
}

void cEmbeddedPatchLoopSearcher::FoundObject(const char* path, UWORD connectionId, UWORD handle)
{
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE) {
        DebugErrTrace(TRACE_HERE, "Failed To Find %s", path);
        mSeekingIdentity = false;
        mSeekingSceneManager = false;
        Finish(false);
        return;
    }
    if (mSeekingIdentity) {
        mSeekingIdentity = false;
        mIdentityConnectionId = connectionId;
        mIdentityHandle = handle;
        mWaitingForVersion = true;
        AddressMessageTo(connectionId, handle, kGetVersion);
        mMessage.SetLength(0);
        SyscallSendMessage(mMessage);
        return;
    }
    if (mSeekingSceneManager) {
        mSeekingSceneManager = false;
        mSceneManagerConnectionId = connectionId;
        mSceneManagerHandle = handle;
        if (!IsSearchable(mUnitToBeSearchedBoxType)) {
            DebugErrTrace(TRACE_HERE, "Cannot get scene for non-QRV boxes at present");
            return;
        }
        mReceiver.Start();
        mWaitingForScene = true;
        AddressMessageTo(connectionId, handle, kGetScene);
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mSceneToBeSearched, 0);
        SyscallSendMessage(mMessage);
        return;
    }
    DebugErrTrace(TRACE_HERE, "Spurious SeekObject - FoundObject");
}

bool cEmbeddedPatchLoopSearcher::IsVersionSupported(const QByteArray& versionText)
{
    const int v = versionText.lastIndexOf('V');
    if (v < 0 || v + 3 >= versionText.size())
        return false;
    const char major = versionText.at(v + 1);
    const char minor = versionText.at(v + 3);
    if (major < '0' || major > '9' || minor < '0' || minor > '9')
        return false;
    const int majorDigit = major - '0';
    const int minorDigit = minor - '0';
    if (majorDigit != MINIMUM_MAJOR_VERSION_SUPPORTED)
        return majorDigit > MINIMUM_MAJOR_VERSION_SUPPORTED;
    return minorDigit >= MINIMUM_MINOR_VERSION_SUPPORTED;
}

void cEmbeddedPatchLoopSearcher::GotVersion(const cKVNetMessage& message)
{
    mWaitingForVersion = false;
    const QByteArray text(reinterpret_cast<const char*>(message.GetDataBufferPointer()), message.GetLength() & 0xFF);
    if (!IsVersionSupported(text)) {
        DebugErrTrace(TRACE_HERE, "Unit %s too old to search", mUnitToBeSearched.constData());
        mSearch.SetStatus(LOOP_SEARCH_NOT_ALL_UNITS_REACHED);
        Finish(true);
        return;
    }
    ConnectToSceneManager();
}

void cEmbeddedPatchLoopSearcher::SceneGotInfo(const cKVNetMessage& message)
{
    // Only this system's racks send a header and filters this searcher can read.
    const int reply = mReceiver.GetReplyCount();
    if (!IsSearchable(mUnitToBeSearchedBoxType) && reply <= cStageBoxSceneSafesOrRecallFilter::kNumberOfMessageAreas) {
        if (reply == 0)
            DebugErrTrace(TRACE_HERE, "Cannot get scene for non-QRV boxes at present");
        else
            DebugErrTrace(TRACE_HERE, "Non-QRV box doesn't have filter message");
        mReceiver.Pass();
        return;
    }
    switch (mReceiver.Take(message, mScene)) {
    case cSceneDownloadReceiver::STEP_MORE:
        return;
    case cSceneDownloadReceiver::STEP_DONE:
        mWaitingForScene = false;
        Finish(true);
        return;
    case cSceneDownloadReceiver::STEP_REFUSED:
        mWaitingForScene = false;
        mSearch.SetStatus(LOOP_SEARCH_ERROR);
        Finish(true);
        return;
    }
}

void cEmbeddedPatchLoopSearcher::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsSeekPending() && (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
        && (mWaitingForScene || mWaitingForVersion)) {
        if (message.mMethod == M_REPLY_FAIL) {
            mWaitingForScene = false;
            mWaitingForVersion = false;
            Finish(false);
        } else if (mWaitingForScene) {
            SceneGotInfo(message);
        } else {
            GotVersion(message);
        }
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

void cEmbeddedPatchLoopSearcher::ProcessPatch()
{
    switch (mUnitToBeSearchedBoxType) {
    case BOX_TYPE_LOCAL:
    case BOX_TYPE_QRV:
        ExtractSceneQRV();
        return;
    case BOX_TYPE_PELLIX:
    case BOX_TYPE_TORNEL_STAGEBOX:
    case BOX_TYPE_PNX:
        return;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown Unit Type %d in ProcessPatch", int(mUnitToBeSearchedBoxType));
        return;
    }
}

void cEmbeddedPatchLoopSearcher::ExtractSceneQRV()
{
    if (mSearch.Status() != LOOP_SEARCH_NO_LOOP)
        return;
    mSearch.mWalked.insert(qMakePair(mUnitToBeSearchedBoxType == BOX_TYPE_LOCAL ? mRootUnitName : mUnitToBeSearched,
                                     mSceneToBeSearched));
    const cEmbeddedRecallRecords::eWalkResult result = cEmbeddedRecallRecords::Walk(
        mScene.mData,
        [this](const sEmbeddedRecallEntry& entry) {
            DetectPatchLoopOrRecurse(entry.mUnitName, entry.mScene);
            return mSearch.Status() == LOOP_SEARCH_NO_LOOP;
        },
        true);
    if (result == cEmbeddedRecallRecords::WALK_UNREADABLE_RECORD || result == cEmbeddedRecallRecords::WALK_DAMAGED_DATA)
        mSearch.SetStatus(LOOP_SEARCH_ERROR);
}

void cEmbeddedPatchLoopSearcher::DetectPatchLoopOrRecurse(const QByteArray& unitName, UWORD scene)
{
    // An entry naming the local unit points at the unit that holds the scene.
    QByteArray unit = unitName;
    eBoxType kind = BOX_TYPE_NOT_FOUND;
    if (unit == cEmbeddedRecallRecords::kLocalUnitName || unit == cEmbeddedRecallUnits::kMyUnitEntry) {
        unit = mUnitToBeSearched;
        kind = mUnitToBeSearchedBoxType;
    } else {
        kind = mSearch.mKinds.KindOf(unit.constData());
    }
    // This rack goes by the root's name, whatever an entry calls it.
    if (kind == BOX_TYPE_LOCAL)
        unit = mRootUnitName;
    if (unit == mRootUnitName && scene == mRootScene) {
        mSearch.SetStatus(LOOP_SEARCH_LOOP_DETECTED);
        return;
    }
    if (kind == BOX_TYPE_NOT_FOUND) {
        mSearch.SetStatus(LOOP_SEARCH_NOT_ALL_UNITS_REACHED);
        return;
    }
    // Walked already: what it leads to is known, and a cycle beside the root must end.
    if (mSearch.mWalked.contains(qMakePair(unit, scene)))
        return;

    char name[64];
    std::snprintf(name, sizeof(name), "Embedded Patch Loop Searcher %02d", GetNumberOfPatchLoopSearchers());
    std::unique_ptr<cEmbeddedPatchLoopSearcher> child;
    {
        cMessagesPollLocker lock;
        child = std::make_unique<cEmbeddedPatchLoopSearcher>(name, mRootUnitName, mRootScene, unit, kind, scene,
                                                              mSearch);
    }
    // The answers come on the syscall thread, which needs the lock to deliver them.
    const bool finished = child->WaitForGetPatch();
    if (!finished)
        mSearch.SetStatus(LOOP_SEARCH_NOT_ALL_UNITS_REACHED);
    else if (mSearch.Status() == LOOP_SEARCH_NO_LOOP)
        child->ProcessPatch();
    cMessagesPollLocker lock;
    child.reset();
}
