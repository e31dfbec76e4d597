#include "KVNet/Core/RegistryRouter.h"

#include "KVNet/Core/ShortSectionLock.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessagePool.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/NetObjectHashMap.h"
#include "KVNet/Core/SeekObject.h"
#include "KVNet/Core/StringUtilities.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/OutsideInputTraceScope.h"
#include "KVNet/Core/SystemBuilder.h"

#include <algorithm>
#include <iterator>
#include <chrono>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

namespace {
// How long a pool-full report waits for the messages-poll lock before it leaves the objects'
// names out: the posting thread may hold the builder's link mutex, which comes after it.
constexpr int kPoolsFullReportLockWaitMs = 100;

bool TryLockForAWhile(std::recursive_mutex& mutex, int milliseconds)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!mutex.try_lock()) {
        if (std::chrono::steady_clock::now() >= giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// A zeroed table from calloc: memory fresh from the system is zero already, so the router's
// tables (4.4 MB for 60000 handles) cost a page only once a handle uses its slot. Test
// processes build a router for every case.
template <typename Element>
Element* ZeroedTable(size_t count)
{
    void* table = std::calloc(count, sizeof(Element));
    if (table == nullptr)
        throw std::bad_alloc();
    return static_cast<Element*>(table);
}

// The router this thread is delivering for: what its handlers post needs no pause to gather.
thread_local const cRegistryRouter* tDeliveringRouter = nullptr;

// The largest power of two up to the ring's bound and half the pool's first stock.
size_t PostingRingCapacity(ULONG initialPoolMessages)
{
    size_t capacity = 0;
    for (size_t power = 1; power <= cRegistryRouter::kMostPostedWithoutLock && power <= initialPoolMessages / 2; power *= 2)
        capacity = power;
    return capacity;
}
} // namespace

// The queue has room for every message of the static pool's first stock, so it never grows in
// normal use.
cRegistryRouter::cRegistryRouter(ULONG initialPoolMessages, ULONG maximumPoolMessages)
    : mNameMap(new cNetObjectHashMap)
    , mObjectNames(ZeroedTable<char[kMaximumNameLength + 1]>(kMaximumHandle))
    , mObjects(ZeroedTable<cNetObject*>(kMaximumHandle))
    , mFreeHandles(ZeroedTable<UWORD>(kMaximumHandle))
    , mPostingRing(PostingRingCapacity(initialPoolMessages), cKVNetMessagePool::kStaticMessageSize)
    , mMessageQueue(initialPoolMessages + 1)
    , mMessagePool(new cKVNetMessagePool(initialPoolMessages, maximumPoolMessages))
{
    // The ring's messages are the pool's, out of it for the registry's life: a cap on the pool
    // counts them as queued, and the pool's first stock keeps half for what queues behind.
    for (size_t slot = 0; slot < mPostingRing.Capacity(); ++slot)
        mPostingRing.SetSlotMessage(slot, mMessagePool->GetKVNetMessage(0));
    mScanList.mKeepsPlaces = true;
    // A wake asked from a driver's thread takes no memory: the lists' room is taken once here.
    mWakeList.reserve(kWakeListRoom);
    mWakesTaken.reserve(kWakeListRoom);
}

cRegistryRouter::~cRegistryRouter()
{
    DiscardQueuedMessages();
    for (size_t slot = 0; slot < mPostingRing.Capacity(); ++slot)
        mMessagePool->ReturnKVNetMessage(mPostingRing.SlotMessage(slot));
    delete mMessagePool;
    delete mNameMap;
    std::free(mFreeHandles);
    std::free(mObjects);
    std::free(mObjectNames);
}

UWORD cRegistryRouter::TakeHandle()
{
    const ULONG next = (mTakePosition + 1) % kMaximumHandle;
    if (next == mReleasePosition) {
        DebugInternalErrTrace(TRACE_HERE, "Not enough handles available!");
        return INVALID_HANDLE;
    }
    // A slot no handle was released into yet holds 0 and stands for its own handle, position + 1.
    const UWORD released = mFreeHandles[mTakePosition];
    const UWORD handle = released != 0 ? released : UWORD(mTakePosition + 1);
    mTakePosition = next;
    return handle;
}

void cRegistryRouter::ReleaseHandle(UWORD handle)
{
    if (mReleasePosition == mTakePosition) {
        DebugInternalErrTrace(TRACE_HERE, "There are no used handles to release!");
        return;
    }
    mFreeHandles[mReleasePosition] = handle;
    mReleasePosition = (mReleasePosition + 1) % kMaximumHandle;
}

const char* cRegistryRouter::GetObjectName(UWORD handle)
{
    if (handle < 1 || handle > kMaximumHandle) {
        DebugErrTrace(TRACE_HERE, "Invalid Handle %d", int(handle));
        return nullptr;
    }
    return mObjectNames[handle - 1];
}

cNetObject* cRegistryRouter::GetObject(UWORD handle) const
{
    if (handle < 1 || handle > kMaximumHandle)
        return nullptr;
    return mObjects[handle - 1];
}

cNetObject* cRegistryRouter::FindObjectByName(const char* name) const
{
    return mNameMap->Find(name);
}

void cRegistryRouter::RegisterNetworkObject(cNetObject* object, const char* name)
{
    std::lock_guard<std::recursive_mutex> locker(mRegistryMutex);
    const size_t length = std::strlen(name);
    if (length > size_t(kMaximumNameLength)) {
        DebugInternalErrTrace(TRACE_HERE, "ObjectName length too long: %d", int(length));
        DebugInternalErrTrace(TRACE_HERE, "Name: \"%s\"", name);
        return;
    }
    const UWORD handle = TakeHandle();
    if (handle == INVALID_HANDLE) {
        DebugInternalErrTrace(TRACE_HERE, "Registry is full");
        return;
    }
    char* slot = mObjectNames[handle - 1];
    strlcpy(slot, name, kMaximumNameLength + 1);
    if (!mNameMap->Insert(slot, object)) {
        ReleaseHandle(handle);
        DebugInternalErrTrace(TRACE_HERE, "Net object name is not unique, %s", name);
        return;
    }
    object->YourHandleIs(handle, slot);
    mObjects[handle - 1] = object;
    // Links set aside for want of this name can be made now.
    if (cSystemBuilder* builder = gSystemBuilder.Load())
        builder->ObjectRegistered(slot);
}

void cRegistryRouter::UnRegisterNetworkObject(cNetObject* object)
{
    std::lock_guard<std::recursive_mutex> locker(mRegistryMutex);
    {
        // The flag stays set: a wake the object asks for after this (from a base's destructor,
        // or a driver's callback on its way out) finds it set and lists nothing, where it would
        // leave the next tick a pointer to a freed object. Only the objects that asked before are
        // looked for: a rack has thousands of objects and its teardown would search the list for
        // each.
        std::lock_guard<std::mutex> wakeLocker(mWakeMutex);
        if (object->mTickWakeRequested.exchange(true, std::memory_order_acq_rel))
            mWakeList.erase(std::remove(mWakeList.begin(), mWakeList.end(), object), mWakeList.end());
    }
    if (object->IsTickScanned())
        RemoveFromScanList(mScanList, object);
    if (object->IsTockScanned())
        RemoveFromScanList(mTockScanList, object);
    const UWORD handle = object->GetHandle();
    if (handle >= 1 && handle <= kMaximumHandle && mObjects[handle - 1] == object) {
        // An answer meant for it must not reach the next object given its handle.
        if (!mForwardedSearches.empty())
            mForwardedSearches.erase(std::remove_if(mForwardedSearches.begin(), mForwardedSearches.end(),
                                                    [handle](const sForwardedSearch& search) {
                                                        return search.mAsker == handle;
                                                    }),
                                     mForwardedSearches.end());
        mNameMap->Remove(mObjectNames[handle - 1]);
        mObjects[handle - 1] = nullptr;
        // The links still queued for the object go with it.
        if (cSystemBuilder* builder = gSystemBuilder.Load())
            builder->ObjectUnregistered(mObjectNames[handle - 1]);
        ReleaseHandle(handle);
    }
}

void cRegistryRouter::AddObjectToScan(cNetObject* object)
{
    std::lock_guard<std::recursive_mutex> locker(mRegistryMutex);
    object->mTickScanIndex = mScanList.mObjects.size();
    AppendToScanList(mScanList, object);
    object->mTickScanned = true;
}

void cRegistryRouter::AddObjectToTockScan(cNetObject* object)
{
    std::lock_guard<std::recursive_mutex> locker(mRegistryMutex);
    AppendToScanList(mTockScanList, object);
    object->mTockScanned = true;
}

void cRegistryRouter::SetRestingFromTicks(const cNetObject* object, bool resting)
{
    std::lock_guard<std::recursive_mutex> locker(mRegistryMutex);
    if (object == nullptr || !object->IsTickScanned())
        return;
    const size_t index = object->mTickScanIndex;
    if (index < mScanList.mObjects.size() && mScanList.mObjects[index].mObject == object)
        SetEntryResting(mScanList, mScanList.mObjects[index], resting);
}

void cRegistryRouter::SetEntryResting(sScanList& list, sScanEntry& entry, bool resting)
{
    if (entry.mResting == resting)
        return;
    entry.mResting = resting;
    SetAwakeBit(list, size_t(&entry - list.mObjects.data()), !resting);
    if (resting)
        list.mAwake.fetch_sub(1, std::memory_order_release);
    else
        list.mAwake.fetch_add(1, std::memory_order_release);
}

bool cRegistryRouter::IsRestingFromTicks(const cNetObject* object)
{
    std::lock_guard<std::recursive_mutex> locker(mRegistryMutex);
    if (object == nullptr || !object->IsTickScanned())
        return false;
    const size_t index = object->mTickScanIndex;
    return index < mScanList.mObjects.size() && mScanList.mObjects[index].mObject == object
        && mScanList.mObjects[index].mResting;
}

// An object leaving a list while the list is being walked leaves a gap that the walk skips;
// the list is closed up when the outermost walk ends.
void cRegistryRouter::RemoveFromScanList(sScanList& list, cNetObject* object)
{
    auto found = list.mObjects.end();
    if (list.mKeepsPlaces) {
        const size_t index = object->mTickScanIndex;
        if (index < list.mObjects.size() && list.mObjects[index].mObject == object)
            found = list.mObjects.begin() + std::ptrdiff_t(index);
    } else {
        // From the back: objects mostly go in the reverse order of their making.
        auto reverseFound = std::find_if(list.mObjects.rbegin(), list.mObjects.rend(),
                                         [object](const sScanEntry& entry) { return entry.mObject == object; });
        if (reverseFound != list.mObjects.rend())
            found = std::next(reverseFound).base();
    }
    if (found == list.mObjects.end())
        return;
    if (!found->mResting)
        list.mAwake.fetch_sub(1, std::memory_order_release);
    if (list.mKeepsPlaces || list.mWalkDepth > 0) {
        // The tick list keeps every other object's place: closing it up at once would tell
        // every object behind its new place, for each object that goes.
        found->mObject = nullptr;
        SetAwakeBit(list, size_t(found - list.mObjects.begin()), false);
        ++list.mGaps;
        if (list.mGaps * 2 > list.mObjects.size())
            CompactScanList(list);
    } else {
        list.mObjects.erase(found);
        RebuildAwakeBits(list);
    }
}

void cRegistryRouter::AppendToScanList(sScanList& list, cNetObject* object)
{
    list.mObjects.push_back({object, false});
    list.mAwakeBits.resize((list.mObjects.size() + 63) / 64, 0);
    list.mAwakeWords.resize((list.mAwakeBits.size() + 63) / 64, 0);
    SetAwakeBit(list, list.mObjects.size() - 1, true);
    list.mAwake.fetch_add(1, std::memory_order_release);
}

void cRegistryRouter::SetAwakeBit(sScanList& list, size_t index, bool awake)
{
    const size_t word = index / 64;
    const uint64_t bit = uint64_t(1) << (index % 64);
    if (awake)
        list.mAwakeBits[word] |= bit;
    else
        list.mAwakeBits[word] &= ~bit;
    const uint64_t wordBit = uint64_t(1) << (word % 64);
    if (list.mAwakeBits[word] != 0)
        list.mAwakeWords[word / 64] |= wordBit;
    else
        list.mAwakeWords[word / 64] &= ~wordBit;
}

void cRegistryRouter::RebuildAwakeBits(sScanList& list)
{
    list.mAwakeBits.assign((list.mObjects.size() + 63) / 64, 0);
    list.mAwakeWords.assign((list.mAwakeBits.size() + 63) / 64, 0);
    for (size_t i = 0; i < list.mObjects.size(); ++i)
        if (list.mObjects[i].mObject != nullptr && !list.mObjects[i].mResting)
            SetAwakeBit(list, i, true);
}

void cRegistryRouter::CompactScanList(sScanList& list)
{
    if (list.mWalkDepth > 0 || list.mGaps == 0)
        return;
    list.mObjects.erase(std::remove_if(list.mObjects.begin(), list.mObjects.end(),
                                       [](const sScanEntry& entry) { return entry.mObject == nullptr; }),
                        list.mObjects.end());
    list.mGaps = 0;
    RenumberScanList(list, 0);
    RebuildAwakeBits(list);
}

void cRegistryRouter::RenumberScanList(sScanList& list, size_t first)
{
    if (!list.mKeepsPlaces)
        return;
    for (size_t i = first; i < list.mObjects.size(); ++i)
        list.mObjects[i].mObject->mTickScanIndex = i;
}

template <typename Action>
void cRegistryRouter::WalkScanList(sScanList& list, Action action)
{
    // Nothing awake (an editor at rest): nothing to look at.
    if (list.mAwake.load(std::memory_order_relaxed) == 0)
        return;
    ++list.mWalkDepth;
    // Through the words that have an awake bit, and in each word bit by bit, so that a resting
    // object costs the walk nothing of its own. The sizes and the words are read again after every
    // call: an action may add objects, wake or rest them, and an object woken ahead of the walk is
    // still called by it.
    for (size_t summary = 0; summary < list.mAwakeWords.size(); ++summary) {
        for (unsigned fromWord = 0; fromWord < 64;) {
            const uint64_t words = list.mAwakeWords[summary] & (~uint64_t(0) << fromWord);
            if (words == 0)
                break;
            const unsigned wordBit = unsigned(__builtin_ctzll(words));
            const size_t word = summary * 64 + wordBit;
            for (unsigned from = 0; from < 64;) {
                const uint64_t awake = list.mAwakeBits[word] & (~uint64_t(0) << from);
                if (awake == 0)
                    break;
                const unsigned bit = unsigned(__builtin_ctzll(awake));
                const sScanEntry& entry = list.mObjects[word * 64 + bit];
                if (entry.mObject != nullptr && !entry.mResting)
                    action(entry.mObject);
                from = bit + 1;
            }
            fromWord = wordBit + 1;
        }
    }
    --list.mWalkDepth;
    CompactScanList(list);
}

void cRegistryRouter::PostLocalMessage(const cKVNetMessage& message)
{
    AddMessageToMessageBuffer(message);
    WakeGathererWhenABatchIsQueued();
    SyscallWakeDeliveryThread();
}

void cRegistryRouter::PostLocalMessages(const cKVNetMessage* messages, size_t count)
{
    QueueMessages(messages, count);
    WakeGathererWhenABatchIsQueued();
    SyscallWakeDeliveryThread();
}

void cRegistryRouter::AddMessageToMessageBuffer(const cKVNetMessage& message)
{
    QueueMessages(&message, 1);
}

// A run of messages takes the ring with one claim. What the ring does not take goes behind it
// under the mutex, until the delivering thread has caught up and the ring takes posts again.
void cRegistryRouter::QueueMessages(const cKVNetMessage* messages, size_t count)
{
    // What the handling of outside input posts is delivered as outside input too.
    const bool forOutsideInput = cOutsideInputTraceScope::IsActive();
    size_t queued = 0;
    while (queued < count) {
        const size_t posted = mPostingRing.Post(messages + queued, count - queued, forOutsideInput);
        if (posted != 0 && tDeliveringRouter != this && !mOtherThreadPosted.load(std::memory_order_relaxed))
            mOtherThreadPosted.store(true, std::memory_order_relaxed);
        queued += posted;
        if (queued == count)
            return;
        // Only a capped pool drops, and then each dropped message is traced, so that the trace
        // limits count every one.
        std::vector<const cKVNetMessage*> dropped;
        bool firstDropped = false;
        bool ringTakesPostsAgain = false;
        {
            cShortSectionLocker locker(mQueueMutex);
            // The delivering thread ends the overflow under this mutex, once it has read all.
            if (!mPostingRing.IsOverflowing()) {
                ringTakesPostsAgain = true;
            } else {
                mMessagePool->PrefetchStatic(count - queued);
                for (; queued < count; ++queued) {
                    if (!QueueCopy(messages[queued], forOutsideInput, firstDropped))
                        dropped.push_back(&messages[queued]);
                }
            }
        }
        for (size_t i = 0; i < dropped.size(); ++i)
            ReportPoolsFull(*dropped[i], firstDropped && i == 0);
        if (!ringTakesPostsAgain)
            return;
    }
}

bool cRegistryRouter::QueueCopy(const cKVNetMessage& message, bool forOutsideInput, bool& firstDropped)
{
    cKVNetMessage* pooled = mMessagePool->GetKVNetMessage(message.GetLength());
    if (pooled == nullptr) {
        if (!mPoolsFullReported)
            firstDropped = true;
        mPoolsFullReported = true;
        return false;
    }
    *pooled = message;
    pooled->SetQueuedForOutsideInput(forOutsideInput);
    mMessageQueue.Push(pooled);
    if (tDeliveringRouter != this && !mOtherThreadPosted.load(std::memory_order_relaxed))
        mOtherThreadPosted.store(true, std::memory_order_relaxed);
    return true;
}

void cRegistryRouter::ReportPoolsFull(const cKVNetMessage& message, bool withState)
{
    DebugInternalErrTrace(TRACE_HERE, "Message Pools Full, Length: %d,  CID:%d, S:%d, D:%d, M:%d", int(message.GetLength()),
                          int(message.mConnectionId), int(message.mSource), int(message.mDestination), int(message.mMethod));
    if (!withState)
        return;
    // The names are read under the messages-poll lock, which registration holds. A thread that
    // holds the builder's link mutex must not wait for it, so the wait is short.
    if (TryLockForAWhile(mRegistryMutex, kPoolsFullReportLockWaitMs)) {
        if (GetObject(message.mSource) != nullptr)
            DebugInternalErrTrace(TRACE_HERE, "Possible Local Source = 0x%X :- \"%s\"", unsigned(message.mSource),
                                  mObjectNames[message.mSource - 1]);
        if (GetObject(message.mDestination) != nullptr)
            DebugInternalErrTrace(TRACE_HERE, "Possible Local Destination = 0x%X :- \"%s\"", unsigned(message.mDestination),
                                  mObjectNames[message.mDestination - 1]);
        mRegistryMutex.unlock();
    } else {
        DebugInternalErrTrace(TRACE_HERE, "Message Pools Full: registry busy, object names left out");
    }
    if (cSystemBuilder* builder = gSystemBuilder.Load())
        builder->ReportLinkPerformance();
}

ULONG cRegistryRouter::GetNumberOfMessagesInBuffer()
{
    std::lock_guard<std::mutex> locker(mQueueMutex);
    return QueuedMessageCount();
}

void cRegistryRouter::SetSyscallPollCanRun(bool canRun)
{
    {
        std::lock_guard<std::mutex> locker(mQueueMutex);
        mSyscallPollCanRun = canRun;
    }
    // A delivery stopped now does not wait out a gathering pause.
    WakeGatherer();
}

void cRegistryRouter::Deliver(cKVNetMessage& message)
{
    // What a message from a connection makes its receiver refuse is a peer's doing, and so is
    // what a message posted while such a message was handled makes its receiver refuse.
    const cOutsideInputTraceScope outsideInput(message.mConnectionId != LOCAL_CONNECTION_ID
                                               || message.IsQueuedForOutsideInput());
    if (message.mDestination == 0) {
        EntrypointMessage(message);
    } else if (cNetObject* object = GetObject(message.mDestination)) {
        if (message.mSource == 0 && !NoteForwardedSearchAnswered(message))
            return;
        object->EntrypointMessage(message);
    }
    // Anything else is for a handle with no object: dropped without a report.
}

void cRegistryRouter::SyscallPoll()
{
    DeliverQueuedMessages(0);
}

ULONG cRegistryRouter::DeliverQueuedMessages(ULONG maximumCount)
{
    if (mDelivering.exchange(true, std::memory_order_acquire))
        return 0;
    const ULONG delivered = DeliverBatches(maximumCount);
    ReturnHeldMessages();
    mDelivering.store(false, std::memory_order_release);
    return delivered;
}

void cRegistryRouter::DeliverHoldingReturns()
{
    if (mDelivering.exchange(true, std::memory_order_acquire))
        return;
    DeliverBatches(0);
    mDelivering.store(false, std::memory_order_release);
}

void cRegistryRouter::ReturnDeliveredMessages()
{
    if (mDelivering.exchange(true, std::memory_order_acquire))
        return;
    ReturnHeldMessages();
    mDelivering.store(false, std::memory_order_release);
}

// One thread delivers at a time (mDelivering): a handler's own call, or another thread's while
// this one delivers, delivers nothing. The messages published when a batch starts are delivered
// one by one under one hold of the messages-poll lock, each removed only once it has been
// delivered, so a stop between two messages leaves the rest at the front; posters meanwhile push
// behind them without waiting for this thread. The poll lock is let go between batches, and a
// batch is at most kDeliveryBatch messages, so another thread waits for it no longer than that.
ULONG cRegistryRouter::DeliverBatches(ULONG maximumCount)
{
    const cRegistryRouter* outerRouter = tDeliveringRouter;
    tDeliveringRouter = this;
    ULONG delivered = 0;
    size_t lastBatch = 0;
    // The post that woke this thread is no stream: only posts during a batch make the next wait.
    // At rest a tick and its tock make a batch of two, and a wait after it woke the thread again
    // fifty times a second for nothing.
    if (mOtherThreadPosted.load(std::memory_order_relaxed))
        mOtherThreadPosted.store(false, std::memory_order_relaxed);
    while (mSyscallPollCanRun.load(std::memory_order_relaxed)) {
        if (delivered != 0)
            LetABatchGather(lastBatch);
        size_t count = kDeliveryBatch;
        if (maximumCount != 0)
            count = std::min(count, size_t(maximumCount - delivered));
        size_t done = 0;
        bool beingWritten = false;
        bool endAsked = false;
        mRegistryMutex.lock();
        while (done < count) {
            bool fromRing = false;
            cKVNetMessage* message = QueueFront(fromRing, beingWritten);
            if (message == nullptr)
                break;
            Deliver(*message);
            PopQueueFront(fromRing);
            ++done;
            if (!mSyscallPollCanRun.load(std::memory_order_relaxed))
                break;
            if (mEndBatchAsked) {
                mEndBatchAsked = false;
                endAsked = true;
                break;
            }
        }
        mPostingRing.PublishTaken();
        mRegistryMutex.unlock();
        if (done == 0) {
            // A poster has claimed the front and is copying into it: a moment's work, unless it
            // lost its core, which this lets it have back.
            if (beingWritten) {
                std::this_thread::yield();
                continue;
            }
            break;
        }
        delivered += ULONG(done);
        lastBatch = done;
        // A batch its handler ended is ended for the waiters: they are given longer to come in.
        LetPollLockWaitersIn(endAsked ? kAskedWaitersTime : kWaitersTime);
        if (maximumCount != 0 && delivered >= maximumCount)
            break;
    }
    tDeliveringRouter = outerRouter;
    return delivered;
}

// While posts stream in, a thread that delivers each as it comes keeps taking the queue's lines
// from the poster, message by message, and both wait for them. So between two batches of a stream
// from another thread, when the last found only a few, this thread waits on a condition until a
// poster has queued a batch, or a moment has passed (when the stream ends). One message at a time
// is an exchange (a set answered by another unit), whose next message must not wait; and when the
// handlers delivered here post the next messages themselves (a rack and surface built offline),
// nothing arrives during a pause.
void cRegistryRouter::LetABatchGather(size_t lastBatch)
{
    if (!mOtherThreadPosted.exchange(false, std::memory_order_relaxed) || lastBatch < 2)
        return;
    std::unique_lock<std::mutex> locker(mGatherMutex);
    // Set before the count is read, as a poster reads the flag after its post is counted.
    mGathering.store(true, std::memory_order_seq_cst);
    const auto until = std::chrono::steady_clock::now() + kGatherTime;
    while (mGathering.load(std::memory_order_seq_cst) && QueuedMessageCount() < kGatheredBatch
           && mSyscallPollCanRun.load(std::memory_order_relaxed)) {
        if (mGatherCondition.wait_until(locker, until) == std::cv_status::timeout)
            break;
    }
    mGathering.store(false, std::memory_order_relaxed);
}

void cRegistryRouter::WakeGatherer()
{
    if (!mGathering.exchange(false, std::memory_order_seq_cst))
        return;
    std::lock_guard<std::mutex> locker(mGatherMutex);
    mGatherCondition.notify_one();
}

cKVNetMessage* cRegistryRouter::QueueFront(bool& fromRing, bool& beingWritten)
{
    for (;;) {
        bool overflowing = false;
        switch (mPostingRing.FrontState(overflowing)) {
        case cPostingRing::FRONT_READY:
            fromRing = true;
            return mPostingRing.Front();
        case cPostingRing::FRONT_BEING_WRITTEN:
            beingWritten = true;
            return nullptr;
        case cPostingRing::FRONT_EMPTY:
            break;
        }
        // Read through the ring, which takes nothing more while it overflows: what queued behind
        // it comes next.
        if (!overflowing)
            return nullptr;
        if (mMessageQueue.Available() != 0) {
            fromRing = false;
            return mMessageQueue.Front();
        }
        {
            cShortSectionLocker locker(mQueueMutex);
            if (mMessageQueue.Available() != 0)
                continue;
            mPostingRing.EndOverflow();
        }
    }
}

void cRegistryRouter::PopQueueFront(bool fromRing)
{
    if (!fromRing) {
        HoldForReturn(mMessageQueue.Front());
        mMessageQueue.PopFront();
        mDoneCount.store(mDoneCount.load(std::memory_order_relaxed) + 1, std::memory_order_release);
        return;
    }
    // A handler that lengthened the message past a slot's size made its buffer grow: the slot
    // takes a message of the usual size back, and the long one goes to the pool, which frees it.
    cKVNetMessage* message = mPostingRing.Front();
    if (message->GetBufferSize() > cKVNetMessagePool::kStaticMessageSize) {
        cShortSectionLocker locker(mQueueMutex);
        if (cKVNetMessage* usual = mMessagePool->GetKVNetMessage(0)) {
            mPostingRing.ReplaceFront(usual);
            mMessagePool->ReturnKVNetMessage(message);
        }
    }
    mPostingRing.PopFront();
}

void cRegistryRouter::HoldForReturn(cKVNetMessage* message)
{
    if (mHeldCount == kHeldReturns)
        ReturnHeldMessages();
    mHeldForReturn[mHeldCount++] = message;
}

void cRegistryRouter::ReturnHeldMessages()
{
    if (mHeldCount == 0)
        return;
    cShortSectionLocker locker(mQueueMutex);
    for (size_t i = 0; i < mHeldCount; ++i)
        mMessagePool->ReturnKVNetMessage(mHeldForReturn[i]);
    mMessageQueue.HandBackReadChunks();
    mHeldCount = 0;
}

// A woken waiter loses the race for the lock to this thread's next batch, batch after batch, while
// the queue stays full (a show recall): the GUI thread then waits for many batches at each driver
// it makes. So the next batch waits until the waiters have had the lock, or a little while, in
// case a waiter is not given a core.
void cRegistryRouter::LetPollLockWaitersIn(std::chrono::milliseconds longest)
{
    if (mPollLockWaiters.load(std::memory_order_relaxed) == 0)
        return;
    const auto giveUp = std::chrono::steady_clock::now() + longest;
    while (mPollLockWaiters.load(std::memory_order_relaxed) != 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::yield();
}

ULONG cRegistryRouter::DiscardQueuedMessages()
{
    if (mDelivering.exchange(true, std::memory_order_acquire))
        return 0;
    ULONG discarded = 0;
    {
        std::lock_guard<std::recursive_mutex> registryLocker(mRegistryMutex);
        for (;;) {
            bool fromRing = false;
            bool beingWritten = false;
            if (QueueFront(fromRing, beingWritten) != nullptr) {
                PopQueueFront(fromRing);
                ++discarded;
            } else if (beingWritten) {
                std::this_thread::yield();
            } else {
                break;
            }
        }
        mPostingRing.PublishTaken();
    }
    ReturnHeldMessages();
    mDelivering.store(false, std::memory_order_release);
    return discarded;
}

void cRegistryRouter::SendLocalMessage(cKVNetMessage& message)
{
    std::lock_guard<std::recursive_mutex> locker(mRegistryMutex);
    Deliver(message);
}

namespace {
// The registry's notes come only from its own handle on this unit: ConnectionAttemptFinished and
// EndForwardedSearches post them.
bool IsOwnNote(const cKVNetMessage& message)
{
    return message.mConnectionId == LOCAL_CONNECTION_ID && message.mSource == 0;
}

void ReportUnknownMethod(const cKVNetMessage& message)
{
    DebugErrTrace(TRACE_HERE,
                  "Reg EntrypointMessage unknown method 0x%X, Message->mSource = 0x%X, Message->mConnectionId = 0x%X",
                  unsigned(message.mMethod), unsigned(message.mSource), unsigned(message.mConnectionId));
}
} // namespace

void cRegistryRouter::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_REG_TICK:
        RegistryTick();
        break;
    case M_REG_FIND_OBJECT:
        FindObject(message);
        break;
    case M_TEST_PRINT_REGISTRY:
        PrintRegistry();
        break;
    case M_REG_TOCK:
        RegistryTock();
        break;
    case M_TEST_PRINT_MESS_POOLS:
        PrintMesspools();
        break;
    case M_REG_CONNECTION_ATTEMPT_FINISHED:
        if (IsOwnNote(message))
            AnswerSearchesAwaitingConnection(message);
        else
            ReportUnknownMethod(message);
        break;
    case M_REG_FORWARDED_SEARCHES_ENDED:
        if (IsOwnNote(message))
            AnswerSearchesOfEndedConnections();
        else
            ReportUnknownMethod(message);
        break;
    default:
        ReportUnknownMethod(message);
        break;
    }
}

