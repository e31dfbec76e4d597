#include "tests/StageBox/ChannelMapper/ChannelMapperTestRack.h"

#include "KVNet/Core/KVNetMethods.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <string>

namespace {

using RouterStructures::sChannelMap;

TEST(ChannelMapperRouting, PortsStartWhereTheSequenceRowsPutThem)
{
    cChannelMapperTestRack rack;
    const cChannelMapper& mapper = rack.Mapper();
    const struct
    {
        UBYTE mPort;
        UWORD mIndex;
    } cases[] = {{STAGEBOX_IO_PORT, 0},     {SERIAL_IO_PORT, 34},       {INPUT_PROCESSOR_PORT, 38},
                 {FPGA_MIXER_PORT, 1062},   {MIX_PROCESSOR_PORT, 1878}, {DELAY_UNIT_PORT, 2262},
                 {IO_MODULE_1_PORT, 2518},  {IO_MODULE_2_PORT, 2646},   {IO_MODULE_3_PORT, 2774},
                 {VLX_PORT, 2902},          {DYNAMICS_PROCESSOR_PORT, 3208}, {FX_PORT, 3400},
                 {QSNAKE_PORT, 3432},       {MONITOR_DSP_PORT, 3624}};
    for (const auto& c : cases)
        EXPECT_EQ(mapper.GetChannelMapIndex(c.mPort), c.mIndex) << "port " << int(c.mPort);
    EXPECT_EQ(rack.Log().ErrorCount(), 0);

    EXPECT_EQ(mapper.GetChannelMapIndex(FPGA_SIG_GEN_PORT), cChannelMapper::kNumberOfDefinedDestinations);
    EXPECT_EQ(rack.Log().CountErrors("ChannelMapperPort- 10, Not found!"), 1);
    // The callers go on with that index: the spare entries take the route, the map's end does not.
    EXPECT_TRUE(rack.Mapper().ConfigurePatchBay({SOURCE_LOCAL_INPUT, 1}, cChannelMapper::kNumberOfDefinedDestinations,
                                                0, false));
    EXPECT_EQ(mapper.GetChannelMapEntry(cChannelMapper::kNumberOfDefinedDestinations).mSourceAddress, 1);
    EXPECT_TRUE(rack.Mapper().ConfigurePatchBay({SOURCE_LOCAL_INPUT, 2}, CHANNEL_MAP_SIZE - 1, 0, false));
    EXPECT_FALSE(rack.Mapper().ConfigurePatchBay({SOURCE_LOCAL_INPUT, 2}, CHANNEL_MAP_SIZE, 0, false));
    EXPECT_EQ(rack.Log().CountErrors("Channel map index 3730 beyond the map"), 1);
}

TEST(ChannelMapperRouting, SequenceWordsNameEveryDestinationAndStopAtTheLastRow)
{
    cChannelMapperTestRack rack;
    const cChannelMapper& mapper = rack.Mapper();
    EXPECT_EQ(mapper.GetSequenceWord(0), 0x8000 + 5 * 2048);
    EXPECT_EQ(mapper.GetSequenceWord(1574 + 1), 0x8000 + 0x200 + 4) << "a strided mixer row";
    EXPECT_EQ(mapper.GetSequenceWord(3400 + 3), 0xE809) << "FX unit 1's second input";
    EXPECT_EQ(mapper.GetSequenceWord(3624 + 8), 0xF81C) << "the talkback input of the monitor DSP";
    EXPECT_EQ(mapper.GetSequenceWord(3632), 0x8000 + 15 * 2048 + 28);
    EXPECT_EQ(mapper.GetSequenceWord(3633), 0);
    EXPECT_EQ(mapper.GetSequenceWord(3729), 0);
}

// Each case routes one source into a scratch destination (Velox output 300).
TEST(ChannelMapperRouting, SourcesBecomeEntriesOfTheirPort)
{
    cChannelMapperTestRack rack;
    cChannelMapper& mapper = rack.Mapper();
    const UWORD scratch = UWORD(mapper.GetChannelMapIndex(VLX_PORT) + 300);
    const struct
    {
        sAudioSource mSource;
        UBYTE mOffset;
        bool mInvert;
        UWORD mCoefficient;
        UBYTE mMute;
        UBYTE mPort;
        UWORD mAddress;
    } cases[] = {
        {{SOURCE_LOCAL_INPUT, 5}, 0, true, 13, 0, STAGEBOX_IO_PORT, 5},
        {{SOURCE_QSNAKE_2_INPUT, 3}, 0, false, 200, 0, QSNAKE_PORT, 67},
        {{SOURCE_FX_RETURN, 5}, 0, false, 0, 0, FX_PORT, 19},
        {{SOURCE_MONITOR_DSP, 9}, 1, false, 0, 0, MONITOR_DSP_PORT, 9},
        {{SOURCE_MONITOR_DSP, 8}, 1, false, 0, 0, MONITOR_DSP_PORT, 9},
        {{SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 0}, 0, false, 0, 0, VLX_PORT, 44},
        {{SOURCE_PAFL, 1}, 0, false, 0, 0, MONITOR_DSP_PORT, 3},
        {{SOURCE_PAFL, 2}, 0, false, 0, 0, MONITOR_DSP_PORT, 10},
        {{SOURCE_STEREO_GROUP, 1}, 0, false, 0, 0, MIX_PROCESSOR_PORT, 0x303},
        {{SOURCE_MONO_AUX, 1}, 0, false, 0, 0, MIX_PROCESSOR_PORT, 0x306},
        {{SOURCE_STEREO_MATRIX_INSERT_SEND, 1}, 0, false, 0, 0, MIX_PROCESSOR_PORT, 0x080 + 19},
        {{SOURCE_FX_SEND, 1}, 1, false, 0, 0, FPGA_MIXER_PORT, 8},
        {{SOURCE_INSERT_B_SEND, 4}, 0, true, 1, 0, INPUT_PROCESSOR_PORT, 0x204},
        {{SOURCE_IMX6, 3}, 0, false, 0, 0, SERIAL_IO_PORT, 3},
        {{SOURCE_MONO_GROUP, 5}, 0, false, 0, 1, DEFAULT_SOURCE_PORT, 0},
        {{SOURCE_RESERVED_10, 0}, 0, false, 0, 1, DEFAULT_SOURCE_PORT, 0},
        {{SOURCE_INPUT_CHANNEL_FEED, 3}, 0, false, 0, 1, DEFAULT_SOURCE_PORT, 0},
    };
    for (const auto& c : cases) {
        mapper.ConfigurePatchBay({SOURCE_DIRECT_OUT, 0}, scratch, 0, false);
        mapper.ConfigurePatchBay(c.mSource, scratch, c.mOffset, c.mInvert);
        const sChannelMap entry = mapper.GetChannelMapEntry(scratch);
        const std::string what = "source " + std::to_string(c.mSource.mSourceType) + "/"
            + std::to_string(c.mSource.mSourceNumber);
        EXPECT_EQ(entry.mCoefficientIndex, c.mCoefficient) << what;
        EXPECT_EQ(entry.mMute, c.mMute) << what;
        EXPECT_EQ(entry.mInvert, c.mInvert ? 1 : 0) << what;
        EXPECT_EQ(entry.mSourcePort, c.mPort) << what;
        EXPECT_EQ(entry.mSourceAddress, c.mAddress) << what;
    }
    EXPECT_EQ(rack.Log().CountErrors("Audio Source Type NYI - 10"), 1);
}

// Patch messages refuse such sources before they are stored; one stored earlier that the hardware
// can no longer reach silences its destination instead of leaving it on its old feed.
TEST(ChannelMapperRouting, UnreachableSourcesSilenceTheEntryAndMutedNumbersAreTracedOnce)
{
    cChannelMapperTestRack rack;
    cChannelMapper& mapper = rack.Mapper();
    const UWORD scratch = UWORD(mapper.GetChannelMapIndex(VLX_PORT) + 300);
    const sAudioSource refused[] = {{SOURCE_QSNAKE_1_INPUT, 32}, {SOURCE_LOCAL_INPUT, 64}, {SOURCE_RESERVED_11, 1},
                                    {SOURCE_FX_RETURN, 34}, {SOURCE_VLX_INPUT, 0xFFFF}, {eAudioSourceType(43), 1}};
    for (const sAudioSource& source : refused) {
        mapper.ConfigurePatchBay({SOURCE_DIRECT_OUT, 7}, scratch, 0, false);
        EXPECT_FALSE(mapper.IsRoutable(source, 0));
        EXPECT_TRUE(mapper.ConfigurePatchBay(source, scratch, 0, false)) << int(source.mSourceType);
        EXPECT_EQ(mapper.GetChannelMapEntry(scratch).mMute, 1) << int(source.mSourceType);
        EXPECT_EQ(mapper.GetChannelMapEntry(scratch).mSourcePort, DEFAULT_SOURCE_PORT) << int(source.mSourceType);
    }
    EXPECT_EQ(rack.Log().CountErrors("Source number out of range"), 12);
    // Kind 42 is silenced whatever its number; a kind beyond it only with number 0.
    EXPECT_TRUE(mapper.IsRoutable({eAudioSourceType(42), 5}, 0));
    EXPECT_TRUE(mapper.IsRoutable({eAudioSourceType(43), 0}, 0));

    mapper.ConfigurePatchBay({SOURCE_DIRECT_OUT, 7}, scratch, 0, false);
    EXPECT_TRUE(mapper.ConfigurePatchBay({SOURCE_MUTED_CHANNEL, 7}, scratch, 0, false));
    EXPECT_EQ(rack.Log().CountErrors("Forcing Muted audio source to 0 from 7"), 1);
    const sChannelMap muted = mapper.GetChannelMapEntry(scratch);
    EXPECT_EQ(muted.mMute, 1);
    EXPECT_EQ(muted.mSourcePort, DEFAULT_SOURCE_PORT);
    EXPECT_EQ(muted.mSourceAddress, 0);
}

// Only entries whose route moves are marked for the hardware; a poll takes them.
TEST(ChannelMapperRouting, OnlyMovedEntriesAreMarkedAndAPollTakesThem)
{
    cChannelMapperTestRack rack;
    cChannelMapper& mapper = rack.Mapper();
    EXPECT_TRUE(mapper.IsChannelMapChanged()) << "the first configuration is new to the hardware";
    EXPECT_TRUE(mapper.IsCoefficientTableChanged());
    EXPECT_TRUE(rack.Driver().IsFirstPoll());
    EXPECT_FALSE(rack.Driver().USBSetup()) << "nothing is left pending";
    EXPECT_FALSE(rack.Driver().IsFirstPoll());
    EXPECT_FALSE(mapper.IsChannelMapChanged());
    EXPECT_FALSE(mapper.IsCoefficientTableChanged());
    EXPECT_EQ(mapper.GetCoefficient(0).mValue, COEFFICIENT_UNITY);
    EXPECT_EQ(mapper.GetCoefficient(1).mValue, -COEFFICIENT_UNITY);
    EXPECT_FALSE(mapper.GetCoefficient(2).mChanged);

    mapper.ConfigureInputPatchBay();
    mapper.ConfigureFixedRouting();
    EXPECT_FALSE(mapper.IsChannelMapChanged()) << "routing the same sources again marks nothing";

    const UWORD input3 = UWORD(mapper.GetChannelMapIndex(INPUT_PROCESSOR_PORT) + 128 + 3);
    EXPECT_TRUE(mapper.ConfigurePatchBay({SOURCE_LOCAL_INPUT, 9}, input3, 0, false));
    EXPECT_FALSE(mapper.ConfigurePatchBay({SOURCE_LOCAL_INPUT, 9}, input3, 0, false));
    int marked = 0;
    for (UWORD index = 0; index < CHANNEL_MAP_SIZE; ++index)
        marked += mapper.GetChannelMapEntry(index).mChanged;
    EXPECT_EQ(marked, 1);
}

TEST(ChannelMapperRouting, ConstructionRoutesTheDefaultPatchAndTheFixedRoutes)
{
    cChannelMapperTestRack rack;
    const sChannelMap input70 = rack.Entry(INPUT_PROCESSOR_PORT, 128 + 70);
    EXPECT_EQ(input70.mSourcePort, STAGEBOX_IO_PORT);
    EXPECT_EQ(input70.mSourceAddress, 6);
    EXPECT_EQ(input70.mCoefficientIndex, 14) << "input channel 70 takes local input 6 through its trim";

    // Local outputs carry the mixes in order: output 3 is the stereo group's right side.
    EXPECT_EQ(rack.Mapper().StoredSource(LOCAL_OUTPUT_TARGET, 3), (sAudioSource{SOURCE_STEREO_GROUP, 1}));
    EXPECT_EQ(rack.Entry(STAGEBOX_IO_PORT, 3).mSourceAddress, 0x303);
    EXPECT_EQ(rack.Mapper().StoredSource(LOCAL_OUTPUT_TARGET, 4), sAudioSource()) << "an FX send has no source kind";
    EXPECT_EQ(rack.Mapper().StoredSource(LOCAL_OUTPUT_TARGET, 12), (sAudioSource{SOURCE_MAIN, 1}));
    EXPECT_EQ(rack.Mapper().StoredSource(LOCAL_OUTPUT_TARGET, 20), sAudioSource()) << "beyond the mixes";

    EXPECT_EQ(rack.Mapper().StoredSource(VLX_OUTPUT_TARGET, 15), (sAudioSource{SOURCE_PAFL, 1}));
    EXPECT_EQ(rack.Entry(VLX_PORT, 15).mSourceAddress, 3);
    for (UWORD auvo = 148; auvo < 188; ++auvo)
        EXPECT_EQ(rack.Entry(QSNAKE_PORT, auvo).mSourcePort, DEFAULT_SOURCE_PORT);
    EXPECT_EQ(rack.Mapper().GetChannelMapIndex(QSNAKE_PORT) + 148, 3580);

    // FX unit 3's inputs take FX send 3, which this configuration does not have.
    EXPECT_EQ(rack.Mapper().StoredSource(FX_UNIT_INPUT_TARGET, 7), (sAudioSource{SOURCE_FX_SEND, 3}));
    EXPECT_EQ(rack.Entry(FX_PORT, 7).mMute, 1);
    EXPECT_EQ(rack.Entry(FX_PORT, 2).mSourceAddress, 7) << "the stereo FX send feeds unit 1's first input";
    EXPECT_EQ(rack.Entry(FX_PORT, 3).mSourceAddress, 8) << "and its right side the second";

    // Fixed routes: a mixer tap, the headphones, a delay return and the PAFL inputs.
    EXPECT_EQ(rack.Entry(FPGA_MIXER_PORT, 4 * 5 + 2).mSourceAddress, 0x505);
    EXPECT_EQ(rack.Entry(STAGEBOX_IO_PORT, 33).mSourcePort, MONITOR_DSP_PORT);
    EXPECT_EQ(rack.Entry(MIX_PROCESSOR_PORT, 40).mSourceAddress, 200);
    EXPECT_EQ(rack.Entry(MONITOR_DSP_PORT, 5).mSourceAddress, 16) << "PAFL side 3 is mix 16";
    EXPECT_EQ(rack.Log().ErrorCount(), 0);
}

TEST(ChannelMapperRouting, ThePatchSurvivesARestartAndDamagedStorageGivesTheDefaults)
{
    cChannelMapperTestRack rack;
    rack.Send(cChannelMapper::kLocalOutputPatchMethod,
              cChannelMapperTestRack::Table(32, sAudioSource(), {{0, {SOURCE_DIRECT_OUT, 9}}}));
    rack.Send(cChannelMapper::kTalkbackAssignBaseMethod + 5, {1});
    rack.Restart();
    EXPECT_EQ(rack.Mapper().StoredSource(LOCAL_OUTPUT_TARGET, 0), (sAudioSource{SOURCE_DIRECT_OUT, 9}));
    EXPECT_EQ(rack.Entry(STAGEBOX_IO_PORT, 0).mSourceAddress, 0x709);
    EXPECT_TRUE(rack.Mapper().GetTalkbackAssign(5));

    rack.Restart();
    QByteArray image = rack.StorageFile().Contents();
    image[0] = char(image[0] ^ 0x01);
    ASSERT_TRUE(rack.StorageFile().WriteContents(image));
    rack.Restart();
    EXPECT_EQ(rack.Mapper().StoredSource(LOCAL_OUTPUT_TARGET, 0), (sAudioSource{SOURCE_MONO_GROUP, 0}));
    EXPECT_FALSE(rack.Mapper().GetTalkbackAssign(5));
}

TEST(ChannelMapperSideChain, KeysAreRoutedIntoTheDetectorInputs)
{
    cChannelMapperTestRack rack;
    cChannelMapper& mapper = rack.Mapper();
    const UBYTE in = cChannelMapper::kInputChannelKind;
    const UBYTE mix = cChannelMapper::kMixChannelKind;

    EXPECT_TRUE(mapper.SetSideChainSelect(true, in, 20, true, in, 10));
    EXPECT_EQ(rack.Entry(INPUT_PROCESSOR_PORT, 640 + 20).mSourceAddress, 0x60A);
    EXPECT_EQ(rack.Entry(INPUT_PROCESSOR_PORT, 768 + 20).mSourceAddress, 0x60B);
    EXPECT_EQ(rack.Entry(INPUT_PROCESSOR_PORT, 768 + 20).mMute, 0);

    EXPECT_TRUE(mapper.SetDynamicsSideChainSelect(5, false, mix, 3));
    const sChannelMap left = mapper.GetChannelMapEntry(3208 + 69);
    const sChannelMap right = mapper.GetChannelMapEntry(3208 + 133);
    EXPECT_EQ(left.mSourcePort, MIX_PROCESSOR_PORT);
    EXPECT_EQ(left.mSourceAddress, 0x283);
    EXPECT_TRUE(right.SameRouteAs(left)) << "a mono key feeds both sides";

    EXPECT_TRUE(mapper.SetSideChainSelect(false, in, 7, false, mix, 60));
    EXPECT_EQ(rack.Entry(INPUT_PROCESSOR_PORT, 256 + 7).mSourceAddress, 0x280 + 60);
    EXPECT_TRUE(mapper.SetSideChainSelect(true, mix, 9, false, in, 1));
    EXPECT_EQ(rack.Entry(MIX_PROCESSOR_PORT, 320 + 9).mSourceAddress, 0x601);

    const sChannelMap gateBefore = rack.Entry(MIX_PROCESSOR_PORT, 256 + 9);
    EXPECT_FALSE(mapper.SetSideChainSelect(false, mix, 9, false, in, 2));
    EXPECT_TRUE(rack.Entry(MIX_PROCESSOR_PORT, 256 + 9).SameRouteAs(gateBefore));
    EXPECT_EQ(rack.Log().CountErrors("Attempting to set gate sidechain in Mix Channel. Compressor: 0"), 1);

    EXPECT_FALSE(mapper.SetSideChainSelect(true, in, 0, false, 1, 0));
    EXPECT_FALSE(mapper.SetDynamicsSideChainSelect(0, false, 1, 0));
    EXPECT_EQ(rack.Log().CountErrors(
                  "SetSideChainSelect called using target eAudioChannelType of 1, which is unsupported as a sidechain"),
              2);
    EXPECT_FALSE(mapper.SetSideChainSelect(true, 1, 0, false, in, 0));
    EXPECT_EQ(rack.Log().CountErrors(
                  "SetSideChainSelect called using eAudioChannelType of 1, which has no sidechain-related functionality"),
              1);

    EXPECT_FALSE(mapper.SetSideChainSelect(true, in, 30, true, in, 127)) << "the right side is beyond the inputs";
    EXPECT_EQ(rack.Entry(INPUT_PROCESSOR_PORT, 640 + 30).mSourceAddress, 0x600 + 127) << "the left side is written";
    EXPECT_FALSE(mapper.SetSideChainSelect(true, in, 30, false, mix, 64));
    EXPECT_FALSE(mapper.SetDynamicsSideChainSelect(64, false, in, 0));
    EXPECT_EQ(rack.Entry(INPUT_PROCESSOR_PORT, 640 + 30).mSourceAddress, 0x600 + 127);
}

} // namespace

