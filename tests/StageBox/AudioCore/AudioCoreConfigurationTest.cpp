#include "KVNet/Core/SystemBuilder.h"
#include "StageBox/Core/MixEngine/InputChannel.h"
#include "StageBox/Core/MixEngine/MixChannel.h"
#include "StageBox/Core/MixEngine/SendSourceSelect.h"
#include "StageBox/Core/MixEngine/SendSourceSelectDriver.h"
#include "StageBox/Core/Processing/DigitalAttenuator.h"
#include "StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "StageBox/Core/Processing/PreAmpOptionManager.h"
#include "tests/StageBox/AudioCore/AudioCoreFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

int CountRegisteredObjects()
{
    int count = 0;
    for (ULONG handle = 1; handle <= 60000; ++handle) {
        if (gRegistryRouter->GetObject(UWORD(handle)) != nullptr)
            ++count;
    }
    return count;
}

cDigitalAttenuator& MixAttenuator(const cAudioCoreDM& core, UBYTE bus)
{
    return *core.mMixChannels[bus]->GetDigitalAttenuatorDriver()->GetDigitalAttenuator();
}

// A gain of its own for every bus, so that a bus that finds another bus's block shows.
std::vector<UBYTE> GainPayloadOf(UBYTE bus)
{
    return {0x70, bus};
}

struct sConfigurationChangeCase
{
    const char* mWhat;
    sMixerConfigurationSettings mBefore;
    sMixerConfigurationSettings mAfter;
    // The first bus and send source select whose settings start from their defaults.
    UBYTE mFirstResetBus;
    UBYTE mFirstResetSelect;
};

void PrintTo(const sConfigurationChangeCase& test, std::ostream* out)
{
    *out << test.mWhat;
}

class AudioCoreConfigurationChange : public AudioCoreFixture,
                                     public ::testing::WithParamInterface<sConfigurationChangeCase>
{
};

TEST_P(AudioCoreConfigurationChange, BusesInFrontOfTheFirstChangedOneKeepTheirSettingsOverARestart)
{
    const sConfigurationChangeCase& test = GetParam();
    Build(test.mBefore);
    cAudioCoreDM& core = *mCore;
    const GAIN defaultGain = MixAttenuator(core, 63).GetGain();
    // Last bus first: a pair's right half then ends up with its left half's value, as the link
    // between them keeps it.
    for (int bus = cAudioCoreDM::kNumberOfMixes - 1; bus >= 0; --bus)
        PostToObject(mSystem, MixAttenuator(core, UBYTE(bus)), cDigitalAttenuator::kGainMethod, GainPayloadOf(UBYTE(bus)));
    std::vector<GAIN> gains;
    for (UBYTE bus = 0; bus < cAudioCoreDM::kNumberOfMixes; ++bus)
        gains.push_back(MixAttenuator(core, bus).GetGain());
    ASSERT_NE(gains[0], defaultGain);
    ASSERT_NE(gains[0], gains[63]);
    for (auto& select : core.mSendSourceSelectDrivers)
        select->GetSendSourceSelect()->SetSource(ICSP_POST_GATE);
    // Stored after the mix channels: a rebuild must leave its block alone.
    PostToObject(mSystem, *core.mTalkbackAttenuator->GetAudioObject(), cDigitalAttenuator::kGainMethod, {0x71, 0x23});
    const GAIN talkbackGain = core.mTalkbackAttenuator->GetDigitalAttenuator()->GetGain();

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "after the change" : "after a restart");
        if (run == 0) {
            ASSERT_TRUE(mIdentity.SetMixerConfiguration(test.mAfter));
            Deliver();
        } else {
            Restart(test.mAfter);
        }
        for (UBYTE bus = 0; bus < cAudioCoreDM::kNumberOfMixes; ++bus)
            EXPECT_EQ(MixAttenuator(*mCore, bus).GetGain(), bus < test.mFirstResetBus ? gains[bus] : defaultGain)
                << "bus " << int(bus);
        for (UBYTE select = 0; select < cAudioCoreDM::kNumberOfMixes; ++select) {
            const cSendSourceSelect& object = *mCore->mSendSourceSelectDrivers[select]->GetSendSourceSelect();
            const bool kept = select < test.mFirstResetSelect;
            EXPECT_EQ(object.GetSource(), kept ? ICSP_POST_GATE : cSendSourceSelect::kDefaultSourcePoint)
                << "send source select " << int(select);
        }
        EXPECT_EQ(mCore->mTalkbackAttenuator->GetDigitalAttenuator()->GetGain(), talkbackGain);
    }
}

