#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/Common/IPCtlrLayerData.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/SoftSettingFactory.h"
#include "tests/IPController/SoftControlFixture.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using cSetting = cIPCtlrContinuousControllerSetting;

constexpr UWORD kRemtaKeys = 19;
constexpr UWORD kRemtaControllers = 12;
constexpr UWORD kRemtaViewKey = 18;

} // namespace

class IPCtlrLayerDataTest : public ::testing::Test
{
protected:
    // Layers as a Remta's manager makes them, one after another on a storage without alignment,
    // so that each layer's end sentinel is the last word before the next free byte.
    void MakeLayers(int count)
    {
        mLayers.clear();
        mEndSentinels.clear();
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 0x4000, false, false);
        for (int layer = 0; layer < count; ++layer) {
            mLayers.push_back(std::make_unique<cIPCtlrLayerData>(kRemtaKeys, kRemtaKeys, kRemtaControllers, *mStorage,
                                                                 mFixture.mHelpers.get(), &mFactory, kRemtaViewKey));
            mEndSentinels.push_back(reinterpret_cast<UWORD*>(mStorage->GetNextFreeAddress()) - 1);
        }
    }

    cSoftControlFixture mFixture;
    cTemporaryStorageFile mFile;
    cIPCtlrSurfaceSoftSettingFactory mFactory;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::vector<std::unique_ptr<cIPCtlrLayerData>> mLayers;
    std::vector<UWORD*> mEndSentinels;
};

TEST_F(IPCtlrLayerDataTest, AFreshStoreHoldsTheDefaultsAndKeepsEveryChange)
{
    MakeLayers(1);
    ASSERT_NE(mStorage->GetNextFreeAddress(), nullptr);
    const cIPCtlrLayerData& layer = *mLayers[0];
    for (UWORD key = 0; key < kRemtaKeys; ++key) {
        const eSoftFunction expected = key == kRemtaViewKey ? SF_LCD_VIEW : SF_UNUSED;
        EXPECT_EQ(layer.GetSoftSwitchSetting(key)->GetFunction(), expected) << key;
        EXPECT_EQ(layer.GetSoftLEDSetting(key)->GetFunction(), expected) << key;
    }
    EXPECT_EQ(layer.GetSoftLEDSetting(kRemtaViewKey)->GetColour(), RGB_LED_WHITE);
    for (UBYTE controller = 0; controller < kRemtaControllers; ++controller)
        EXPECT_TRUE(layer.GetContinuousControllerSetting(controller) == cSetting()) << int(controller);
    EXPECT_EQ(layer.GetContinuousControllerSetting(0).GetMaximum(), 0xFFFF);
    EXPECT_EQ(*mEndSentinels[0], cIPCtlrLayerData::kEndSentinel);

    const cChannelBasedSoftSetting mute(SF_MUTE, RGB_LED_RED, {CST_INPUT, 3});
    const cSetting fader(CCF_INPUT_LEVEL, {CST_INPUT, 3}, {}, 0x4500, 0x8A00, true, 0, false);
    mLayers[0]->NewSoftSwitchSetting(&mute, 4);
    mLayers[0]->NewSoftLEDSetting(&mute, 5);
    mLayers[0]->NewSoftContinuousControllerSetting(&fader, 11);
    MakeLayers(1);
    EXPECT_TRUE(*mLayers[0]->GetSoftSwitchSetting(4) == mute);
    EXPECT_TRUE(*mLayers[0]->GetSoftLEDSetting(5) == mute);
    EXPECT_TRUE(mLayers[0]->GetContinuousControllerSetting(11) == fader);
    EXPECT_EQ(mLayers[0]->GetSoftSwitchSetting(kRemtaViewKey)->GetFunction(), SF_LCD_VIEW);
}

