#pragma once

#include "KVNet/Core/KVTypes.h"

#include <memory>
#include <optional>
#include <vector>

// What the editor keeps of one 16-bit addressed device memory in place of the hardware: the
// last word written at each address, and the writes in order. The drivers drain their queues
// into it when no device is open, so what the mixers and processing blocks wrote can be read
// back exactly as the hardware would have received it.
//
// The ordered log is bounded: a running editor writes words for as long as it runs, and only
// the last word per address is needed to answer a read.
template <typename tWrite>
class tDeviceMemoryImage
{
public:
    static constexpr ULONG kMemoryWords = 0x10000;
    static constexpr size_t kMaximumLoggedWrites = size_t(1) << 22;
    static constexpr size_t kInitialLogRoom = size_t(1) << 16;

    void Store(UWORD address, ULONG word, bool logged)
    {
        if (!mWords) {
            mWords.reset(new ULONG[kMemoryWords]);
            mWritten.reset(new bool[kMemoryWords]());
            // Room for a scene recall's words up front, so that writing does not allocate.
            if (mLogging && mLog.capacity() < kInitialLogRoom)
                mLog.reserve(kInitialLogRoom);
        }
        mWords[address] = word;
        mWritten[address] = true;
        if (!logged || !mLogging)
            mComplete = false;
        else if (mLog.size() < kMaximumLoggedWrites)
            mLog.push_back(tWrite{address, word});
        else
            mComplete = false;
    }

    std::optional<ULONG> GetLastWord(ULONG address) const
    {
        if (!mWords || address >= kMemoryWords || !mWritten[address])
            return std::nullopt;
        return mWords[address];
    }
    ULONG Read(UWORD address) const { return GetLastWord(address).value_or(0); }

    const std::vector<tWrite>& GetLog() const { return mLog; }
    // Whether writes are logged in order at all (they are unless told otherwise).
    void SetLogging(bool logging) { mLogging = logging; }
    // Forgets the order of the writes, keeping the room; the last words stay.
    void ClearLog()
    {
        mLog.clear();
        mComplete = false;
    }
    void ReserveLog(size_t count) { mLog.reserve(count < kMaximumLoggedWrites ? count : kMaximumLoggedWrites); }
    // Forgets the order and the last words. While the log holds every write since the last
    // time, only the addresses it names are cleared.
    void Forget()
    {
        if (mWritten) {
            if (mComplete) {
                for (const tWrite& write : mLog)
                    mWritten[write.mAddress] = false;
            } else {
                for (ULONG address = 0; address < kMemoryWords; ++address)
                    mWritten[address] = false;
            }
        }
        mLog.clear();
        mComplete = true;
    }

private:
    // Taken on the first write: most processors of a test rack are never written.
    std::unique_ptr<ULONG[]> mWords;
    std::unique_ptr<bool[]> mWritten;
    std::vector<tWrite> mLog;
    // Whether the log names every address written since the last Forget.
    bool mComplete = true;
    bool mLogging = true;
};
