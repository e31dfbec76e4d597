#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/NameColourManager.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/AudioObjects/AudioObject.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Hardware/StageBoxMacAddressManager.h"
#include "StageBox/Core/Hardware/StageBoxMicPreDriver.h"
#include "StageBox/Core/MixEngine/InputChannel.h"
#include "StageBox/Core/Processing/DigitalAttenuator.h"
#include "StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr qint64 kRackStorageSize = 0x200000;

sMixerConfigurationSettings StandardConfiguration()
{
    sMixerConfigurationSettings configuration{};
    configuration.mNumberOfMonoGroups = 2;
    configuration.mNumberOfStereoGroups = 1;
    configuration.mNumberOfMonoFXSends = 1;
    configuration.mNumberOfStereoFXSends = 1;
    configuration.mNumberOfMonoAuxes = 2;
    configuration.mNumberOfStereoAuxes = 1;
    configuration.mMainMixMode = MAIN_MIX_MODE_LR;
    configuration.mMainLRStereo = true;
    configuration.mNumberOfStereoMatrices = 1;
    configuration.mNumberOfMonoMatrices = 1;
    configuration.mNumberOfPAFLs = 2;
    return configuration;
}

sMixerConfigurationSettings AllBusesConfiguration()
{
    sMixerConfigurationSettings configuration{};
    configuration.mNumberOfMonoGroups = 8;
    configuration.mNumberOfStereoGroups = 4;
    configuration.mNumberOfMonoFXSends = 8;
    configuration.mNumberOfStereoFXSends = 4;
    configuration.mNumberOfMonoAuxes = 8;
    configuration.mNumberOfStereoAuxes = 4;
    configuration.mMainMixMode = MAIN_MIX_MODE_LR;
    configuration.mMainLRStereo = true;
    configuration.mNumberOfStereoMatrices = 2;
    configuration.mNumberOfMonoMatrices = 2;
    configuration.mNumberOfPAFLs = 1;
    return configuration;
}

sMixerConfigurationSettings SurroundConfiguration()
{
    sMixerConfigurationSettings configuration{};
    configuration.mNumberOfMonoGroups = 2;
    configuration.mMainMixMode = MAIN_MIX_MODE_5_1;
    configuration.mMainLRStereo = true;
    configuration.mNumberOfPAFLs = 1;
    return configuration;
}

int RegisteredObjects()
{
    int count = 0;
    for (ULONG handle = 1; handle <= 60000; ++handle) {
        if (gRegistryRouter->GetObject(UWORD(handle)) != nullptr)
            ++count;
    }
    return count;
}

bool IsRegistered(const std::string& name)
{
    return gRegistryRouter->FindObjectByName(name.c_str()) != nullptr;
}

// The rack root's side of the core: identity, storage, USB and DSP managers and the expander
// status managers, built in the order the rack root builds them.
class AudioCoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gRKIdentification = &mIdentity;
        mBaseline = RegisteredObjects();
    }

    void TearDown() override
    {
        mCore.reset();
        mStorage.reset();
        gRKIdentification = nullptr;
    }

    void Build(const sMixerConfigurationSettings& configuration, const sIPStereoConfigurationData& stereo = {})
    {
        mIdentity.SetMixerConfiguration(configuration);
        mIdentity.SetInputStereoConfiguration(stereo);
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), kRackStorageSize, false, true);
        mCore = std::make_unique<cAudioCoreDM>(mUSB, mDSPs, *mStorage, mUpdateFilter, mMacAddresses, &mRackStatus,
                                               PortBStatus(), false);
        mSystem.DeliverAll();
    }

    void TearDownCore()
    {
        gRegistryRouter->MessagesPollLock();
        mCore.reset();
        gRegistryRouter->MessagesPollUnLock();
        mSystem.DeliverAll();
        mStorage.reset();
    }

    std::array<cQSnakeStatusManager*, 3> PortBStatus()
    {
        return {&mPortBStatus[0], &mPortBStatus[1], &mPortBStatus[2]};
    }

    cKVNetTestSystem mSystem;
    cRKIdentification mIdentity;
    cTemporaryStorageFile mFile;
    cUSBManager mUSB;
    cDSPManager mDSPs;
    cStageBoxSceneSafesOrRecallFilter mUpdateFilter;
    cStageBoxMacAddressManager mMacAddresses{mUSB};
    cQSnakeStatusManager mRackStatus{QSNAKE_LOCATION_RACK};
    cQSnakeStatusManager mPortBStatus[3] = {cQSnakeStatusManager{QSNAKE_LOCATION_IO_PORT_1},
                                            cQSnakeStatusManager{QSNAKE_LOCATION_IO_PORT_2},
                                            cQSnakeStatusManager{QSNAKE_LOCATION_IO_PORT_3}};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cAudioCoreDM> mCore;
    int mBaseline = 0;
};

struct sConfigurationCase
{
    const char* mWhat;
    sMixerConfigurationSettings mConfiguration;
    // Names that must be registered once the core is built.
    std::vector<std::string> mNames;
};

