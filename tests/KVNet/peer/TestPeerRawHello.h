#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>

// Another unit's opening side written by hand on a plain socket: it connects to a unit's KVNet
// port, says HELLO with the given protocol version (and a UDP port nobody listens on) and
// collects whatever comes back. Prints "RAW CONNECTED" when connected,
// "RAW RECEIVED <bytes, in hex>" for what each read brings, "RAW CLOSED <all bytes received, in
// hex>" when the unit closes the connection, and "RAW ERROR <text>" when it could not connect.
class cTestPeerRawHello : public QObject
{
    Q_OBJECT

public:
    cTestPeerRawHello(const QString& address, int version);
    ~cTestPeerRawHello() override;

private:
    void Connected();
    void Read();
    void Disconnected();
    void Failed(QAbstractSocket::SocketError error);

    QTcpSocket mSocket;
    int mVersion;
    QByteArray mReceived;
    bool mWasConnected = false;
};
