#include "KVNet/QT/TCPConnection.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/QT/UtilityPayload.h"

#include <QElapsedTimer>

cTCPConnection::cTCPConnection(QTcpSocket& socket, UWORD connectionId)
    : mSocket(socket)
{
    mConnectionId = connectionId;
    connect(&mSocket, &QTcpSocket::readyRead, this, &cTCPConnection::Receive);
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
    if (!mTransmitBatch.IsEmpty())
        WriteFrame(mTransmitBatch.GetBytes(), ULONG(mTransmitBatch.GetByteCount()));
}

void cTCPConnection::Receive()
{
    UBYTE chunk[kReceiveChunkSize];
    while (!mByeReceived && !mDisconnected) {
        const qint64 count = mSocket.read(reinterpret_cast<char*>(chunk), sizeof(chunk));
        if (count <= 0)
            break;
        MessageReceived(chunk, ULONG(count));
    }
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