void cRegistryRouter::NoteWakeForTicks(cNetObject* object)
{
    {
        // The request is made and listed under the one mutex that the object's unregistering
        // takes to look for it: made apart, an unregister between the two found the request
        // made but not yet listed, and the tick was left the freed object to wake.
        std::lock_guard<std::mutex> locker(mWakeMutex);
        if (object->mTickWakeRequested.exchange(true, std::memory_order_acq_rel))
            return;
        mWakeList.push_back(object);
    }
    mWakeRequests.fetch_add(1, std::memory_order_release);
}

void cRegistryRouter::TakeWakeRequests()
{
    if (mWakeRequests.exchange(0, std::memory_order_acquire) == 0)
        return;
    {
        std::lock_guard<std::mutex> locker(mWakeMutex);
        mWakesTaken.swap(mWakeList);
    }
    // Under mRegistryMutex: an object listed cannot unregister, and so go, before this is done.
    for (cNetObject* object : mWakesTaken) {
        if (!object->mTickWakeRequested.exchange(false, std::memory_order_acq_rel) || !object->IsTickScanned())
            continue;
        const size_t index = object->mTickScanIndex;
        if (index < mScanList.mObjects.size() && mScanList.mObjects[index].mObject == object)
            SetEntryResting(mScanList, mScanList.mObjects[index], false);
    }
    mWakesTaken.clear();
}

