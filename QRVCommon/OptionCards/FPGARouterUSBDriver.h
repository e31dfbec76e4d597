#pragma once

#include "QRVCommon/USBDriverBase.h"

#include <utility>
#include <vector>

// The USB driver of an FPGA channel router: the map of which source port and channel feeds each
// destination. It keeps the entries written; the router frames are the hardware's.
class cFPGARouterUSBDriver : public cUSBDriverBase
{
public:
    cFPGARouterUSBDriver(cUSBManager& manager, UWORD mapEntries, UBYTE address, UBYTE firstPort, UWORD sequenceLength,
                         bool sequenced, UBYTE spare);
    ~cFPGARouterUSBDriver() override;

    bool USBSetup() override { return false; }
    void USBReturn() override {}

    // An index at or beyond the map's end is refused with a trace.
    void WriteChannelMap(UWORD index, ULONG value);
    const std::vector<std::pair<UWORD, ULONG>>& GetWrites() const { return mWrites; }
    void ClearWrites() { mWrites.clear(); }
    UWORD GetNumberOfMapEntries() const { return mMapEntries; }

private:
    UWORD mMapEntries;
    UBYTE mAddress;
    std::vector<std::pair<UWORD, ULONG>> mWrites;
};
