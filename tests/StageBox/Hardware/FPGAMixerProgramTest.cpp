#include "StageBox/Core/Hardware/FPGAMixer.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "tests/support/RecordingUSBDevice.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class FPGAMixerProgramTest : public ::testing::Test
{
protected:
    FPGAMixerProgramTest() { gRKIdentification = &mIdentity; }
    ~FPGAMixerProgramTest() override { gRKIdentification = nullptr; }

    std::optional<ULONG> Word(UWORD address) const { return mFDSP.GetMemoryImage(FPGA_MIXER).GetLastWord(address); }
    // The opcode 1 words of one destination frame whose sources are mix buses.
    std::vector<unsigned long long> MixWords(const cFPGAMixer& mixer, UBYTE frame) const
    {
        std::vector<unsigned long long> words;
        const UWORD first = UWORD(mixer.GetMixRowBase() + mixer.GetNumberOfMixes() * frame);
        for (UWORD n = 0; n < mixer.GetNumberOfProgramWords(); ++n) {
            const unsigned long long word = mixer.GetProgram()[n];
            const UWORD row = UWORD(word >> 22);
            if ((word & 7) == 1 && row >= first && row < first + mixer.GetNumberOfMixes())
                words.push_back(word);
        }
        return words;
    }

    cKVNetTestSystem mSystem;
    cRKIdentification mIdentity;
    cUSBManager mUSB;
    cUSBDriverFDSP mFDSP{mUSB};
};

