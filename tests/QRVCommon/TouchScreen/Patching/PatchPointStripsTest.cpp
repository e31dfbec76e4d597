#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

namespace {

using tManager = cAudioSendReceivePointManager;

// The rack discovery of this process holding input pairs 2 and 5 as stereo, and the touch
// screen's utilities, which tell the points their strips.
class PatchPointStripsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cDiscovery::Instance()->Connect("", nullptr, false);
        cStageBoxDiscoveryObject& rack = *cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        sMixerConfigurationSettings mixer{};
        mixer.mNumberOfMonoGroups = 2;
        mixer.mMainMixMode = MAIN_MIX_MODE_LR;
        mixer.mMainLRStereo = true;
        mixer.mNumberOfPAFLs = 2;
        cKVNetMessage mixerMessage(12);
        mixer.PackKVNetMessage(mixerMessage, 0);
        rack.StoreMixerConfiguration(mixerMessage);
        sInputConfigurationSettings inputs;
        inputs.mIsStereo[2] = 1;
        inputs.mIsStereo[5] = 1;
        cKVNetMessage inputMessage(sInputConfigurationSettings::GetKVNetMessageLength());
        inputs.PackKVNetMessage(inputMessage, 0);
        rack.StoreInputStereoConfiguration(inputMessage);
        cProjectUIUtility::Init();
        mManager = std::make_unique<tManager>();
    }
    void TearDown() override
    {
        mManager.reset();
        cProjectUIUtility::CleanUp();
        cDiscovery::DeleteInstance();
    }

    cKVNetTestSystem mSystem{false};
    std::unique_ptr<tManager> mManager;
};

TEST_F(PatchPointStripsTest, AnInputsSourcesAreRightHandSidesOfStereoPairsOnly)
{
    const cAudioSendPoint* directOut5 = mManager->GetSendPoint(SOURCE_INPUT_DIRECT_OUTPUT, 5);
    EXPECT_EQ(directOut5->GetChannelStripKey(), (sChannelStripKey{CST_INPUT, 5}));
    struct sCase
    {
        eAudioSourceType mType;
        unsigned short mNumber;
        bool mRight;
    };
    for (const sCase& c : {sCase{SOURCE_INPUT_DIRECT_OUTPUT, 5, true}, sCase{SOURCE_INPUT_DIRECT_OUTPUT, 4, false},
                           sCase{SOURCE_INPUT_INSERT_SEND_A, 11, true}, sCase{SOURCE_INPUT_INSERT_SEND_B, 7, false},
                           sCase{SOURCE_INPUT_INSERT_SEND_B, 127, false}})
        EXPECT_EQ(mManager->GetSendPoint(c.mType, c.mNumber)->IsStereoRightHandSide(), c.mRight)
            << c.mType << " " << c.mNumber;
}

} // namespace
