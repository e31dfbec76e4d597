#pragma once

#include "KVNet/Core/AtomicPointer.h"
#include "KVNet/Core/ConnectionTerminatedBehaviour.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMessagePool.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

class cRegistryRouter;
class cSystemBuilder;

// The syscall interface: how all code starts and stops the messaging system, sends messages
// (locally into the queue, or out over the connection the connection id names) and takes the
// lock under which code off the syscall thread may touch net objects.

// Set and cleared on the thread that brings the system up and down, read by every thread.
extern cAtomicPointer<cRegistryRouter> gRegistryRouter;
extern cAtomicPointer<cSystemBuilder> gSystemBuilder;

// What the syscall thread sleeps on: a post wakes it only when it is asleep (the first post
// that finds it asleep, not every post while it wakes), and its check of the queue and its
// falling asleep happen together with respect to that wake-up. There is no fixed sleep
// interval: a sleeping thread is woken by the post itself.
class cSyscallWaitCondition
{
public:
    void Wake();
    // Sleeps unless keepRunning is false or messages are queued. It first watches the queue for
    // about two microseconds, so that a burst of posts does not pay for a wake-up per message,
    // and longer while its sleeps are short (an exchange with another unit). One thread only.
    void SleepUntilWoken(const std::atomic<bool>& keepRunning);

private:
    // How long the last sleep lasted (zero when the watch found work); the sleeper's own.
    std::chrono::steady_clock::duration mLastSleep = std::chrono::hours(1);
    std::mutex mMutex;
    std::condition_variable mCondition;
    std::atomic<bool> mSleeping{false};
};

// The condition of the running syscall thread, null while there is none. The condition itself
// lives as long as the process: a poster that read the pointer just before the thread went away
// may still wake it, harmlessly.
extern std::atomic<cSyscallWaitCondition*> gSyscallWaitCondition;
cSyscallWaitCondition* SyscallProcessWaitCondition();

// Creates the registry, its static message pool starting with initialPoolMessages (and, when
// asked, the default system builder "KVNet System Builder"), then initialises networking.
void InitialiseSyscall(eConnectionTerminatedBehaviour behaviour, bool createSystemBuilder,
                       ULONG initialPoolMessages = cKVNetMessagePool::kDefaultInitialMessages);
// Installs the program's system builder; refused with "SystemBuilder allready set!" when one exists.
void SetSystemBuilder(cSystemBuilder* systemBuilder);
// Deletes the system builder, then the registry.
void UninitialiseSyscall();

void SyscallSetStartTicks(bool startTicks);
bool SyscallGetStartTicks();

// The message is copied before the call returns, so the caller may reuse it at once.
void SyscallSendMessage(cKVNetMessage& message);
void SyscallSendDatagramMessage(const cKVNetMessage& message);
// The same as SyscallSendMessage, for an object's change of a parameter whose payload is the
// whole value: on its way to another unit a newer change may replace it (TRANSMIT_REPLACEABLE).
void SyscallSendReplaceableMessage(cKVNetMessage& message);
void SyscallMessagesPollLock();
// Takes the messages-poll lock only when nobody holds it; true then (and without a registry,
// whose lock there is none to take). A true result is ended with SyscallMessagesPollUnLock.
bool SyscallMessagesPollTryLock();
void SyscallMessagesPollUnLock();
// From a handler being delivered: the delivery lets the threads waiting for the messages-poll
// lock in once this message is done (cRegistryRouter::EndDeliveryBatch).
void SyscallEndDeliveryBatch();
extern "C" UWORD SyscallGetNumberOfMessagesInBuffer();

// Wakes the syscall thread when it sleeps; called after every local post.
void SyscallWakeDeliveryThread();

// Holds the messages-poll lock for a scope.
class cMessagesPollLocker
{
public:
    cMessagesPollLocker() { SyscallMessagesPollLock(); }
    ~cMessagesPollLocker() { SyscallMessagesPollUnLock(); }
    cMessagesPollLocker(const cMessagesPollLocker&) = delete;
    cMessagesPollLocker& operator=(const cMessagesPollLocker&) = delete;
};
