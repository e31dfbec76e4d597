#pragma once

#include "KVNet/Core/ContinuousController.h"

#include <atomic>

// A continuous controller whose "hardware" is one value in memory: a SET command moves it as a
// fader would, and the controller's tick reports the move to its links.
class cTestPeerControllerDriver : public cContinuousControllerDriver
{
public:
    explicit cTestPeerControllerDriver(const char* name);
    ~cTestPeerControllerDriver() override;

    // Any thread: the value the controller reads at its next tick.
    void MoveTo(UWORD value) { mHardwareValue.store(value); }

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override { return mHardwareValue.load(); }
    void WriteControllerValue(UWORD value) override { mHardwareValue.store(value); }

private:
    std::atomic<UWORD> mHardwareValue{0};
};

// The controller object of that driver. It prints "VALUE <object> 0x1000 <value>" once it has
// taken a value that arrived, "MOVED <object> <value>" when its tick has reported a move of the
// fader to its links, and "TERMINATED <object> <id> <lost comms>" when a connection ends.
class cTestPeerController : public cContinuousController
{
public:
    cTestPeerController(const char* name, cContinuousControllerDriver* driver);
    ~cTestPeerController() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool lostComms) override;
};
