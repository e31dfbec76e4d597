#pragma once

#include <QObject>
#include <QString>
#include <QTcpSocket>

#include <memory>
#include <vector>

// A peer that takes every connection id a unit gives it: it keeps that many connections open to
// the unit's KVNet port, never says HELLO, and opens a connection again as soon as it is closed
// or refused. Prints "HOLDER CONNECTS <total>" every second, the connections made so far.
class cTestPeerIdHolder : public QObject
{
    Q_OBJECT

public:
    cTestPeerIdHolder(const QString& address, int connections);
    ~cTestPeerIdHolder() override;

private:
    void Open(QTcpSocket* socket);
    void Closed(QTcpSocket* socket);

    QString mAddress;
    std::vector<std::unique_ptr<QTcpSocket>> mSockets;
    long mConnects = 0;
};
