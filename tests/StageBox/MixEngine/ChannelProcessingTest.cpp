#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/NameColourManager.h"
#include "QRVCommon/StageBox/InputSceneSafeRecallFilter.h"
#include "QRVCommon/StageBox/MixSceneSafeRecallFilter.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/AudioObjects/AudioObject.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "StageBox/Core/Hardware/USBDriverFDSP.h"
#include "StageBox/Core/MixEngine/InputChannel.h"
#include "StageBox/Core/MixEngine/MixChannel.h"
#include "StageBox/Core/Processing/Compressor.h"
#include "StageBox/Core/Processing/CompressorDriver.h"
#include "StageBox/Core/Processing/Delay.h"
#include "StageBox/Core/Processing/DelayDriver.h"
#include "StageBox/Core/Processing/DigitalAttenuator.h"
#include "StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "StageBox/Core/Processing/DirectOutput.h"
#include "StageBox/Core/Processing/DirectOutputDriver.h"
#include "StageBox/Core/Processing/Gate.h"
#include "StageBox/Core/Processing/GateDriver.h"
#include "StageBox/Core/Processing/GraphicEQDriver.h"
#include "StageBox/Core/Processing/GraphicEQUnit.h"
#include "StageBox/Core/Processing/HighPassFilter.h"
#include "StageBox/Core/Processing/HighPassFilterDriver.h"
#include "StageBox/Core/Processing/InsertDriver.h"
#include "StageBox/Core/Processing/InsertNetObject.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "StageBox/Core/Processing/ParametricEQDriver.h"
#include "StageBox/Core/Processing/PreampModel.h"
#include "StageBox/Core/Processing/PreampModelDriver.h"
#include "StageBox/Core/Processing/ProcessingOrderingSelect.h"
#include "StageBox/Core/Processing/ProcessingOrderingSelectDriver.h"
#include "StageBox/Core/Processing/SideChainSelect.h"
#include "StageBox/Core/Processing/SideChainSelectDriver.h"
#include "StageBox/Core/Processing/StereoImage.h"
#include "StageBox/Core/Processing/StereoImageDriver.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"
#include "tests/StageBox/SideChainRoutes.h"
#include "tests/support/RecordingUSBDevice.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The input and mix channels: the units they create and under which names, what their
// channel-wide operations reach, and that deleting a channel leaves nothing registered.

