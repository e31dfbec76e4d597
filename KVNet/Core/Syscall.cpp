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

namespace {
constexpr int kSyscallSpinsBeforeSleeping = 2000;

bool SyscallHasWork(const std::atomic<bool>& keepRunning)
{
    return !keepRunning.load() || gRegistryRouter == nullptr || gRegistryRouter->HasQueuedMessages();
}

inline void SyscallSpinPause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}
} // namespace

// The poster reads mSleeping after queueing; the sleeper sets it before its last look at the
// queue. With sequentially consistent operations one of the two always sees the other, and the
// mutex keeps the wake-up from arriving before the sleeper waits.
void cSyscallWaitCondition::Wake()
{
    if (!mSleeping.load())
        return;
    QMutexLocker locker(&mMutex);
    mCondition.wakeAll();
}

void cSyscallWaitCondition::SleepUntilWoken(const std::atomic<bool>& keepRunning)
{
    for (int spin = 0; spin < kSyscallSpinsBeforeSleeping; ++spin) {
        if (SyscallHasWork(keepRunning))
            return;
        SyscallSpinPause();
    }
    QMutexLocker locker(&mMutex);
    mSleeping.store(true);
    if (!SyscallHasWork(keepRunning))
        mCondition.wait(&mMutex);
    mSleeping.store(false);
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
