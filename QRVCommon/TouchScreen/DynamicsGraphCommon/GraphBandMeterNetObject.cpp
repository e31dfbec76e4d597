#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphBandMeterNetObject.h"

#include "KVNet/Core/KVNetMessage.h"

cGraphBandMeterNetObject::cGraphBandMeterNetObject(const char* name, UBYTE messagesPerRound, UBYTE startupRounds,
                                                   UBYTE routedBands)
    : cNetObject(name, 0, false, false)
    , mMessagesPerRound(messagesPerRound)
    , mRoutedBands(routedBands < kMaxBands ? routedBands : kMaxBands)
    , mStartupCountdown(startupRounds)
{
    for (std::atomic<SWORD>& value : mBandValues)
        value.store(0);
}

cGraphBandMeterNetObject::~cGraphBandMeterNetObject()
{
    // Off the registry and every inform list before the members go.
    Unregister();
}

void cGraphBandMeterNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod >= kFirstBandMethod && message.mMethod < kFirstBandMethod + mRoutedBands) {
        MeterValue(message, UBYTE(message.mMethod - kFirstBandMethod));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cGraphBandMeterNetObject::MeterValue(cKVNetMessage& message, UBYTE band)
{
    if (band >= kMaxBands || !message.IsInPayload(0, 2))
        return;
    const SWORD value = Adjust(message.GetDataBufferSWORD(0));
    if (mBandValues[band].load() != value) {
        mBandValues[band].store(value);
        mValuesChanged = true;
    }
    if (++mMessageCount < mMessagesPerRound)
        return;
    mMessageCount = 0;
    const UBYTE countdown = mStartupCountdown.load();
    if (countdown != 0) {
        mStartupCountdown.store(UBYTE(countdown - 1));
        return;
    }
    if (mValuesChanged) {
        mValuesChanged = false;
        RequestRepaint();
    }
}

SWORD cGraphBandMeterNetObject::StoredValue(UBYTE band) const
{
    return band < kMaxBands ? mBandValues[band].load() : SWORD(0);
}
