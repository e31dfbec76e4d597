#pragma once

#include "KVNet/Core/NetObject.h"

#include <array>
#include <memory>

class cNonVolatileStorageManager;
class cSurfaceSceneSafeManager;

// "Surface Role Manager": the role the surface's user works in, that role's range of scenes,
// and one surface scene safe manager per role 1 to 5 whose safes a recall made in that role adds
// to the global ones. Role 0, or no role, is unrestricted.
class cSurfaceRoleManager : public cNetObject
{
public:
    static constexpr UBYTE kNumberOfRoles = 5;
    static constexpr UWORD kLastScene = 499;

    // The first two words of a role profile: the first and the last scene the role may recall.
    struct sRoleProfile
    {
        UWORD mFirstScene = 0;
        UWORD mLastScene = kLastScene;
    };

    explicit cSurfaceRoleManager(cNonVolatileStorageManager& storage);
    ~cSurfaceRoleManager() override;

    UBYTE GetCurrentRoleID() const { return mCurrentRole; }
    const sRoleProfile& GetCurrentRoleProfile() const { return mCurrentProfile; }
    // The user logged in or changed role.
    void SetCurrentRole(UBYTE role, const sRoleProfile& profile);
    // Numbers from 500 on are no user scenes and are never restricted.
    bool IsSceneAllowed(UWORD scene) const;
    // Role 1 to 5; null for any other.
    cSurfaceSceneSafeManager* GetRoleSceneSafeManager(UBYTE role) const;

private:
    UBYTE mCurrentRole = 0;
    sRoleProfile mCurrentProfile;
    std::array<std::unique_ptr<cSurfaceSceneSafeManager>, kNumberOfRoles> mSafeManagers;
};