namespace {

// A new port is stored and routes nothing; what it decides follows it at its next routing.
TEST(ChannelMapperRouting, MovingTheVirtualSoundCheckPortRoutesNothingUntilTheNextRouting)
{
    cChannelMapperTestRack rack;
    rack.Send(cChannelMapper::kVirtualSoundCheckModeMethod, {VirtualSoundCheckOn});
    const UWORD input = UWORD(INPUT_PROCESSOR_INPUT_PATCH_ENTRY + 2);
    ASSERT_EQ(rack.Entry(INPUT_PROCESSOR_PORT, input).mSourcePort, VLX_PORT) << "port 3: the first Velox block";
    ASSERT_EQ(rack.Entry(INPUT_PROCESSOR_PORT, input).mSourceAddress, 44 + 2);

    rack.Mapper().ClearChangedFlags();
    for (UBYTE port : {UBYTE(0), UBYTE(4), UBYTE(0xF8), UBYTE(1)}) {
        rack.Send(cChannelMapper::kVirtualSoundCheckPortMethod, {port});
        EXPECT_EQ(rack.Mapper().GetVirtualSoundCheckPort(), port);
        EXPECT_FALSE(rack.Mapper().IsChannelMapChanged()) << "port " << int(port);
        EXPECT_TRUE(rack.Mapper().RoutesMatchStoredPatch()) << "port " << int(port);
    }
    EXPECT_EQ(rack.Entry(INPUT_PROCESSOR_PORT, input).mSourcePort, VLX_PORT);

    // A local output patched now is routed under the new port; the inputs at the next mode change.
    const UWORD outputs = UWORD(rack.StoredTable(cChannelMapper::kLocalOutputPatchMethod).size() / 3);
    rack.Send(cChannelMapper::kLocalOutputPatchMethod,
              cChannelMapperTestRack::Table(outputs, {SOURCE_MUTED_CHANNEL, 0}, {{3, {SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 5}}}));
    EXPECT_EQ(rack.Entry(STAGEBOX_IO_PORT, 3).mSourcePort, IO_MODULE_2_PORT);
    EXPECT_EQ(rack.Entry(STAGEBOX_IO_PORT, 3).mSourceAddress, 5);
    EXPECT_EQ(rack.Entry(INPUT_PROCESSOR_PORT, input).mSourcePort, VLX_PORT);
    rack.Send(cChannelMapper::kVirtualSoundCheckModeMethod, {VirtualSoundCheckOff});
    rack.Send(cChannelMapper::kVirtualSoundCheckModeMethod, {VirtualSoundCheckOn});
    EXPECT_EQ(rack.Entry(INPUT_PROCESSOR_PORT, input).mSourcePort, IO_MODULE_2_PORT);
    EXPECT_EQ(rack.Entry(INPUT_PROCESSOR_PORT, input).mSourceAddress, 2);
    EXPECT_TRUE(rack.Mapper().RoutesMatchStoredPatch());

    // A destination carries the route of the port it was routed under, not of the port now.
    rack.Send(cChannelMapper::kVirtualSoundCheckPortMethod, {0});
    RouterStructures::sChannelMap underPortNow = rack.Entry(STAGEBOX_IO_PORT, 3);
    underPortNow.mSourcePort = IO_MODULE_1_PORT;
    rack.Mapper().SetChannelMap(UWORD(rack.Mapper().GetChannelMapIndex(STAGEBOX_IO_PORT) + 3), underPortNow);
    EXPECT_FALSE(rack.Mapper().RoutesMatchStoredPatch());
}

TEST(ChannelMapperRouting, ASourceTheMovedPortCannotReachIsSilencedUntilItCanAgain)
{
    cChannelMapperTestRack rack;
    rack.Send(cChannelMapper::kVirtualSoundCheckPortMethod, {3});
    rack.Send(cChannelMapper::kInputPatchMethod,
              cChannelMapperTestRack::Table(128, {SOURCE_LOCAL_INPUT, 0}, {{2, {SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 300}}}));
    const UWORD entry = UWORD(rack.Mapper().GetChannelMapIndex(INPUT_PROCESSOR_PORT) + INPUT_PROCESSOR_INPUT_PATCH_ENTRY + 2);
    ASSERT_EQ(rack.Mapper().GetChannelMapEntry(entry).mSourcePort, VLX_PORT);

    rack.Send(cChannelMapper::kVirtualSoundCheckPortMethod, {0});
    rack.Send(cChannelMapper::kVirtualSoundCheckModeMethod, {VirtualSoundCheckRecord});
    EXPECT_EQ(rack.Mapper().GetChannelMapEntry(entry).mSourcePort, DEFAULT_SOURCE_PORT) << "input 301 of a 128-input port";
    EXPECT_EQ(rack.Mapper().GetChannelMapEntry(entry).mMute, 1);
    EXPECT_TRUE(rack.Mapper().RoutesMatchStoredPatch());

    rack.Send(cChannelMapper::kVirtualSoundCheckPortMethod, {3});
    rack.Send(cChannelMapper::kVirtualSoundCheckModeMethod, {VirtualSoundCheckOff});
    EXPECT_EQ(rack.Mapper().GetChannelMapEntry(entry).mSourcePort, VLX_PORT);
    EXPECT_EQ(rack.Mapper().GetChannelMapEntry(entry).mSourceAddress, 44 + 300);
    EXPECT_TRUE(rack.Mapper().RoutesMatchStoredPatch());
}

// Rerouting everything (a recalled port does) must leave a mix's external input with whoever
// holds it.
TEST(ChannelMapperRouting, RoutingEverythingAgainKeepsHeldExternalInputsOnTheirHolder)
{
    cChannelMapperTestRack rack;
    rack.Send(cChannelMapper::kSignalGeneratorAssignBaseMethod + 5, {1});
    rack.Send(cChannelMapper::kTalkbackAssignBaseMethod + 6, {1});
    rack.Send(cChannelMapper::kTalkSwitch1Method, {1});
    rack.Tick(6);
    const UWORD entry = UWORD(rack.Mapper().GetChannelMapIndex(MIX_PROCESSOR_PORT) + MIX_PROCESSOR_EXTERNAL_INPUT_ENTRY);
    const RouterStructures::sChannelMap generator = rack.Mapper().GetChannelMapEntry(UWORD(entry + 5));
    const RouterStructures::sChannelMap talkback = rack.Mapper().GetChannelMapEntry(UWORD(entry + 6));

    cRecordingNetObject requester("Routing Test Requester");
    std::vector<UBYTE> record =
        LastReplyOf(RequestFromObject(rack.System(), rack.Mapper(), M_ALL_GET_CURRENT_STORE, {}, requester)).second;
    const size_t port = 1281;
    ASSERT_GT(record.size(), port);
    ASSERT_EQ(record[port], 3);
    record[port] = 0;
    rack.Send(M_ALL_SET_CURRENT_STORE, record);
    ASSERT_EQ(rack.Mapper().GetVirtualSoundCheckPort(), 0);
    EXPECT_TRUE(rack.Mapper().RoutesMatchStoredPatch());
    EXPECT_EQ(rack.Mapper().GetChannelMapEntry(UWORD(entry + 5)).mSourceAddress, generator.mSourceAddress);
    EXPECT_EQ(rack.Mapper().GetChannelMapEntry(UWORD(entry + 6)).mSourceAddress, talkback.mSourceAddress);
}

TEST(ChannelMapperRouting, TheRoutesCheckFindsADestinationThatLeftItsPatch)
{
    cChannelMapperTestRack rack;
    EXPECT_TRUE(rack.Mapper().RoutesMatchStoredPatch());
    rack.Send(cChannelMapper::kVirtualSoundCheckPortMethod, {0});
    rack.Send(cChannelMapper::kRangeStartMethod, {0, 20});
    rack.Send(cChannelMapper::kVirtualSoundCheckModeMethod, {VirtualSoundCheckRecord});
    EXPECT_TRUE(rack.Mapper().RoutesMatchStoredPatch()) << "a mode change routes the soundcheck again";
    EXPECT_EQ(rack.Entry(IO_MODULE_1_PORT, 30).mSourceAddress, 30) << "input channel 30 recorded";
    EXPECT_EQ(rack.Entry(IO_MODULE_1_PORT, 10).mSourcePort, DEFAULT_SOURCE_PORT) << "outside the range";

    rack.Mapper().ConfigurePatchBay({SOURCE_LOCAL_INPUT, 9}, UWORD(rack.Mapper().GetChannelMapIndex(SERIAL_IO_PORT) + 2),
                                    0, false);
    EXPECT_FALSE(rack.Mapper().RoutesMatchStoredPatch());
    EXPECT_EQ(rack.Log().CountErrors("Channel map entry 36 is not routed as its stored source"), 1);
}

} // namespace

