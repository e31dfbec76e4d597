#include "tests/StageBox/AudioCore/AudioCoreTestBench.h"

#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"
#include "StageBox/Core/MixEngine/InputChannel.h"
#include "StageBox/Core/MixEngine/MixChannel.h"
#include "StageBox/Core/MixEngine/PFLDelayDriver.h"
#include "StageBox/Core/Processing/CompressorIntermediate.h"
#include "StageBox/Core/Processing/Delay.h"
#include "StageBox/Core/Processing/DelayDriver.h"
#include "StageBox/Core/Processing/DelayIntermediate.h"
#include "StageBox/Core/Processing/DelaySettings.h"
#include "StageBox/Core/Processing/DigitalAttenuator.h"
#include "StageBox/Core/Processing/ParametricEqIntermediate.h"
#include "StageBox/Core/Processing/ProcessingOrderingSelect.h"
#include "StageBox/Core/Processing/ProcessingOrderingSelectDriver.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Every name asked for here is one the core must have built.
cNetObject& Object(const std::string& name)
{
    cNetObject* object = cAudioCoreTestBench::Find(name);
    if (object == nullptr) {
        ADD_FAILURE() << "not registered: " << name;
        std::abort();
    }
    return *object;
}

GAIN AttenuatorGain(const std::string& name)
{
    return dynamic_cast<cDigitalAttenuator&>(Object(name)).GetGain();
}

class AudioCoreIntermediatesTest : public ::testing::Test
{
protected:
    cAudioCoreTestBench mBench;
};

// Inputs 3 and 4 (index 2 and 3) are a stereo pair: one set of intermediates named after input
// 3 fronts both, and the right input's trim and processing order follow the left's.
TEST_F(AudioCoreIntermediatesTest, AStereoInputPairIsFrontedByOneSetOfIntermediatesAndLinkedLeftToRight)
{
    sIPStereoConfigurationData stereo;
    stereo.mIsStereo[1] = 1;
    cAudioCoreDM& core = mBench.Build(StandardTestConfiguration(), stereo);

    EXPECT_NE(core.mStereoImageIntermediates[2], nullptr);
    EXPECT_NE(cAudioCoreTestBench::Find("Stereo Image Input Channel 03 - Intermediate"), nullptr);
    EXPECT_NE(core.mInputDelayIntermediates[2], nullptr);
    EXPECT_EQ(core.mInputDelayIntermediates[3], nullptr);
    EXPECT_EQ(core.mGateIntermediates[3], nullptr);
    EXPECT_EQ(cAudioCoreTestBench::Find("Gate, Input Channel 04 - Intermediate"), nullptr);
    // Mono inputs have every intermediate but the stereo image.
    EXPECT_EQ(core.mStereoImageIntermediates[0], nullptr);
    EXPECT_NE(core.mGateIntermediates[0], nullptr);
    EXPECT_NE(core.mGateIntermediates[4], nullptr);

    PostToObject(mBench.System(), Object("Digital Attenuator Input Channel 03"), cDigitalAttenuator::kGainMethod,
                 {0x90, 0x00});
    mBench.DeliverAll();
    EXPECT_EQ(AttenuatorGain("Digital Attenuator Input Channel 04"),
              AttenuatorGain("Digital Attenuator Input Channel 03"));
    // A mono neighbour is not linked.
    EXPECT_NE(AttenuatorGain("Digital Attenuator Input Channel 02"),
              AttenuatorGain("Digital Attenuator Input Channel 03"));

    const bool before = core.mInputChannels[3]->GetProcessingOrderingSelectDriver()->GetProcessingOrderingSelect()
                            ->GetPEQBeforeCompressor();
    PostToObject(mBench.System(), Object("Processing Ordering Select, Input Channel 03"),
                 cProcessingOrderingSelect::kPEQBeforeCompressorMethod, {UBYTE(before ? 0 : 1)});
    mBench.DeliverAll();
    EXPECT_NE(core.mInputChannels[3]->GetProcessingOrderingSelectDriver()->GetProcessingOrderingSelect()
                  ->GetPEQBeforeCompressor(),
              before);
}

