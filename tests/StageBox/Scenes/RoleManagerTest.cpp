#include "StageBox/Core/Scenes/RoleManager.h"

#include "KVNet/Core/KVNetMethods.h"
#include "StageBox/Core/Scenes/RecallSafes.h"
#include "StageBox/Core/Scenes/SceneSafeManager.h"
#include "tests/StageBox/Scenes/RackScenesFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<UBYTE> ProfileMessage(UWORD start, UWORD end, const std::string& name)
{
    std::vector<UBYTE> bytes(5 + name.size() + 1, 0);
    bytes[0] = 1;
    bytes[1] = UBYTE(start >> 8);
    bytes[2] = UBYTE(start);
    bytes[3] = UBYTE(end >> 8);
    bytes[4] = UBYTE(end);
    std::memcpy(bytes.data() + 5, name.data(), name.size());
    return bytes;
}

class RoleManagerTest : public RackScenesFixture
{
protected:
    RoleManagerTest()
    {
        mRoles = std::make_unique<cRoleManager>(*mStorage);
        mSystem.DeliverAll();
        for (UWORD role = 0; role < cRoleManager::kNumberOfRoles; ++role)
            AddListener(mSystem, *mRoles, UWORD(PARAMETER_BASE + role), *mListener, UWORD(PARAMETER_BASE + role), false);
    }
    ~RoleManagerTest() override { mRoles.reset(); }

    std::unique_ptr<cRoleManager> mRoles;
};

TEST_F(RoleManagerTest, Role0KeepsEveryScene)
{
    PostToObject(mSystem, *mRoles, PARAMETER_BASE + 0, ProfileMessage(10, 20, "FOH"));
    const cRoleManager::sRoleProfile* role0 = mRoles->GetRoleProfile(0);
    ASSERT_NE(role0, nullptr);
    EXPECT_EQ(role0->mStartScene, 0);
    EXPECT_EQ(role0->mEndScene, 499);
    EXPECT_STREQ(role0->mName, "FOH");

    PostToObject(mSystem, *mRoles, PARAMETER_BASE + 2, ProfileMessage(10, 20, "Monitors"));
    EXPECT_EQ(mRoles->GetRoleProfile(2)->mStartScene, 10);
    EXPECT_EQ(mRoles->GetRoleProfile(2)->mEndScene, 20);
}

TEST_F(RoleManagerTest, NamesAreCutToEightAndAnUnchangedRoleInformsNothing)
{
    PostToObject(mSystem, *mRoles, PARAMETER_BASE + 3, ProfileMessage(5, 9, "Broadcasting"));
    EXPECT_STREQ(mRoles->GetRoleProfile(3)->mName, "Broadcas");
    EXPECT_EQ(mListener->ReceivedWithMethod(PARAMETER_BASE + 3).size(), 1u);
    PostToObject(mSystem, *mRoles, PARAMETER_BASE + 3, ProfileMessage(5, 9, "Broadcasting"));
    EXPECT_EQ(mListener->ReceivedWithMethod(PARAMETER_BASE + 3).size(), 1u);

    // Wrong version, cut short, beyond the last role: nothing.
    std::vector<UBYTE> wrongVersion = ProfileMessage(1, 2, "X");
    wrongVersion[0] = 2;
    PostToObject(mSystem, *mRoles, PARAMETER_BASE + 3, wrongVersion);
    PostToObject(mSystem, *mRoles, PARAMETER_BASE + 3, {1, 0, 1, 0, 2, 'A'});
    PostToObject(mSystem, *mRoles, PARAMETER_BASE + 5, ProfileMessage(1, 2, "X"));
    EXPECT_EQ(mRoles->GetRoleProfile(3)->mStartScene, 5);
    EXPECT_EQ(mListener->ReceivedWithMethod(PARAMETER_BASE + 3).size(), 1u);
}