TEST_F(FPGAMixerProgramTest, TheDefaultConfigurationLaysOutSixFramesOfTwentyFourBuses)
{
    cFPGAMixer mixer(&mFDSP);
    EXPECT_EQ(mixer.GetNumberOfFrames(), 6);
    EXPECT_EQ(mixer.GetNumberOfMixes(), 24);
    EXPECT_EQ(mixer.GetLongFXRowBase(), 768);
    EXPECT_EQ(mixer.GetMixRowBase(), 960);
    EXPECT_EQ(mixer.GetListenRowBase(), 1104);
    const eMixType frame1[] = {MT_MONO_GROUP, MT_MONO_GROUP, MT_MONO_GROUP, MT_MONO_GROUP, MT_UNUSED, MT_UNUSED};
    for (UBYTE slot = 0; slot < 6; ++slot)
        EXPECT_EQ(mixer.GetSlotType(1, slot), frame1[slot]) << int(slot);
    EXPECT_EQ(mixer.GetSlotType(4, 1), MT_MAIN_RIGHT);
    EXPECT_EQ(mixer.GetSlotType(5, 0), MT_PAFL_LEFT);
    EXPECT_EQ(mixer.GetFrameOfMix(7), 1);
    EXPECT_EQ(mixer.GetSlotOfMix(7), 1);

    mixer.SetInputMixCoefficient(5, 7, 0x123456, IMSSI_POST_DELAY);
    EXPECT_EQ(Word(1065), 0x123456u * 16 + 3);
    mixer.SetLongFXMixCoefficient(2, 12, 0x10);
    EXPECT_EQ(Word(((768 + 2 + 32 * 2) << 3) + 2), 0x100u) << "bus 12 is frame 2, slot 2";
    mixer.SetMixMixCoefficient(1, 12, 0x20, MMSSI_GROUP);
    EXPECT_EQ(Word(((960 + 1 + 24 * 2) << 3) + 2), 0x203u);
    mixer.SetListenOn(2, LST_MIX_PROCESSOR);
    EXPECT_EQ(Word(((1104 + 2 + 4) << 3) + 2), 0x7FFFFFCu);
    EXPECT_EQ(mixer.GetListenSource(2), LST_MIX_PROCESSOR);
    mixer.SetListenOff(2);
    EXPECT_EQ(Word(((1104 + 2 + 4) << 3) + 2), 0u);
    mixer.AttachFXPAFLChannel(1);
    EXPECT_EQ(Word(((1104 + 1 + 12) << 3) + 1), 0x7FFFFFCu);
    mixer.SetListenOn(3, LST_FX_PAFL);
    EXPECT_EQ(Word(((1104 + 3 + 12) << 3) + 3), 0x7FFFFFCu) << "the FX PAFL source is a listen source too";
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(FPGAMixerProgramTest, TheProgramSumsEveryFrameAndListensOnceBeforeThePAFLFrame)
{
    cFPGAMixer mixer(&mFDSP);
    const unsigned long long* program = mixer.GetProgram();
    // Per frame: two input words, groups and auxes as one word each, two main words, long FX,
    // the end word and one output word per used slot; the listen section once, in frame 5.
    EXPECT_EQ(mixer.GetNumberOfProgramWords(), 6 * 8 + 24 + 16);
    EXPECT_EQ(program[0], 2u);
    EXPECT_EQ(program[1], cFPGAMixer::BuildKestWord(126, 1, 0, 1, 0, 1));
    EXPECT_EQ(program[1], 1u + 126 * 8 + 1024 + (1ull << 22));
    EXPECT_EQ(program[2], cFPGAMixer::BuildKestWord(9, 168, 0, 960, 0, 1)) << "ten groups collapse into one word";
    EXPECT_EQ(program[3], cFPGAMixer::BuildKestWord(9, 178, 0, 970, 0, 1));
    EXPECT_EQ(program[4], cFPGAMixer::BuildKestWord(0, 188, 0, 980, 0, 1));
    EXPECT_EQ(program[5], cFPGAMixer::BuildKestWord(0, 189, 0, 981, 0, 1));
    EXPECT_EQ(program[6], cFPGAMixer::BuildKestWord(31, 132, 0, 768, 0, 1));
    EXPECT_EQ(program[7], 3u);
    EXPECT_EQ(program[8], cFPGAMixer::BuildKestWord(0, 0, 0, 0, 0, 4));
    EXPECT_EQ(program[13], cFPGAMixer::BuildKestWord(0, 5, 0, 0, 5, 4));
    EXPECT_EQ(program[13], 4u + 5 * 1024 + (5ull << 34));
    EXPECT_EQ(program[15] >> 18 & 0xF, 0u) << "a group frame's inputs are not compensated";
    EXPECT_EQ(program[27] >> 18 & 0xF, 8u) << "an aux frame's inputs are compensated by 8";
    // Frame 5 (the PAFL frame): inputs, mixes, long FX, then channel 0's four listen sources.
    const UWORD listen = 14 + 12 + 14 + 12 + 10 + 7;
    EXPECT_EQ(program[listen], cFPGAMixer::BuildKestWord(0, 128, 0, 1104, 0, 1));
    EXPECT_EQ(program[listen + 3], cFPGAMixer::BuildKestWord(0, 164, 0, 1116, 0, 1));
    EXPECT_EQ(program[listen + 15], cFPGAMixer::BuildKestWord(0, 167, 0, 1119, 0, 1));
    EXPECT_EQ(program[listen + 16], 3u);
    EXPECT_EQ(program[mixer.GetNumberOfProgramWords()], 0u);
}

TEST_F(FPGAMixerProgramTest, FewGroupBusesGetAWordEachAndMatricesTakeGroupsLater)
{
    struct sCase
    {
        const char* mName;
        sMixerConfigurationSettings mConfiguration;
        UBYTE mGroupBuses;
        size_t mGroupWords;
        UWORD mFirstGroupLen;
    };
    const sCase cases[] = {
        {"two stereo groups", {0, 2, 0, 0, 2, 0, MAIN_MIX_MODE_LR, true, 0, 2, 1}, 4, 4, 0},
        {"five group buses", {1, 2, 0, 0, 2, 0, MAIN_MIX_MODE_LR, true, 0, 2, 1}, 5, 1, 4},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        ASSERT_TRUE(mIdentity.SetMixerConfiguration(c.mConfiguration));
        cFPGAMixer mixer(&mFDSP);
        const UBYTE matrixFrame = UBYTE(mixer.GetFrameOfMix(UBYTE(mixer.GetNumberOfMixes() - 1)));
        for (UBYTE frame : {UBYTE(0), matrixFrame}) {
            std::vector<unsigned long long> groups;
            for (unsigned long long word : MixWords(mixer, frame)) {
                if ((word >> 10 & 0xFF) >= 168 && (word >> 10 & 0xFF) < 168u + c.mGroupBuses)
                    groups.push_back(word);
            }
            ASSERT_EQ(groups.size(), c.mGroupWords);
            EXPECT_EQ(groups[0] >> 3 & 0x7F, c.mFirstGroupLen);
            EXPECT_EQ(groups[0] >> 18 & 0xF, frame == matrixFrame ? 4u : 0u) << "groups into matrices are delayed";
        }
    }
}

TEST_F(FPGAMixerProgramTest, OddMonoCountsAndUnknownMainModesStillBuild)
{
    mIdentity.SetMixerConfiguration({3, 0, 0, 0, 0, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1});
    {
        cFPGAMixer mixer(&mFDSP);
        EXPECT_EQ(mixer.GetNumberOfMixes(), 7) << "three groups, two mains, one PAFL pair";
    }
    // A mode the identity would refuse, as a corrupted record could carry it.
    sMixerConfigurationSettings corrupt = mIdentity.GetMixerConfiguration();
    const_cast<sMixerConfigurationSettings&>(mIdentity.GetMixerConfiguration()).mMainMixMode = eMainMixMode(6);
    cFPGAMixer mixer(&mFDSP);
    EXPECT_EQ(mSystem.Log().CountErrors("Unhandled main mix mode in FPGAMixer"), 1);
    EXPECT_EQ(mixer.GetNumberOfMixes(), 5) << "no main buses";
    const_cast<sMixerConfigurationSettings&>(mIdentity.GetMixerConfiguration()) = corrupt;
}

TEST_F(FPGAMixerProgramTest, TheProgramIsLoadedInFramesOnlyWithADevice)
{
    cRecordingUSBDevice device;
    mUSB.SetDevice(&device);
    cFPGAMixer mixer(&mFDSP);
    ASSERT_GE(device.mFrames.size(), 14u);
    EXPECT_EQ(device.mFrames[0], (std::vector<UBYTE>{0x00, 0x13, 0x02, 0x00, 0x00, 0x00, 0x09, 0x5F, 0x01, 0x00, 0x01, 0x00,
                                                     0xC0, 0x00, 0x03, 0x08, 0x09, 0x12, 0x07}));
    for (size_t f = 1; f <= 13; ++f)
        EXPECT_EQ(device.mFrames[f][10], 0x15);
    EXPECT_EQ(device.mFrames[13].size(), 14u + 16 * 6) << "1024 words: twelve frames of 84 and one of 16";
    EXPECT_EQ(device.mFrames[1][14 + 5], 0x02) << "the first word's low byte";
}

} // namespace
