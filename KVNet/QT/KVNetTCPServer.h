#pragma once

#include <QTcpServer>

// Listens for other units on the KVNet TCP port on every IPv4 address and hands each accepted
// socket to the connection table. Lives on the main thread. A server that cannot listen (the
// port is taken) simply accepts nothing.
class cKVNetTCPServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit cKVNetTCPServer(QObject* parent);
    ~cKVNetTCPServer() override;

protected:
    void incomingConnection(qintptr socketDescriptor) override;
};
