#include "tests/StageBox/AudioCore/AudioCoreTestBench.h"

#include "QRVCommon/StageBox/PortBPlusManager.h"
#include "QRVCommon/AudioSource.h"
#include "StageBox/Core/ChannelMapper/AnalogueInputNames.h"
#include "StageBox/Core/ChannelMapper/ChannelSelector.h"
#include "StageBox/Core/Hardware/FPGADelayUnit.h"
#include "StageBox/Core/Hardware/MeterLevelTodBConvertLookup.h"
#include "QRVCommon/OptionCards/PortBPlusQSnakeDriver.h"
#include "QRVCommon/Expanders/QSnakeDeviceManager.h"
#include "QRVCommon/Expanders/QSnakeDriverBase.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeDeviceManager.h"
#include "StageBox/Core/MixEngine/FXMixerDriver.h"
#include "StageBox/Core/MixEngine/FXSendMixerDriver.h"
#include "StageBox/Core/MixEngine/MixChannel.h"
#include "StageBox/Core/MixEngine/SendSourceSelect.h"
#include "StageBox/Core/MixEngine/SendSourceSelectDriver.h"
#include "StageBox/Core/Processing/Delay.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string Printed(const char* format, int number)
{
    char name[128];
    std::snprintf(name, sizeof(name), format, number);
    return name;
}

struct sBuildCase
{
    const char* mWhat;
    sMixerConfigurationSettings mConfiguration;
    // Registered once the core is built, trailing blanks and all.
    std::vector<std::string> mPresent;
    // Not registered: buses the configuration does not have.
    std::vector<std::string> mAbsent;
};

// Every configuration builds in full: the system builder ends idle with every link it was asked
// for made (a name nobody registered would hold it for ever), and the teardown leaves nothing.
TEST(AudioCoreConstructionTest, EveryConfigurationBuildsUntilTheBuilderIsIdleAndTearsDownToNothing)
{
    const sBuildCase cases[] = {
        {"none", sMixerConfigurationSettings{},
         {"Digital Attenuator, Unused Channel 64 ", "Send Source Select, Unused 64 "},
         {"Parametric EQ, Mix Channel 01 - Intermediate"}},
        {"standard", StandardTestConfiguration(),
         {"Parametric EQ, Mono Group Channel 01 ", "Parametric EQ, Mix Channel 01 - Intermediate",
          "Mix Delay, Stereo Matrix Channel 01 Right", "Send Source Select, PAFL 02 Right"},
         {"Parametric EQ, Mix Channel 21 - Intermediate"}},
        {"all 64 buses", AllBusesTestConfiguration(),
         {"Digital Attenuator, Stereo Matrix Channel 02 Right", "Parametric EQ, Mix Channel 63 - Intermediate",
          "Send Source Select, Stereo Aux 04 Right"},
         {"Digital Attenuator, Unused Channel 64 ", "Parametric EQ, Mix Channel 64 - Intermediate"}},
        {"5.1 with LR stereo", SurroundTestConfiguration(),
         {"Digital Attenuator, Main Channel 05 Right", "Graphic EQ, Main Channel 03 ",
          "Parametric EQ, Mix Channel 07 - Intermediate"},
         {"Graphic EQ, Main Channel 02 ", "Parametric EQ, Mix Channel 08 - Intermediate"}},
    };
    // The core's own objects and the stand-ins every configuration has.
    const std::vector<std::string> always = {
        "Zero dB Mic-Pre",
        "Stagebox Option Card Discovery",
        "Monitor Channel Name Colour Manager",
        "Stagebox QSnake NetObject",
        "StageBox QSnake Analogue Input, Number 64",
        "StageBox QSnake Digital Output, Number 32",
        "Stagebox Port B Plus QSnake Option Card, 3",
        "StageBox Port B QSnake Analogue Input, Slot 2 Number 128",
        "StageBox port B QSnake Digital Output, Slot 3, Number 01",
        "Metering Sources",
        "Delay Settings",
        "PFL 02 Delay Right",
        "Talkback Highpass Filter - Intermediate",
        "Parametric EQ, FX Return Right 16",
        "Parametric EQ, FX Return 16 - Intermediate",
        "Delay, Input Channel 128 - Intermediate",
        "Scene safe manager",
        "StageBox Metering Repeater",
        "StageBox IP Ctlr Manager Holder",
        "Source Select Controller 20",
        "AutoMicMixer",
    };

    cAudioCoreTestBench bench;
    const int before = cAudioCoreTestBench::RegisteredObjects();
    for (const sBuildCase& test : cases) {
        SCOPED_TRACE(test.mWhat);
        const ULONG requestedBefore = gSystemBuilder->GetLinksRequested();
        const ULONG madeBefore = gSystemBuilder->GetLinksMade();
        bench.Build(test.mConfiguration);
        EXPECT_FALSE(gSystemBuilder->IsBusy());
        EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0);
        EXPECT_GT(gSystemBuilder->GetLinksRequested(), requestedBefore);
        EXPECT_EQ(gSystemBuilder->GetLinksMade() - madeBefore, gSystemBuilder->GetLinksRequested() - requestedBefore);
        EXPECT_NE(gMeterTodBLookup, nullptr);
        for (const std::string& name : always)
            EXPECT_NE(cAudioCoreTestBench::Find(name), nullptr) << name;
        for (const std::string& name : test.mPresent)
            EXPECT_NE(cAudioCoreTestBench::Find(name), nullptr) << name;
        for (const std::string& name : test.mAbsent)
            EXPECT_EQ(cAudioCoreTestBench::Find(name), nullptr) << name;
        bench.TearDown();
        EXPECT_EQ(cAudioCoreTestBench::RegisteredObjects(), before);
        EXPECT_EQ(gMeterTodBLookup, nullptr);
    }
}

