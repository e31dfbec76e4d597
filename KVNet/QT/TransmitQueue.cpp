#include "KVNet/QT/TransmitQueue.h"

namespace {
// A burst may grow the buffers far beyond the usual traffic: once they are empty again, that is
// given back.
constexpr size_t kKeptCapacity = 1 << 20;

template <typename T>
void ClearKeepingLittle(std::vector<T>& buffer)
{
    if (buffer.capacity() * sizeof(T) > kKeptCapacity)
        std::vector<T>().swap(buffer);
    else
        buffer.clear();
}
} // namespace

void cTransmitBatch::Clear()
{
    ClearKeepingLittle(mBytes);
    ClearKeepingLittle(mFrameEnds);
}

const UBYTE* cTransmitBatch::GetFrame(size_t index, ULONG& length) const
{
    const ULONG start = index == 0 ? 0 : mFrameEnds[index - 1];
    length = mFrameEnds[index] - start;
    return mBytes.data() + start;
}

UBYTE* cTransmitBatch::AppendFrame(ULONG length)
{
    const size_t start = mBytes.size();
    mBytes.resize(start + length);
    mFrameEnds.push_back(ULONG(start + length));
    return mBytes.data() + start;
}

void cTransmitBatch::AppendFrames(const UBYTE* bytes, const ULONG* frameEnds, size_t count, ULONG base)
{
    if (count == 0)
        return;
    const size_t start = mBytes.size();
    mBytes.insert(mBytes.end(), bytes, bytes + (frameEnds[count - 1] - base));
    for (size_t i = 0; i < count; ++i)
        mFrameEnds.push_back(ULONG(start + frameEnds[i] - base));
}

void cTransmitBatch::Swap(std::vector<UBYTE>& bytes, std::vector<ULONG>& frameEnds)
{
    mBytes.swap(bytes);
    mFrameEnds.swap(frameEnds);
}

uint64_t cTransmitQueue::ReplaceableKey(const cKVNetMessage& message)
{
    return (uint64_t(message.mDestination) << 32) | (uint64_t(message.mMethod) << 16) | message.mSource;
}

UBYTE* cTransmitQueue::AppendFrame(ULONG length)
{
    const size_t start = mBytes.size();
    mBytes.resize(start + length);
    mFrameEnds.push_back(ULONG(start + length));
    return mBytes.data() + start;
}

UBYTE* cTransmitQueue::Append(ULONG length)
{
    UBYTE* frame = AppendFrame(length);
    mReplaceableFrom = NextSequence();
    return frame;
}

UBYTE* cTransmitQueue::FindReplaceable(uint64_t key, ULONG length)
{
    const auto found = mReplaceable.find(key);
    if (found == mReplaceable.end())
        return nullptr;
    const uint64_t sequence = found->second;
    // Taken already, or followed by a frame that keeps its place.
    if (sequence < mReplaceableFrom || sequence < mFirstSequence + mReadFrame)
        return nullptr;
    const size_t index = size_t(sequence - mFirstSequence);
    const ULONG start = index == 0 ? 0 : mFrameEnds[index - 1];
    return mFrameEnds[index] - start == length ? mBytes.data() + start : nullptr;
}

UBYTE* cTransmitQueue::AppendReplaceable(uint64_t key, ULONG length)
{
    mReplaceable[key] = NextSequence();
    return AppendFrame(length);
}

void cTransmitQueue::TakeFront(cTransmitBatch& batch, size_t maximumBytes)
{
    batch.Clear();
    if (IsEmpty())
        return;
    if (GetByteCount() <= maximumBytes && mReadOffset == 0) {
        // Everything goes: the buffers change hands without a copy.
        mFirstSequence += mFrameEnds.size();
        batch.Swap(mBytes, mFrameEnds);
        mReplaceable.clear();
        return;
    }
    const ULONG base = ULONG(mReadOffset);
    size_t end = mReadFrame + 1;
    while (end < mFrameEnds.size() && mFrameEnds[end] - base <= maximumBytes)
        ++end;
    batch.AppendFrames(mBytes.data() + base, mFrameEnds.data() + mReadFrame, end - mReadFrame, base);
    mReadFrame = end;
    mReadOffset = mFrameEnds[end - 1];
    if (IsEmpty())
        Clear();
    else if (mReadOffset * 2 > mBytes.size())
        Compact();
}

void cTransmitQueue::Compact()
{
    mBytes.erase(mBytes.begin(), mBytes.begin() + std::ptrdiff_t(mReadOffset));
    mFrameEnds.erase(mFrameEnds.begin(), mFrameEnds.begin() + std::ptrdiff_t(mReadFrame));
    for (ULONG& frameEnd : mFrameEnds)
        frameEnd -= ULONG(mReadOffset);
    mFirstSequence += mReadFrame;
    mReadOffset = 0;
    mReadFrame = 0;
    for (auto note = mReplaceable.begin(); note != mReplaceable.end();) {
        if (note->second < mFirstSequence)
            note = mReplaceable.erase(note);
        else
            ++note;
    }
}

void cTransmitQueue::Clear()
{
    mFirstSequence += mFrameEnds.size();
    ClearKeepingLittle(mBytes);
    ClearKeepingLittle(mFrameEnds);
    mReadOffset = 0;
    mReadFrame = 0;
    mReplaceable.clear();
}
