#include "QRVCommon/TouchScreen/Dynamics/DynamicsMeterNetObjects.h"

#include "QRVCommon/TouchScreen/Dynamics/DynamicsDynEQWidget.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsMultiBCompOverallGainCurveWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <cmath>

// The offset between a received dynamic EQ gain and the value the graph reads (18 dB).
static constexpr int kDynEQMeterOffset = 4608;

cDynamicsBandMeterNetObject::cDynamicsBandMeterNetObject(const char* name) : cGraphBandMeterNetObject(name, kBands, 0)
{
}

cDynamicsBandMeterNetObject::~cDynamicsBandMeterNetObject() = default;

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
