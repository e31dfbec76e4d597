#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UserPermissionGroups.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceRoleManager.h"
#include "tests/Surface/Core/BankSwitching/OfflineRackAndSurface.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

cRoleProfile Range(UWORD start, UWORD end)
{
    cRoleProfile profile;
    profile.SetStartScene(start);
    profile.SetEndScene(end);
    profile.SetRoleName("Band");
    return profile;
}

// The client alone on a messaging system, a recorder linked to each of its parameters, and two
// stand-ins for the surface's and the rack's role managers it follows.
class RoleClientTest : public ::testing::Test
{
protected:
    RoleClientTest()
    {
        qRegisterMetaType<UBYTE>("UBYTE");
        for (UWORD method = cUIRoleManager::P_CURRENT_ROLE; method < 0x1008; ++method)
            AddListener(mSystem, mClient, method, mSent, method, false);
        mSent.ClearReceived();
        LinkAsSource(mClient, mSurfaceRoles, cUIRoleManager::P_CURRENT_ROLE);
        LinkAsSource(mClient, mRackRoles, cUIRoleManager::P_FIRST_PROFILE, cUIRoleManager::kNumberOfRoles);
    }
    void PostProfile(UBYTE role, const cRoleProfile& profile)
    {
        cKVNetMessage message;
        cRoleProfile::PackKVNetMessage(profile, message);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mClient.GetHandle();
        message.mSource = mRackRoles.GetHandle();
        message.mMethod = UWORD(cUIRoleManager::P_FIRST_PROFILE + role);
        SyscallSendMessage(message);
        mSystem.DeliverAll();
    }
    void PostScene(UWORD method, UWORD wire)
    {
        SendParameterBytes(mSystem, mClient, method, {UBYTE(wire >> 8), UBYTE(wire)});
    }
    // Role 2 current, allowed scenes 10 to 20.
    void MakeRoleTwoCurrent()
    {
        PostProfile(2, Range(10, 20));
        SendParameterBytes(mSystem, mClient, cUIRoleManager::P_CURRENT_ROLE, {2}, mSurfaceRoles);
        mSent.ClearReceived();
    }
    std::vector<UWORD> Sent(UWORD method) const
    {
        std::vector<UWORD> values;
        for (const cKVNetMessage& message : mSent.ReceivedWithMethod(method))
            values.push_back(message.GetLength() == 2 ? message.GetDataBufferUWORD(0) : message.GetLength());
        return values;
    }
    int Errors(const std::string& text) const { return mSystem.Log().CountErrors(text); }

    mutable cKVNetTestSystem mSystem;
    cUIRoleManager mClient;
    cRecordingNetObject mSent{"Sent Roles", 0x10};
    cRecordingNetObject mSurfaceRoles{"Surface Roles Stand-In"};
    cRecordingNetObject mRackRoles{"Rack Roles Stand-In"};
};

TEST_F(RoleClientTest, TheCurrentRolesRangeDecidesWhichScenesAreAllowed)
{
    QSignalSpy roles(&mClient, &cUIRoleManager::CurrentRoleIDChanged);
    MakeRoleTwoCurrent();
    EXPECT_EQ(mClient.GetCurrentRoleID(), 2);
    EXPECT_EQ(roles.count(), 1);
    const struct
    {
        UWORD mScene;
        bool mAllowed;
    } cases[] = {{9, false}, {10, true}, {20, true}, {21, false}, {499, false}, {500, true}, {0xFFFF, true}};
    for (const auto& c : cases)
        EXPECT_EQ(mClient.IsSceneAllowed(c.mScene), c.mAllowed) << "scene " << c.mScene;
    EXPECT_EQ(mClient.GetRoleAllowedScenesEndNumber(7), 499);
    EXPECT_EQ(Errors("Unknown Role ID 7"), 1);
}

TEST_F(RoleClientTest, ANewCurrentRoleSendsItsRangeOneBased)
{
    PostProfile(3, Range(0, 41));
    SendParameterBytes(mSystem, mClient, cUIRoleManager::P_CURRENT_ROLE, {3}, mSurfaceRoles);
    EXPECT_EQ(Sent(0x1001), (std::vector<UWORD>{1}));
    EXPECT_EQ(Sent(0x1002), (std::vector<UWORD>{42}));
    EXPECT_EQ(mSent.ReceivedWithMethod(0x1000).size(), 1u) << "passed on";
    SendParameterBytes(mSystem, mClient, cUIRoleManager::P_CURRENT_ROLE, {9}, mSurfaceRoles);
    EXPECT_EQ(Errors("Unknown Role ID 9"), 1);
    EXPECT_EQ(mClient.GetCurrentRoleID(), 3);
    EXPECT_EQ(mSent.ReceivedWithMethod(0x1000).size(), 1u) << "an unknown role is not passed on";
}

