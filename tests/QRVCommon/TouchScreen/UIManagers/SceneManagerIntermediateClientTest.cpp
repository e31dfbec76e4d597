#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "tests/support/ParameterMessaging.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(SceneManagerIntermediateClientTest, RoleRangeIncludesBothEndsAndNoRoleAllowsAll)
{
    cSceneManagerIntermediateClient client;
    EXPECT_TRUE(client.GetSceneIsAllowed(0));
    EXPECT_TRUE(client.GetSceneIsAllowed(499));
    client.SetCurrentRole(2, 10, 20);
    const struct
    {
        UWORD mScene;
        bool mAllowed;
    } cases[] = {{9, false}, {10, true}, {20, true}, {21, false}};
    for (const auto& c : cases)
        EXPECT_EQ(client.GetSceneIsAllowed(c.mScene), c.mAllowed) << c.mScene;
    client.SetCurrentRole(0, 10, 19);
    EXPECT_TRUE(client.GetSceneIsAllowed(9));
}

TEST(SceneManagerIntermediateClientTest, AddressesTheIntermediateOfTheNamedSurface)
{
    cUIManagerHolder::SetSurfaceHostNameLookup([] { return QStringLiteral("Desk/"); });
    cSceneManagerIntermediateClient named;
    cUIManagerHolder::SetSurfaceHostNameLookup(nullptr);
    EXPECT_STREQ(named.GetIntermediatePath(), "Desk/Scene Manager Intermediate");
    cSceneManagerIntermediateClient local;
    EXPECT_STREQ(local.GetIntermediatePath(), "Scene Manager Intermediate");
}

TEST(SceneManagerIntermediateClientTest, FollowsTheRoleManagersCurrentRoleAndItsRange)
{
    cUIRoleManager roles;
    cSceneManagerIntermediateClient client;
    client.FollowRoles(&roles);
    EXPECT_TRUE(client.GetSceneIsAllowed(499));

    // The current role as the surface's role manager tells it.
    cRecordingNetObject surfaceRoles("Surface Roles Stand-In");
    LinkAsSource(roles, surfaceRoles, cUIRoleManager::P_CURRENT_ROLE);
    const auto send = [&roles, &surfaceRoles](UWORD parameter, std::initializer_list<UBYTE> bytes) {
        cKVNetMessage message(UWORD(bytes.size()));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mSource = surfaceRoles.GetHandle();
        message.mMethod = parameter;
        UWORD at = 0;
        for (UBYTE byte : bytes)
            message.SetDataBufferUBYTE(byte, at++);
        roles.EntrypointMessage(message);
    };
    send(cUIRoleManager::P_CURRENT_ROLE, {2});
    // Scenes travel counted from 1: the range becomes 10 to 20.
    send(cUIRoleManager::P_START_SCENE, {0, 11});
    send(cUIRoleManager::P_END_SCENE, {0, 21});
    EXPECT_FALSE(client.GetSceneIsAllowed(9));
    EXPECT_TRUE(client.GetSceneIsAllowed(10));
    EXPECT_TRUE(client.GetSceneIsAllowed(20));
    EXPECT_FALSE(client.GetSceneIsAllowed(21));
    send(cUIRoleManager::P_CURRENT_ROLE, {0});
    EXPECT_TRUE(client.GetSceneIsAllowed(9));
}

TEST(SceneManagerIntermediateClientTest, IndexesAreSceneNumbersOrCueListEntries)
{
    cSceneManagerIntermediateClient client;
    QSignalSpy selections(&client, &cSceneManagerIntermediateClient::SelectedSceneListChanged);
    std::array<UWORD, kNumberOfUserScenes> cueList = client.GetCueList();
    cueList[0] = 42;
    client.SetCueList(cueList);
    EXPECT_EQ(client.SceneIndexToNumber(3), 3);
    EXPECT_EQ(client.SceneIndexToNumber(500), cSceneManagerIntermediateClient::kNoScene);

    client.SetCueListSelected(true);
    client.SetCueListSelected(true);
    EXPECT_EQ(selections.count(), 1);
    EXPECT_EQ(client.SceneIndexToNumber(0), 42);
    // An empty cue position is no scene.
    EXPECT_EQ(client.SceneIndexToNumber(3), cSceneManagerIntermediateClient::kNoScene);
    EXPECT_EQ(client.SceneIndexToNumber(500), cSceneManagerIntermediateClient::kNoScene);
}

TEST(SceneManagerIntermediateClientTest, CueFileNamesFollowTheManagersReports)
{
    cSceneManagerIntermediateClient client;
    client.AddingCueFileName("Act 1");
    client.AddingCueFileName("Act 1");
    client.AddingCueFileName("Act 2");
    EXPECT_TRUE(client.CuelistExists("Act 1"));
    EXPECT_FALSE(client.CuelistExists("act 1"));
    client.DeleteingCueFileName("Act 1");
    EXPECT_EQ(client.GetCueFileNames(), QStringList{"Act 2"});
    client.ClearingCueFileList();
    EXPECT_TRUE(client.GetCueFileNames().isEmpty());
}

TEST(SceneManagerIntermediateClientTest, AutoUpdateIsReportedWhenEitherSideChangesIt)
{
    cSceneManagerIntermediateClient client;
    QSignalSpy reports(&client, &cSceneManagerIntermediateClient::AutoUpdateStatusChangedSignal);
    client.SetLocalSceneUpdateMode(SCENE_UPDATE_MODE_AUTOMATIC);
    client.SetRemoteSceneUpdateMode(SCENE_UPDATE_MODE_AUTOMATIC);
    client.SetLocalSceneUpdateMode(SCENE_UPDATE_MODE_MANUAL);
    EXPECT_TRUE(client.IsAutoUpdateActive());
    client.SetRemoteSceneUpdateMode(SCENE_UPDATE_MODE_NONE);
    EXPECT_FALSE(client.IsAutoUpdateActive());
    ASSERT_EQ(reports.count(), 2);
    EXPECT_TRUE(reports.at(0).at(0).toBool());
    EXPECT_FALSE(reports.at(1).at(0).toBool());
}

// The surface's update key opens the update page, unless the surface's scene controls are
// disabled, which leaves the page closed.
TEST(SceneManagerIntermediateClientTest, TheUpdateKeyAsksForTheUpdatePageUnlessSurfaceControlsAreDisabled)
{
    cPreferencesManagerClient preferences;
    cUIManagerHolder::Instance()->SetPreferencesManagerClient(&preferences);
    cSceneManagerIntermediateClient client;
    QSignalSpy pages(&client, &cSceneManagerIntermediateClient::SceneUpdatePageRequested);
    client.SurfaceUpdateSwitch();
    EXPECT_EQ(pages.count(), 1);

    preferences.SetSceneDisableSurfaceControls(1);
    client.SurfaceUpdateSwitch();
    EXPECT_EQ(pages.count(), 1) << "blocked";
    cUIManagerHolder::Instance()->SetPreferencesManagerClient(nullptr);
    cUIManagerHolder::DeleteInstance();
}

TEST(PreferencesManagerClientTest, GoOnTouchReportsChangesOnly)
{
    cPreferencesManagerClient preferences;
    QSignalSpy changes(&preferences, &cPreferencesManagerClient::SceneGoOnTouchChange);
    preferences.SetSceneGoOnTouch(0);
    preferences.SetSceneGoOnTouch(7);
    preferences.SetSceneGoOnTouch(1);
    EXPECT_TRUE(preferences.GetSceneGoOnTouch());
    ASSERT_EQ(changes.count(), 1);
    EXPECT_TRUE(changes.at(0).at(0).toBool());
}

} // namespace
