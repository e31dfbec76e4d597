#include "QRVCommon/TouchScreen/Dynamics/DynamicsMeterNetObjects.h"

#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsDynEQWidget.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompOverallGainCurveWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <cmath>

// The offset between a received dynamic EQ gain and the value the graph reads (18 dB).
static constexpr int kDynEQMeterOffset = 4608;

cDynamicsBandMeterNetObject::cDynamicsBandMeterNetObject(const char* name) : cNetObject(name, 0, false, false)
{
    for (std::atomic<SWORD>& value : mBandValues)
        value.store(0, std::memory_order_relaxed);
}

cDynamicsBandMeterNetObject::~cDynamicsBandMeterNetObject()
{
    Unregister();
}

void cDynamicsBandMeterNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod >= kFirstBandMethod && message.mMethod < kFirstBandMethod + kBands) {
        MeterValue(message, UBYTE(message.mMethod - kFirstBandMethod));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cDynamicsBandMeterNetObject::MeterValue(cKVNetMessage& message, UBYTE band)
{
    if (band >= kBands || !message.IsInPayload(0, 2))
        return;
    const SWORD value = Adjust(message.GetDataBufferSWORD(0));
    if (mBandValues[band].load(std::memory_order_relaxed) != value) {
        mBandValues[band].store(value, std::memory_order_relaxed);
        mValuesChanged = true;
    }
    if (++mMessageCount < kBands)
        return;
    mMessageCount = 0;
    if (mValuesChanged) {
        mValuesChanged = false;
        RequestRepaint();
    }
}

SWORD cDynamicsBandMeterNetObject::StoredValue(UBYTE band) const
{
    return band < kBands ? mBandValues[band].load(std::memory_order_relaxed) : SWORD(0);
}

cDynamicsDynEQMeterNetObject::cDynamicsDynEQMeterNetObject(const char* name, cDynamicsDynEQWidget* graph)
    : cDynamicsBandMeterNetObject(name), mRepaintWidget(graph)
{
}

// Each object leaves the registry before its own part goes, so no message reaches a half-gone
// object.
cDynamicsDynEQMeterNetObject::~cDynamicsDynEQMeterNetObject()
{
    Unregister();
}

SWORD cDynamicsDynEQMeterNetObject::GetMeterValue(UBYTE band) const
{
    return StoredValue(band);
}

SWORD cDynamicsDynEQMeterNetObject::Adjust(SWORD received) const
{
    return SWORD(UWORD(int(received) + kDynEQMeterOffset));
}

void cDynamicsDynEQMeterNetObject::RequestRepaint()
{
    if (mRepaintWidget)
        cDrawingUtility::Update(mRepaintWidget);
}

cDynamicsMultiBCompMeterNetObject::cDynamicsMultiBCompMeterNetObject(const char* name,
                                                                     cDynamicsMultiBCompOverallGainCurveWidget* widget)
    : cDynamicsBandMeterNetObject(name), mRepaintWidget(widget)
{
}

cDynamicsMultiBCompMeterNetObject::~cDynamicsMultiBCompMeterNetObject()
{
    Unregister();
}

SWORD cDynamicsMultiBCompMeterNetObject::GetMeterValue(UBYTE band) const
{
    return StoredValue(band);
}

double cDynamicsMultiBCompMeterNetObject::GetMeterGain(UBYTE band, bool metering) const
{
    if (!metering)
        return 1.0;
    return std::pow(10.0, double(StoredValue(band)) / 5120.0);
}

void cDynamicsMultiBCompMeterNetObject::RequestRepaint()
{
    if (mRepaintWidget)
        mRepaintWidget->RepaintMeters();
}
