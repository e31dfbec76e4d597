#include "Surface/Core/Hardware/RotaryDriver.h"

#include "Surface/Core/Hardware/RotaryUSBDriver.h"

#include <cmath>
#include <cstdio>

UWORD RotaryStep(UWORD span)
{
    const auto step = UWORD(std::trunc(double(span) * 3.0 / 256.0 + 0.5));
    return step < 1 ? UWORD(1) : (step > 256 ? UWORD(256) : step);
}

cRotaryValue::cRotaryValue(cRotaryUSBDriver& rotaries, UBYTE encoder, bool enabled)
    : mRotaries(rotaries)
    , mEncoder(encoder)
    , mEnabled(enabled)
{
}

cRotaryValue::~cRotaryValue()
{
    if (mWakes)
        mRotaries.RemoveEncoderReader(mEncoder, this);
}

void cRotaryValue::WakeOnDetents(cContinuousControllerDriver& driver)
{
    mWakes = true;
    mRotaries.AddEncoderReader(mEncoder, this, [&driver] {
        if (cNetObject* object = driver.GetAudioObject())
            object->WakeForTicksFromAnyThread();
    });
}

void cRotaryValue::ApplyDetents(int detents, const cContinuousControllerDriver& range)
{
    if (!mEnabled || detents == 0)
        return;
    mValue = range.ClampValue(int(mValue) + detents * int(mStep));
}

UWORD cRotaryValue::Travelling(const cContinuousControllerDriver& range) const
{
    return range.EncodeLevelTypeValue(mValue);
}

void cRotaryValue::Write(UWORD value, const cContinuousControllerDriver& range)
{
    mValue = range.ClampValue(range.DecodeLevelTypeValue(value));
    mReadBackPending = true;
}

void cRotaryValue::RangeChanged(const cContinuousControllerDriver& range)
{
    mStep = RotaryStep(range.GetSpan());
    mValue = range.ClampValue(mValue);
}

void cRotaryValue::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    mRotaries.ResetRotaryDelta(mEncoder);
}

bool cRotaryValue::TakeReadBack()
{
    const bool pending = mReadBackPending;
    mReadBackPending = false;
    return pending;
}

SBYTE cRotaryValue::TakeDetents()
{
    return mRotaries.GetRotaryDelta(mEncoder);
}

cRotaryDriver::cRotaryDriver(const char* name, UWORD minimum, UWORD maximum, cRotaryUSBDriver& rotaries, UBYTE encoder,
                             bool enabled, UBYTE)
    : cContinuousControllerDriver(name, minimum, maximum, false, true)
    , mRotary(rotaries, encoder, enabled)
{
    mRotary.RangeChanged(*this);
    mRotary.WakeOnDetents(*this);
}

cRotaryDriver::~cRotaryDriver()
{
    DestroyAudioObject();
}

UWORD cRotaryDriver::ReadControllerValue()
{
    if (!mRotary.TakeReadBack() && mRotary.IsEnabled())
        mRotary.ApplyDetents(mRotary.TakeDetents(), *this);
    return mRotary.Travelling(*this);
}

void cRotaryDriver::WriteControllerValue(UWORD value)
{
    mRotary.Write(value, *this);
}

void cRotaryDriver::WriteControllerRange(UWORD minimum, UWORD maximum, bool nullAtMinimum)
{
    cContinuousControllerDriver::WriteControllerRange(minimum, maximum, nullAtMinimum);
    mRotary.RangeChanged(*this);
}

SBYTE cRotaryDeltaValue::ReadDelta()
{
    mLastDelta = mRotary.TakeDetents();
    return mLastDelta;
}

UWORD cRotaryDeltaValue::ReadValue(const cContinuousControllerDriver& range)
{
    if (!mRotary.TakeReadBack())
        mRotary.ApplyDetents(mLastDelta, range);
    mLastDelta = 0;
    return mRotary.Travelling(range);
}

cRotaryWithDeltaDriver::cRotaryWithDeltaDriver(const char* name, UWORD minimum, UWORD maximum,
                                               cRotaryUSBDriver& rotaries, UBYTE encoder, bool enabled)
    : cContinuousControllerWithDeltaDriver(name, minimum, maximum, false, true)
    , mDelta(rotaries, encoder, enabled)
{
    mDelta.GetRotary().RangeChanged(*this);
    mDelta.GetRotary().WakeOnDetents(*this);
}

cRotaryWithDeltaDriver::~cRotaryWithDeltaDriver()
{
    DestroyAudioObject();
}

SWORD cRotaryWithDeltaDriver::ReadControllerDelta()
{
    return mDelta.ReadDelta();
}

UWORD cRotaryWithDeltaDriver::ReadControllerValue()
{
    return mDelta.ReadValue(*this);
}

void cRotaryWithDeltaDriver::WriteControllerValue(UWORD value)
{
    mDelta.GetRotary().Write(value, *this);
}

