#include "KVNet/QT/TCPConnection.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/LostCommsReceiver.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/UtilityPayload.h"

#include <algorithm>

namespace {
std::atomic<int> gStalledPeerLossTimeMs{cLostCommsReceiverWorker::kInitialTimeToLive
                                        * cLostCommsReceiverWorker::kAgingPeriodMs};
}

int cTCPConnection::GetStalledPeerLossTimeMs()
{
    return gStalledPeerLossTimeMs.load();
}

void cTCPConnection::SetStalledPeerLossTimeMs(int milliseconds)
{
    gStalledPeerLossTimeMs.store(milliseconds);
}

cTCPConnection::cTCPConnection(QTcpSocket& socket, UWORD connectionId)
    : mSocket(socket)
{
    mConnectionId = connectionId;
    // Unbounded, the socket would keep reading whatever the peer sends while the registry is
    // behind, and TCP flow control would never slow the peer.
    mSocket.setReadBufferSize(kSocketReadBufferBytes);
    SetTransmitBacklogLimit(kTransmitBacklogBytes);
    connect(&mSocket, &QTcpSocket::readyRead, this, &cTCPConnection::Receive);
    connect(&mSocket, &QTcpSocket::bytesWritten, this, &cTCPConnection::SocketBytesWritten);
    connect(this, &cConnectionBaseQt::TransmitBacklogFull, this, &cTCPConnection::WatchStalledPeer,
            Qt::QueuedConnection);
    mResumeTimer.setInterval(kReceivePausePollMs);
    mResumeTimer.setTimerType(Qt::PreciseTimer);
    connect(&mResumeTimer, &QTimer::timeout, this, &cTCPConnection::ResumeReceivingWhenQueueDrained);
    connect(&mStalledPeerTimer, &QTimer::timeout, this, &cTCPConnection::CheckStalledPeer);
    mSinceSocketWrote.start();
}

cTCPConnection::~cTCPConnection() = default;

void cTCPConnection::SendMessage(const cKVNetMessage& message)
{
    if (!mByeSent)
        AddMessageToTransmitQueue(message);
}

void cTCPConnection::SendMessage(const UBYTE* payload, UWORD length)
{
    if (!mByeSent)
        AddMessageToTransmitQueue(payload, length);
}

void cTCPConnection::SendHello(UWORD udpPort)
{
    UBYTE payload[HELLO_PAYLOAD_LENGTH];
    MakeHelloPayload(UTILITY_HELLO, udpPort, payload);
    SendMessage(payload, HELLO_PAYLOAD_LENGTH);
}

void cTCPConnection::SendHelloAck(UWORD udpPort)
{
    UBYTE payload[HELLO_PAYLOAD_LENGTH];
    MakeHelloPayload(UTILITY_HELLO_ACK, udpPort, payload);
    SendMessage(payload, HELLO_PAYLOAD_LENGTH);
}

bool cTCPConnection::WriteFrame(const UBYTE* frame, ULONG length)
{
    ULONG written = 0;
    while (written < length) {
        const qint64 count = mSocket.write(reinterpret_cast<const char*>(frame + written), qint64(length - written));
        if (count <= 0)
            return false;
        written += ULONG(count);
    }
    return true;
}

void cTCPConnection::Transmit()
{
    if (mSocketError || !mSocket.isOpen())
        return;
    // Everything queued goes out in one write; frames that cannot be written are lost with the
    // connection that failed them.
    TakeTransmitQueue(mTransmitBatch);
    if (!mTransmitBatch.IsEmpty()) {
        WriteFrame(mTransmitBatch.GetBytes(), ULONG(mTransmitBatch.GetByteCount()));
        // Handed to the system now rather than on the event loop's next turn.
        mSocket.flush();
    }
    SetBytesHandedOn(ULONG(mSocket.bytesToWrite()));
}

bool cTCPConnection::RegistryQueueAboveHighWater()
{
    const cRegistryRouter* registry = gRegistryRouter;
    return registry != nullptr && registry->QueuedMessageCount() > kReceivePauseQueuedMessages;
}

void cTCPConnection::Receive()
{
    if (mReceivePaused)
        return;
    UBYTE chunk[kReceiveChunkSize];
    while (!mByeReceived && !mDisconnected) {
        if (RegistryQueueAboveHighWater()) {
            // What is left stays in the socket; the peer is slowed down by TCP until it is read.
            mReceivePaused = true;
            mResumeTimer.start();
            return;
        }
        const qint64 count = mSocket.read(reinterpret_cast<char*>(chunk), sizeof(chunk));
        if (count <= 0)
            break;
        MessageReceived(chunk, ULONG(count));
    }
}

void cTCPConnection::ResumeReceivingWhenQueueDrained()
{
    const cRegistryRouter* registry = gRegistryRouter;
    if (registry != nullptr && registry->QueuedMessageCount() > kReceiveResumeQueuedMessages)
        return;
    mResumeTimer.stop();
    mReceivePaused = false;
    Receive();
}