// Standard configuration: mono groups on buses 0 and 1, a stereo group on 2 and 3, a mono FX
// send on 4, mono auxes on 5 and 6, a stereo FX send on 7 and 8, a stereo aux on 9 and 10 and
// the stereo main on 11 and 12.
TEST_F(AudioCoreIntermediatesTest, MixIntermediatesAreNamedByBusAndSkipTheFXSends)
{
    cAudioCoreDM& core = mBench.Build(StandardTestConfiguration());
    for (UBYTE bus : {4, 7, 8})
        EXPECT_EQ(core.mMixPEQIntermediates[bus], nullptr) << int(bus);
    EXPECT_EQ(cAudioCoreTestBench::Find("Parametric EQ, Mix Channel 05 - Intermediate"), nullptr);
    ASSERT_NE(core.mMixPEQIntermediates[5], nullptr);
    EXPECT_STREQ(core.mMixPEQIntermediates[5]->GetName(), "Parametric EQ, Mix Channel 06 - Intermediate");
    EXPECT_STREQ(core.mMixDelayIntermediates[11]->GetName(), "Delay, Mix Channel 12 - Intermediate");
    // The stereo pairs' right buses have none of their own.
    EXPECT_EQ(core.mMixCompressorIntermediates[3], nullptr);
    EXPECT_EQ(core.mMixCompressorIntermediates[12], nullptr);
}

sMixerConfigurationSettings MainsAfterTwoGroups(eMainMixMode mode, bool stereo)
{
    sMixerConfigurationSettings configuration{};
    configuration.mNumberOfMonoGroups = 2;
    configuration.mMainMixMode = mode;
    configuration.mMainLRStereo = stereo;
    return configuration;
}

// The mains start at bus 2; a stereo pair's intermediates sit at its left bus only. Every
// intermediate fronts units by name, so a wrong name would leave the system builder waiting.
TEST_F(AudioCoreIntermediatesTest, EveryMainModeIsFrontedBusByBus)
{
    const struct
    {
        const char* mWhat;
        sMixerConfigurationSettings mConfiguration;
        std::vector<UBYTE> mFronted;
        std::vector<UBYTE> mNotFronted;
    } cases[] = {
        {"LR stereo", MainsAfterTwoGroups(MAIN_MIX_MODE_LR, true), {0, 1, 2}, {3, 4}},
        {"LR mono", MainsAfterTwoGroups(MAIN_MIX_MODE_LR, false), {2, 3}, {4}},
        {"LR+M stereo", MainsAfterTwoGroups(MAIN_MIX_MODE_LR_M, true), {2, 4, 5}, {3, 6}},
        {"L C R mono", MainsAfterTwoGroups(MAIN_MIX_MODE_LCR, false), {2, 3, 4, 5}, {6}},
        {"5.1 stereo", MainsAfterTwoGroups(MAIN_MIX_MODE_5_1, true), {2, 4, 5, 6}, {3, 7, 8}},
        {"5.1 mono", MainsAfterTwoGroups(MAIN_MIX_MODE_5_1, false), {2, 3, 4, 5, 6, 7}, {8}},
        {"none", MainsAfterTwoGroups(MAIN_MIX_MODE_NONE, true), {0, 1}, {2}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mWhat);
        cAudioCoreDM& core = mBench.Build(test.mConfiguration);
        EXPECT_FALSE(gSystemBuilder->IsBusy());
        for (UBYTE bus : test.mFronted) {
            EXPECT_NE(core.mMixPEQIntermediates[bus], nullptr) << int(bus);
            EXPECT_NE(core.mMixDelayIntermediates[bus], nullptr) << int(bus);
        }
        for (UBYTE bus : test.mNotFronted) {
            EXPECT_EQ(core.mMixPEQIntermediates[bus], nullptr) << int(bus);
            EXPECT_EQ(core.mMixInsertIntermediates[bus], nullptr) << int(bus);
        }
        mBench.TearDown();
    }
}

// The right half of a stereo bus follows its left half's trim; a mono bus is linked to nothing.
TEST_F(AudioCoreIntermediatesTest, TheRightHalfOfAStereoBusFollowsTheLeftTrim)
{
    mBench.Build(StandardTestConfiguration());
    for (const char* type : {"Main", "Stereo Group", "Stereo Aux", "PAFL", "Stereo Matrix"}) {
        SCOPED_TRACE(type);
        const std::string left = std::string("Digital Attenuator, ") + type + " Channel 01 Left";
        const std::string right = std::string("Digital Attenuator, ") + type + " Channel 01 Right";
        const GAIN before = AttenuatorGain(right);
        PostToObject(mBench.System(), Object(left), cDigitalAttenuator::kGainMethod, {0x88, 0x00});
        mBench.DeliverAll();
        EXPECT_NE(AttenuatorGain(right), before);
        EXPECT_EQ(AttenuatorGain(right), AttenuatorGain(left));
    }
}

