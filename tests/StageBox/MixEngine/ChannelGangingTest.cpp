#include "tests/StageBox/MixEngineTestRack.h"

#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// "Channel Ganging": gangs formed by message and by scene record, the leader's settings copied
// onto the members through both channel mixers, the processing links queued per member, the
// right legs of stereo inputs, the prevent flag, storage and refused input.

namespace {

// Attribute indexes of a gang record.
enum eChannelGangingTestAttribute {
    CGT_TRIM = 0,
    CGT_POLARITY,
    CGT_FILTER,
    CGT_GATE,
    CGT_PEQ,
    CGT_COMPRESSOR,
    CGT_GEQ,
    CGT_UNUSED,
    CGT_DELAY,
    CGT_FADER,
    CGT_MUTE,
    CGT_PANS,
    CGT_ROUTING,
};

const std::initializer_list<int> kChannelGangingTestAllAttributes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

UWORD ChannelGangingTestGangMethod(UBYTE gang)
{
    return UWORD(cChannelGangingBase::kGangMethodBase + gang);
}

std::vector<UBYTE> ChannelGangingTestWord(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value & 0xFF)};
}

// Counts the link commands a step queues; any left waiting are dropped again afterwards, so that
// one case cannot hold up the next.
class cChannelGangingLinkCounter
{
public:
    cChannelGangingLinkCounter()
        : mStart(gSystemBuilder->GetLinksRequested())
    {
    }
    ~cChannelGangingLinkCounter() { gSystemBuilder->AbortAllLinksAndExitbusy(); }

    ULONG Count() const { return gSystemBuilder->GetLinksRequested() - mStart; }

private:
    ULONG mStart;
};

TEST(ChannelGanging, FormingAnInputGangCopiesTheLeadersFaderAndMuteAndLaterChangesReachEveryMember)
{
    cMixEngineTestRack rack;
    rack.Send(rack.Inputs(), UWORD(cInputMixer::kMainGainBase + 3), ChannelGangingTestWord(GainToUWORD(-2560)));
    rack.Send(rack.Inputs(), UWORD(cInputMixer::kMuteBase + 3), {1});
    rack.Send(rack.Inputs(), UWORD(cInputMixer::kImageControl1Base + 3), {0, 10});
    rack.ListenTo(rack.Inputs(), UWORD(cInputMixer::kMainGainBase + 7));

    rack.SendGang(4, CST_INPUT, {3, 7, 9}, {CGT_FADER, CGT_MUTE});

    for (UBYTE member : {7, 9}) {
        EXPECT_EQ(rack.Inputs().GetInputAttributes(member).mMainGain.current, -2560) << int(member);
        EXPECT_TRUE(rack.Inputs().GetInputMute(member)) << int(member);
        EXPECT_EQ(rack.Inputs().GetInputAttributes(member).mImageControl1.current, 0x2500) << "Pans clear";
    }
    ASSERT_EQ(rack.Sent(UWORD(cInputMixer::kMainGainBase + 7)).size(), 1u);
    EXPECT_EQ(PayloadOf(rack.Sent(UWORD(cInputMixer::kMainGainBase + 7)).front()),
              ChannelGangingTestWord(GainToUWORD(-2560)));

    rack.Send(rack.Inputs(), UWORD(cInputMixer::kMainGainBase + 9), ChannelGangingTestWord(GainToUWORD(0)));
    EXPECT_EQ(rack.Inputs().GetInputAttributes(3).mMainGain.current, 0);
    EXPECT_EQ(rack.Inputs().GetInputAttributes(7).mMainGain.current, 0);
    EXPECT_TRUE(rack.Ganging().IsInputInGang(9));
    EXPECT_EQ(rack.Ganging().GetInputGangNumber(9), 4);
    EXPECT_EQ(rack.Log().ErrorCount(), 0);
}