void cTCPConnection::SocketBytesWritten()
{
    mSinceSocketWrote.restart();
    SetBytesHandedOn(ULONG(mSocket.bytesToWrite()));
}

void cTCPConnection::WatchStalledPeer()
{
    DebugErrTrace(TRACE_HERE, "Transmit backlog full at %lu bytes, messages dropped, mConnectionId = %d",
                  static_cast<unsigned long>(GetTransmitBacklogLimit()), int(mConnectionId));
    if (!mStalledPeerTimer.isActive())
        mStalledPeerTimer.start(std::min(kStalledPeerCheckMs, std::max(1, GetStalledPeerLossTimeMs() / 4)));
}

void cTCPConnection::CheckStalledPeer()
{
    if (mDisconnected) {
        mStalledPeerTimer.stop();
        return;
    }
    SetBytesHandedOn(ULONG(mSocket.bytesToWrite()));
    if (GetTransmitBacklogBytes() <= GetTransmitBacklogLimit() / 2) {
        mStalledPeerTimer.stop();
        DebugDiagnosticTrace(TRACE_HERE, "Transmit backlog below its bound again, %lu messages were dropped, mConnectionId = %d",
                      static_cast<unsigned long>(EndTransmitBacklogFull()), int(mConnectionId));
        return;
    }
    if (mSinceSocketWrote.elapsed() < GetStalledPeerLossTimeMs())
        return;
    mStalledPeerTimer.stop();
    DebugErrTrace(TRACE_HERE, "Peer took nothing for %d ms with the transmit backlog full, closed as lost, mConnectionId = %d",
                  GetStalledPeerLossTimeMs(), int(mConnectionId));
    if (cNetworkConnection* table = cNetworkConnection::Instance())
        table->LostCommsForConnectionID(mConnectionId);
}

void cTCPConnection::KVNetMessageReceived(cKVNetMessage& message)
{
    PostReceivedMessage(message);
}

void cTCPConnection::UtilMessageReceived(UBYTE* payload, UWORD length)
{
    if (payload == nullptr || length == 0)
        return;
    if (payload[0] != UTILITY_HELLO && payload[0] != UTILITY_HELLO_ACK)
        return;
    sHelloPayload hello;
    if (!ParseHelloPayload(payload, length, hello)) {
        DebugErrTrace(TRACE_HERE, "CONNECTION HELLO of %d bytes dropped, mConnectionId = %d", int(length), int(mConnectionId));
        return;
    }
    if (hello.mVersion != KVNET_PROTOCOL_VERSION) {
        if (hello.mType == UTILITY_HELLO_ACK)
            DebugErrTrace(TRACE_HERE, "CONNECTION HELLO received with version: %d should be %d", int(hello.mVersion),
                          int(KVNET_PROTOCOL_VERSION));
        else
            DebugDiagnosticTrace(TRACE_HERE,
                                 "Connection attmepted from unit using protocol version %d, no UDP connection established",
                                 int(hello.mVersion));
        // Without a UDP channel there is no heartbeat that would ever end the connection.
        TCPDisconnect(false);
        return;
    }
    if (hello.mType == UTILITY_HELLO_ACK)
        Q_EMIT HelloAckReceived(hello.mUDPPort);
    else
        Q_EMIT HelloReceived(hello.mUDPPort);
}

void cTCPConnection::CheckDisconnectMessage(UBYTE* payload, UWORD length)
{
    PostGatheredMessages();
    if (IsByePayload(payload, length)) {
        mByeReceived = true;
        if (!mByeSent)
            TCPDisconnect(false);
        return;
    }
    UtilMessageReceived(payload, length);
}

void cTCPConnection::FlushByeToSocket()
{
    const QByteArray bye = GetByeMessage();
    if (!WriteFrame(reinterpret_cast<const UBYTE*>(bye.constData()), ULONG(bye.size())))
        return;
    QElapsedTimer timer;
    timer.start();
    while (mSocket.bytesToWrite() > 0) {
        const qint64 remaining = kByeWriteTimeoutMs - timer.elapsed();
        if (remaining <= 0 || !mSocket.waitForBytesWritten(int(remaining)))
            break;
    }
}

void cTCPConnection::TCPDisconnect(bool lostComms)
{
    if (mDisconnected.exchange(true))
        return;
    mResumeTimer.stop();
    mStalledPeerTimer.stop();
    EndOfStream();
    if (lostComms) {
        // The peer is gone: nothing is said, nothing is flushed.
        if (mSocket.isOpen())
            mSocket.abort();
    } else {
        mByeSent = true;
        if (mSocket.state() == QAbstractSocket::ConnectedState) {
            // What was queued before the close still leaves, ahead of the BYE.
            Transmit();
            FlushByeToSocket();
        }
    }
    Q_EMIT TCPConnectionDisconnected();
}
