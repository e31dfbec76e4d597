#pragma once

#include "KVNet/Core/NetworkInterface.h"
#include "KVNet/QT/ConnectionBase.h"
#include "KVNet/QT/TransmitQueue.h"

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// One complete frame waiting to be written, owned by whoever holds it.
struct sTransmitFrame
{
    std::unique_ptr<UBYTE[]> mBuffer;
    ULONG mLength = 0;
};

// The framing joined to a QObject, with the transmit queue that hands frames from any thread
// to the connection's own thread: senders frame into the queue, and the empty-to-one transition
// posts Send, which runs Transmit on the thread the connection lives on.
//
// A connection may bound its transmit backlog: the bytes queued here together with those it has
// taken but not yet handed to the system (a socket's own buffer). A connection never skips a
// frame and goes on: the first frame that would take the backlog beyond the bound is refused,
// and so is every frame after it, and TransmitBacklogOverflow is emitted once, so that the
// connection is ended. What was queued before that frame may still be written.
class cConnectionBaseQt : public QObject, public cConnectionBase
{
    Q_OBJECT

public:
    cConnectionBaseQt();
    ~cConnectionBaseQt() override;

    // The frame of a message or of a utility payload in a buffer of its own; any thread.
    static sTransmitFrame PackageMessage(const cKVNetMessage& message);
    static sTransmitFrame PackageMessage(const UBYTE* payload, UWORD length);
    // The 7-byte frame of an orderly close; a plain socket may write it to end a connection.
    static QByteArray GetByeMessage();

    // False when the frame was refused: the backlog is at its bound or has overflowed before.
    bool AddMessageToTransmitQueue(const cKVNetMessage& message, eTransmitKind kind = TRANSMIT_IN_ORDER);
    bool AddMessageToTransmitQueue(const UBYTE* payload, UWORD length);
    // Takes the oldest queued frame; false when the queue is empty.
    bool GetNextTransmitQueueItem(sTransmitFrame& frame);
    // Takes queued frames from the front into the batch (whose old contents are dropped): every
    // one, or at most maximumBytes but at least one. Their bytes count as handed on until the
    // connection says how many are left (SetBytesHandedOn).
    void TakeTransmitQueue(cTransmitBatch& batch, size_t maximumBytes = SIZE_MAX);

    // 0: no bound (the default).
    void SetTransmitBacklogLimit(ULONG bytes) { mTransmitBacklogLimit.store(bytes); }
    ULONG GetTransmitBacklogLimit() const { return mTransmitBacklogLimit.load(); }
    // Queued and handed-on bytes not yet given to the system; any thread.
    ULONG GetTransmitBacklogBytes();
    bool HasTransmitBacklogOverflowed();
    sTransmitCounts GetTransmitCounts();

    // While the connection's own thread watches the queue itself (cTCPConnection's watch after
    // a burst), a sender posts no Send: the watcher takes what is queued, and one that stops
    // watching with frames queued posts Send to itself. Connection thread only.
    void StartWatchingTransmitQueue();
    void StopWatchingTransmitQueue();
    // Whether frames wait, read without the queue mutex: a snapshot for the watch.
    bool HasQueuedFrames() const { return mHasQueuedFrames.load(std::memory_order_acquire); }

    // Set once the first message from the peer is handed on; the flag outlives the connection.
    // Before the connection receives anything.
    void NoteFirstMessageIn(std::atomic<bool>& received) { mFirstMessageNote = &received; }

Q_SIGNALS:
    void Send();
    // A frame would have taken the backlog beyond its bound; emitted once.
    void TransmitBacklogOverflow();

public Q_SLOTS:
    virtual void Transmit() = 0;

protected:
    // Hands a received message to the local registry as coming from this connection. Messages
    // are gathered and posted together when the received bytes are consumed, or before a
    // utility frame is acted on, so their order and their place among the utility frames stay.
    void PostReceivedMessage(cKVNetMessage& message);
    void PostGatheredMessages();
    void ReceivedDataConsumed() override
    {
        if (!mHoldingGathered)
            PostGatheredMessages();
    }
    // While held, what the received bytes make is posted only when the gathering is full or at
    // PostGatheredMessages: a whole read becomes one post and one wake of the syscall thread.
    void HoldGatheredMessages(bool hold) { mHoldingGathered = hold; }
    size_t GetGatheredCount() const { return mGatheredCount; }
    // How many received messages this connection has handed to the registry so far.
    uint64_t GetPostedMessageCount() const { return mPostedMessageCount; }

    // How many of the bytes taken from the queue the system has not yet accepted.
    void SetBytesHandedOn(ULONG bytes) { mBytesHandedOn.store(bytes); }

private:
    static constexpr size_t kMaximumGatheredMessages = 64;

    // Under mTransmitQueueMutex: whether a frame of that length may be queued; the first that
    // may not marks the overflow, and firstRefusal tells the caller to report it.
    bool MayQueue(ULONG length, bool& firstRefusal);
    bool FinishAdd(bool queued, bool first, bool firstRefusal);
    // Under mTransmitQueueMutex, after a frame was appended: counts it; true when it is the one
    // that must post Send.
    bool NoteQueuedFrame();

    std::mutex mTransmitQueueMutex;
    cTransmitQueue mTransmitQueue;
    std::atomic<ULONG> mTransmitBacklogLimit{0};
    std::atomic<ULONG> mBytesHandedOn{0};
    // Under mTransmitQueueMutex.
    bool mTransmitBacklogOverflowed = false;
    sTransmitCounts mTransmitCounts;
    // Written by the connection's thread, read by senders under mTransmitQueueMutex.
    std::atomic<bool> mWatchedByOwnThread{false};
    // Written under mTransmitQueueMutex whenever the queue empties or fills.
    std::atomic<bool> mHasQueuedFrames{false};
    bool mHoldingGathered = false;
    // Reused from batch to batch, so gathering allocates nothing once the messages have grown.
    std::vector<cKVNetMessage> mGatheredMessages;
    size_t mGatheredCount = 0;
    uint64_t mPostedMessageCount = 0;
    std::atomic<bool>* mFirstMessageNote = nullptr;
};
