#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/USBDriverBase.h"

#include <array>
#include <atomic>
#include <memory>

class cMeteringSources;

// Reads every meter of the rack each manager tick: the input, mix and dynamics blocks of the
// FPGA processing and the DSPs' meters, 3324 words of 24-bit levels, which its "Metering
// Sources" object publishes.
class cMeteringDriver : public cUSBDriverBase
{
public:
    static constexpr int kInputBlocks = 18;
    static constexpr int kMixBlocks = 9;
    static constexpr int kDynamicsBlocks = 18;
    static constexpr int kWordsPerBlock = 64;
    static constexpr int kInputArea = 0;
    static constexpr int kMixArea = kInputArea + kInputBlocks * kWordsPerBlock;
    static constexpr int kDSPArea = kMixArea + kMixBlocks * kWordsPerBlock;
    static constexpr int kDSPWords = 444;
    static constexpr int kDynamicsArea = kDSPArea + kDSPWords;
    static constexpr int kNumberOfWords = kDynamicsArea + kDynamicsBlocks * kWordsPerBlock;
    static constexpr int kBlockReplyLength = 386;
    static constexpr int kDSPReplyLength = 3520;

    cMeteringDriver(const char* name, cUSBManager& usbManager);
    ~cMeteringDriver() override;

    bool USBSetup() override;
    void USBReturn() override;

    // The word at the index of all areas, 0 beyond the last. The USB walk writes the words
    // while the publisher reads them on the syscall thread; each word is whole, though one tick
    // may mix words of two reads.
    ULONG GetMeterWord(int index) const
    {
        return index >= 0 && index < kNumberOfWords ? mWords[size_t(index)].load(std::memory_order_relaxed) : 0;
    }
    // Goes up whenever a read changes a word, so that the publisher rebuilds a block only then.
    // Read before the words: a word written after it raises it again for the next tick.
    ULONG GetWordsGeneration() const { return mWordsGeneration.load(std::memory_order_acquire); }
    UBYTE GetState() const { return mState; }
    cMeteringSources& GetSources() const { return *mSources; }

private:
    void WriteFrame(const UBYTE* frame, int length);
    void WriteBankFreeze(UBYTE code);
    void WriteBlockRead(UBYTE processing, UBYTE selector, UBYTE half);
    // The bytes of one reply the device gave, 0 when it gave none.
    int ReadReply(UBYTE* bytes, int length);
    void ReadBlocks(int firstWord, int count);
    void ReadDSPMeters();
    // Wakes the publisher, which rests while the words stay the same.
    void NoteWordsChanged();
    void SetWord(int index, ULONG value)
    {
        if (mWords[size_t(index)].exchange(value, std::memory_order_relaxed) != value) {
            mWordsGeneration.fetch_add(1, std::memory_order_release);
            NoteWordsChanged();
        }
    }

    std::array<std::atomic<ULONG>, kNumberOfWords> mWords;
    std::atomic<ULONG> mWordsGeneration{0};
    std::array<UBYTE, kDSPReplyLength> mDSPReply = {};
    UBYTE mState = 0;
    std::unique_ptr<cMeteringSources> mSources;
};