const sConfigurationChangeCase kConfigurationChanges[] = {
    // The count of the changed section leaves out the FX send buses in front of it: the unchanged
    // mono auxes on buses 7 and 8 start from their defaults too.
    {"OneMoreMonoAux", MixerConfiguration(4, 0, 2, 0, 3, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1),
     MixerConfiguration(4, 0, 2, 0, 4, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1), 7, 7},
    // A change to the FX sends, the PAFL count or the main LR stereo flag resets every bus.
    {"OneMoreMonoFXSend", MixerConfiguration(2, 1, 0, 0, 2, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1),
     MixerConfiguration(2, 1, 1, 0, 2, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1), 0, 0},
    {"OneMorePAFLPair", MixerConfiguration(2, 0, 0, 0, 0, 0, MAIN_MIX_MODE_LR, true, 0, 1, 1),
     MixerConfiguration(2, 0, 0, 0, 0, 0, MAIN_MIX_MODE_LR, true, 0, 1, 2), 0, 0},
    {"MainsTurnMono", MixerConfiguration(2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1),
     MixerConfiguration(2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_LR, false, 0, 0, 1), 0, 0},
    // Matrices have no send source selects: a reset starting on one leaves every select alone.
    {"OneMonoMatrixLess", MixerConfiguration(2, 0, 0, 0, 0, 0, MAIN_MIX_MODE_NONE, false, 0, 3, 0),
     MixerConfiguration(2, 0, 0, 0, 0, 0, MAIN_MIX_MODE_NONE, false, 0, 2, 0), 4, 64},
    {"OneMonoGroupLess", MixerConfiguration(4, 1, 0, 0, 0, 0, MAIN_MIX_MODE_LR, true, 0, 0, 0),
     MixerConfiguration(3, 1, 0, 0, 0, 0, MAIN_MIX_MODE_LR, true, 0, 0, 0), 3, 3},
    {"SurroundMainsAdded", MixerConfiguration(2, 0, 0, 0, 0, 0, MAIN_MIX_MODE_LCR, true, 0, 0, 1),
     MixerConfiguration(2, 0, 0, 0, 0, 0, MAIN_MIX_MODE_5_1, true, 0, 0, 1), 6, 6},
    // The auxes' count says bus 3, but the FX send buses that went moved every block from bus 0:
    // buses 0 to 2 would read the blocks of other objects.
    {"FXSendsGoWhileAMonoAuxComes", MixerConfiguration(0, 0, 2, 0, 3, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1),
     MixerConfiguration(0, 0, 0, 0, 4, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1), 0, 0},
};

INSTANTIATE_TEST_SUITE_P(AudioCore, AudioCoreConfigurationChange, ::testing::ValuesIn(kConfigurationChanges),
                         [](const ::testing::TestParamInfo<sConfigurationChangeCase>& info) {
                             return std::string(info.param.mWhat);
                         });

class AudioCoreConfigurationTest : public AudioCoreFixture
{
};

TEST_F(AudioCoreConfigurationTest, AChangeLeavesTheObjectsAFreshBuildOfTheNewConfigurationHas)
{
    const sMixerConfigurationSettings fewer = MixerConfiguration(2, 1, 1, 1, 4, 1, MAIN_MIX_MODE_LR, true, 1, 1, 2);
    const sMixerConfigurationSettings more = MixerConfiguration(8, 4, 8, 4, 8, 4, MAIN_MIX_MODE_LR, true, 2, 2, 1);
    const int baseline = CountRegisteredObjects();
    Build(fewer);
    const int fewerObjects = CountRegisteredObjects();
    Restart(more);
    const int moreObjects = CountRegisteredObjects();
    ASSERT_GT(moreObjects, baseline);

    for (const sMixerConfigurationSettings& next : {fewer, more}) {
        ASSERT_TRUE(mIdentity.SetMixerConfiguration(next));
        Deliver();
        // Every link the rebuilt channels and intermediates asked for was made.
        EXPECT_FALSE(gSystemBuilder->IsBusy());
        EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0);
        EXPECT_EQ(CountRegisteredObjects(), next == fewer ? fewerObjects : moreObjects);
        for (UBYTE bus = 0; bus < cAudioCoreDM::kNumberOfMixes; ++bus) {
            ASSERT_NE(mCore->mMixChannels[bus], nullptr);
            ASSERT_NE(mCore->mSendSourceSelectDrivers[bus], nullptr);
        }
    }
    EXPECT_TRUE(IsRegistered("Digital Attenuator, Stereo Matrix Channel 02 Right"));
    EXPECT_TRUE(IsRegistered("Send Source Select, Stereo FX 04 Right"));

    ASSERT_TRUE(mIdentity.SetMixerConfiguration(fewer));
    Deliver();
    EXPECT_FALSE(IsRegistered("Digital Attenuator, Stereo Matrix Channel 02 Right"));
    EXPECT_FALSE(IsRegistered("Send Source Select, Stereo FX 04 Right"));
    EXPECT_TRUE(IsRegistered("Digital Attenuator, Mono Aux Channel 04 "));
    TearDownCore();
    EXPECT_EQ(CountRegisteredObjects(), baseline);
}