namespace {

// The units of an input channel in the order it declares its drivers.
std::vector<cNetObject*> InputUnits(const cInputChannel& channel)
{
    return {channel.GetPreampModelDriver()->GetAudioObject(),
            channel.GetStereoImageDriver()->GetAudioObject(),
            channel.GetDigitalAttenuatorDriver()->GetAudioObject(),
            channel.GetHighPassFilterDriver()->GetAudioObject(),
            channel.GetLowPassFilterDriver()->GetAudioObject(),
            channel.GetGateSideChainFilterDriver()->GetAudioObject(),
            channel.GetGateDriver()->GetAudioObject(),
            channel.GetParametricEQDriver()->GetAudioObject(),
            channel.GetCompressorDriver()->GetAudioObject(),
            channel.GetDirectOutputDriver()->GetAudioObject(),
            channel.GetInsert1Driver()->GetAudioObject(),
            channel.GetInsert2Driver()->GetAudioObject(),
            channel.GetGateSideChainSourceDriver()->GetAudioObject(),
            channel.GetCompressorSideChainSourceDriver()->GetAudioObject(),
            channel.GetProcessingOrderingSelectDriver()->GetAudioObject(),
            channel.GetDelayDriver()->GetAudioObject()};
}

std::vector<bool> InputSafes(const cInputChannel& channel)
{
    return {channel.GetPreampModelDriver()->GetPreampModel()->IsSafe(),
            channel.GetStereoImageDriver()->GetStereoImage()->IsSafe(),
            channel.GetDigitalAttenuatorDriver()->GetDigitalAttenuator()->IsSafe(),
            channel.GetHighPassFilterDriver()->GetHighPassFilter()->IsSafe(),
            channel.GetLowPassFilterDriver()->GetParametricEQ()->IsSafe(),
            channel.GetGateSideChainFilterDriver()->GetParametricEQ()->IsSafe(),
            channel.GetGateDriver()->GetGate()->IsSafe(),
            channel.GetParametricEQDriver()->GetParametricEQ()->IsSafe(),
            channel.GetCompressorDriver()->GetCompressor()->IsSafe(),
            channel.GetDirectOutputDriver()->GetDirectOutput()->IsSafe(),
            channel.GetInsert1Driver()->GetInsert()->IsSafe(),
            channel.GetInsert2Driver()->GetInsert()->IsSafe(),
            channel.GetGateSideChainSourceDriver()->GetSideChainSelect()->IsSafe(),
            channel.GetCompressorSideChainSourceDriver()->GetSideChainSelect()->IsSafe(),
            channel.GetProcessingOrderingSelectDriver()->GetProcessingOrderingSelect()->IsSafe(),
            channel.GetDelayDriver()->GetDelay()->IsSafe()};
}

std::vector<cNetObject*> MixUnits(const cMixChannel& channel)
{
    return {channel.GetDigitalAttenuatorDriver()->GetAudioObject(),
            channel.GetParametricEQDriver()->GetAudioObject(),
            channel.GetGraphicEQDriver()->GetAudioObject(),
            channel.GetCompressorDriver()->GetAudioObject(),
            channel.GetCompressorSideChainSourceDriver()->GetAudioObject(),
            channel.GetInsertDriver()->GetAudioObject(),
            channel.GetDelayDriver()->GetAudioObject()};
}

std::vector<bool> MixSafes(const cMixChannel& channel)
{
    return {channel.GetDigitalAttenuatorDriver()->GetDigitalAttenuator()->IsSafe(),
            channel.GetParametricEQDriver()->GetParametricEQ()->IsSafe(),
            channel.GetGraphicEQDriver()->GetGraphicEQ()->IsSafe(),
            channel.GetCompressorDriver()->GetCompressor()->IsSafe(),
            channel.GetCompressorSideChainSourceDriver()->GetSideChainSelect()->IsSafe(),
            channel.GetInsertDriver()->GetInsert()->IsSafe(),
            channel.GetDelayDriver()->GetDelay()->IsSafe()};
}

// The units are registered under the names in the order given, each created after the one before.
void ExpectRegisteredInOrder(const std::vector<cNetObject*>& units, const std::vector<std::string>& names)
{
    ASSERT_EQ(units.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(gRegistryRouter->FindObjectByName(names[i].c_str()), units[i]);
        if (i > 0) {
            EXPECT_GT(units[i]->GetHandle(), units[i - 1]->GetHandle());
        }
    }
}

void ExpectNoneRegistered(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        EXPECT_EQ(gRegistryRouter->FindObjectByName(name.c_str()), nullptr) << name;
}

std::vector<bool> Only(size_t count, std::initializer_list<size_t> set)
{
    std::vector<bool> flags(count, false);
    for (size_t index : set)
        flags[index] = true;
    return flags;
}

class ChannelProcessingTest : public ::testing::Test
{
protected:
    ChannelProcessingTest() { BuildMapper(); }
    ~ChannelProcessingTest() override
    {
        mInput.reset();
        mMix.reset();
        mMapper.reset();
    }

    void BuildMapper()
    {
        mMapper = std::make_unique<cChannelMapper>(mRack.Storage(), nullptr, nullptr,
                                                   std::array<cQSnakeStatusManager*, 3>{}, mFilter);
    }
    cInputChannel& BuildInput(UBYTE input)
    {
        mInput = std::make_unique<cInputChannel>(input, mRack.Storage(), &mRack.InputProc(), &mRack.DelayUnit(),
                                                 *mMapper);
        mRack.System().DeliverAll();
        return *mInput;
    }
    cMixChannel& BuildMix(UBYTE bus, UBYTE resetFrom, cNameColourManager* nameStore = nullptr)
    {
        // Bus 5 as the second mono aux.
        mMix = std::make_unique<cMixChannel>(bus, nameStore, mRack.Storage(), 1, "Mono Aux", &mRack.MixProc(),
                                             &mRack.DelayUnit(), *mMapper, resetFrom, "");
        mRack.System().DeliverAll();
        return *mMix;
    }
    // Everything on the storage goes, the storage is opened again and the mapper built on it, as
    // a rack restart does.
    void Restart()
    {
        mInput.reset();
        mMix.reset();
        mMapper.reset();
        mRack.System().DeliverAll();
        mRack.ReopenStorage();
        BuildMapper();
    }

