#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class QTimer;
class QUdpSocket;

// One unit that answered a finder: where the answer came from, the name it gave, and the find
// string (the kind of unit) it answered.
struct sUnit
{
    QHostAddress mHostAddress;
    QString mUnitName;
    QString mFindString;

    bool operator==(const sUnit& other) const;
    bool operator!=(const sUnit& other) const { return !(*this == other); }
};
Q_DECLARE_METATYPE(sUnit)

// Looks for the units of one kind: every second it broadcasts its find string from each IPv4
// interface address of the machine, collects the answers and forgets a unit that has not
// answered for five ticks. Lives on the thread whose event loop created it.
class cUnitFinder : public QObject
{
    Q_OBJECT

public:
    static constexpr int kTickPeriodMs = 1000;
    static constexpr int kUnitLifetimeTicks = 5;
    static constexpr int kMaximumFoundUnits = 256;

    // Binds one socket to every usable address of the machine's interfaces (read only here).
    explicit cUnitFinder(const QString& findString, QObject* parent = nullptr);
    // Binds exactly the given addresses (port chosen by the system) and sends its requests to
    // the given address and port instead of the broadcast: lets a finder run against a
    // responder on loopback.
    cUnitFinder(const QString& findString, const QList<QHostAddress>& bindAddresses,
                const QHostAddress& requestAddress, quint16 requestPort, QObject* parent = nullptr);
    ~cUnitFinder() override;

    // The IPv4 addresses of the list a finder may broadcast from: no null, any or loopback
    // (127.0.0.1) address and nothing IPv6.
    static QList<QHostAddress> SelectBroadcastAddresses(const QList<QHostAddress>& addresses);

    const QString& GetFindString() const { return mFindString; }
    QList<sUnit> GetFoundUnits() const;
    // The address of the first found unit of that name; a null address when there is none.
    QHostAddress GetHostAddressByUnitName(const QString& unitName) const;
    // The local ports of the bound sockets, one per interface address in use.
    QList<quint16> GetSocketPorts() const;

    // Takes one reply datagram of any length or content: the text up to its first NUL (or all
    // of it) is the unit's name.
    void HandleReply(const QHostAddress& sender, const QByteArray& datagram);

Q_SIGNALS:
    void UnitFound(const sUnit& unit);
    void UnitLost(const sUnit& unit);

public Q_SLOTS:
    // Reads pending replies, sends the request from every socket and ages the found units.
    void TimerFired();
    void UDPRead();

private:
    struct sFoundUnit
    {
        sUnit mUnit;
        int mLifetime;
    };

    static QList<QHostAddress> AllInterfaceAddresses();
    void BindSockets(const QList<QHostAddress>& bindAddresses);

    QList<QUdpSocket*> mSockets;
    QTimer* mTimer;
    QString mFindString;
    QByteArray mRequest;
    QList<sFoundUnit> mFoundUnits;
    QHostAddress mRequestAddress;
    quint16 mRequestPort;
};
