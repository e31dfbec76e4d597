#include "QRVCommon/TestDottedIPAddress.h"

#include "KVNet/QT/ConnectionBaseQt.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

cTestDottedIPAddress::cTestDottedIPAddress(const QString& address, QObject* parent)
    : QObject(parent)
    , mAddress(address.left(kMaximumAddressLength))
    , mSocket(new QTcpSocket(this))
{
    connect(mSocket, &QTcpSocket::connected, this, &cTestDottedIPAddress::TcpPingConnected);
    connect(mSocket, &QTcpSocket::disconnected, this, &cTestDottedIPAddress::TcpPingDisconnected);
    connect(this, &cTestDottedIPAddress::StartSignal, this, &cTestDottedIPAddress::Start, Qt::QueuedConnection);
    if (parent == nullptr && QCoreApplication::instance() != nullptr)
        moveToThread(QCoreApplication::instance()->thread());
    Q_EMIT StartSignal();
}

void cTestDottedIPAddress::Start()
{
    if (mSocket == nullptr)
        return;
    mSocket->connectToHost(mAddress, kKVNetPort, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    QTimer::singleShot(kTimeoutMs, Qt::PreciseTimer, this, &cTestDottedIPAddress::AbortTcpPing);
}

void cTestDottedIPAddress::TcpPingConnected()
{
    if (mSocket == nullptr)
        return;
    mSocket->write(cConnectionBaseQt::GetByeMessage());
    mSocket->disconnectFromHost();
    mAnswered = true;
}

void cTestDottedIPAddress::TcpPingDisconnected()
{
    if (mSocket == nullptr)
        return;
    mSocket->deleteLater();
    mSocket = nullptr;
    mFinished = true;
}

void cTestDottedIPAddress::AbortTcpPing()
{
    if (mSocket == nullptr)
        return;
    QTcpSocket* socket = mSocket;
    mSocket = nullptr;
    socket->abort();
    socket->deleteLater();
    mFinished = true;
}

#include "moc_TestDottedIPAddress.cpp"