void cRegistryRouter::RegistryTick()
{
    std::lock_guard<std::recursive_mutex> locker(mRegistryMutex);
    TakeWakeRequests();
    WalkScanList(mScanList, [](cNetObject* object) { object->ActionTick(); });
    mRegistryMessage.SetLength(0);
    mRegistryMessage.mConnectionId = 0;
    mRegistryMessage.mDestination = 0;
    mRegistryMessage.mSource = 0;
    mRegistryMessage.mMethod = M_REG_TOCK;
    SyscallSendMessage(mRegistryMessage);
}

void cRegistryRouter::RegistryTock()
{
    std::lock_guard<std::recursive_mutex> locker(mRegistryMutex);
    WalkScanList(mTockScanList, [](cNetObject* object) { object->ActionTock(); });
}

bool cRegistryRouter::TakeLinkRefusalReport(UWORD connectionId)
{
    std::lock_guard<std::recursive_mutex> locker(mRegistryMutex);
    if (std::find(mLinkRefusalsReported.begin(), mLinkRefusalsReported.end(), connectionId) != mLinkRefusalsReported.end())
        return false;
    mLinkRefusalsReported.push_back(connectionId);
    return true;
}

// Every object is told of the end below and forgets the connection: a message of it delivered
// afterwards would make them keep something for a connection that is gone (a unit's busy state, an
// inform entry), or, as the next connection takes the same id, for that one. A seek object's answer
// from its cache names the connection but is this unit's own, and stays.
void cRegistryRouter::DropQueuedMessagesOf(UWORD connectionId)
{
    if (connectionId == LOCAL_CONNECTION_ID)
        return;
    ULONG dropped = 0;
    {
        // Under the messages-poll lock (the caller's), which the delivering thread holds to
        // remove from the queue.
        cShortSectionLocker queueLocker(mQueueMutex);
        ForEachQueuedMessage([&](cKVNetMessage* message) {
            const bool cachedAnswer = message->mSource == 0 && message->mMethod == M_REPLY_OK
                && message->GetLength() == cSeekObject::kCachedReplyLength;
            if (message->mConnectionId != connectionId || cachedAnswer || message->mDestination == INVALID_HANDLE)
                return;
            message->mDestination = INVALID_HANDLE;
            ++dropped;
        });
    }
    if (dropped != 0)
        DebugDiagnosticTrace(TRACE_HERE, "%lu messages of connection %d dropped: they arrived before its end",
                             static_cast<unsigned long>(dropped), int(connectionId));
}

