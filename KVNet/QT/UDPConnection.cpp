#include "KVNet/QT/UDPConnection.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/TCPConnection.h"

cUDPConnection::cUDPConnection(UWORD connectionId, const QHostAddress& remoteAddress, quint16 localPort)
    : mRemoteAddress(remoteAddress)
{
    mConnectionId = connectionId;
    if (!mUDPSocket.bind(localPort)) {
        DebugDiagnosticTrace(TRACE_HERE, "UDP Bind on %d Failed. Trying to use ephemeral port", int(localPort));
        if (!mUDPSocket.bind(0))
            DebugErrTrace(TRACE_HERE, "UDP Bind Failed.");
    }
    connect(&mUDPSocket, &QUdpSocket::readyRead, this, &cUDPConnection::ReadPendingDatagrams);
    mLocalPort = mUDPSocket.localPort();
}

cUDPConnection::~cUDPConnection()
{
    mDisconnected = true;
}

void cUDPConnection::SendMessage(const cKVNetMessage& message)
{
    if (!mDisconnected && mRemotePort != 0)
        AddMessageToTransmitQueue(message);
}

void cUDPConnection::SendMessage(const UBYTE* payload, UWORD length)
{
    if (!mDisconnected && mRemotePort != 0)
        AddMessageToTransmitQueue(payload, length);
}

void cUDPConnection::Transmit()
{
    // One frame per datagram.
    TakeTransmitQueue(mTransmitBatch);
    for (size_t i = 0; i < mTransmitBatch.GetFrameCount(); ++i) {
        ULONG length = 0;
        const UBYTE* frame = mTransmitBatch.GetFrame(i, length);
        const qint64 result = mUDPSocket.writeDatagram(reinterpret_cast<const char*>(frame), qint64(length), mRemoteAddress,
                                                       mRemotePort);
        if (result < 0 || result != qint64(length))
            DebugErrTrace(TRACE_HERE, "Error writing datagram %ld %lu %d", long(result), static_cast<unsigned long>(length),
                          int(mUDPSocket.error()));
    }
    // A datagram is with the system, or lost, once written.
    SetBytesHandedOn(0);
}

void cUDPConnection::ReadPendingDatagrams()
{
    while (mUDPSocket.hasPendingDatagrams()) {
        const qint64 size = mUDPSocket.pendingDatagramSize();
        const size_t capacity = size > 0 ? size_t(size) : 1;
        if (mDatagramBuffer.size() < capacity)
            mDatagramBuffer.resize(capacity);
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 count = mUDPSocket.readDatagram(reinterpret_cast<char*>(mDatagramBuffer.data()),
                                                     qint64(mDatagramBuffer.size()), &sender, &senderPort);
        if (count < 0)
            break;
        const UWORD remotePort = mRemotePort;
        if (remotePort == 0 || senderPort != remotePort
            || !sender.isEqual(mRemoteAddress, QHostAddress::ConvertV4MappedToIPv4))
            continue;
        DatagramReceived(mDatagramBuffer.data(), ULONG(count));
    }
}

void cUDPConnection::KVNetMessageReceived(cKVNetMessage& message)
{
    if (cTCPConnection::RegistryQueueAboveHighWater()) {
        if (mDroppedWhileBusy++ == 0)
            DebugErrTrace(TRACE_HERE, "Message queue above %lu messages: datagram messages dropped, mConnectionId = %d",
                          static_cast<unsigned long>(cTCPConnection::kReceivePauseQueuedMessages), int(mConnectionId));
        return;
    }
    if (mDroppedWhileBusy != 0) {
        DebugNotifTrace(TRACE_HERE, "%lu datagram messages were dropped while the message queue was full, mConnectionId = %d",
                        static_cast<unsigned long>(mDroppedWhileBusy), int(mConnectionId));
        mDroppedWhileBusy = 0;
    }
    PostReceivedMessage(message);
}

void cUDPConnection::UtilMessageReceived(UBYTE* payload, UWORD length)
{
    if (cNetworkConnection* table = cNetworkConnection::Instance())
        table->UtilityMessageReceived(payload, length, mConnectionId);
}

void cUDPConnection::CheckDisconnectMessage(UBYTE* payload, UWORD length)
{
    PostGatheredMessages();
    UtilMessageReceived(payload, length);
}

void cUDPConnection::UDPDisconnect(bool)
{
    if (mDisconnected.exchange(true))
        return;
    disconnect(&mUDPSocket, &QUdpSocket::readyRead, this, &cUDPConnection::ReadPendingDatagrams);
    if (mUDPSocket.isOpen())
        mUDPSocket.close();
}

void cUDPConnection::SetRemotePortNumber(UWORD port, bool registerForLostComms)
{
    mRemotePort = port;
    if (!registerForLostComms)
        return;
    if (cNetworkConnection* table = cNetworkConnection::Instance())
        table->RegisterConnectionWithLostComms(mConnectionId);
}

#include "moc_UDPConnection.cpp"
