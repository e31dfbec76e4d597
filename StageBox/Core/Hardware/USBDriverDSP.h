#pragma once

#include "QRVCommon/USBDriverBase.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/Hardware/DeviceMemoryImage.h"

#include <memory>
#include <mutex>

// One word written to a DSP core's memory, as the editor's image of that memory logs it.
struct sDSPMemoryWrite
{
    ULONG mAddress;
    ULONG mValue;

    bool operator==(const sDSPMemoryWrite& other) const { return mAddress == other.mAddress && mValue == other.mValue; }
};
using tDSPMemoryImage = tDeviceMemoryImage<sDSPMemoryWrite>;

// The three memories of a DSP core.
enum eDSPMemory : UBYTE {
    DSP_MEMORY_P = 0,
    DSP_MEMORY_X = 1,
    DSP_MEMORY_Y = 2,
};
constexpr UBYTE NUMBER_OF_DSP_MEMORIES = 3;

// The USB driver of one dual-core DSP chip: it queues the cores' memory accesses in one command
// ring per core and sends one entry of each ring per frame.
//
// With a device open, the rings are sent whenever the manager walks its drivers, and a read's
// result comes back in the frame's answer. Without one (the editor) every entry is drained at
// once, the writes into the core's memory image, so that a ring never fills; a read then answers
// the last result a chip gave, 0.
class cUSBDriverDSP : public cUSBDriverBase
{
public:
    static constexpr UBYTE kUSBId = 16;
    static constexpr UWORD kRingEntries = 16384;
    static constexpr int kFrameBytes = 26;
    static constexpr int kAnswerBytes = 8;
    static constexpr ULONG kReadBit = 0x200000;

    // Command words of the accesses (ORed with the 16-bit address).
    static constexpr ULONG kWriteX = 0x500000;
    static constexpr ULONG kWriteY = 0x100000;
    static constexpr ULONG kWriteP = 0x180000;
    static constexpr ULONG kReadX = 0x700000;
    static constexpr ULONG kReadY = 0x300000;
    static constexpr ULONG kReadP = 0x380000;

    cUSBDriverDSP(cUSBManager& manager, UBYTE chipId);
    ~cUSBDriverDSP() override;

    // Queues one access on ring 0 or 1; dropped while offline, refused with a trace when the
    // ring is full even after sending (an unsent entry is never overwritten).
    void SetDSPCommand(ULONG command, ULONG data, UBYTE ring);
    // The stored read result of ring 0 or 1; 0 for any other ring.
    ULONG GetDSPData(UBYTE ring) const;

    // Writes one frame with the next entry of each ring; false when both rings are empty. Once
    // offline and drained, the driver lets the manager skip it.
    bool CheckDSPCommandBuffers();
    // Consumes the answer of the last frame: read results are stored, the sent entries removed.
    void ExtractDSPCommandBuffer();

    void SetOffline(bool offline) override;
    // The manager's loop sends the rings: with no other caller of CheckDSPCommandBuffers, a
    // read made through USBStart would never be answered and the self test never pass.
    bool USBSetup() override { return CheckDSPCommandBuffers(); }
    void USBReturn() override { ExtractDSPCommandBuffer(); }

    UBYTE GetChipId() const { return mChipId; }
    bool IsOnline() const { return mOnline; }
    UWORD GetNumberOfPendingEntries(UBYTE ring) const;
    // What the editor holds of a core's memory.
    tDSPMemoryImage& GetMemoryImage(UBYTE ring, eDSPMemory memory) { return mImages[ring & 1][memory % NUMBER_OF_DSP_MEMORIES]; }
    const tDSPMemoryImage& GetMemoryImage(UBYTE ring, eDSPMemory memory) const { return mImages[ring & 1][memory % NUMBER_OF_DSP_MEMORIES]; }

private:
    struct sDSPCommand
    {
        ULONG mCommand;
        ULONG mData;
    };
    struct sRing
    {
        std::unique_ptr<sDSPCommand[]> mEntries;
        UWORD mWriteIndex = 0;
        UWORD mReadIndex = 0;
        bool mInLastFrame = false;
        bool mLastFrameEntryIsRead = false;
        ULONG mReadResult = 0;

        bool Empty() const { return mWriteIndex == mReadIndex; }
        bool Full() const { return UWORD((mWriteIndex + 1) % kRingEntries) == mReadIndex; }
    };

    void DrainIntoImage(UBYTE ring);

    mutable std::recursive_mutex mMutex;
    UBYTE mChipId;
    sRing mRings[2];
    bool mLastFrameCarriedRead = false;
    bool mOnline = true;
    tDSPMemoryImage mImages[2][NUMBER_OF_DSP_MEMORIES];
};
