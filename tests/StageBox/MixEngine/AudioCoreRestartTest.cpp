#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/MixEngine/InputChannel.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "StageBox/Core/MixEngine/MixChannel.h"
#include "StageBox/Core/MixEngine/MixMixer.h"
#include "StageBox/Core/MixEngine/MixMixerDriver.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "StageBox/Core/Processing/ParametricEQDriver.h"
#include "tests/StageBox/CoreTestRack.h"
#include "tests/StageBox/TestRackFoundation.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A band set of a bell band: five coefficient words, gain, frequency, Q, type, constant Q and
// bypass, then a byte nobody reads.
std::vector<UBYTE> BellBandSet(UBYTE band, GAIN gain, UWORD frequency)
{
    std::vector<UBYTE> bytes{band};
    for (ULONG word = 0; word < 5; ++word) {
        const ULONG value = 0x00100000 + 0x100 * word;
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(UBYTE(value >> shift));
    }
    for (UWORD value : {UWORD(gain), frequency, UWORD(768)}) {
        bytes.push_back(UBYTE(value >> 8));
        bytes.push_back(UBYTE(value & 0xFF));
    }
    bytes.insert(bytes.end(), {PEQ_BELL, 0, 0, 0});
    return bytes;
}

std::vector<UBYTE> GainWord(GAIN gain)
{
    const UWORD value = GainToUWORD(gain);
    return {UBYTE(value >> 8), UBYTE(value & 0xFF)};
}

cInputMixer& Inputs(const cAudioCoreDM& core)
{
    return *core.mInputMixerDriver->GetInputMixer();
}

cMixMixer& Mixes(const cAudioCoreDM& core)
{
    return *core.mMixMixerDriver->GetMixMixer();
}

// One strip of the rack: its fader, where the fader stands, and its EQ.
struct sRestartCase
{
    const char* mWhat;
    UBYTE mStrip;
    std::function<cNetObject&(const cAudioCoreDM&)> mFaderObject;
    UWORD mFaderMethod;
    std::function<GAIN(const cAudioCoreDM&, UBYTE)> mFaderLevel;
    std::function<cParametricEQ&(const cAudioCoreDM&, UBYTE)> mEQ;
};

// What one run of the rack stores is what the next run starts from: the core builds its objects
// in the same order every time, so each finds its own block of the storage file again; the mix
// channels too, which are built from a remembered storage position.
TEST(AudioCoreRestartTest, FaderLevelsAndEQBandsSetBeforeARestartAreThereAfterIt)
{
    const sRestartCase cases[] = {
        {"input 6", 5, [](const cAudioCoreDM& core) -> cNetObject& { return Inputs(core); },
         UWORD(cInputMixer::kMainGainBase + 5),
         [](const cAudioCoreDM& core, UBYTE strip) { return Inputs(core).GetInputAttributes(strip).mMainGain.current; },
         [](const cAudioCoreDM& core, UBYTE strip) -> cParametricEQ& {
             return *core.mInputChannels[strip]->GetParametricEQDriver()->GetParametricEQ();
         }},
        {"mono aux 1", 5, [](const cAudioCoreDM& core) -> cNetObject& { return Mixes(core); },
         UWORD(cMixMixer::kMixGain + 5),
         [](const cAudioCoreDM& core, UBYTE strip) { return Mixes(core).GetMixAttributes(strip).mMixGain.current; },
         [](const cAudioCoreDM& core, UBYTE strip) -> cParametricEQ& {
             return *core.mMixChannels[strip]->GetParametricEQDriver()->GetParametricEQ();
         }},
    };
    for (const sRestartCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        cKVNetTestSystem system;
        cTemporaryStorageFile file;
        cCoreTestRack rack(file.Path(), StandardTestMixerConfiguration());
        ASSERT_TRUE(rack.IsBuilderIdle()) << "every link the core asked for is made";
        const GAIN fader = -2560;
        PostToObject(system, c.mFaderObject(rack.Core()), c.mFaderMethod, GainWord(fader));
        PostToObject(system, c.mEQ(rack.Core(), c.mStrip), cParametricEQ::kBandSetMethod, BellBandSet(2, 1280, 25000));
        ASSERT_EQ(c.mEQ(rack.Core(), c.mStrip).GetBand(2).mGain, 1280);
        const GAIN untouchedFader = c.mFaderLevel(rack.Core(), UBYTE(c.mStrip + 1));
        const cParametricEQ::sBand untouchedBand = c.mEQ(rack.Core(), c.mStrip).GetBand(1);
        const cParametricEQ::sBand neighbourBand = c.mEQ(rack.Core(), UBYTE(c.mStrip + 1)).GetBand(2);

        rack.Build();

        EXPECT_TRUE(rack.IsBuilderIdle());
        EXPECT_EQ(c.mFaderLevel(rack.Core(), c.mStrip), fader);
        EXPECT_EQ(c.mFaderLevel(rack.Core(), UBYTE(c.mStrip + 1)), untouchedFader);
        const cParametricEQ::sBand band = c.mEQ(rack.Core(), c.mStrip).GetBand(2);
        EXPECT_EQ(band.mGain, 1280);
        EXPECT_EQ(band.mFrequency, 25000);
        EXPECT_EQ(band.mWords[0], 0x00100000u);
        EXPECT_TRUE(c.mEQ(rack.Core(), c.mStrip).GetBand(1).HasSameWords(untouchedBand));
        EXPECT_TRUE(c.mEQ(rack.Core(), UBYTE(c.mStrip + 1)).GetBand(2).HasSameWords(neighbourBand))
            << "the next strip's block is its own";
    }
}

} // namespace
