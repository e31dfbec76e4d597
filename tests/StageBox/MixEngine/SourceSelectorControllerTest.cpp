#include "tests/StageBox/MixEngineTestRack.h"

#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/SourceSelectorController.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// "Source Select Controller %02d": the sources' send levels to one aux or matrix driven through
// links to the mixers, immediately or as crossfades stepped every fourth tick, the source list
// kept free of stereo right legs, the scene record and refused input.

namespace {

using tSourceSelectorTestKeys = std::vector<std::pair<eChannelStripType, UBYTE>>;

UWORD SourceSelectorTestSend(UBYTE source)
{
    return UWORD(cSourceSelectorController::kSendLevelBase + source);
}

std::vector<UBYTE> SourceSelectorTestWord(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value & 0xFF)};
}

// The mixers, and selector 1 with the listener on all its parameters. Mono aux 1 is bus 5, mono
// aux 2 bus 6, the mono matrix bus 17, mono group 1 bus 0, main 1 bus 11.
class cSourceSelectorTestRack : public cMixEngineTestRack
{
public:
    explicit cSourceSelectorTestRack(std::initializer_list<UBYTE> stereoPairs = {})
        : cMixEngineTestRack(StandardConfiguration(), stereoPairs)
    {
        for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + cSourceSelectorController::kNumberOfParameters;
             ++method)
            ListenTo(Selector(), method);
        ClearSent();
    }

    cSourceSelectorController& Selector() { return *Core().mSourceSelectorControllers[0]; }

    void SetOutput(eChannelStripType type, UBYTE number)
    {
        Send(Selector(), cSourceSelectorController::kOutputMethod, {UBYTE(type), number});
    }
    void SetSources(const tSourceSelectorTestKeys& keys)
    {
        std::vector<UBYTE> payload(2 * cSourceSelectorController::kNumberOfSources, 0);
        for (size_t n = 0; n < keys.size(); ++n) {
            payload[2 * n] = UBYTE(keys[n].first);
            payload[2 * n + 1] = keys[n].second;
        }
        Send(Selector(), cSourceSelectorController::kSourcesMethod, payload);
    }
    void SetWord(UWORD method, UWORD value) { Send(Selector(), method, SourceSelectorTestWord(value)); }
    void Select(UBYTE source) { Send(Selector(), cSourceSelectorController::kSelectedSourceMethod, {source}); }
    // The values the selector sent on a parameter, oldest first.
    std::vector<UWORD> SentWords(UWORD method)
    {
        std::vector<UWORD> values;
        for (const cKVNetMessage& message : Sent(method))
            values.push_back(message.GetDataBufferUWORD(0));
        return values;
    }
    std::vector<UWORD> SentMethods()
    {
        std::vector<UWORD> methods;
        for (const cKVNetMessage& message : Listener().Received()) {
            if (message.mSource == Selector().GetHandle())
                methods.push_back(message.mMethod);
        }
        return methods;
    }
};

TEST(SourceSelectorController, SelectingWithoutFadesSendsTheLevelAndOffAtOnceThroughTheLinksToTheMixers)
{
    cSourceSelectorTestRack rack;
    rack.SetOutput(CST_MONO_AUX, 0);
    rack.SetSources({{CST_INPUT, 10}, {CST_INPUT, 11}, {CST_INPUT, 12}, {CST_INPUT, 13}});
    rack.SetWord(UWORD(cSourceSelectorController::kLevelBase + 3), GainToUWORD(-1536));
    rack.ClearSent();

    rack.Select(3);

    for (UBYTE n = 0; n < cSourceSelectorController::kNumberOfSources; ++n) {
        const std::vector<UWORD> sent = rack.SentWords(SourceSelectorTestSend(n));
        ASSERT_EQ(sent.size(), 1u) << int(n);
        EXPECT_EQ(sent[0], n == 3 ? GainToUWORD(-1536) : 0) << int(n);
    }
    EXPECT_EQ(rack.Sent(cSourceSelectorController::kSelectedSourceMethod).size(), 1u) << "passed on";
    EXPECT_EQ(rack.Inputs().GetInputAttributes(13).mAuxGain[cRackMixerTestSystem::kMonoAux].current, -1536);
    EXPECT_EQ(rack.Inputs().GetInputAttributes(10).mAuxGain[cRackMixerTestSystem::kMonoAux].current, GAIN_OFF);

    // A send level changed at the mixer comes back into the selector's send, and rests there.
    rack.Send(rack.Inputs(), UWORD(cInputMixer::kAuxGainBase + 64 * 11 + cRackMixerTestSystem::kMonoAux),
              SourceSelectorTestWord(GainToUWORD(-256)));
    EXPECT_EQ(rack.Selector().GetSendRamp(1).current, -256);
    EXPECT_EQ(rack.Selector().GetSendRamp(1).target, -256);
    EXPECT_EQ(rack.Log().ErrorCount(), 0);
}