namespace {

// The questions other objects ask of the patch, under the test configuration.
TEST(ChannelMapperBase, BusSourcesAreAnsweredByTheCopiedConfiguration)
{
    cChannelMapperTestRack rack;
    const cChannelMapper& mapper = rack.Mapper();
    const struct
    {
        sAudioSource mSource;
        bool mExists;
        UBYTE mMix;
    } cases[] = {
        {{SOURCE_STEREO_GROUP, 1}, true, 3},  {{SOURCE_STEREO_GROUP, 2}, false, 255},
        {{SOURCE_MAIN, 1}, true, 12},         {{SOURCE_PAFL, 3}, true, 16},
        {{SOURCE_PAFL, 4}, false, 255},       {{SOURCE_FX_SEND, 1}, true, 7},
        {{SOURCE_FX_SEND, 2}, false, 255},    {{SOURCE_MONO_AUX_INSERT_SEND, 1}, true, 6},
        {{SOURCE_STEREO_MATRIX, 300}, false, 255},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mapper.ValidateMixTypeAndNumber(c.mSource), c.mExists) << int(c.mSource.mSourceType);
        EXPECT_EQ(mapper.GetNumberOfMixChannel(c.mSource), c.mMix) << int(c.mSource.mSourceType);
    }
    EXPECT_FALSE(mapper.ValidateMixTypeAndNumber({SOURCE_STEREO_IEM, 0}));
    EXPECT_EQ(rack.Log().ErrorCount(), 0);
    EXPECT_FALSE(mapper.ValidateMixTypeAndNumber({SOURCE_LOCAL_INPUT, 0}));
    EXPECT_EQ(rack.Log().CountErrors("Not Valid Function for this type of channel"), 1);

    rack.Send(cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_MAIN,
              cChannelMapperTestRack::Table(6, sAudioSource(), {{0, {SOURCE_LOCAL_INPUT, 1}}, {1, {SOURCE_LOCAL_INPUT, 2}}}));
    EXPECT_EQ(mapper.GetExternalAudioSourceFromMixNumber(12), (sAudioSource{SOURCE_LOCAL_INPUT, 2}))
        << "each main of a pair has its own entry";
    EXPECT_EQ(mapper.GetExternalAudioSourceFromMixNumber(13), sAudioSource()) << "a PAFL bus has no external input";
    EXPECT_EQ(mapper.GetExternalAudioSourceFromMixNumber(40), sAudioSource()) << "beyond the mixes";
    EXPECT_EQ(mapper.GetInputChannelSource(128), sAudioSource());
    EXPECT_EQ(rack.Log().CountErrors("ChannelNumber out-of-range"), 1);
}

} // namespace
