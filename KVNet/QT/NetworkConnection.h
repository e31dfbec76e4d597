#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetworkInterface.h"
#include "KVNet/QT/MillisecondClock.h"
#include "KVNet/QT/StdStringMetaType.h"
#include "KVNet/QT/TransmitQueue.h"
#include "KVNet/QT/UtilityPayload.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QObject>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

class cConnectionThreadControllerBase;
class cClientConnectionThreadController;
struct sAdmission;
enum class eAdmission;
class cLostCommsReceiverController;
class cLostCommsSenderController;

// The unit's table of KVNet connections to other units: up to 70, known by connection ids 1 to
// 70 (slot + 1), each run by its own connection thread. It opens connections by host name for
// the registry, takes over connections the TCP server accepts, hands every message for another
// unit to the connection its id names, owns the heartbeat sender and receiver, and tells the
// registry when a connection ends. One instance per run of the messaging system, created and
// deleted on the application's main thread.
//
// Lock order: the messages-poll lock, then the objects' own locks (the system builder's link
// mutex: it sends and looks connections up while holding it), then mConnectionMutex, then a
// worker's connection mutex, then that connection's transmit queue. So the registry is never
// called with mConnectionMutex held. mLostCommsMutex is not taken alone: a close takes it
// under the messages-poll lock to tell the heartbeat threads, and a blocking connect that fails
// on the syscall thread does so while delivering; none of the table's locks is taken while it
// is held. mRetiredMutex is taken alone. The table's signals are emitted with mConnectionMutex released,
// so their direct-connected slots never run inside it.
//
// A close tells the registry while the slot is still filled, so that objects find the
// connection's host name, then clears the slot, all under the messages-poll lock; it lets go of
// that lock before the connection's thread is stopped: its teardown may wait long for a peer that has stopped
// reading to take the BYE, and nothing else waits for it. The controller, a QObject of the
// table's thread, is deleted there once its thread has finished.
class cNetworkConnection : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaximumConnections = 70;
    // The most connections one address may hold that have not completed HELLO; a unit opens one.
    static constexpr int kMostHandshakesPerAddress = 4;
    // The most connections one address may hold in all. An editor holds one to each unit it
    // mirrors (a rack, or a surface with its rack in one process), a surface one to its rack, and
    // the offline program none (its rack and surface share one registry); the rest is room for
    // a few programs behind one address and for a unit that reconnects before its old
    // connection has gone.
    static constexpr int kMostConnectionsPerAddress = 8;
    // Ids this unit's own connection attempts leave to the units that connect to it.
    static constexpr int kIdsKeptForIncoming = 10;
    // Ids the units that connect to this one leave to its own connection attempts.
    static constexpr int kIdsKeptForOutgoing = 4;
    // An accepted connection whose peer has sent no message for this long since its HELLO,
    // heartbeats aside, may give way to a newcomer at a full table: a unit looks up what it
    // needs as soon as it has said HELLO.
    static constexpr int64_t kIdleGivesWayMs = 5000;
    // How long an address whose connection gave way for being idle takes no other silent or
    // idle connection's place.
    static constexpr int64_t kGaveWayRestMs = 60000;

    static void AllowInstanceOf(bool allow);
    // The table, created on the main thread when there is none; null after the run has ended.
    static cNetworkConnection* Instance();
    static void DeleteInstance();

    // Closes every connection without telling anyone.
    void Uninitialise();
    void InitialiseLostComms();
    void UninitialiseLostComms();

    // How long every connection opened or accepted from now on may take to complete HELLO and
    // HELLO ACK (KVNET_HELLO_DEADLINE_MS unless set); it must be positive.
    void SetHelloDeadline(int milliseconds);
    int GetHelloDeadline() const { return mHelloDeadlineMs.load(); }
    // The clock the table and the connections made from now on read; the steady one unless set.
    void SetClock(tMillisecondClock clock);

    UWORD AcquireNextAvaiableConnectionID();
    void ReleaseConnectionID(UWORD connectionId);
    void SetConnectionThreadAtIndex(cConnectionThreadControllerBase* thread, UWORD index);

    // Connects to the host and waits for the attempt; the new id or 0xFFFF.
    UWORD OutgoingRemoteConnection(const std::string& hostName);
    // Starts a connect and returns at once; null when no id is free. The registry is told when
    // the attempt is over (cRegistryRouter::ConnectionAttemptFinished).
    cClientConnectionThreadController* NonBlockingOutgoingRemoteConnection(const std::string& hostName);
    // The same, giving the id the attempt holds, or 0xFFFF.
    UWORD StartOutgoingRemoteConnection(const std::string& hostName);
    // Takes over a socket the TCP server accepted. The socket is closed when its address already
    // holds kMostHandshakesPerAddress connections that have not completed HELLO, or
    // kMostConnectionsPerAddress in all. When the accepted connections hold every id they may
    // (all but kIdsKeptForOutgoing), room is made from the address that holds the most, when that
    // is at least two more than the socket's: its oldest connection that has not completed HELLO
    // is closed, or else its newest. A socket from an address that holds none may also take the
    // place of the oldest connection that has not completed HELLO, or else of the one idle
    // longest past kIdleGivesWayMs, unless a connection of its address gave way for being idle
    // within kGaveWayRestMs. Otherwise the socket is closed.
    void IncomingRemoteConnection(qintptr socketDescriptor);

    // Dropped without a report when the id names no connection.
    void SendNetworkMessage(const cKVNetMessage& message, eTransmitKind kind = TRANSMIT_IN_ORDER);
    void SendNetworkDatagramMessage(const cKVNetMessage& message);
    void SendNetworkDatagramMessage(const UBYTE* payload, UWORD length, UWORD connectionId);
    // A utility payload that arrived on a connection's UDP channel.
    void UtilityMessageReceived(const UBYTE* payload, int length, UWORD connectionId);

    std::string GetHostNameFromConnectionID(UWORD connectionId) const;
    std::string GetHostStringFromConnectionID(UWORD connectionId) const;
    cConnectionThreadControllerBase* GetConnectionThreadFromConnectionID(UWORD connectionId) const;
    UWORD GetConnectionIDFromHostName(const std::string& hostName) const;
    QHostAddress GetRemoteAddressFromHostName(const std::string& hostName) const;
    UBYTE GetNumberOfConnections() const;
    // What waits to be sent to that connection's peer, in bytes; 0 when there is no connection.
    ULONG GetTransmitBacklogBytes(UWORD connectionId) const;
    // The frames queued for that connection's peer and the replaced ones; zero when there is none.
    sTransmitCounts GetTransmitCounts(UWORD connectionId) const;

    void RegisterConnectionWithLostComms(UWORD connectionId);
    // The heartbeat of the connection ran out: closes it at once on the calling thread.
    void LostCommsForConnectionID(UWORD connectionId);
    cLostCommsReceiverController* GetLostCommsReceiver();

    void DisconnectConnectionID(UWORD connectionId);
    void DisconnectFromHost(const std::string& hostName);

