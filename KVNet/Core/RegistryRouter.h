#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMessagePool.h"
#include "KVNet/Core/DeliveryQueue.h"
#include "KVNet/Core/PostingRing.h"
#include "KVNet/Core/ParameterLinkingCommand.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

class cNetObject;
class cNetObjectHashMap;

// The process-wide registry and post office: hands out handles 1 to 60000 and keeps every net
// object under its name, holds the one message queue of the process and delivers it on request
// of the syscall thread, runs the tick and tock scan lists, and fans a lost connection out to
// every object. Handle 0 addresses the registry itself.
class cRegistryRouter
{
public:
    static constexpr UWORD kMaximumHandle = 60000;
    static constexpr int kMaximumNameLength = 63;
    // How many messages the static pool makes at start and adds each time it runs dry.
    static constexpr ULONG kDefaultPoolMessages = cKVNetMessagePool::kDefaultInitialMessages;
    // The most messages the syscall thread delivers under one hold of the messages-poll lock.
    static constexpr size_t kDeliveryBatch = 256;
    // The most delivered messages held back from the pool, so that returning them takes the
    // posters' mutex once for many.
    static constexpr size_t kHeldReturns = 2 * kDeliveryBatch;
    // The most messages posted without the queue mutex, waiting at the front of the queue; those
    // posted while it is full queue behind it under the mutex.
    static constexpr size_t kMostPostedWithoutLock = 4096;

    // initialPoolMessages: the static pool's first stock (test processes keep it small);
    // maximumPoolMessages: its cap, 0 for none.
    explicit cRegistryRouter(ULONG initialPoolMessages = kDefaultPoolMessages, ULONG maximumPoolMessages = 0);
    virtual ~cRegistryRouter();

    cRegistryRouter(const cRegistryRouter&) = delete;
    cRegistryRouter& operator=(const cRegistryRouter&) = delete;

    void RegisterNetworkObject(cNetObject* object, const char* name);
    void UnRegisterNetworkObject(cNetObject* object);

    // The next free handle, or 0xFFFF; the ring never gives out its last free handle.
    UWORD TakeHandle();
    void ReleaseHandle(UWORD handle);
    // The name stored for a handle (the last one stored there when it is free); null with
    // "Invalid Handle %d" outside 1 to 60000.
    const char* GetObjectName(UWORD handle);
    // The object registered under a handle or a name, or null. Under the messages-poll lock.
    cNetObject* GetObject(UWORD handle) const;
    cNetObject* FindObjectByName(const char* name) const;

    void AddObjectToScan(cNetObject* object);
    void AddObjectToTockScan(cNetObject* object);
    // Leaves a tick-scanned object out of the tick walk, or takes it back in at its place; an
    // object woken during a walk is still called by that walk if its place lies ahead. Takes the
    // messages-poll lock; nothing for an object that is not tick-scanned.
    void SetRestingFromTicks(const cNetObject* object, bool resting);
    bool IsRestingFromTicks(const cNetObject* object);
    // An object asked to be woken from any thread (once until the next tick takes it); the next
    // tick wakes it. Takes only the short wake-list mutex, never the messages-poll lock.
    void NoteWakeForTicks(cNetObject* object);
    // Whether a tick would call anything: an object on the tick list that does not rest, beyond
    // the caller's own (ownTickObjects of them, which never rest), a wake asked for, or an object
    // on the tock list. Any thread; a snapshot, without a lock.
    bool HasTickWork(size_t ownTickObjects) const
    {
        return mWakeRequests.load(std::memory_order_acquire) != 0
            || mScanList.mAwake.load(std::memory_order_acquire) > ownTickObjects
            || mTockScanList.mAwake.load(std::memory_order_acquire) != 0;
    }

    // Copies the message into the queue and wakes the syscall thread. Any thread may post.
    void PostLocalMessage(const cKVNetMessage& message);
    // The same for several messages in order, queued together.
    void PostLocalMessages(const cKVNetMessage* messages, size_t count);
    void AddMessageToMessageBuffer(const cKVNetMessage& message);
    ULONG GetNumberOfMessagesInBuffer();
    // The same question without taking the queue mutex, for the syscall thread's idle watch; its
    // last look before it sleeps takes the mutex (GetNumberOfMessagesInBuffer).
    bool HasQueuedMessages() const
    {
        return mPostingRing.ClaimedCount() != mPostingRing.TakenCount()
            || mMessageQueue.PushedCount() != mDoneCount.load(std::memory_order_acquire);
    }
    // How many messages wait, read without the queue mutex: a snapshot for flow control. The
    // messages done are read first, so the difference is never below zero.
    // Kept as this difference rather than as one count of queued messages: such a count would be
    // written by every poster and by the delivering thread, the sharing the ring is there to avoid.
    ULONG QueuedMessageCount() const
    {
        const uint64_t taken = mPostingRing.TakenCount();
        const uint64_t done = mDoneCount.load(std::memory_order_acquire);
        return ULONG(mPostingRing.ClaimedCount() - taken + mMessageQueue.PushedCount() - done);
    }

