#include "tests/support/KVNetTestSystem.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/ActionTickDriver.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/SyscallThread.h"

cKVNetTestSystem::cKVNetTestSystem(bool createSystemBuilder, eConnectionTerminatedBehaviour behaviour)
{
    InitialiseSyscall(behaviour, createSystemBuilder);
}

cKVNetTestSystem::~cKVNetTestSystem()
{
    StopThreads();
    // Connection threads post into the registry, so the connection table goes first.
    cNetworkConnection::DeleteInstance();
    UninitialiseSyscall();
    SyscallSetStartTicks(false);
}

ULONG cKVNetTestSystem::DeliverAll(ULONG maximumMessages)
{
    return gRegistryRouter->DeliverQueuedMessages(maximumMessages);
}

void cKVNetTestSystem::Tick(int count)
{
    cKVNetMessage tick;
    tick.mConnectionId = 0;
    tick.mDestination = 0;
    tick.mSource = 0xFFFF;
    tick.mMethod = M_REG_TICK;
    for (int i = 0; i < count; ++i) {
        SyscallSendMessage(tick);
        DeliverAll();
    }
}

void cKVNetTestSystem::StartSyscallThread()
{
    if (!mSyscallThread) {
        mSyscallThread = std::make_unique<cSyscallThread>();
        mSyscallThread->StartSyscall();
    }
}

void cKVNetTestSystem::StartActionTicks(cActionTickParent* parent)
{
    if (!mActionTickDriver) {
        mActionTickDriver = std::make_unique<cActionTickDriver>(parent);
        mActionTickDriver->StartTimer();
    }
}

void cKVNetTestSystem::StopThreads()
{
    SyscallSetStartTicks(false);
    if (mSyscallThread)
        mSyscallThread->QuitSyscallAndWait();
    mActionTickDriver.reset();
    mSyscallThread.reset();
}

bool cKVNetTestSystem::WaitUntilIdle(int timeoutMs)
{
    return WaitFor([] { return SyscallGetNumberOfMessagesInBuffer() == 0; }, timeoutMs);
}
