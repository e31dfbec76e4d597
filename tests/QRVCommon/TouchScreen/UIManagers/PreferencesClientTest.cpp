#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "Surface/Core/PreferencesManager.h"
#include "Surface/Core/Surface.h"
#include "tests/Surface/Core/BankSwitching/OfflineRackAndSurface.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using tPreference = cPreferencesManagerClient::ePreference;

// The client alone, a recorder linked to every preference parameter, and a stand-in for the
// surface's preferences it follows.
class PreferencesClientTest : public ::testing::Test
{
protected:
    PreferencesClientTest()
    {
        for (UWORD method = 0x1000; method < 0x1014; ++method)
            AddListener(mSystem, mClient, method, mSent, method, false);
        mSent.ClearReceived();
        LinkAsSource(mClient, mSurface, 0x1000, 0x14);
        LinkAsSource(mClient, mSurface, cPreferencesManagerClient::P_CONTROL_BLOCKED);
    }

    cKVNetTestSystem mSystem;
    cPreferencesManagerClient mClient;
    cRecordingNetObject mSent{"Sent Preferences", 0x20};
    cRecordingNetObject mSurface{"Surface Preferences Stand-In"};
};

TEST_F(PreferencesClientTest, OnlyAChangeMadeHereIsToldAndSent)
{
    QSignalSpy tracks(&mClient, &cPreferencesManagerClient::USBAudioTrackPrefChange);
    QSignalSpy radio(&mClient, &cPreferencesManagerClient::IORadioModeChanged);
    mClient.SetDisplayAllUSBAudioTracks(true);
    mClient.SetIORadioMode(1);
    mSystem.DeliverAll();
    EXPECT_EQ(tracks.count() + radio.count(), 0);
    EXPECT_TRUE(mSent.Received().empty());

    mClient.SetDisplayAllUSBAudioTracks(false);
    mClient.SetIORadioMode(0);
    mSystem.DeliverAll();
    EXPECT_EQ(tracks.count(), 1);
    ASSERT_EQ(radio.count(), 1);
    EXPECT_FALSE(radio.at(0).at(0).toBool());
    ASSERT_EQ(mSent.Received().size(), 2u);
    EXPECT_EQ(mSent.Received()[0].mMethod, 0x1002);
    EXPECT_EQ(mSent.Received()[1].mMethod, 0x1013);
    EXPECT_EQ(mSent.Received()[1].GetDataBufferUBYTE(0), 0);
}

TEST_F(PreferencesClientTest, AByteOtherThanOneCountsAsOnAndIsSentAsItCame)
{
    QSignalSpy fullscreen(&mClient, &cPreferencesManagerClient::IOFullscreenChanged);
    mClient.SetIOFullscreen(2);
    mSystem.DeliverAll();
    EXPECT_TRUE(mClient.GetIOFullscreen());
    ASSERT_EQ(fullscreen.count(), 1);
    EXPECT_TRUE(fullscreen.at(0).at(0).toBool());
    ASSERT_EQ(mSent.ReceivedWithMethod(0x1012).size(), 1u);
    EXPECT_EQ(mSent.ReceivedWithMethod(0x1012)[0].GetDataBufferUBYTE(0), 2);
    EXPECT_TRUE(mSystem.Log().HasError("Bad conversion to boolean for UBYTE with value 0x2"));
}

TEST_F(PreferencesClientTest, TheSurfacesValuesAreToldButNeverSentBack)
{
    QSignalSpy increment(&mClient, &cPreferencesManagerClient::SceneAutoIncrementChange);
    SendParameterBytes(mSystem, mClient, 0x100B, {0}, mSurface);
    SendParameterBytes(mSystem, mClient, 0x100B, {0}, mSurface);
    EXPECT_FALSE(mClient.GetSceneAutoIncrement());
    EXPECT_EQ(increment.count(), 1);
    // Wrong lengths are refused whole.
    SendParameterBytes(mSystem, mClient, 0x100B, {}, mSurface);
    SendParameterBytes(mSystem, mClient, 0x100B, {1, 1}, mSurface);
    EXPECT_FALSE(mClient.GetSceneAutoIncrement());
    EXPECT_EQ(mSystem.Log().CountErrors("Preference 0x100B message of"), 2);
    EXPECT_TRUE(mSent.Received().empty());
}

TEST_F(PreferencesClientTest, EachBlockedControlNoticeShowsItsPopup)
{
    cUIManagerHolder::Instance()->InitialEnquiryComplete();
    QSignalSpy popups(cUIManagerHolder::Instance()->GetNotificationPopupProxy(), &cNotificationPopupProxy::NewTimedPopup);
    SendParameterBytes(mSystem, mClient, cPreferencesManagerClient::P_CONTROL_BLOCKED, {}, mSurface);
    SendParameterBytes(mSystem, mClient, cPreferencesManagerClient::P_CONTROL_BLOCKED, {}, mSurface);
    ASSERT_EQ(popups.count(), 2);
    EXPECT_EQ(popups.at(1).at(0).toString(), "Control Disabled");
    EXPECT_EQ(popups.at(1).at(1).toInt(), 2000);
    EXPECT_EQ(popups.at(1).at(2).toInt(), 0);

    // The user profile client's notice goes through the GUI thread's queue, as one popup id. The
    // holder made the client at the initial enquiry.
    ASSERT_NE(cUIManagerHolder::Instance()->GetUserProfileManager(), nullptr);
    cUIUserProfileManager& profiles = *cUIManagerHolder::Instance()->GetUserProfileManager();
    LinkAsSource(profiles, mSurface, cUIUserProfileManager::P_PERMISSION_BLOCKED);
    SendParameterBytes(mSystem, profiles, cUIUserProfileManager::P_PERMISSION_BLOCKED, {}, mSurface);
    EXPECT_EQ(popups.count(), 2);
    QCoreApplication::processEvents();
    ASSERT_EQ(popups.count(), 3);
    EXPECT_EQ(popups.at(2).at(0).toString(), "Current user does not have permission to use these controls");
    EXPECT_EQ(popups.at(2).at(1).toInt(), 2500);
    EXPECT_EQ(popups.at(2).at(2).toInt(), 1);
    cUIManagerHolder::DeleteInstance();
}

// On the offline surface: linked, the client holds the surface's stored values, and its own
// changes reach the surface's preferences.
class PreferencesClientOfflineTest : public ::testing::Test, protected cOfflineRackAndSurface
{
};

TEST_F(PreferencesClientOfflineTest, LinkedItHoldsTheSurfacesValues)
{
    cPreferencesManager& surface = *mSurface->GetPreferencesManager();
    SendParameterBytes(mRack.System(), surface, 0x1002, {0});
    SendParameterBytes(mRack.System(), surface, 0x100D, {1});
    ASSERT_EQ(surface.GetValue(0x1002), 0);
    std::unique_ptr<cPreferencesManagerClient> client;
    {
        cMessagesPollLocker lock;
        client = std::make_unique<cPreferencesManagerClient>();
    }
    mRack.DeliverAll();
    EXPECT_FALSE(client->GetDisplayAllUSBAudioTracks());
    EXPECT_TRUE(client->GetSceneGoOnTouch());

    client->SetSceneImportConfirmation(0);
    mRack.DeliverAll();
    EXPECT_EQ(surface.GetValue(0x100F), 0);
    cMessagesPollLocker lock;
    client.reset();
}

} // namespace
