#include "tests/KVNet/peer/TestPeerIdHolder.h"

#include "KVNet/QT/TCPConnection.h"
#include "tests/KVNet/peer/TestPeerOutput.h"

#include <QHostAddress>
#include <QTimer>

#include <algorithm>

namespace {
// Where the HELLO says this side's UDP channel is: nothing listens there, unless with the
// heartbeat, where each connection has a port of its own from there on.
constexpr quint16 kHolderUDPPort = 40002;
// The frame of a HELLO ACK of version 3 starts so: start, length 4, HELLO ACK, version; the
// unit's UDP port follows, high byte first.
const QByteArray kHolderHelloAckStart = QByteArray::fromHex("e0000402" "03");
// A utility frame holding the heartbeat.
const QByteArray kHeartbeatFrame = QByteArray::fromHex("e0000103e7");
constexpr int kHeartbeatPeriodMs = 1000;
} // namespace

cTestPeerIdHolder::cTestPeerIdHolder(const QString& address, int connections, bool sayHello, bool heartbeat,
                                     const QStringList& fromAddresses)
    : mAddress(address)
    , mSayHello(sayHello)
    , mHeartbeat(heartbeat)
{
    for (int i = 0; i < connections; ++i) {
        mHeld.push_back(std::make_unique<sHeldConnection>());
        sHeldConnection& held = *mHeld.back();
        held.mSocket = std::make_unique<QTcpSocket>();
        held.mFromAddress = fromAddresses.isEmpty() ? QString() : fromAddresses.at(i % fromAddresses.size());
        QTcpSocket* socket = held.mSocket.get();
        connect(socket, &QTcpSocket::connected, this, [this, &held] { Connected(held); });
        connect(socket, &QTcpSocket::readyRead, this, [this, &held] { Read(held); });
        connect(socket, &QTcpSocket::disconnected, this, [this, &held] { Closed(held); });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, &held] { Closed(held); });
        Open(held);
    }
    auto* report = new QTimer(this);
    connect(report, &QTimer::timeout, this, [this] {
        PrintTestPeerLine(QStringLiteral("HOLDER CONNECTS %1").arg(mConnects));
        if (mSayHello)
            PrintTestPeerLine(QStringLiteral("HOLDER ACKED %1").arg(mAcks));
    });
    report->start(1000);
    if (mHeartbeat) {
        auto* heartbeat = new QTimer(this);
        connect(heartbeat, &QTimer::timeout, this, &cTestPeerIdHolder::SendHeartbeats);
        heartbeat->start(kHeartbeatPeriodMs);
    }
}

cTestPeerIdHolder::~cTestPeerIdHolder()
{
    for (const std::unique_ptr<sHeldConnection>& held : mHeld)
        disconnect(held->mSocket.get(), nullptr, this, nullptr);
}

quint16 cTestPeerIdHolder::HelloUDPPort(const sHeldConnection& held) const
{
    if (!mHeartbeat)
        return kHolderUDPPort;
    const auto index = std::find_if(mHeld.begin(), mHeld.end(),
                                    [&held](const std::unique_ptr<sHeldConnection>& own) { return own.get() == &held; });
    return quint16(kHolderUDPPort + (index - mHeld.begin()));
}

void cTestPeerIdHolder::Open(sHeldConnection& held)
{
    held.mReopening = false;
    held.mAcked = false;
    held.mChannel.reset();
    held.mUnitUDPPort = 0;
    QTcpSocket* socket = held.mSocket.get();
    socket->abort();
    if (!held.mFromAddress.isEmpty() && !socket->bind(QHostAddress(held.mFromAddress))) {
        // An address that is not there yet is tried again a little later, not at once.
        held.mReopening = true;
        QTimer::singleShot(100, this, [this, &held] { Open(held); });
        return;
    }
    socket->connectToHost(mAddress, cTCPConnection::kKVNetTCPPort);
}

void cTestPeerIdHolder::Connected(sHeldConnection& held)
{
    ++mConnects;
    if (!mSayHello)
        return;
    const quint16 udpPort = HelloUDPPort(held);
    if (mHeartbeat) {
        held.mChannel = std::make_unique<QUdpSocket>();
        const QHostAddress from = held.mFromAddress.isEmpty() ? QHostAddress(QHostAddress::AnyIPv4) : QHostAddress(held.mFromAddress);
        if (!held.mChannel->bind(from, udpPort))
            PrintTestPeerLine(QStringLiteral("HOLDER CANNOT BIND %1:%2").arg(from.toString()).arg(udpPort));
    }
    const char hello[] = {char(0xE0), 0x00, 0x04, 0x01, 0x03, char(udpPort >> 8), char(udpPort & 0xFF), char(0xE7)};
    held.mSocket->write(hello, sizeof(hello));
}

void cTestPeerIdHolder::Read(sHeldConnection& held)
{
    const QByteArray received = held.mSocket->readAll();
    if (!held.mAcked && received.startsWith(kHolderHelloAckStart) && received.size() >= kHolderHelloAckStart.size() + 2) {
        held.mAcked = true;
        held.mUnitUDPPort = quint16((quint8(received.at(kHolderHelloAckStart.size())) << 8)
                                    | quint8(received.at(kHolderHelloAckStart.size() + 1)));
        ++mAcks;
    }
}

void cTestPeerIdHolder::SendHeartbeats()
{
    for (const std::unique_ptr<sHeldConnection>& held : mHeld) {
        if (held->mChannel == nullptr || held->mUnitUDPPort == 0)
            continue;
        // The unit's own heartbeats are only read away.
        char ignored[16];
        while (held->mChannel->hasPendingDatagrams())
            held->mChannel->readDatagram(ignored, sizeof(ignored));
        held->mChannel->writeDatagram(kHeartbeatFrame, QHostAddress(mAddress), held->mUnitUDPPort);
    }
}

void cTestPeerIdHolder::Closed(sHeldConnection& held)
{
    if (held.mReopening)
        return;
    held.mReopening = true;
    // From the event loop: the socket is still inside its own signal here.
    QTimer::singleShot(0, this, [this, &held] { Open(held); });
}

#include "moc_TestPeerIdHolder.cpp"