TEST(SourceSelectorController, FadesRampEveryFourthTickUntilNoSendMoves)
{
    cSourceSelectorTestRack rack;
    rack.SetOutput(CST_MONO_AUX, 0);
    rack.SetSources({{CST_INPUT, 0}, {CST_INPUT, 1}});
    rack.SetWord(cSourceSelectorController::kFadeInTimeMethod, 256);
    rack.SetWord(cSourceSelectorController::kFadeOutTimeMethod, 512);
    EXPECT_EQ(cSourceSelectorController::FramesOfFadeTime(256), 50);
    EXPECT_EQ(cSourceSelectorController::FramesOfFadeTime(512), 100);
    rack.ClearSent();
    rack.System().Tick();
    EXPECT_TRUE(rack.Selector().IsRestingFromTicks()) << "nothing fades";

    rack.Select(1);
    EXPECT_TRUE(rack.Selector().IsRampActive());
    EXPECT_EQ(rack.Selector().GetSendRamp(1).delta, 4 * (18432 / 50)) << "from -72 dB to 0 dB in 50 frames";
    EXPECT_EQ(rack.Selector().GetSendRamp(0).delta, 4 * (-18432 / 100)) << "to -72 dB in 100 frames";
    rack.System().Tick(3);
    EXPECT_TRUE(rack.SentWords(SourceSelectorTestSend(0)).empty());
    rack.System().Tick(1);
    EXPECT_EQ(rack.SentWords(SourceSelectorTestSend(1)), std::vector<UWORD>{GainToUWORD(-18432 + 1472)});
    EXPECT_EQ(rack.SentWords(SourceSelectorTestSend(0)), std::vector<UWORD>{GainToUWORD(-736)});

    // The fade-in lands after 13 steps, the fade-out passes -72 dB on its 26th and goes off.
    rack.System().Tick(4 * 25);
    const std::vector<UWORD> in = rack.SentWords(SourceSelectorTestSend(1));
    const std::vector<UWORD> out = rack.SentWords(SourceSelectorTestSend(0));
    ASSERT_EQ(in.size(), 13u);
    EXPECT_EQ(in.back(), GainToUWORD(0));
    ASSERT_EQ(out.size(), 26u);
    EXPECT_EQ(out[24], GainToUWORD(-18400));
    EXPECT_EQ(out.back(), 0);
    EXPECT_TRUE(rack.Selector().IsRampActive()) << "cleared only by a pass in which nothing moved";
    rack.System().Tick(4);
    EXPECT_FALSE(rack.Selector().IsRampActive());
    rack.System().Tick();
    EXPECT_TRUE(rack.Selector().IsRestingFromTicks());
    EXPECT_EQ(rack.SentWords(SourceSelectorTestSend(0)).size(), 26u);
    EXPECT_TRUE(rack.SentWords(SourceSelectorTestSend(5)).empty()) << "empty slots at off do not move";
    EXPECT_EQ(rack.Inputs().GetInputAttributes(1).mAuxGain[cRackMixerTestSystem::kMonoAux].current, 0);
    EXPECT_EQ(rack.Inputs().GetInputAttributes(0).mAuxGain[cRackMixerTestSystem::kMonoAux].current, GAIN_OFF);
}