    cProcessingTestRack mRack;
    cStageBoxSceneSafesOrRecallFilter mFilter;
    std::unique_ptr<cChannelMapper> mMapper;
    std::unique_ptr<cInputChannel> mInput;
    std::unique_ptr<cMixChannel> mMix;
};

std::vector<std::string> InputNames(const std::string& n)
{
    return {"Preamp Model Input Channel " + n,
            "Stereo Image Input Channel " + n,
            "Digital Attenuator Input Channel " + n,
            "Highpass Filter Input Channel " + n,
            "Lowpass Filter Input Channel " + n,
            "SCF Gate, Input Channel " + n,
            "Gate, Input Channel " + n,
            "Parametric EQ, Input Channel " + n,
            "Compressor, Input Channel " + n,
            "Direct Output, Input Channel " + n,
            "Insert 1, Input Channel " + n,
            "Insert 2, Input Channel " + n,
            "Gate side chain source, Input Channel " + n,
            "Compressor side chain source, Input Channel " + n,
            "Processing Ordering Select, Input Channel " + n,
            "Delay, Input Channel " + n};
}

std::vector<std::string> MixNames(const std::string& suffix)
{
    return {"Digital Attenuator, " + suffix, "Parametric EQ, " + suffix, "Graphic EQ, " + suffix,
            "Compressor, " + suffix, "Compressor side chain source, " + suffix, "Insert, " + suffix,
            "Mix Delay, " + suffix};
}

TEST_F(ChannelProcessingTest, AnInputChannelRegistersItsUnitsInChainOrderAndDeletesThemAll)
{
    struct sCase
    {
        UBYTE mInput;
        const char* mNumber;
    };
    for (const sCase& c : {sCase{0, "01"}, sCase{4, "05"}, sCase{127, "128"}}) {
        SCOPED_TRACE(c.mNumber);
        const std::vector<std::string> names = InputNames(c.mNumber);
        ExpectRegisteredInOrder(InputUnits(BuildInput(c.mInput)), names);
        mInput.reset();
        ExpectNoneRegistered(names);
    }
    EXPECT_EQ(mRack.Errors(), 0);
}

TEST_F(ChannelProcessingTest, AMixChannelIsNamedByItsTypeNumberAndSide)
{
    struct sCase
    {
        UBYTE mBus;
        UBYTE mTypeNumber;
        const char* mType;
        const char* mSide;
        const char* mSuffix;
    };
    const sCase cases[] = {
        // A mono bus's names end in the blank before its empty side.
        {5, 1, "Mono Aux", "", "Mono Aux Channel 02 "},
        {9, 0, "Stereo Group", "Right", "Stereo Group Channel 01 Right"},
        {63, 63, "Unused", "", "Unused Channel 64 "},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mSuffix);
        const std::vector<std::string> names = MixNames(c.mSuffix);
        mMix = std::make_unique<cMixChannel>(c.mBus, nullptr, mRack.Storage(), c.mTypeNumber, c.mType,
                                             &mRack.MixProc(), &mRack.DelayUnit(), *mMapper, 64, c.mSide);
        ExpectRegisteredInOrder(MixUnits(*mMix), names);
        mMix.reset();
        ExpectNoneRegistered(names);
    }
    EXPECT_EQ(mRack.Errors(), 0);
}

TEST_F(ChannelProcessingTest, ChannelsOutOfRangeAreRefusedAndBuildNothing)
{
    cInputChannel input(128, mRack.Storage(), &mRack.InputProc(), &mRack.DelayUnit(), *mMapper);
    cMixChannel mix(64, nullptr, mRack.Storage(), 0, "Mono Aux", &mRack.MixProc(), &mRack.DelayUnit(), *mMapper, 0,
                    "");
    EXPECT_TRUE(mRack.HasError("Input channel out of range: 128"));
    EXPECT_TRUE(mRack.HasError("Mix channel out of range: 64"));
    EXPECT_FALSE(input.IsBuilt());
    EXPECT_FALSE(mix.IsBuilt());
    input.Reset();
    input.UpdateSidecChainSources(false);
    mix.MuteExternalInput(-16384);
    mix.RecallFilterChanged(sMixSceneSafeRecallFilter{});
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Delay, Input Channel 129"), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Mix Delay, Mono Aux Channel 01 "), nullptr);
}

