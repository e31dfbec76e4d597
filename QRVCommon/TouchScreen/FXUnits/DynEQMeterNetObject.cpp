#include "QRVCommon/TouchScreen/FXUnits/DynEQMeterNetObject.h"

#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/TouchScreen/FXUnits/DynEQWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

cDynEQMeterNetObject::cDynEQMeterNetObject(const char* name, UBYTE meterCount, cDynEQWidget* widget)
    : cNetObject(name, 0, false, false)
    , mMeterCount(meterCount)
    , mWidget(widget)
{
    for (auto& value : mValues)
        value.store(0);
}

cDynEQMeterNetObject::~cDynEQMeterNetObject()
{
    // Off the registry and every inform list before the members go.
    Unregister();
}

void cDynEQMeterNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if ((message.mMethod & ~UWORD(3)) != kFirstMeterMethod) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    MeterValue(message, UBYTE(message.mMethod & 0xFF));
}

void cDynEQMeterNetObject::MeterValue(cKVNetMessage& message, UBYTE index)
{
    // A meter without its value is not one: it neither stores nor counts toward a round.
    if (index >= 4 || !message.IsInPayload(0, 2))
        return;
    const SWORD value = SWORD(message.GetDataBufferSWORD(0) + kMeterOffset);
    if (value != mValues[index].load()) {
        mValues[index].store(value);
        mChanged = true;
    }
    if (++mMessageCounter < mMeterCount)
        return;
    mMessageCounter = 0;
    const UBYTE countdown = mSuppressionCountdown.load();
    if (countdown != 0) {
        mSuppressionCountdown.store(UBYTE(countdown - 1));
        return;
    }
    if (mChanged) {
        mChanged = false;
        if (mWidget)
            cDrawingUtility::Update(mWidget);
    }
}

SWORD cDynEQMeterNetObject::GetMeterValue(UBYTE index) const
{
    if (mSuppressionCountdown.load() != 0 || index >= 4)
        return 0;
    return mValues[index].load();
}
