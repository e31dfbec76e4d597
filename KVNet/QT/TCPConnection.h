#pragma once

#include "KVNet/QT/ConnectionBaseQt.h"

#include <QTcpSocket>

#include <atomic>

// One KVNet connection's TCP stream, on the connection's own thread: frames queued from any
// thread are written out by Transmit, received bytes are framed back into messages for the
// registry, HELLO and HELLO ACK announce the UDP ports, and BYE closes the connection in order.
// The socket belongs to the connection worker; an unconnected socket makes a connection that
// can be driven by bytes alone (tests, fuzzing).
class cTCPConnection : public cConnectionBaseQt
{
    Q_OBJECT

public:
    static constexpr quint16 kKVNetTCPPort = 51321;
    static constexpr int kByeWriteTimeoutMs = 30000;
    static constexpr int kReceiveChunkSize = 256;

    cTCPConnection(QTcpSocket& socket, UWORD connectionId);
    ~cTCPConnection() override;

    // Queued unless this side has started closing; dropped otherwise.
    void SendMessage(const cKVNetMessage& message) override;
    void SendMessage(const UBYTE* payload, UWORD length) override;
    void SendHello(UWORD udpPort);
    void SendHelloAck(UWORD udpPort);

    void KVNetMessageReceived(cKVNetMessage& message) override;
    void UtilMessageReceived(UBYTE* payload, UWORD length) override;
    void CheckDisconnectMessage(UBYTE* payload, UWORD length) override;

    // Closes once: without BYE when the heartbeat ran out, otherwise after writing what is
    // queued and BYE. Reports the end with TCPConnectionDisconnected.
    void TCPDisconnect(bool lostComms);
    // The peer's socket failed: nothing more is transmitted.
    void SetSocketError() { mSocketError = true; }

    QTcpSocket& GetSocket() { return mSocket; }
    bool WasByeSent() const { return mByeSent; }
    bool WasByeReceived() const { return mByeReceived; }

Q_SIGNALS:
    void TCPConnectionDisconnected();
    void HelloReceived(ushort RemoteUDPPort);
    void HelloAckReceived(ushort RemoteUDPPort);

public Q_SLOTS:
    void Transmit() override;
    void Receive();

private:
    // Writes the whole frame; false on a write error.
    bool WriteFrame(const UBYTE* frame, ULONG length);
    void FlushByeToSocket();

    QTcpSocket& mSocket;
    std::atomic<bool> mByeSent{false};
    std::atomic<bool> mByeReceived{false};
    std::atomic<bool> mSocketError{false};
    // Only the connection's own thread touches it.
    cTransmitBatch mTransmitBatch;
};
