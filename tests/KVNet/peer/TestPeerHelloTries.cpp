#include "tests/KVNet/peer/TestPeerHelloTries.h"

#include "KVNet/QT/ConnectionBaseQt.h"
#include "KVNet/QT/TCPConnection.h"
#include "tests/KVNet/peer/TestPeerOutput.h"

#include <QHostAddress>

namespace {
constexpr int kTryTimeOutMs = 3000;
// Where the HELLO says this side's UDP channel is; nothing listens there.
constexpr quint16 kTriesUDPPort = 40001;
// The frame of a HELLO ACK of version 3 starts so: start, length 4, HELLO ACK, version.
const QByteArray kHelloAckStart = QByteArray::fromHex("e0000402" "03");
} // namespace

cTestPeerHelloTries::cTestPeerHelloTries(const QString& address, const QString& fromAddress, int tries, int intervalMs)
    : mAddress(address)
    , mFromAddress(fromAddress)
    , mTries(tries)
    , mIntervalMs(intervalMs)
{
    mTimeOut.setSingleShot(true);
    connect(&mTimeOut, &QTimer::timeout, this, [this] { EndTry(QStringLiteral("TIMED OUT")); });
    QTimer::singleShot(0, this, &cTestPeerHelloTries::StartTry);
}

cTestPeerHelloTries::~cTestPeerHelloTries()
{
    if (mSocket != nullptr)
        disconnect(mSocket.get(), nullptr, this, nullptr);
}

void cTestPeerHelloTries::StartTry()
{
    ++mTry;
    mTryOpen = true;
    mReceived.clear();
    mSocket = std::make_unique<QTcpSocket>();
    connect(mSocket.get(), &QTcpSocket::connected, this, [this] {
        const char hello[] = {char(0xE0), 0x00, 0x04, 0x01, 0x03, char(kTriesUDPPort >> 8), char(kTriesUDPPort & 0xFF), char(0xE7)};
        mSocket->write(hello, sizeof(hello));
    });
    connect(mSocket.get(), &QTcpSocket::readyRead, this, &cTestPeerHelloTries::Read);
    connect(mSocket.get(), &QTcpSocket::disconnected, this,
            [this] { EndTry(QStringLiteral("CLOSED %1").arg(mSinceStart.elapsed())); });
    connect(mSocket.get(), &QTcpSocket::errorOccurred, this, [this] {
        if (mSocket->state() == QAbstractSocket::UnconnectedState)
            EndTry(QStringLiteral("CLOSED %1").arg(mSinceStart.elapsed()));
    });
    if (!mFromAddress.isEmpty() && !mSocket->bind(QHostAddress(mFromAddress))) {
        EndTry(QStringLiteral("CLOSED 0 cannot bind %1").arg(mFromAddress));
        return;
    }
    mSinceStart.start();
    mTimeOut.start(kTryTimeOutMs);
    mSocket->connectToHost(mAddress, cTCPConnection::kKVNetTCPPort);
}

void cTestPeerHelloTries::Read()
{
    mReceived.append(mSocket->readAll());
    if (mReceived.size() >= kHelloAckStart.size() && mReceived.startsWith(kHelloAckStart))
        EndTry(QStringLiteral("SERVED %1").arg(mSinceStart.elapsed()));
}

void cTestPeerHelloTries::EndTry(const QString& outcome)
{
    if (!mTryOpen)
        return;
    mTryOpen = false;
    mTimeOut.stop();
    PrintTestPeerLine(QStringLiteral("TRY %1 %2").arg(mTry).arg(outcome));
    disconnect(mSocket.get(), nullptr, this, nullptr);
    if (mSocket->state() == QAbstractSocket::ConnectedState) {
        mSocket->write(cConnectionBaseQt::GetByeMessage());
        mSocket->flush();
        mSocket->disconnectFromHost();
    }
    // Let go from the event loop: this may run inside the socket's own signal.
    mSocket.release()->deleteLater();
    if (mTry >= mTries) {
        PrintTestPeerLine(QStringLiteral("TRIES DONE"));
        return;
    }
    QTimer::singleShot(mIntervalMs, this, &cTestPeerHelloTries::StartTry);
}

#include "moc_TestPeerHelloTries.cpp"
