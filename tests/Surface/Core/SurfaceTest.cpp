#include "Surface/Core/Surface.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/Preamps/MicPreLookup.h"
#include "Surface/Core/Audio/SurfaceChannelMapper.h"
#include "Surface/Core/Audio/SurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/Audio/SurfaceClockDrivers.h"
#include "Surface/Core/Audio/SurfaceMicPreDriver.h"
#include "Surface/Core/Audio/SurfaceOutputPolarity.h"
#include "Surface/Core/Services/LEDBrightness.h"
#include "Surface/Core/PreferencesManager.h"
#include "Surface/Core/QRVSurfaceSceneManager.h"
#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"
#include "Surface/Core/SurfaceRoleManager.h"
#include "Surface/Core/SurfaceSceneSafeManager.h"
#include "Surface/Core/SurfaceUserIdentification.h"
#include "Surface/Core/SurfaceVeloxDriver.h"
#include "QRVCommon/WordClockBNCController.h"
#include "tests/Surface/Core/RoleProfileRecord.h"
#include "tests/Surface/Core/SurfaceControlsStandIn.h"
#include "tests/Surface/Core/SurfaceSceneFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using SurfaceTest = SurfaceSceneFixture;

TEST_F(SurfaceTest, TheEffectiveFilterJoinsGlobalSceneAndRoleSafes)
{
    PostToObject(mSystem, *mSurface->GetSceneSafeManager(), 0x1021, {1});
    for (UBYTE role = 1; role <= cSurfaceRoleManager::kNumberOfRoles; ++role)
        PostToObject(mSystem, *mSurface->GetRoleManager()->GetRoleSceneSafeManager(role), UWORD(0x1000 + role), {1});
    cSurfaceSceneSafesOrRecallFilter scene;
    scene.mIPControllers.mController[47] = true;

    for (UBYTE role = 0; role <= cSurfaceRoleManager::kNumberOfRoles; ++role) {
        SCOPED_TRACE(int(role));
        mSurface->SetRecallFiltersAndRoleID(scene, role);
        cSurfaceSceneSafesOrRecallFilter expected = scene;
        expected.mPreamp[1].mSafe = true;
        if (role != 0) {
            expected.mMIDIStrip[role].mMIDI = true;
            expected.mMIDIStrip[role].mNameColour = true;
        }
        EXPECT_EQ(mSurface->GetEffectiveRecallFilter(), expected);
    }
}

TEST_F(SurfaceTest, RecallFiltersAndScenePreviewReachTheSurfacesAudioAndBrightness)
{
    cSurfaceOutputPolarity& polarity = mSurface->GetChannelMapperDriver()->GetChannelMapper().GetOutputPolarity();
    cLEDBrightnessNetObject& brightness = mSurface->GetLEDBrightnessDriver()->GetNetObject();
    cSurfaceMicPreDriver& micPre = *mSurface->GetMicPreDriver();
    std::vector<UBYTE> polarityRecord(cSurfaceOutputPolarity::kRecordLength, 1);
    polarityRecord[0] = cSurfaceOutputPolarity::kRecordVersion;
    const std::vector<UBYTE> brightnessRecord = {1, 0, 100, 0, 20, 2, 0, 2, 0, 2, 0, 2, 0};

    cSurfaceSceneSafesOrRecallFilter scene;
    scene.mOther.mOutputPolarity = true;
    scene.mOther.mSurfaceIllumination = true;
    scene.mPreamp[4].mSafe = true;
    mSurface->SetRecallFiltersAndRoleID(scene, 0);
    EXPECT_TRUE(micPre.GetRecallFilter(4));
    EXPECT_FALSE(micPre.GetRecallFilter(5));
    PostToObject(mSystem, polarity, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, polarityRecord);
    PostToObject(mSystem, brightness, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, brightnessRecord);
    EXPECT_FALSE(polarity.IsInverted(0)) << "output polarity safe";
    EXPECT_EQ(brightness.GetValue(cLEDBrightnessNetObject::LEDS), 512) << "illumination safe";

    mSurface->SetRecallFiltersAndRoleID(cSurfaceSceneSafesOrRecallFilter(), 0);
    EXPECT_FALSE(micPre.GetRecallFilter(4));
    PostToObject(mSystem, polarity, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, polarityRecord);
    PostToObject(mSystem, brightness, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, brightnessRecord);
    EXPECT_TRUE(polarity.IsInverted(0));
    EXPECT_EQ(brightness.GetValue(cLEDBrightnessNetObject::LEDS), 100);

    // A previewed scene's gains must not reach the preamps or the router.
    micPre.SetGain(2, 20 * 256);
    const cSurfaceChannelMapper& router = mSurface->GetChannelMapperDriver()->GetChannelMapper();
    const SLONG compensated = router.GetCoefficient(6).mValue;
    mSurface->SetScenePreviewMode(true);
    micPre.SetGain(2, 40 * 256);
    micPre.UnMuteInput(2);
    micPre.MuteInput(2);
    EXPECT_EQ(micPre.GetGainCode(2), MIC_PRE_LOOKUP[20].mCode);
    EXPECT_EQ(router.GetCoefficient(6).mValue, compensated);
    mSurface->SetScenePreviewMode(false);
    micPre.SetGain(2, 40 * 256);
    EXPECT_EQ(micPre.GetGainCode(2), MIC_PRE_LOOKUP[40].mCode);
}