    // Delivers queued messages, one at a time under the messages-poll lock, until the queue is
    // empty or delivery is switched off. Messages are read from the queue without the posters'
    // mutex, a batch under one hold of the poll lock, and each leaves the queue only once it has
    // been delivered. One thread delivers at a time: a call from inside a handler, or from
    // another thread meanwhile, delivers nothing.
    void SyscallPoll();
    // The syscall thread's delivery: the delivered messages go back to the pool once many have
    // gathered, or at ReturnDeliveredMessages, which the thread calls before it sleeps, so that a
    // wake-up for a message or two does not take the posters' mutex again.
    void DeliverHoldingReturns();
    void ReturnDeliveredMessages();
    // The same delivery, stopping after maximumCount messages (0: no limit); returns how many
    // were delivered. Lets a caller step a system whose handlers keep posting.
    ULONG DeliverQueuedMessages(ULONG maximumCount);
    // Returns every queued message to its pool undelivered; returns how many there were. For
    // harnesses that feed received bytes in and must not act on what they produce.
    ULONG DiscardQueuedMessages();
    void SetSyscallPollCanRun(bool canRun);
    // Delivers one message at once on the calling thread, without queueing.
    void SendLocalMessage(cKVNetMessage& message);

    void EntrypointMessage(cKVNetMessage& message);

    // A thread that has to wait is counted, so that the syscall thread lets it in between two
    // batches instead of taking the lock straight back.
    void MessagesPollLock()
    {
        if (mRegistryMutex.try_lock())
            return;
        mPollLockWaiters.fetch_add(1, std::memory_order_relaxed);
        mRegistryMutex.lock();
        mPollLockWaiters.fetch_sub(1, std::memory_order_relaxed);
    }
    bool MessagesPollTryLock() { return mRegistryMutex.try_lock(); }
    // Asked by a handler on the delivering thread after a long stretch of work that it goes on
    // with in a message of its own: the batch ends after this message, so that the threads
    // waiting for the messages-poll lock have it before the next stretch.
    void EndDeliveryBatch() { mEndBatchAsked = true; }
    void MessagesPollUnLock() { mRegistryMutex.unlock(); }

    // Answers a search by name. A path "host/object" of this unit's own goes to the host's
    // registry over the connection to it; when none is up, the search starts one and waits for
    // it without holding anything up. Another unit's search of such a path is answered as
    // failed, whether that host is connected or not.
    void FindObject(cKVNetMessage& request);
    // The connection table's word that a connection attempt it started without waiting is over,
    // made or not. Any thread; the searches waiting for it are answered on the syscall thread.
    void ConnectionAttemptFinished(UWORD attemptId, const char* hostName);
    void RegistryTick();
    void RegistryTock();
    void ConnectionTerminated(UWORD connectionId, bool lostComms);
    // Whether a link another unit asked for and was refused is to be reported: only its
    // connection's first refusal is, on any object, until the connection ends. Under the
    // messages-poll lock.
    bool TakeLinkRefusalReport(UWORD connectionId);

    // Appends a dump of the queue to "Messpools.txt" in the working folder.
    void PrintMesspools();
    void PrintRegistry() {}

private:
    // The walk reads only this array, so that resting objects cost it no visit of their own.
    struct sScanEntry
    {
        cNetObject* mObject;
        bool mResting;
    };
    struct sScanList
    {
        std::vector<sScanEntry> mObjects;
        int mWalkDepth = 0;
        // Places left empty by objects that went; the list is closed up after a walk, or once
        // they are half of it, so that a teardown of thousands is not quadratic.
        size_t mGaps = 0;
        // Whether the list keeps each object's place in it (the tick list, whose objects rest).
        bool mKeepsPlaces = false;
        // How many objects on it do not rest; changed under mRegistryMutex, read by any thread.
        std::atomic<size_t> mAwake{0};
        // One bit per place, set while the object there is awake: the walk skips resting ones
        // 64 at a time.
        std::vector<uint64_t> mAwakeBits;
        // One bit per word of mAwakeBits, set while that word has a bit set: the walk of a list of
        // thousands that rest, but for one or two, looks at a few words.
        std::vector<uint64_t> mAwakeWords;
    };

