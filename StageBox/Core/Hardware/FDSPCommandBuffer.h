#pragma once

#include "KVNet/Core/KVTypes.h"

#include <memory>

// The soft DSP processors inside the rack's FPGA.
enum eFPGAProcessors : UBYTE {
    FPGA_MIXER = 0,
    FPGA_INPUT_PROCESSOR = 1,
    FPGA_MIX_PROCESSOR = 2,
    FPGA_DYNAMICS_PROCESSOR = 3,
    FPGA_DELAY_UNIT = 4,
    FPGA_SIXTH_PROCESSOR = 5,
};
constexpr UBYTE NUMBER_OF_FPGA_PROCESSORS = 6;

// The queue of memory writes waiting for one FPGA processor: each entry is up to six words for
// consecutive addresses. A full buffer refuses a new entry rather than overwrite one that was
// not sent yet.
class cFDSPCommandBuffer
{
public:
    static constexpr UBYTE kMaximumWordsPerEntry = 6;

    struct sFDSPCommand
    {
        UWORD mAddress;
        UBYTE mNumberOfWords;
        ULONG mData[kMaximumWordsPerEntry];
    };

    cFDSPCommandBuffer(UBYTE processor, UWORD numberOfEntries);
    virtual ~cFDSPCommandBuffer();

    cFDSPCommandBuffer(const cFDSPCommandBuffer&) = delete;
    cFDSPCommandBuffer& operator=(const cFDSPCommandBuffer&) = delete;

    // False when the buffer is full (one entry is always left free) or count is above six.
    bool SetFDSPCommand(UWORD address, const ULONG* data, UBYTE count);
    bool BufferNotEmpty() const { return mWriteIndex != mReadIndex; }
    bool BufferFull() const { return Next(mWriteIndex) == mReadIndex; }

    // The entry at the read index; only while the buffer is not empty.
    UWORD GetOutFDSPCommandAddress() const { return mEntries[mReadIndex].mAddress; }
    ULONG GetOutFDSPCommandData(UBYTE index) const
    {
        return index < kMaximumWordsPerEntry ? mEntries[mReadIndex].mData[index] : 0;
    }
    UBYTE GetOutFDSPCommandNumSequentialDataWrites() const { return mEntries[mReadIndex].mNumberOfWords; }
    void OutFDSPCommandSent();

    UBYTE GetProcessor() const { return mProcessor; }
    UWORD GetNumberOfEntries() const { return mNumberOfEntries; }
    UWORD GetNumberOfPendingEntries() const
    {
        return UWORD(mWriteIndex >= mReadIndex ? mWriteIndex - mReadIndex : mNumberOfEntries - mReadIndex + mWriteIndex);
    }

private:
    UWORD Next(UWORD index) const { return UWORD(index + 1 == mNumberOfEntries ? 0 : index + 1); }

    UBYTE mProcessor;
    UWORD mNumberOfEntries;
    UWORD mWriteIndex = 0;
    UWORD mReadIndex = 0;
    // Not cleared: only entries between the two indexes are ever read, and untouched pages of a
    // buffer sized for a whole scene recall cost nothing.
    std::unique_ptr<sFDSPCommand[]> mEntries;
};
