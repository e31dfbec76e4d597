#include "fuzz/StageBox/ExpanderFuzzCases.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/USBManager.h"
#include "QRVCommon/Expanders/QSnakeDeviceManager.h"
#include "QRVCommon/Expanders/QSnakeDriver.h"
#include "fuzz/StageBox/StageBoxFuzzRack.h"

#include <algorithm>
#include <vector>

namespace {

constexpr ULONG kExpanderFuzzDeliveries = 20000;

class cExpanderFuzzReader
{
public:
    cExpanderFuzzReader(const UBYTE* data, size_t size)
        : mData(data)
        , mSize(size)
    {
    }
    bool AtEnd() const { return mOffset >= mSize; }
    UBYTE Byte() { return mOffset < mSize ? mData[mOffset++] : 0; }
    std::vector<UBYTE> Bytes(size_t length)
    {
        const size_t available = std::min(length, mSize - std::min(mOffset, mSize));
        std::vector<UBYTE> bytes(mData + mOffset, mData + mOffset + available);
        mOffset += available;
        return bytes;
    }

private:
    const UBYTE* mData;
    size_t mSize;
    size_t mOffset = 0;
};

void Post(cStageBoxFuzzRack& rack, const cNetObject& object, UWORD method, const std::vector<UBYTE>& payload)
{
    cKVNetMessage message(UWORD(payload.size()));
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = object.GetHandle();
    message.mSource = rack.Remote().GetHandle();
    message.mMethod = method;
    if (!payload.empty())
        message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
    SyscallSendMessage(message);
    rack.System().DeliverAll(kExpanderFuzzDeliveries);
    if (SyscallGetNumberOfMessagesInBuffer() != 0)
        gRegistryRouter->DiscardQueuedMessages();
    rack.Remote().ClearReceived();
}

} // namespace

sExpanderFuzzOutcome RunExpanderFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size)
{
    sExpanderFuzzOutcome outcome;
    // Storage that cannot be mapped is memory of its own: nothing is written to disk.
    cNonVolatileStorageManager storage(QString(), 0x100, false, true);
    cUSBManager usb("/dev/fuzz-expander");
    cQSnakeDriver link(usb, "Fuzz QSnake NetObject", storage, 0x0102030405, 33, false, false);
    cQSnakeDeviceManager manager(link, false, 0, nullptr, false);
    link.SetDeviceManager(&manager);
    cQSnakeStatusManager status(nullptr, QSNAKE_LOCATION_RACK, "Fuzz QSnake Status Manager", 10);
    rack.System().DeliverAll(kExpanderFuzzDeliveries);

    cExpanderFuzzReader reader(data, size);
    while (!reader.AtEnd()) {
        const UBYTE kind = reader.Byte() % 4;
        if (kind == 0) {
            const std::vector<UBYTE> reply = reader.Bytes(reader.Byte());
            const UBYTE header[4] = {0, 0, 0, UBYTE(reply.size())};
            manager.ProcessQSnakeReturnBytes(header, 4);
            manager.SetupUSBMessageIfRequired(false);
            std::vector<UBYTE> bytes(4, 0);
            bytes.insert(bytes.end(), reply.begin(), reply.end());
            manager.ProcessQSnakeReturnBytes(bytes.data(), UBYTE(std::min<size_t>(bytes.size(), 255)));
            ++outcome.mReplies;
        } else if (kind == 1) {
            const UBYTE method = reader.Byte();
            const std::vector<UBYTE> payload = reader.Bytes(reader.Byte());
            Post(rack, link.GetNetObject(), method < 0x40 ? UWORD(0x1000 + method) : UWORD(method & 0x1F), payload);
            ++outcome.mMessagesPosted;
        } else if (kind == 2) {
            const UBYTE position = reader.Byte();
            const std::vector<UBYTE> payload = reader.Bytes(reader.Byte());
            Post(rack, status, UWORD(0x1000 + position % 12), payload);
            ++outcome.mMessagesPosted;
        } else {
            const int ticks = 1 + reader.Byte() % 64;
            for (int tick = 0; tick < ticks; ++tick) {
                manager.SetupUSBMessageIfRequired(true);
                while (manager.SetupUSBMessageIfRequired(false)) {
                }
            }
            rack.System().Tick();
        }
        outcome.mQueuesBounded = outcome.mQueuesBounded &&
                                 manager.GetPendingMessages().size() <= cQSnakeDeviceManager::kQueueBound &&
                                 manager.GetMessagesAwaitingReply().size() <= cQSnakeDeviceManager::kQueueBound;
    }
    rack.System().DeliverAll(kExpanderFuzzDeliveries);
    return outcome;
}
