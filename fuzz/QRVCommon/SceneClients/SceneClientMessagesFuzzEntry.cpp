#include "fuzz/QRVCommon/SceneClients/SceneClientMessagesFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/SceneClients/QuickNameManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SceneImportManagerClient.h"
#include "fuzz/FuzzByteReader.h"

#include <QCoreApplication>

namespace {

// A handle no object has: answers to the sender go nowhere.
constexpr UWORD kSenderHandle = 0xFFF0;
constexpr ULONG kMessagesPerInput = 20000;

} // namespace

cSceneClientMessagesFuzzUnit::cSceneClientMessagesFuzzUnit()
    : mImportClient(std::make_unique<cSceneImportManagerClient>(QString()))
    , mQuickNameClient(std::make_unique<cQuickNameManagerClient>(QString()))
{
    gRegistryRouter->DeliverQueuedMessages(kMessagesPerInput);
}

cSceneClientMessagesFuzzUnit::~cSceneClientMessagesFuzzUnit() = default;

bool RunSceneClientMessagesFuzzInput(cSceneClientMessagesFuzzUnit& unit, const UBYTE* data, size_t size)
{
    cFuzzByteReader input(data, size);
    while (!input.AtEnd()) {
        cNetObject& target = input.Byte() % 2 == 0 ? static_cast<cNetObject&>(unit.ImportClient())
                                                   : static_cast<cNetObject&>(unit.QuickNameClient());
        const UWORD method = input.Word();
        const UWORD length = input.Word();
        const auto payload = input.Bytes(length);
        cKVNetMessage message{UWORD(payload.second)};
        if (payload.second > 0)
            message.SetDataBufferBytes(payload.first, int(payload.second), 0);
        message.mConnectionId = 0;
        message.mDestination = target.GetHandle();
        message.mSource = kSenderHandle;
        message.mMethod = method < 0xF000 ? UWORD(PARAMETER_BASE + method % 0x220) : UWORD(method & 0xFF);
        SyscallSendMessage(message);
        gRegistryRouter->DeliverQueuedMessages(kMessagesPerInput);
        QCoreApplication::processEvents();
    }
    // Fifteen names, each at most what one message holds; every header still readable.
    if (unit.QuickNameClient().GetQuickNames(QUICK_NAME_CHANNEL).size() != cQuickNameManagerClient::kNamesPerType)
        return false;
    for (UWORD scene = 0; scene < cSceneImportManagerClient::kNumberOfScenes; ++scene) {
        if (unit.ImportClient().GetSceneHeader(scene) == nullptr)
            return false;
    }
    return unit.ImportClient().GetSceneHeader(cSceneImportManagerClient::kNumberOfScenes) == nullptr;
}
