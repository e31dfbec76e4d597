#include "QRVCommon/OptionCards/FPGARouterUSBDriver.h"

#include "KVNet/Core/DebugTrace.h"

#include <algorithm>

namespace {

constexpr int kEntryBytes = 2;

} // namespace

cFPGARouterUSBDriver::cFPGARouterUSBDriver(cUSBManager& manager, UWORD mapEntries, UBYTE address, UBYTE,
                                           UWORD sequenceRAMBase, bool longHeader, UBYTE)
    : cUSBDriverBase(manager)
    , mMapEntries(mapEntries)
    , mAddress(address)
    , mSequenceRAMBase(sequenceRAMBase)
    , mHeaderBytes(longHeader ? 5 : 4)
{
    mWrites.reserve(mapEntries);
    AddDriver(kDriverOrder, 0);
}

cFPGARouterUSBDriver::~cFPGARouterUSBDriver()
{
    RemoveDriver();
}

void cFPGARouterUSBDriver::WriteChannelMap(UWORD index, ULONG value)
{
    if (index >= mMapEntries) {
        DebugErrTrace(TRACE_HERE, "WriteChannelMap Index %d out of range.", int(index));
        return;
    }
    mWrites.emplace_back(index, value);
}

void cFPGARouterUSBDriver::UpdateSequenceRAM(const std::vector<UWORD>& table)
{
    if (table.size() != mMapEntries) {
        DebugErrTrace(TRACE_HERE, "Sequence RAM table of %d entries for a router of %d", int(table.size()),
                      int(mMapEntries));
        return;
    }
    mTransactions.clear();
    const int tableBytes = int(table.size()) * kEntryBytes;
    int next = UpdateSequenceRAMStart(tableBytes);
    next = UpdateSequenceRAMMiddle(next, tableBytes);
    UpdateSequenceRAMEnd(next, tableBytes);
}

int cFPGARouterUSBDriver::UpdateSequenceRAMStart(int tableBytes)
{
    const int dataBytes = std::min(kMaximumTransactionBytes - mHeaderBytes, tableBytes);
    RunTransaction({0, dataBytes, mHeaderBytes, dataBytes % kEntryBytes != 0});
    return dataBytes;
}

int cFPGARouterUSBDriver::UpdateSequenceRAMMiddle(int firstByte, int tableBytes)
{
    while (tableBytes - firstByte > kMaximumTransactionBytes) {
        const int end = firstByte + kMaximumTransactionBytes;
        RunTransaction({firstByte, kMaximumTransactionBytes, 0, end % kEntryBytes != 0});
        firstByte = end;
    }
    return firstByte;
}

void cFPGARouterUSBDriver::UpdateSequenceRAMEnd(int firstByte, int tableBytes)
{
    if (tableBytes > firstByte)
        RunTransaction({firstByte, tableBytes - firstByte, 0, false});
}

void cFPGARouterUSBDriver::RunTransaction(const sTransaction& transaction)
{
    // The router's transfer frames are the hardware's: the editor's units only keep the plan.
    mTransactions.push_back(transaction);
}
