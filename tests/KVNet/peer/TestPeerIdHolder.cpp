#include "tests/KVNet/peer/TestPeerIdHolder.h"

#include "KVNet/QT/TCPConnection.h"
#include "tests/KVNet/peer/TestPeerOutput.h"

#include <QTimer>

namespace {
// Set while a socket waits to be opened again, so that its error and its end open it once.
const char* const kReopening = "reopening";
}

cTestPeerIdHolder::cTestPeerIdHolder(const QString& address, int connections)
    : mAddress(address)
{
    for (int i = 0; i < connections; ++i) {
        mSockets.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket* socket = mSockets.back().get();
        connect(socket, &QTcpSocket::connected, this, [this] { ++mConnects; });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { Closed(socket); });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] { Closed(socket); });
        Open(socket);
    }
    auto* report = new QTimer(this);
    connect(report, &QTimer::timeout, this, [this] { PrintTestPeerLine(QStringLiteral("HOLDER CONNECTS %1").arg(mConnects)); });
    report->start(1000);
}

cTestPeerIdHolder::~cTestPeerIdHolder()
{
    for (const std::unique_ptr<QTcpSocket>& socket : mSockets)
        disconnect(socket.get(), nullptr, this, nullptr);
}

void cTestPeerIdHolder::Open(QTcpSocket* socket)
{
    socket->setProperty(kReopening, false);
    socket->abort();
    socket->connectToHost(mAddress, cTCPConnection::kKVNetTCPPort);
}

void cTestPeerIdHolder::Closed(QTcpSocket* socket)
{
    if (socket->property(kReopening).toBool())
        return;
    socket->setProperty(kReopening, true);
    // From the event loop: the socket is still inside its own signal here.
    QTimer::singleShot(0, this, [this, socket] { Open(socket); });
}

#include "moc_TestPeerIdHolder.cpp"
