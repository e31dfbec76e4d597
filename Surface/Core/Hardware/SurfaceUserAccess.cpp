#include "Surface/Core/Hardware/SurfaceUserAccess.h"

#include "KVNet/Core/AtomicPointer.h"

namespace {

cAtomicPointer<cSurfaceUserAccess> gSurfaceUserAccess;

} // namespace

cSurfaceUserAccess* cSurfaceUserAccess::Instance()
{
    return gSurfaceUserAccess.Load();
}

void cSurfaceUserAccess::SetInstance(cSurfaceUserAccess* access)
{
    gSurfaceUserAccess.Store(access);
}

bool cSurfaceUserAccess::HasPermission(UBYTE permission)
{
    const cSurfaceUserAccess* access = Instance();
    return access != nullptr && access->GetCurrentUserPermission(permission);
}

void cSurfaceUserAccess::Refused()
{
    if (cSurfaceUserAccess* access = Instance())
        access->PermissionBlocked();
}
