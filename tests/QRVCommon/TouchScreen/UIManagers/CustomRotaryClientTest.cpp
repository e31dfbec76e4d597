#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "tests/Surface/Core/BankSwitching/OfflineRackAndSurface.h"
#include "tests/support/ParameterMessaging.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using tRotaryClient = cUICustomRotaryManager;

// The client linked to the offline surface's bank switcher manager, which holds the rotaries.
class CustomRotaryClientTest : public ::testing::Test, protected cOfflineRackAndSurface
{
protected:
    CustomRotaryClientTest()
    {
        {
            cMessagesPollLocker lock;
            mClient = std::make_unique<tRotaryClient>("Test Custom Rotary Manager");
        }
        mRack.DeliverAll();
    }
    ~CustomRotaryClientTest() override
    {
        cMessagesPollLocker lock;
        mClient.reset();
    }
    void FromSurface(eCustomRotaryId rotary, std::initializer_list<UBYTE> bytes)
    {
        SendParameterBytes(mRack.System(), *mClient, UWORD(0x1000 + rotary), bytes,
                           *mSurface->GetBankSwitcherManager());
    }

    std::unique_ptr<tRotaryClient> mClient;
};

TEST_F(CustomRotaryClientTest, AChangeHereReachesTheSurfaceAndItsEchoIsNoChange)
{
    QSignalSpy changed(mClient.get(), &tRotaryClient::CustomRotarySettingChanged);
    sCustomRotaryDefinition hpf;
    hpf.mMode = CUSTOM_ROTARY_MODE_HPF_FREQUENCY;
    hpf.mColour = RGB_LED_GREEN;
    mRack.System().Tick(2);
    ASSERT_TRUE(mClient->IsRestingFromTicks()) << "the client rests until something is marked";
    mClient->SetCustomRotarySetting(CUSTOM_ROTARY_2, hpf);
    ASSERT_EQ(changed.count(), 1);
    mRack.System().Tick(3);
    const cBankSwitcherManager& surface = *mSurface->GetBankSwitcherManager();
    EXPECT_EQ(surface.GetCustomRotaryMode(CUSTOM_ROTARY_2), CUSTOM_ROTARY_MODE_HPF_FREQUENCY);
    EXPECT_EQ(surface.GetCustomRotaryColour(CUSTOM_ROTARY_2), RGB_LED_GREEN);
    EXPECT_TRUE(mClient->IsRestingFromTicks());

    FromSurface(CUSTOM_ROTARY_2, {CUSTOM_ROTARY_MODE_HPF_FREQUENCY, 0, 0, RGB_LED_GREEN});
    EXPECT_EQ(changed.count(), 1) << "the echo is no change";
    mClient->SetCustomRotarySetting(CUSTOM_ROTARY_2, hpf);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(CustomRotaryClientTest, OnlyWhatTheModeUsesCounts)
{
    QSignalSpy changed(mClient.get(), &tRotaryClient::CustomRotarySettingChanged);
    // An unused rotary's colour is stored but is no change.
    FromSurface(CUSTOM_ROTARY_1, {CUSTOM_ROTARY_MODE_UNUSED, 0, 0, RGB_LED_RED});
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(mClient->GetCustomRotarySetting(CUSTOM_ROTARY_1).mColour, RGB_LED_RED);

    const struct
    {
        eCustomRotaryMode mMode;
        bool mColourCounts;
        bool mStripCounts;
    } cases[] = {{CUSTOM_ROTARY_MODE_DIRECT_OUT, true, false},   {CUSTOM_ROTARY_MODE_SEND_LEVEL, false, true},
                 {CUSTOM_ROTARY_MODE_CHANNEL_LEVEL, false, false}, {CUSTOM_ROTARY_MODE_AMM_PRIORITY, true, false},
                 {eCustomRotaryMode(9), false, false}};
    for (const auto& c : cases) {
        const sCustomRotaryDefinition base{c.mMode, {CST_MONO_AUX, 1}, RGB_LED_RED};
        sCustomRotaryDefinition recoloured = base;
        recoloured.mColour = RGB_LED_GREEN;
        sCustomRotaryDefinition moved = base;
        moved.mSendStrip = {CST_MONO_AUX, 2};
        EXPECT_EQ(base != recoloured, c.mColourCounts) << int(c.mMode);
        EXPECT_EQ(base != moved, c.mStripCounts) << int(c.mMode);
    }
}

TEST_F(CustomRotaryClientTest, UnknownRotariesAndShortMessagesAreRefused)
{
    QSignalSpy changed(mClient.get(), &tRotaryClient::CustomRotarySettingChanged);
    mClient->SetCustomRotarySetting(CUSTOM_ROTARY_NONE, {CUSTOM_ROTARY_MODE_DIRECT_OUT, {}, RGB_LED_RED});
    EXPECT_EQ(mClient->GetCustomRotarySetting(CUSTOM_ROTARY_NONE).mMode, CUSTOM_ROTARY_MODE_UNUSED);
    EXPECT_EQ(mRack.System().Log().CountErrors("Unknown Custom Rotary ID 4"), 2);
    FromSurface(CUSTOM_ROTARY_3, {CUSTOM_ROTARY_MODE_DIRECT_OUT, 0, 0});
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(mClient->GetCustomRotarySetting(CUSTOM_ROTARY_3).mMode, CUSTOM_ROTARY_MODE_UNUSED);
}

} // namespace
