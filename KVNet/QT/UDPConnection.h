#pragma once

#include "KVNet/QT/ConnectionBaseQt.h"

#include <QHostAddress>
#include <QUdpSocket>

#include <atomic>
#include <vector>

// A KVNet connection's datagram channel to the same peer as its TCP stream: one frame per
// datagram, sent to the port the peer announced in HELLO or HELLO ACK, and accepted only from
// the peer's address and that port. It carries datagram messages and the heartbeat; nothing is
// acknowledged or retransmitted. Lives on the connection's thread.
//
// Datagrams cannot be paused as the stream is, so while the registry's queue is above its
// high-water mark the messages they carry are dropped, counted and reported once per run of
// drops; the heartbeat is no message and is always handled at once.
class cUDPConnection : public cConnectionBaseQt
{
    Q_OBJECT

public:
    // The accepting unit's port of a connection is this base plus the connection id.
    static constexpr quint16 kAcceptorUDPPortBase = 51324;

    // Binds the local port (0: the system chooses), falling back to a port of the system's
    // choice when that one is taken.
    cUDPConnection(UWORD connectionId, const QHostAddress& remoteAddress, quint16 localPort);
    ~cUDPConnection() override;

    // Dropped on a closed channel or before the peer's port is known.
    void SendMessage(const cKVNetMessage& message) override;
    void SendMessage(const UBYTE* payload, UWORD length) override;

    void KVNetMessageReceived(cKVNetMessage& message) override;
    void UtilMessageReceived(UBYTE* payload, UWORD length) override;
    // BYE has no meaning here: every utility payload is handed on.
    void CheckDisconnectMessage(UBYTE* payload, UWORD length) override;

    void UDPDisconnect(bool lostComms);
    UWORD GetLocalPortNumber() const { return mLocalPort; }
    UWORD GetRemotePortNumber() const { return mRemotePort; }
    // Learns the peer's port; with registerForLostComms the heartbeat starts both ways.
    void SetRemotePortNumber(UWORD port, bool registerForLostComms);

Q_SIGNALS:
    // Never emitted: the transmit queue wakes the channel with the Send of cConnectionBaseQt;
    // kept because the channel's signal list is part of its interface.
    void Send();

public Q_SLOTS:
    void Transmit() override;
    void ReadPendingDatagrams();

private:
    QUdpSocket mUDPSocket;
    QHostAddress mRemoteAddress;
    UWORD mLocalPort = 0;
    std::atomic<UWORD> mRemotePort{0};
    std::vector<UBYTE> mDatagramBuffer;
    // Messages dropped in the current run of drops while the registry was busy.
    ULONG mDroppedWhileBusy = 0;
    // Only the connection's own thread touches it.
    cTransmitBatch mTransmitBatch;
};
