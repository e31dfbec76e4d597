#include "QRVCommon/TouchScreen/FXUnits/MultiBCompMeterNetObject.h"

#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompOverallGainCurveWidget.h"

#include <cmath>

cMultiBCompMeterNetObject::cMultiBCompMeterNetObject(const char* name, UBYTE messagesPerCycle,
                                                     cMultiBCompOverallGainCurveWidget* view)
    : cNetObject(name, 0, false, false)
    , mMessagesPerCycle(messagesPerCycle)
    , mView(view)
{
    for (auto& value : mValues)
        value.store(0);
}

cMultiBCompMeterNetObject::~cMultiBCompMeterNetObject()
{
    // Off the registry and every inform list before the members go.
    Unregister();
}

void cMultiBCompMeterNetObject::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD band = message.mMethod & 0xFF;
    // The band count bounds the index as well: a three-band graph has no fourth meter.
    if ((message.mMethod & ~UWORD(3)) != kFirstMeterMethod || band >= mMessagesPerCycle) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    MeterValue(message, UBYTE(band));
}

void cMultiBCompMeterNetObject::MeterValue(cKVNetMessage& message, UBYTE band)
{
    // A meter without its value is not one: it neither stores nor counts toward a round.
    if (band >= 4 || !message.IsInPayload(0, 2))
        return;
    const SWORD value = message.GetDataBufferSWORD(0);
    if (value != mValues[band].load()) {
        mValues[band].store(value);
        mChanged = true;
    }
    if (++mMessageCounter < mMessagesPerCycle)
        return;
    mMessageCounter = 0;
    const UBYTE countdown = mStartupCountdown.load();
    if (countdown != 0) {
        mStartupCountdown.store(UBYTE(countdown - 1));
        return;
    }
    if (mChanged) {
        mChanged = false;
        if (mView)
            mView->RepaintMeters();
    }
}

double cMultiBCompMeterNetObject::GetMeterGain(UBYTE band) const
{
    if (mStartupCountdown.load() != 0 || band >= 4)
        return 1.0;
    return std::pow(10.0, mValues[band].load() / 5120.0);
}

SWORD cMultiBCompMeterNetObject::GetValue(UBYTE band) const
{
    return band < 4 ? mValues[band].load() : SWORD(0);
}