TEST(ChannelGanging, FormingAMixGangCopiesTheLeadersMixSettingsAndSkipsMembersTheConfigurationLacks)
{
    using Rack = cMixEngineTestRack;
    cMixEngineTestRack rack;
    const UWORD toAux = UWORD(cMixMixer::kAuxGain + 64 * Rack::kMonoGroup + Rack::kMonoAux);
    const UWORD toMatrix = UWORD(cMixMixer::kMatrixGain + 64 * Rack::kMonoGroup + Rack::kMonoMatrix);
    rack.Send(rack.Mixes(), UWORD(cMixMixer::kMixGain + 1), ChannelGangingTestWord(GainToUWORD(-1280)));
    rack.Send(rack.Mixes(), UWORD(cMixMixer::kImageControl1 + 1), {0, 20});
    rack.Send(rack.Mixes(), UWORD(toAux + 64), ChannelGangingTestWord(GainToUWORD(-512)));
    rack.Send(rack.Mixes(), UWORD(toMatrix + 64), ChannelGangingTestWord(GainToUWORD(-768)));

    // Mono group 5 does not exist in this configuration, so group 1 leads.
    rack.SendGang(0, CST_MONO_GROUP, {5, 1, 0}, {CGT_FADER, CGT_PANS, CGT_ROUTING});

    const sMixAttributes& group0 = rack.Mixes().GetMixAttributes(0);
    EXPECT_EQ(group0.mMixGain.current, -1280);
    EXPECT_EQ(group0.mImageControl1.current, 20 << 8);
    EXPECT_EQ(group0.mAuxGain[Rack::kMonoAux].current, -512);
    EXPECT_EQ(group0.mMatrixGain[Rack::kMonoMatrix].current, -768)
        << "routing of a group gang includes its matrix sends";
    EXPECT_TRUE(rack.Ganging().IsMixInGang(0));
    EXPECT_FALSE(rack.Ganging().IsMixInGang(2)) << "a stereo group is another strip type";

    rack.Send(rack.Mixes(), UWORD(cMixMixer::kMixGain + 0), ChannelGangingTestWord(GainToUWORD(256)));
    EXPECT_EQ(rack.Mixes().GetMixAttributes(1).mMixGain.current, 256) << "spread by the mix mixer";
    EXPECT_EQ(rack.Log().ErrorCount(), 0);
}

TEST(ChannelGanging, ProcessingLinkCommandsPerMemberFollowTheAttributes)
{
    struct sCase
    {
        eChannelGangingTestAttribute mAttribute;
        ULONG mInputLinks;
        ULONG mMixLinks;
    };
    const sCase cases[] = {
        {CGT_TRIM, 1, 1},         {CGT_POLARITY, 1, 1}, {CGT_FILTER, 4, 0}, {CGT_GATE, 12, 0}, {CGT_PEQ, 3, 3},
        {CGT_COMPRESSOR, 36, 36}, {CGT_GEQ, 0, 31},     {CGT_UNUSED, 0, 0}, {CGT_DELAY, 2, 2}, {CGT_FADER, 0, 0},
        {CGT_MUTE, 0, 0},         {CGT_PANS, 0, 0},     {CGT_ROUTING, 0, 0},
    };
    cMixEngineTestRack rack;
    for (const sCase& c : cases) {
        {
            cChannelGangingLinkCounter links;
            rack.SendGang(0, CST_INPUT, {20, 21, 22}, {c.mAttribute});
            EXPECT_EQ(links.Count(), 2 * c.mInputLinks) << "input attribute " << int(c.mAttribute);
        }
        {
            cChannelGangingLinkCounter links;
            rack.SendGang(1, CST_MONO_AUX, {0, 3, 1}, {c.mAttribute});
            EXPECT_EQ(links.Count(), c.mMixLinks) << "mono aux 3 does not exist; attribute " << int(c.mAttribute);
        }
        // Emptying both gangs removes exactly what was made.
        cChannelGangingLinkCounter removed;
        rack.SendGang(0, CST_NONE, {}, {});
        rack.SendGang(1, CST_NONE, {}, {});
        EXPECT_EQ(removed.Count(), 2 * c.mInputLinks + c.mMixLinks);
    }

    cChannelGangingLinkCounter all;
    rack.SendGang(2, CST_INPUT, {40, 41, 42, 43}, kChannelGangingTestAllAttributes);
    EXPECT_EQ(all.Count(), 3u * 59u);
    EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0u) << "the core's processing objects take them";
}

