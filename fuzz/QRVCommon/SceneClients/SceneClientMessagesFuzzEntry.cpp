#include "fuzz/QRVCommon/SceneClients/SceneClientMessagesFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SceneImportManagerClient.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "fuzz/FuzzByteReader.h"
#include "fuzz/FuzzFollowedSender.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// A handle no object has: answers to the sender go nowhere.
constexpr UWORD kSenderHandle = 0xFFF0;
constexpr ULONG kMessagesPerInput = 20000;
constexpr UBYTE kFirstSceneClientByte = 0xF0;
constexpr UBYTE kFirstSceneReportByte = 0xF8;
constexpr int kSceneReports = 18;
constexpr int kMostTicksPerRecord = 200;

void Deliver()
{
    DeliverQueuedUntilSettled(kMessagesPerInput);
    QCoreApplication::processEvents();
}

void SendTo(cNetObject& target, UWORD method, std::pair<const UBYTE*, size_t> payload)
{
    cKVNetMessage message{UWORD(payload.second)};
    if (payload.second > 0)
        message.SetDataBufferBytes(payload.first, int(payload.second), 0);
    message.mConnectionId = 0;
    message.mDestination = target.GetHandle();
    message.mSource = kSenderHandle;
    message.mMethod = method;
    SyscallSendMessage(message);
    Deliver();
}

// One report of the scene client's mirrors, as they make them on the syscall thread.
void Report(cSceneManagerIntermediateClient& client, int report, std::pair<const UBYTE*, size_t> payload)
{
    cFuzzByteReader fields(payload.first, payload.second);
    const auto target = eSceneDataTarget(fields.Byte());
    const UWORD scene = fields.Word();
    const UBYTE count = fields.Byte();
    cSceneManagerIntermediateDataParent& reports = client;
    switch (report) {
    case 0: reports.SceneHeaderChanged(target, scene); break;
    case 1: reports.SceneRecalled(target, scene); break;
    case 2: reports.SceneRecallFilterReceived(target, scene); break;
    case 3: reports.ScenesUpdated(target); break;
    case 4: reports.LastRecalledSceneNumberChanged(target, scene); break;
    case 5: reports.GotAllHeaders(target); break;
    case 6: reports.AddingObjectBusyStatusChanged(target, ULONG(scene) << 8 | count); break;
    case 7: reports.PreviewModeStatusChanged(target, count != 0); break;
    case 8: reports.SceneUpdateStatusChanged(target, cSceneManager::eSceneUpdateScope(count)); break;
    case 9: reports.StageBoxCopyFilterStarted(); break;
    case 10: reports.StageBoxCopyFilterProgressUpdated(count); break;
    case 11: reports.StageBoxCopyFilterComplete(); break;
    case 12: reports.SurfaceCopyFilterStarted(); break;
    case 13: reports.SurfaceCopyFilterProgressUpdated(count); break;
    case 14: reports.SurfaceCopyFilterComplete(); break;
    case 15: client.StartSceneCrossFade(scene); break;
    case 16: client.SetSceneCrossFadeMax(scene); break;
    default: {
        const int ticks = payload.second > 0 ? std::min(int(payload.first[0]), kMostTicksPerRecord) : 1;
        for (int tick = 0; tick < ticks; ++tick)
            client.CrossFadeTick();
        break;
    }
    }
    QCoreApplication::processEvents();
}

// Every countdown between the end of its hold and the fade it started with, which no time gives
// more than 12799 ticks; nothing past scene 499.
bool CrossFadesAreWhole(const cSceneManagerIntermediateClient& client)
{
    const int mostTicks = cSceneManagerIntermediateClient::CrossFadeTimeToTicks(0xFFFF);
    for (UWORD scene = 0; scene < kNumberOfUserScenes; ++scene) {
        const sCrossFadeTicks ticks = client.GetCrossFadeTicks(scene);
        if (ticks.mTotal < 0 || ticks.mTotal > mostTicks || ticks.mRemaining > ticks.mTotal ||
            ticks.mRemaining < -cSceneManagerIntermediateClient::kCrossFadeFinishedTicks)
            return false;
    }
    const sCrossFadeTicks past = client.GetCrossFadeTicks(kNumberOfUserScenes);
    return past.mTotal == 0 && past.mRemaining == 0 &&
           client.SceneIndexToNumber(kNumberOfUserScenes) == cSceneManagerIntermediateClient::kNoScene;
}

} // namespace

cSceneClientMessagesFuzzUnit::cSceneClientMessagesFuzzUnit()
    : mImportClient(std::make_unique<cSceneImportManagerClient>(QString()))
    , mQuickNameClient(std::make_unique<cQuickNameManagerClient>(QString()))
    , mSceneClient(std::make_unique<cSceneManagerIntermediateClient>())
{
    DeliverQueuedUntilSettled(kMessagesPerInput);
    FollowFuzzSender(*mImportClient, kSenderHandle);
    FollowFuzzSender(*mQuickNameClient, kSenderHandle);
    FollowFuzzSender(*mSceneClient, kSenderHandle);
}

cSceneClientMessagesFuzzUnit::~cSceneClientMessagesFuzzUnit() = default;

bool RunSceneClientMessagesFuzzInput(cSceneClientMessagesFuzzUnit& unit, const UBYTE* data, size_t size)
{
    cFuzzByteReader input(data, size);
    while (!input.AtEnd()) {
        const UBYTE client = input.Byte();
        const UWORD word = input.Word();
        const UWORD length = input.Word();
        const auto payload = input.Bytes(length);
        if (client >= kFirstSceneReportByte) {
            Report(unit.SceneClient(), word % kSceneReports, payload);
            continue;
        }
        if (client >= kFirstSceneClientByte) {
            SendTo(unit.SceneClient(), UWORD(PARAMETER_BASE + word % cSceneManagerIntermediateClient::kNumberOfParameters),
                   payload);
            continue;
        }
        cNetObject& target = client % 2 == 0 ? static_cast<cNetObject&>(unit.ImportClient())
                                             : static_cast<cNetObject&>(unit.QuickNameClient());
        SendTo(target, word < 0xF000 ? UWORD(PARAMETER_BASE + word % 0x220) : UWORD(word & 0xFF), payload);
    }
    if (!CrossFadesAreWhole(unit.SceneClient()))
        return false;
    // Fifteen names, each at most what one message holds; every header still readable.
    if (unit.QuickNameClient().GetQuickNames(QUICK_NAME_CHANNEL).size() != cQuickNameManagerClient::kNamesPerType)
        return false;
    for (UWORD scene = 0; scene < cSceneImportManagerClient::kNumberOfScenes; ++scene) {
        if (!unit.ImportClient().GetSceneHeader(scene))
            return false;
    }
    return !unit.ImportClient().GetSceneHeader(cSceneImportManagerClient::kNumberOfScenes);
}
