#include "QRVCommon/TouchScreen/FXUnits/DynEQMeterNetObject.h"

#include "QRVCommon/TouchScreen/FXUnits/DynEQWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

cDynEQMeterNetObject::cDynEQMeterNetObject(const char* name, UBYTE meterCount, cDynEQWidget* widget)
    : cGraphBandMeterNetObject(name, meterCount, kStartupRounds)
    , mWidget(widget)
{
}

cDynEQMeterNetObject::~cDynEQMeterNetObject()
{
    // Off the registry and every inform list before the widget's pointer goes.
    Unregister();
}

void cDynEQMeterNetObject::RequestRepaint()
{
    if (mWidget)
        cDrawingUtility::Update(mWidget);
}

SWORD cDynEQMeterNetObject::GetMeterValue(UBYTE index) const
{
    if (IsStartingUp())
        return 0;
    return StoredValue(index);
}