TEST_F(AudioCoreConfigurationTest, OnlyAPairTurningStereoStartsItsInputsAndPreampOptionsFromDefaults)
{
    // Pair 1 turns stereo, pair 2 turns mono, pair 3 stays stereo, pair 4 stays mono.
    sIPStereoConfigurationData before;
    before.mIsStereo[2] = 1;
    before.mIsStereo[3] = 1;
    sIPStereoConfigurationData after;
    after.mIsStereo[1] = 1;
    after.mIsStereo[3] = 1;
    Build(MixerConfiguration(2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1), before);
    cAudioCoreDM& core = *mCore;
    auto gainOf = [&core](UBYTE input) {
        return core.mInputChannels[input]->GetDigitalAttenuatorDriver()->GetDigitalAttenuator()->GetGain();
    };
    const GAIN defaultGain = gainOf(0);
    for (UBYTE input = 2; input < 10; ++input)
        PostToObject(mSystem, *core.mInputChannels[input]->GetDigitalAttenuatorDriver()->GetAudioObject(),
                     cDigitalAttenuator::kGainMethod, {0x90, 0x00});
    PostToObject(mSystem, *core.mPreAmpOptionManager, cPreAmpOptionManager::kAllOnMethod, {1});
    ASSERT_NE(gainOf(2), defaultGain);
    ASSERT_TRUE(core.mPreAmpOptionManager->GetInputPreAmpTrimOnSurface(2));

    mIdentity.SetInputStereoConfiguration(after);
    Deliver();
    for (UBYTE input = 2; input < 10; ++input) {
        const bool reset = input < 4;
        EXPECT_EQ(gainOf(input) == defaultGain, reset) << "input " << int(input);
        EXPECT_EQ(core.mPreAmpOptionManager->GetInputPreAmpTrimOnSurface(input), !reset) << "input " << int(input);
    }
}

// What the rack identity tells the core, recorded.
class cRecordingIdentityListener : public cRKIdentificationListener
{
public:
    void NewMixerConfiguration(const sMixerConfigurationSettings& previous) override
    {
        mMixerPrevious.push_back(previous);
        mMixerCurrent.push_back(gRKIdentification->GetMixerConfiguration());
    }
    void NewInputStereoConfiguration(const sIPStereoConfigurationData& previous) override
    {
        mStereoPrevious.push_back(previous);
    }

    std::vector<sMixerConfigurationSettings> mMixerPrevious;
    std::vector<sMixerConfigurationSettings> mMixerCurrent;
    std::vector<sIPStereoConfigurationData> mStereoPrevious;
};

TEST_F(AudioCoreConfigurationTest, TheRackIdentityTellsOnlyOfValidChangesAndHandsOnWhatWasBefore)
{
    cRecordingIdentityListener listener;
    mIdentity.SetACDM(&listener);
    const sMixerConfigurationSettings first = mIdentity.GetMixerConfiguration();
    const sMixerConfigurationSettings next = MixerConfiguration(2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1);

    sMixerConfigurationSettings tooManySends = next;
    tooManySends.mNumberOfMonoFXSends = 9;
    tooManySends.mNumberOfStereoFXSends = 8;
    sMixerConfigurationSettings tooManyBuses = next;
    tooManyBuses.mNumberOfMonoMatrices = 60;
    for (const sMixerConfigurationSettings& refused : {tooManySends, tooManyBuses}) {
        EXPECT_FALSE(mIdentity.SetMixerConfiguration(refused));
        EXPECT_EQ(mIdentity.GetMixerConfiguration(), first);
    }
    EXPECT_FALSE(mIdentity.SetMixerConfiguration(first));
    EXPECT_TRUE(listener.mMixerPrevious.empty());

    EXPECT_TRUE(mIdentity.SetMixerConfiguration(next));
    ASSERT_EQ(listener.mMixerPrevious.size(), 1u);
    EXPECT_EQ(listener.mMixerPrevious[0], first);
    EXPECT_EQ(listener.mMixerCurrent[0], next);

    sIPStereoConfigurationData stereo;
    stereo.mIsStereo[3] = 1;
    mIdentity.SetInputStereoConfiguration(stereo);
    mIdentity.SetInputStereoConfiguration({});
    ASSERT_EQ(listener.mStereoPrevious.size(), 2u);
    EXPECT_EQ(listener.mStereoPrevious[0].mIsStereo[3], 0);
    EXPECT_EQ(listener.mStereoPrevious[1].mIsStereo[3], 1);

    mIdentity.SetACDM(nullptr);
    EXPECT_TRUE(mIdentity.SetMixerConfiguration(first));
    EXPECT_EQ(listener.mMixerPrevious.size(), 1u);
}

} // namespace