TEST(SourceSelectorController, ALevelChangeOfTheSelectedSourceIsSentAtOnceAndEndsItsFade)
{
    cSourceSelectorTestRack rack;
    rack.SetOutput(CST_MONO_AUX, 0);
    rack.SetSources({{CST_INPUT, 0}, {CST_INPUT, 1}});
    rack.SetWord(cSourceSelectorController::kFadeInTimeMethod, 256);
    rack.Select(1);
    rack.System().Tick(8);
    rack.ClearSent();

    rack.SetWord(UWORD(cSourceSelectorController::kLevelBase + 1), GainToUWORD(-2560));

    EXPECT_EQ(rack.SentWords(SourceSelectorTestSend(1)), std::vector<UWORD>{GainToUWORD(-2560)});
    EXPECT_EQ(rack.SentWords(UWORD(cSourceSelectorController::kLevelBase + 1)), std::vector<UWORD>{GainToUWORD(-2560)});
    EXPECT_EQ(rack.Inputs().GetInputAttributes(1).mAuxGain[cRackMixerTestSystem::kMonoAux].current, -2560);
    rack.System().Tick(8);
    EXPECT_EQ(rack.Selector().GetSendRamp(1).current, -2560) << "the fade does not pull it back";
    EXPECT_EQ(rack.SentWords(SourceSelectorTestSend(1)).size(), 1u);

    rack.ClearSent();
    rack.SetWord(UWORD(cSourceSelectorController::kLevelBase + 0), GainToUWORD(-512));
    EXPECT_TRUE(rack.SentWords(SourceSelectorTestSend(0)).empty()) << "source 0 is not selected";
    EXPECT_EQ(rack.Selector().GetLevel(0), -512);
}

TEST(SourceSelectorController, LinksGoToTheMixerThatOwnsEachSendAndOnlyForSourcesThatCanFeedTheOutput)
{
    struct sCase
    {
        const char* mWhat;
        eChannelStripType mOutputType;
        UBYTE mOutput;
        ULONG mLinks;
    };
    // Inputs 4 and 5 are a stereo pair: only 4 is linked. Group 7 does not exist.
    const tSourceSelectorTestKeys sources = {{CST_INPUT, 4},        {CST_INPUT, 5},      {CST_MONO_GROUP, 0},
                                             {CST_MONO_AUX, 1},     {CST_MAIN, 0},       {CST_FX_RETURN, 0},
                                             {CST_MONO_FX_SEND, 0}, {CST_MONO_GROUP, 7}, {CST_MONO_MATRIX, 0}};
    const sCase cases[] = {
        {"aux: inputs and groups", CST_MONO_AUX, 0, 2},
        {"matrix: inputs, groups, auxes and mains", CST_MONO_MATRIX, 0, 4},
        {"an FX send takes no selector", CST_MONO_FX_SEND, 0, 0},
        {"an aux the configuration lacks", CST_MONO_AUX, 2, 0},
    };
    for (const sCase& c : cases) {
        cSourceSelectorTestRack rack({2});
        rack.SetSources(sources);
        const ULONG before = gSystemBuilder->GetLinksRequested();
        rack.SetOutput(c.mOutputType, c.mOutput);
        EXPECT_EQ(gSystemBuilder->GetLinksRequested() - before, c.mLinks) << c.mWhat;
        EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0u) << c.mWhat << ": every link was made";
    }

    // The sends reach each mixer: through the matrix proxy for inputs, the mix mixer for the rest.
    cSourceSelectorTestRack rack({2});
    rack.SetSources(sources);
    rack.SetOutput(CST_MONO_MATRIX, 0);
    const UBYTE matrix = cRackMixerTestSystem::kMonoMatrix;
    for (UBYTE n = 0; n < 5; ++n)
        rack.SetWord(UWORD(cSourceSelectorController::kLevelBase + n), GainToUWORD(GAIN(-256 * (n + 1))));
    rack.Select(2);
    EXPECT_EQ(rack.Mixes().GetMixAttributes(cRackMixerTestSystem::kMonoGroup).mMatrixGain[matrix].current, -768);
    rack.Select(3);
    EXPECT_EQ(rack.Mixes().GetMixAttributes(cRackMixerTestSystem::kMonoAux + 1).mMatrixGain[matrix].current, -1024);
    EXPECT_EQ(rack.Mixes().GetMixAttributes(cRackMixerTestSystem::kMonoGroup).mMatrixGain[matrix].current, GAIN_OFF);
    rack.Select(4);
    EXPECT_EQ(rack.Mixes().GetMixAttributes(cRackMixerTestSystem::kMainLeft).mMatrixGain[matrix].current, -1280);
    rack.Select(0);
    EXPECT_EQ(rack.Inputs().GetInputAttributes(4).mMatrixGain[matrix].current, -256);
    EXPECT_EQ(rack.Log().ErrorCount(), 0);
}

