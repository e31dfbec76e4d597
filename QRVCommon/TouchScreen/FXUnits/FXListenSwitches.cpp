#include "QRVCommon/TouchScreen/FXUnits/FXListenSwitches.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXListenSwitchWidgetDriver.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"

#include <QByteArray>

cFXListenSwitches::~cFXListenSwitches()
{
    Clear();
}

cFXListenSwitchWidgetDriver* cFXListenSwitches::Add(cFXControlUnitBase* panel, cSwitchControl* control, UBYTE point)
{
    if (panel == nullptr || control == nullptr || panel->GetFXUnit() == nullptr) {
        DebugErrTrace(TRACE_HERE, "No listen switch to drive for point %u", unsigned(point));
        return nullptr;
    }
    const QByteArray name =
        cFXPanelBuilding::UnitObjectName(panel, ("Listen Switch " + QByteArray::number(point)).constData());
    cMessagesPollLocker lock;
    auto* driver = new cFXListenSwitchWidgetDriver(name.constData(), control, eMonitorSourcePoint(point),
                                                   panel->GetFXUnit()->GetFXUnitNumber());
    mDrivers.push_back(driver);
    return driver;
}

void cFXListenSwitches::Clear()
{
    cMessagesPollLocker lock;
    for (cFXListenSwitchWidgetDriver* driver : mDrivers)
        delete driver;
    mDrivers.clear();
}
