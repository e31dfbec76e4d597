#include "StageBox/Core/Hardware/USBDriverDSP.h"

#include "KVNet/Core/DebugTrace.h"

namespace {

void DSPPutULONGLowFirst(UBYTE* bytes, ULONG value)
{
    bytes[0] = UBYTE(value);
    bytes[1] = UBYTE(value >> 8);
    bytes[2] = UBYTE(value >> 16);
    bytes[3] = UBYTE(value >> 24);
}

ULONG DSPGetULONGLowFirst(const UBYTE* bytes)
{
    return ULONG(bytes[0]) | ULONG(bytes[1]) << 8 | ULONG(bytes[2]) << 16 | ULONG(bytes[3]) << 24;
}

} // namespace

cUSBDriverDSP::cUSBDriverDSP(cUSBManager& manager, UBYTE chipId)
    : cUSBDriverBase(manager)
    , mChipId(chipId)
{
    // Left uncleared: only entries between the indexes are read, and untouched pages cost
    // nothing.
    for (sRing& ring : mRings)
        ring.mEntries.reset(new sDSPCommand[kRingEntries]);
    AddDriver(kUSBId, 1);
}

cUSBDriverDSP::~cUSBDriverDSP()
{
    RemoveDriver();
}

void cUSBDriverDSP::SetDSPCommand(ULONG command, ULONG data, UBYTE ring)
{
    if (ring > 1) {
        DebugErrTrace(TRACE_HERE, "DSP command ring out of range: %d", int(ring));
        return;
    }
    // The manager's lock first, as its transaction loop takes them.
    std::lock_guard<std::recursive_mutex> managerLock(GetUSBManager().GetMutex());
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (!mOnline)
        return;
    sRing& target = mRings[ring];
    if (target.Full() && GetUSBManager().IsDeviceOpen())
        GetUSBManager().USBStart();
    if (target.Full()) {
        DebugErrTrace(TRACE_HERE, "DSP command ring full, chip %d, ring %d", int(mChipId), int(ring));
        return;
    }
    target.mEntries[target.mWriteIndex] = sDSPCommand{command, data};
    target.mWriteIndex = UWORD((target.mWriteIndex + 1) % kRingEntries);
    // Nothing ever sends a ring without a device: kept there, the entries would fill it after
    // 16383 writes, and every write after that would be refused and lost, image included.
    if (!GetUSBManager().IsDeviceOpen())
        DrainIntoImage(ring);
}

void cUSBDriverDSP::DrainIntoImage(UBYTE ring)
{
    sRing& source = mRings[ring];
    while (!source.Empty()) {
        const sDSPCommand& entry = source.mEntries[source.mReadIndex];
        const UWORD address = UWORD(entry.mCommand & 0xFFFF);
        eDSPMemory memory = DSP_MEMORY_Y;
        switch (entry.mCommand & ~ULONG(0xFFFF) & ~kReadBit) {
        case kWriteX:
            memory = DSP_MEMORY_X;
            break;
        case kWriteP:
            memory = DSP_MEMORY_P;
            break;
        default:
            break;
        }
        // No chip answers without a device: a read keeps the last result a chip gave, 0 until
        // one ever does, whatever was written before.
        if ((entry.mCommand & kReadBit) == 0)
            mImages[ring][memory].Store(address, entry.mData, true);
        source.mReadIndex = UWORD((source.mReadIndex + 1) % kRingEntries);
    }
}

ULONG cUSBDriverDSP::GetDSPData(UBYTE ring) const
{
    if (ring > 1)
        return 0;
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    return mRings[ring].mReadResult;
}

UWORD cUSBDriverDSP::GetNumberOfPendingEntries(UBYTE ring) const
{
    if (ring > 1)
        return 0;
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    const sRing& r = mRings[ring];
    return UWORD((r.mWriteIndex + kRingEntries - r.mReadIndex) % kRingEntries);
}

bool cUSBDriverDSP::CheckDSPCommandBuffers()
{
    // The manager's lock first, as its transaction loop takes them.
    std::lock_guard<std::recursive_mutex> managerLock(GetUSBManager().GetMutex());
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    if (mRings[0].Empty() && mRings[1].Empty()) {
        if (!mOnline)
            SetOfflineFlag(true);
        return false;
    }
    if (!GetUSBManager().IsDeviceOpen()) {
        DrainIntoImage(0);
        DrainIntoImage(1);
        return true;
    }
    UBYTE frame[kFrameBytes] = {0x00, UBYTE(kFrameBytes), 0x02, 0x00, 0x00, 0x00, 16, mChipId, 0x40, 0x00};
    mLastFrameCarriedRead = false;
    for (UBYTE ring = 0; ring < 2; ++ring) {
        sRing& r = mRings[ring];
        r.mInLastFrame = !r.Empty();
        r.mLastFrameEntryIsRead = false;
        if (!r.mInLastFrame)
            continue;
        const sDSPCommand& entry = r.mEntries[r.mReadIndex];
        r.mLastFrameEntryIsRead = (entry.mCommand & kReadBit) != 0;
        mLastFrameCarriedRead = mLastFrameCarriedRead || r.mLastFrameEntryIsRead;
        DSPPutULONGLowFirst(frame + 10 + 8 * ring, entry.mCommand);
        DSPPutULONGLowFirst(frame + 14 + 8 * ring, entry.mData);
    }
    if (!mLastFrameCarriedRead)
        frame[8] = 0x41;
    GetUSBManager().WriteFrame(frame, kFrameBytes);
    return true;
}

void cUSBDriverDSP::ExtractDSPCommandBuffer()
{
    // The manager's lock first, as its transaction loop takes them.
    std::lock_guard<std::recursive_mutex> managerLock(GetUSBManager().GetMutex());
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    UBYTE answer[kAnswerBytes] = {};
    // A short answer loses the read results but still removes the entries: the frame was sent,
    // and keeping them would send it again for ever.
    const bool answered = mLastFrameCarriedRead && GetUSBManager().ReadAnswer(answer, kAnswerBytes);
    for (UBYTE ring = 0; ring < 2; ++ring) {
        sRing& r = mRings[ring];
        if (!r.mInLastFrame || r.Empty())
            continue;
        if (r.mLastFrameEntryIsRead && answered)
            r.mReadResult = DSPGetULONGLowFirst(answer + 4 * ring);
        r.mReadIndex = UWORD((r.mReadIndex + 1) % kRingEntries);
        r.mInLastFrame = false;
    }
    mLastFrameCarriedRead = false;
}

void cUSBDriverDSP::SetOffline(bool offline)
{
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mOnline = !offline;
    // Going offline, the manager keeps serving the chip until its rings have drained.
    if (!offline)
        SetOfflineFlag(false);
}
