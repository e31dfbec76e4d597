#pragma once

#include "QRVCommon/USBDriverBase.h"

#include <utility>
#include <vector>

// The USB driver of an FPGA channel router: the map of which source port and channel feeds each
// destination, and the sequence RAM the router steps through. It keeps the map entries written
// and plans the sequence RAM's transactions; the router frames themselves are the hardware's.
class cFPGARouterUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE kDriverOrder = 32;
    static constexpr int kMaximumTransactionBytes = 512;

    // One transfer of the sequence RAM: the table bytes it carries from which byte of the table,
    // the header before them (the first transaction only), and whether its last entry continues
    // in the next transaction.
    struct sTransaction
    {
        int mFirstByte;
        int mDataBytes;
        int mHeaderBytes;
        bool mEndsInsideAnEntry;
        bool operator==(const sTransaction& other) const
        {
            return mFirstByte == other.mFirstByte && mDataBytes == other.mDataBytes &&
                   mHeaderBytes == other.mHeaderBytes && mEndsInsideAnEntry == other.mEndsInsideAnEntry;
        }
    };

    // The long header adds a fifth byte to the sequence RAM's transaction header.
    cFPGARouterUSBDriver(cUSBManager& manager, UWORD mapEntries, UBYTE address, UBYTE firstPort,
                         UWORD sequenceRAMBase, bool longHeader, UBYTE spare);
    ~cFPGARouterUSBDriver() override;

    bool USBSetup() override { return false; }
    void USBReturn() override {}

    // An index at or beyond the map's end is refused with a trace.
    void WriteChannelMap(UWORD index, ULONG value);
    const std::vector<std::pair<UWORD, ULONG>>& GetWrites() const { return mWrites; }
    void ClearWrites() { mWrites.clear(); }
    UWORD GetNumberOfMapEntries() const { return mMapEntries; }
    UBYTE GetAddress() const { return mAddress; }
    UWORD GetSequenceRAMBase() const { return mSequenceRAMBase; }
    void WriteCoeffRAM() {}

    // Sends the table of one 16-bit entry per channel in transactions of at most 512 bytes; a
    // table of another length is refused with a trace.
    void UpdateSequenceRAM(const std::vector<UWORD>& table);
    // The transactions of the last update.
    const std::vector<sTransaction>& GetTransactions() const { return mTransactions; }

private:
    // Each returns the table byte after the bytes it sent.
    int UpdateSequenceRAMStart(int tableBytes);
    int UpdateSequenceRAMMiddle(int firstByte, int tableBytes);
    void UpdateSequenceRAMEnd(int firstByte, int tableBytes);
    void RunTransaction(const sTransaction& transaction);

    UWORD mMapEntries;
    UBYTE mAddress;
    UWORD mSequenceRAMBase;
    int mHeaderBytes;
    std::vector<std::pair<UWORD, ULONG>> mWrites;
    std::vector<sTransaction> mTransactions;
};
