#pragma once

#include <QHostAddress>
#include <QTcpServer>

// Listens for other units on the KVNet TCP port and hands each accepted socket to the connection
// table. Its owner says on which address: every IPv4 address for a unit that other units reach,
// loopback for one that nothing outside the machine may reach. Lives on the main thread. A
// server that cannot listen (the port is taken) simply accepts nothing.
class cKVNetTCPServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit cKVNetTCPServer(QObject* parent, const QHostAddress& address = QHostAddress(QHostAddress::AnyIPv4));
    ~cKVNetTCPServer() override;

protected:
    void incomingConnection(qintptr socketDescriptor) override;
};