// The core's processing units of some inputs, each watched by a recorder linked without sync to
// every parameter of it: what a unit takes from its gang leader it passes on to the recorder.
class cChannelGangingUnitWatch
{
public:
    cChannelGangingUnitWatch(cKVNetTestSystem& system, std::initializer_list<int> channels)
    {
        const char* formats[] = {"Digital Attenuator Input Channel %02d", "Highpass Filter Input Channel %02d",
                                 "Lowpass Filter Input Channel %02d",     "SCF Gate, Input Channel %02d",
                                 "Gate, Input Channel %02d",              "Parametric EQ, Input Channel %02d",
                                 "Compressor, Input Channel %02d",        "Delay, Input Channel %02d"};
        for (int channel : channels) {
            for (const char* format : formats) {
                char name[64];
                std::snprintf(name, sizeof(name), format, channel);
                cNetObject* unit = gRegistryRouter->FindObjectByName(name);
                if (unit == nullptr) {
                    ADD_FAILURE() << "the core has no " << name;
                    continue;
                }
                const std::string watchName = std::string("Watch of ") + name;
                auto recorder = std::make_unique<cRecordingNetObject>(watchName.c_str(), unit->GetNumberOfParameters());
                for (UWORD p = 0; p < unit->GetNumberOfParameters(); ++p)
                    AddListener(system, *unit, UWORD(PARAMETER_BASE + p), *recorder, UWORD(PARAMETER_BASE + p), false);
                mWatches.emplace_back(unit, std::move(recorder));
            }
        }
    }

    cNetObject& Unit(const std::string& name) { return *Find(name).first; }
    cRecordingNetObject& Watch(const std::string& name) { return *Find(name).second; }
    void Forget()
    {
        for (auto& watch : mWatches)
            watch.second->ClearReceived();
    }

private:
    std::pair<cNetObject*, std::unique_ptr<cRecordingNetObject>>& Find(const std::string& name)
    {
        for (auto& watch : mWatches) {
            if (name == watch.first->GetName())
                return watch;
        }
        ADD_FAILURE() << "no unit " << name;
        return mWatches.front();
    }

    std::vector<std::pair<cNetObject*, std::unique_ptr<cRecordingNetObject>>> mWatches;
};

std::vector<UWORD> ChannelGangingTestMethods(const cRecordingNetObject& object)
{
    std::vector<UWORD> methods;
    for (const cKVNetMessage& message : object.Received()) {
        if (message.mMethod >= PARAMETER_BASE)
            methods.push_back(message.mMethod);
    }
    return methods;
}

TEST(ChannelGanging, ProcessingLinksTieTheMembersBothWaysAndSynchroniseAllButTheMarkedParameters)
{
    cMixEngineTestRack rack;
    cChannelGangingUnitWatch units(rack.System(), {4, 8});
    units.Forget();
    const cNetObject& leaderCompressor = units.Unit("Compressor, Input Channel 04");
    const cNetObject& memberCompressor = units.Unit("Compressor, Input Channel 08");
    std::vector<std::pair<UWORD, UWORD>> compressorLinks;
    for (UWORD p = 0; p < leaderCompressor.GetNumberOfParameters(); ++p) {
        const UWORD method = UWORD(PARAMETER_BASE + p);
        compressorLinks.emplace_back(leaderCompressor.GetNumberOfInformListItems(method),
                                     memberCompressor.GetNumberOfInformListItems(method));
    }
    rack.SendGang(0, CST_INPUT, {3, 7}, {CGT_FILTER, CGT_GATE, CGT_COMPRESSOR});
    rack.System().DeliverAll();
    EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0u);

    // The leader's values reach the member in queue order, except the parameters linked without sync.
    EXPECT_EQ(ChannelGangingTestMethods(units.Watch("Lowpass Filter Input Channel 08")),
              (std::vector<UWORD>{0x1001, 0x1002}));
    EXPECT_EQ(ChannelGangingTestMethods(units.Watch("SCF Gate, Input Channel 08")),
              (std::vector<UWORD>{0x1001, 0x1003, 0x1004, 0x1002}));
    EXPECT_EQ(ChannelGangingTestMethods(units.Watch("Gate, Input Channel 08")),
              (std::vector<UWORD>{0x1000, 0x1001, 0x1004, 0x1002, 0x1005, 0x1003, 0x1006}));
    // The compressor passes on only what it takes as a change, so its links are counted: every
    // parameter is tied both ways, and the one linked without sync is not sent over.
    for (UWORD p = 0; p < leaderCompressor.GetNumberOfParameters(); ++p) {
        const UWORD method = UWORD(PARAMETER_BASE + p);
        EXPECT_EQ(leaderCompressor.GetNumberOfInformListItems(method), compressorLinks[p].first + 1) << p;
        EXPECT_EQ(memberCompressor.GetNumberOfInformListItems(method), compressorLinks[p].second + 1) << p;
    }
    const std::vector<UWORD> compressor = ChannelGangingTestMethods(units.Watch("Compressor, Input Channel 08"));
    EXPECT_FALSE(compressor.empty());
    EXPECT_EQ(std::count(compressor.begin(), compressor.end(), UWORD(0x1021)), 0);
    EXPECT_TRUE(ChannelGangingTestMethods(units.Watch("Delay, Input Channel 08")).empty()) << "Delay clear";
    EXPECT_TRUE(ChannelGangingTestMethods(units.Watch("Compressor, Input Channel 04")).empty());

    // Both ways: a change on the member reaches the leader.
    const UWORD bypass = UWORD(PARAMETER_BASE + 0x1F);
    units.Forget();
    rack.Send(units.Unit("Compressor, Input Channel 08"), bypass, {1});
    EXPECT_EQ(ChannelGangingTestMethods(units.Watch("Compressor, Input Channel 04")), std::vector<UWORD>{bypass});

    // Emptying the gang removes the links.
    rack.SendGang(0, CST_NONE, {}, {});
    units.Forget();
    rack.Send(units.Unit("Compressor, Input Channel 04"), bypass, {0});
    EXPECT_TRUE(ChannelGangingTestMethods(units.Watch("Compressor, Input Channel 08")).empty());
}

