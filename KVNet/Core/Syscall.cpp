#include "KVNet/Core/Syscall.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/NetworkInterface.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/SystemBuilder.h"

#include <QRecursiveMutex>

cRegistryRouter* gRegistryRouter = nullptr;
cSystemBuilder* gSystemBuilder = nullptr;
std::atomic<cSyscallWaitCondition*> gSyscallWaitCondition{nullptr};

namespace {
QRecursiveMutex gStartTicksMutex;
bool gStartTicks = false;
}

void cSyscallWaitCondition::Wake()
{
    QMutexLocker locker(&mMutex);
    if (mSleeping)
        mCondition.wakeAll();
}

void cSyscallWaitCondition::SleepUntilWoken(const std::atomic<bool>& keepRunning)
{
    QMutexLocker locker(&mMutex);
    if (!keepRunning.load() || gRegistryRouter == nullptr || gRegistryRouter->GetNumberOfMessagesInBuffer() != 0)
        return;
    mSleeping = true;
    mCondition.wait(&mMutex);
    mSleeping = false;
}

void SyscallWakeDeliveryThread()
{
    if (cSyscallWaitCondition* condition = gSyscallWaitCondition.load())
        condition->Wake();
}

void InitialiseSyscall(eConnectionTerminatedBehaviour behaviour, bool createSystemBuilder)
{
    gRegistryRouter = new cRegistryRouter;
    if (createSystemBuilder)
        gSystemBuilder = new cSystemBuilder("KVNet System Builder", 0, 40, behaviour, nullptr);
    NetworkInitialise();
}

void SetSystemBuilder(cSystemBuilder* systemBuilder)
{
    if (gSystemBuilder != nullptr) {
        DebugErrTrace(TRACE_HERE, "SystemBuilder allready set!");
        return;
    }
    gSystemBuilder = systemBuilder;
}

void UninitialiseSyscall()
{
    delete gSystemBuilder;
    gSystemBuilder = nullptr;
    delete gRegistryRouter;
    gRegistryRouter = nullptr;
}

void SyscallSetStartTicks(bool startTicks)
{
    QMutexLocker locker(&gStartTicksMutex);
    gStartTicks = startTicks;
}

bool SyscallGetStartTicks()
{
    QMutexLocker locker(&gStartTicksMutex);
    return gStartTicks;
}

void SyscallSendMessage(cKVNetMessage& message)
{
    if (message.mConnectionId == LOCAL_CONNECTION_ID) {
        if (gRegistryRouter != nullptr)
            gRegistryRouter->PostLocalMessage(message);
    } else {
        SendNetworkMessage(message);
    }
}

void SyscallSendDatagramMessage(const cKVNetMessage& message)
{
    if (message.mConnectionId == LOCAL_CONNECTION_ID) {
        if (gRegistryRouter != nullptr)
            gRegistryRouter->PostLocalMessage(message);
    } else {
        SendNetworkDatagramMessage(message);
    }
}

void SyscallMessagesPollLock()
{
    if (gRegistryRouter != nullptr)
        gRegistryRouter->MessagesPollLock();
}

void SyscallMessagesPollUnLock()
{
    if (gRegistryRouter != nullptr)
        gRegistryRouter->MessagesPollUnLock();
}

extern "C" UWORD SyscallGetNumberOfMessagesInBuffer()
{
    if (gRegistryRouter == nullptr)
        return 0;
    const ULONG count = gRegistryRouter->GetNumberOfMessagesInBuffer();
    return count > 0xFFFF ? UWORD(0xFFFF) : UWORD(count);
}
