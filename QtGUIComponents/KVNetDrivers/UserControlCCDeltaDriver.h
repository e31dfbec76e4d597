#pragma once

#include "KVNet/Core/ContinuousControllerWithDelta.h"
#include "QtGUIComponents/Widgets/ControlChangeListener.h"

class cUserControl;

// A linear user-control driver that a hardware rotary can also turn: each relative move arriving
// on the delta parameter (0x1004) moves the control by a share of its range. On a short range
// several rotary units make one step; on a long one, the faster the turn (the larger one delta),
// the larger the share of the range one unit moves. The value never leaves the range, and a move
// always changes it by at least one.
//
// Like the absolute driver, it is told of its control's changes, so its object rests between
// them; a control another driver already listens to is polled instead.
//
// Threads: everything but construction runs on the syscall thread under the messages-poll lock.
class cUserControlCCDeltaDriver : public cContinuousControllerWithDeltaDriver, private cControlChangeListener
{
public:
    // Ranges whose span is below this are moved by the small-range rule.
    static constexpr UWORD kSmallRangeLimit = 136;
    // The most units one step of a small range may need.
    static constexpr UBYTE kLargestDivisor = 10;

    // With createObject the base makes the controller object; the delayed form makes its own.
    cUserControlCCDeltaDriver(cUserControl* control, const char* name, UWORD lower, UWORD upper, bool levelType,
                              bool createObject);
    ~cUserControlCCDeltaDriver() override;

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerDelta(SWORD delta) override;
    bool ReportsNewValues() const override;

    void ApplyDeltaForSmallRange(UWORD span, SWORD delta);
    void ApplyDeltaForLargeRange(double span, SWORD delta);
    // Moves by steps in the delta's direction, at least one value, never past either end.
    void ApplyRawModifierInt(SWORD delta, ULONG steps);

    SWORD GetAccumulator() const { return mAccumulator; }
    cUserControl* GetControl() const { return mControl; }

protected:
    // The value as a position of the range: level-type 0 (off) means the lower end.
    UWORD ReadDecodedValue() { return DecodeLevelTypeValue(ReadControllerValue()); }

    SWORD mAccumulator = 0;
    cUserControl* mControl;

private:
    void ControlChanged() override { NewValueToRead(); }
};

// Sends the control's movement as relative moves rather than values: a drag across the whole
// travel sends 256 units. Relative moves it receives are ignored.
class cUserControlCCGenerateDeltaDriver : public cContinuousControllerWithDeltaDriver
{
public:
    cUserControlCCGenerateDeltaDriver(cUserControl* control, const char* name, UWORD lower, UWORD upper,
                                      bool levelType);
    ~cUserControlCCGenerateDeltaDriver() override;

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    SWORD ReadControllerDelta() override;
    void WriteControllerDelta(SWORD) override {}

private:
    SWORD mLastPosition = 0;
    cUserControl* mControl;
};
