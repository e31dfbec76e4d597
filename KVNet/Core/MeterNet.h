#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/NetObject.h"

// The driver half of a meter: shows a level and a peak, both in 1/256 dB.
class cMeterDisplayDriverBase : public cAudioDriver
{
public:
    // With a name, creates the meter object of that name with the same ballistics, driven by
    // this driver.
    cMeterDisplayDriverBase(const char* name, SWORD attackStep, SWORD decayStep, bool peakHold, UBYTE peakHoldTime);
    ~cMeterDisplayDriverBase() override;

    virtual void NewMeterValueLog(SWORD level, SWORD peak) = 0;
    // Switches the display's alternative state; a plain display has none.
    virtual void SetDisplayStateToggle(bool state);
    virtual void AttackStepSet(SWORD step);
    virtual void DecayStepSet(SWORD step);

    SWORD GetAttackStep() const { return mAttackStep; }
    SWORD GetDecayStep() const { return mDecayStep; }

protected:
    SWORD mAttackStep;
    SWORD mDecayStep;
};

// The net object of a meter: applies attack and decay ballistics and an optional peak hold to
// the levels it receives and pushes the result to its display driver. Ballistics count received
// levels, not ticks.
class cMeterNet : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 7;
    // SWORD level, then a UBYTE that when non-zero takes the level without ballistics.
    static constexpr UWORD kLevelParameter = PARAMETER_BASE + 0;
    // SWORD level, SWORD peak: shown as they are.
    static constexpr UWORD kLevelAndPeakParameter = PARAMETER_BASE + 1;
    // UWORD steps in the 16-bit gain form.
    static constexpr UWORD kAttackStepParameter = PARAMETER_BASE + 2;
    static constexpr UWORD kDecayStepParameter = PARAMETER_BASE + 3;
    // UBYTE number of levels a peak is held; 0 holds it until a higher level arrives.
    static constexpr UWORD kPeakHoldTimeParameter = PARAMETER_BASE + 4;
    // UBYTE booleans.
    static constexpr UWORD kPeakHoldParameter = PARAMETER_BASE + 5;
    static constexpr UWORD kDisplayStateToggleParameter = PARAMETER_BASE + 6;

    // Steps that make the level follow its input at once.
    static constexpr SWORD kInstantAttackStep = 32767;
    static constexpr SWORD kInstantDecayStep = -32767;

    cMeterNet(const char* name, cMeterDisplayDriverBase* driver, SWORD attackStep, SWORD decayStep, bool peakHold,
              UBYTE peakHoldTime);
    ~cMeterNet() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // The object's own steps only; the driver is not told.
    void SetAttackStep(SWORD step) { mAttackStep = step; }
    void SetDecayStep(SWORD step) { mDecayStep = step; }
    // The next level is shown as it is, for level and peak alike; the owner calls it under the
    // messages-poll lock.
    void TakeNextLevelAtOnce() { mFirstValuePending = true; }

    // The handlers of the two level parameters, without passing the message on.
    void MeterDisplayValueLog(cKVNetMessage& message);
    void MeterValueNoBallistics(cKVNetMessage& message);
    // One ballistics and peak-hold step towards the input, without telling the driver.
    void CalculateNewMeterValues(SWORD input);

    SWORD GetLevel() const { return mLevel; }
    SWORD GetPeak() const { return mPeak; }

protected:
    cMeterDisplayDriverBase* mDriver;
    SWORD mLevel;
    SWORD mAttackStep;
    SWORD mDecayStep;
    SWORD mPeak;
    bool mPeakHold;
    UBYTE mPeakHoldTime;
    UBYTE mPeakHoldCounter;
    bool mFirstValuePending;
};
