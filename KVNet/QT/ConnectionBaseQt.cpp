#include "KVNet/QT/ConnectionBaseQt.h"

#include "KVNet/Core/ShortSectionLock.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/UtilityPayload.h"

#include <cstring>

cConnectionBaseQt::cConnectionBaseQt()
{
    connect(this, &cConnectionBaseQt::Send, this, &cConnectionBaseQt::Transmit, Qt::QueuedConnection);
}

cConnectionBaseQt::~cConnectionBaseQt()
{
    std::lock_guard<std::mutex> locker(mTransmitQueueMutex);
    mTransmitQueue.Clear();
}

sTransmitFrame cConnectionBaseQt::PackageMessage(const cKVNetMessage& message)
{
    sTransmitFrame frame;
    frame.mLength = message.GetLength() + kMessageFrameOverhead;
    frame.mBuffer = std::make_unique<UBYTE[]>(frame.mLength);
    WriteMessageFrame(message, frame.mBuffer.get());
    return frame;
}

sTransmitFrame cConnectionBaseQt::PackageMessage(const UBYTE* payload, UWORD length)
{
    sTransmitFrame frame;
    frame.mLength = length + kUtilityFrameOverhead;
    frame.mBuffer = std::make_unique<UBYTE[]>(frame.mLength);
    WriteUtilityFrame(payload, length, frame.mBuffer.get());
    return frame;
}

QByteArray cConnectionBaseQt::GetByeMessage()
{
    static const UBYTE kBye[BYE_PAYLOAD_LENGTH] = {'B', 'Y', 'E'};
    const sTransmitFrame frame = PackageMessage(kBye, BYE_PAYLOAD_LENGTH);
    return QByteArray(reinterpret_cast<const char*>(frame.mBuffer.get()), int(frame.mLength));
}

bool cConnectionBaseQt::FitsTransmitBacklog(ULONG length, bool& firstDrop)
{
    firstDrop = false;
    const ULONG limit = mTransmitBacklogLimit.load(std::memory_order_relaxed);
    if (limit == 0 || mTransmitQueue.GetByteCount() + mBytesHandedOn.load() + length <= limit)
        return true;
    firstDrop = !mTransmitBacklogFull;
    mTransmitBacklogFull = true;
    ++mDroppedFrames;
    return false;
}

bool cConnectionBaseQt::FinishAdd(bool queued, bool first, bool firstDrop)
{
    if (firstDrop)
        Q_EMIT TransmitBacklogFull();
    EmitSendWhenFirst(first);
    return queued;
}

bool cConnectionBaseQt::AddMessageToTransmitQueue(const cKVNetMessage& message)
{
    const ULONG length = message.GetLength() + kMessageFrameOverhead;
    bool queued;
    bool first = false;
    bool firstDrop;
    {
        cShortSectionLocker locker(mTransmitQueueMutex);
        queued = FitsTransmitBacklog(length, firstDrop);
        if (queued) {
            WriteMessageFrame(message, mTransmitQueue.AppendFrame(length));
            first = mTransmitQueue.GetFrameCount() == 1;
        }
    }
    return FinishAdd(queued, first, firstDrop);
}

bool cConnectionBaseQt::AddMessageToTransmitQueue(const UBYTE* payload, UWORD length)
{
    const ULONG frameLength = length + kUtilityFrameOverhead;
    bool queued;
    bool first = false;
    bool firstDrop;
    {
        cShortSectionLocker locker(mTransmitQueueMutex);
        queued = FitsTransmitBacklog(frameLength, firstDrop);
        if (queued) {
            WriteUtilityFrame(payload, length, mTransmitQueue.AppendFrame(frameLength));
            first = mTransmitQueue.GetFrameCount() == 1;
        }
    }
    return FinishAdd(queued, first, firstDrop);
}

ULONG cConnectionBaseQt::GetTransmitBacklogBytes()
{
    cShortSectionLocker locker(mTransmitQueueMutex);
    return ULONG(mTransmitQueue.GetByteCount()) + mBytesHandedOn.load();
}

ULONG cConnectionBaseQt::EndTransmitBacklogFull()
{
    cShortSectionLocker locker(mTransmitQueueMutex);
    const ULONG dropped = mDroppedFrames;
    mDroppedFrames = 0;
    mTransmitBacklogFull = false;
    return dropped;
}

void cConnectionBaseQt::EmitSendWhenFirst(bool first)
{
    if (first)
        Q_EMIT Send();
}

bool cConnectionBaseQt::GetNextTransmitQueueItem(sTransmitFrame& frame)
{
    cShortSectionLocker locker(mTransmitQueueMutex);
    if (mTransmitQueue.IsEmpty())
        return false;
    cTransmitBatch rest;
    for (size_t i = 0; i < mTransmitQueue.GetFrameCount(); ++i) {
        ULONG length = 0;
        const UBYTE* bytes = mTransmitQueue.GetFrame(i, length);
        if (i == 0) {
            frame.mLength = length;
            frame.mBuffer = std::make_unique<UBYTE[]>(length);
            std::memcpy(frame.mBuffer.get(), bytes, length);
        } else {
            std::memcpy(rest.AppendFrame(length), bytes, length);
        }
    }
    mTransmitQueue.Swap(rest);
    return true;
}

void cConnectionBaseQt::TakeTransmitQueue(cTransmitBatch& batch)
{
    batch.Clear();
    cShortSectionLocker locker(mTransmitQueueMutex);
    mTransmitQueue.Swap(batch);
    // Moved from one count to the other under the lock, so a sender never sees them in neither.
    mBytesHandedOn.fetch_add(ULONG(batch.GetByteCount()));
}

void cTransmitBatch::Clear()
{
    // A burst may have grown the buffer far beyond the usual traffic: give that back.
    constexpr size_t kKeptCapacity = 1 << 20;
    if (mBytes.capacity() > kKeptCapacity) {
        std::vector<UBYTE>().swap(mBytes);
        std::vector<ULONG>().swap(mFrameEnds);
    }
    mBytes.clear();
    mFrameEnds.clear();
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

void cTransmitBatch::Swap(cTransmitBatch& other)
{
    mBytes.swap(other.mBytes);
    mFrameEnds.swap(other.mFrameEnds);
}

void cConnectionBaseQt::PostReceivedMessage(cKVNetMessage& message)
{
    // Whatever id the sender gave the frame, here it came over this connection: answers to
    // (mConnectionId, mSource) go back the same way.
    message.mConnectionId = mConnectionId;
    if (message.mMethod == M_OBJECT_ADD_TO_INFORM_LIST || message.mMethod == M_OBJECT_REMOVE_FROM_INFORM_LIST) {
        if (!message.IsInPayload(0, 2)) {
            DebugErrTrace(TRACE_HERE, "Inform list request without its connection word dropped, Length: %d, mConnectionId = %d",
                          int(message.GetLength()), int(mConnectionId));
            return;
        }
        message.SetDataBufferUWORD(mConnectionId, 0);
    }
    if (mGatheredCount == mGatheredMessages.size())
        mGatheredMessages.emplace_back();
    mGatheredMessages[mGatheredCount++] = message;
    if (mGatheredCount == kMaximumGatheredMessages)
        PostGatheredMessages();
}

void cConnectionBaseQt::PostGatheredMessages()
{
    if (mGatheredCount == 0)
        return;
    if (gRegistryRouter != nullptr)
        gRegistryRouter->PostLocalMessages(mGatheredMessages.data(), mGatheredCount);
    mGatheredCount = 0;
}
