#include "KVNet/QT/TCPConnection.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/UtilityPayload.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <limits>
#include <thread>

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
    // Whichever thread refused the frame, the close runs on the connection's own.
    connect(this, &cConnectionBaseQt::TransmitBacklogOverflow, this, &cTCPConnection::CloseAsLost,
            Qt::QueuedConnection);
    mResumeTimer.setInterval(kReceivePausePollMs);
    mResumeTimer.setTimerType(Qt::PreciseTimer);
    connect(&mResumeTimer, &QTimer::timeout, this, &cTCPConnection::ResumeReceivingWhenQueueDrained);
}

cTCPConnection::~cTCPConnection() = default;

void cTCPConnection::SendMessage(const cKVNetMessage& message)
{
    QueueMessage(message, TRANSMIT_IN_ORDER);
}

void cTCPConnection::QueueMessage(const cKVNetMessage& message, eTransmitKind kind)
{
    if (!mByeSent)
        AddMessageToTransmitQueue(message, kind);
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
    ULONG written = SendWithoutBuffering(frame, length);
    while (written < length) {
        const qint64 count = mSocket.write(reinterpret_cast<const char*>(frame + written), qint64(length - written));
        if (count <= 0)
            return false;
        written += ULONG(count);
    }
    return true;
}

ULONG cTCPConnection::SendWithoutBuffering(const UBYTE* frame, ULONG length)
{
    // Only while the socket holds nothing of its own, so the bytes keep their order.
    const int descriptor = int(mSocket.socketDescriptor());
    if (descriptor < 0 || mSocket.bytesToWrite() != 0 || mSocket.state() != QAbstractSocket::ConnectedState)
        return 0;
    const ssize_t sent = ::send(descriptor, frame, length, MSG_DONTWAIT | MSG_NOSIGNAL);
    // A full system buffer or a failed socket: the socket takes the bytes, and waits or reports.
    return sent > 0 ? ULONG(sent) : 0;
}

void cTCPConnection::Transmit()
{
    WriteQueuedFrames(kSocketWriteAheadBytes);
    WatchBeforeSleeping(WATCH_AFTER_WRITE);
}

