#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "Surface/SoftControls/SurfaceSoftControlManager.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/SurfaceClientsFixture.h"
#include "tests/support/RecordingNetObject.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using tSoftClient = cUISoftControlManager;

std::unique_ptr<cSoftSetting> Coloured(eRGBLEDColours colour)
{
    return std::make_unique<cUnusedSoftSetting>(SF_UNUSED, colour);
}

// The client linked to the offline surface's soft controls; a recorder hears what it sends on
// soft key 3.
class SoftControlClientTest : public ::testing::Test, protected cSurfaceClientsFixture
{
protected:
    SoftControlClientTest()
    {
        {
            cMessagesPollLocker lock;
            mClient = std::make_unique<tSoftClient>("Test Surface Soft Control Manager");
        }
        Settle();
        mSurfaceKeys = mSurface->GetSoftControlManager();
        AddListener(mRack.System(), *mClient, tSoftClient::P_SWITCH_SETTING + 3, mSent, 0x1000, false);
        AddListener(mRack.System(), *mClient, tSoftClient::P_LED_SETTING + 3, mSent, 0x1001, false);
        mSent.ClearReceived();
    }
    ~SoftControlClientTest() override
    {
        cMessagesPollLocker lock;
        mClient.reset();
    }

    // The surface's soft controls, whose settings the client follows.
    static UWORD SurfaceSoftControls() { return Find<cNetObject>(tSoftClient::kSurfaceObjectName)->GetHandle(); }

    std::unique_ptr<tSoftClient> mClient;
    cSurfaceSoftControlManager* mSurfaceKeys = nullptr;
    cRecordingNetObject mSent{"Recorded Soft Settings", 4};
};

TEST_F(SoftControlClientTest, MirrorsTheSurfacesKeysAndAChangeHereReachesTheSurfaceOnce)
{
    ASSERT_NE(mSurfaceKeys, nullptr);
    for (UWORD key = 0; key < mSurfaceKeys->GetNumberOfSoftKeys(); ++key) {
        EXPECT_TRUE(*mClient->GetSoftSwitchSetting(key) == mSurfaceKeys->GetSetting(UBYTE(key))) << key;
        EXPECT_TRUE(*mClient->GetSoftLEDSetting(key) ==
                    mSurfaceKeys->GetSetting(UBYTE(cSurfaceSoftControlManager::kMaximumSoftKeys + key)))
            << key;
    }

    QSignalSpy switched(mClient.get(), &tSoftClient::SwitchSettingChanged);
    const std::unique_ptr<cSoftSetting> green = Coloured(RGB_LED_GREEN);
    const std::unique_ptr<cSoftSetting> red = Coloured(RGB_LED_RED);
    Tick(2);
    ASSERT_TRUE(mClient->IsRestingFromTicks()) << "the client rests until a setting is queued";
    mSent.ClearReceived();
    mClient->SetSoftSwitchSetting(3, green.get());
    mClient->SetSoftSwitchSetting(3, red.get());
    EXPECT_EQ(switched.count(), 2);
    EXPECT_TRUE(mSent.Received().empty()) << "nothing before the tick";
    Tick();
    const std::vector<cKVNetMessage> sent = mSent.ReceivedWithMethod(0x1000);
    ASSERT_EQ(sent.size(), 1u) << "one message for two changes";
    std::unique_ptr<cSoftSetting> packed = cSurfaceSoftSettingFactory().FromKVNetMessage(sent[0]);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->GetColour(), RGB_LED_RED);

    Tick(5);
    EXPECT_EQ(mSurfaceKeys->GetSetting(3).GetColour(), RGB_LED_RED) << "the surface took it";
    EXPECT_EQ(switched.count(), 2) << "the surface's echo is no change";

    // The same setting again: nothing told, nothing sent.
    mSent.ClearReceived();
    mClient->SetSoftSwitchSetting(3, red.get());
    Tick();
    EXPECT_EQ(switched.count(), 2);
    EXPECT_TRUE(mSent.Received().empty());
}

TEST_F(SoftControlClientTest, IndexesPastTheLastKeyAndUnreadableSettingsAreRefused)
{
    const std::unique_ptr<cSoftSetting> red = Coloured(RGB_LED_RED);
    mClient->SetSoftSwitchSetting(26, red.get());
    mClient->SetSoftLEDSetting(26, red.get());
    EXPECT_EQ(mClient->GetSoftSwitchSetting(26), nullptr);
    EXPECT_EQ(mClient->GetSoftLEDSetting(40), nullptr);
    EXPECT_EQ(mRack.System().Log().CountErrors("Soft switch index 26 greater than total number of soft switches 26"), 2);
    EXPECT_EQ(mRack.System().Log().CountErrors("Soft LED index 26 greater than total number of soft switches 26"), 1);

    // From the surface: a short setting changes nothing and goes no further.
    QSignalSpy lit(mClient.get(), &tSoftClient::LEDSettingChanged);
    cKVNetMessage message;
    red->SetLengthAndPackMessage(message);
    std::vector<UBYTE> bytes = PayloadOf(message);
    bytes.resize(2);
    PostToObject(mRack.System(), *mClient, tSoftClient::P_LED_SETTING + 3, bytes, SurfaceSoftControls());
    Deliver();
    EXPECT_EQ(lit.count(), 0);
    EXPECT_EQ(mClient->GetSoftLEDSetting(3)->GetColour(), RGB_LED_OFF);
    EXPECT_TRUE(mSent.Received().empty());
    EXPECT_EQ(mRack.System().Log().CountErrors("Soft LED setting 3 refused"), 1);

    // A readable one is stored, told and passed on.
    bytes = PayloadOf(message);
    PostToObject(mRack.System(), *mClient, tSoftClient::P_LED_SETTING + 3, bytes, SurfaceSoftControls());
    Deliver();
    EXPECT_EQ(lit.count(), 1);
    EXPECT_EQ(mClient->GetSoftLEDSetting(3)->GetColour(), RGB_LED_RED);
    EXPECT_EQ(mSent.ReceivedWithMethod(0x1001).size(), 1u);
}

// Settings replaced on one thread while another ticks: the tick packs copies taken under the
// settings lock, so a replaced setting is never read after it is freed (run under the sanitizers).
TEST_F(SoftControlClientTest, TheTickPacksAConsistentCopyWhileSettingsAreReplaced)
{
    std::atomic<bool> done{false};
    std::thread ticking([&] {
        while (!done) {
            cMessagesPollLocker lock;
            mClient->ActionTick();
        }
    });
    const std::unique_ptr<cSoftSetting> settings[] = {Coloured(RGB_LED_RED), Coloured(RGB_LED_GREEN)};
    for (int i = 0; i < 200; ++i) {
        mClient->SetSoftSwitchSetting(3, settings[i % 2].get());
        mClient->SetSoftLEDSetting(UWORD(i % 26), settings[i % 2].get());
    }
    done = true;
    ticking.join();
    mClient->ActionTick();
    Deliver();
    const std::vector<cKVNetMessage> sent = mSent.ReceivedWithMethod(0x1000);
    ASSERT_FALSE(sent.empty());
    std::unique_ptr<cSoftSetting> last = cSurfaceSoftSettingFactory().FromKVNetMessage(sent.back());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetColour(), RGB_LED_GREEN) << "the latest setting went last";
}

} // namespace