TEST_F(ChannelProcessingTest, ABuiltChannelSendsItsCoefficientsAtOnce)
{
    cUSBManager usb;
    cRecordingUSBDevice device;
    usb.SetDevice(&device);
    cUSBDriverFDSP fdsp(usb);
    cFPGAInputProc inputProc(&fdsp);
    cFPGAMixProc mixProc(&fdsp);
    {
        const cInputChannel input(2, mRack.Storage(), &inputProc, &mRack.DelayUnit(), *mMapper);
        EXPECT_FALSE(device.mFrames.empty()) << "the input channel's coefficients wait for a later start";
    }
    device.mFrames.clear();
    const cMixChannel mix(3, nullptr, mRack.Storage(), 3, "Mono Group", &mixProc, &mRack.DelayUnit(), *mMapper, 64,
                          "");
    EXPECT_FALSE(device.mFrames.empty()) << "the mix channel's coefficients wait for a later start";
    usb.SetDevice(nullptr);
}

TEST_F(ChannelProcessingTest, EachChannelsDelayWritesItsOwnLine)
{
    cInputChannel& input = BuildInput(4);
    BuildMix(5, 64);
    mRack.Post(*input.GetDelayDriver()->GetDelay(), cDelay::kDelayMethod, UWORDBytes(480));
    mRack.Post(*mMix->GetDelayDriver()->GetDelay(), cDelay::kDelayMethod, UWORDBytes(960));
    mRack.System().Tick(3);
    EXPECT_EQ(mRack.DelayUnit().GetLastDelay(4), 480u);
    EXPECT_EQ(mRack.DelayUnit().GetLastDelay(133), 960u);
}

TEST_F(ChannelProcessingTest, RecallFiltersReachTheUnitsOfTheirBlocks)
{
    cInputChannel& input = BuildInput(2);
    struct sInputCase
    {
        bool sInputSceneSafeRecallFilter::*mFlag;
        std::vector<bool> mSafes;
    };
    const sInputCase inputCases[] = {
        {&sInputSceneSafeRecallFilter::mPreampModel, Only(16, {0})},
        {&sInputSceneSafeRecallFilter::mStereoImage, Only(16, {1})},
        {&sInputSceneSafeRecallFilter::mTrim, Only(16, {2})},
        {&sInputSceneSafeRecallFilter::mFilters, Only(16, {3, 4})},
        {&sInputSceneSafeRecallFilter::mGate, Only(16, {5, 6, 12})},
        {&sInputSceneSafeRecallFilter::mPEQ, Only(16, {7})},
        {&sInputSceneSafeRecallFilter::mComp, Only(16, {8, 13})},
        {&sInputSceneSafeRecallFilter::mDirectOut, Only(16, {9})},
        {&sInputSceneSafeRecallFilter::mInsert, Only(16, {10, 11})},
        {&sInputSceneSafeRecallFilter::mDelay, Only(16, {15})},
    };
    for (size_t i = 0; i < std::size(inputCases); ++i) {
        SCOPED_TRACE(i);
        sInputSceneSafeRecallFilter filter;
        filter.*inputCases[i].mFlag = true;
        input.RecallFilterChanged(filter);
        EXPECT_EQ(InputSafes(input), inputCases[i].mSafes);
    }

    cNameColourManager names("Mono Aux Names", 16, LCD_BACKLIGHT_RED, "Aux", mRack.Storage(), 1);
    cMixChannel& mix = BuildMix(5, 64, &names);
    struct sMixCase
    {
        bool sMixSceneSafeRecallFilter::*mFlag;
        std::vector<bool> mSafes;
        bool mNameSafe;
    };
    const sMixCase mixCases[] = {
        {&sMixSceneSafeRecallFilter::mExternalInputTrim, Only(7, {0}), false},
        {&sMixSceneSafeRecallFilter::mPEQ, Only(7, {1}), false},
        {&sMixSceneSafeRecallFilter::mGEQ, Only(7, {2}), false},
        {&sMixSceneSafeRecallFilter::mComp, Only(7, {3, 4}), false},
        {&sMixSceneSafeRecallFilter::mInsert, Only(7, {5}), false},
        {&sMixSceneSafeRecallFilter::mDelay, Only(7, {6}), false},
        {&sMixSceneSafeRecallFilter::mNameColour, Only(7, {}), true},
    };
    for (size_t i = 0; i < std::size(mixCases); ++i) {
        SCOPED_TRACE(i);
        sMixSceneSafeRecallFilter filter;
        filter.*mixCases[i].mFlag = true;
        mix.RecallFilterChanged(filter);
        EXPECT_EQ(MixSafes(mix), mixCases[i].mSafes);
        // The mix's own name, the second of its type, and no other.
        EXPECT_EQ(names.GetChannelNameFilter(0, 1), mixCases[i].mNameSafe);
        EXPECT_FALSE(names.GetChannelNameFilter(0, 5));
    }
    mMix.reset();
}

