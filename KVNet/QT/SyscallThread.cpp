#include "KVNet/QT/SyscallThread.h"

#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/ThreadSanitizer.h"

cSyscallThread::cSyscallThread()
    : QThread(nullptr)
{
    gSyscallWaitCondition.store(SyscallProcessWaitCondition());
}

cSyscallThread::~cSyscallThread()
{
    QuitSyscallAndWait();
    gSyscallWaitCondition.store(nullptr);
}

void cSyscallThread::StartSyscall()
{
    if (mRunning.exchange(true))
        return;
    start(QThread::NormalPriority);
}

void cSyscallThread::QuitSyscallAndWait()
{
    mRunning.store(false);
    if (cRegistryRouter* registry = gRegistryRouter.Load())
        registry->SetSyscallPollCanRun(false);
    SyscallProcessWaitCondition()->Wake();
    wait();
    ThreadJoined(this);
    if (cSystemBuilder* builder = gSystemBuilder.Load())
        builder->AbortAllLinksAndExitbusy();
}

void cSyscallThread::run()
{
    cSyscallWaitCondition* condition = SyscallProcessWaitCondition();
    while (mRunning.load()) {
        if (cRegistryRouter* registry = gRegistryRouter.Load())
            registry->DeliverHoldingReturns();
        condition->SleepUntilWoken(mRunning);
    }
    ThreadFinishing(this);
}