TEST(ChannelGanging, MixProcessingObjectsAreNamedByStripTypeNumberAndSide)
{
    struct sCase
    {
        const char* mWhat;
        sMixerConfigurationSettings mConfiguration;
        eChannelStripType mType;
        std::initializer_list<UBYTE> mMembers;
        const char* mLeader;
        const char* mMember;
    };
    sMixerConfigurationSettings lrm = cRackMixerTestSystem::StandardConfiguration();
    lrm.mMainMixMode = MAIN_MIX_MODE_LR_M;
    sMixerConfigurationSettings lrmMono = lrm;
    lrmMono.mMainLRStereo = false;
    sMixerConfigurationSettings noMains = lrm;
    noMains.mMainMixMode = MAIN_MIX_MODE_NONE;
    const sMixerConfigurationSettings standard = cRackMixerTestSystem::StandardConfiguration();
    sMixerConfigurationSettings twoStereoMatrices = standard;
    twoStereoMatrices.mNumberOfStereoMatrices = 2;
    const sCase cases[] = {
        {"mono group", standard, CST_MONO_GROUP, {1, 0}, "Digital Attenuator, Mono Group Channel 02 ",
         "Digital Attenuator, Mono Group Channel 01 "},
        {"stereo matrix", twoStereoMatrices, CST_STEREO_MATRIX, {0, 1},
         "Digital Attenuator, Stereo Matrix Channel 01 Left", "Digital Attenuator, Stereo Matrix Channel 02 Left"},
        {"stereo main and mono main", lrm, CST_MAIN, {0, 2}, "Digital Attenuator, Main Channel 01 Left",
         "Digital Attenuator, Main Channel 03 "},
        {"right leg of the stereo main", lrm, CST_MAIN, {0, 1}, nullptr, nullptr},
        {"mono mains", lrmMono, CST_MAIN, {1, 0}, "Digital Attenuator, Main Channel 02 ",
         "Digital Attenuator, Main Channel 01 "},
        {"no mains", noMains, CST_MAIN, {0, 2}, nullptr, nullptr},
    };
    for (const sCase& c : cases) {
        cMixEngineTestRack rack(c.mConfiguration);
        const cNetObject* leader = c.mLeader != nullptr ? gRegistryRouter->FindObjectByName(c.mLeader) : nullptr;
        const cNetObject* member = c.mMember != nullptr ? gRegistryRouter->FindObjectByName(c.mMember) : nullptr;
        const UWORD leaderLinks = leader != nullptr ? leader->GetNumberOfInformListItems(0x1000) : 0;
        const UWORD memberLinks = member != nullptr ? member->GetNumberOfInformListItems(0x1000) : 0;
        cChannelGangingLinkCounter links;
        rack.Send(rack.Ganging(), ChannelGangingTestGangMethod(0),
                  MixEngineTestGangRecord(c.mType, c.mMembers, {CGT_TRIM}));
        if (c.mLeader == nullptr) {
            EXPECT_EQ(links.Count(), 0u) << c.mWhat;
            continue;
        }
        ASSERT_EQ(links.Count(), 1u) << c.mWhat;
        ASSERT_NE(leader, nullptr) << c.mWhat;
        ASSERT_NE(member, nullptr) << c.mWhat;
        // Made, so both names are the core's; both ways, on the trim of each.
        EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0u) << c.mWhat;
        EXPECT_EQ(leader->GetNumberOfInformListItems(0x1000), leaderLinks + 1) << c.mWhat;
        EXPECT_EQ(member->GetNumberOfInformListItems(0x1000), memberLinks + 1) << c.mWhat;
    }
}

