#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

// A unit that connects again and again, as one that restarts does: each try connects from the
// given address (empty: the system's choice) to a unit's KVNet port, says HELLO with protocol
// version 3, and waits up to three seconds for the unit's HELLO ACK; then it says BYE, closes,
// and tries again after the interval. Prints "TRY <n> SERVED <ms>" with the time from the start
// of the connect to the HELLO ACK, "TRY <n> CLOSED <ms>" when the unit closed the connection
// first, "TRY <n> TIMED OUT" without an answer, and "TRIES DONE" after the last.
class cTestPeerHelloTries : public QObject
{
    Q_OBJECT

public:
    cTestPeerHelloTries(const QString& address, const QString& fromAddress, int tries, int intervalMs);
    ~cTestPeerHelloTries() override;

private:
    void StartTry();
    void EndTry(const QString& outcome);
    void Read();

    QString mAddress;
    QString mFromAddress;
    int mTries;
    int mIntervalMs;
    int mTry = 0;
    bool mTryOpen = false;
    std::unique_ptr<QTcpSocket> mSocket;
    QByteArray mReceived;
    QElapsedTimer mSinceStart;
    QTimer mTimeOut;
};
