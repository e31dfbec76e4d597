#include "QRVCommon/OptionCards/FPGARouterUSBDriver.h"

#include "KVNet/Core/DebugTrace.h"

cFPGARouterUSBDriver::cFPGARouterUSBDriver(cUSBManager& manager, UWORD mapEntries, UBYTE address, UBYTE, UWORD, bool,
                                           UBYTE)
    : cUSBDriverBase(manager)
    , mMapEntries(mapEntries)
    , mAddress(address)
{
    mWrites.reserve(mapEntries);
}

cFPGARouterUSBDriver::~cFPGARouterUSBDriver() = default;

void cFPGARouterUSBDriver::WriteChannelMap(UWORD index, ULONG value)
{
    if (index >= mMapEntries) {
        DebugErrTrace(TRACE_HERE, "WriteChannelMap Index %d out of range.", int(index));
        return;
    }
    mWrites.emplace_back(index, value);
}
