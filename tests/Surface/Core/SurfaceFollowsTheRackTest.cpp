#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/Surface/UserIdentification/UserIdentification.h"
#include "Surface/Core/Audio/SurfaceClockDrivers.h"
#include "Surface/Core/PreAmpOptionDiscovery.h"
#include "Surface/Core/SurfaceRoleManager.h"
#include "tests/QRVCommon/TouchScreen/SceneClients/ManagerStandIn.h"
#include "tests/Surface/Core/RoleProfileRecord.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// What the surface follows of the rack is the rack's: the current role's profile, the users'
// profiles, which trims are on the surface, the clock setting. Each follower takes it from the
// rack object it linked and from no other sender; a peer's clock setting would set the surface's
// clock.
namespace {

class SurfaceFollowsTheRack : public ::testing::Test
{
protected:
    SurfaceFollowsTheRack()
    {
        mRoles.Init("");
        mUsers.Init();
        mSystem.DeliverAll();
    }

    struct sFollowed
    {
        std::string mName;
        const cNetObject& mFollower;
        UWORD mMethod;
        cManagerStandIn& mSource;
        UWORD mSourceParameter;
        std::vector<UBYTE> mPayload;
        std::function<std::string()> mHeld;
    };

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    cNonVolatileStorageManager mStorage{mFile.Path(), 0x10000, false, true};
    cManagerStandIn mRackRoles{"Role Manager", 5};
    cManagerStandIn mRackProfiles{"User Profile Manager", cUserIdentification::kNumberOfUsers};
    cManagerStandIn mRackOptions{"PreAmp Option Manager", 128};
    cManagerStandIn mRackClock{"Audio Clock Source", 1};
    cManagerStandIn mStranger{"Stranger", 1};
    cSurfaceRoleManager mRoles{mStorage};
    cUserIdentification mUsers{"Follow Test User Identification", "User Profile Manager"};
    cPreAmpOptionDiscovery mOptions{"", nullptr};
    int mClockApplied = -1;
    cSurfaceClockSync mClock{"Follow Test Clock Sync", "", "Audio Clock Source",
                             [this](UBYTE setting) { mClockApplied = setting; }};
};

TEST_F(SurfaceFollowsTheRack, EachFollowedParameterIsTakenFromTheRackOnly)
{
    std::vector<sFollowed> followed = {
        {"current role's profile", mRoles, cSurfaceRoleManager::kProfileParameter, mRackRoles, PARAMETER_BASE,
         RoleProfileRecord(10, 20), [this] { return std::to_string(mRoles.GetCurrentRoleProfile().GetEndScene()); }},
        {"clock setting", mClock, PARAMETER_BASE, mRackClock, PARAMETER_BASE, {3},
         [this] { return std::to_string(mClockApplied); }},
    };
    for (UWORD input : {0, 127}) {
        followed.push_back({"trim on the surface " + std::to_string(input), mOptions, UWORD(PARAMETER_BASE + input),
                            mRackOptions, UWORD(PARAMETER_BASE + input), {0},
                            [this, input] {
                                return std::to_string(mOptions.GetInputPreAmpTrimOnSurface(UBYTE(input)));
                            }});
    }
    for (int user = 0; user < cUserIdentification::kNumberOfUsers; ++user) {
        followed.push_back({"user profile " + std::to_string(user), mUsers,
                            UWORD(cUserIdentification::kFirstProfileParameter + user), mRackProfiles,
                            UWORD(PARAMETER_BASE + user), UserProfileRecord("Guest"),
                            [this, user] { return std::string(mUsers.GetProfile(user).GetName()); }});
    }
    for (const sFollowed& row : followed) {
        SCOPED_TRACE(row.mName);
        const std::string held = row.mHeld();
        ExpectTakenOnlyFromSource(
            mSystem, row.mFollower, row.mMethod, row.mPayload, row.mSource, mStranger,
            [&] { return row.mHeld() == held; },
            [&] {
                row.mSource.Publish(row.mSourceParameter, MessageWithPayload(row.mPayload));
                mSystem.DeliverAll();
            });
    }
    EXPECT_TRUE(mStranger.mReceived.empty()) << "a refusal is not answered";
}

} // namespace
