#pragma once

#include "KVNet/Core/ContinuousControllerWithDelta.h"
#include "KVNet/Core/MultiContinuousControllerDriverBase.h"

class cRotaryUSBDriver;

// Value units per detent of a range: about three detents per 1/256 of the span, from 1 to 256.
UWORD RotaryStep(UWORD span);

// What every rotary element keeps: its value within the driver's range, the step of that range
// and whether it is enabled. Detents turned while it is disabled are dropped.
class cRotaryValue
{
public:
    cRotaryValue(cRotaryUSBDriver& rotaries, UBYTE encoder, bool enabled);
    // Stops telling the driver of its encoder's detents.
    ~cRotaryValue();
    cRotaryValue(const cRotaryValue&) = delete;
    cRotaryValue& operator=(const cRotaryValue&) = delete;

    // From now on the driver's object is woken whenever detents arrive for the encoder.
    void WakeOnDetents(cContinuousControllerDriver& driver);

    // Moves the value by the detents (when enabled), clamped, never wrapped.
    void ApplyDetents(int detents, const cContinuousControllerDriver& range);
    // The value as it travels (0 for the minimum of a null-at-minimum range).
    UWORD Travelling(const cContinuousControllerDriver& range) const;
    void Write(UWORD value, const cContinuousControllerDriver& range);
    void RangeChanged(const cContinuousControllerDriver& range);
    void SetEnabled(bool enabled);
    // The controller object reads the value back right after a write: that read must not take
    // the rotary's movement, which would then be applied without being reported.
    bool TakeReadBack();
    // Reads and clears the encoder's detents.
    SBYTE TakeDetents();

    UWORD GetValue() const { return mValue; }
    UWORD GetStep() const { return mStep; }
    bool IsEnabled() const { return mEnabled; }
    UBYTE GetEncoder() const { return mEncoder; }

private:
    cRotaryUSBDriver& mRotaries;
    UBYTE mEncoder;
    UWORD mValue = 0;
    UWORD mStep = 1;
    bool mEnabled;
    bool mReadBackPending = false;
    bool mWakes = false;
};

// A rotary whose detents move a 16-bit value within its range.
class cRotaryDriver : public cContinuousControllerDriver
{
public:
    cRotaryDriver(const char* name, UWORD minimum, UWORD maximum, cRotaryUSBDriver& rotaries, UBYTE encoder,
                  bool enabled, UBYTE unused = 0);
    ~cRotaryDriver() override;

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    void WriteControllerRange(UWORD minimum, UWORD maximum, bool nullAtMinimum) override;
    // Its encoder tells it of every turn.
    bool ReportsNewValues() const override { return true; }

    void SetEnabled(bool enabled) { mRotary.SetEnabled(enabled); }
    void CalculateRotaryScaleFactor() { mRotary.RangeChanged(*this); }
    const cRotaryValue& GetRotary() const { return mRotary; }

private:
    cRotaryValue mRotary;
};

// What a delta rotary keeps besides its value: the detents last read, which its value then takes.
class cRotaryDeltaValue
{
public:
    cRotaryDeltaValue(cRotaryUSBDriver& rotaries, UBYTE encoder, bool enabled) : mRotary(rotaries, encoder, enabled) {}

    // A disabled rotary still reports its movement; only its value stays put.
    SBYTE ReadDelta();
    UWORD ReadValue(const cContinuousControllerDriver& range);

    cRotaryValue& GetRotary() { return mRotary; }
    const cRotaryValue& GetRotary() const { return mRotary; }

private:
    cRotaryValue mRotary;
    SBYTE mLastDelta = 0;
};

// A rotary that also passes its raw detents on, as parameter 0x1004 of its object.
class cRotaryWithDeltaDriver : public cContinuousControllerWithDeltaDriver
{
public:
    cRotaryWithDeltaDriver(const char* name, UWORD minimum, UWORD maximum, cRotaryUSBDriver& rotaries, UBYTE encoder,
                           bool enabled);
    ~cRotaryWithDeltaDriver() override;