TEST(SourceSelectorController, ANewMixerConfigurationRemovesTheLinksOfTheOldOneAndMakesThoseOfTheNew)
{
    cSourceSelectorTestRack rack;
    rack.SetOutput(CST_MONO_AUX, 1);
    rack.SetSources({{CST_INPUT, 0}, {CST_INPUT, 1}});
    sMixerConfigurationSettings fewer = cRackMixerTestSystem::StandardConfiguration();
    fewer.mNumberOfMonoAuxes = 1;
    // The rack identity tells the audio core, which rebuilds the buses and then every selector.
    rack.Identity().SetMixerConfiguration(fewer);
    rack.System().DeliverAll();

    EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0u) << "every link of the new configuration is made";
    rack.Select(1);
    EXPECT_EQ(rack.Inputs().GetInputAttributes(1).mAuxGain[cRackMixerTestSystem::kMonoAux + 1].current, GAIN_OFF);
}

TEST(SourceSelectorController, OnlyFilledSlotsCountAndASelectionBeyondThemFallsBackToTheFirst)
{
    cSourceSelectorTestRack rack;
    rack.SetOutput(CST_MONO_AUX, 0);
    rack.SetSources({{CST_INPUT, 0}, {CST_NONE, 0}, {CST_INPUT, 2}});
    EXPECT_EQ(rack.Sent(cSourceSelectorController::kNumberOfSourcesMethod).size(), 1u);
    EXPECT_EQ(rack.Selector().GetNumberOfSources(), 2);
    rack.ClearSent();

    rack.Select(1);
    EXPECT_EQ(rack.Selector().GetSelectedSource(), 1);
    EXPECT_EQ(rack.Inputs().GetInputAttributes(0).mAuxGain[cRackMixerTestSystem::kMonoAux].current, GAIN_OFF);
    EXPECT_EQ(rack.Inputs().GetInputAttributes(2).mAuxGain[cRackMixerTestSystem::kMonoAux].current, GAIN_OFF);
    rack.ClearSent();
    rack.Select(2);
    rack.Select(1);
    EXPECT_EQ(rack.Selector().GetSelectedSource(), 1);
    EXPECT_TRUE(rack.Sent(cSourceSelectorController::kSelectedSourceMethod).empty()) << "ignored, not passed on";

    rack.SetSources({{CST_INPUT, 0}, {CST_INPUT, 1}, {CST_INPUT, 2}, {CST_INPUT, 3}, {CST_INPUT, 4}, {CST_INPUT, 5}});
    rack.Select(5);
    rack.ClearSent();
    rack.SetSources({{CST_INPUT, 0}, {CST_INPUT, 1}, {CST_INPUT, 2}});
    EXPECT_EQ(rack.Selector().GetSelectedSource(), 0);
    ASSERT_EQ(rack.Sent(cSourceSelectorController::kSelectedSourceMethod).size(), 1u);
    EXPECT_EQ(PayloadOf(rack.Sent(cSourceSelectorController::kSelectedSourceMethod)[0]), std::vector<UBYTE>{0});
    EXPECT_EQ(PayloadOf(rack.Sent(cSourceSelectorController::kNumberOfSourcesMethod)[0]), std::vector<UBYTE>{3});
    EXPECT_EQ(rack.Inputs().GetInputAttributes(0).mAuxGain[cRackMixerTestSystem::kMonoAux].current, 0);
}

