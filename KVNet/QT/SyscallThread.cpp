#include "KVNet/QT/SyscallThread.h"

#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"

cSyscallThread::cSyscallThread()
    : QThread(nullptr)
{
    gSyscallWaitCondition.store(new cSyscallWaitCondition);
}

cSyscallThread::~cSyscallThread()
{
    QuitSyscallAndWait();
    delete gSyscallWaitCondition.exchange(nullptr);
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
    if (gRegistryRouter != nullptr)
        gRegistryRouter->SetSyscallPollCanRun(false);
    SyscallWakeDeliveryThread();
    wait();
    if (gSystemBuilder != nullptr)
        gSystemBuilder->AbortAllLinksAndExitbusy();
}

void cSyscallThread::run()
{
    cSyscallWaitCondition* condition = gSyscallWaitCondition.load();
    while (mRunning.load()) {
        if (gRegistryRouter != nullptr)
            gRegistryRouter->SyscallPoll();
        condition->SleepUntilWoken(mRunning);
    }
}
