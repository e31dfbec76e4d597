#include "StageBox/Core/Hardware/FPGAMixer.h"

#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

namespace {

class FPGAMixerTest : public ::testing::Test
{
protected:
    FPGAMixerTest() { gRKIdentification = &mIdentity; }
    ~FPGAMixerTest() override { gRKIdentification = nullptr; }

    cKVNetTestSystem mSystem;
    cRKIdentification mIdentity;
};

TEST_F(FPGAMixerTest, CrosspointWordsCarryTheCoefficientAboveTheSourceField)
{
    cFPGAMixer mixer;
    ASSERT_EQ(mixer.GetNumberOfMixes(), 24) << "10 groups, 10 auxes, LR main and one PAFL pair";

    mixer.SetInputMixCoefficient(5, 7, 0x123456, IMSSI_POST_PEQ);
    mixer.SetInputMixCoefficient(5, 7, 0x0ABCDE, IMSSI_POST_DELAY);
    mixer.SetMixMixCoefficient(0, 12, 0x7FFFFF, MMSSI_GROUP);
    mixer.SetLongFXMixCoefficient(31, 23, 0x00400000);

    EXPECT_EQ(mixer.GetLastInputMixWord(5, 7), ULONG(0x0ABCDE * 16 + 3)) << "the last word written counts";
    EXPECT_EQ(mixer.GetLastMixMixWord(0, 12), ULONG(0x7FFFFF * 16 + 3));
    EXPECT_EQ(mixer.GetLastLongFXMixWord(31, 23), ULONG(0x04000000));
    EXPECT_EQ(mixer.GetLastInputMixWord(7, 5), 0u) << "the build cleared the matrix";
    EXPECT_FALSE(mixer.GetLastInputMixWord(7, 24).has_value()) << "bus 24 is not laid out";
    EXPECT_EQ(mixer.GetNumberOfCoefficientWrites(), 4u);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(FPGAMixerTest, BusesBeyondTheProgramAreIgnoredAndBadSourcesReported)
{
    cFPGAMixer mixer;

    mixer.SetInputMixCoefficient(0, 24, 1, IMSSI_POST_PREAMP);
    mixer.SetMixMixCoefficient(24, 0, 1, MMSSI_MIX);
    mixer.SetMixMixCoefficient(0, 63, 1, MMSSI_MIX);
    mixer.SetLongFXMixCoefficient(0, 200, 1);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0) << "a bus beyond the program is ignored silently";

    mixer.SetInputMixCoefficient(128, 0, 1, IMSSI_POST_PREAMP);
    mixer.SetLongFXMixCoefficient(32, 0, 1);
    mixer.SetListenOn(4, LST_MIX_PROCESSOR);
    EXPECT_EQ(mSystem.Log().CountErrors("Input out of range: 128"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("FX return leg out of range: 32"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Listen channel out of range: 4"), 1);
    EXPECT_EQ(mixer.GetNumberOfCoefficientWrites(), 0u);
}

TEST_F(FPGAMixerTest, ListenRoutesAndRebuildForANewConfiguration)
{
    cFPGAMixer mixer;
    cFPGAMixProc mixProc;
    mixer.SetFPGAMixProc(&mixProc);
    EXPECT_EQ(mixer.GetFPGAMixProc(), &mixProc);

    mixer.SetListenOn(0, LST_INPUT_PROCESSOR);
    mixer.SetListenOn(3, LST_DYNAMICS_PROCESSOR);
    mixer.SetListenOff(0);
    mixer.AttachFXPAFLChannel(2);
    EXPECT_FALSE(mixer.GetListenSource(0).has_value());
    EXPECT_EQ(mixer.GetListenSource(3), LST_DYNAMICS_PROCESSOR);
    EXPECT_TRUE(mixer.IsFXPAFLChannelAttached(2));
    mixer.SetInputMixCoefficient(1, 1, 5, IMSSI_POST_PREAMP);

    mIdentity.SetMixerConfiguration(sMixerConfigurationSettings{0, 2, 0, 0, 0, 0, MAIN_MIX_MODE_5_1, true, 0, 0, 1});
    mixer.BuildFPGAMixConfig();

    EXPECT_EQ(mixer.GetNumberOfBuilds(), 2u);
    EXPECT_EQ(mixer.GetNumberOfMixes(), 12) << "two stereo groups, six mains, one PAFL pair";
    EXPECT_EQ(mixer.GetLastInputMixWord(1, 1), 0u) << "a rebuild clears the matrix";
    EXPECT_FALSE(mixer.GetListenSource(3).has_value());
    EXPECT_FALSE(mixer.IsFXPAFLChannelAttached(2));
}

TEST(FPGAMixer, WithoutARackIdentityTheProgramHasNoMixes)
{
    cKVNetTestSystem system;
    cFPGAMixer mixer;

    mixer.SetInputMixCoefficient(0, 0, 1, IMSSI_POST_PREAMP);

    EXPECT_EQ(mixer.GetNumberOfMixes(), 0);
    EXPECT_EQ(mixer.GetNumberOfCoefficientWrites(), 0u);
    EXPECT_EQ(system.Log().CountErrors("No rack identity"), 1);
}

} // namespace
