#pragma once

#include <QObject>
#include <QString>
#include <QTcpSocket>

// Checks that a unit at a dotted IPv4 address answers on the KVNet TCP port before anyone tries
// to connect to it: it connects, says "BYE" so the unit closes cleanly, and gives up after four
// seconds. The user polls IsFinished and IsAnswered, then deletes the tester.
class cTestDottedIPAddress : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 kKVNetPort = 51321;
    static constexpr int kTimeoutMs = 4000;
    static constexpr int kMaximumAddressLength = 15;

    // Starts at once on the application's main thread; a longer address text is cut to 15.
    cTestDottedIPAddress(const QString& address, QObject* parent = nullptr);

    bool IsFinished() const { return mFinished; }
    bool IsAnswered() const { return mAnswered; }
    const QString& GetAddress() const { return mAddress; }

Q_SIGNALS:
    void StartSignal();

public Q_SLOTS:
    void Start();
    void TcpPingConnected();
    void TcpPingDisconnected();
    void AbortTcpPing();

private:
    QString mAddress;
    QTcpSocket* mSocket;
    bool mFinished = false;
    bool mAnswered = false;
};
