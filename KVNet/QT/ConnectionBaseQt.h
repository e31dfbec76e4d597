#pragma once

#include "KVNet/QT/ConnectionBase.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>

#include <deque>
#include <memory>

// One complete frame waiting to be written, owned by whoever holds it.
struct sTransmitFrame
{
    std::unique_ptr<UBYTE[]> mBuffer;
    ULONG mLength = 0;
};

// The framing joined to a QObject, with the transmit queue that hands frames from any thread
// to the connection's own thread: senders frame into a new buffer and queue it, and the
// empty-to-one transition posts Send, which runs Transmit on the thread the connection lives on.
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

Q_SIGNALS:
    void Send();

public Q_SLOTS:
    virtual void Transmit() = 0;

protected:
    // Hands a received message to the local registry as coming from this connection.
    void PostReceivedMessage(cKVNetMessage& message);

private:
    void AppendToTransmitQueue(sTransmitFrame frame);

    QMutex mTransmitQueueMutex;
    std::deque<sTransmitFrame> mTransmitQueue;
};
