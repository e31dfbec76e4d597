#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"

#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"

namespace {
constexpr UBYTE kFirstSurfacePort = 3;
} // namespace

const char* StageBoxUnitPrefix()
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? rack->GetUnitPrefix() : "";
}

const char* SurfaceUnitPrefix()
{
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface != nullptr ? surface->GetUnitPrefix() : "";
}

const char* UnitPrefixForIOPort(UBYTE port)
{
    return port < kFirstSurfacePort ? StageBoxUnitPrefix() : SurfaceUnitPrefix();
}
