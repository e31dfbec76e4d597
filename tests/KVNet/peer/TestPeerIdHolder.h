#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpSocket>

#include <memory>
#include <vector>

// A peer that takes every connection id a unit gives it: it keeps that many connections open to
// the unit's KVNet port and opens a connection again as soon as it is closed or refused. Without
// HELLO it says nothing; with it, it says HELLO on each connection as a unit would, so that the
// unit counts it as a unit's. The connections are made from the given addresses in turn (none:
// the system's choice). Prints "HOLDER CONNECTS <total>" every second, the connections made so
// far, and with HELLO also "HOLDER ACKED <total>", the HELLO ACKs the unit has answered with.
class cTestPeerIdHolder : public QObject
{
    Q_OBJECT

public:
    cTestPeerIdHolder(const QString& address, int connections, bool sayHello, const QStringList& fromAddresses);
    ~cTestPeerIdHolder() override;

private:
    void Open(QTcpSocket* socket);
    void Closed(QTcpSocket* socket);
    void Connected(QTcpSocket* socket);
    void Read(QTcpSocket* socket);

    QString mAddress;
    bool mSayHello;
    std::vector<std::unique_ptr<QTcpSocket>> mSockets;
    // The address each socket connects from, empty for the system's choice.
    std::vector<QString> mFromAddresses;
    long mConnects = 0;
    long mAcks = 0;
};