TEST_F(RoleManagerTest, StatusRoundTripsAndASetInformsAllFiveRoles)
{
    cRecordingNetObject requester("Role Requester", 4);
    mSystem.DeliverAll();
    PostToObject(mSystem, *mRoles, PARAMETER_BASE + 1, ProfileMessage(100, 199, "Band"));
    PostToObject(mSystem, *mRoles, PARAMETER_BASE + 4, ProfileMessage(400, 499, "Theatre1"));
    const std::vector<cKVNetMessage> replies = RequestFromObject(mSystem, *mRoles, M_ALL_GET_CURRENT_STORE, {}, requester);
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].mMethod, M_REPLY_OK);
    const std::vector<UBYTE> status = PayloadOf(replies[0]);
    ASSERT_EQ(status.size(), 66u);

    cRoleManager::sRoleProfile expected[cRoleManager::kNumberOfRoles];
    for (UBYTE role = 0; role < cRoleManager::kNumberOfRoles; ++role)
        expected[role] = *mRoles->GetRoleProfile(role);
    mRoles.reset();
    OpenStorage();
    mStorage->Reset();
    mRoles = std::make_unique<cRoleManager>(*mStorage);
    EXPECT_EQ(mRoles->GetRoleProfile(1)->mStartScene, 0) << "storage loss resets every role";
    for (UWORD role = 0; role < cRoleManager::kNumberOfRoles; ++role)
        AddListener(mSystem, *mRoles, UWORD(PARAMETER_BASE + role), *mListener, UWORD(PARAMETER_BASE + role), false);
    mListener->ClearReceived();

    PostToObject(mSystem, *mRoles, M_ALL_SET_CURRENT_STORE, status);
    for (UBYTE role = 0; role < cRoleManager::kNumberOfRoles; ++role) {
        EXPECT_TRUE(*mRoles->GetRoleProfile(role) == expected[role]) << int(role);
        EXPECT_EQ(mListener->ReceivedWithMethod(UWORD(PARAMETER_BASE + role)).size(), 1u) << int(role);
    }
    // A cut-short record sets nothing.
    std::vector<UBYTE> cut = status;
    cut.resize(12);
    PostToObject(mSystem, *mRoles, M_ALL_SET_CURRENT_STORE, cut);
    EXPECT_STREQ(mRoles->GetRoleProfile(4)->mName, "Theatre1");
}

TEST_F(RoleManagerTest, ARecallAddsTheGlobalSafesAndOnlyARealRolesSafes)
{
    cSceneSafeManager global("Scene safe manager", *mStorage);
    mSystem.DeliverAll();
    PostToObject(mSystem, global, cSceneSafeManager::kInputAllSafeParameter + 1, {1});
    cSceneSafeManager* role0 = mRoles->GetRoleSceneSafeManager(0);
    cSceneSafeManager* role2 = mRoles->GetRoleSceneSafeManager(2);
    ASSERT_NE(role0, nullptr);
    ASSERT_NE(role2, nullptr);
    EXPECT_EQ(mRoles->GetRoleSceneSafeManager(5), nullptr);
    EXPECT_STREQ(role2->GetName(), "Role Scene Safe Manager 3");
    PostToObject(mSystem, *role0, cSceneSafeManager::kDCAAllSafeParameter + 0, {1});
    PostToObject(mSystem, *role2, cSceneSafeManager::kDCAAllSafeParameter + 1, {1});

    cStageBoxSceneSafesOrRecallFilter scene;
    scene.mMixerConfiguration = mIdentity.GetMixerConfiguration();
    scene.mFX[3].mUnit = true;
    const sMixerConfigurationSettings& configuration = mIdentity.GetMixerConfiguration();
    for (UBYTE role = 0; role < cRoleManager::kNumberOfRoles; ++role) {
        SCOPED_TRACE(int(role));
        const cStageBoxSceneSafesOrRecallFilter combined =
            CombineRecallSafes(scene, configuration, global.GetSceneSafes(), mRoles->GetRoleSceneSafes(role), role);
        EXPECT_TRUE(combined.mFX[3].mUnit);
        EXPECT_TRUE(combined.mInput[1].mGain);
        EXPECT_FALSE(combined.mDCA[0].mGain) << "role 0 adds nothing";
        EXPECT_EQ(combined.mDCA[1].mGain, role == 2);
    }
}

} // namespace