TEST(SourceSelectorController, RightLegsOfNewStereoPairsLeaveTheListWithTheirNames)
{
    cSourceSelectorTestRack rack;
    rack.SetOutput(CST_MONO_AUX, 0);
    rack.SetSources({{CST_INPUT, 6}, {CST_INPUT, 7}, {CST_INPUT, 9}, {CST_INPUT, 8}});
    const char* names[] = {"In 6", "In 7", "In 9", "In 8"};
    for (UBYTE n = 0; n < 4; ++n) {
        std::vector<UBYTE> text(names[n], names[n] + 4);
        rack.Send(rack.Selector(), UWORD(cSourceSelectorController::kNameBase + n), text);
        rack.Send(rack.Selector(), UWORD(cSourceSelectorController::kColourBase + n), {UBYTE(n + 1)});
    }
    rack.ClearSent();

    sIPStereoConfigurationData pairs;
    pairs.mIsStereo[3] = 1;
    pairs.mIsStereo[4] = 1;
    rack.Identity().SetInputStereoConfiguration(pairs);
    rack.Deliver();

    EXPECT_EQ(rack.Selector().GetSource(0), (sChannelStripKey{CST_INPUT, 6}));
    EXPECT_EQ(rack.Selector().GetSource(1), (sChannelStripKey{CST_INPUT, 8}));
    EXPECT_EQ(rack.Selector().GetSource(2), (sChannelStripKey{CST_NONE, 0}));
    EXPECT_STREQ(rack.Selector().GetSourceName(1), "In 8");
    EXPECT_EQ(rack.Selector().GetSourceColour(1), 4);
    EXPECT_STREQ(rack.Selector().GetSourceName(2), "Source4");
    EXPECT_STREQ(rack.Selector().GetSourceName(19), "Source19");
    EXPECT_EQ(rack.Selector().GetNumberOfSources(), 2);
    ASSERT_EQ(rack.Sent(cSourceSelectorController::kSourcesMethod).size(), 1u);
    EXPECT_EQ(PayloadOf(rack.Sent(cSourceSelectorController::kSourcesMethod)[0])[3], 8);
    EXPECT_EQ(PayloadOf(rack.Sent(UWORD(cSourceSelectorController::kNameBase + 1))[0]),
              (std::vector<UBYTE>{'I', 'n', ' ', '8', 0, 0, 0, 0, 0}));
    EXPECT_EQ(rack.Sent(UWORD(cSourceSelectorController::kColourBase + 19)).size(), 1u);
    EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0u);
}

std::vector<UBYTE> SourceSelectorTestRecord(cSourceSelectorTestRack& rack)
{
    const std::pair<UWORD, std::vector<UBYTE>> reply = rack.Request(rack.Selector(), M_ALL_GET_CURRENT_STORE, {});
    EXPECT_EQ(reply.first, M_REPLY_OK);
    return reply.second;
}