// A stereo pair's intermediates front both inputs' units; the first pair and one further in.
TEST(AudioCoreConstructionTest, StereoInputPairsLinkTheirIntermediatesToBothInputs)
{
    cAudioCoreTestBench bench;
    sIPStereoConfigurationData stereo;
    stereo.mIsStereo[0] = 1;
    stereo.mIsStereo[5] = 1;
    const ULONG requestedBefore = gSystemBuilder->GetLinksRequested();
    const ULONG madeBefore = gSystemBuilder->GetLinksMade();
    bench.Build(StandardTestConfiguration(), stereo);
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0);
    EXPECT_EQ(gSystemBuilder->GetLinksMade() - madeBefore, gSystemBuilder->GetLinksRequested() - requestedBefore);
    for (const char* name : {"Stereo Image Input Channel 01 - Intermediate", "Stereo Image Input Channel 11 - Intermediate"})
        EXPECT_NE(cAudioCoreTestBench::Find(name), nullptr) << name;
    EXPECT_EQ(cAudioCoreTestBench::Find("Stereo Image Input Channel 02 - Intermediate"), nullptr);
}

TEST(AudioCoreConstructionTest, AnEmptyConfigurationGivesSixtyFourUnusedBusesAndSendSourceSelects)
{
    cAudioCoreTestBench bench;
    cAudioCoreDM& core = bench.Build(sMixerConfigurationSettings{});
    for (UBYTE bus = 0; bus < cAudioCoreDM::kNumberOfMixes; ++bus) {
        SCOPED_TRACE(int(bus));
        ASSERT_NE(core.mMixChannels[bus], nullptr);
        EXPECT_EQ(core.mMixChannels[bus]->GetTypeNumber(), bus);
        EXPECT_NE(cAudioCoreTestBench::Find(Printed("Digital Attenuator, Unused Channel %02d ", bus + 1)), nullptr);
        EXPECT_EQ(core.mMixPEQIntermediates[bus], nullptr);
        ASSERT_NE(core.mSendSourceSelectDrivers[bus], nullptr);
        EXPECT_TRUE(core.mSendSourceSelectDrivers[bus]->GetSendSourceSelect()->IsUnused());
        EXPECT_NE(cAudioCoreTestBench::Find(Printed("Send Source Select, Unused %02d ", bus + 1)), nullptr);
    }
}

// The standard configuration built once for the cases that only look at it or put back what
// they change; a build under the thread sanitiser takes seconds.
class AudioCoreStandardBuildTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sBench = std::make_unique<cAudioCoreTestBench>();
        sBench->Build(StandardTestConfiguration());
    }
    static void TearDownTestSuite() { sBench.reset(); }

    static cAudioCoreTestBench& Bench() { return *sBench; }
    static cAudioCoreDM& Core() { return sBench->Core(); }

private:
    static std::unique_ptr<cAudioCoreTestBench> sBench;
};

std::unique_ptr<cAudioCoreTestBench> AudioCoreStandardBuildTest::sBench;

