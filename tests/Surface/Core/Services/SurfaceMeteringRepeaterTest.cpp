#include "Surface/Core/Services/SurfaceMeteringRepeater.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using cRepeater = cSurfaceMeteringRepeater;

constexpr qint64 kStorageSize = 0x1000;

std::unique_ptr<cNonVolatileStorageManager> Storage(const cTemporaryStorageFile& file)
{
    return std::make_unique<cNonVolatileStorageManager>(file.Path(), kStorageSize, false, true);
}

// Over a rack whose input pair 2/3 is stereo, with 2 mono and 1 stereo groups, 4 mono FX sends,
// 6 mono and 2 stereo auxes and left-right mains.
class SurfaceMeteringRepeaterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cDiscovery::Instance()->Connect("", nullptr, false);
        cStageBoxDiscoveryObject& rack = *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        sInputConfigurationSettings inputs;
        inputs.mIsStereo[1] = 1;
        cKVNetMessage inputMessage(sInputConfigurationSettings::GetKVNetMessageLength());
        inputs.PackKVNetMessage(inputMessage, 0);
        rack.StoreInputStereoConfiguration(inputMessage);
        mMixer.mNumberOfMonoGroups = 2;
        mMixer.mNumberOfStereoGroups = 1;
        mMixer.mNumberOfMonoFXSends = 4;
        mMixer.mNumberOfMonoAuxes = 6;
        mMixer.mNumberOfStereoAuxes = 2;
        mMixer.mMainMixMode = MAIN_MIX_MODE_LR;
        cKVNetMessage mixerMessage(sMixerConfigurationSettings::GetKVNetMessageLength() + 1);
        mMixer.PackKVNetMessage(mixerMessage, 0);
        rack.StoreMixerConfiguration(mixerMessage);
    }
    void TearDown() override { cDiscovery::DeleteInstance(); }

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    sMixerConfigurationSettings mMixer{};
};

TEST_F(SurfaceMeteringRepeaterTest, TheBallisticsLoadTheirDefaultsOnceAndKeepWhatIsStored)
{
    {
        auto storage = Storage(mFile);
        cRepeater repeater("Surface Metering Repeater", *storage);
        EXPECT_EQ(repeater.GetAttack(), cRepeater::kDefaultAttack);
        EXPECT_EQ(repeater.GetDecay(), cRepeater::kDefaultDecay);
        EXPECT_EQ(repeater.GetHold(), cRepeater::kDefaultHold);
        PostToObject(mSystem, repeater, cRepeater::kHoldParam, {0, 40});
    }
    auto storage = Storage(mFile);
    cRepeater repeater("Surface Metering Repeater", *storage);
    EXPECT_EQ(repeater.GetHold(), 40);
    EXPECT_EQ(repeater.GetAttack(), cRepeater::kDefaultAttack);
}

TEST_F(SurfaceMeteringRepeaterTest, TheSelectedStripTypeSetsTheMeterModeAndRestartsTheInputMeters)
{
    auto storage = Storage(mFile);
    cRepeater repeater("Surface Metering Repeater", *storage);
    cRecordingNetObject meters("Selected Meter Watcher", 2);
    AddListener(mSystem, repeater, cRepeater::kSelectedInputMeter1ResetParam, meters, PARAMETER_BASE, false);
    AddListener(mSystem, repeater, cRepeater::kSelectedInputMeter2ResetParam, meters, PARAMETER_BASE + 1, false);

    const struct
    {
        ULONG mType;
        UBYTE mNumber;
        UWORD mMode;
        bool mStereo;
        bool mFXReturn;
    } cases[] = {
        {CST_INPUT, 3, cRepeater::kInputMeterMode, true, false},
        {CST_INPUT, 4, cRepeater::kInputMeterMode, false, false},
        // Mix 2 is the stereo group's left side; 1 a mono group.
        {CST_STEREO_GROUP, 2, cRepeater::kMixMeterMode, true, false},
        {CST_MONO_GROUP, 1, cRepeater::kMixMeterMode, false, false},
        {CST_MAIN, 20, cRepeater::kMixMeterMode, false, false},
        {CST_STEREO_MATRIX, 30, cRepeater::kMixMeterMode, false, false},
        {CST_FX_RETURN, 1, cRepeater::kNoMeterMode, true, true},
        {CST_STEREO_IEM, 1, cRepeater::kNoMeterMode, true, false},
        {CST_DCA, 1, cRepeater::kNoMeterMode, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mType);
        meters.ClearReceived();
        PostToObject(mSystem, repeater, cRepeater::kChannelSelectParam, {UBYTE(c.mType), 0, c.mNumber});
        EXPECT_EQ(repeater.GetSelectedChannel(), c.mNumber);
        EXPECT_EQ(repeater.GetSelectedChannelMeterMode(), c.mMode);
        EXPECT_EQ(repeater.IsSelectedChannelStereo(), c.mStereo);
        EXPECT_EQ(repeater.IsFXReturnSelected(), c.mFXReturn);
        for (UWORD param : {UWORD(PARAMETER_BASE), UWORD(PARAMETER_BASE + 1)}) {
            const auto resets = meters.ReceivedWithMethod(param);
            ASSERT_EQ(resets.size(), 1u);
            EXPECT_EQ(PayloadOf(resets[0]), (std::vector<UBYTE>{0, 0, 1}));
        }
    }
}

TEST_F(SurfaceMeteringRepeaterTest, ThePAFLNumberPicksItsMeters)
{
    auto storage = Storage(mFile);
    cRepeater repeater("Surface Metering Repeater", *storage);
    PostToObject(mSystem, repeater, cRepeater::kPAFLNumberParam, {1});
    EXPECT_EQ(repeater.GetPAFLPeakTable(), cRepeater::kFirstPAFLTable);
    EXPECT_EQ(repeater.GetPAFLLeftIndex(), 16);
    EXPECT_EQ(repeater.GetPAFLRightIndex(), 17);

    // 2 + 4 + 6 + 2 x (1 + 0 + 2) + 2 mains + 2 x 2.
    repeater.SetPAFLNumber(2);
    EXPECT_EQ(repeater.GetPAFLPeakTable(), cRepeater::kSecondPAFLTable);
    EXPECT_EQ(repeater.GetPAFLLeftIndex(), 24);
    EXPECT_EQ(repeater.GetPAFLRightIndex(), 25);

    mMixer.mNumberOfMonoAuxes = 8;
    cKVNetMessage mixerMessage(sMixerConfigurationSettings::GetKVNetMessageLength() + 1);
    mMixer.PackKVNetMessage(mixerMessage, 0);
    cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreMixerConfiguration(mixerMessage);
    repeater.NewMixerConfiguration();
    EXPECT_EQ(repeater.GetPAFLLeftIndex(), 26);
}

} // namespace
