#include "QtGUIComponents/KVNetDrivers/UserControlCCDeltaDriver.h"

#include "QtGUIComponents/KVNetDrivers/DeltaAcceleration.h"
#include "QtGUIComponents/KVNetDrivers/internal/UserControlPosition.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <algorithm>
#include <cstdlib>

cUserControlCCDeltaDriver::cUserControlCCDeltaDriver(cUserControl* control, const char* name, UWORD lower, UWORD upper,
                                                     bool levelType, bool createObject)
    : cContinuousControllerWithDeltaDriver(name, lower, upper, levelType, createObject)
    , mControl(control)
{
    if (control != nullptr && name != nullptr)
        control->setObjectName(QString::fromLocal8Bit(name));
    if (control != nullptr)
        control->mChangeListener.Take(this);
}

cUserControlCCDeltaDriver::~cUserControlCCDeltaDriver()
{
    if (mControl != nullptr)
        mControl->mChangeListener.Release(this);
    DestroyAudioObject();
}

bool cUserControlCCDeltaDriver::ReportsNewValues() const
{
    return mControl == nullptr || mControl->mChangeListener.IsHeldBy(this);
}

UBYTE cUserControlCCDeltaDriver::ReadControllerTouched()
{
    return UserControlTouched(mControl);
}

UWORD cUserControlCCDeltaDriver::ReadControllerValue()
{
    return UserControlValueOfPosition(*this, mControl);
}

void cUserControlCCDeltaDriver::WriteControllerValue(UWORD value)
{
    MoveUserControlToValue(*this, mControl, value);
}

void cUserControlCCDeltaDriver::WriteControllerDelta(SWORD delta)
{
    const UWORD span = GetSpan();
    if (span == 0)
        return;
    if (span < kSmallRangeLimit)
        ApplyDeltaForSmallRange(span, delta);
    else
        ApplyDeltaForLargeRange(span, delta);
}

void cUserControlCCDeltaDriver::ApplyDeltaForSmallRange(UWORD span, SWORD delta)
{
    if (span == 0)
        return;
    const int divisor = std::min(kSmallRangeLimit / span, int(kLargestDivisor));
    int accumulator = mAccumulator + delta;
    if (accumulator >= divisor) {
        ApplyRawModifierInt(delta, ULONG(accumulator / divisor));
        accumulator %= divisor;
    } else if (accumulator <= -divisor) {
        ApplyRawModifierInt(delta, ULONG(-accumulator / divisor));
        accumulator = -(-accumulator % divisor);
    }
    mAccumulator = SWORD(accumulator);
}

void cUserControlCCDeltaDriver::ApplyDeltaForLargeRange(double span, SWORD delta)
{
    const int units = std::abs(int(delta));
    if (units < 3) {
        ApplyRawModifierInt(delta, ULONG(units));
        return;
    }
    const double share = std::max(units / span, MinimumShareOfRangeForDelta(units));
    ApplyRawModifierInt(delta, ULONG(share * span + 0.5));
}

void cUserControlCCDeltaDriver::ApplyRawModifierInt(SWORD delta, ULONG steps)
{
    const long lower = GetMinimum();
    const long upper = GetMaximum();
    // Decoded: a level type's off word 0 taken as the current value would put every move below
    // the range, and the control would never leave its lower end.
    const long current = ReadDecodedValue();
    const long target = delta >= 0 ? std::min(current + long(steps), upper) : std::max(current - long(steps), lower);
    WriteControllerValue(UWORD(target));
    if (ReadDecodedValue() != current)
        return;
    // Too small a step to move the control: one value at least.
    if (delta >= 0 && current < upper)
        WriteControllerValue(UWORD(current + 1));
    else if (delta < 0 && current > lower)
        WriteControllerValue(UWORD(current - 1));
}

cUserControlCCGenerateDeltaDriver::cUserControlCCGenerateDeltaDriver(cUserControl* control, const char* name,
                                                                     UWORD lower, UWORD upper, bool levelType)
    : cContinuousControllerWithDeltaDriver(name, lower, upper, levelType, true)
    , mControl(control)
{
    if (control != nullptr && name != nullptr)
        control->setObjectName(QString::fromLocal8Bit(name));
}

cUserControlCCGenerateDeltaDriver::~cUserControlCCGenerateDeltaDriver()
{
    DestroyAudioObject();
}

UBYTE cUserControlCCGenerateDeltaDriver::ReadControllerTouched()
{
    return UserControlTouched(mControl);
}

UWORD cUserControlCCGenerateDeltaDriver::ReadControllerValue()
{
    return UserControlValueOfPosition(*this, mControl);
}

void cUserControlCCGenerateDeltaDriver::WriteControllerValue(UWORD value)
{
    MoveUserControlToValue(*this, mControl, value);
}

SWORD cUserControlCCGenerateDeltaDriver::ReadControllerDelta()
{
    const float position = mControl != nullptr ? mControl->CurrentPosition() : 0.0f;
    const SWORD now = SWORD(position * 256.0f + 0.5f);
    const SWORD delta = SWORD(now - mLastPosition);
    mLastPosition = now;
    return delta;
}
