#pragma once

#include "KVNet/Core/KVNetMessage.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// How many frames a connection has queued since it was made, and how many of its replaceable
// frames took the place of an older one instead.
struct sTransmitCounts
{
    uint64_t mQueued = 0;
    uint64_t mReplaced = 0;
};

// Frames taken from the transmit queue to be written, back to back in one buffer with the end of
// each noted. Reused from batch to batch, so it allocates nothing once it has grown.
class cTransmitBatch
{
public:
    void Clear();
    size_t GetFrameCount() const { return mFrameEnds.size(); }
    bool IsEmpty() const { return mFrameEnds.empty(); }
    const UBYTE* GetFrame(size_t index, ULONG& length) const;
    const UBYTE* GetBytes() const { return mBytes.data(); }
    size_t GetByteCount() const { return mBytes.size(); }
    // Room for one more frame of the given length; the caller writes the frame into it.
    UBYTE* AppendFrame(ULONG length);
    // Appends count whole frames lying back to back from bytes, whose ends are given as offsets
    // from `base` in frameEnds.
    void AppendFrames(const UBYTE* bytes, const ULONG* frameEnds, size_t count, ULONG base);
    void Swap(std::vector<UBYTE>& bytes, std::vector<ULONG>& frameEnds);

private:
    std::vector<UBYTE> mBytes;
    std::vector<ULONG> mFrameEnds;
};

// The frames waiting for a connection's thread, oldest first, back to back in one buffer; it
// takes them from the front, all at once or a socket's worth at a time. Not locked: its owner
// guards it.
//
// A replaceable frame (an object's change of a parameter whose payload is its whole value) is
// noted under its key: destination handle, method and source handle. A later replaceable frame
// of the same key and length is written over it, in the older frame's place, as long as that
// one still waits and no frame that must keep its place was queued after it; so a peer that
// reads slowly gets the latest value of each parameter, in the order the parameters first
// changed, and nothing else is reordered. Replacing, rather than queuing every change, keeps a
// slow but live peer connected: the backlog is bounded and a peer past the bound is closed as
// lost, which a stream of meter cycles alone would otherwise bring about.
class cTransmitQueue
{
public:
    static uint64_t ReplaceableKey(const cKVNetMessage& message);

    // Room at the back for a frame that keeps its place; the caller writes the frame into it.
    UBYTE* Append(ULONG length);
    // The place of a waiting frame that a replaceable frame of that key and length may be
    // written over, or null.
    UBYTE* FindReplaceable(uint64_t key, ULONG length);
    // Room at the back for a replaceable frame, noted under its key.
    UBYTE* AppendReplaceable(uint64_t key, ULONG length);

    // Moves whole frames from the front into the batch (whose old contents are dropped): at
    // most maximumBytes of them, but always the first frame, however long it is.
    void TakeFront(cTransmitBatch& batch, size_t maximumBytes);
    void Clear();

    size_t GetByteCount() const { return mBytes.size() - mReadOffset; }
    size_t GetFrameCount() const { return mFrameEnds.size() - mReadFrame; }
    bool IsEmpty() const { return GetFrameCount() == 0; }

private:
    uint64_t NextSequence() const { return mFirstSequence + mFrameEnds.size(); }
    UBYTE* AppendFrame(ULONG length);
    // Drops what has been taken from the buffers' front once it is half of them, and the notes
    // of replaceable frames that have left.
    void Compact();

    std::vector<UBYTE> mBytes;
    std::vector<ULONG> mFrameEnds;
    // What has been taken from the front and not yet compacted away.
    size_t mReadOffset = 0;
    size_t mReadFrame = 0;
    // Every frame ever queued has a sequence number; mFrameEnds[0] holds mFirstSequence's.
    uint64_t mFirstSequence = 0;
    // Frames before this sequence number are not replaced: a frame that keeps its place follows.
    uint64_t mReplaceableFrom = 0;
    std::unordered_map<uint64_t, uint64_t> mReplaceable;
};
