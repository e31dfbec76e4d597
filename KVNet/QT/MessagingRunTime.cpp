#include "KVNet/QT/MessagingRunTime.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/ActionTickDriver.h"
#include "KVNet/QT/FindMe.h"
#include "KVNet/QT/KVNetTCPServer.h"
#include "KVNet/QT/MultiUnitFinder.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/SyscallThread.h"

cMessagingRunTime::cMessagingRunTime(const sMessagingRunTimeSettings& settings)
    : mSettings(settings)
{
}

cMessagingRunTime::~cMessagingRunTime()
{
    StopThreads();
    Uninitialise();
}

bool cMessagingRunTime::Initialise()
{
    if (mInitialised) {
        DebugErrTrace(TRACE_HERE, "The messaging system is up already");
        return false;
    }
    if (gRegistryRouter != nullptr) {
        DebugErrTrace(TRACE_HERE, "Another run of the messaging system is up");
        return false;
    }
    mInitialised = true;

    // Connection threads turn unit names into addresses through the finders, so they come first.
    if (!mSettings.mFindStrings.isEmpty()) {
        mUnitFinder = std::make_unique<cMultiUnitFinder>();
        for (const QString& findString : mSettings.mFindStrings)
            mUnitFinder->StartFindingUnits(findString);
        gMultiUnitFinder = mUnitFinder.get();
    }
    if (!mSettings.mFindMeString.isEmpty()) {
        mFindMe = std::make_unique<cFindMe>(mSettings.mFindMeString, mSettings.mUnitName, nullptr,
                                            mSettings.mFindMePort);
        if (mFindMe->GetPort() == 0) {
            DebugErrTrace(TRACE_HERE, "Cannot answer \"%s\": the discovery port is taken",
                          mSettings.mFindMeString.toUtf8().constData());
            Uninitialise();
            return false;
        }
    }

    const bool defaultBuilder = mSettings.mCreateSystemBuilder && !mSettings.mMakeSystemBuilder;
    InitialiseSyscall(mSettings.mConnectionTerminatedBehaviour, defaultBuilder, mSettings.mInitialPoolMessages);
    if (mSettings.mMakeSystemBuilder) {
        cSystemBuilder* builder = mSettings.mMakeSystemBuilder();
        SetSystemBuilder(builder);
        if (gSystemBuilder.Load() != builder)
            delete builder;
    }
    mConnectionTable = cNetworkConnection::Instance();
    if (mConnectionTable == nullptr) {
        DebugErrTrace(TRACE_HERE, "The messaging system needs the connection table, made on the main thread");
        Uninitialise();
        return false;
    }
    mConnectionTable->SetHelloDeadline(mSettings.mHelloDeadlineMs);
    if (mSettings.mHeartbeat)
        mConnectionTable->InitialiseLostComms();
    return true;
}

bool cMessagingRunTime::StartThreads()
{
    if (!mInitialised) {
        DebugErrTrace(TRACE_HERE, "The messaging system is not initialised");
        return false;
    }
    StartDelivery();
    const bool listening = !mSettings.mListen || StartListening();
    if (mSettings.mActionTicks)
        StartActionTicks(mSettings.mTickParent);
    return listening;
}

void cMessagingRunTime::StartDelivery()
{
    if (!mInitialised || mSyscallThread)
        return;
    mSyscallThread = std::make_unique<cSyscallThread>();
    mSyscallThread->StartSyscall();
}

bool cMessagingRunTime::StartListening()
{
    if (!mInitialised)
        return false;
    if (!mServer)
        mServer = std::make_unique<cKVNetTCPServer>(nullptr, mSettings.mListenAddress);
    if (!mServer->isListening()) {
        DebugErrTrace(TRACE_HERE, "Cannot listen on the KVNet port: %s", mServer->errorString().toUtf8().constData());
        return false;
    }
    return true;
}

void cMessagingRunTime::StartActionTicks(cActionTickParent* tickParent)
{
    if (!mInitialised || mActionTickDriver)
        return;
    mActionTickDriver = std::make_unique<cActionTickDriver>(tickParent);
    mActionTickDriver->StartTimer();
}

void cMessagingRunTime::SetTicks(bool ticksOn)
{
    SyscallSetStartTicks(ticksOn);
}

void cMessagingRunTime::StopThreads()
{
    SyscallSetStartTicks(false);
    mActionTickDriver.reset();
    mServer.reset();
    // The thread ends here; its object stays until no connection thread can wake it.
    if (mSyscallThread)
        mSyscallThread->QuitSyscallAndWait();
}

void cMessagingRunTime::Uninitialise()
{
    if (!mInitialised)
        return;
    StopThreads();
    if (mConnectionTable != nullptr) {
        // The heartbeat first, so it closes no connection while they are being taken down.
        if (mSettings.mHeartbeat)
            mConnectionTable->UninitialiseLostComms();
        cNetworkConnection::DeleteInstance();
        mConnectionTable = nullptr;
    }
    mSyscallThread.reset();
    UninitialiseSyscall();
    SyscallSetStartTicks(false);
    mFindMe.reset();
    if (mUnitFinder) {
        gMultiUnitFinder = nullptr;
        mUnitFinder.reset();
    }
    mInitialised = false;
}