// Handles are handed out in creation order in a fresh system, so they show the order the
// storage blocks and the tick list follow.
TEST_F(AudioCoreStandardBuildTest, ObjectsAreCreatedInTheOrderTheStoredDataIsLaidOut)
{
    const char* const order[] = {
        "Stagebox Option Card Discovery",
        "Input Channel Name Colour Manager",
        "Monitor Channel Name Colour Manager",
        "DCA Levels and Mutes",
        "Input Mixer",
        "External Talk To PAFL Digital Attenuator 01",
        "FX Global Tap Tempo",
        "Talkback Highpass Filter - Intermediate",
        "StageBox Analogue Input, Number 01",
        "Stagebox QSnake NetObject",
        "StageBox QSnake Digital Output, Number 32",
        "Stagebox Port B Plus QSnake Option Card, 1",
        "StageBox port B QSnake Digital Output, Slot 3, Number 64",
        "Metering Sources",
        "Delay Settings",
        "PFL 02 Delay Right",
        "Mix Type PEQ Attributes",
        "Delay, Input Channel 128",
        "Virtual Sound Check Input Channel 01 - Intermediate",
        "Parametric EQ, FX Return 16 - Intermediate",
        "Digital Attenuator, Mono Group Channel 01 ",
        "Send Source Select, Unused 64 ",
        "Parametric EQ, Mix Channel 01 - Intermediate",
        "Scene safe manager",
        "Talkback Digital Attenuator",
        "StageBox Metering Repeater",
        "StageBox IP Ctlr Manager Holder",
        "Source Select Controller 01",
        "AutoMicMixer",
    };
    UWORD previous = 0;
    for (const char* name : order) {
        const cNetObject* object = cAudioCoreTestBench::Find(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_GT(object->GetHandle(), previous) << name;
        previous = object->GetHandle();
    }
}

TEST_F(AudioCoreStandardBuildTest, TheExpanderLinksHaveTheirDeviceManagersAndAreInitialised)
{
    cAudioCoreDM& core = Core();
    ASSERT_NE(core.mQSnakeDriver, nullptr);
    EXPECT_TRUE(core.mQSnakeDriver->IsInitialised());
    EXPECT_EQ(core.mQSnakeDriver->GetDeviceManager(), core.mQSnakeDeviceManager.get());
    // The link's devices are told the core's own strip names.
    const std::string name = core.GetChannelName(CST_INPUT, 3);
    core.SetChannelName(CST_INPUT, 3, "Kick");
    EXPECT_EQ(core.mQSnakeDeviceManager->GetChannelNameForAudioSource({SOURCE_DIRECT_OUT, 3}), "Kick");
    core.SetChannelName(CST_INPUT, 3, name.c_str());
    EXPECT_EQ(core.mQSnakeDeviceManager->GetChannelNameForAudioSource({SOURCE_DIRECT_OUT, 3}), name);
    for (UBYTE slot = 0; slot < cAudioCoreDM::kNumberOfOptionSlots; ++slot) {
        SCOPED_TRACE(int(slot));
        ASSERT_NE(core.mPortBQSnakeDrivers[slot], nullptr);
        EXPECT_TRUE(core.mPortBQSnakeDrivers[slot]->IsInitialised());
        EXPECT_EQ(core.mPortBQSnakeDrivers[slot]->GetDeviceManager(), core.mPortBQSnakeDeviceManagers[slot].get());
        EXPECT_EQ(core.mPortBQSnakeDeviceManagers[slot]->GetSlot(), slot);
    }
}

// The channel mapper's FX reports reach the FX send and FX return mixer drivers.
TEST_F(AudioCoreStandardBuildTest, ShortFXSendsAndReturnsReachTheFXMixerDrivers)
{
    cAudioCoreDM& core = Core();
    cChannelMapperListener& listener = core;
    for (bool on : {true, false, true, false}) {
        listener.FXHasShortSend(3, on);
        listener.FXHasShortReturn(5, on);
        EXPECT_EQ(core.mFXSendMixerDriver->IsShortSendOn(3), on);
        EXPECT_EQ(core.mFXMixerDriver->IsShortReturnOn(5), on);
    }
}

// Inputs own delay lines 0 to 127 and the mix buses the lines from 128.
TEST(AudioCoreConstructionTest, DelaysWriteTheirOwnLinesOfTheDelayUnit)
{
    cAudioCoreTestBench bench;
    cAudioCoreDM& core = bench.Build(StandardTestConfiguration());
    const struct
    {
        const char* mUnit;
        UWORD mLine;
    } cases[] = {
        {"Delay, Input Channel 05", 4},
        // Bus 5 is the first mono aux: after two mono groups, a stereo group and a mono FX send.
        {"Mix Delay, Mono Aux Channel 01 ", 133},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mUnit);
        cNetObject* unit = cAudioCoreTestBench::Find(test.mUnit);
        ASSERT_NE(unit, nullptr);
        std::optional<ULONG> written[2];
        for (UBYTE samples : {1, 2}) {
            PostToObject(bench.System(), *unit, cDelay::kDelayMethod, {samples, 0x00});
            bench.System().Tick(20);
            written[samples - 1] = core.mFPGADelayUnit->GetLastDelay(test.mLine);
        }
        ASSERT_TRUE(written[0].has_value());
        ASSERT_TRUE(written[1].has_value());
        EXPECT_NE(*written[0], *written[1]);
    }
}

