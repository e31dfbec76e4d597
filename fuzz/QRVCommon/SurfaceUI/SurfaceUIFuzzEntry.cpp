#include "fuzz/QRVCommon/SurfaceUI/SurfaceUIFuzzEntry.h"

#include "KVNet/Core/QueuedDelivery.h"
#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/SurfaceUI/SurfaceUIFuzzParts.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"

#include <QCoreApplication>

namespace {

// A handle no object has: answers to the sender go nowhere.
constexpr UWORD kSenderHandle = 0xFFF0;
constexpr ULONG kMessagesPerInput = 20000;

using tFeed = bool (*)(cSurfaceUIFuzzUnit&, cFuzzByteReader&);

bool FeedTexts(cSurfaceUIFuzzUnit&, cFuzzByteReader& input)
{
    return FeedNotificationTexts(input);
}

// New areas add their feed here, in their own file.
const tFeed kFeeds[] = {FeedSurfaceDiscovery, FeedDeviceModels, FeedTexts};

} // namespace

cSurfaceUIFuzzUnit::cSurfaceUIFuzzUnit()
    : mParts(std::make_unique<sParts>())
{
}

cSurfaceUIFuzzUnit::~cSurfaceUIFuzzUnit() = default;

bool DeliverNextMessage(cFuzzByteReader& input, cNetObject& target, UBYTE methodByte)
{
    const UBYTE length = input.Byte();
    const auto payload = input.Bytes(length);
    cKVNetMessage message{UWORD(payload.second)};
    if (payload.second > 0)
        message.SetDataBufferBytes(payload.first, int(payload.second), 0);
    message.mConnectionId = 0;
    message.mDestination = target.GetHandle();
    message.mSource = kSenderHandle;
    message.mMethod = methodByte < 0xF0 ? UWORD(PARAMETER_BASE + methodByte) : UWORD(methodByte - 0xF0);
    SyscallSendMessage(message);
    DeliverQueuedUntilSettled(kMessagesPerInput);
    QCoreApplication::processEvents();
    return true;
}

bool RunSurfaceUIFuzzInput(cSurfaceUIFuzzUnit& unit, const UBYTE* data, size_t size)
{
    if (size == 0)
        return true;
    cFuzzByteReader input(data + 1, size - 1);
    return kFeeds[data[0] % (sizeof(kFeeds) / sizeof(kFeeds[0]))](unit, input);
}