TEST_F(SurfaceTest, TheRackSceneManagerIsLinkedBothWaysOnRecallsAndOneWayOnEmbeddedRecalls)
{
    cRecordingNetObject rack("StageBox Scene Manager", 0x20);
    mSystem.DeliverAll();
    AddListener(mSystem, *mSurface->GetSceneManager(), 0x100B, *mClient, 0x100B, false);
    mSurface->CreateStageBoxAssignments("");
    mSystem.Tick(5);

    rack.SetParameter(4, 3); // the rack's recall of scene 3 for role 4
    mSystem.Tick(2);
    EXPECT_EQ(mClient->ReceivedWithMethod(0x100B).size(), 1u) << "the surface recalled and reported";

    rack.ClearReceived();
    SendParameterBytes(mSystem, *mSurface->GetSceneManager(), 0x1001, {0, 9});
    mSystem.Tick(2);
    ASSERT_EQ(rack.ReceivedWithMethod(0x1001).size(), 1u);
    EXPECT_EQ(rack.ReceivedWithMethod(0x1001)[0].GetDataBufferUWORD(0), 9);

    rack.ClearReceived();
    SendParameterBytes(mSystem, *mSurface->GetSceneManager(), 0x1006, {0, 9});
    mSystem.Tick(2);
    EXPECT_TRUE(rack.ReceivedWithMethod(0x1006).empty()) << "embedded recalls go from the rack only";
}

TEST_F(SurfaceTest, TheRoleRangeAndABlockedControlAreReported)
{
    cSurfaceRoleManager& roles = *mSurface->GetRoleManager();
    EXPECT_EQ(roles.GetCurrentRoleID(), 0);
    roles.SetCurrentRoleID(3);
    PostToObject(mSystem, roles, cSurfaceRoleManager::kProfileParameter, RoleProfileRecord(10, 20));
    EXPECT_EQ(mSurface->GetCurrentRoleID(), 3);
    EXPECT_FALSE(roles.IsSceneAllowed(9));
    EXPECT_TRUE(roles.IsSceneAllowed(10));
    EXPECT_TRUE(roles.IsSceneAllowed(20));
    EXPECT_FALSE(roles.IsSceneAllowed(21));
    EXPECT_TRUE(roles.IsSceneAllowed(500));

    EXPECT_EQ(mSurface->GetPreferencesManager(), nullptr);
    mSurface->InitialEnquiryComplete("");
    cPreferencesManager& preferences = *mSurface->GetPreferencesManager();
    mSystem.DeliverAll();
    AddListener(mSystem, preferences, cPreferencesManager::kControlBlockedParameter, *mClient, 0x1014, false);
    PostToObject(mSystem, preferences, cPreferencesManager::kSceneDisableSurfaceControlsParameter, {5});
    EXPECT_EQ(preferences.GetValue(cPreferencesManager::kSceneDisableSurfaceControlsParameter), 1);
    preferences.ControlBlocked();
    mSystem.DeliverAll();
    ASSERT_EQ(mClient->ReceivedWithMethod(0x1014).size(), 1u);
    EXPECT_EQ(mClient->ReceivedWithMethod(0x1014)[0].GetLength(), 0);
}

TEST_F(SurfaceTest, TheLinksFarEndMovesTheClockSourceAndServicesKeepTheirFilesBesideTheStorage)
{
    mSurface->InitialEnquiryComplete("");
    mSystem.DeliverAll();
    cSurfaceClockSourceSelectorDriver& clock = *mSurface->GetClockSourceDriver();
    clock.SetClkConfigByte(11);
    cSurfaceVeloxDriver& velox = mSurface->GetVeloxDriver();
    velox.SetFarEndVeloxId(eVeloxConnection(2));
    EXPECT_EQ(clock.GetFrameSyncSelect(), 0);
    velox.SetFarEndVeloxId(eVeloxConnection(1));
    EXPECT_EQ(clock.GetFrameSyncSelect(), 5);

    const QDir storageFolder = QFileInfo(mFile.Path()).dir();
    for (const char* file : {"USBAudioPlaybackMode.dat", "VGAPosition", "ExternalAppSetting.dat"})
        EXPECT_TRUE(QFileInfo::exists(storageFolder.filePath(file))) << file;
}

