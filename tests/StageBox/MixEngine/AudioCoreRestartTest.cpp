#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/MixEngine/InputChannel.h"
#include "StageBox/Core/MixEngine/InputMixer.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "StageBox/Core/MixEngine/MixChannel.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "StageBox/Core/Processing/ParametricEQDriver.h"
#include "tests/StageBox/CoreTestRack.h"
#include "tests/StageBox/TestRackFoundation.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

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

cParametricEQ& InputEQ(const cAudioCoreDM& core, UBYTE input)
{
    return *core.mInputChannels[input]->GetParametricEQDriver()->GetParametricEQ();
}

cInputMixer& Inputs(const cAudioCoreDM& core)
{
    return *core.mInputMixerDriver->GetInputMixer();
}

// What one run of the rack stores is what the next run starts from: the core builds its objects
// in the same order every time, so each finds its own block of the storage file again.
TEST(AudioCoreRestartTest, AFaderLevelAndAnEQBandSetBeforeARestartAreThereAfterIt)
{
    cKVNetTestSystem system;
    cTemporaryStorageFile file;
    cCoreTestRack rack(file.Path(), StandardTestMixerConfiguration());
    ASSERT_TRUE(rack.IsBuilderIdle()) << "every link the core asked for is made";
    const GAIN fader = -2560;
    const UWORD faderValue = GainToUWORD(fader);
    PostToObject(system, Inputs(rack.Core()), UWORD(cInputMixer::kMainGainBase + 5),
                 {UBYTE(faderValue >> 8), UBYTE(faderValue & 0xFF)});
    PostToObject(system, InputEQ(rack.Core(), 9), cParametricEQ::kBandSetMethod, BellBandSet(2, 1280, 25000));
    rack.DeliverAll();
    ASSERT_EQ(Inputs(rack.Core()).GetInputAttributes(5).mMainGain.target, fader);
    ASSERT_EQ(InputEQ(rack.Core(), 9).GetBand(2).mGain, 1280);
    const GAIN untouchedFader = Inputs(rack.Core()).GetInputAttributes(6).mMainGain.target;
    const cParametricEQ::sBand untouchedBand = InputEQ(rack.Core(), 9).GetBand(1);

    rack.Build();

    EXPECT_TRUE(rack.IsBuilderIdle());
    EXPECT_EQ(Inputs(rack.Core()).GetInputAttributes(5).mMainGain.current, fader);
    EXPECT_EQ(Inputs(rack.Core()).GetInputAttributes(6).mMainGain.current, untouchedFader);
    const cParametricEQ::sBand band = InputEQ(rack.Core(), 9).GetBand(2);
    EXPECT_EQ(band.mGain, 1280);
    EXPECT_EQ(band.mFrequency, 25000);
    EXPECT_EQ(band.mWords[0], 0x00100000u);
    EXPECT_TRUE(InputEQ(rack.Core(), 9).GetBand(1).HasSameWords(untouchedBand));
    EXPECT_EQ(InputEQ(rack.Core(), 8).GetBand(2).mGain, untouchedBand.mGain);
}

} // namespace
