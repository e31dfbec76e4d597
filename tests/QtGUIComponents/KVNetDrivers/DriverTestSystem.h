#pragma once

#include "KVNet/Core/ContinuousControllerWithDelta.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <tuple>
#include <type_traits>
#include <memory>
#include <mutex>
#include <vector>

// The messaging system the drivers live in, as in the program: the real syscall thread, the
// 20 ms action-tick thread with ticks on, and the system builder. The test's own thread is the
// GUI thread; the waits below keep its event loop turning, so queued signals arrive.
class cDriverTestSystem
{
public:
    cDriverTestSystem();
    ~cDriverTestSystem();

    cDriverTestSystem(const cDriverTestSystem&) = delete;
    cDriverTestSystem& operator=(const cDriverTestSystem&) = delete;

    // Waits until `count` whole ticks have passed since the call.
    void WaitTicks(int count = 2);
    // Turns the event loop until the predicate holds; false on a timeout. The predicate runs under
    // the messages-poll lock, so it reads the syscall thread's writes whole.
    static bool WaitUntil(const std::function<bool()>& predicate, int timeoutMs = 5000);
    // Waits until the system builder has made every queued link, then for a tick more.
    void WaitForLinks();

    cRecordingEventLogger& Log() { return mSystem.Log(); }
    int TickCount() const { return mTickCounter->TickCount(); }

private:
    cKVNetTestSystem mSystem;
    std::unique_ptr<cRecordingNetObject> mTickCounter;
};

// Records a signal on the test's (GUI) thread: emitted on the syscall thread, it arrives queued,
// as it does for the program's widgets.
template <typename... tArguments>
class cGuiSignalLog : public QObject
{
public:
    using tCall = std::tuple<std::decay_t<tArguments>...>;

    template <typename tSender, typename tSignalClass>
    cGuiSignalLog(tSender* sender, void (tSignalClass::*signal)(tArguments...))
    {
        connect(sender, signal, this, [this](tArguments... arguments) { mCalls.emplace_back(arguments...); });
    }
    int Count() const { return int(mCalls.size()); }
    const tCall& Last() const { return mCalls.back(); }
    void Clear() { mCalls.clear(); }

    std::vector<tCall> mCalls;
};

// Makes or deletes a net object under the messages-poll lock, as code off the syscall thread must.
template <typename T, typename... tArguments>
std::unique_ptr<T> MakeNetObject(tArguments&&... arguments)
{
    cMessagesPollLocker lock;
    return std::make_unique<T>(std::forward<tArguments>(arguments)...);
}
template <typename T>
void DeleteNetObject(std::unique_ptr<T>& object)
{
    cMessagesPollLocker lock;
    object.reset();
}

// Moves a control as a drag on the GUI thread does. Its position is one word the tick reads whole;
// the lock only orders the write for the thread sanitizer.
template <typename tControl>
void DragControlTo(tControl& control, float position)
{
    cMessagesPollLocker lock;
    control.SetCurrentPos(position);
}

// Sends a message to a named object's parameter as a linked object of another unit would (from
// no handle), and returns at once: the syscall thread delivers it.
void PostToNamedObject(const char* name, UWORD method, const std::vector<UBYTE>& payload);
// The handle registered for the name, INVALID_HANDLE when none is.
UWORD HandleOfName(const char* name);

// The far end of a link: a continuous controller with delta and a driver that keeps what it is
// written (the value, every value written, deltas) and reports a value the test sets.
class cRecordingControllerDriver : public cContinuousControllerWithDeltaDriver
{
public:
    cRecordingControllerDriver(const char* name, UWORD minimum = 0, UWORD maximum = 0xFFFF);
    ~cRecordingControllerDriver() override;

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override { return mValue.load(); }
    void WriteControllerValue(UWORD value) override;
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerDelta(SWORD delta) override;

    // Changes the value as its hardware would: the object sends it on the next tick.
    void Move(UWORD value) { mValue.store(value); }
    UWORD Value() const { return mValue.load(); }
    std::vector<UWORD> Written() const;
    std::vector<SWORD> Deltas() const;
    void ClearWritten();

private:
    std::atomic<UWORD> mValue{0};
    mutable std::mutex mMutex;
    std::vector<UWORD> mWritten;
    std::vector<SWORD> mDeltas;
};
