#include "QRVCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/SceneData.h"

namespace {

// Scene fetch steps: the header, the filter, then the data length.
constexpr UBYTE kSurfaceFilterStep = 1;
constexpr UBYTE kSurfaceDataLengthStep = 2;
constexpr UBYTE kSurfaceDataStep = 3;

} // namespace

cSurfaceSceneManagerIntermediateData::cSurfaceSceneManagerIntermediateData(
    cSceneManagerIntermediateDataParent* parent, const char* name, const char* pathPrefix, const char* sceneManagerName)
    : cSceneManagerIntermediateData(SCENE_DATA_TARGET_SURFACE, parent, name, pathPrefix, sceneManagerName)
{
}

cSurfaceSceneManagerIntermediateData::~cSurfaceSceneManagerIntermediateData()
{
    Unregister();
}

// Sending scenes and filters

void cSurfaceSceneManagerIntermediateData::SetSurfaceScene(UWORD scene, const cSurfaceScene& sceneRecord)
{
    if (!CanSend() || !CheckSideState(STATE_IDLE))
        return;
    if (!IsUserScene(scene) && scene != kSceneCurrentSettings)
        return;
    CacheSentHeader(scene, sceneRecord.mHeader);
    SetState(STATE_SETTING_SCENE_AND_DATA);
    PrepareCommand(cSceneManager::kSceneUploadStart, 2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SendCommand();
    SendSceneHeader(sceneRecord);
    SendRecallFilters(sceneRecord.mRecallFilter);
    SendSceneData(sceneRecord);
}

void cSurfaceSceneManagerIntermediateData::SendSceneHeader(const cSurfaceScene& scene)
{
    if (!CheckSideState(STATE_SETTING_SCENE_AND_DATA))
        return;
    PrepareCommand(cSceneManager::kSceneUpload, 0);
    scene.mHeader.CreateKVNetMessage(mMessage);
    SendCommand();
}

void cSurfaceSceneManagerIntermediateData::SendRecallFilters(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    if (!CheckSideState(STATE_SETTING_SCENE_AND_DATA))
        return;
    PrepareCommand(cSceneManager::kSceneUpload, UWORD(cSurfaceSceneSafesOrRecallFilter::GetMessageLength()));
    int offset = 0;
    filter.AddSceneSafesOrRecallFilterToKVNetMessage(mMessage, offset);
    SendCommand();
}

void cSurfaceSceneManagerIntermediateData::SendSceneData(const cSurfaceScene& scene)
{
    if (!CheckSideState(STATE_SETTING_SCENE_AND_DATA))
        return;
    PrepareCommand(cSceneManager::kSceneUpload, 0);
    scene.mData.CreateKVNetLengthMessage(mMessage);
    SendCommand();
    ULONG position = 0;
    while (position < scene.mData.GetLength()) {
        PrepareCommand(cSceneManager::kSceneUpload, 0);
        scene.mData.CreateKVNetMessage(mMessage, position);
        SendCommand();
    }
}

void cSurfaceSceneManagerIntermediateData::SetSurfaceRecallFilter(UWORD scene,
                                                                  const cSurfaceSceneSafesOrRecallFilter& filter)
{
    if (!CanSend() || !CheckSideState(STATE_IDLE) || !IsUserScene(scene))
        return;
    PrepareCommand(cSceneManager::kSceneSetRecallFilters,
                   UWORD(2 + cSurfaceSceneSafesOrRecallFilter::GetMessageLength()));
    mMessage.SetDataBufferUWORD(scene, 0);
    int offset = 2;
    filter.AddSceneSafesOrRecallFilterToKVNetMessage(mMessage, offset);
    SendCommand();
}

void cSurfaceSceneManagerIntermediateData::UpdateScenes(const QList<int>& scenes,
                                                        const cSurfaceSceneSafesOrRecallFilter* filter)
{
    if (!CanSend() || !CheckSideState(STATE_IDLE))
        return;
    if (scenes.size() > kNumberOfUserScenes) {
        DebugErrTrace(TRACE_HERE, "Too many scenes to update: %d", scenes.size());
        return;
    }
    SetState(STATE_UPDATING_SCENES);
    const int listLength = 2 + 2 * scenes.size();
    const int filterLength = filter != nullptr ? cSurfaceSceneSafesOrRecallFilter::GetMessageLength() : 0;
    PrepareCommand(cSceneManager::kApplySceneUpdate, UWORD(listLength + filterLength));
    mMessage.SetDataBufferUWORD(UWORD(scenes.size()), 0);
    int offset = 2;
    for (int scene : scenes) {
        mMessage.SetDataBufferUWORD(UWORD(scene), offset);
        offset += 2;
    }
    if (filter != nullptr)
        filter->AddSceneSafesOrRecallFilterToKVNetMessage(mMessage, offset);
    SendCommand();
}

// Receiving scenes and filters

void cSurfaceSceneManagerIntermediateData::SceneGotInfo(const cKVNetMessage& message)
{
    if (!CheckSideState(STATE_GETTING_SCENE))
        return;
    if (mReceiveStep == 0) {
        ExtractSceneHeader(message);
        mReceiveStep = kSurfaceFilterStep;
    } else if (mReceiveStep == kSurfaceFilterStep) {
        ExtractSceneFilter(message);
        mReceiveStep = kSurfaceDataLengthStep;
    } else if (mReceiveStep == kSurfaceDataLengthStep) {
        mReceiveStep = kSurfaceDataStep;
        ExtractSceneDataLength(message);
    } else {
        ExtractSceneData(message);
    }
}

void cSurfaceSceneManagerIntermediateData::ExtractSceneHeader(const cKVNetMessage& message)
{
    BeginSceneReceive(mWorkingScene, message);
}

void cSurfaceSceneManagerIntermediateData::ExtractSceneFilter(const cKVNetMessage& message)
{
    int offset = 0;
    if (!mWorkingScene.mRecallFilter.GetSceneSafesOrRecallFilterFromKVNetMessage(message, offset))
        AbandonSceneReceive("recall filter");
}

void cSurfaceSceneManagerIntermediateData::ExtractSceneDataLength(const cKVNetMessage& message)
{
    ReceiveSceneDataLength(mWorkingScene, message);
}

void cSurfaceSceneManagerIntermediateData::ExtractSceneData(const cKVNetMessage& message)
{
    ReceiveSceneData(mWorkingScene, message);
}

void cSurfaceSceneManagerIntermediateData::GotSceneRecallFilter(const cKVNetMessage& message)
{
    SetState(STATE_IDLE);
    int offset = 0;
    if (!mReceivedRecallFilter.GetSceneSafesOrRecallFilterFromKVNetMessage(message, offset)) {
        DebugErrTrace(TRACE_HERE, "Failed to get scene recall filter");
        return;
    }
    Parent()->SceneRecallFilterReceived(GetTarget(), mFilterScene);
}

void cSurfaceSceneManagerIntermediateData::CopyFilterStarted()
{
    Parent()->SurfaceCopyFilterStarted();
}

void cSurfaceSceneManagerIntermediateData::CopyFilterProgressUpdated(UBYTE progress)
{
    Parent()->SurfaceCopyFilterProgressUpdated(progress);
}

void cSurfaceSceneManagerIntermediateData::CopyFilterComplete()
{
    Parent()->SurfaceCopyFilterComplete();
}
