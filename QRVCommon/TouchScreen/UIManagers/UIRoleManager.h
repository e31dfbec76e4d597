#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/RoleProfile.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <mutex>

// "UI Role Manager": the touch screen's mirror of the surface's current role and of the rack's
// five role profiles, each the range of scenes the role may recall. Every change, the UI's own
// too (posted to this object through the queue), is made on the syscall thread and passed on to
// the surface or the rack from there. Scene numbers are 0-based in the profiles and travel
// 1-based on the start and end scene parameters.
class cUIRoleManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "UI Role Manager";
    static constexpr const char* kSurfaceObjectName = "Surface Role Manager";
    static constexpr const char* kRackObjectName = "Role Manager";
    static constexpr UWORD kNumberOfParameters = 8;
    static constexpr UBYTE kNumberOfRoles = 5;
    static constexpr UWORD kNumberOfScenes = 500;
    static constexpr UWORD P_CURRENT_ROLE = 0x1000;
    static constexpr UWORD P_START_SCENE = 0x1001;
    static constexpr UWORD P_END_SCENE = 0x1002;
    static constexpr UWORD P_FIRST_PROFILE = 0x1003;

    // The prefixes are the rack's and the surface's host names ("" for the units of this
    // process).
    explicit cUIRoleManager(const QString& rackPrefix = QString(), const QString& surfacePrefix = QString());
    ~cUIRoleManager() override;

    UBYTE GetCurrentRoleID() const { return mCurrentRole; }
    // A role above 4 is traced and answers role 0's.
    cRoleProfile GetRoleProfile(UBYTE role) const;
    cRoleProfile GetCurrentRoleProfile() const { return GetRoleProfile(mCurrentRole); }
    UWORD GetRoleAllowedScenesStartNumber(UBYTE role) const { return GetRoleProfile(role).GetStartScene(); }
    UWORD GetRoleAllowedScenesEndNumber(UBYTE role) const { return GetRoleProfile(role).GetEndScene(); }
    UWORD GetCurrentRoleAllowedScenesStartNumber() const { return GetCurrentRoleProfile().GetStartScene(); }
    UWORD GetCurrentRoleAllowedScenesEndNumber() const { return GetCurrentRoleProfile().GetEndScene(); }
    // Every scene from 500 up is allowed; below, those inside the current role's range.
    bool IsSceneAllowed(UWORD scene) const;

    // Posted to this object, handled like a change from the network; a role above 4 is traced
    // and nothing is posted.
    void PostCurrentRoleID(UBYTE role);
    void PostRoleProfile(UBYTE role, const cRoleProfile& profile);
    // To the linked objects at once, 1-based.
    void SendStartSceneMessage(UWORD scene);
    void SendEndSceneMessage(UWORD scene);
    void SendRoleProfileMessage(UBYTE role);

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // A 0-based scene as it travels: s + 1, or 500 for 500 and above.
    static UWORD SceneToWire(UWORD scene) { return scene < kNumberOfScenes ? UWORD(scene + 1) : kNumberOfScenes; }

Q_SIGNALS:
    void CurrentRoleIDChanged(UBYTE Role);
    void RoleProfileChanged(UBYTE Role);

private:
    static bool IsValidRole(UBYTE role) { return role < kNumberOfRoles; }
    void CreateAssignments();
    // Each answers whether the message may be passed on: a message that cannot be read is
    // refused whole.
    bool NewCurrentRole(const cKVNetMessage& message);
    bool NewSceneOfCurrentRole(const cKVNetMessage& message, bool start);
    bool NewRoleProfile(const cKVNetMessage& message, UBYTE role);
    void SendSceneMessage(UWORD parameter, UWORD scene);
    void PostToSelf();

    QByteArray mRackPrefix;
    QByteArray mSurfacePrefix;
    std::atomic<UBYTE> mCurrentRole{0};
    mutable std::mutex mProfilesMutex;
    std::array<cRoleProfile, kNumberOfRoles> mProfiles;
};
