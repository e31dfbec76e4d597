#include "TouchScreen/Core/Clients/ShellObjectPaths.h"

#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"

std::string SurfaceObjectPath(const char* objectName)
{
    return std::string(SurfaceUnitPrefix()) + objectName;
}

std::string RackObjectPath(const char* objectName)
{
    return std::string(StageBoxUnitPrefix()) + objectName;
}