    // A search this registry sent on to another unit for one of its own objects: that unit's
    // registry answers the asker (source 0) over the same connection.
    struct sForwardedSearch
    {
        UWORD mConnectionId;
        UWORD mAsker;
        // The connection ended before the answer was delivered: the registry's note queued then
        // answers the search as failed, unless an answer queued before the end comes first.
        bool mConnectionEnded;
    };

    // A search of this unit's own for an object on a unit it had no connection to, waiting for
    // the attempt that opens one.
    struct sSearchAwaitingConnection
    {
        char mHostName[sParameterLinkingCommand::kPathSize];
        char mObjectName[sParameterLinkingCommand::kPathSize];
        UWORD mAttemptId;
        UWORD mAsker;
    };
    static constexpr size_t kSearchPathSize = sParameterLinkingCommand::kPathSize;

    void Deliver(cKVNetMessage& message);
    // Starts a connection to the host, or joins the attempt under way, and keeps the search until
    // it is over; false when none can be started or too many searches wait.
    bool AwaitConnection(const char* hostName, const char* objectName, UWORD asker);
    void AnswerSearchesAwaitingConnection(const cKVNetMessage& note);
    void NoteForwardedSearch(UWORD connectionId, UWORD asker);
    // An answer from another unit's registry closes the oldest open search of its asker on its
    // connection; false when it answers a search given up, which has had its answer, or none of
    // that asker on that connection.
    bool NoteForwardedSearchAnswered(const cKVNetMessage& answer);
    // Marks the connection's open searches ended and queues the note that answers them.
    void EndForwardedSearches(UWORD connectionId);
    // Messages the ended connection received that are still queued are dropped undelivered.
    void DropQueuedMessagesOf(UWORD connectionId);
    // The note's delivery: every ended search still open is answered as failed, at once.
    void AnswerSearchesOfEndedConnections();
    // Under mQueueMutex: copies the message into a pooled one at the back of the queue, marked
    // queued for outside input as told; false when the pools gave none, which the caller reports
    // once it has let go of mQueueMutex, with firstDropped set when it is the first message ever
    // dropped.
    bool QueueCopy(const cKVNetMessage& message, bool forOutsideInput, bool& firstDropped);
    // Queues the messages in order: into the posting ring while it takes them, the rest behind it
    // under mQueueMutex.
    void QueueMessages(const cKVNetMessage* messages, size_t count);
    // The oldest queued message, from the ring or from behind it, or null; beingWritten tells
    // that the oldest is still being copied in by its poster. Under mDelivering.
    cKVNetMessage* QueueFront(bool& fromRing, bool& beingWritten);
    // Takes the front message off the queue once it has been delivered or discarded.
    void PopQueueFront(bool fromRing);
    // Every queued message, oldest first: under the messages-poll lock and mQueueMutex.
    template <typename Visit>
    void ForEachQueuedMessage(Visit visit)
    {
        mPostingRing.ForEachPosted(visit);
        mMessageQueue.ForEachQueued(visit);
    }
    ULONG DeliverBatches(ULONG maximumCount);
    // lastBatch: how many the batch before delivered.
    void LetABatchGather(size_t lastBatch);
    // A poster's part: wakes the gathering thread once a batch has gathered.
    void WakeGathererWhenABatchIsQueued()
    {
        if (mGathering.load(std::memory_order_seq_cst) && QueuedMessageCount() >= kGatheredBatch)
            WakeGatherer();
    }
    void WakeGatherer();
    static constexpr size_t kGatheredBatch = 64;
    static constexpr std::chrono::microseconds kGatherTime{20};
    // Under mDelivering.
    void HoldForReturn(cKVNetMessage* message);
    void ReturnHeldMessages();
    // The dropped message's trace; withState (the first drop) adds the names of its objects and
    // the system builder's state, taking the messages-poll lock (for a moment at most) and the
    // builder's link mutex, so never under mQueueMutex.
    void ReportPoolsFull(const cKVNetMessage& message, bool withState);
    static void RemoveFromScanList(sScanList& list, cNetObject* object);
    // Rests or wakes one entry and keeps the list's count of awake objects.
    static void SetEntryResting(sScanList& list, sScanEntry& entry, bool resting);
    static void AppendToScanList(sScanList& list, cNetObject* object);
    static void SetAwakeBit(sScanList& list, size_t index, bool awake);
    static void RebuildAwakeBits(sScanList& list);
    static void CompactScanList(sScanList& list);
    // Tells every object from position first onwards its place again.
    static void RenumberScanList(sScanList& list, size_t first);
    // Wakes the resting objects that asked from other threads. Under mRegistryMutex.
    void TakeWakeRequests();
    // Waits until the threads waiting for the lock have had it, or at most longest: a waiter
    // not given a core at once must not hold delivery up for long.
    void LetPollLockWaitersIn(std::chrono::milliseconds longest);
    static constexpr std::chrono::milliseconds kWaitersTime{2};
    // After a batch its handler ended (EndDeliveryBatch), for waiters on a loaded machine.
    static constexpr std::chrono::milliseconds kAskedWaitersTime{20};
    template <typename Action>
    void WalkScanList(sScanList& list, Action action);
    const char* DescribeHandleForDump(UWORD connectionId, UWORD handle, char* buffer, size_t size);

