#pragma once

#include "KVNet/Core/SeekObject.h"
#include "QRVCommon/EventLog/DateTimeInterface.h"

#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

#include <atomic>
#include <string>

// Keeps the user interface on the rack's clock without touching the local one: asks the rack
// for its time over SNTP, keeps the difference as an offset and answers GetDateTime with the
// local clock plus that offset. It follows the rack's "Date Time Manager", asking again when
// that reports a change and every five minutes once found, and may set the rack's clock.
class cDateTimeNTPClient : public QObject, public cDateTimeInterface, public cSeekObject
{
    Q_OBJECT

public:
    static constexpr int kSyncPeriodMs = 300000;
    static constexpr UWORD kSetDateTimeMethod = 0x100;
    static constexpr UWORD kDateTimeChangedParameter = PARAMETER_BASE + 0;
    static constexpr const char* kDateTimeManagerName = "Date Time Manager";

    // The peer prefix is the rack's host name followed by "/", as in object paths; with
    // setRackClock the first reply sets the rack's clock instead of the offset.
    cDateTimeNTPClient(const char* name, const char* peerPrefix, bool setRackClock);
    ~cDateTimeNTPClient() override;

    // Sends one request to the server, none while there is no server address.
    void SyncTime();
    void SetHostAddress(const QHostAddress& address);
    const QHostAddress& GetHostAddress() const { return mServerAddress; }
    // The local clock is never set.
    void SetLocalClock(qint64) {}
    qint64 GetOffsetMs() const { return mOffsetMs.load(); }

    QDateTime GetDateTime() override;
    // Asks the rack's date-time manager to set its clock; nothing before it was found.
    void SetDateTime(ULONG secondsSince1970) override;

    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;
    void EntrypointMessage(cKVNetMessage& message) override;

    void ConnectSignals();
    // Links the path's first parameter to this object's, so its changes trigger a request.
    void CreateAssignments(const char* path);

Q_SIGNALS:
    void TimeUpdated();
    void StartSyncTimerSignal();

public Q_SLOTS:
    void NTPReplyRecieved();
    void SyncTimerFired() { SyncTime(); }
    void StartSyncTimer();

private:
    void CreateQHostAddress(const char* peerPrefix);
    void TakeReply(const UBYTE* reply, int length);

    QHostAddress mServerAddress;
    QUdpSocket mSocket;
    QTimer* mSyncTimer;
    std::atomic<bool> mFound{false};
    std::atomic<UWORD> mFoundConnectionId{0xFFFF};
    std::atomic<UWORD> mFoundHandle{0xFFFF};
    std::atomic<qint64> mOffsetMs{0};
    const bool mSetRackClock;
    bool mFirstReply = true;
    quint64 mRequestNonce = 0;
};
