#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"

#include <QString>

// The display texts of expander link locations, devices, unit models and I/O cards. Unknown
// values are traced and read "Unknown" (or "Card not recognised").
class QSnakeUtils
{
public:
    static QString GetLinxUnitTypeString(eQSnakeUnitType type);
    static QString GetQSnakeLocationString(eQSnakeLocation location);
    static QString GetQSnakeDeviceString(eQSnakeLocation location, eQSnakeDevice device);
    // The location's text and the device's.
    static QString GetQSnakePortDescription(eQSnakeLocation location, eQSnakeDevice device);
    static QString GetQSnakeCardDescription(UBYTE cardType);
    // 0 to 4 for the I/O port locations; another location is traced and gives 0.
    static UBYTE GetIOPortNumberForQSnakeLocation(eQSnakeLocation location);
};