TEST_F(ChannelProcessingTest, ResetKeepsTheSideChainSourcesAndARefreshRoutesBothAgain)
{
    cInputChannel& input = BuildInput(4);
    cSideChainSelect& gate = *input.GetGateSideChainSourceDriver()->GetSideChainSelect();
    cSideChainSelect& compressor = *input.GetCompressorSideChainSourceDriver()->GetSideChainSelect();
    mRack.Post(gate, cSideChainSelect::kSourceMethod, {CST_INPUT, 6});
    mRack.Post(compressor, cSideChainSelect::kSourceMethod, {CST_INPUT, 7});
    mRack.Post(*input.GetDelayDriver()->GetDelay(), cDelay::kDelayMethod, UWORDBytes(480));
    mRack.System().DeliverAll();

    input.Reset();
    EXPECT_EQ(input.GetDelayDriver()->GetDelay()->GetDelay(), 0);
    EXPECT_EQ(gate.GetSourceNumber(), 6);
    EXPECT_EQ(compressor.GetSourceNumber(), 7);

    // Both selects route their keys again, from the muted detector inputs.
    const UBYTE in = cChannelMapper::kInputChannelKind;
    const sDetectorIndexes gateDetector = ChannelDetector(*mMapper, false, in, 4);
    const sDetectorIndexes compressorDetector = ChannelDetector(*mMapper, true, in, 4);
    const sSideChainRoute gateRoute = RouteAt(*mMapper, gateDetector);
    const sSideChainRoute compressorRoute = RouteAt(*mMapper, compressorDetector);
    EXPECT_EQ(gateRoute, KeyedFrom(false, in, 6));
    EXPECT_EQ(compressorRoute, KeyedFrom(false, in, 7));
    for (const auto& refresh : {+[](cInputChannel& channel) { channel.UpdateSidecChainSources(false); },
                                +[](cInputChannel& channel) { channel.NewMixerConfiguration(); }}) {
        MuteAt(*mMapper, gateDetector);
        MuteAt(*mMapper, compressorDetector);
        refresh(input);
        EXPECT_EQ(RouteAt(*mMapper, gateDetector), gateRoute);
        EXPECT_EQ(RouteAt(*mMapper, compressorDetector), compressorRoute);
    }

    input.UpdateSidecChainSources(true);
    EXPECT_EQ(gate.GetSourceNumber(), gate.GetOwnSourceNumber());
    EXPECT_EQ(compressor.GetSourceNumber(), compressor.GetOwnSourceNumber());
}

