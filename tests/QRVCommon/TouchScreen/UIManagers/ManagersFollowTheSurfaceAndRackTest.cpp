#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "tests/QRVCommon/TouchScreen/SceneClients/ManagerStandIn.h"
#include "tests/Surface/Core/RoleProfileRecord.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/SignalCounter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Who is logged in, the users' and roles' profiles, the current role and the preferences are the
// surface's and the rack's: the touch screen's mirrors take them from the objects they linked and
// from no other sender. A peer's current user would hand the screen that user's permissions.
namespace {

class ManagersFollowTheSurfaceAndRack : public ::testing::Test
{
protected:
    ManagersFollowTheSurfaceAndRack() { mSystem.DeliverAll(); }

    struct sFollowed
    {
        std::string mName;
        const QObject& mManager;
        const cNetObject& mObject;
        UWORD mMethod;
        cManagerStandIn& mSource;
        UWORD mSourceParameter;
        std::vector<UBYTE> mPayload;
        // What the manager holds that the change shows in, where it says nothing.
        std::function<std::string()> mHeld;
    };

    cKVNetTestSystem mSystem;
    cManagerStandIn mSurfaceRoles{cUIRoleManager::kSurfaceObjectName, 1};
    cManagerStandIn mRackRoles{cUIRoleManager::kRackObjectName, cUIRoleManager::kNumberOfRoles};
    cManagerStandIn mSurfaceUsers{cUIUserProfileManager::kSurfaceObjectName, 0x0E};
    cManagerStandIn mRackUsers{cUIUserProfileManager::kRackObjectName, cUIUserProfileManager::kNumberOfUsers};
    cManagerStandIn mPreferences{cPreferencesManagerClient::kSurfaceObjectName,
                                 cPreferencesManagerClient::kNumberOfParameters};
    cManagerStandIn mStranger{"Stranger", 1};
    cUIRoleManager mRoles{QString(), QString()};
    cUIUserProfileManager mUsers{QString(), QString(), QStringLiteral("admin")};
    cPreferencesManagerClient mPreferencesClient;
};

TEST_F(ManagersFollowTheSurfaceAndRack, EachFollowedParameterIsTakenFromItsSourceOnly)
{
    mSystem.DeliverAll();
    std::vector<sFollowed> followed = {
        {"current role", mRoles, mRoles, cUIRoleManager::P_CURRENT_ROLE, mSurfaceRoles, 0x1000, {2}, {}},
        {"current user", mUsers, mUsers, cUIUserProfileManager::P_CURRENT_USER, mSurfaceUsers, 0x1000, {0, 0}, {}},
        {"previous user", mUsers, mUsers, cUIUserProfileManager::P_PREVIOUS_USER, mSurfaceUsers, 0x1001, {0, 2},
         [this] { return std::to_string(mUsers.GetSurfacePreviousUser()); }},
        {"permission blocked", mUsers, mUsers, cUIUserProfileManager::P_PERMISSION_BLOCKED, mSurfaceUsers, 0x100D, {},
         {}},
    };
    // Role 0, no role, keeps every scene whoever sends it another range.
    for (UBYTE role = 1; role < cUIRoleManager::kNumberOfRoles; ++role) {
        followed.push_back({"role profile " + std::to_string(role), mRoles, mRoles,
                            UWORD(cUIRoleManager::P_FIRST_PROFILE + role), mRackRoles, UWORD(0x1000 + role),
                            RoleProfileRecord(10, UWORD(20 + role)),
                            [this, role] { return std::to_string(mRoles.GetRoleAllowedScenesEndNumber(role)); }});
    }
    for (UWORD user = 0; user < cUIUserProfileManager::kNumberOfUsers; ++user) {
        followed.push_back({"user profile " + std::to_string(user), mUsers, mUsers,
                            UWORD(cUIUserProfileManager::P_FIRST_PROFILE + user), mRackUsers, UWORD(0x1000 + user),
                            UserProfileRecord("Guest"),
                            [this, user] { return std::string(mUsers.GetUserProfile(user).GetName()); }});
    }
    for (UWORD n = 0; n < cPreferencesManagerClient::kNumberOfPreferences; ++n) {
        const auto preference = cPreferencesManagerClient::ePreference(n);
        followed.push_back({"preference " + std::to_string(n), mPreferencesClient, mPreferencesClient,
                            UWORD(PARAMETER_BASE + n), mPreferences, UWORD(PARAMETER_BASE + n),
                            {UBYTE(mPreferencesClient.GetPreference(preference) ? 0 : 1)},
                            [this, preference] {
                                return std::to_string(mPreferencesClient.GetPreference(preference));
                            }});
    }
    for (const sFollowed& row : followed) {
        SCOPED_TRACE(row.mName);
        const cSignalCounter signals(row.mManager);
        const std::string held = row.mHeld ? row.mHeld() : std::string();
        const auto unchanged = [&] { return signals.Count() == 0 && (!row.mHeld || row.mHeld() == held); };
        ExpectTakenOnlyFromSource(mSystem, row.mObject, row.mMethod, row.mPayload, row.mSource, mStranger, unchanged,
                                  [&] {
                                      row.mSource.Publish(row.mSourceParameter, MessageWithPayload(row.mPayload));
                                      mSystem.DeliverAll();
                                  });
    }
    EXPECT_TRUE(mStranger.mReceived.empty()) << "a refusal is not answered";
}

} // namespace
