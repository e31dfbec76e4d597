#include "tests/KVNet/peer/TestPeerIdHolder.h"

#include "KVNet/QT/TCPConnection.h"
#include "tests/KVNet/peer/TestPeerOutput.h"

#include <QHostAddress>
#include <QTimer>

#include <algorithm>

namespace {
// Set while a socket waits to be opened again, so that its error and its end open it once.
const char* const kReopening = "reopening";
// Set once the socket's HELLO has been answered, so that each connection counts once.
const char* const kAcked = "acked";
// Where the HELLO says this side's UDP channel is; nothing listens there.
constexpr quint16 kHolderUDPPort = 40002;
// The frame of a HELLO ACK of version 3 starts so: start, length 4, HELLO ACK, version.
const QByteArray kHolderHelloAckStart = QByteArray::fromHex("e0000402" "03");
} // namespace

cTestPeerIdHolder::cTestPeerIdHolder(const QString& address, int connections, bool sayHello, const QStringList& fromAddresses)
    : mAddress(address)
    , mSayHello(sayHello)
{
    for (int i = 0; i < connections; ++i) {
        mSockets.push_back(std::make_unique<QTcpSocket>());
        mFromAddresses.push_back(fromAddresses.isEmpty() ? QString() : fromAddresses.at(i % fromAddresses.size()));
        QTcpSocket* socket = mSockets.back().get();
        connect(socket, &QTcpSocket::connected, this, [this, socket] { Connected(socket); });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { Closed(socket); });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] { Closed(socket); });
        Open(socket);
    }
    auto* report = new QTimer(this);
    connect(report, &QTimer::timeout, this, [this] {
        PrintTestPeerLine(QStringLiteral("HOLDER CONNECTS %1").arg(mConnects));
        if (mSayHello)
            PrintTestPeerLine(QStringLiteral("HOLDER ACKED %1").arg(mAcks));
    });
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
    socket->setProperty(kAcked, false);
    socket->abort();
    const size_t index = size_t(std::find_if(mSockets.begin(), mSockets.end(),
                                             [socket](const std::unique_ptr<QTcpSocket>& own) { return own.get() == socket; })
                                - mSockets.begin());
    if (!mFromAddresses[index].isEmpty() && !socket->bind(QHostAddress(mFromAddresses[index]))) {
        // An address that is not there yet is tried again a little later, not at once.
        socket->setProperty(kReopening, true);
        QTimer::singleShot(100, this, [this, socket] { Open(socket); });
        return;
    }
    socket->connectToHost(mAddress, cTCPConnection::kKVNetTCPPort);
}

void cTestPeerIdHolder::Connected(QTcpSocket* socket)
{
    ++mConnects;
    if (!mSayHello)
        return;
    const char hello[] = {char(0xE0), 0x00, 0x04, 0x01, 0x03, char(kHolderUDPPort >> 8), char(kHolderUDPPort & 0xFF), char(0xE7)};
    socket->write(hello, sizeof(hello));
}

void cTestPeerIdHolder::Read(QTcpSocket* socket)
{
    const QByteArray received = socket->readAll();
    if (!socket->property(kAcked).toBool() && received.startsWith(kHolderHelloAckStart)) {
        socket->setProperty(kAcked, true);
        ++mAcks;
    }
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