TEST_F(ChannelProcessingTest, AStereoConfigurationChangeReachesTheStereoImageAndTheMixSideChain)
{
    cInputChannel& input = BuildInput(2);
    cStereoImage& image = *input.GetStereoImageDriver()->GetStereoImage();
    mRack.Post(image, cStereoImage::kWidthMethod, UWORDBytes(37));
    cMixChannel& mix = BuildMix(5, 64);
    mRack.Post(*mix.GetCompressorSideChainSourceDriver()->GetSideChainSelect(), cSideChainSelect::kSourceMethod,
               {CST_INPUT, 6});
    mRack.System().DeliverAll();
    ASSERT_EQ(image.GetWidth(), 37);
    const sDetectorIndexes detector = ChannelDetector(*mMapper, true, cChannelMapper::kMixChannelKind, 5);
    MuteAt(*mMapper, detector);

    // Inputs 3 and 4 become a pair: the image starts again from its defaults.
    mRack.SetStereoPairs({1});
    input.NewInputStereoConfiguration();
    mix.NewInputStereoConfiguration();
    EXPECT_NE(image.GetWidth(), 37);
    EXPECT_EQ(RouteAt(*mMapper, detector), KeyedFrom(false, cChannelMapper::kInputChannelKind, 6));
}

TEST_F(ChannelProcessingTest, OnlyTheProcessingUnitsOfAnInputFollowTheAllowInformSwitch)
{
    cInputChannel& input = BuildInput(3);
    const std::vector<cAudioObject*> switched = {
        input.GetDigitalAttenuatorDriver()->GetDigitalAttenuator(), input.GetHighPassFilterDriver()->GetHighPassFilter(),
        input.GetLowPassFilterDriver()->GetParametricEQ(),          input.GetGateSideChainFilterDriver()->GetParametricEQ(),
        input.GetGateDriver()->GetGate(),                            input.GetParametricEQDriver()->GetParametricEQ(),
        input.GetCompressorDriver()->GetCompressor(),                input.GetDelayDriver()->GetDelay()};
    for (bool allow : {false, true}) {
        input.SetAudioObjectsAllowInformOtherObjects(allow);
        for (const cAudioObject* unit : switched)
            EXPECT_EQ(unit->mAllowInformOtherObjects, allow) << unit->GetName();
    }
}

TEST_F(ChannelProcessingTest, InsertsAndTheExternalInputTrimReachTheirDrivers)
{
    cInputChannel& input = BuildInput(0);
    input.AssignInsert2(true, false);
    EXPECT_FALSE(input.GetInsert1Driver()->GetInsert()->IsAssigned());
    EXPECT_TRUE(input.GetInsert2Driver()->GetInsert()->IsAssigned());
    input.AssignInsert1(true, true);
    EXPECT_TRUE(input.GetInsert1Driver()->GetInsert()->IsAssigned());

    cMixChannel& mix = BuildMix(5, 64);
    mix.AssignInsert(true, false);
    EXPECT_TRUE(mix.GetInsertDriver()->GetInsert()->IsAssigned());

    const UWORD trim = cFPGAMixProc::GetExternalInputTrimCoefficientAddress(5);
    mix.TemporarilySetToZerodBExternalInput();
    const std::optional<ULONG> zerodB = mRack.MixProc().GetLastCoefficientWord(trim);
    ASSERT_TRUE(zerodB.has_value());
    mix.MuteExternalInput(-16384);
    EXPECT_NE(mRack.MixProc().GetLastCoefficientWord(trim), zerodB);
    mix.UnMuteExternalInput();
    EXPECT_EQ(mRack.MixProc().GetLastCoefficientWord(trim), zerodB) << "the stored trim is 0 dB";
}

TEST_F(ChannelProcessingTest, AMixChannelAtOrAfterResetFromLoadsDefaultsOtherwiseKeepsItsStore)
{
    cMixChannel& mix = BuildMix(5, 64);
    mRack.Post(*mix.GetDelayDriver()->GetDelay(), cDelay::kDelayMethod, UWORDBytes(777));
    mRack.Post(*mix.GetGraphicEQDriver()->GetGraphicEQ(), cGraphicEQUnit::kBypassMethod, {1});
    mRack.System().DeliverAll();

    Restart();
    BuildMix(5, 6);
    EXPECT_EQ(mMix->GetDelayDriver()->GetDelay()->GetDelay(), 777);
    EXPECT_TRUE(mMix->GetGraphicEQDriver()->GetGraphicEQ()->GetBypass());

    Restart();
    BuildMix(5, 5);
    EXPECT_EQ(mMix->GetDelayDriver()->GetDelay()->GetDelay(), 0);
    EXPECT_FALSE(mMix->GetGraphicEQDriver()->GetGraphicEQ()->GetBypass());
}

} // namespace