TEST_F(IPCtlrLayerDataTest, ADamagedLayerStartsAgainAloneFromItsDefaults)
{
    MakeLayers(2);
    const cChannelBasedSoftSetting mute(SF_MUTE, RGB_LED_RED, {CST_INPUT, 3});
    for (auto& layer : mLayers)
        layer->NewSoftSwitchSetting(&mute, 0);
    *mEndSentinels[0] = 0;
    MakeLayers(2);
    EXPECT_EQ(mLayers[0]->GetSoftSwitchSetting(0)->GetFunction(), SF_UNUSED);
    EXPECT_EQ(mLayers[0]->GetSoftSwitchSetting(kRemtaViewKey)->GetFunction(), SF_LCD_VIEW);
    EXPECT_EQ(*mEndSentinels[0], cIPCtlrLayerData::kEndSentinel);
    EXPECT_TRUE(*mLayers[1]->GetSoftSwitchSetting(0) == mute);
}

// A setting that names a hidden channel cannot work; one with nothing to name always can.
TEST_F(IPCtlrLayerDataTest, TellsWhichSettingsCanWorkUnderTheConfiguration)
{
    MakeLayers(1);
    const cIPCtlrLayerData& layer = *mLayers[0];
    const sChannelStripKey input{CST_INPUT, 3};
    const sChannelStripKey aux{CST_MONO_AUX, 2};
    const sChannelStripKey removedAux{CST_MONO_AUX, 30};
    const cSendLevelSoftSetting send(SF_SEND_LEVEL_UP, RGB_LED_BLUE, input, aux, 0, 0);
    const cSendLevelSoftSetting sendToRemoved(SF_SEND_LEVEL_UP, RGB_LED_BLUE, input, removedAux, 0, 0);
    const cChannelBasedSoftSetting muteOfRemoved(SF_MUTE, RGB_LED_RED, removedAux);
    EXPECT_TRUE(layer.SoftSettingChannelsAreValid(&send));
    EXPECT_FALSE(layer.SoftSettingChannelsAreValid(&sendToRemoved));
    EXPECT_FALSE(layer.SoftSettingChannelsAreValid(&muteOfRemoved));
    EXPECT_TRUE(layer.IsSoftSwitchSettingValid(kRemtaViewKey));

    const struct
    {
        cSetting mSetting;
        bool mValid;
    } controllers[] = {
        {cSetting(), false},
        {cSetting(CCF_SCENE_SELECT, removedAux, removedAux, 0, 100, false, 0, false), true},
        {cSetting(CCF_INPUT_LEVEL, input, {}, 0, 0, true, 0, false), true},
        {cSetting(CCF_AUX_SEND_LEVEL, input, aux, 0, 0, true, 0, false), true},
        {cSetting(CCF_AUX_SEND_PAN, input, removedAux, 0, 74, false, 0, false), false},
        {cSetting(CCF_GAIN, removedAux, {}, 0x8500, 0xBC00, false, 0, false), false},
    };
    for (const auto& c : controllers)
        EXPECT_EQ(layer.SoftCCSettingChannelsAreValid(&c.mSetting), c.mValid) << c.mSetting.GetFunction();
}

TEST_F(IPCtlrLayerDataTest, AnIndexPastTheLayerGivesTheInvalidSettingAndWritesNothing)
{
    MakeLayers(2);
    EXPECT_EQ(mLayers[0]->GetSoftSwitchSetting(kRemtaKeys), mLayers[0]->GetInvalidSoftSwitchSetting());
    EXPECT_EQ(mLayers[0]->GetSoftSwitchSetting(kRemtaKeys)->GetFunction(), SF_UNUSED);
    EXPECT_FALSE(mLayers[0]->IsSoftLEDSettingValid(kRemtaKeys));
    EXPECT_FALSE(mLayers[0]->IsContinuousControllerSettingValid(kRemtaControllers));

    // Past the last slot lies the next layer's block: nothing may be written there.
    const cChannelBasedSoftSetting mute(SF_MUTE, RGB_LED_RED, {CST_INPUT, 3});
    const cSetting fader(CCF_INPUT_LEVEL, {CST_INPUT, 3}, {}, 0x4500, 0x8A00, true, 0, false);
    mLayers[0]->NewSoftSwitchSetting(&mute, UWORD(2 * kRemtaKeys));
    mLayers[0]->NewSoftContinuousControllerSetting(&fader, kRemtaControllers);
    EXPECT_EQ(*mEndSentinels[0], cIPCtlrLayerData::kEndSentinel);
    MakeLayers(2);
    EXPECT_EQ(mLayers[1]->GetSoftSwitchSetting(0)->GetFunction(), SF_UNUSED);
}
