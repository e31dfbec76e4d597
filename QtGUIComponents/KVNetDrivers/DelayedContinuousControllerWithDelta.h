#pragma once

#include "KVNet/Core/ContinuousControllerWithDelta.h"

// The controller object of a delayed control (the first and last scene of a role's range): the
// control and its texts follow every step at once, but the value is sent only once it has rested
// for 50 ticks (a second), once per settled change. The touched state goes out at once; values
// written by a link are taken without being sent back. Once settled, it rests until its driver
// reports a change, when the driver can.
class cDelayedContinuousControllerWithDelta : public cContinuousControllerWithDelta
{
public:
    static constexpr UWORD kSettleTicks = 50;

    cDelayedContinuousControllerWithDelta(const char* name, cContinuousControllerWithDeltaDriver* driver);
    ~cDelayedContinuousControllerWithDelta() override;

    void ActionTick() override;
    void EntrypointMessage(cKVNetMessage& message) override;

    UWORD GetCountdown() const { return mCountdown; }

private:
    void RestWhenSettled();

    UWORD mCountdown = 0;
};
