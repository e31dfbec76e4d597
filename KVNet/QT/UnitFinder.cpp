#include "KVNet/QT/UnitFinder.h"

#include "KVNet/QT/UnitFindStrings.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>

bool sUnit::operator==(const sUnit& other) const
{
    return mHostAddress == other.mHostAddress && mUnitName == other.mUnitName
           && mFindString == other.mFindString;
}

cUnitFinder::cUnitFinder(const QString& findString, QObject* parent)
    : cUnitFinder(findString, SelectBroadcastAddresses(AllInterfaceAddresses()),
                  QHostAddress(QHostAddress::Broadcast), kUnitDiscoveryPort, parent)
{
}

cUnitFinder::cUnitFinder(const QString& findString, const QList<QHostAddress>& bindAddresses,
                         const QHostAddress& requestAddress, quint16 requestPort, QObject* parent)
    : QObject(parent)
    , mTimer(new QTimer(this))
    , mFindString(findString)
    , mRequest(findString.toLatin1())
    , mRequestAddress(requestAddress)
    , mRequestPort(requestPort)
{
    qRegisterMetaType<sUnit>("sUnit");
    mTimer->start(kTickPeriodMs);
    BindSockets(bindAddresses);
    connect(mTimer, &QTimer::timeout, this, &cUnitFinder::TimerFired);
}

cUnitFinder::~cUnitFinder()
{
    for (QUdpSocket* socket : mSockets) {
        disconnect(socket, nullptr, this, nullptr);
        socket->close();
    }
}

QList<QHostAddress> cUnitFinder::SelectBroadcastAddresses(const QList<QHostAddress>& addresses)
{
    const QHostAddress anyIPv4(QHostAddress::AnyIPv4);
    const QHostAddress loopback(QHostAddress::LocalHost);
    QList<QHostAddress> selected;
    for (const QHostAddress& address : addresses) {
        if (address.isNull() || address.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        if (address == anyIPv4 || address == loopback)
            continue;
        selected.append(address);
    }
    return selected;
}

QList<QHostAddress> cUnitFinder::AllInterfaceAddresses()
{
    QList<QHostAddress> addresses;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& networkInterface : interfaces) {
        if (!networkInterface.isValid())
            continue;
        const QList<QNetworkAddressEntry> entries = networkInterface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries)
            addresses.append(entry.ip());
    }
    return addresses;
}

void cUnitFinder::BindSockets(const QList<QHostAddress>& bindAddresses)
{
    for (const QHostAddress& address : bindAddresses) {
        auto* socket = new QUdpSocket(this);
        // An address that cannot be bound is skipped: that interface takes no part in finding.
        if (!socket->bind(address, 0)) {
            delete socket;
            continue;
        }
        connect(socket, &QUdpSocket::readyRead, this, &cUnitFinder::UDPRead);
        mSockets.append(socket);
    }
}

QList<sUnit> cUnitFinder::GetFoundUnits() const
{
    QList<sUnit> units;
    for (const sFoundUnit& found : mFoundUnits)
        units.append(found.mUnit);
    return units;
}

QHostAddress cUnitFinder::GetHostAddressByUnitName(const QString& unitName) const
{
    for (const sFoundUnit& found : mFoundUnits) {
        if (found.mUnit.mUnitName == unitName)
            return found.mUnit.mHostAddress;
    }
    return QHostAddress();
}

QList<quint16> cUnitFinder::GetSocketPorts() const
{
    QList<quint16> ports;
    for (const QUdpSocket* socket : mSockets)
        ports.append(socket->localPort());
    return ports;
}

void cUnitFinder::HandleReply(const QHostAddress& sender, const QByteArray& datagram)
{
    const int terminator = datagram.indexOf('\0');
    const int nameLength = terminator < 0 ? datagram.size() : terminator;
    const sUnit unit{sender, QString::fromLatin1(datagram.constData(), nameLength), mFindString};

    for (sFoundUnit& found : mFoundUnits) {
        if (found.mUnit == unit) {
            found.mLifetime = kUnitLifetimeTicks;
            return;
        }
    }
    if (mFoundUnits.size() >= kMaximumFoundUnits)
        return;
    mFoundUnits.append(sFoundUnit{unit, kUnitLifetimeTicks});
    Q_EMIT UnitFound(unit);
}

void cUnitFinder::UDPRead()
{
    for (QUdpSocket* socket : mSockets) {
        while (socket->hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket->receiveDatagram();
            // A datagram that cannot be read would otherwise stay pending for ever.
            if (!datagram.isValid())
                break;
            HandleReply(datagram.senderAddress(), datagram.data());
        }
    }
}

void cUnitFinder::TimerFired()
{
    UDPRead();
    for (QUdpSocket* socket : mSockets)
        socket->writeDatagram(mRequest, mRequestAddress, mRequestPort);

    QList<sUnit> lostUnits;
    for (auto it = mFoundUnits.begin(); it != mFoundUnits.end();) {
        if (--it->mLifetime <= 0) {
            lostUnits.append(it->mUnit);
            it = mFoundUnits.erase(it);
        } else {
            ++it;
        }
    }
    for (const sUnit& unit : lostUnits)
        Q_EMIT UnitLost(unit);
}

#include "moc_UnitFinder.cpp"
