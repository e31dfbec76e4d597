#include "Surface/Core/SurfaceRoleManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/SceneNumbers.h"
#include "Surface/Core/SurfaceSceneSafeManager.h"

#include <cstdio>

cSurfaceRoleManager::cSurfaceRoleManager(cNonVolatileStorageManager& storage)
    : cNetObject("Surface Role Manager", 0, false, false)
{
    for (UBYTE role = 1; role <= kNumberOfRoles; ++role) {
        char name[48];
        std::snprintf(name, sizeof(name), "Surface Role Scene Safe Manager %d", int(role));
        mSafeManagers[role - 1] = std::make_unique<cSurfaceSceneSafeManager>(name, storage);
    }
}

cSurfaceRoleManager::~cSurfaceRoleManager()
{
    for (auto manager = mSafeManagers.rbegin(); manager != mSafeManagers.rend(); ++manager)
        manager->reset();
    Unregister();
}

void cSurfaceRoleManager::SetCurrentRole(UBYTE role, const sRoleProfile& profile)
{
    if (role > kNumberOfRoles) {
        DebugErrTrace(TRACE_HERE, "Invalid Role %d", int(role));
        return;
    }
    mCurrentRole = role;
    mCurrentProfile = profile;
}

bool cSurfaceRoleManager::IsSceneAllowed(UWORD scene) const
{
    if (!IsUserScene(scene))
        return true;
    return scene >= mCurrentProfile.mFirstScene && scene <= mCurrentProfile.mLastScene;
}

cSurfaceSceneSafeManager* cSurfaceRoleManager::GetRoleSceneSafeManager(UBYTE role) const
{
    return role >= 1 && role <= kNumberOfRoles ? mSafeManagers[role - 1].get() : nullptr;
}