TEST_F(AudioCoreTest, BuildsEveryConfigurationAndLeavesNothingRegisteredWhenTornDown)
{
    const sConfigurationCase cases[] = {
        {"empty", sMixerConfigurationSettings{},
         {"Digital Attenuator, Unused Channel 01 ", "Digital Attenuator, Unused Channel 64 ",
          "Send Source Select, Unused 01 ", "Send Source Select, Unused 64 ", "Zero dB Mic-Pre", "Input Mixer",
          "Mix Mixer", "DCA Levels and Mutes", "AutoMicMixer", "Source Select Controller 20",
          "Talkback Digital Attenuator", "FX Global Tap Tempo", "External Talk To PAFL Digital Attenuator 02",
          "StageBox Analogue Input, Number 64", "Monitor Channel Name Colour Manager"}},
        {"standard", StandardConfiguration(),
         {"Parametric EQ, Mono Group Channel 01 ", "Digital Attenuator, Stereo Group Channel 01 Left",
          "Digital Attenuator, Stereo Group Channel 01 Right", "Digital Attenuator, Unused Channel 05 ",
          "Send Source Select, Mono FX 01 ", "Send Source Select, Stereo FX 01 Right",
          "Digital Attenuator, Main Channel 01 Right", "Send Source Select, PAFL 02 Right",
          "Digital Attenuator, Mono Matrix Channel 01 ", "Digital Attenuator, Stereo Matrix Channel 01 Right",
          // Matrices have no send source select: the index after the last PAFL one is unused.
          "Send Source Select, Unused 18 "}},
        {"all buses", AllBusesConfiguration(),
         {"Digital Attenuator, Stereo Matrix Channel 02 Right", "Send Source Select, Stereo FX 04 Right"}},
        {"surround", SurroundConfiguration(),
         {"Digital Attenuator, Main Channel 05 Left", "Digital Attenuator, Main Channel 05 Right",
          "Send Source Select, Main 05 Right", "Send Source Select, Main 04 "}},
    };
    for (const sConfigurationCase& test : cases) {
        SCOPED_TRACE(test.mWhat);
        Build(test.mConfiguration);
        for (const std::string& name : test.mNames)
            EXPECT_TRUE(IsRegistered(name)) << name;
        for (UBYTE bus = 0; bus < cAudioCoreDM::kNumberOfMixes; ++bus) {
            EXPECT_NE(mCore->mMixChannels[bus], nullptr);
            EXPECT_NE(mCore->mSendSourceSelectDrivers[bus], nullptr);
        }
        TearDownCore();
        EXPECT_EQ(RegisteredObjects(), mBaseline);
    }
}

TEST_F(AudioCoreTest, BuildingTwiceOnOneStorageFileFindsTheSameObjects)
{
    Build(StandardConfiguration());
    TearDownCore();
    Build(StandardConfiguration());
    EXPECT_TRUE(IsRegistered("Parametric EQ, Mono Group Channel 02 "));
    TearDownCore();
    EXPECT_EQ(RegisteredObjects(), mBaseline);
}

TEST_F(AudioCoreTest, NamesAndColoursFollowTheStripAndRefuseWhatNoStoreHolds)
{
    Build(StandardConfiguration());
    cAudioCoreDM& core = *mCore;
    EXPECT_STREQ(core.mNameColourManagers[cAudioCoreDM::NS_MONITOR]->GetChannelName(0), "Wedge");
    EXPECT_STREQ(core.mNameColourManagers[cAudioCoreDM::NS_MONITOR]->GetChannelName(1), "IEM");
    EXPECT_EQ(core.GetChannelName(CST_MONO_WEDGE, 0), nullptr);
    EXPECT_EQ(core.GetChannelName(CST_STEREO_IEM, 1), nullptr);

    core.SetChannelName(CST_INPUT, 127, "Kick Drum In");
    EXPECT_STREQ(core.GetChannelName(CST_INPUT, 127), "Kick Dru");
    core.SetChannelName(CST_INPUT, 128, "Refused");
    EXPECT_EQ(core.GetChannelName(CST_INPUT, 128), nullptr);
    core.SetChannelName(CST_DCA, 24, "Refused");
    EXPECT_EQ(core.GetChannelName(CST_DCA, 24), nullptr);
    EXPECT_EQ(core.GetChannelName(CST_NONE, 0), nullptr);
    core.SetChannelName(CST_MAIN, 0, nullptr);

    // The right half of the stereo main shows its left half's name but keeps its own colour.
    core.SetChannelName(CST_MAIN, 0, "Mains");
    EXPECT_STREQ(core.GetChannelName(CST_MAIN, 1), "Mains");
    core.SetChannelColour(CST_MAIN, 0, LCD_BACKLIGHT_RED);
    EXPECT_EQ(core.GetChannelColour(CST_MAIN, 1), LCD_BACKLIGHT_YELLOW);

    core.SetChannelColour(CST_DCA, 3, LCD_BACKLIGHT_WHITE);
    core.SetChannelColour(CST_DCA, 3, eLCDBacklightColours(8));
    EXPECT_EQ(core.GetChannelColour(CST_DCA, 3), LCD_BACKLIGHT_WHITE);
    EXPECT_EQ(core.GetChannelColour(CST_FX_RETURN, 16), LCD_BACKLIGHT_UNLIT);
    TearDownCore();
}