Q_SIGNALS:
    void LostComms(UWORD ConnectionId, std::string HostName);
    void ConnectionDisconnected(UWORD ConnectionId, std::string HostName, bool ErrorOccured,
                                QAbstractSocket::SocketError Error);
    void CallDisconnectAtIndex(UWORD Index, bool LostComms);
    void NumberOfConnectionsChanged(UBYTE NumberOfConnections);
    void UnitLowTTLWarning(UWORD ConnectionId, bool Low);
    void DisconnectAtIndexRightNow(UWORD Index, bool LostComms);

public Q_SLOTS:
    void ConnectionThreadHasDisconnected(UWORD ConnectionID);
    void DisconnectAtIndex(UWORD Index, bool LostComms);
    void ClientThreadFinishedAttemptingConnectionSlot();
    // Deletes the closed connections' controllers whose threads have finished; on the table's thread.
    void DeleteFinishedControllers();

private:
    cNetworkConnection();
    ~cNetworkConnection() override;

    cClientConnectionThreadController* StartOutgoingAttempt(const std::string& hostName, UWORD& connectionId);
    // An id for this unit's own attempt, within its share of the ids; traces why not when none.
    UWORD AcquireOutgoingConnectionID(const std::string& hostName);
    // Under mConnectionMutex: whether the slot holds an accepted connection still in its
    // handshake, or one that is not closing.
    bool IsInHandshake(int index) const;
    bool IsAcceptedAndOpen(int index) const;
    // Taking mConnectionMutex: the accepted connections that are not closing.
    int GetAcceptedCount() const;
    // Under mConnectionMutex: whether a connection of the address gave way for being idle within
    // kGaveWayRestMs of nowMs, and the note that one has.
    bool IsResting(quint32 address, int64_t nowMs) const;
    void NoteGaveWay(quint32 address, int64_t nowMs);
    int64_t NowMs() const { return mClock.load()(); }
    static bool IsMainThread();
    static bool IsValidConnectionId(UWORD connectionId);
    // Under mConnectionMutex: the slot's thread for an id, null for any id outside 1 to 70.
    cConnectionThreadControllerBase* ThreadForId(UWORD connectionId) const;
    // Under mConnectionMutex: frees the slot and its id; returns the new number of connections.
    UBYTE ClearSlot(int index);
    void TellLostCommsConnectionClosed(UWORD connectionId);
    // The part of a close done under the locks; returns the controller taken out of its slot, or
    // null when the slot held none.
    // A close to make room names the accepted connection it was chosen for: nothing is closed
    // when the slot holds another one by then, or, for one chosen while in its handshake, when it
    // has completed HELLO meanwhile.
    struct sRoomMaker
    {
        quint64 mAcceptedOrder;
        bool mInHandshake;
        // For one chosen for being idle: since when (nothing is closed when it has sent a
        // message meanwhile); -1 otherwise.
        int64_t mIdleSinceMs;
        quint32 mAddress;
    };
    // Under mConnectionMutex: what the admission rule (ConnectionAdmission.h) decides for a socket
    // from that address at nowMs, and for a replacement the connection it is to close.
    sAdmission Admission(quint32 address, int64_t nowMs, sRoomMaker& roomMaker) const;
    // The steps of IncomingRemoteConnection: the socket closed and the refusal traced; the
    // connection of that slot closed for the newcomer's, false when it had changed meanwhile;
    // the socket given an id and a connection thread.
    void RefuseSocket(qintptr socketDescriptor, eAdmission verdict, const std::string& addressText);
    bool MakeRoom(int index, const sRoomMaker& roomMaker, const std::string& newcomer, int64_t nowMs);
    void TakeOverSocket(qintptr socketDescriptor, quint32 address);
    cConnectionThreadControllerBase* CloseSlot(UWORD index, bool lostComms, const sRoomMaker* roomMaker = nullptr);
    bool IsStillRoomMaker(int index, const sRoomMaker& roomMaker) const;
    // Asks the closed connection's thread to end and keeps its controller until it has.
    void RetireController(cConnectionThreadControllerBase* controller);
    // On the table's thread: waits for every closed connection's thread and deletes its controller.
    void DeleteRetiredControllers();

    // One slot of the table, under mConnectionMutex; slot i is id i + 1.
    struct sConnectionSlot
    {
        // Null while the slot is free or an outgoing attempt is still under way in it.
        cConnectionThreadControllerBase* mThread = nullptr;
        bool mIdInUse = false;
        // A close is telling the registry: the slot still answers for its host name by id, but a
        // lookup by host name passes it by, so that nothing new is sent into the closing connection.
        bool mClosing = false;
        // The TCP server accepted the socket: its peer's IPv4 address, and when it was accepted,
        // as a count of the connections accepted before it.
        bool mAccepted = false;
        quint32 mAddress = 0;
        quint64 mAcceptedOrder = 0;
    };
    sConnectionSlot mSlots[kMaximumConnections];
    quint64 mAcceptedCount = 0;
    // Under mConnectionMutex: the addresses whose connection gave way for being idle, until when
    // they rest; an entry whose rest has ended is free.
    struct sRestingAddress
    {
        quint32 mAddress = 0;
        int64_t mUntilMs = 0;
    };
    sRestingAddress mRestingAddresses[kMaximumConnections] = {};
    std::atomic<tMillisecondClock> mClock{&SteadyMilliseconds};
    cLostCommsSenderController* mLostCommsSender = nullptr;
    cLostCommsReceiverController* mLostCommsReceiver = nullptr;
    std::mutex mLostCommsMutex;
    mutable std::recursive_mutex mConnectionMutex;
    UBYTE mNumberOfConnections = 0;
    std::atomic<int> mHelloDeadlineMs{KVNET_HELLO_DEADLINE_MS};
    // Under mConnectionMutex: the connections being opened without waiting, until their outcome.
    struct sOutgoingAttempt
    {
        cClientConnectionThreadController* mController;
        UWORD mConnectionId;
        std::string mHostName;
    };
    std::vector<sOutgoingAttempt> mOutgoingAttempts;
    std::vector<cConnectionThreadControllerBase*> mRetiredControllers;
    std::mutex mRetiredMutex;

    static cNetworkConnection* mNetworkConnection;
    static std::mutex mSingletonMutex;
    static bool mAllowInstanceOf;
    static std::mutex mAllowInstanceMutex;
};
