#pragma once

#include "KVNet/Core/ContinuousController.h"

// The driver half of a controller that also moves relatively, such as an endless encoder.
class cContinuousControllerWithDeltaDriver : public cContinuousControllerDriver
{
public:
    // With a name and createObject, creates the delta controller object of that name.
    cContinuousControllerWithDeltaDriver(const char* name, UWORD minimum, UWORD maximum, bool levelType,
                                         bool createObject);
    ~cContinuousControllerWithDeltaDriver() override;

    // Movement since the last call.
    virtual SWORD ReadControllerDelta() = 0;
    // Applies a relative move that came from the system.
    virtual void WriteControllerDelta(SWORD delta) = 0;

    // Reports movement at most every second tick, summed over the two ticks.
    void UseSlowDeltaGeneration();
};

// A continuous controller that also reports the driver's relative moves to its links and
// passes relative moves it receives to the driver.
class cContinuousControllerWithDelta : public cContinuousController
{
public:
    static constexpr UWORD kNumberOfParameters = 5;
    // SWORD relative move.
    static constexpr UWORD kDeltaParameter = PARAMETER_BASE + 4;

    // Objects that add parameters of their own pass their count (at least kNumberOfParameters).
    cContinuousControllerWithDelta(const char* name, cContinuousControllerWithDeltaDriver* driver,
                                   UWORD numberOfParameters = kNumberOfParameters);
    ~cContinuousControllerWithDelta() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    void SetSlowDeltaGeneration(bool slow) { mSlowDeltaGeneration = slow; }
    bool GetSlowDeltaGeneration() const { return mSlowDeltaGeneration; }

    // The handler of the delta parameter, without passing the message on.
    void ContinuousControllerDelta(cKVNetMessage* message);

protected:
    cContinuousControllerWithDeltaDriver* mDeltaDriver;
    bool mSlowDeltaGeneration;
    SWORD mHeldDelta;
    bool mDeltaHeld;

private:
    void GenerateDelta();
};
