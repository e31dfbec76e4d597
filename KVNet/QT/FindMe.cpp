#include "KVNet/QT/FindMe.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

cFindMe::cFindMe(const QString& findString, const QString& unitName, QObject* parent, quint16 port)
    : QObject(parent)
    , mFindString(findString)
    , mReply(MakeReply(unitName))
    , mSocket(new QUdpSocket(this))
{
    connect(mSocket, &QUdpSocket::readyRead, this, &cFindMe::UDPRead);
    mSocket->bind(QHostAddress::Any, port);
}

cFindMe::~cFindMe()
{
    disconnect(mSocket, nullptr, this, nullptr);
    mSocket->close();
}

QByteArray cFindMe::MakeReply(const QString& unitName)
{
    QByteArray reply = unitName.toLatin1();
    reply.append('\0');
    return reply;
}

void cFindMe::SetUnitName(const QString& unitName)
{
    mReply = MakeReply(unitName);
}

quint16 cFindMe::GetPort() const
{
    return mSocket->state() == QAbstractSocket::BoundState ? mSocket->localPort() : 0;
}

bool cFindMe::IsRequest(const QByteArray& datagram) const
{
    const int terminator = datagram.indexOf('\0');
    const int textLength = terminator < 0 ? datagram.size() : terminator;
    return QString::fromLatin1(datagram.constData(), textLength) == mFindString;
}

void cFindMe::UDPRead()
{
    while (mSocket->hasPendingDatagrams()) {
        const QNetworkDatagram request = mSocket->receiveDatagram();
        // A datagram that cannot be read would otherwise stay pending for ever.
        if (!request.isValid())
            break;
        const int senderPort = request.senderPort();
        if (senderPort > 0 && senderPort <= 0xFFFF && IsRequest(request.data()))
            mSocket->writeDatagram(mReply, request.senderAddress(), static_cast<quint16>(senderPort));
    }
}

#include "moc_FindMe.cpp"