void cRegistryRouter::ConnectionTerminated(UWORD connectionId, bool lostComms)
{
    std::lock_guard<std::recursive_mutex> locker(mRegistryMutex);
    DropQueuedMessagesOf(connectionId);
    EndForwardedSearches(connectionId);
    mGivenUpSearches.erase(std::remove_if(mGivenUpSearches.begin(), mGivenUpSearches.end(),
                                          [connectionId](const sForwardedSearch& search) {
                                              return search.mConnectionId == connectionId;
                                          }),
                           mGivenUpSearches.end());
    mLinkRefusalsReported.erase(std::remove(mLinkRefusalsReported.begin(), mLinkRefusalsReported.end(), connectionId),
                                mLinkRefusalsReported.end());
    for (ULONG i = 0; i < kMaximumHandle; ++i) {
        if (cNetObject* object = mObjects[i])
            object->ConnectionTerminated(connectionId, lostComms);
    }
}

const char* cRegistryRouter::DescribeHandleForDump(UWORD connectionId, UWORD handle, char* buffer, size_t size)
{
    if (connectionId != 0) {
        std::snprintf(buffer, size, "Remote Object - Handle %d", int(handle));
    } else if (handle > kMaximumHandle) {
        strlcpy(buffer, "INVALID_HANDLE", unsigned(size));
    } else if (handle == 0) {
        strlcpy(buffer, "Registry", unsigned(size));
    } else if (mObjects[handle - 1] != nullptr) {
        strlcpy(buffer, mObjectNames[handle - 1], unsigned(size));
    } else {
        std::snprintf(buffer, size, "NULL Object - Handle %d", int(handle));
    }
    return buffer;
}

