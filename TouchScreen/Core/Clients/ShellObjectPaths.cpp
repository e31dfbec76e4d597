#include "TouchScreen/Core/Clients/ShellObjectPaths.h"

#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"

std::string SurfaceObjectPath(const char* objectName)
{
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return std::string(surface != nullptr ? surface->GetUnitPrefix() : "") + objectName;
}

std::string RackObjectPath(const char* objectName)
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return std::string(rack != nullptr ? rack->GetUnitPrefix() : "") + objectName;
}