    // The messages-poll lock. Standard mutexes throughout, so the thread sanitizer sees them.
    // The syscall thread takes this one for every message and posters the queue mutex for
    // every message, so each has a cache line of its own, apart from the tables delivery reads.
    alignas(64) std::recursive_mutex mRegistryMutex;
    // The threads waiting in MessagesPollLock.
    std::atomic<int> mPollLockWaiters{0};
    // EndDeliveryBatch's; read and cleared by the delivering thread only, under mRegistryMutex.
    bool mEndBatchAsked = false;
    // Lock order: the messages-poll lock, then the system builder's link mutex, then this one.
    // Never taken twice by one thread, and nothing is called out to under it: a pool-full report
    // (which takes the other two) waits until it is released.
    alignas(64) std::mutex mQueueMutex;
    // Set when a thread other than the delivering one posts; the delivering thread clears it
    // before its first batch and between two batches. On the posters' line, as they write it.
    std::atomic<bool> mOtherThreadPosted{false};
    // The delivering thread waits on the condition between two batches of a stream, until a
    // batch has gathered or kGatherTime has passed; mGathering is set meanwhile, and cleared by
    // the poster that wakes it.
    std::atomic<bool> mGathering{false};
    std::mutex mGatherMutex;
    std::condition_variable mGatherCondition;
    alignas(64) cNetObjectHashMap* mNameMap;
    char (*mObjectNames)[kMaximumNameLength + 1];
    cNetObject** mObjects;
    // The ring of free handles, taken at mTakePosition and given back at mReleasePosition; a
    // slot still 0 holds its own handle, position + 1.
    UWORD* mFreeHandles;
    ULONG mTakePosition = 0;
    ULONG mReleasePosition = 0;
    sScanList mScanList;
    sScanList mTockScanList;
    cKVNetMessage mRegistryMessage;
    // The queue: the posting ring, then, while it overflows, the messages pushed behind it under
    // mQueueMutex. Read and removed from by the one delivering thread, which removes only under
    // mRegistryMutex, so that a walk under both locks sees them still.
    cPostingRing mPostingRing;
    cDeliveryQueue mMessageQueue;
    // The delivering side's own, on a line posters only read: the messages behind the ring
    // delivered or discarded so far (queued = pushed - done; a message counts as queued until it
    // is done),
    // whether a thread delivers (it hands the queue's delivering side on), and the delivered
    // messages not yet back in the pool.
    alignas(64) std::atomic<uint64_t> mDoneCount{0};
    std::atomic<bool> mDelivering{false};
    size_t mHeldCount = 0;
    cKVNetMessage* mHeldForReturn[kHeldReturns];
    // Written under mQueueMutex; read between two deliveries without it.
    alignas(64) std::atomic<bool> mSyscallPollCanRun{true};
    // Wakes asked for since the last tick (WakeForTicksFromAnyThread): the tick wakes the
    // objects listed, so it never visits the resting ones to look for them.
    alignas(64) std::atomic<ULONG> mWakeRequests{0};
    static constexpr size_t kWakeListRoom = 1024;
    std::mutex mWakeMutex;
    std::vector<cNetObject*> mWakeList;
    // The tick's copy of mWakeList, kept for its capacity.
    std::vector<cNetObject*> mWakesTaken;
    cKVNetMessagePool* mMessagePool;
    bool mPoolsFullReported = false;
    // Under mRegistryMutex, oldest first: only the searches still waiting for their answer. Past
    // the bound the oldest is given up and answered as failed, so peers that never answer cost a
    // bounded table and every search is still answered.
    std::vector<sForwardedSearch> mForwardedSearches;
    static constexpr size_t kMostForwardedSearches = 1024;
    // Under mRegistryMutex, oldest first: searches given up past that bound, answered as failed,
    // whose answer from the peer is not to be delivered; as many at most.
    std::vector<sForwardedSearch> mGivenUpSearches;
    // Under mRegistryMutex: the connections whose first refused link has been reported.
    std::vector<UWORD> mLinkRefusalsReported;
    // Under mRegistryMutex, oldest first.
    std::vector<sSearchAwaitingConnection> mSearchesAwaitingConnection;
    static constexpr size_t kMostSearchesAwaitingConnection = 1024;
};
