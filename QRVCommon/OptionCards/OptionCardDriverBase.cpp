#include "QRVCommon/OptionCards/OptionCardDriverBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/USBManager.h"

#include <vector>

cOptionCardDriverBase::cOptionCardDriverBase(cUSBManager& manager, UBYTE usbAddress)
    : cUSBDriverBase(manager)
    , mUSBAddress(usbAddress)
{
}

cOptionCardDriverBase::~cOptionCardDriverBase() = default;

void cOptionCardDriverBase::CreateNetObjects(cNonVolatileStorageManager&, UBYTE) {}

void cOptionCardDriverBase::SetRecallFilter(bool) {}

void cOptionCardDriverBase::WriteBusFrame(UBYTE target, UBYTE operation, const UBYTE* payload, int count,
                                          const char* errorText)
{
    const int length = kFrameHeaderLength + count;
    std::vector<UBYTE> frame(size_t(length), 0);
    frame[0] = UBYTE(length >> 8);
    frame[1] = UBYTE(length);
    frame[2] = 0x02;
    frame[3] = UBYTE(ULONG(count) >> 24);
    frame[4] = UBYTE(ULONG(count) >> 16);
    frame[5] = UBYTE(ULONG(count) >> 8);
    frame[6] = UBYTE(count);
    frame[7] = target;
    frame[8] = operation;
    for (int n = 0; n < count; ++n)
        frame[size_t(kFrameHeaderLength + n)] = payload[n];
    if (!GetUSBManager().WriteFrame(frame.data(), length))
        DebugErrTrace(TRACE_HERE, "%s", errorText);
}

bool cOptionCardDriverBase::ReadReply(UBYTE* reply, int count)
{
    return GetUSBManager().ReadAnswer(reply, count);
}
