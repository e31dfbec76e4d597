#include "fuzz/StageBox/MeteringRepeaterFuzzCases.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/MeteringRepeaterBase.h"
#include "fuzz/FuzzByteReader.h"
#include "fuzz/StageBox/StageBoxFuzzRack.h"
#include "tests/support/RecordingNetObject.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr ULONG kMeteringFuzzDeliveries = 20000;
constexpr int kMeteringFuzzKinds = 3;
constexpr UBYTE kMeteringFuzzKeepLength = 0x80;
// One meter of every block, a flag and the RTA summary.
constexpr UWORD kMeteringFuzzWatched[] = {0x1006, 0x1386, 0x15C6, 0x16DD, 0x16E6, 0x1726 + 14, 0x1847,
                                          0x1C87, 0x1CD1, 0x1CD6, 0x1DC0};

void Post(cKVNetMessage& message, const cMeteringRepeaterBase& repeater, const cNetObject& sender)
{
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = repeater.GetHandle();
    message.mSource = sender.GetHandle();
    SyscallSendMessage(message);
    DeliverQueuedUntilSettled(kMeteringFuzzDeliveries);
}

bool StoreRecordIsWhole(const cMeteringRepeaterBase& repeater, cRecordingNetObject& remote)
{
    remote.ClearReceived();
    cKVNetMessage request;
    request.mMethod = M_ALL_GET_CURRENT_STORE;
    Post(request, repeater, remote);
    const std::vector<cKVNetMessage> replies = remote.ReceivedWithMethod(M_REPLY_OK);
    return replies.size() == 1 && replies[0].GetLength() == cMeteringRepeaterBase::kStoreRecordLength
           && replies[0].GetDataBufferUBYTE(0) == cMeteringRepeaterBase::kStoreVersion;
}

void Link(cKVNetMessage& request, const cMeteringRepeaterBase& repeater, const cNetObject& listener, UWORD param,
          bool sync)
{
    MakeLocalLinkRequest(request, repeater.GetHandle(), param, listener.GetHandle(), param, sync);
    SyscallSendMessage(request);
    DeliverQueuedUntilSettled(kMeteringFuzzDeliveries);
}

} // namespace

sMeteringRepeaterFuzzOutcome RunMeteringRepeaterFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size)
{
    sMeteringRepeaterFuzzOutcome outcome;
    cMeteringRepeaterBase repeater("Fuzz Metering Repeater", true, cMeteringRepeaterBase::kNumberOfParameters);
    cRecordingNetObject listener("Fuzz Meter Listener", 0xE00);
    listener.SetKeepingReceived(false);
    DeliverQueuedUntilSettled(kMeteringFuzzDeliveries);
    cKVNetMessage request;
    for (UWORD param : kMeteringFuzzWatched)
        Link(request, repeater, listener, param, false);

    cFuzzByteReader reader(data, size);
    while (!reader.AtEnd()) {
        const UBYTE kind = reader.Byte();
        switch (kind % kMeteringFuzzKinds) {
        case 0: {
            const int block = reader.Byte() % cMeteringRepeaterBase::kNumberOfBlocks;
            const std::pair<const UBYTE*, size_t> bytes = reader.Bytes(reader.Word());
            const size_t length =
                (kind & kMeteringFuzzKeepLength) != 0 ? bytes.second : cMeteringRepeaterBase::kBlockLengths[block];
            std::vector<UBYTE> payload(length, 0);
            for (size_t at = 0; bytes.second != 0 && at < length; ++at)
                payload[at] = bytes.first[at % bytes.second];
            cKVNetMessage message{UWORD(length)};
            if (length != 0)
                message.SetDataBufferBytes(payload.data(), int(length), 0);
            message.mMethod = UWORD(cMeteringRepeaterBase::kInputBlock1 + block);
            Post(message, repeater, rack.Remote());
            break;
        }
        case 1: {
            const UWORD method = reader.Word();
            const std::pair<const UBYTE*, size_t> bytes = reader.Bytes(reader.Word());
            cKVNetMessage message{UWORD(bytes.second)};
            if (bytes.second != 0)
                message.SetDataBufferBytes(bytes.first, int(bytes.second), 0);
            message.mMethod = method;
            Post(message, repeater, rack.Remote());
            break;
        }
        default:
            Link(request, repeater, listener,
                 UWORD(0x1000 + reader.Word() % cMeteringRepeaterBase::kNumberOfParameters), true);
            break;
        }
        ++outcome.mMessagesPosted;
        outcome.mStoreRecordWhole = StoreRecordIsWhole(repeater, rack.Remote()) && outcome.mStoreRecordWhole;
    }
    rack.Remote().ClearReceived();
    gRegistryRouter->DiscardQueuedMessages();
    return outcome;
}