TEST_F(AudioCoreIntermediatesTest, EachPFLOutputsRightDelayFollowsItsLeft)
{
    cAudioCoreDM& core = mBench.Build(StandardTestConfiguration());
    for (UBYTE output = 0; output < cAudioCoreDM::kNumberOfPFLOutputs; ++output) {
        SCOPED_TRACE(int(output));
        cDelay& left = *core.mPFLDelayLeft[output]->GetDelay();
        cDelay& right = *core.mPFLDelayRight[output]->GetDelay();
        PostToObject(mBench.System(), left, cDelay::kDelayMethod, {0x00, UBYTE(0x20 + output)});
        PostToObject(mBench.System(), left, cDelay::kBypassMethod, {1});
        mBench.DeliverAll();
        EXPECT_EQ(right.GetDelay(), left.GetDelay());
        EXPECT_TRUE(right.GetBypass());
    }
}

// Each mute-on-delay-change flag of "Delay Settings" reaches every delay unit of its kind, and
// only those: inputs, every bus (used or not) and both sides of the PFL delays.
TEST_F(AudioCoreIntermediatesTest, TheDelaySettingsMuteFlagsReachEveryDelayUnitOfTheirKind)
{
    cAudioCoreDM& core = mBench.Build(StandardTestConfiguration());
    const struct
    {
        bool mInputs;
        bool mMixes;
        bool mPFL;
    } cases[] = {{true, false, false}, {false, true, false}, {false, false, true}, {true, true, true}, {}};
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.mInputs << test.mMixes << test.mPFL);
        core.mDelaySettings->SetInputMuteOnDelayChange(test.mInputs);
        core.mDelaySettings->SetMixMuteOnDelayChange(test.mMixes);
        core.mDelaySettings->SetPFLMuteOnDelayChange(test.mPFL);
        mBench.DeliverAll();
        for (UBYTE input : {0, 4, 127})
            EXPECT_EQ(core.mInputChannels[input]->GetDelayDriver()->GetDelay()->GetMuteOnDelayChange(), test.mInputs)
                << "input " << int(input);
        for (UBYTE bus : {0, 4, 5, 63})
            EXPECT_EQ(core.mMixChannels[bus]->GetDelayDriver()->GetDelay()->GetMuteOnDelayChange(), test.mMixes)
                << "bus " << int(bus);
        for (UBYTE output = 0; output < cAudioCoreDM::kNumberOfPFLOutputs; ++output) {
            EXPECT_EQ(core.mPFLDelayLeft[output]->GetDelay()->GetMuteOnDelayChange(), test.mPFL);
            EXPECT_EQ(core.mPFLDelayRight[output]->GetDelay()->GetMuteOnDelayChange(), test.mPFL);
        }
    }
}

// Each FX return's two legs write their bands through the coefficient mailbox (2816) of the FX DSP
// the return shares with its neighbour (returns 1 and 2 DSP 0, 3 and 4 DSP 1, ...): the odd-numbered
// returns at the blocks 2624 and 2644, the even-numbered at 2664 and 2684.
TEST_F(AudioCoreIntermediatesTest, FXReturnEqualisersWriteToTheirDSPsCoefficientBlocks)
{
    cAudioCoreDM& core = mBench.Build(StandardTestConfiguration());
    constexpr ULONG kMailbox = 2816;
    constexpr UBYTE kBand = 2;
    for (int fxReturn = 0; fxReturn < 16; ++fxReturn) {
        SCOPED_TRACE(testing::Message() << "FX return " << fxReturn + 1);
        cDSPM5637x* dsp = mBench.DSPs().GetFxDSP(UBYTE(fxReturn / 2));
        ASSERT_NE(dsp, nullptr);
        dsp->ClearWrites();
        cParametricEqIntermediate& eq = *core.mFXReturnPEQIntermediates[size_t(fxReturn)];
        PostToObject(mBench.System(), eq, eq.BandMethod(cParametricEqIntermediate::BP_GAIN, kBand),
                     {UBYTE(GainToUWORD(-1024) >> 8), UBYTE(GainToUWORD(-1024))});
        std::vector<ULONG> blocks;
        for (const cDSPM5637x::sMemoryWrite& write : dsp->GetXMemWrites()) {
            if (write.mAddress == kMailbox)
                blocks.push_back(write.mValue);
        }
        std::sort(blocks.begin(), blocks.end());
        const ULONG left = fxReturn % 2 == 0 ? 2624 : 2664;
        const ULONG right = fxReturn % 2 == 0 ? 2644 : 2684;
        EXPECT_EQ(blocks, (std::vector<ULONG>{left + 5 * kBand, right + 5 * kBand}));
    }
}

} // namespace
