#pragma once

#include "KVNet/QT/ConnectionBase.h"

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

// One complete frame waiting to be written, owned by whoever holds it.
struct sTransmitFrame
{
    std::unique_ptr<UBYTE[]> mBuffer;
    ULONG mLength = 0;
};

// Frames waiting to be written, back to back in one buffer with the end of each noted. The
// buffers are reused from batch to batch, so queueing allocates nothing once they have grown.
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
    void Swap(cTransmitBatch& other);

private:
    std::vector<UBYTE> mBytes;
    std::vector<ULONG> mFrameEnds;
};

// The framing joined to a QObject, with the transmit queue that hands frames from any thread
// to the connection's own thread: senders frame into the queue, and the empty-to-one transition
// posts Send, which runs Transmit on the thread the connection lives on; Transmit takes
// everything queued at once.
//
// A connection may bound its transmit backlog: the bytes queued here together with those it has
// taken but not yet handed to the system (a socket's own buffer). A frame that would take the
// backlog beyond the bound is dropped, and the first drop of a run emits TransmitBacklogFull.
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

    // False when the frame was dropped because the backlog is at its bound.
    bool AddMessageToTransmitQueue(const cKVNetMessage& message);
    bool AddMessageToTransmitQueue(const UBYTE* payload, UWORD length);
    // Takes the oldest queued frame; false when the queue is empty.
    bool GetNextTransmitQueueItem(sTransmitFrame& frame);
    // Takes every queued frame into the batch (whose old contents are dropped); its bytes count
    // as handed on until the connection says how many are left (SetBytesHandedOn).
    void TakeTransmitQueue(cTransmitBatch& batch);

    // 0: no bound (the default).
    void SetTransmitBacklogLimit(ULONG bytes) { mTransmitBacklogLimit.store(bytes); }
    ULONG GetTransmitBacklogLimit() const { return mTransmitBacklogLimit.load(); }
    // Queued and handed-on bytes not yet given to the system; any thread.
    ULONG GetTransmitBacklogBytes();

Q_SIGNALS:
    void Send();
    // The backlog reached its bound and a frame was dropped; emitted once per run of drops.
    void TransmitBacklogFull();

public Q_SLOTS:
    virtual void Transmit() = 0;

protected:
    // Hands a received message to the local registry as coming from this connection. Messages
    // are gathered and posted together when the received bytes are consumed, or before a
    // utility frame is acted on, so their order and their place among the utility frames stay.
    void PostReceivedMessage(cKVNetMessage& message);
    void PostGatheredMessages();
    void ReceivedDataConsumed() override { PostGatheredMessages(); }

    // How many of the bytes taken from the queue the system has not yet accepted.
    void SetBytesHandedOn(ULONG bytes) { mBytesHandedOn.store(bytes); }
    // Ends a run of drops: the next drop emits TransmitBacklogFull again. Returns how many
    // frames the run dropped.
    ULONG EndTransmitBacklogFull();

private:
    static constexpr size_t kMaximumGatheredMessages = 64;

    void EmitSendWhenFirst(bool first);
    // Under mTransmitQueueMutex: whether a frame of that length fits under the bound; counts
    // the drop when not, and tells whether it is the first of a run.
    bool FitsTransmitBacklog(ULONG length, bool& firstDrop);
    bool FinishAdd(bool queued, bool first, bool firstDrop);

    std::mutex mTransmitQueueMutex;
    cTransmitBatch mTransmitQueue;
    std::atomic<ULONG> mTransmitBacklogLimit{0};
    std::atomic<ULONG> mBytesHandedOn{0};
    // Under mTransmitQueueMutex.
    bool mTransmitBacklogFull = false;
    ULONG mDroppedFrames = 0;
    // Reused from batch to batch, so gathering allocates nothing once the messages have grown.
    std::vector<cKVNetMessage> mGatheredMessages;
    size_t mGatheredCount = 0;
};
