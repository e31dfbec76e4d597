#include "Surface/Core/Surface.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/QRVSceneStorageManager.h"
#include "QRVCommon/SceneManager.h"
#include "Surface/Core/PreferencesManager.h"
#include "Surface/Core/QRVSurfaceSceneManager.h"
#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"
#include "Surface/Core/SceneSelect/SceneSelectNetObject.h"
#include "Surface/Core/SceneSelect/ScreenStateEcho.h"
#include "Surface/Core/SurfaceRoleManager.h"
#include "Surface/Core/SurfaceSceneSafeManager.h"
#include "Surface/Core/SurfaceUserIdentification.h"

#include <cstdio>
#include <string>

namespace {

const char* const kSurfaceSceneManagerName = "Surface Scene Manager";

} // namespace

cSurface::cSurface(const sSurfaceSettings& settings)
{
    mStorage = std::make_unique<cNonVolatileStorageManager>(settings.mSRAMFilePath, kStorageSize, false, true);
    mSceneStorage = std::make_unique<cQRVSceneStorageManager>(cQRVSceneStorageManager::SCENE_STORAGE_SURFACE);
    mSceneManager = std::make_unique<cQRVSurfaceSceneManager>(kSurfaceSceneManagerName, *mSceneStorage, *this);
    mSceneImportStorage =
        std::make_unique<cQRVSceneStorageManager>(cQRVSceneStorageManager::SCENE_STORAGE_SCENE_IMPORT);
    mSceneSafeManager = std::make_unique<cSurfaceSceneSafeManager>("Surface Scene Safe Manager", *mStorage);
    mRoleManager = std::make_unique<cSurfaceRoleManager>(*mStorage);
    mScreenStateEcho = std::make_unique<cScreenStateEcho>();
}

cSurface::~cSurface()
{
    mSceneFrontEnd.reset();
    mSceneSelect.reset();
    mUserIdentification.reset();
    mPreferencesManager.reset();
    mScreenStateEcho.reset();
    mRoleManager.reset();
    mSceneSafeManager.reset();
    mSceneImportStorage.reset();
    mSceneManager.reset();
    mSceneStorage.reset();
    mStorage.reset();
}

void cSurface::InitialEnquiryComplete(const char* rackPrefix)
{
    if (mSceneFrontEnd != nullptr)
        return;
    mPreferencesManager = std::make_unique<cPreferencesManager>();
    const std::string profileSource =
        std::string(rackPrefix != nullptr ? rackPrefix : "") + "User Profile Manager";
    mUserIdentification = std::make_unique<cSurfaceUserIdentification>(this, mStorage.get(), profileSource.c_str());
    mUserIdentification->Init();
    mSceneSelect = std::make_unique<cSceneSelectNetObject>();
    mSceneFrontEnd =
        std::make_unique<cSceneManagerIntermediate>(*mStorage, rackPrefix != nullptr ? rackPrefix : "", *this);
    if (mRoleManager->GetCurrentRoleID() != 0) {
        mSceneFrontEnd->RoleChanged(mRoleManager->GetCurrentRoleID());
        mSceneFrontEnd->RoleProfileChanged();
    }
}

void cSurface::SetCurrentRole(UBYTE role, const cSurfaceRoleManager::sRoleProfile& profile)
{
    const UBYTE before = mRoleManager->GetCurrentRoleID();
    mRoleManager->SetCurrentRole(role, profile);
    if (mSceneFrontEnd == nullptr)
        return;
    if (mRoleManager->GetCurrentRoleID() != before)
        mSceneFrontEnd->RoleChanged(mRoleManager->GetCurrentRoleID());
    mSceneFrontEnd->RoleProfileChanged();
}

bool cSurface::GetCurrentUserPermission(UBYTE permission) const
{
    return mUserIdentification != nullptr &&
           mUserIdentification->GetCurrentUserPermission(eUserPermissions(permission));
}

void cSurface::GetCurrentRoleRange(UWORD& first, UWORD& last) const
{
    const cSurfaceRoleManager::sRoleProfile& profile = mRoleManager->GetCurrentRoleProfile();
    first = profile.mFirstScene;
    last = profile.mLastScene;
}

void cSurface::ControlBlocked()
{
    if (mPreferencesManager != nullptr)
        mPreferencesManager->ControlBlocked();
}

void cSurface::PermissionBlocked()
{
    if (mUserIdentification != nullptr)
        mUserIdentification->PermissionBlocked();
}

void cSurface::CreateStageBoxAssignments(const char* rackPrefix)
{
    char rackSceneManager[128];
    std::snprintf(rackSceneManager, sizeof(rackSceneManager), "%sStageBox Scene Manager",
                  rackPrefix != nullptr ? rackPrefix : "");
    for (UBYTE role = 0; role < cSceneManager::kNumberOfRoles; ++role) {
        CreateAssignmentsUtility(rackSceneManager, UWORD(cSceneManager::kSceneRecallParameter + role),
                                 kSurfaceSceneManagerName, UWORD(cSceneManager::kSceneRecallParameter + role), true,
                                 0, 0);
        CreateAssignmentsUtility(rackSceneManager, UWORD(cSceneManager::kEmbeddedSceneRecallParameter + role),
                                 kSurfaceSceneManagerName, UWORD(cSceneManager::kEmbeddedSceneRecallParameter + role),
                                 false, 0, 0);
    }
}

void cSurface::SetRecallFiltersAndRoleID(const cSurfaceSceneSafesOrRecallFilter& filter, UBYTE role)
{
    mEffectiveRecallFilter = mSceneSafeManager->GetSceneSafes();
    mEffectiveRecallFilter.Or(filter);
    if (const cSurfaceSceneSafeManager* roleSafes = mRoleManager->GetRoleSceneSafeManager(role))
        mEffectiveRecallFilter.Or(roleSafes->GetSceneSafes());
    mRecallRoleID = role;
}

void cSurface::SetUpdateFilters(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    mUpdateFilters = filter;
}

void cSurface::SetScenePreviewMode(bool on)
{
    mHardwareOffline = on;
}

const char* cSurface::GetOptionCardSceneObjectName(UBYTE slot) const
{
    if (slot >= kNumberOfOptionCardSlots || mOptionCardSceneObjectNames[slot].empty())
        return nullptr;
    return mOptionCardSceneObjectNames[slot].c_str();
}

void cSurface::SetOptionCardSceneObjectName(UBYTE slot, const std::string& name)
{
    if (slot >= kNumberOfOptionCardSlots) {
        DebugErrTrace(TRACE_HERE, "Invalid option card slot %d", int(slot));
        return;
    }
    mOptionCardSceneObjectNames[slot] = name;
}

UBYTE cSurface::GetCurrentRoleID() const
{
    return mRoleManager->GetCurrentRoleID();
}
