#include "tests/StageBox/CoreMixerTestSystem.h"

#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <vector>

// From a message on "Input Mixer" to the coefficient words of the FPGA mixer: the worked cases
// of the mix engine, each word the 4.27 linear gain four bits down above the source point.

namespace {

// Coefficients of the gain table (10 steps per dB), four bits down.
constexpr ULONG kInputCoefficient0dB = 8388608;
constexpr ULONG kInputCoefficientMinus4dB = 5292853;
constexpr ULONG kInputCoefficientMinus6dB = 4204263;
constexpr ULONG kInputCoefficientMinus10dB = 2652710;
constexpr ULONG kInputCoefficientPlus16dB = 52928538;

using InputBuses = cInputMixerTestSystem;

std::vector<ULONG> InputCoefficientsOf(const cInputMixerTestSystem& system, UBYTE input, std::initializer_list<UBYTE> mixes)
{
    std::vector<ULONG> coefficients;
    for (UBYTE mix : mixes)
        coefficients.push_back(system.Coefficient(input, mix));
    return coefficients;
}

TEST(InputMixerCoefficients, MonoInputAtZeroDecibelsInTheCentreFeedsBothMainsFourDecibelsDown)
{
    cInputMixerTestSystem system;
    system.Send(UWORD(cInputMixer::kMainGainBase + 3), {0x80, 0x00});

    EXPECT_EQ(system.Word(3, InputBuses::kMainLeft), InputMixerTestWord(kInputCoefficientMinus4dB));
    EXPECT_EQ(system.Word(3, InputBuses::kMainRight), InputMixerTestWord(kInputCoefficientMinus4dB));
    EXPECT_EQ(system.Coefficient(3, InputBuses::kMonoGroup), 0u);
}

TEST(InputMixerCoefficients, StereoInputFeedsAMonoGroupSixDecibelsDownOnEachLegAndEachMainFromOneLeg)
{
    cInputMixerTestSystem system(cInputMixerTestSystem::StandardConfiguration(), {1});
    system.Send(UWORD(cInputMixer::kMainGainBase + 2), {0x80, 0x00});
    system.Send(UWORD(cInputMixer::kGroupOnBase + 64 * 2 + InputBuses::kMonoGroup), {1});

    EXPECT_EQ(InputCoefficientsOf(system, 2, {InputBuses::kMonoGroup, InputBuses::kMainLeft, InputBuses::kMainRight}),
              (std::vector<ULONG>{kInputCoefficientMinus6dB, kInputCoefficient0dB, 0}));
    EXPECT_EQ(InputCoefficientsOf(system, 3, {InputBuses::kMonoGroup, InputBuses::kMainLeft, InputBuses::kMainRight}),
              (std::vector<ULONG>{kInputCoefficientMinus6dB, 0, kInputCoefficient0dB}));
}

TEST(InputMixerCoefficients, PreFaderListenOfAMutedInputIsExactlyZeroDecibelsAndAfterFaderListenSilent)
{
    cInputMixerTestSystem system;
    system.Send(UWORD(cInputMixer::kMainGainBase + 4), {0x70, 0x00});
    system.Send(UWORD(cInputMixer::kMuteBase + 4), {1});
    system.Send(UWORD(cInputMixer::kPAFLStateBase + 10 * 4), {1});

    EXPECT_EQ(system.Word(4, InputBuses::kPAFLLeft), InputMixerTestWord(kInputCoefficient0dB));
    EXPECT_EQ(system.Word(4, InputBuses::kPAFLRight), InputMixerTestWord(kInputCoefficient0dB));
    EXPECT_EQ(system.Coefficient(4, InputBuses::kMainLeft), 0u);

    system.Mixer().SetAFLMode(true, 0);
    EXPECT_EQ(InputCoefficientsOf(system, 4, {InputBuses::kPAFLLeft, InputBuses::kPAFLRight}), (std::vector<ULONG>{0, 0}));
}

TEST(InputMixerCoefficients, DCAAndFaderAtPlusTenDecibelsAddUp)
{
    cInputMixerTestSystem system;
    const UWORD total = UWORD(cInputMixer::kTotalMainGainBase + 4);
    system.Listen(total);
    system.Mixer().SetDCAGroupGain(5, 2560);
    system.Send(UWORD(cInputMixer::kInDCAGroupBase + 32 * 4 + 5), {1});
    system.Send(UWORD(cInputMixer::kMainGainBase + 4), {0x8A, 0x00});

    EXPECT_EQ(system.Word(4, InputBuses::kMainLeft), InputMixerTestWord(kInputCoefficientPlus16dB));
    ASSERT_FALSE(system.Sent(total).empty());
    EXPECT_EQ(PayloadOf(system.Sent(total).back()), (std::vector<UBYTE>{0x94, 0x00})) << "+20 dB in all";
}

TEST(InputMixerCoefficients, LCRModePansAMonoInputFromLeftOverCentreToRight)
{
    sMixerConfigurationSettings configuration{};
    configuration.mMainMixMode = MAIN_MIX_MODE_LCR;
    configuration.mMainLRStereo = true;
    configuration.mNumberOfPAFLs = 1;
    cInputMixerTestSystem system(configuration);
    constexpr UBYTE kLeft = 0, kRight = 1, kCentre = 2;
    system.Send(UWORD(cInputMixer::kMainGainBase + 0), {0x80, 0x00});

    EXPECT_EQ(InputCoefficientsOf(system, 0, {kLeft, kCentre, kRight}), (std::vector<ULONG>{0, kInputCoefficient0dB, 0}));

    // Index 18 lies a quarter of the way from left to right: half way from L to C.
    system.Send(UWORD(cInputMixer::kImageControl1Base + 0), {0, 18});
    EXPECT_EQ(InputCoefficientsOf(system, 0, {kLeft, kCentre, kRight}),
              (std::vector<ULONG>{kInputCoefficientMinus4dB, kInputCoefficientMinus4dB, 0}));

    // LCR mode 0 pans between L and R only.
    system.Send(UWORD(cInputMixer::kLCRModeBase + 0), {0});
    system.Send(UWORD(cInputMixer::kImageControl1Base + 0), {0, 37});
    EXPECT_EQ(InputCoefficientsOf(system, 0, {kLeft, kCentre, kRight}),
              (std::vector<ULONG>{kInputCoefficientMinus4dB, 0, kInputCoefficientMinus4dB}));
}

TEST(InputMixerCoefficients, SurroundSendsTheLFEAndMovesTheImageFromFrontToRear)
{
    sMixerConfigurationSettings configuration{};
    configuration.mMainMixMode = MAIN_MIX_MODE_5_1;
    configuration.mMainLRStereo = true;
    configuration.mNumberOfPAFLs = 1;
    cInputMixerTestSystem system(configuration);
    constexpr UBYTE kLeft = 0, kRight = 1, kCentre = 2, kLFE = 3, kSurroundLeft = 4, kSurroundRight = 5;
    system.Send(UWORD(cInputMixer::kMainGainBase + 0), {0x80, 0x00});
    system.Send(UWORD(cInputMixer::kLFESendBase + 0), {0x76, 0x00});

    EXPECT_EQ(InputCoefficientsOf(system, 0, {kLeft, kRight, kCentre, kLFE, kSurroundLeft, kSurroundRight}),
              (std::vector<ULONG>{0, 0, kInputCoefficient0dB, kInputCoefficientMinus10dB, 0, 0}));

    system.Send(UWORD(cInputMixer::kImageControl2Base + 0), {0, 74});
    EXPECT_EQ(InputCoefficientsOf(system, 0, {kLeft, kRight, kCentre, kLFE, kSurroundLeft, kSurroundRight}),
              (std::vector<ULONG>{0, 0, 0, kInputCoefficientMinus10dB, kInputCoefficientMinus4dB, kInputCoefficientMinus4dB}));
}

TEST(InputMixerCoefficients, FollowingStereoAuxTakesTheInputsPanIntoItsCrosspoints)
{
    cInputMixerTestSystem system;
    system.SetFollowPans({5, 0, 1, 0});
    const UWORD auxPan = UWORD(cInputMixer::kAuxPanBase + InputBuses::kStereoAux);
    system.Listen(auxPan);
    system.Send(UWORD(cInputMixer::kMainGainBase + 0), {0x80, 0x00});
    system.Send(UWORD(cInputMixer::kAuxGainBase + InputBuses::kStereoAux), {0x80, 0x00});

    system.Send(UWORD(cInputMixer::kImageControl1Base + 0), {0, 10});

    EXPECT_EQ(system.Mixer().GetInputAttributes(0).mAuxPan[InputBuses::kStereoAux].current, 0x0A00);
    EXPECT_EQ(PayloadOf(system.Sent(auxPan).back()), (std::vector<UBYTE>{0, 10}));
    // Pan law index 10: -152 and -2649, each read from the table step at or above it.
    EXPECT_EQ(InputCoefficientsOf(system, 0, {InputBuses::kStereoAux, InputBuses::kStereoAux + 1}),
              (std::vector<ULONG>{7919356, 2563575}));
}

TEST(InputMixerCoefficients, GainsBelowTheLowestCoefficientAreWrittenAsSilence)
{
    cInputMixerTestSystem system;
    // -26603 (wire 6165) is the lowest gain with a coefficient; one step below is silence.
    system.Send(UWORD(cInputMixer::kRawGainBase + 64 * 8 + 0), {0x18, 0x15});
    EXPECT_EQ(system.Word(8, 0), InputMixerTestWord(53));
    system.Send(UWORD(cInputMixer::kRawGainBase + 64 * 8 + 0), {0x18, 0x14});
    EXPECT_EQ(system.Word(8, 0), InputMixerTestWord(0));
    EXPECT_EQ(system.Mixer().GetRawGain(8, 0), -26604);
}

TEST(InputMixerCoefficients, NewSendSourcePointRewritesEveryInputOfThatMixWithItsGain)
{
    cInputMixerTestSystem system;
    system.Send(UWORD(cInputMixer::kMainGainBase + 9), {0x80, 0x00});
    const ULONG writes = system.FPGA().GetNumberOfCoefficientWrites();

    system.Driver().SetSendSourcePoint(InputBuses::kMainLeft, IMSSI_POST_PEQ);

    EXPECT_EQ(system.FPGA().GetNumberOfCoefficientWrites(), writes + 128);
    EXPECT_EQ(system.Word(9, InputBuses::kMainLeft), InputMixerTestWord(kInputCoefficientMinus4dB, IMSSI_POST_PEQ));
    EXPECT_EQ(system.Word(0, InputBuses::kMainLeft), InputMixerTestWord(0, IMSSI_POST_PEQ));
    EXPECT_EQ(system.Word(9, InputBuses::kMainRight), InputMixerTestWord(kInputCoefficientMinus4dB)) << "other mixes keep theirs";

    system.Driver().SetSendSourcePoint(InputBuses::kMainLeft, eInputMixSendSourceIndex(4));
    system.Driver().SetSendSourcePoint(64, IMSSI_POST_PREAMP);
    EXPECT_EQ(system.Log().CountErrors("Unknown send source index 4"), 1);
    EXPECT_EQ(system.Log().CountErrors("Mix 64 out of range"), 1);
    EXPECT_EQ(system.Driver().GetSendSourcePoint(InputBuses::kMainLeft), IMSSI_POST_PEQ);
}

} // namespace