// The surface drives its own word clock connector once the rack has answered, on port pin 3.
TEST_F(SurfaceTest, TheEnquiryMakesTheSurfacesWordClockBNCController)
{
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Surface Word Clock BNC controller"), nullptr);
    mSurface->InitialEnquiryComplete("");
    mSystem.DeliverAll();
    const cWordClockBNCController* controller = mSurface->GetWordClockBNCController();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Surface Word Clock BNC controller"), controller);
    EXPECT_EQ(controller->GetPortPin(), 3);
}

// Once the rack has answered, the root's scene front end asks the root for the user's permission
// and role and tells the user through the user identification and the preferences.
TEST_F(SurfaceTest, TheScenesFrontEndFollowsTheRootsUserAndRole)
{
    EXPECT_NE(gRegistryRouter->FindObjectByName("Surface Screen State Echo"), nullptr);
    sSurfaceControlsStandIn controls;
    cRecordingNetObject rack("StageBox Scene Manager", 0x20);
    cRecordingNetObject profiles("User Profile Manager", 10);
    cRecordingNetObject roles("Role Manager", 0x20);
    cRecordingNetObject clock("Audio Clock Source", 0x10);
    cRecordingNetObject wordClock("Word Clock Out", 0x10);
    cRecordingNetObject expanderLink("Stagebox QSnake NetObject", 0x20);
    cRecordingNetObject portLink1("Stagebox Port B Plus QSnake Option Card, 1", 0x20);
    cRecordingNetObject portLink2("Stagebox Port B Plus QSnake Option Card, 2", 0x20);
    cRecordingNetObject portLink3("Stagebox Port B Plus QSnake Option Card, 3", 0x20);
    cRecordingNetObject zerodB("Zero dB Mic-Pre", 0x10);
    mSystem.DeliverAll();
    mSurface->InitialEnquiryComplete("");
    cSceneManagerIntermediate& frontEnd = *mSurface->GetSceneFrontEnd();
    for (const char* name : {"Scene Manager Intermediate", "Surface Scene Select", "Surface User Identification"})
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
    mSystem.Tick(5);
    constexpr UWORD kPermissionBlocked = 0x300;
    AddListener(mSystem, *mSurface->GetUserIdentification(), cUserIdentification::kPermissionBlockedParameter,
                *mClient, kPermissionBlocked, false);
    AddListener(mSystem, *mSurface->GetPreferencesManager(), cPreferencesManager::kControlBlockedParameter, *mClient,
                0x1014, false);

    PostToObject(mSystem, frontEnd, cSceneManagerIntermediate::P_STORE_SWITCH, {1});
    EXPECT_EQ(mClient->ReceivedWithMethod(kPermissionBlocked).size(), 1u) << "nobody is logged in";

    cUserProfile administrator;
    administrator.CreateAdminProfile(0);
    mSurface->GetUserIdentification()->LogIn(administrator);
    PostToObject(mSystem, *mSurface->GetPreferencesManager(),
                 cPreferencesManager::kSceneDisableSurfaceControlsParameter, {1});
    mSystem.Tick(2);
    PostToObject(mSystem, frontEnd, cSceneManagerIntermediate::P_STORE_SWITCH, {1});
    EXPECT_EQ(mClient->ReceivedWithMethod(kPermissionBlocked).size(), 1u);
    EXPECT_EQ(mClient->ReceivedWithMethod(0x1014).size(), 1u) << "the surface controls are disabled";

    mSurface->GetRoleManager()->SetCurrentRoleID(2);
    PostToObject(mSystem, *mSurface->GetRoleManager(), cSurfaceRoleManager::kProfileParameter,
                 RoleProfileRecord(10, 20), roles.GetHandle());
    EXPECT_EQ(mSurface->GetCurrentRoleID(), 2);
    EXPECT_EQ(frontEnd.GetCurrentIndex(), 10) << "scene 0 lies outside the role's range";
    EXPECT_EQ(frontEnd.GetGoIndex(), 10);
}

TEST_F(SurfaceTest, OnlyAnEnabledProfileLogsIn)
{
    cSurfaceUserIdentification identification;
    cUserProfile user;
    user.SetPermission(eUserPermissions(34), true);
    identification.LogIn(user);
    EXPECT_EQ(identification.GetCurrentUserProfile(), nullptr) << "a new profile is not enabled";
    EXPECT_FALSE(identification.GetCurrentUserPermission(eUserPermissions(34)));

    user.SetEnabled(true);
    identification.LogIn(user);
    EXPECT_TRUE(identification.GetCurrentUserPermission(eUserPermissions(34)));
    EXPECT_FALSE(identification.GetCurrentUserPermission(eUserPermissions(35)));
}

} // namespace