// The channel mapper and the channel selectors link to the preamps of every analogue source and
// to the digital inputs and option cards by name; each must be there with the parameters they
// link, or the system builder would wait for ever on the first link that names it.
TEST_F(AudioCoreStandardBuildTest, EveryPreampAndInputTheSelectorsLinkToIsRegistered)
{
    // Gain, phantom power, pad and the trim compensation, up to parameter 5.
    constexpr UWORD kPreampParameters = 6;
    for (int type = int(SOURCE_LOCAL_INPUT); type <= int(SOURCE_QSNAKE_2_INPUT); ++type) {
        for (UWORD number = 0;; ++number) {
            const std::string name = AnalogueInputObjectName(eAudioSourceType(type), number);
            if (name.empty())
                break;
            const cNetObject* preamp = cAudioCoreTestBench::Find(name);
            ASSERT_NE(preamp, nullptr) << name;
            EXPECT_GE(preamp->GetNumberOfParameters(), kPreampParameters) << name;
        }
    }
    const struct
    {
        const char* mFormat;
        int mLast;
        UWORD mParameters;
    } others[] = {
        {"StageBox QSnake Digital Input, Number %02d", 32, 1},
        {"StageBox Port B QSnake Digital Input, Slot 1, Number %02d", 64, 1},
        {"StageBox Port B QSnake Digital Input, Slot 2, Number %02d", 64, 1},
        {"StageBox Port B QSnake Digital Input, Slot 3, Number %02d", 64, 1},
    };
    for (const auto& other : others) {
        for (int number = 1; number <= other.mLast; ++number) {
            const cNetObject* object = cAudioCoreTestBench::Find(Printed(other.mFormat, number));
            ASSERT_NE(object, nullptr) << Printed(other.mFormat, number);
            EXPECT_GE(object->GetNumberOfParameters(), other.mParameters);
        }
    }
    const cNetObject* zerodB = cAudioCoreTestBench::Find("Zero dB Mic-Pre");
    ASSERT_NE(zerodB, nullptr);
    EXPECT_GE(zerodB->GetNumberOfParameters(), 5);
}

// The preamps stand behind the channel selectors' preamp controls: a change is passed on to the
// selector that follows it, and a newly linked object is answered with the value held, in the
// width it last travelled.
TEST(AudioCoreConstructionTest, PreampsPassChangesOnAndAnswerNewLinksWithWhatTheyHold)
{
    cAudioCoreTestBench bench;
    bench.Build(StandardTestConfiguration());
    cNetObject* micPre = cAudioCoreTestBench::Find("StageBox Analogue Input, Number 01");
    auto* selector = dynamic_cast<cChannelSelector*>(cAudioCoreTestBench::Find("Control Surface Channel Selector 01"));
    ASSERT_NE(micPre, nullptr);
    ASSERT_NE(selector, nullptr);
    constexpr UWORD kGain = PARAMETER_BASE + 1;
    constexpr UWORD kPhantom = PARAMETER_BASE + 3;
    // Input 1's gain as the selector keeps it.
    constexpr UWORD kSelectorGainOfInput1 = 0x1493;

    PostToObject(bench.System(), *micPre, kGain, {0x12, 0x34});
    PostToObject(bench.System(), *micPre, kPhantom, {1});
    bench.DeliverAll();
    EXPECT_EQ(selector->GetCache(kSelectorGainOfInput1), 0x1234u);

    cRecordingNetObject follower("Preamp Follower", 4);
    AddListener(bench.System(), *micPre, kGain, follower, PARAMETER_BASE + 0, true);
    AddListener(bench.System(), *micPre, kPhantom, follower, PARAMETER_BASE + 1, true);
    const std::vector<cKVNetMessage> gain = follower.ReceivedWithMethod(PARAMETER_BASE + 0);
    const std::vector<cKVNetMessage> phantom = follower.ReceivedWithMethod(PARAMETER_BASE + 1);
    ASSERT_EQ(gain.size(), 1u);
    EXPECT_EQ(PayloadOf(gain[0]), (std::vector<UBYTE>{0x12, 0x34}));
    ASSERT_EQ(phantom.size(), 1u);
    EXPECT_EQ(PayloadOf(phantom[0]), std::vector<UBYTE>{1});
}

TEST(AudioCoreConstructionTest, BuildingAndTearingDownTwiceOnOneStorageLeavesNothing)
{
    cAudioCoreTestBench bench;
    const int before = cAudioCoreTestBench::RegisteredObjects();
    for (int round = 0; round < 2; ++round) {
        bench.Build(StandardTestConfiguration());
        EXPECT_FALSE(gSystemBuilder->IsBusy());
        bench.TearDown();
        EXPECT_EQ(cAudioCoreTestBench::RegisteredObjects(), before);
    }
}

} // namespace
