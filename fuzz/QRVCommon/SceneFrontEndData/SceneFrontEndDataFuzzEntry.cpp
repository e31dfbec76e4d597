#include "fuzz/QRVCommon/SceneFrontEndData/SceneFrontEndDataFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QRVCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "tests/QRVCommon/SceneManagement/ScriptedSceneManager.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <string>

namespace {

constexpr ULONG kFrontEndFuzzDeliveries = 100000;
constexpr int kActions = 20;
constexpr int kMaxTicks = 40;
// A walk over every header, and one more answer for whatever request is outstanding.
constexpr int kMaxFailingAnswers = kNumberOfUserScenes + 2;

void FrontEndFuzzDeliver()
{
    DeliverQueuedUntilSettled(kFrontEndFuzzDeliveries);
}

void Tick(int count)
{
    cKVNetMessage tick;
    MakeTickMessage(tick);
    for (int i = 0; i < count; ++i) {
        SyscallSendMessage(tick);
        FrontEndFuzzDeliver();
    }
}

// A message from the manager to the object, as over a link or as an answer.
void SendFromManager(const cNetObject& manager, const cNetObject& object, UWORD method, const UBYTE* payload,
                     size_t length)
{
    cKVNetMessage message{UWORD(length)};
    if (length != 0)
        message.SetDataBufferBytes(payload, int(length), 0);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = object.GetHandle();
    message.mSource = manager.GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
    FrontEndFuzzDeliver();
}

struct sFuzzSide
{
    cScriptedSceneManager& mManager;
    cSceneManagerIntermediateData& mData;
    cStageBoxSceneManagerIntermediateData* mRack;
    cSurfaceSceneManagerIntermediateData* mSurface;
};

void RunRecord(sFuzzSide& side, int action, const UBYTE* payload, size_t length)
{
    const UWORD scene = length >= 2 ? UWORD(payload[0] << 8 | payload[1]) : UWORD(0);
    switch (action) {
    case 0:
        side.mData.PostGetScene(scene);
        break;
    case 1:
        side.mData.PostGetRecallFilter(scene);
        break;
    case 2:
        side.mData.SceneStoreAll(scene);
        break;
    case 3:
        if (side.mRack != nullptr) {
            cStageBoxScene record;
            side.mRack->SetStageBoxScene(scene, record);
        } else {
            cSurfaceScene record;
            side.mSurface->SetSurfaceScene(scene, record);
        }
        break;
    case 4:
        if (side.mRack != nullptr) {
            const cStageBoxSceneSafesOrRecallFilter filter;
            side.mRack->UpdateScenes({scene}, length > 2 ? &filter : nullptr);
        } else {
            const cSurfaceSceneSafesOrRecallFilter filter;
            side.mSurface->UpdateScenes({scene}, length > 2 ? &filter : nullptr);
        }
        break;
    case 5:
        SendFromManager(side.mManager, side.mData, M_REPLY_OK, payload, length);
        return;
    case 6:
        SendFromManager(side.mManager, side.mData, M_REPLY_FAIL, payload, length);
        return;
    case 18:
        Tick(length != 0 ? std::min(int(payload[0]), kMaxTicks) : 1);
        return;
    case 19:
        side.mData.SetSceneName(scene, QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(payload),
                                                                      int(length))));
        break;
    default:
        SendFromManager(side.mManager, side.mData, UWORD(0x1000 + action - 7), payload, length);
        return;
    }
    FrontEndFuzzDeliver();
}

bool FailUntilIdle(cScriptedSceneManager& manager, cSceneManagerIntermediateData& data)
{
    for (int i = 0; i < kMaxFailingAnswers && data.GetState() != cSceneManagerIntermediateData::STATE_IDLE; ++i)
        SendFromManager(manager, data, M_REPLY_FAIL, nullptr, 0);
    return data.GetState() == cSceneManagerIntermediateData::STATE_IDLE;
}

} // namespace

sSceneFrontEndDataFuzzOutcome RunSceneFrontEndDataFuzzInput(const UBYTE* data, size_t size)
{
    sSceneFrontEndDataFuzzOutcome outcome;
    cScriptedSceneManager rackManager("Fuzz StageBox Scene Manager");
    cScriptedSceneManager surfaceManager("Fuzz Surface Scene Manager");
    cRecordingSceneDataParent parent;
    parent.mCurrentScene = 5;
    rackManager.mAnswerHeaders = true;
    surfaceManager.mAnswerHeaders = true;
    cStageBoxSceneManagerIntermediateData rack(&parent, "Fuzz StageBox Intermediate Data", "",
                                               "Fuzz StageBox Scene Manager");
    cSurfaceSceneManagerIntermediateData surface(&parent, "Fuzz Surface Intermediate Data", "",
                                                 "Fuzz Surface Scene Manager");
    FrontEndFuzzDeliver();
    rackManager.mAnswerHeaders = false;
    surfaceManager.mAnswerHeaders = false;

    sFuzzSide rackSide{rackManager, rack, &rack, nullptr};
    sFuzzSide surfaceSide{surfaceManager, surface, nullptr, &surface};
    size_t offset = 0;
    while (offset + 3 <= size) {
        const UBYTE selector = data[offset];
        const size_t wanted = size_t(data[offset + 1] << 8 | data[offset + 2]);
        offset += 3;
        const size_t length = std::min(wanted, size - offset);
        RunRecord((selector & 0x80) != 0 ? surfaceSide : rackSide, (selector & 0x7F) % kActions, data + offset,
                  length);
        offset += length;
        ++outcome.mRecords;
        // The scripted managers keep what they are sent; a long input must not pile it up.
        rackManager.mReceived.clear();
        surfaceManager.mReceived.clear();
    }
    for (const std::string& report : parent.mReports) {
        if (report.rfind("SceneReceived", 0) == 0 || report.rfind("SceneRecallFilterReceived", 0) == 0)
            ++outcome.mFetchesCompleted;
    }
    outcome.mSettled = FailUntilIdle(rackManager, rack) && FailUntilIdle(surfaceManager, surface);
    return outcome;
}
