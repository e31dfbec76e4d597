#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/RoleProfile.h"

#include <array>
#include <memory>
#include <string>

class cNonVolatileStorageManager;
class cSurfaceSceneSafeManager;

// Told when the surface's role or the profile of its role changes.
class cSurfaceRoleListener
{
public:
    virtual ~cSurfaceRoleListener() = default;
    virtual void RoleChanged(UBYTE role) = 0;
    virtual void CurrentRoleProfileChanged() = 0;
};

// "Surface Role Manager": the role the surface's user works in (0x1000, kept in storage), that
// role's profile mirrored from the rack's "Role Manager" (0x1001) through a link that moves with
// the role, and one surface scene safe manager per role 1 to 5 whose safes a recall made in that
// role adds to the global ones. Role 0, or no role, is unrestricted.
class cSurfaceRoleManager : public cNetObject
{
public:
    static constexpr const char* kObjectName = "Surface Role Manager";
    static constexpr const char* kRackRoleManager = "Role Manager";
    static constexpr UBYTE kNumberOfRoles = 5;
    static constexpr UWORD kRoleParameter = PARAMETER_BASE;
    static constexpr UWORD kProfileParameter = PARAMETER_BASE + 1;
    static constexpr UWORD kStartSentinel = 0x2C71;
    static constexpr UWORD kEndSentinel = 0x71C2;
    static constexpr UBYTE kRecordVersion = 1;

    // The listener may be null.
    cSurfaceRoleManager(cNonVolatileStorageManager& storage, cSurfaceRoleListener* listener = nullptr);
    ~cSurfaceRoleManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Links the current role's profile from the rack's role manager, once the rack is known.
    void Init(const char* rackPrefix);
    // A role outside 0 to 5 is refused with a trace; the same role again does nothing.
    void SetCurrentRoleID(UBYTE role);
    // A show restore leaves the surface without a role.
    void ForceNoRole();
    void SendRoleIDMessage();

    UBYTE GetCurrentRoleID() const { return *mStoredRole; }
    const cRoleProfile& GetCurrentRoleProfile() const { return mCurrentProfile; }
    // Numbers from 500 on are no user scenes and are never restricted.
    bool IsSceneAllowed(UWORD scene) const;
    // Role 1 to 5; null for any other.
    cSurfaceSceneSafeManager* GetRoleSceneSafeManager(UBYTE role) const;

private:
    // The link from the rack role manager's profile parameter of that role to this profile.
    void CreateLink(UBYTE role) { ChangeLink(role, false); }
    void ChangeLink(UBYTE role, bool remove);
    void BreakLink(UBYTE role) { ChangeLink(role, true); }
    void InformRole();
    void SetStatus(const cKVNetMessage& message);
    // False when the record is refused.
    bool ReceiveProfile(const cKVNetMessage& message);

    cSurfaceRoleListener* mListener;
    UWORD* mStartSentinel = nullptr;
    UBYTE* mStoredRole = nullptr;
    UWORD* mEndSentinel = nullptr;
    UBYTE mUnstoredRole = 0;
    cRoleProfile mCurrentProfile;
    bool mLinked = false;
    std::string mRackPath;
    std::array<std::unique_ptr<cSurfaceSceneSafeManager>, kNumberOfRoles> mSafeManagers;
};
