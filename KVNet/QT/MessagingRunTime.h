#pragma once

#include "KVNet/Core/ConnectionTerminatedBehaviour.h"
#include "KVNet/Core/KVNetMessagePool.h"
#include "KVNet/QT/UnitFindStrings.h"
#include "KVNet/QT/UtilityPayload.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class cActionTickDriver;
class cActionTickParent;
class cFindMe;
class cKVNetTCPServer;
class cMultiUnitFinder;
class cNetworkConnection;
class cSyscallThread;
class cSystemBuilder;

// What a run of the messaging system consists of. The defaults are the program's; tests and
// benchmarks leave out what they do not need.
struct sMessagingRunTimeSettings
{
    eConnectionTerminatedBehaviour mConnectionTerminatedBehaviour = CTB_GIVE_UP_UNIT_LINKS;
    // The default builder "KVNet System Builder"; ignored when mMakeSystemBuilder is set.
    bool mCreateSystemBuilder = true;
    // Makes the program's own builder once the registry exists; the run owns it from then on.
    std::function<cSystemBuilder*()> mMakeSystemBuilder;
    // The static message pool's first stock (and growth step).
    ULONG mInitialPoolMessages = cKVNetMessagePool::kDefaultInitialMessages;
    // The lost-comms sender and receiver threads of the connection table.
    bool mHeartbeat = true;
    // The TCP server on the KVNet port, so other units can connect, and the address it listens
    // on: every IPv4 address, or loopback when nothing outside the machine may connect (the
    // editor offline).
    bool mListen = true;
    QHostAddress mListenAddress = QHostAddress(QHostAddress::AnyIPv4);
    // How long a connection may take to complete HELLO and HELLO ACK before it is closed.
    int mHelloDeadlineMs = KVNET_HELLO_DEADLINE_MS;
    // The 20 ms action-tick thread and the object that wants its TickEvent (may be null).
    bool mActionTicks = true;
    cActionTickParent* mTickParent = nullptr;
    // One unit finder per find string, published as gMultiUnitFinder.
    QStringList mFindStrings;
    // When not empty, this unit answers finders of mFindMeString under mUnitName.
    QString mFindMeString;
    QString mUnitName;
    quint16 mFindMePort = kUnitDiscoveryPort;
};

// Owns one run of the messaging system: the unit finders, the registry router with its message
// pools, the system builder, the connection table with its heartbeat threads, the syscall thread,
// the TCP server and the action-tick thread. It brings them up in that order and takes them down
// in the reverse one, so no thread outlives what it uses: connection threads post into the
// registry and wake the syscall thread, and read the unit finders, so the table goes after the
// syscall thread has stopped but before the registry, the syscall thread's object and the
// finders. Lives on the main thread; a new run may follow in the same process.
//
//   cMessagingRunTime runTime(settings);
//   runTime.Initialise();        // before the program's net objects exist
//   ... create the program's objects ...
//   runTime.StartThreads();      // delivery, server and ticks
//   runTime.SetTicks(true);      // when the program is ready for periodic work
//   ...
//   runTime.StopThreads();       // nothing is delivered once it returns
//   ... delete the program's objects ...
//   runTime.Uninitialise();      // or the destructor
class cMessagingRunTime
{
public:
    explicit cMessagingRunTime(const sMessagingRunTimeSettings& settings = sMessagingRunTimeSettings());
    // Stops and uninitialises whatever still runs.
    ~cMessagingRunTime();

    cMessagingRunTime(const cMessagingRunTime&) = delete;
    cMessagingRunTime& operator=(const cMessagingRunTime&) = delete;

    // The unit finders, the registry, the builder, the connection table and its heartbeat.
    // False with a trace when a part cannot start (the run is then taken down again).
    bool Initialise();
    // The syscall thread, the TCP server and the action-tick thread, as the settings ask; false
    // with a trace when the server cannot listen (the threads that started keep running until
    // StopThreads).
    bool StartThreads();
    // The same steps one at a time, for harnesses that start only some; each does nothing when
    // its part runs already.
    void StartDelivery();
    bool StartListening();
    void StartActionTicks(cActionTickParent* tickParent);
    void SetTicks(bool ticksOn);
    // Ticks off; the action-tick thread, the TCP server and the syscall thread stopped in that
    // order. Queued links are aborted; connection threads keep queueing, undelivered.
    void StopThreads();
    // The heartbeat and the connection table (every connection thread joined), the syscall
    // thread's object, the builder and the registry, then the unit finders.
    void Uninitialise();

    bool IsInitialised() const { return mInitialised; }

    cNetworkConnection* ConnectionTable() const { return mConnectionTable; }
    cSyscallThread* SyscallThread() const { return mSyscallThread.get(); }
    cActionTickDriver* ActionTickDriver() const { return mActionTickDriver.get(); }
    cKVNetTCPServer* Server() const { return mServer.get(); }
    cMultiUnitFinder* UnitFinder() const { return mUnitFinder.get(); }
    cFindMe* FindMe() const { return mFindMe.get(); }

private:
    sMessagingRunTimeSettings mSettings;
    bool mInitialised = false;
    std::unique_ptr<cMultiUnitFinder> mUnitFinder;
    std::unique_ptr<cFindMe> mFindMe;
    cNetworkConnection* mConnectionTable = nullptr;
    std::unique_ptr<cSyscallThread> mSyscallThread;
    std::unique_ptr<cKVNetTCPServer> mServer;
    std::unique_ptr<cActionTickDriver> mActionTickDriver;
};
