#include "QRVCommon/TouchScreen/FXUnits/MultiBCompMeterNetObject.h"

#include "QRVCommon/TouchScreen/FXUnits/MultiBCompOverallGainCurveWidget.h"

#include <cmath>

cMultiBCompMeterNetObject::cMultiBCompMeterNetObject(const char* name, UBYTE messagesPerCycle,
                                                     cMultiBCompOverallGainCurveWidget* view)
    : cGraphBandMeterNetObject(name, messagesPerCycle, kStartupRounds, kMaxBands)
    , mView(view)
{
}

cMultiBCompMeterNetObject::~cMultiBCompMeterNetObject()
{
    // Off the registry and every inform list before the view's pointer goes.
    Unregister();
}

void cMultiBCompMeterNetObject::RequestRepaint()
{
    if (mView)
        mView->RepaintMeters();
}

double cMultiBCompMeterNetObject::GetMeterGain(UBYTE band) const
{
    if (IsStartingUp() || band >= kMaxBands)
        return 1.0;
    return std::pow(10.0, StoredValue(band) / 5120.0);
}
