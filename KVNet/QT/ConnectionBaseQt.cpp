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

bool cConnectionBaseQt::MayQueue(ULONG length, bool& firstRefusal)
{
    firstRefusal = false;
    if (mTransmitBacklogOverflowed)
        return false;
    const ULONG limit = mTransmitBacklogLimit.load(std::memory_order_relaxed);
    if (limit == 0 || mTransmitQueue.GetByteCount() + mBytesHandedOn.load() + length <= limit)
        return true;
    mTransmitBacklogOverflowed = true;
    firstRefusal = true;
    return false;
}

bool cConnectionBaseQt::FinishAdd(bool queued, bool first, bool firstRefusal)
{
    if (firstRefusal)
        Q_EMIT TransmitBacklogOverflow();
    if (first)
        Q_EMIT Send();
    return queued;
}

bool cConnectionBaseQt::NoteQueuedFrame()
{
    ++mTransmitCounts.mQueued;
    // Behind other frames the mark is set already (it is cleared only under this mutex, with the
    // queue emptied), and this frame is not the first, so nothing pairs with a store: a locked one
    // would wait for the line the connection thread reads, frame after frame.
    if (!mHasQueuedFrames.load(std::memory_order_relaxed))
        mHasQueuedFrames.store(true);
    return mTransmitQueue.GetFrameCount() == 1 && !mWatchedByOwnThread.load();
}

// Without the queue mutex: a sender writes mHasQueuedFrames and then reads mWatchedByOwnThread,
// the watcher that stops writes mWatchedByOwnThread and then reads mHasQueuedFrames, all
// sequentially consistent, so at least one of the two sees the other and posts Send (both may:
// a Transmit that finds the queue empty does nothing).
void cConnectionBaseQt::StartWatchingTransmitQueue()
{
    mWatchedByOwnThread.store(true);
}

void cConnectionBaseQt::StopWatchingTransmitQueue()
{
    mWatchedByOwnThread.store(false);
    // No sender has posted Send for these: they are this thread's to write.
    if (mHasQueuedFrames.load())
        Q_EMIT Send();
}

bool cConnectionBaseQt::AddMessageToTransmitQueue(const cKVNetMessage& message, eTransmitKind kind)
{
    const ULONG length = message.GetLength() + kMessageFrameOverhead;
    // Only an object's parameter change can carry a whole value; anything else keeps its place.
    const bool replaceable = kind == TRANSMIT_REPLACEABLE && message.mMethod >= PARAMETER_BASE;
    bool queued = true;
    bool first = false;
    bool firstRefusal = false;
    {
        cShortSectionLocker locker(mTransmitQueueMutex);
        bool replaced = false;
        const uint64_t key = replaceable ? cTransmitQueue::ReplaceableKey(message) : 0;
        UBYTE* older = replaceable && !mTransmitBacklogOverflowed ? mTransmitQueue.FindReplaceable(key, length) : nullptr;
        if (older != nullptr) {
            WriteMessageFrame(message, older);
            replaced = true;
            ++mTransmitCounts.mReplaced;
        } else if (replaceable) {
            queued = MayQueue(length, firstRefusal);
            if (queued)
                WriteMessageFrame(message, mTransmitQueue.AppendReplaceable(key, length));
        } else {
            queued = MayQueue(length, firstRefusal);
            if (queued)
                WriteMessageFrame(message, mTransmitQueue.Append(length));
        }
        if (queued && !replaced)
            first = NoteQueuedFrame();
    }
    return FinishAdd(queued, first, firstRefusal);
}

bool cConnectionBaseQt::AddMessageToTransmitQueue(const UBYTE* payload, UWORD length)
{
    const ULONG frameLength = length + kUtilityFrameOverhead;
    bool queued;
    bool first = false;
    bool firstRefusal;
    {
        cShortSectionLocker locker(mTransmitQueueMutex);
        queued = MayQueue(frameLength, firstRefusal);
        if (queued) {
            WriteUtilityFrame(payload, length, mTransmitQueue.Append(frameLength));
            first = NoteQueuedFrame();
        }
    }
    return FinishAdd(queued, first, firstRefusal);
}

ULONG cConnectionBaseQt::GetTransmitBacklogBytes()
{
    cShortSectionLocker locker(mTransmitQueueMutex);
    return ULONG(mTransmitQueue.GetByteCount()) + mBytesHandedOn.load();
}

bool cConnectionBaseQt::HasTransmitBacklogOverflowed()
{
    cShortSectionLocker locker(mTransmitQueueMutex);
    return mTransmitBacklogOverflowed;
}

sTransmitCounts cConnectionBaseQt::GetTransmitCounts()
{
    cShortSectionLocker locker(mTransmitQueueMutex);
    return mTransmitCounts;
}

bool cConnectionBaseQt::GetNextTransmitQueueItem(sTransmitFrame& frame)
{
    cTransmitBatch first;
    {
        cShortSectionLocker locker(mTransmitQueueMutex);
        if (mTransmitQueue.IsEmpty())
            return false;
        mTransmitQueue.TakeFront(first, 0);
        mHasQueuedFrames.store(!mTransmitQueue.IsEmpty(), std::memory_order_release);
    }
    ULONG length = 0;
    const UBYTE* bytes = first.GetFrame(0, length);
    frame.mLength = length;
    frame.mBuffer = std::make_unique<UBYTE[]>(length);
    std::memcpy(frame.mBuffer.get(), bytes, length);
    return true;
}

void cConnectionBaseQt::TakeTransmitQueue(cTransmitBatch& batch, size_t maximumBytes)
{
    cShortSectionLocker locker(mTransmitQueueMutex);
    mTransmitQueue.TakeFront(batch, maximumBytes);
    mHasQueuedFrames.store(!mTransmitQueue.IsEmpty(), std::memory_order_release);
    // Moved from one count to the other under the lock, so a sender never sees them in neither.
    mBytesHandedOn.fetch_add(ULONG(batch.GetByteCount()));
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
    if (mFirstMessageNote != nullptr) {
        mFirstMessageNote->store(true, std::memory_order_relaxed);
        mFirstMessageNote = nullptr;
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
    mPostedMessageCount += mGatheredCount;
    mGatheredCount = 0;
}

#include "moc_ConnectionBaseQt.cpp"