void cRegistryRouter::PrintMesspools()
{
    FILE* file = std::fopen("Messpools.txt", "a");
    if (file == nullptr) {
        DebugErrTrace(TRACE_HERE, "Could not open Messpools.txt for writing");
        return;
    }
    char timeText[64];
    const std::time_t now = std::time(nullptr);
    std::tm localNow{};
    localtime_r(&now, &localNow);
    std::strftime(timeText, sizeof(timeText), "%H:%M:%S %d/%m/%Y", &localNow);
    std::fprintf(file, "-------------------Messpools Printout: %s\n", timeText);

    // The poll lock first: the delivering thread removes from the queue only under it.
    std::lock_guard<std::recursive_mutex> locker(mRegistryMutex);
    std::vector<cKVNetMessage> queued;
    {
        std::lock_guard<std::mutex> queueLocker(mQueueMutex);
        ForEachQueuedMessage([&](const cKVNetMessage* message) { queued.push_back(*message); });
    }
    for (const cKVNetMessage& message : queued) {
        const UWORD method = message.mMethod;
        char description[64];
        int adjusted = method;
        if (method < NUMBER_OF_LIBRARY_METHODS) {
            std::snprintf(description, sizeof(description), "Is: %s", GetLibraryMethodName(method));
        } else if (method < NON_PARAMETER_BASE) {
            strlcpy(description, "unspecified base method", sizeof(description));
        } else if (method < PARAMETER_BASE) {
            strlcpy(description, "NON_PARAMETER_BASE method", sizeof(description));
            adjusted = method - NON_PARAMETER_BASE;
        } else {
            strlcpy(description, "PARAMETER_BASE method", sizeof(description));
            adjusted = method - PARAMETER_BASE;
        }
        char source[80];
        char destination[80];
        std::fprintf(file,
                     "Message - Connection ID: %d   RawMethod: %d  Adjusted: %d  %s   Length: %d   Source: \"%s\"   "
                     "Destination: \"%s\"\n",
                     int(message.mConnectionId), int(method), adjusted, description, int(message.GetLength()),
                     DescribeHandleForDump(message.mConnectionId, message.mSource, source, sizeof(source)),
                     DescribeHandleForDump(0, message.mDestination, destination, sizeof(destination)));
    }
    std::fprintf(file, "----------------------------------End: %s\n", timeText);
    std::fclose(file);
}
