#include "DriverTestSystem.h"

#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

cDriverTestSystem::cDriverTestSystem()
{
    mTickCounter = std::make_unique<cRecordingNetObject>("Driver Test Tick Counter", 1, true);
    mSystem.StartSyscallThread();
    SyscallSetStartTicks(true);
    mSystem.StartActionTicks(nullptr);
    WaitTicks(1);
}

cDriverTestSystem::~cDriverTestSystem()
{
    mSystem.StopThreads();
    SyscallSetStartTicks(false);
    mTickCounter.reset();
    // Signals the syscall thread queued to objects of the test's thread.
    QCoreApplication::processEvents();
}

bool cDriverTestSystem::WaitUntil(const std::function<bool()>& predicate, int timeoutMs)
{
    // What the syscall thread writes is read under the lock it writes under.
    auto holds = [&predicate] {
        cMessagesPollLocker lock;
        return predicate();
    };
    QElapsedTimer timer;
    timer.start();
    while (!holds()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    QCoreApplication::processEvents();
    return true;
}

void cDriverTestSystem::WaitTicks(int count)
{
    // The counter ticks before the objects registered after it: one more makes the last whole.
    const int target = TickCount() + count + 1;
    WaitUntil([&] { return TickCount() >= target; });
}

void cDriverTestSystem::WaitForLinks()
{
    WaitUntil([] { return !gSystemBuilder->IsBusy() && SyscallGetNumberOfMessagesInBuffer() == 0; });
    WaitTicks(1);
}

void PostToNamedObject(const char* name, UWORD method, const std::vector<UBYTE>& payload)
{
    cKVNetMessage message(UWORD(payload.size()));
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = HandleOfName(name);
    message.mSource = INVALID_HANDLE;
    message.mMethod = method;
    if (!payload.empty())
        message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
    SyscallSendMessage(message);
}

UWORD HandleOfName(const char* name)
{
    cMessagesPollLocker lock;
    const cNetObject* object = gRegistryRouter->FindObjectByName(name);
    return object != nullptr ? object->GetHandle() : INVALID_HANDLE;
}

cRecordingControllerDriver::cRecordingControllerDriver(const char* name, UWORD minimum, UWORD maximum)
    : cContinuousControllerWithDeltaDriver(name, minimum, maximum, false, true)
{
}

cRecordingControllerDriver::~cRecordingControllerDriver()
{
    cMessagesPollLocker lock;
    DestroyAudioObject();
}

void cRecordingControllerDriver::WriteControllerValue(UWORD value)
{
    mValue.store(value);
    std::lock_guard<std::mutex> locker(mMutex);
    mWritten.push_back(value);
}

void cRecordingControllerDriver::WriteControllerDelta(SWORD delta)
{
    std::lock_guard<std::mutex> locker(mMutex);
    mDeltas.push_back(delta);
}

std::vector<UWORD> cRecordingControllerDriver::Written() const
{
    std::lock_guard<std::mutex> locker(mMutex);
    return mWritten;
}

std::vector<SWORD> cRecordingControllerDriver::Deltas() const
{
    std::lock_guard<std::mutex> locker(mMutex);
    return mDeltas;
}

void cRecordingControllerDriver::ClearWritten()
{
    std::lock_guard<std::mutex> locker(mMutex);
    mWritten.clear();
    mDeltas.clear();
}

#include "moc_BindableTestWidget.cpp"
