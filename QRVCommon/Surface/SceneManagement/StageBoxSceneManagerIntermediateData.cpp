#include "QRVCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/SceneData.h"

namespace {

// The rack filter travels as eight messages, one per area.
constexpr int kNumberOfFilterAreas = cStageBoxSceneSafesOrRecallFilter::kNumberOfMessageAreas;
// Scene fetch steps: the header, the eight areas, then the data length.
constexpr UBYTE kFirstFilterStep = 1;
constexpr UBYTE kDataLengthStep = kFirstFilterStep + kNumberOfFilterAreas;
constexpr UBYTE kDataStep = kDataLengthStep + 1;

} // namespace

cStageBoxSceneManagerIntermediateData::cStageBoxSceneManagerIntermediateData(
    cSceneManagerIntermediateDataParent* parent, const char* name, const char* pathPrefix, const char* sceneManagerName)
    : cSceneManagerIntermediateData(SCENE_DATA_TARGET_STAGEBOX, parent, name, pathPrefix, sceneManagerName)
    , mTickCounter(0)
{
}

cStageBoxSceneManagerIntermediateData::~cStageBoxSceneManagerIntermediateData()
{
    Unregister();
}


// Sending scenes and filters

bool cStageBoxSceneManagerIntermediateData::SetStageBoxScene(UWORD scene, const cStageBoxScene& sceneRecord)
{
    if (!BeginSceneUpload(scene, sceneRecord.mHeader))
        return false;
    SendRecallFilters(cSceneManager::kSceneUpload, sceneRecord.mRecallFilter);
    SendSceneData(sceneRecord.mData);
    return true;
}

void cStageBoxSceneManagerIntermediateData::SendRecallFilters(UWORD method,
                                                              const cStageBoxSceneSafesOrRecallFilter& filter)
{
    for (int area = 0; area < kNumberOfFilterAreas; ++area) {
        PrepareCommand(method, 0);
        filter.AddAreaToKVNetMessage(area, mMessage);
        SendCommand();
    }
}

void cStageBoxSceneManagerIntermediateData::SetStageBoxRecallFilter(UWORD scene,
                                                                    const cStageBoxSceneSafesOrRecallFilter& filter)
{
    if (!CanSend() || !CheckSideState(STATE_IDLE) || !IsUserScene(scene))
        return;
    PrepareCommand(cSceneManager::kSceneSetRecallFilters, 2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SendCommand();
    SendRecallFilters(cSceneManager::kSceneSetRecallFilters, filter);
}

void cStageBoxSceneManagerIntermediateData::UpdateScenes(const QList<int>& scenes,
                                                         const cStageBoxSceneSafesOrRecallFilter* filter)
{
    if (PrepareSceneUpdate(scenes, 0) < 0)
        return;
    SendCommand();
    if (filter != nullptr)
        SendRecallFilters(cSceneManager::kApplySceneUpdate, *filter);
}

// Receiving scenes and filters

void cStageBoxSceneManagerIntermediateData::SceneGotInfo(const cKVNetMessage& message)
{
    if (!CheckSideState(STATE_GETTING_SCENE))
        return;
    if (mReceiveStep == 0) {
        ExtractSceneHeader(message);
        mReceiveStep = kFirstFilterStep;
    } else if (mReceiveStep < kDataLengthStep) {
        ExtractSceneFilter(message);
        ++mReceiveStep;
    } else if (mReceiveStep == kDataLengthStep) {
        mReceiveStep = kDataStep;
        ExtractSceneDataLength(message);
    } else {
        ExtractSceneData(message);
    }
}

void cStageBoxSceneManagerIntermediateData::ExtractSceneHeader(const cKVNetMessage& message)
{
    BeginSceneReceive(mWorkingScene, message);
}

void cStageBoxSceneManagerIntermediateData::ExtractSceneFilter(const cKVNetMessage& message)
{
    if (!mWorkingScene.mRecallFilter.GetAreaFromKVNetMessage(mReceiveStep - kFirstFilterStep, message))
        AbandonSceneReceive("recall filter");
}

void cStageBoxSceneManagerIntermediateData::ExtractSceneDataLength(const cKVNetMessage& message)
{
    ReceiveSceneDataLength(mWorkingScene, message);
}

void cStageBoxSceneManagerIntermediateData::ExtractSceneData(const cKVNetMessage& message)
{
    ReceiveSceneData(mWorkingScene, message);
}

void cStageBoxSceneManagerIntermediateData::GotSceneRecallFilter(const cKVNetMessage& message)
{
    if (!mReceivedRecallFilter.GetAreaFromKVNetMessage(mReceiveStep, message)) {
        DebugErrTrace(TRACE_HERE, "Failed to get scene recall filter");
        mReceiveStep = 0;
        SetState(STATE_IDLE);
        return;
    }
    if (mReceiveStep + 1 < kNumberOfFilterAreas) {
        ++mReceiveStep;
        return;
    }
    mReceiveStep = 0;
    Parent()->SceneRecallFilterReceived(GetTarget(), mFilterScene);
    SetState(STATE_IDLE);
}

void cStageBoxSceneManagerIntermediateData::CopyFilterStarted()
{
    Parent()->StageBoxCopyFilterStarted();
}

void cStageBoxSceneManagerIntermediateData::CopyFilterProgressUpdated(UBYTE progress)
{
    Parent()->StageBoxCopyFilterProgressUpdated(progress);
}

void cStageBoxSceneManagerIntermediateData::CopyFilterComplete()
{
    Parent()->StageBoxCopyFilterComplete();
}

// The current scene's cross-fade time

void cStageBoxSceneManagerIntermediateData::QueueCurrentSceneCrossfadeTime(const cKVNetMessage& message)
{
    const UWORD scene = Parent()->GetCurrentSceneNumber();
    if (!IsUserScene(scene))
        return;
    mPendingCrossfadeTimes[scene] = {message.GetDataBufferUWORD(0), mTickCounter};
}

void cStageBoxSceneManagerIntermediateData::ActionTick()
{
    if (mTickCounter % kCrossfadeScanTicks == 0)
        SendPendingCrossfadeTimesToSceneManager();
    ++mTickCounter;
}

void cStageBoxSceneManagerIntermediateData::SendPendingCrossfadeTimesToSceneManager()
{
    // A command now would be taken for the answer the outstanding request waits for.
    if (!CanSend() || GetState() != STATE_IDLE)
        return;
    for (auto entry = mPendingCrossfadeTimes.begin(); entry != mPendingCrossfadeTimes.end();) {
        const UWORD scene = entry->first;
        const UWORD time = entry->second.first;
        if (mTickCounter - entry->second.second <= kCrossfadeQuietTicks) {
            ++entry;
            continue;
        }
        if (IsUserScene(scene)) {
            PrepareCommand(cSceneManager::kSceneSetCrossfadeTime, 4);
            mMessage.SetDataBufferUWORD(scene, 0);
            mMessage.SetDataBufferUWORD(time, 2);
            SendCommand();
        }
        entry = mPendingCrossfadeTimes.erase(entry);
    }
}

void cStageBoxSceneManagerIntermediateData::UpdateCrossfadeTime(UWORD scene)
{
    if (mPendingCrossfadeTimes.count(scene) != 0)
        return;
    if (!IsUserScene(scene) || scene != Parent()->GetCurrentSceneNumber())
        return;
    PrepareOwnParameterMessage(kCrossFadeTimeParameter, 2);
    mMessage.SetDataBufferUWORD(CachedHeader(scene).mCrossFadeTime, 0);
    InformOtherObjects(mMessage);
}
