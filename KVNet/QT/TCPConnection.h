#pragma once

#include "KVNet/QT/ConnectionBaseQt.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

#include <atomic>

// One KVNet connection's TCP stream, on the connection's own thread: frames queued from any
// thread are written out by Transmit, received bytes are framed back into messages for the
// registry, HELLO and HELLO ACK announce the UDP ports, and BYE closes the connection in order.
// The socket belongs to the connection worker; an unconnected socket makes a connection that
// can be driven by bytes alone (tests, fuzzing).
//
// Memory stays bounded both ways. While the registry's queue holds more than
// kReceivePauseQueuedMessages, the connection stops reading its socket (whose own buffer is
// bounded too), so TCP flow control slows the peer down and nothing is lost; it reads again
// once the queue is down to kReceiveResumeQueuedMessages. What waits to be sent, queued or in
// the socket's buffer, is bounded by kTransmitBacklogBytes: beyond it messages for this peer are
// dropped, and a peer that takes nothing for the heartbeat's loss time while the backlog is full
// is closed and reported lost, as a heartbeat loss is.
class cTCPConnection : public cConnectionBaseQt
{
    Q_OBJECT

public:
    static constexpr quint16 kKVNetTCPPort = 51321;
    static constexpr int kByeWriteTimeoutMs = 30000;
    static constexpr int kReceiveChunkSize = 256;
    // Below the static pool's 25000 messages, so a flood never makes it grow; high enough that
    // delivery, looked at every kReceivePausePollMs, never runs dry while reading is paused.
    static constexpr ULONG kReceivePauseQueuedMessages = 20000;
    static constexpr ULONG kReceiveResumeQueuedMessages = 15000;
    static constexpr int kReceivePausePollMs = 1;
    static constexpr qint64 kSocketReadBufferBytes = 64 * 1024;
    static constexpr ULONG kTransmitBacklogBytes = 4 * 1024 * 1024;
    // How often a full backlog is looked at, at most.
    static constexpr int kStalledPeerCheckMs = 1000;

    // The time a peer may take nothing while its backlog is full: the heartbeat's loss time,
    // unless a test or tool shortens it.
    static int GetStalledPeerLossTimeMs();
    static void SetStalledPeerLossTimeMs(int milliseconds);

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
    bool IsReceivePaused() const { return mReceivePaused; }

Q_SIGNALS:
    void TCPConnectionDisconnected();
    void HelloReceived(ushort RemoteUDPPort);
    void HelloAckReceived(ushort RemoteUDPPort);

public Q_SLOTS:
    void Transmit() override;
    void Receive();

private Q_SLOTS:
    void ResumeReceivingWhenQueueDrained();
    void WatchStalledPeer();
    void CheckStalledPeer();
    void SocketBytesWritten();

private:
    static bool RegistryQueueAboveHighWater();
    // Writes the whole frame; false on a write error.
    bool WriteFrame(const UBYTE* frame, ULONG length);
    void FlushByeToSocket();

    QTcpSocket& mSocket;
    std::atomic<bool> mByeSent{false};
    std::atomic<bool> mByeReceived{false};
    std::atomic<bool> mSocketError{false};
    // Only the connection's own thread touches these.
    cTransmitBatch mTransmitBatch;
    bool mReceivePaused = false;
    QTimer mResumeTimer;
    QTimer mStalledPeerTimer;
    QElapsedTimer mSinceSocketWrote;
};