void cRotaryWithDeltaDriver::WriteControllerRange(UWORD minimum, UWORD maximum, bool nullAtMinimum)
{
    cContinuousControllerDriver::WriteControllerRange(minimum, maximum, nullAtMinimum);
    mDelta.GetRotary().RangeChanged(*this);
}

cContinuousControllerWithDeltaAndInformWatch::cContinuousControllerWithDeltaAndInformWatch(
    const char* name, cContinuousControllerWithDeltaDriver* driver)
    : cContinuousControllerWithDelta(name, driver, kNumberOfParameters)
{
}

cContinuousControllerWithDeltaAndInformWatch::~cContinuousControllerWithDeltaAndInformWatch()
{
    Unregister();
}

void cContinuousControllerWithDeltaAndInformWatch::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsOwnParameter(message.mMethod))
        WakeForTicks();
    cContinuousControllerWithDelta::EntrypointMessage(message);
}

void cContinuousControllerWithDeltaAndInformWatch::ConnectionTerminated(UWORD connectionId, bool lostComms)
{
    cContinuousControllerWithDelta::ConnectionTerminated(connectionId, lostComms);
    WakeForTicks();
}

void cContinuousControllerWithDeltaAndInformWatch::ActionTick()
{
    cContinuousControllerWithDelta::ActionTick();
    const UWORD watchers = UWORD(GetNumberOfInformListItems(kValueParameter) + GetNumberOfInformListItems(kDeltaParameter));
    if (watchers == mLastWatchers)
        return;
    mLastWatchers = watchers;
    InformLinks(kWatchedParameter, 1, watchers >= 2 ? 1 : watchers);
}

cContinuousControllerWithDeltaAndInformWatchDriver::cContinuousControllerWithDeltaAndInformWatchDriver(
    const char* name, UWORD minimum, UWORD maximum, bool nullAtMinimum)
    : cContinuousControllerWithDeltaDriver(name, minimum, maximum, nullAtMinimum, false)
{
    SetAudioObject(new cContinuousControllerWithDeltaAndInformWatch(name, this));
}

cContinuousControllerWithDeltaAndInformWatchDriver::~cContinuousControllerWithDeltaAndInformWatchDriver()
{
    DestroyAudioObject();
}

cRotaryWithDeltaAndInformWatchDriver::cRotaryWithDeltaAndInformWatchDriver(const char* name, UWORD minimum,
                                                                           UWORD maximum, cRotaryUSBDriver& rotaries,
                                                                           UBYTE encoder, bool enabled)
    : cContinuousControllerWithDeltaAndInformWatchDriver(name, minimum, maximum, false)
    , mDelta(rotaries, encoder, enabled)
{
    mDelta.GetRotary().RangeChanged(*this);
    mDelta.GetRotary().WakeOnDetents(*this);
}

cRotaryWithDeltaAndInformWatchDriver::~cRotaryWithDeltaAndInformWatchDriver()
{
    DestroyAudioObject();
}

void cRotaryWithDeltaAndInformWatchDriver::WriteControllerRange(UWORD minimum, UWORD maximum, bool nullAtMinimum)
{
    cContinuousControllerDriver::WriteControllerRange(minimum, maximum, nullAtMinimum);
    mDelta.GetRotary().RangeChanged(*this);
}

cQRVMultiContinuousControllerDriver::cQRVMultiContinuousControllerDriver(const char* name, UBYTE functions,
                                                                         const char* selectorName,
                                                                         cRotaryUSBDriver& rotaries, UBYTE encoder)
    : cMultiContinuousControllerDriverBase(name, functions, selectorName)
    , mRotaries(rotaries)
    , mEncoder(encoder)
{
    for (UBYTE function = 0; function < functions; ++function) {
        char child[96];
        std::snprintf(child, sizeof(child), "%s - Child %02d", name, function + 1);
        CreateChild(function, child);
        SetEnabled(function, true);
    }
    mRotaries.AddEncoderReader(mEncoder, this, [this] { WakeSelectedChild(); });
}

cQRVMultiContinuousControllerDriver::~cQRVMultiContinuousControllerDriver()
{
    mRotaries.RemoveEncoderReader(mEncoder, this);
    Unregister();
}

SBYTE cQRVMultiContinuousControllerDriver::GetRotaryDelta()
{
    return mRotaries.GetRotaryDelta(mEncoder);
}

void cQRVMultiContinuousControllerDriver::SetFunctionRange(UBYTE function, UWORD minimum, UWORD maximum,
                                                           bool nullAtMinimum)
{
    SetRange(function, minimum, maximum, nullAtMinimum);
    if (cMultiCCDriverChild* child = GetChild(function)) {
        child->WriteControllerValue(child->GetValue());
        // Takes the written value back at once, as the child's object would.
        child->ReadControllerValue();
    }
}

void cQRVMultiContinuousControllerDriver::SetNumberOfLEDBarLEDs(UBYTE function, UBYTE count)
{
    if (cMultiCCDriverChild* child = GetChild(function))
        child->SetNumberOfLEDBarLEDs(count);
}
