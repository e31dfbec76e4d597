#include "tests/KVNet/peer/TestPeerRawHello.h"

#include "KVNet/QT/TCPConnection.h"
#include "tests/KVNet/peer/TestPeerOutput.h"

namespace {
// Where the HELLO says this side's UDP channel is; nothing listens there.
constexpr quint16 kRawHelloUDPPort = 40000;
}

cTestPeerRawHello::cTestPeerRawHello(const QString& address, int version)
    : mVersion(version)
{
    connect(&mSocket, &QTcpSocket::connected, this, &cTestPeerRawHello::Connected);
    connect(&mSocket, &QTcpSocket::readyRead, this, &cTestPeerRawHello::Read);
    connect(&mSocket, &QTcpSocket::disconnected, this, &cTestPeerRawHello::Disconnected);
    connect(&mSocket, &QTcpSocket::errorOccurred, this, &cTestPeerRawHello::Failed);
    mSocket.connectToHost(address, cTCPConnection::kKVNetTCPPort);
}

cTestPeerRawHello::~cTestPeerRawHello()
{
    disconnect(&mSocket, nullptr, this, nullptr);
}

void cTestPeerRawHello::Connected()
{
    mWasConnected = true;
    PrintTestPeerLine(QStringLiteral("RAW CONNECTED"));
    // A utility frame: start 0xE0, payload length (high byte first), HELLO, version, UDP port
    // (high byte first), end 0xE7.
    const char hello[] = {char(0xE0),         0x00, 0x04, 0x01, char(mVersion), char(kRawHelloUDPPort >> 8),
                          char(kRawHelloUDPPort & 0xFF), char(0xE7)};
    mSocket.write(hello, sizeof(hello));
}

void cTestPeerRawHello::Read()
{
    const QByteArray bytes = mSocket.readAll();
    if (bytes.isEmpty())
        return;
    mReceived.append(bytes);
    PrintTestPeerLine(QStringLiteral("RAW RECEIVED %1").arg(QString::fromLatin1(bytes.toHex(' '))));
}

void cTestPeerRawHello::Disconnected()
{
    Read();
    PrintTestPeerLine(QStringLiteral("RAW CLOSED %1").arg(QString::fromLatin1(mReceived.toHex(' '))));
}

void cTestPeerRawHello::Failed(QAbstractSocket::SocketError error)
{
    // The unit closing its end is reported by Disconnected.
    if (error == QAbstractSocket::RemoteHostClosedError && mWasConnected)
        return;
    PrintTestPeerLine(QStringLiteral("RAW ERROR %1").arg(mSocket.errorString()));
}

#include "moc_TestPeerRawHello.cpp"
