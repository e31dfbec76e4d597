#include "IPController/Sim/SimCommon/IPCtlrSimObjectName.h"

#include <cstdio>
#include <string>

sScreenObjectName SimObjectName(const cControlData& controlData, const char* namePrefix, const char* format,
                                int number)
{
    char objectName[sScreenObjectName::kSize];
    // The formats are the constants above, each with at most one number.
    std::snprintf(objectName, sizeof(objectName), format, number);
    const std::string name = std::string(namePrefix != nullptr ? namePrefix : "") + objectName;
    return cControlData::ApplyPrefix(controlData.GetTouchScreenType(), name.c_str());
}