TEST_F(RoleClientTest, AStartSceneBeyondTheEndMovesTheEndWithIt)
{
    MakeRoleTwoCurrent();
    QSignalSpy changed(&mClient, &cUIRoleManager::RoleProfileChanged);
    PostScene(0x1001, 31);
    EXPECT_EQ(mClient.GetCurrentRoleAllowedScenesStartNumber(), 30);
    EXPECT_EQ(mClient.GetCurrentRoleAllowedScenesEndNumber(), 30);
    EXPECT_EQ(Sent(0x1001), (std::vector<UWORD>{31, 31})) << "sent, then the received one passed on";
    EXPECT_EQ(Sent(0x1002), (std::vector<UWORD>{31}));
    ASSERT_EQ(mSent.ReceivedWithMethod(0x1005).size(), 1u) << "the rack learns the profile";
    EXPECT_TRUE(cRoleProfile::UnpackKVNetMessage(mSent.ReceivedWithMethod(0x1005)[0]) == Range(30, 30));
    EXPECT_EQ(changed.count(), 1);

    // An end below the start moves the start; an unchanged value does nothing.
    mSent.ClearReceived();
    PostScene(0x1002, 6);
    EXPECT_EQ(mClient.GetCurrentRoleAllowedScenesStartNumber(), 5);
    PostScene(0x1002, 6);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(RoleClientTest, RefusedScenesAreTracedAndStillPassedOn)
{
    PostScene(0x1002, 201);
    EXPECT_EQ(Errors("Attempted to change role 0 end scene to 200"), 1);
    EXPECT_EQ(mClient.GetCurrentRoleAllowedScenesEndNumber(), 499);
    EXPECT_EQ(Sent(0x1002), (std::vector<UWORD>{201}));
    PostProfile(0, Range(5, 499));
    EXPECT_EQ(Errors("Attempted to change role 0 start scene to 5"), 1);
    EXPECT_EQ(mClient.GetRoleAllowedScenesStartNumber(0), 0);

    MakeRoleTwoCurrent();
    PostScene(0x1001, 0);
    EXPECT_EQ(Errors("Invalid Scene Number 65535"), 1);
    PostScene(0x1002, 700);
    EXPECT_EQ(Errors("Invalid Scene Number 699"), 1);
    EXPECT_EQ(mClient.GetCurrentRoleAllowedScenesStartNumber(), 10);
    EXPECT_EQ(mClient.GetCurrentRoleAllowedScenesEndNumber(), 20);
}

TEST_F(RoleClientTest, MessagesThatCannotBeReadAreRefusedWhole)
{
    MakeRoleTwoCurrent();
    QSignalSpy changed(&mClient, &cUIRoleManager::RoleProfileChanged);
    SendParameterBytes(mSystem, mClient, cUIRoleManager::P_CURRENT_ROLE, {}, mSurfaceRoles);
    SendParameterBytes(mSystem, mClient, cUIRoleManager::P_START_SCENE, {1});
    EXPECT_TRUE(mSent.Received().empty());
    // A profile that cannot be read keeps the role's own, and still goes on.
    SendParameterBytes(mSystem, mClient, 0x1005, {2, 0, 1, 0, 2, 0}, mRackRoles);
    SendParameterBytes(mSystem, mClient, 0x1005, {1, 0}, mRackRoles);
    EXPECT_EQ(Errors("Role profile 2 refused"), 2);
    EXPECT_EQ(mSent.ReceivedWithMethod(0x1005).size(), 2u);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(mClient.GetRoleProfile(2) == Range(10, 20));
}

TEST_F(RoleClientTest, AProfileBeyondTheLastSceneIsTakenAsTheRackHasIt)
{
    MakeRoleTwoCurrent();
    QSignalSpy changed(&mClient, &cUIRoleManager::RoleProfileChanged);
    mSent.ClearReceived();
    SendParameterBytes(mSystem, mClient, 0x1005, {1, 0x10, 0, 0x10, 0, 0}, mRackRoles);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(mClient.GetRoleAllowedScenesStartNumber(2), 0x1000);
    EXPECT_EQ(mSent.ReceivedWithMethod(0x1005).size(), 1u);
    EXPECT_EQ(Sent(0x1001), (std::vector<UWORD>{500})) << "a scene from 500 up travels as 500";
    EXPECT_FALSE(mClient.IsSceneAllowed(0));
    EXPECT_TRUE(mClient.IsSceneAllowed(500));
}

TEST_F(RoleClientTest, PostedChangesComeBackThroughTheQueueAndGoOn)
{
    mClient.PostRoleProfile(4, Range(100, 199));
    mClient.PostCurrentRoleID(5);
    mClient.PostRoleProfile(5, Range(1, 2));
    EXPECT_EQ(Errors("Unknown Role ID 5"), 2);
    mSystem.DeliverAll();
    EXPECT_TRUE(mClient.GetRoleProfile(4) == Range(100, 199));
    EXPECT_EQ(mSent.ReceivedWithMethod(0x1007).size(), 1u);
    mClient.PostCurrentRoleID(4);
    mSystem.DeliverAll();
    EXPECT_EQ(mClient.GetCurrentRoleID(), 4);
    EXPECT_FALSE(mClient.IsSceneAllowed(99));
    EXPECT_EQ(mSent.ReceivedWithMethod(0x1000).size(), 1u);
}

// Linked on the offline rack and surface, a role posted here becomes the surface's.
class RoleClientOfflineTest : public ::testing::Test, protected cOfflineRackAndSurface
{
};

TEST_F(RoleClientOfflineTest, APostedRoleBecomesTheSurfacesRole)
{
    std::unique_ptr<cUIRoleManager> client;
    {
        cMessagesPollLocker lock;
        client = std::make_unique<cUIRoleManager>();
    }
    mRack.DeliverAll();
    client->PostCurrentRoleID(2);
    mRack.DeliverAll();
    EXPECT_EQ(mSurface->GetRoleManager()->GetCurrentRoleID(), 2);
    EXPECT_EQ(client->GetCurrentRoleID(), 2);
    cMessagesPollLocker lock;
    client.reset();
}

TEST(UserPermissionGroupsTest, EveryNamedPermissionButThreeIsInExactlyOneGroup)
{
    const QList<eUserPermissions> setup = cUserPermissionGroups::GetPermissionListForGroup(USER_PERMISSION_GROUP_SETUP);
    ASSERT_EQ(setup.size(), 9);
    EXPECT_EQ(setup.front(), 5);
    EXPECT_EQ(setup.back(), 44);
    EXPECT_EQ(cUserPermissionGroups::GetPermissionListForGroup(USER_PERMISSION_GROUP_MUTE_GROUP),
              QList<eUserPermissions>{eUserPermissions(39)});
    EXPECT_EQ(cUserPermissionGroups::GetPermissionGroupName(USER_PERMISSION_GROUP_INPUT_GROUP), "Input/Grp");

    std::multiset<int> seen;
    for (int group = 0; group < NUMBER_OF_USER_PERMISSION_GROUPS; ++group) {
        EXPECT_FALSE(cUserPermissionGroups::GetPermissionGroupName(eUserPermissionGroups(group)).isEmpty());
        for (eUserPermissions permission :
             cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups(group)))
            seen.insert(permission);
    }
    std::multiset<int> expected;
    for (int permission = 0; permission <= 48; ++permission) {
        if (permission != 11 && permission != 29 && permission != 38)
            expected.insert(permission);
    }
    EXPECT_EQ(seen, expected);
}

TEST(UserPermissionGroupsTest, AGroupOutOfRangeIsEmptyAndTraced)
{
    cKVNetTestSystem system(false);
    EXPECT_TRUE(cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups(11)).isEmpty());
    EXPECT_TRUE(cUserPermissionGroups::GetPermissionGroupName(eUserPermissionGroups(-1)).isEmpty());
    EXPECT_EQ(system.Log().CountErrors("Invalid pemission 11"), 1);
    EXPECT_EQ(system.Log().CountErrors("Invalid pemission -1"), 1);
}

} // namespace