TEST(ChannelGanging, OnlyTheLeftLegOfAStereoInputCanBeAMemberAndTheSenderGetsOnlyTheCorrection)
{
    cMixEngineTestRack rack(cRackMixerTestSystem::StandardConfiguration(), {2});
    rack.ListenTo(rack.Ganging(), ChannelGangingTestGangMethod(1));
    rack.LinkSender(rack.Ganging(), ChannelGangingTestGangMethod(1));

    rack.SendGang(1, CST_INPUT, {4, 5, 0x85}, {CGT_FADER}, true);

    const std::vector<UBYTE> corrected = MixEngineTestGangRecord(CST_INPUT, {4, 255, 0x85}, {CGT_FADER});
    const std::vector<UBYTE> received = MixEngineTestGangRecord(CST_INPUT, {4, 5, 0x85}, {CGT_FADER});
    const std::vector<cKVNetMessage> toListener = rack.Sent(ChannelGangingTestGangMethod(1));
    ASSERT_EQ(toListener.size(), 2u);
    EXPECT_EQ(PayloadOf(toListener[0]), corrected);
    EXPECT_EQ(PayloadOf(toListener[1]), received);
    const std::vector<cKVNetMessage> toSender = rack.Sender().ReceivedWithMethod(ChannelGangingTestGangMethod(1));
    ASSERT_EQ(toSender.size(), 1u);
    EXPECT_EQ(PayloadOf(toSender[0]), corrected);
    EXPECT_EQ(rack.Ganging().GetGang(1)->mMembers[1], sChannelGang::kEmptyMember);
    EXPECT_EQ(rack.Ganging().GetGang(1)->mMembers[2], 0x85) << "a flagged member is left alone";

    // Later pairings take right legs out of the gangs already formed.
    rack.SendGang(2, CST_INPUT, {2, 3, 6}, {CGT_FADER});
    rack.ClearSent();
    sIPStereoConfigurationData pairs;
    pairs.mIsStereo[1] = 1;
    pairs.mIsStereo[2] = 1;
    rack.Identity().SetInputStereoConfiguration(pairs);
    rack.Deliver();
    EXPECT_EQ(rack.Ganging().GetGang(2)->mMembers[1], sChannelGang::kEmptyMember);
    rack.ListenTo(rack.Ganging(), ChannelGangingTestGangMethod(2));
    rack.Identity().SetInputStereoConfiguration(pairs);
    rack.Deliver();
    EXPECT_TRUE(rack.Sent(ChannelGangingTestGangMethod(2)).empty()) << "nothing more to remove, nothing sent";
}

std::vector<UBYTE> ChannelGangingTestStatusRecord(std::initializer_list<std::pair<UBYTE, std::vector<UBYTE>>> gangs)
{
    std::vector<UBYTE> record(1, cChannelGangingBase::kStatusRecordVersion);
    const std::vector<UBYTE> empty = MixEngineTestGangRecord(CST_NONE, {}, {CGT_FADER, CGT_MUTE});
    for (UBYTE g = 0; g < cChannelGangingBase::kNumberOfGangs; ++g) {
        std::vector<UBYTE> gang = empty;
        for (const auto& given : gangs) {
            if (given.first == g)
                gang = given.second;
        }
        record.insert(record.end(), gang.begin(), gang.end());
    }
    return record;
}

