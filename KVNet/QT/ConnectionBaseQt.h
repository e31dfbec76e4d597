#pragma once

#include "KVNet/QT/ConnectionBase.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>

#include <vector>
#include <memory>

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

    void AddMessageToTransmitQueue(const cKVNetMessage& message);
    void AddMessageToTransmitQueue(const UBYTE* payload, UWORD length);
    // Takes the oldest queued frame; false when the queue is empty.
    bool GetNextTransmitQueueItem(sTransmitFrame& frame);
    // Takes every queued frame into the batch (whose old contents are dropped).
    void TakeTransmitQueue(cTransmitBatch& batch);

Q_SIGNALS:
    void Send();

public Q_SLOTS:
    virtual void Transmit() = 0;

protected:
    // Hands a received message to the local registry as coming from this connection. Messages
    // are gathered and posted together when the received bytes are consumed, or before a
    // utility frame is acted on, so their order and their place among the utility frames stay.
    void PostReceivedMessage(cKVNetMessage& message);
    void PostGatheredMessages();
    void ReceivedDataConsumed() override { PostGatheredMessages(); }

private:
    static constexpr size_t kMaximumGatheredMessages = 64;

    void EmitSendWhenFirst(bool first);

    QMutex mTransmitQueueMutex;
    cTransmitBatch mTransmitQueue;
    // Reused from batch to batch, so gathering allocates nothing once the messages have grown.
    std::vector<cKVNetMessage> mGatheredMessages;
    size_t mGatheredCount = 0;
};