    UBYTE ReadControllerTouched() override { return 0; }
    SWORD ReadControllerDelta() override;
    void WriteControllerDelta(SWORD) override {}
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    void WriteControllerRange(UWORD minimum, UWORD maximum, bool nullAtMinimum) override;
    // Its encoder tells it of every turn.
    bool ReportsNewValues() const override { return true; }

    void SetEnabled(bool enabled) { mDelta.GetRotary().SetEnabled(enabled); }
    const cRotaryValue& GetRotary() const { return mDelta.GetRotary(); }

private:
    cRotaryDeltaValue mDelta;
};

// A delta controller that tells, on its parameter 0x1005, whether anything listens to it: 1 while
// its value and delta parameters have two or more links between them, else their number.
class cContinuousControllerWithDeltaAndInformWatch : public cContinuousControllerWithDelta
{
public:
    static constexpr UWORD kNumberOfParameters = 6;
    static constexpr UWORD kWatchedParameter = PARAMETER_BASE + 5;

    cContinuousControllerWithDeltaAndInformWatch(const char* name, cContinuousControllerWithDeltaDriver* driver);
    ~cContinuousControllerWithDeltaAndInformWatch() override;

    // Its links change only by messages and lost connections, each of which wakes it to count
    // them again; between those and turns it rests.
    void EntrypointMessage(cKVNetMessage& message) override;
    void ConnectionTerminated(UWORD connectionId, bool lostComms) override;
    void ActionTick() override;

private:
    UWORD mLastWatchers = 0;
};

// A delta controller driver whose object reports whether it is watched.
class cContinuousControllerWithDeltaAndInformWatchDriver : public cContinuousControllerWithDeltaDriver
{
public:
    cContinuousControllerWithDeltaAndInformWatchDriver(const char* name, UWORD minimum, UWORD maximum,
                                                       bool nullAtMinimum);
    ~cContinuousControllerWithDeltaAndInformWatchDriver() override;
};

// A touch-screen rotary: a delta rotary whose object reports whether it is watched.
class cRotaryWithDeltaAndInformWatchDriver : public cContinuousControllerWithDeltaAndInformWatchDriver
{
public:
    cRotaryWithDeltaAndInformWatchDriver(const char* name, UWORD minimum, UWORD maximum, cRotaryUSBDriver& rotaries,
                                         UBYTE encoder, bool enabled);
    ~cRotaryWithDeltaAndInformWatchDriver() override;

    UBYTE ReadControllerTouched() override { return 0; }
    SWORD ReadControllerDelta() override { return mDelta.ReadDelta(); }
    void WriteControllerDelta(SWORD) override {}
    UWORD ReadControllerValue() override { return mDelta.ReadValue(*this); }
    void WriteControllerValue(UWORD value) override { mDelta.GetRotary().Write(value, *this); }
    void WriteControllerRange(UWORD minimum, UWORD maximum, bool nullAtMinimum) override;
    // Its encoder tells it of every turn.
    bool ReportsNewValues() const override { return true; }

    void SetEnabled(bool enabled) { mDelta.GetRotary().SetEnabled(enabled); }
    const cRotaryValue& GetRotary() const { return mDelta.GetRotary(); }

private:
    cRotaryDeltaValue mDelta;
};

// A rotary shared by several functions (children "<name> - Child 01" …), the selected one taking
// the detents.
class cQRVMultiContinuousControllerDriver : public cMultiContinuousControllerDriverBase
{
public:
    cQRVMultiContinuousControllerDriver(const char* name, UBYTE functions, const char* selectorName,
                                        cRotaryUSBDriver& rotaries, UBYTE encoder);
    ~cQRVMultiContinuousControllerDriver() override;

    SBYTE GetRotaryDelta() override;
    bool ReportsRotaryDetents() const override { return true; }
    // Sets a function's range and starts its value at the range's minimum, so that the first
    // detents move it from there.
    void SetFunctionRange(UBYTE function, UWORD minimum, UWORD maximum, bool nullAtMinimum);
    // Ignored for a function out of range (functions count from 0).
    void SetNumberOfLEDBarLEDs(UBYTE function, UBYTE count);

private:
    cRotaryUSBDriver& mRotaries;
    UBYTE mEncoder;
};