TEST(ChannelGanging, SceneRecordsReformOnlyTheGangsThatDifferAndTrackChanges)
{
    cMixEngineTestRack rack;
    const std::vector<UBYTE> empty = ChannelGangingTestStatusRecord({});
    EXPECT_EQ(rack.Request(rack.Ganging(), M_ALL_GET_CURRENT_STORE, {}), std::make_pair(UWORD(M_REPLY_OK), empty))
        << "16 empty gangs with Fader and Mute set";

    rack.Send(rack.Inputs(), UWORD(cInputMixer::kMainGainBase + 10), ChannelGangingTestWord(GainToUWORD(-256)));
    rack.ListenTo(rack.Ganging(), ChannelGangingTestGangMethod(2));
    rack.ListenTo(rack.Ganging(), ChannelGangingTestGangMethod(3));
    const std::vector<UBYTE> gang2 = MixEngineTestGangRecord(CST_INPUT, {10, 11}, {CGT_FADER, CGT_TRIM});
    const std::vector<UBYTE> record = ChannelGangingTestStatusRecord({{2, gang2}});
    {
        cChannelGangingLinkCounter links;
        rack.Send(rack.Ganging(), M_ALL_SET_CURRENT_STORE, record);
        EXPECT_EQ(links.Count(), 1u);
    }
    EXPECT_EQ(rack.Inputs().GetInputAttributes(11).mMainGain.current, -256);
    ASSERT_EQ(rack.Sent(ChannelGangingTestGangMethod(2)).size(), 1u);
    EXPECT_EQ(PayloadOf(rack.Sent(ChannelGangingTestGangMethod(2)).front()), gang2);
    EXPECT_TRUE(rack.Sent(ChannelGangingTestGangMethod(3)).empty());
    EXPECT_EQ(rack.Request(rack.Ganging(), M_ALL_GET_CURRENT_STORE, {}).second, record);

    // The same record again: no links, nothing sent, but the object counts as changed.
    rack.ClearSent();
    rack.Request(rack.Ganging(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(rack.Request(rack.Ganging(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}).first, M_REPLY_FAIL);
    {
        cChannelGangingLinkCounter links;
        rack.Send(rack.Ganging(), M_ALL_SET_CURRENT_STORE, record);
        EXPECT_EQ(links.Count(), 0u);
    }
    EXPECT_TRUE(rack.Sent(ChannelGangingTestGangMethod(2)).empty());
    EXPECT_EQ(rack.Request(rack.Ganging(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}),
              std::make_pair(UWORD(M_REPLY_OK), record));

    // A safed object ignores method 14 but not method 10.
    rack.Ganging().SetRecallFilter(true);
    rack.Send(rack.Ganging(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, empty);
    EXPECT_EQ(rack.Ganging().GetGang(2)->mChannelStripType, CST_INPUT);
    rack.Send(rack.Ganging(), M_ALL_SET_CURRENT_STORE, empty);
    EXPECT_EQ(rack.Ganging().GetGang(2)->mChannelStripType, CST_NONE);
    gSystemBuilder->AbortAllLinksAndExitbusy();
}

TEST(ChannelGanging, RefusesBadRecordsPayloadsAndNumbersAndChangesNothing)
{
    cMixEngineTestRack rack;
    rack.ListenTo(rack.Ganging(), ChannelGangingTestGangMethod(0));
    std::vector<UBYTE> record = ChannelGangingTestStatusRecord({{0, MixEngineTestGangRecord(CST_INPUT, {1, 2}, {})}});
    const std::vector<UBYTE> before = rack.Request(rack.Ganging(), M_ALL_GET_CURRENT_STORE, {}).second;

    record[0] = 2;
    rack.Send(rack.Ganging(), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(rack.Log().CountErrors("Mismatched version numbers, V: 2 != CHANNEL_GANGING_VERSION: 1"), 1);
    record[0] = 1;
    record.pop_back();
    rack.Send(rack.Ganging(), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(rack.Log().CountErrors("480 bytes, expected 481"), 1);
    rack.Send(rack.Ganging(), M_ALL_SET_CURRENT_STORE, {});
    std::vector<UBYTE> shortGang = MixEngineTestGangRecord(CST_INPUT, {1, 2}, {});
    shortGang.pop_back();
    rack.Send(rack.Ganging(), ChannelGangingTestGangMethod(0), shortGang);
    EXPECT_EQ(rack.Log().CountErrors("payload length 29, expected 30"), 1);
    rack.Send(rack.Ganging(), UWORD(cChannelGangingBase::kGangMethodBase + 16),
              MixEngineTestGangRecord(CST_INPUT, {1, 2}, {}));
    EXPECT_EQ(rack.Log().CountErrors("Unknown Method: 4112"), 1);
    EXPECT_EQ(rack.Request(rack.Ganging(), M_ALL_GET_CURRENT_STORE, {}).second, before);
    EXPECT_TRUE(rack.Sent(ChannelGangingTestGangMethod(0)).empty());
    EXPECT_EQ(rack.Request(rack.Ganging(), M_ALL_RELATIVE_UPDATE_CURRENT_STORE, before).first, M_REPLY_FAIL);

    EXPECT_EQ(rack.Ganging().GetGang(16), nullptr);
    EXPECT_EQ(rack.Log().CountErrors("GangNumber - out-of-bounds"), 1);
    EXPECT_EQ(rack.Ganging().GetInputGangNumber(50), 0);
    EXPECT_EQ(rack.Log().CountErrors("Channel is not in an input gang"), 1);
    EXPECT_EQ(rack.Ganging().GetMixGangNumber(0), 0);
    EXPECT_EQ(rack.Log().CountErrors("Channel is not in an Mix gang"), 1);
    EXPECT_FALSE(rack.Ganging().IsMixInGang(64));

    // Gangs of strip types that cannot be ganged are stored, traced at linking and never found.
    rack.SendGang(3, CST_STEREO_FX_SEND, {0, 1, 2}, {CGT_TRIM, CGT_FADER});
    EXPECT_EQ(rack.Log().CountErrors("Unknown mChannelStripType = 7"), 2);
    rack.SendGang(4, CST_FX_RETURN, {0, 1}, {CGT_TRIM});
    EXPECT_EQ(rack.Log().CountErrors("Channel type cannot be ganged mChannelStripType = 12"), 1);
    EXPECT_EQ(rack.Ganging().GetGang(3)->mChannelStripType, CST_STEREO_FX_SEND);
    EXPECT_FALSE(rack.Ganging().IsMixInGang(cRackMixerTestSystem::kStereoFXSend));
}

TEST(ChannelGanging, WhileLinkingIsPreventedGangsAreStoredButNotLinkedCopiedOrSeen)
{
    cMixEngineTestRack rack;
    rack.Send(rack.Inputs(), UWORD(cInputMixer::kMainGainBase + 3), ChannelGangingTestWord(GainToUWORD(-512)));
    rack.ListenTo(rack.Ganging(), ChannelGangingTestGangMethod(0));
    rack.Ganging().SetPreventGangLinking(true);
    {
        cChannelGangingLinkCounter links;
        rack.SendGang(0, CST_INPUT, {3, 7}, {CGT_FADER, CGT_DELAY});
        EXPECT_EQ(links.Count(), 0u);
    }
    EXPECT_EQ(rack.Sent(ChannelGangingTestGangMethod(0)).size(), 1u) << "passed on";
    EXPECT_EQ(rack.Ganging().GetGang(0)->mMembers[1], 7);
    EXPECT_EQ(rack.Inputs().GetInputAttributes(7).mMainGain.current, GAIN_OFF);
    EXPECT_FALSE(rack.Ganging().IsInputInGang(3));
    rack.Send(rack.Inputs(), UWORD(cInputMixer::kMainGainBase + 3), ChannelGangingTestWord(GainToUWORD(-256)));
    EXPECT_EQ(rack.Inputs().GetInputAttributes(7).mMainGain.current, GAIN_OFF);

    cChannelGangingLinkCounter links;
    rack.Ganging().SetPreventGangLinking(false);
    EXPECT_EQ(links.Count(), 2u);
    EXPECT_EQ(rack.Inputs().GetInputAttributes(7).mMainGain.current, -256);
    EXPECT_TRUE(rack.Ganging().IsInputInGang(3));
}

TEST(ChannelGanging, ANewMixerConfigurationLinksTheMixGangsAgain)
{
    cMixEngineTestRack rack;
    rack.SendGang(0, CST_INPUT, {1, 2}, {CGT_TRIM});
    {
        cChannelGangingLinkCounter links;
        rack.SendGang(1, CST_MONO_GROUP, {0, 3}, {CGT_TRIM});
        EXPECT_EQ(links.Count(), 0u) << "mono group 3 does not exist yet";
    }
    const cNetObject* input = gRegistryRouter->FindObjectByName("Digital Attenuator Input Channel 02");
    ASSERT_NE(input, nullptr);
    const UWORD inputLinks = input->GetNumberOfInformListItems(0x1000);

    sMixerConfigurationSettings wider = cRackMixerTestSystem::StandardConfiguration();
    wider.mNumberOfMonoGroups = 4;
    rack.Identity().SetMixerConfiguration(wider);
    rack.Deliver();
    EXPECT_EQ(rack.Ganging().GetMixerConfiguration(), wider);
    EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0u);
    EXPECT_EQ(input->GetNumberOfInformListItems(0x1000), inputLinks) << "the input gang is left as it is";

    // The core built the groups again; the gang's own link is the one that goes when ganging is
    // held off.
    const cNetObject* leader = gRegistryRouter->FindObjectByName("Digital Attenuator, Mono Group Channel 01 ");
    const cNetObject* member = gRegistryRouter->FindObjectByName("Digital Attenuator, Mono Group Channel 04 ");
    ASSERT_NE(leader, nullptr);
    ASSERT_NE(member, nullptr);
    const UWORD leaderLinks = leader->GetNumberOfInformListItems(0x1000);
    const UWORD memberLinks = member->GetNumberOfInformListItems(0x1000);
    rack.Ganging().SetPreventGangLinking(true);
    rack.Deliver();
    EXPECT_EQ(leader->GetNumberOfInformListItems(0x1000), leaderLinks - 1);
    EXPECT_EQ(member->GetNumberOfInformListItems(0x1000), memberLinks - 1);
}

TEST(ChannelGanging, ANewLinkGetsTheGangRecord)
{
    cMixEngineTestRack rack;
    rack.SendGang(3, CST_MONO_AUX, {1, 0}, {CGT_MUTE, CGT_PANS});
    AddListener(rack.System(), rack.Ganging(), ChannelGangingTestGangMethod(3), rack.Listener(), 0x1234, true);
    const std::vector<cKVNetMessage> sent = rack.Sent(0x1234);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(PayloadOf(sent[0]), MixEngineTestGangRecord(CST_MONO_AUX, {1, 0}, {CGT_MUTE, CGT_PANS}));
}

TEST(ChannelGanging, TheGangTableSurvivesARestartAndStartsWithEmptyGangs)
{
    cKVNetTestSystem system;
    sRackMixerTestIdentity identity(cRackMixerTestSystem::StandardConfiguration(), {});
    cTemporaryStorageFile file;
    const std::vector<UBYTE> gang = MixEngineTestGangRecord(CST_STEREO_GROUP, {0, 2}, {CGT_GEQ, CGT_ROUTING});
    {
        cNonVolatileStorageManager storage(file.Path(), 0x1000, false, true);
        cChannelGangingMaster ganging(storage, identity.mIdentity.GetMixerConfiguration());
        for (UBYTE g = 0; g < cChannelGangingBase::kNumberOfGangs; ++g) {
            const sChannelGang* stored = ganging.GetGang(g);
            EXPECT_EQ(stored->mChannelStripType, CST_NONE);
            EXPECT_EQ(stored->mMembers[15], sChannelGang::kEmptyMember);
            EXPECT_TRUE(stored->mAttributes.mFader && stored->mAttributes.mMute && !stored->mAttributes.mTrim);
        }
        cKVNetMessage message(cChannelGangingBase::kGangRecordLength);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = ganging.GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = ChannelGangingTestGangMethod(15);
        message.SetDataBufferBytes(gang.data(), int(gang.size()), 0);
        SyscallSendMessage(message);
        system.DeliverAll();
    }
    cNonVolatileStorageManager storage(file.Path(), 0x1000, false, true);
    cChannelGangingMaster ganging(storage, identity.mIdentity.GetMixerConfiguration());
    const sChannelGang* restored = ganging.GetGang(15);
    EXPECT_EQ(restored->mChannelStripType, CST_STEREO_GROUP);
    EXPECT_EQ(restored->mMembers[1], 2);
    EXPECT_TRUE(restored->mAttributes.mGEQ && restored->mAttributes.mRouting && !restored->mAttributes.mFader);
    gSystemBuilder->AbortAllLinksAndExitbusy();
}

} // namespace