bool cTCPConnection::SocketHasBytesToRead() const
{
    pollfd socket{int(mSocket.socketDescriptor()), POLLIN, 0};
    return ::poll(&socket, 1, 0) > 0 && (socket.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

void cTCPConnection::WatchBeforeSleeping(eWatch watch)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const bool busy = start - mBackToEventLoop < kBusyGap;
    if (!busy || mWatching || mSocketError || mDisconnected || mByeReceived || mReceivePaused || mSocket.socketDescriptor() < 0
        || mSocket.state() != QAbstractSocket::ConnectedState) {
        mBackToEventLoop = Clock::now();
        return;
    }
    mWatching = true;
    StartWatchingTransmitQueue();
    Clock::time_point now = start;
    Clock::time_point quietUntil = start + kWatchAfterActivity;
    const Clock::time_point giveUp = start + kLongestWatch;
    // Bytes the socket still holds leave on bytesWritten, in the event loop.
    while (now < quietUntil && now < giveUp && mSocket.bytesToWrite() == 0 && !mDisconnected) {
        if (HasQueuedFrames()) {
            WriteQueuedFrames(kSocketWriteAheadBytes);
            // The answer it watched for has gone: the peer's next frame comes no sooner than
            // its own answer to this, which the socket's wake-up serves.
            if (watch == WATCH_FOR_ANSWER)
                break;
            quietUntil = Clock::now() + kWatchAfterActivity;
        }
        if (SocketHasBytesToRead())
            break;
        // A core that another thread wants is given to it.
        std::this_thread::yield();
        now = Clock::now();
    }
    StopWatchingTransmitQueue();
    mWatching = false;
    mBackToEventLoop = Clock::now();
}

void cTCPConnection::WriteQueuedFrames(qint64 writeAhead)
{
    if (mSocketError || !mSocket.isOpen())
        return;
    // The socket's own buffer grows without a bound, and what it holds can no longer be
    // replaced: it is given what it can pass on soon, and bytesWritten asks for more.
    // An empty queue is seen without its mutex; a frame queued after that look posts Send.
    for (qint64 buffered = mSocket.bytesToWrite(); buffered < writeAhead && HasQueuedFrames();
         buffered = mSocket.bytesToWrite()) {
        WaitForMoreFramesWhileStreaming();
        TakeTransmitQueue(mTransmitBatch, size_t(writeAhead - buffered));
        if (mTransmitBatch.IsEmpty())
            break;
        // Frames that cannot be written are lost with the connection that failed them.
        if (!WriteFrame(mTransmitBatch.GetBytes(), ULONG(mTransmitBatch.GetByteCount())))
            break;
        mLastWriteEnd = std::chrono::steady_clock::now();
        mLastWriteSmallWithFramesWaiting = mTransmitBatch.GetByteCount() < kStreamWriteBytes && HasQueuedFrames();
        // Handed to the system now rather than on the event loop's next turn.
        mSocket.flush();
    }
    SetBytesHandedOn(ULONG(mSocket.bytesToWrite()));
}

void cTCPConnection::WaitForMoreFramesWhileStreaming()
{
    if (!mLastWriteSmallWithFramesWaiting)
        return;
    const std::chrono::steady_clock::time_point until = mLastWriteEnd + kStreamWriteGap;
    while (std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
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
    const uint64_t postedBefore = GetPostedMessageCount();
    HoldGatheredMessages(true);
    while (!mByeReceived && !mDisconnected) {
        // What this read has gathered and not yet posted counts as queued.
        const cRegistryRouter* registry = gRegistryRouter;
        if (registry != nullptr && registry->QueuedMessageCount() + GetGatheredCount() > kReceivePauseQueuedMessages) {
            // What is left stays in the socket; the peer is slowed down by TCP until it is read.
            mReceivePaused = true;
            mResumeTimer.start();
            break;
        }
        const qint64 count = mSocket.read(reinterpret_cast<char*>(chunk), sizeof(chunk));
        if (count <= 0)
            break;
        MessageReceived(chunk, ULONG(count));
    }
    HoldGatheredMessages(false);
    PostGatheredMessages();
    if (GetPostedMessageCount() != postedBefore)
        WatchBeforeSleeping(WATCH_FOR_ANSWER);
    else
        mBackToEventLoop = std::chrono::steady_clock::now();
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
    if (mDisconnected)
        return;
    Transmit();
}

void cTCPConnection::CloseAsLost()
{
    if (mDisconnected)
        return;
    DebugErrTrace(TRACE_HERE, "Transmit backlog would pass %lu bytes, connection closed as lost, mConnectionId = %d",
                  static_cast<unsigned long>(GetTransmitBacklogLimit()), int(mConnectionId));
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

void cTCPConnection::FlushQueueAndByeToSocket()
{
    // What was queued before the close still leaves, ahead of the BYE.
    WriteQueuedFrames(std::numeric_limits<qint64>::max());
    const QByteArray bye = GetByeMessage();
    if (!WriteFrame(reinterpret_cast<const UBYTE*>(bye.constData()), ULONG(bye.size())))
        return;
    QElapsedTimer sinceClose;
    sinceClose.start();
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    qint64 left = mSocket.bytesToWrite();
    while (left > 0 && mSocket.state() == QAbstractSocket::ConnectedState) {
        const qint64 wait =
            std::min(kCloseWriteTimeoutMs - sinceClose.elapsed(), kCloseStallTimeoutMs - sinceProgress.elapsed());
        if (wait <= 0)
            break;
        mSocket.waitForBytesWritten(int(wait));
        const qint64 now = mSocket.bytesToWrite();
        if (now < left)
            sinceProgress.restart();
        left = now;
    }
    if (left > 0 && mSocket.state() == QAbstractSocket::ConnectedState) {
        // A peer that has stopped reading would hold the close, and whoever waits for it, for
        // as long as it likes.
        DebugNotifTrace(TRACE_HERE, "Peer took nothing for %d ms at the close, connection aborted, mConnectionId = %d",
                        kCloseStallTimeoutMs, int(mConnectionId));
        mSocket.abort();
    }
}

void cTCPConnection::TCPDisconnect(bool lostComms)
{
    if (mDisconnected.exchange(true))
        return;
    mResumeTimer.stop();
    EndOfStream();
    if (lostComms) {
        // The peer is gone: nothing is said, nothing is flushed.
        if (mSocket.isOpen())
            mSocket.abort();
    } else {
        mByeSent = true;
        if (mSocket.state() == QAbstractSocket::ConnectedState)
            FlushQueueAndByeToSocket();
    }
    Q_EMIT TCPConnectionDisconnected();
}

#include "moc_TCPConnection.cpp"
