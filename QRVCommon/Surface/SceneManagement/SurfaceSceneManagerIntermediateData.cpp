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

bool cSurfaceSceneManagerIntermediateData::SetSurfaceScene(UWORD scene, const cSurfaceScene& sceneRecord)
{
    if (!BeginSceneUpload(scene, sceneRecord.mHeader))
        return false;
    SendRecallFilters(sceneRecord.mRecallFilter);
    SendSceneData(sceneRecord.mData);
    return true;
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
    const int filterLength = filter != nullptr ? cSurfaceSceneSafesOrRecallFilter::GetMessageLength() : 0;
    int offset = PrepareSceneUpdate(scenes, filterLength);
    if (offset < 0)
        return;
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
