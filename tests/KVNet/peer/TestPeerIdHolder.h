#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpSocket>
#include <QUdpSocket>

#include <memory>
#include <vector>

// A peer that takes every connection id a unit gives it: it keeps that many connections open to
// the unit's KVNet port and opens a connection again as soon as it is closed or refused. Without
// HELLO it says nothing; with it, it says HELLO on each connection as a unit would, so that the
// unit counts it as a unit's, and with the heartbeat it also keeps each connection's UDP channel
// alive as a unit does, once a second, and says nothing more. The connections are made from the
// given addresses in turn (none: the system's choice). Prints "HOLDER CONNECTS <total>" every
// second, the connections made so far, and with HELLO also "HOLDER ACKED <total>", the HELLO ACKs
// the unit has answered with.
class cTestPeerIdHolder : public QObject
{
    Q_OBJECT

public:
    cTestPeerIdHolder(const QString& address, int connections, bool sayHello, bool heartbeat,
                      const QStringList& fromAddresses);
    ~cTestPeerIdHolder() override;

private:
    struct sHeldConnection
    {
        std::unique_ptr<QTcpSocket> mSocket;
        // The address it connects from, empty for the system's choice.
        QString mFromAddress;
        // With the heartbeat: the UDP channel, on the port its HELLO announces, and the unit's
        // port from the HELLO ACK (0 until then).
        std::unique_ptr<QUdpSocket> mChannel;
        quint16 mUnitUDPPort = 0;
        bool mReopening = false;
        bool mAcked = false;
    };

    void Open(sHeldConnection& held);
    void Closed(sHeldConnection& held);
    void Connected(sHeldConnection& held);
    void Read(sHeldConnection& held);
    void SendHeartbeats();
    quint16 HelloUDPPort(const sHeldConnection& held) const;

    QString mAddress;
    bool mSayHello;
    bool mHeartbeat;
    std::vector<std::unique_ptr<sHeldConnection>> mHeld;
    long mConnects = 0;
    long mAcks = 0;
};
