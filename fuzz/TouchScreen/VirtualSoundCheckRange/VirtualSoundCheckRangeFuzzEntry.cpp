#include "fuzz/TouchScreen/VirtualSoundCheckRange/VirtualSoundCheckRangeFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/Syscall.h"
#include "TouchScreen/Forms/IO/VirtualSoundCheckRangeNetObject.h"
#include "fuzz/FuzzByteReader.h"

#include <QCoreApplication>

namespace {

// A handle no object has: nothing answers it.
constexpr UWORD kSenderHandle = 0xFFF0;
constexpr ULONG kMessagesPerRecord = 1000;
constexpr size_t kLongestPayload = 6;

void Deliver()
{
    DeliverQueuedUntilSettled(kMessagesPerRecord);
    // The range tells the sockets queued; nothing may pile up from one input to the next.
    QCoreApplication::sendPostedEvents();
}

void Send(cVirtualSoundCheckRangeNetObject& range, UWORD method, const UBYTE* payload, size_t length)
{
    cKVNetMessage message{UWORD(length)};
    if (length > 0)
        message.SetDataBufferBytes(payload, int(length), 0);
    message.mConnectionId = 0;
    message.mDestination = range.GetHandle();
    message.mSource = kSenderHandle;
    message.mMethod = method;
    SyscallSendMessage(message);
    Deliver();
}

} // namespace

cVirtualSoundCheckRangeFuzzUnit::cVirtualSoundCheckRangeFuzzUnit()
    : mRange(std::make_unique<cVirtualSoundCheckRangeNetObject>())
{
    Deliver();
}

cVirtualSoundCheckRangeFuzzUnit::~cVirtualSoundCheckRangeFuzzUnit()
{
    cMessagesPollLocker lock;
    mRange.reset();
}

bool RunVirtualSoundCheckRangeFuzzInput(cVirtualSoundCheckRangeFuzzUnit& unit, const UBYTE* data, size_t size)
{
    cVirtualSoundCheckRangeNetObject& range = unit.Range();
    cFuzzByteReader input(data, size);
    int start = range.start();
    int end = range.end();
    while (!input.AtEnd()) {
        const UWORD method = UWORD(cVirtualSoundCheckRangeNetObject::kStartParameter + input.Byte() % 4);
        const auto payload = input.Bytes(input.Byte() % kLongestPayload);
        if (payload.second >= 2) {
            const int value = payload.first[0] << 8 | payload.first[1];
            if (method == cVirtualSoundCheckRangeNetObject::kStartParameter)
                start = value;
            else if (method == cVirtualSoundCheckRangeNetObject::kEndParameter)
                end = value;
        }
        Send(range, method, payload.first, payload.second);
    }
    if (range.start() != start || range.end() != end)
        return false;
    for (int socket : {-1, 0, start - 2, start - 1, end - 1, end, 127, 128})
        if (range.inRange(socket) != (socket >= start - 1 && socket < end))
            return false;
    return true;
}