TEST_F(AudioCoreTest, MapperCallsWithNumbersOutOfRangeChangeNothing)
{
    Build(StandardConfiguration());
    cAudioCoreDM& core = *mCore;
    const int before = RegisteredObjects();
    core.AssignInputInsert1(128, true, true);
    core.AssignInputInsert2(255, true, false);
    core.AssignMixInsert(64, true, true);
    core.FXHasShortReturn(16, true);
    core.FXHasShortSend(200, true);
    core.FXIsInserted(16, false);
    core.MuteExternalInput(64, 0);
    core.UnMuteExternalInput(255);
    // In range they reach the channels and mixers.
    core.AssignInputInsert1(127, true, false);
    core.AssignMixInsert(63, true, false);
    core.FXHasShortSend(15, true);
    core.FXHasShortReturn(15, true);
    core.MuteExternalInput(0, -32767);
    core.UnMuteExternalInput(0);
    core.FXIsInserted(15, false);
    EXPECT_TRUE(core.mFXManagerDrivers[15]->IsWetDryBypassed());
    core.FXIsInserted(15, true);
    EXPECT_FALSE(core.mFXManagerDrivers[15]->IsWetDryBypassed());
    mSystem.DeliverAll();
    EXPECT_EQ(RegisteredObjects(), before);
    TearDownCore();
}

} // namespace

namespace {

cAudioObject& AttenuatorOf(const cAudioCoreDM& core, UBYTE input)
{
    return *dynamic_cast<cAudioObject*>(core.mInputChannels[input]->GetDigitalAttenuatorDriver()->GetAudioObject());
}

GAIN AttenuatorGain(const cAudioCoreDM& core, UBYTE input)
{
    return core.mInputChannels[input]->GetDigitalAttenuatorDriver()->GetDigitalAttenuator()->GetGain();
}

TEST_F(AudioCoreTest, APairTurningStereoStartsFromDefaultsAndOneTurningMonoKeepsBothInputs)
{
    sIPStereoConfigurationData stereo;
    stereo.mIsStereo[1] = 1;
    Build(StandardConfiguration(), stereo);
    cAudioCoreDM& core = *mCore;
    EXPECT_FALSE(AttenuatorOf(core, 3).mAllowInformOtherObjects);
    EXPECT_TRUE(AttenuatorOf(core, 2).mAllowInformOtherObjects);
    const GAIN defaultGain = AttenuatorGain(core, 0);
    for (UBYTE input : {0, 1, 2, 3})
        PostToObject(mSystem, AttenuatorOf(core, input), cDigitalAttenuator::kGainMethod, {0x90, 0x00});
    mSystem.DeliverAll();
    ASSERT_NE(AttenuatorGain(core, 0), defaultGain);

    // Pair 0 turns stereo, pair 1 turns mono.
    sIPStereoConfigurationData next;
    next.mIsStereo[0] = 1;
    mIdentity.SetInputStereoConfiguration(next);
    mSystem.DeliverAll();
    EXPECT_EQ(AttenuatorGain(core, 0), defaultGain);
    EXPECT_EQ(AttenuatorGain(core, 1), defaultGain);
    EXPECT_NE(AttenuatorGain(core, 2), defaultGain);
    EXPECT_NE(AttenuatorGain(core, 3), defaultGain);
    EXPECT_FALSE(AttenuatorOf(core, 1).mAllowInformOtherObjects);
    EXPECT_TRUE(AttenuatorOf(core, 3).mAllowInformOtherObjects);
    TearDownCore();
}

TEST_F(AudioCoreTest, TheRackIdentityRefusesAnInvalidConfigurationAndStopsTellingACoreThatIsGone)
{
    Build(StandardConfiguration());
    sMixerConfigurationSettings tooMany = AllBusesConfiguration();
    tooMany.mNumberOfMonoFXSends = 16;
    EXPECT_FALSE(mIdentity.SetMixerConfiguration(tooMany));
    EXPECT_EQ(mIdentity.GetMixerConfiguration(), StandardConfiguration());
    TearDownCore();
    sIPStereoConfigurationData stereo;
    stereo.mIsStereo[5] = 1;
    mIdentity.SetInputStereoConfiguration(stereo);
    EXPECT_EQ(mIdentity.GetInputStereoConfiguration().mIsStereo[5], 1);
}

} // namespace

namespace {

TEST_F(AudioCoreTest, ScenePreviewTakesTheMapperAndTheLocalPreampsOfflineAndBack)
{
    Build(StandardConfiguration());
    cAudioCoreDM& core = *mCore;
    core.SetHardwareOffline(true);
    EXPECT_TRUE(core.GetChannelMapper()->IsOffline());
    EXPECT_TRUE(core.mMicPreDriver->IsHardwareOffline());
    core.SetHardwareOffline(false);
    EXPECT_FALSE(core.GetChannelMapper()->IsOffline());
    EXPECT_FALSE(core.mMicPreDriver->IsHardwareOffline());
    TearDownCore();
}

} // namespace