TEST(SourceSelectorController, ARecordSetsEverythingWithoutFadingAndReportsInOrder)
{
    cSourceSelectorTestRack rack;
    std::vector<UBYTE> record = SourceSelectorTestRecord(rack);
    ASSERT_EQ(record.size(), 288u);
    EXPECT_EQ(record[0], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record[88 + 9 * 12])), "Source12");

    record[1] = CST_MONO_MATRIX;
    record[3] = CST_INPUT;
    record[4] = 20;
    record[5] = CST_MONO_GROUP;
    record[6] = 1;
    record[43 + 2] = 0xFA; // source 1 at -6 dB
    record[44 + 2] = 0x00;
    record[84] = 100;
    record[87] = 1;
    record[268 + 19] = 9;
    rack.Request(rack.Selector(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    rack.ClearSent();
    rack.Send(rack.Selector(), M_ALL_SET_CURRENT_STORE, record);

    EXPECT_EQ(SourceSelectorTestRecord(rack), record);
    EXPECT_EQ(rack.Selector().GetSendRamp(1).current, GAIN_OFF) << "nothing fades or selects";
    std::vector<UWORD> expected = {cSourceSelectorController::kNumberOfSourcesMethod,
                                   cSourceSelectorController::kOutputMethod, cSourceSelectorController::kSourcesMethod};
    for (UWORD n = 0; n < 20; ++n)
        expected.push_back(UWORD(cSourceSelectorController::kLevelBase + n));
    expected.push_back(cSourceSelectorController::kFadeInTimeMethod);
    expected.push_back(cSourceSelectorController::kFadeOutTimeMethod);
    expected.push_back(cSourceSelectorController::kSelectedSourceMethod);
    for (UWORD n = 0; n < 20; ++n)
        expected.push_back(UWORD(cSourceSelectorController::kColourBase + n));
    EXPECT_EQ(rack.SentMethods(), expected) << "names unchanged and not sent";
    EXPECT_EQ(rack.Request(rack.Selector(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}).first, M_REPLY_FAIL)
        << "a record is no change of its own";

    rack.Selector().SetRecallFilter(true);
    std::vector<UBYTE> other = record;
    other[84] = 50;
    rack.Send(rack.Selector(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, other);
    EXPECT_EQ(rack.Selector().GetFadeInTime(), 100);
    rack.Send(rack.Selector(), M_ALL_SET_CURRENT_STORE, other);
    EXPECT_EQ(rack.Selector().GetFadeInTime(), 50);
}

TEST(SourceSelectorController, RefusesBadRecordsKeysAndPayloadsAndChangesNothing)
{
    cSourceSelectorTestRack rack;
    rack.SetOutput(CST_MONO_AUX, 0);
    rack.SetSources({{CST_INPUT, 0}});
    const std::vector<UBYTE> before = SourceSelectorTestRecord(rack);
    rack.ClearSent();
    rack.Log().Clear();

    struct sCase
    {
        const char* mWhat;
        int mOffset;
        UBYTE mValue;
        const char* mTrace;
    };
    const sCase records[] = {
        {"version 2", 0, 2, "Mismatch version numbers"},
        {"selection beyond the last slot", 87, 20, "selection 20"},
        {"strip type 17", 5, 17, "Strip type 17"},
        {"input 128", 4, 128, "Input 128"},
    };
    for (const sCase& c : records) {
        std::vector<UBYTE> record = before;
        record[size_t(c.mOffset)] = c.mValue;
        if (c.mOffset == 4)
            record[3] = CST_INPUT;
        rack.Send(rack.Selector(), M_ALL_SET_CURRENT_STORE, record);
        EXPECT_EQ(rack.Log().CountErrors(c.mTrace), 1) << c.mWhat;
    }
    std::vector<UBYTE> shortRecord = before;
    shortRecord.pop_back();
    rack.Send(rack.Selector(), M_ALL_SET_CURRENT_STORE, shortRecord);
    EXPECT_EQ(rack.Log().CountErrors("287 bytes, expected 288"), 1);

    std::vector<UBYTE> sources(40, 0);
    sources[0] = CST_INPUT;
    sources[1] = 200;
    rack.Send(rack.Selector(), cSourceSelectorController::kSourcesMethod, sources);
    rack.Send(rack.Selector(), cSourceSelectorController::kSourcesMethod, std::vector<UBYTE>(39, 0));
    rack.Send(rack.Selector(), cSourceSelectorController::kOutputMethod, {40, 0});
    rack.Send(rack.Selector(), cSourceSelectorController::kLevelBase, {0x80});
    rack.Send(rack.Selector(), cSourceSelectorController::kNumberOfSourcesMethod, {5});
    rack.Send(rack.Selector(), UWORD(cSourceSelectorController::kSendLevelBase + 20), {0x80, 0});
    EXPECT_EQ(rack.Log().CountErrors("Input 200"), 1);
    EXPECT_EQ(rack.Log().CountErrors("payload length 39, expected 40"), 1);
    EXPECT_EQ(rack.Log().CountErrors("Strip type 40"), 1);
    EXPECT_EQ(rack.Log().CountErrors("payload length 1, expected 2"), 1);
    EXPECT_EQ(rack.Log().CountErrors("counted, not set"), 1);
    EXPECT_EQ(rack.Log().CountErrors("Unknown Method: 4182"), 1);

    EXPECT_EQ(SourceSelectorTestRecord(rack), before);
    EXPECT_TRUE(rack.SentMethods().empty());
    EXPECT_EQ(rack.Request(rack.Selector(), M_ALL_RELATIVE_UPDATE_CURRENT_STORE, before).first, M_REPLY_FAIL);

    // Names are cut to eight characters, with or without a terminating NUL.
    const std::string longName = "Lead Vocal";
    rack.Send(rack.Selector(), cSourceSelectorController::kNameBase,
              std::vector<UBYTE>(longName.begin(), longName.end()));
    EXPECT_STREQ(rack.Selector().GetSourceName(0), "Lead Voc");
}

TEST(SourceSelectorController, SettingsSurviveARestartAndStartFromTheirDefaults)
{
    cMixEngineTestRack rack;
    {
        cSourceSelectorController& selector = *rack.Core().mSourceSelectorControllers[19];
        EXPECT_STREQ(selector.GetName(), "Source Select Controller 20");
        EXPECT_STREQ(selector.GetSourceName(7), "Source7");
        EXPECT_EQ(selector.GetLevel(7), 0);
        EXPECT_EQ(selector.GetOutput(), sChannelStripKey());
        rack.Send(selector, cSourceSelectorController::kOutputMethod, {CST_MONO_MATRIX, 0});
        rack.Send(selector, cSourceSelectorController::kSourcesMethod,
                  {CST_INPUT, 3, CST_INPUT, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                   0,         0, 0,         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        rack.Send(selector, UWORD(cSourceSelectorController::kLevelBase + 1),
                  SourceSelectorTestWord(GainToUWORD(-768)));
        rack.Send(selector, cSourceSelectorController::kSelectedSourceMethod, {1});
        rack.Send(selector, UWORD(cSourceSelectorController::kNameBase + 1), {'K', 'i', 'c', 'k', 0});
    }
    rack.Restart();
    cSourceSelectorController& selector = *rack.Core().mSourceSelectorControllers[19];
    EXPECT_EQ(selector.GetOutput(), (sChannelStripKey{CST_MONO_MATRIX, 0}));
    EXPECT_EQ(selector.GetSource(1), (sChannelStripKey{CST_INPUT, 9}));
    EXPECT_EQ(selector.GetSelectedSource(), 1);
    EXPECT_STREQ(selector.GetSourceName(1), "Kick");
    EXPECT_EQ(selector.GetSendRamp(1).current, -768) << "the selected send starts at its level";
    EXPECT_EQ(selector.GetSendRamp(0).current, GAIN_OFF);
    EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0u);

    // A new link gets the current values.
    AddListener(rack.System(), selector, UWORD(cSourceSelectorController::kNameBase + 1), rack.Listener(), 0x1234,
                true);
    AddListener(rack.System(), selector, SourceSelectorTestSend(1), rack.Listener(), 0x1235, true);
    EXPECT_EQ(PayloadOf(rack.Sent(0x1234).at(0)), (std::vector<UBYTE>{'K', 'i', 'c', 'k', 0, 0, 0, 0, 0}));
    EXPECT_EQ(PayloadOf(rack.Sent(0x1235).at(0)), SourceSelectorTestWord(GainToUWORD(-768)));
}

} // namespace
