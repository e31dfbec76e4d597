#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "tests/StageBox/ChannelMapper/ChannelSelectorTestRack.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The channel selector: its links to every channel's processing objects, the caches they fill,
// and the selected channel mirrored to and edited from the surface.

namespace {

using S = cChannelSelector;

std::vector<UBYTE> Word(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value)};
}

sIPStereoConfigurationData PairedInputs(std::initializer_list<int> firstInputs)
{
    sIPStereoConfigurationData stereo;
    for (int input : firstInputs)
        stereo.mIsStereo[input / 2] = 1;
    return stereo;
}

class ChannelSelectorTest : public ::testing::Test
{
protected:
    cChannelSelectorTestRack& Rack(const sMixerConfigurationSettings& configuration =
                                       cChannelSelectorTestRack::SmallConfiguration(),
                                   const sIPStereoConfigurationData& stereo = {})
    {
        if (!mRack)
            mRack = std::make_unique<cChannelSelectorTestRack>(configuration, stereo);
        return *mRack;
    }
    cChannelSelector& Build()
    {
        cChannelSelector& selector = Rack().BuildSelector();
        Rack().ListenFromSurface();
        return selector;
    }
    void Select(UBYTE stripType, UBYTE stripNumber, UBYTE index)
    {
        Rack().SendFromSurface(S::kSelectMethod, {stripType, stripNumber, index});
        Rack().Surface().ClearReceived();
    }
    cRecordingNetObject& Peer(const char* form, int number)
    {
        cRecordingNetObject* peer = Rack().Peer(form, number);
        EXPECT_NE(peer, nullptr) << form << " " << number;
        return *peer;
    }
    // What a peer received on a parameter from the selector.
    std::vector<cKVNetMessage> Heard(cRecordingNetObject& peer, UWORD method)
    {
        return peer.ReceivedWithMethod(method);
    }

    std::unique_ptr<cChannelSelectorTestRack> mRack;
};

TEST_F(ChannelSelectorTest, BuildsTheWholeObjectAndEndsWithTheSystemBuilderIdle)
{
    // A value the gate had before the selector was built arrives through the synchronised link.
    Rack();
    Peer("Gate, Input Channel %02d - Intermediate", 4).SetParameter(1, 0x4321);
    Rack().DeliverAll();
    cChannelSelector& selector = Build();

    EXPECT_EQ(selector.GetNumberOfParameters(), 21124);
    EXPECT_FALSE(gSystemBuilder->IsBusy());
    EXPECT_EQ(gSystemBuilder->GetLinksQueued(), 0);
    EXPECT_EQ(selector.GetCache(0x2113 + 3), 0x4321u);
    EXPECT_EQ(selector.GetSelectedKind(), S::KIND_NOTHING);
    // Caches start from the neutral values the surface expects before any object answered.
    // (Mix 63 does not exist in this configuration, so nothing answered for it.)
    EXPECT_EQ(selector.GetCache(0x4E43 + 64 * 2 + 63), 3u);
    EXPECT_EQ(selector.GetCache(0x4E43 + 64 * 3 + 63), 4u);
    EXPECT_EQ(selector.GetCache(0x4E43 + 64 * 12 + 63), (28160u << 16) | 37376u);
    EXPECT_EQ(selector.GetCache(0x33E3 + 20 * 63 + 5 * 3 + 3), (41314u << 16) | 56622u);
    EXPECT_EQ(selector.GetGraphRecord(63, 27)[0], 0x10000000);
}

TEST_F(ChannelSelectorTest, EveryChannelsObjectFillsItsOwnCacheEntry)
{
    struct sCase
    {
        const char* mForm;
        int mNumber;
        UWORD mParameter; // index on the object
        UWORD mPerChannel;
        bool mByte; // a one-byte value: the first byte of what the object sent
    };
    const sCase cases[] = {
        {"Gate, Input Channel %02d - Intermediate", 4, 0x01, 0x2113 + 3, false},
        {"Digital Attenuator Input Channel %02d", 5, 0x00, 0x1593 + 4, false},
        {"Highpass Filter Input Channel %02d - Intermediate", 128, 0x02, 0x1213 + 127, false},
        {"Compressor, Input Channel %02d - Intermediate", 11, 0x03, 0x3CC3 + 10, false},
        {"Compressor, Mix Channel %02d - Intermediate", 11, 0x03, 0x4F43 + 10, false},
        {"Parametric EQ, FX Return %02d - Intermediate", 3, 0x0C, 0x3293 + 40 + 12, false},
        {"Parametric EQ, Mix Channel %02d - Intermediate", 1, 0x12, 0x33E3 + 0, false},
        {"Graphic EQ, Mix Channel %02d - Intermediate", 5, 0x24, 0x5803 + 28 * 4 + 3, false},
        {"Insert, Mix Channel %02d - Intermediate", 1, 0x01, 0x6203, true},
        {"SC Select Compressor, Mix Channel %02d - Intermediate", 3, 0x00, 0x4E43 + 64 * 38 + 2, false},
    };
    cChannelSelector& selector = Build();
    UWORD value = 0x1111;
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mForm << " " << c.mNumber);
        Peer(c.mForm, c.mNumber).SetParameter(c.mParameter, value);
        Rack().DeliverAll();
        EXPECT_EQ(selector.GetCache(c.mPerChannel), c.mByte ? ULONG(value >> 8) : ULONG(value));
        value = UWORD(value + 0x1111);
    }
    // Nothing selected: the surface is told nothing.
    EXPECT_TRUE(Rack().Surface().Received().empty());
}

TEST_F(ChannelSelectorTest, SurfaceEditsReachOnlyTheSelectedChannelsObject)
{
    Build();
    Select(CST_INPUT, 4, 3);
    Rack().SendFromSurface(0x1022, Word(1234));
    const std::vector<cKVNetMessage> threshold = Heard(Peer("Gate, Input Channel %02d - Intermediate", 4), 0x1001);
    ASSERT_EQ(threshold.size(), 1u);
    EXPECT_EQ(threshold[0].GetDataBufferUWORD(0), 1234);
    EXPECT_EQ(Rack().Selector().GetCache(0x2116), 1234u);

    Rack().SendFromSurface(0x104B, Word(77));
    EXPECT_EQ(Heard(Peer("Compressor, Input Channel %02d - Intermediate", 4), 0x1003).size(), 1u);

    Select(CST_MONO_MATRIX, 0, 10);
    Rack().SendFromSurface(0x104B, Word(88));
    EXPECT_EQ(Rack().Selector().GetCache(0x4F43 + 10), 88u);

    // An FX return has no compressor: dropped.
    Select(CST_FX_RETURN, 2, 255);
    Rack().SendFromSurface(0x104B, Word(99));
    EXPECT_EQ(Heard(Peer("Compressor, Input Channel %02d - Intermediate", 3), 0x1003).size(), 0u);
    // ...but its EQ bands are there.
    Rack().SendFromSurface(0x103C, Word(500));
    EXPECT_EQ(Rack().Selector().GetCache(0x3293 + 40 + 12), 500u);
    EXPECT_EQ(Heard(Peer("Parametric EQ, FX Return %02d - Intermediate", 3), 0x100C).size(), 1u);

    // A band fader needs a mix.
    Select(CST_INPUT, 8, 7);
    Rack().SendFromSurface(0x1075, Word(300));
    EXPECT_EQ(Rack().Surface().Received().size(), 0u);

    // A short value changes nothing.
    Select(CST_INPUT, 4, 3);
    Rack().SendFromSurface(0x1022, {7});
    EXPECT_EQ(Rack().Selector().GetCache(0x2116), 1234u);
}

TEST_F(ChannelSelectorTest, ASelectMessageChoosesTheChannelByStripType)
{
    struct sCase
    {
        UBYTE mBytes[3];
        S::eChannelKind mKind;
        UBYTE mIndex;
        bool mStereo;
    };
    const sCase cases[] = {
        {{12, 3, 255}, S::KIND_FX_RETURN, 3, true},
        {{14, 0, 255}, S::KIND_NOTHING, 0, false},
        {{14, 0, 20}, S::KIND_MIX, 20, false},
        {{15, 0, 20}, S::KIND_MIX, 20, true},
        {{13, 2, 255}, S::KIND_NOTHING, 255, false},
        {{3, 1, 200}, S::KIND_NOTHING, 200, false},
        {{1, 5, 4}, S::KIND_INPUT, 4, true},
        {{1, 7, 6}, S::KIND_INPUT, 6, false},
        {{8, 0, 8}, S::KIND_MIX, 8, true},
        {{12, 16, 255}, S::KIND_NOTHING, 16, false},
    };
    Rack(cChannelSelectorTestRack::SmallConfiguration(), PairedInputs({4}));
    Build();
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mBytes[0]) << "/" << int(c.mBytes[1]) << "/" << int(c.mBytes[2]));
        Rack().SendFromSurface(S::kSelectMethod, {c.mBytes[0], c.mBytes[1], c.mBytes[2]});
        EXPECT_EQ(Rack().Selector().GetSelectedKind(), c.mKind);
        EXPECT_EQ(Rack().Selector().GetSelectedIndex(), c.mIndex);
        EXPECT_EQ(Rack().Selector().IsSelectionStereo(), c.mStereo);
        const std::vector<cKVNetMessage> heard = Rack().Surface().Received();
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back().mMethod, S::kUnlockMethod);
        EXPECT_EQ(heard.back().GetLength(), 0);
        Rack().Surface().ClearReceived();
    }
    // Fewer than three bytes: refused whole.
    Rack().SendFromSurface(S::kSelectMethod, {1, 2});
    EXPECT_EQ(Rack().Selector().GetSelectedIndex(), 16);
    EXPECT_TRUE(Rack().Surface().Received().empty());
}

TEST_F(ChannelSelectorTest, SelectingSendsTheChannelsValuesFromTheCaches)
{
    Build();
    Peer("Parametric EQ, FX Return %02d - Intermediate", 4).SetParameter(0x0B, 0x2222);
    Rack().DeliverAll();

    Rack().SendFromSurface(S::kSelectMethod, {12, 3, 255});
    const std::vector<cKVNetMessage> heard = Rack().Surface().Received();
    ASSERT_EQ(heard.size(), 24u);
    // Qs, ranges (five bytes), frequencies, gains, bypasses, band types, EQ bypass; then unlock.
    EXPECT_EQ(heard[0].mMethod, 0x1030);
    EXPECT_EQ(heard[4].mMethod, 0x1033);
    EXPECT_EQ(PayloadOf(heard[4]), (std::vector<UBYTE>{0x29, 0xCB, 0x65, 0x97, 0}));
    EXPECT_EQ(heard[13].mMethod, 0x1037);
    EXPECT_EQ(heard[13].GetDataBufferUWORD(0), 0x2222);
    EXPECT_EQ(heard[22].mMethod, 0x1044);
    EXPECT_EQ(heard[23].mMethod, S::kUnlockMethod);

    Rack().Surface().ClearReceived();
    Rack().SendFromSurface(S::kSelectMethod, {14, 0, 255});
    ASSERT_EQ(Rack().Surface().Received().size(), 1u);
    EXPECT_EQ(Rack().Surface().Received()[0].mMethod, S::kUnlockMethod);
}

TEST_F(ChannelSelectorTest, ChangesOfOtherChannelsWaitInTheCacheUntilSelected)
{
    Build();
    Select(CST_INPUT, 4, 3);
    Peer("Compressor, Input Channel %02d - Intermediate", 8).SetParameter(0x03, 0x3333);
    Rack().DeliverAll();
    EXPECT_TRUE(Rack().SurfaceHeard(0x104B).empty());

    Peer("Compressor, Input Channel %02d - Intermediate", 4).SetParameter(0x03, 0x4444);
    Rack().DeliverAll();
    ASSERT_EQ(Rack().SurfaceHeard(0x104B).size(), 1u);
    EXPECT_EQ(Rack().SurfaceHeard(0x104B)[0].GetDataBufferUWORD(0), 0x4444);
    // Not passed on to the per-channel parameter's other links.
    EXPECT_TRUE(Heard(Peer("Compressor, Input Channel %02d - Intermediate", 4), 0x1003).empty());

    Rack().Surface().ClearReceived();
    Rack().SendFromSurface(S::kSelectMethod, {CST_INPUT, 8, 7});
    ASSERT_EQ(Rack().SurfaceHeard(0x104B).size(), 1u);
    EXPECT_EQ(Rack().SurfaceHeard(0x104B)[0].GetDataBufferUWORD(0), 0x3333);
}

TEST_F(ChannelSelectorTest, AFrequencyRangeReachesTheSurfaceAsFiveBytesAndAShortOneIsRefused)
{
    Build();
    Select(CST_INPUT, 1, 0);
    cRecordingNetObject& eq = Peer("Parametric EQ, Input Channel %02d - Intermediate", 1);
    const UWORD band2Range = 0x2813 + 5 * 1 + 3;
    PostToObject(Rack().System(), Rack().Selector(), band2Range, {0x03, 0xE8, 0x1F, 0x40}, eq.GetHandle());
    ASSERT_EQ(Rack().SurfaceHeard(0x1038).size(), 1u);
    EXPECT_EQ(PayloadOf(Rack().SurfaceHeard(0x1038)[0]), (std::vector<UBYTE>{0x03, 0xE8, 0x1F, 0x40, 0}));

    PostToObject(Rack().System(), Rack().Selector(), band2Range, {0x00, 0x01}, eq.GetHandle());
    EXPECT_EQ(Rack().Selector().GetCache(band2Range), (1000u << 16) | 8000u);
    // The surface cannot set a range.
    Rack().SendFromSurface(0x1038, {0, 1, 0, 2, 0});
    EXPECT_EQ(Rack().Selector().GetCache(band2Range), (1000u << 16) | 8000u);
}

TEST_F(ChannelSelectorTest, TheQOfAShelfBandIsOnlyPassedOn)
{
    Build();
    Select(CST_INPUT, 3, 2);
    cRecordingNetObject& eq = Peer("Parametric EQ, Input Channel %02d - Intermediate", 3);
    eq.SetParameter(0x16, 0x0100); // band 1 type 1, a one-byte value
    Rack().DeliverAll();
    EXPECT_EQ(Rack().Selector().GetCache(0x3923 + 2), 1u);
    eq.ClearReceived();
    Rack().SendFromSurface(0x1030, Word(900));
    EXPECT_TRUE(Heard(eq, 0x1012).empty());

    eq.SetParameter(0x16, 0);
    Rack().DeliverAll();
    Rack().SendFromSurface(0x1030, Word(900));
    EXPECT_EQ(Heard(eq, 0x1012).size(), 1u);
}

TEST_F(ChannelSelectorTest, PreampGainFollowsTheSourceToEveryChannelItFeeds)
{
    Rack(cChannelSelectorTestRack::SmallConfiguration(), PairedInputs({4}));
    Rack().Patch().SetInputSource(1, SOURCE_LOCAL_INPUT, 5);
    Rack().Patch().SetInputSource(9, SOURCE_LOCAL_INPUT, 5);
    Rack().Patch().SetInputSource(4, SOURCE_LOCAL_INPUT, 10);
    Rack().Patch().SetInputSource(5, SOURCE_LOCAL_INPUT, 11);
    Build();

    Select(CST_INPUT, 2, 1);
    Rack().SendFromSurface(S::kGainMethod, Word(0x9000));
    cRecordingNetObject& micPre = Peer("StageBox Analogue Input, Number %02d", 6);
    ASSERT_EQ(Heard(micPre, 0x1001).size(), 1u);
    EXPECT_EQ(Heard(micPre, 0x1001)[0].GetDataBufferUWORD(0), 0x9000);
    EXPECT_EQ(Rack().Selector().GetCache(0x1493 + 1), 0x9000u);
    EXPECT_EQ(Rack().Selector().GetCache(0x1493 + 9), 0x9000u);
    EXPECT_EQ(Rack().Selector().GetCache(0x1493 + 2), 0u);

    // A stereo pair: the second mic pre takes what the selector sends for the pair, one way.
    Select(CST_INPUT, 5, 4);
    Rack().SendFromSurface(S::kGainMethod, Word(0x8100));
    EXPECT_EQ(Heard(Peer("StageBox Analogue Input, Number %02d", 11), 0x1001).size(), 1u);
    cRecordingNetObject& right = Peer("StageBox Analogue Input, Number %02d", 12);
    ASSERT_EQ(Heard(right, 0x1001).size(), 1u);
    EXPECT_EQ(Heard(right, 0x1001)[0].GetDataBufferUWORD(0), 0x8100);
    EXPECT_EQ(Rack().Selector().GetCache(0x1493 + 5), 0x8100u);
    right.SetParameter(1, 0x7000);
    Rack().DeliverAll();
    EXPECT_EQ(Rack().Selector().GetCache(0x1493 + 4), 0x8100u);
}

// The switches of the preamp: phantom power and pad act on the source, so every channel it feeds
// takes the value; polarity and gain compensation belong to the selected channel alone.
TEST_F(ChannelSelectorTest, PreampSwitchesReachTheChannelsOfTheSourceOrTheSelectedOneAlone)
{
    const struct
    {
        const char* mName;
        UWORD mMethod;
        UWORD mInputBase;
        bool mFansOut;
    } cases[] = {
        {"phantom power", 0x100A, 0x1513, true},
        {"pad", 0x100B, 0x1693, true},
        {"polarity", 0x100C, 0x1613, false},
        {"gain compensation", 0x101A, 0x1D13, false},
    };
    Rack().Patch().SetInputSource(1, SOURCE_LOCAL_INPUT, 5);
    Rack().Patch().SetInputSource(9, SOURCE_LOCAL_INPUT, 5);
    Build();
    Select(CST_INPUT, 2, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        Rack().SendFromSurface(c.mMethod, {1});
        EXPECT_EQ(Rack().Selector().GetCache(UWORD(c.mInputBase + 1)), 1u);
        EXPECT_EQ(Rack().Selector().GetCache(UWORD(c.mInputBase + 9)), c.mFansOut ? 1u : 0u);
        EXPECT_EQ(Rack().Selector().GetCache(UWORD(c.mInputBase + 2)), 0u);
    }
}

TEST_F(ChannelSelectorTest, RepatchingTheSelectedChannelRefreshesItsPreampOnTheNewMicPresFirstValue)
{
    Rack().Patch().SetInputSource(2, SOURCE_LOCAL_INPUT, 3);
    Build();
    Select(CST_INPUT, 3, 2);
    cRecordingNetObject& oldPre = Peer("StageBox Analogue Input, Number %02d", 4);
    cRecordingNetObject& newPre = Peer("StageBox Analogue Input, Number %02d", 8);
    newPre.SetParameter(1, 0x8800);

    Rack().Selector().LinkInputMicPre(2, 1);
    Rack().Selector().LinkInputMicPre(7, 0);
    EXPECT_FALSE(Rack().Selector().IsPreampRefreshPending());
    Rack().Patch().SetInputSource(2, SOURCE_LOCAL_INPUT, 7);
    Rack().Selector().LinkInputMicPre(2, 0);
    EXPECT_TRUE(Rack().Selector().IsPreampRefreshPending());
    Rack().DeliverAll();

    EXPECT_FALSE(Rack().Selector().IsPreampRefreshPending());
    const std::vector<cKVNetMessage> gains = Rack().SurfaceHeard(S::kGainMethod);
    ASSERT_EQ(gains.size(), 2u);
    EXPECT_EQ(gains[1].GetDataBufferUWORD(0), 0x8800);
    EXPECT_EQ(Rack().SurfaceHeard(0x101A).size(), 1u);

    oldPre.SetParameter(1, 0x1234);
    Rack().DeliverAll();
    EXPECT_EQ(Rack().Selector().GetCache(0x1493 + 2), 0x8800u);
}

TEST_F(ChannelSelectorTest, AnAESCardLinksOnlyTheNumbersItCarries)
{
    Rack();
    Rack().PortBCards().SetCardID(1, 30);
    cRecordingNetObject& card = Rack().AddPeer("Port B Plus AES Option Card, 02", 4);
    Rack().Patch().SetInputSource(6, SOURCE_IO_PORT_2_INPUT, 3);
    Rack().Patch().SetInputSource(7, SOURCE_IO_PORT_2_INPUT, 4);
    Rack().System().DeliverAll();
    Build();

    card.SetParameter(2, 0x0100);
    card.SetParameter(3, 0x0100);
    Rack().DeliverAll();
    EXPECT_EQ(Rack().Selector().GetCache(0x1713 + 6), 1u);
    EXPECT_EQ(Rack().Selector().GetCache(0x1713 + 7), 0u);
}

// The device asked about is the one that carries the source, not the slot's first device.
TEST_F(ChannelSelectorTest, APortBSourceLinksThroughTheDeviceThatCarriesIt)
{
    Rack();
    cQSnakeStatusManager& status = Rack().PortBStatus(1);
    status.SetDeviceConnected(2, true);
    status.SetCard(2, 0, cQSnakeStatusManager::CARD_ANALOGUE_INPUT);
    Rack().Patch().SetInputSource(9, SOURCE_IO_PORT_2_INPUT, 32);
    cRecordingNetObject& micPre = Rack().AddPeer("StageBox Port B QSnake Analogue Input, Slot 2 Number 33", 8);
    Rack().System().DeliverAll();
    Build();

    micPre.SetParameter(1, 0x6543);
    Rack().DeliverAll();
    EXPECT_EQ(Rack().Selector().GetCache(0x1493 + 9), 0x6543u);
}

TEST_F(ChannelSelectorTest, MainsAreLinkedByMixModeAndStereoFlag)
{
    for (bool stereo : {true, false}) {
        SCOPED_TRACE(stereo ? "stereo mains" : "mono mains");
        sMixerConfigurationSettings configuration = cChannelSelectorTestRack::SmallConfiguration();
        configuration.mMainMixMode = MAIN_MIX_MODE_LR_M;
        configuration.mMainLRStereo = stereo;
        mRack.reset();
        Rack(configuration);
        Build();
        const UBYTE firstMain = configuration.GetNumberOfMixChannel(CST_MAIN, 0);
        for (UBYTE main = 0; main < 4; ++main) {
            const UBYTE mix = UBYTE(firstMain + main);
            Peer("Parametric EQ, Mix Channel %02d - Intermediate", mix + 1).SetParameter(0x0A, UWORD(0x100 + main));
            Rack().DeliverAll();
            const bool linked = main != 1 || !stereo;
            EXPECT_EQ(Rack().Selector().GetCache(UWORD(0x33E3 + 20 * mix + 2)), linked ? 0x100u + main : 0u)
                << "main " << int(main);
        }
    }
}

TEST_F(ChannelSelectorTest, GraphRecordsAreKeptPerMixAndSentWithTheSelection)
{
    Build();
    cRecordingNetObject& geq = Peer("Graphic EQ, Mix Channel %02d - Intermediate", 5);
    const std::vector<UBYTE> record = {27, 0x12, 0x34, 0x56, 0x78, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0xFF, 0xFF, 0xFF, 0xFF};
    PostToObject(Rack().System(), Rack().Selector(), S::kGraphDataBase + 4, record, geq.GetHandle());
    std::vector<UBYTE> beyond = record;
    beyond[0] = 28;
    PostToObject(Rack().System(), Rack().Selector(), S::kGraphDataBase + 4, beyond, geq.GetHandle());
    PostToObject(Rack().System(), Rack().Selector(), S::kGraphDataBase + 4,
                 std::vector<UBYTE>(record.begin(), record.end() - 1), geq.GetHandle());
    EXPECT_TRUE(Rack().Surface().Received().empty());
    EXPECT_EQ(Rack().Selector().GetGraphRecord(4, 27)[0], 0x12345678);
    EXPECT_EQ(Rack().Selector().GetGraphRecord(4, 27)[4], -1);

    Rack().SendFromSurface(S::kSelectMethod, {CST_MONO_AUX, 0, 4});
    const std::vector<cKVNetMessage> graph = Rack().SurfaceHeard(S::kGraphDataMethod);
    ASSERT_EQ(graph.size(), 28u);
    EXPECT_EQ(PayloadOf(graph[27]), record);
    EXPECT_EQ(graph[0].GetDataBufferULONG(1), 0x10000000u);
    EXPECT_EQ(Rack().SurfaceHeard(S::kGraphRedrawMethod).size(), 1u);

    Rack().Surface().ClearReceived();
    PostToObject(Rack().System(), Rack().Selector(), S::kGraphRedrawBase + 4, {}, geq.GetHandle());
    EXPECT_EQ(Rack().SurfaceHeard(S::kGraphRedrawMethod).size(), 1u);
}

TEST_F(ChannelSelectorTest, PAFLClearGoesToTheSurfacesPAFLBus)
{
    Build();
    cRecordingNetObject& dca = *Rack().Peer("DCA Levels and Mutes");
    Rack().SendFromSurface(S::kPAFLNumberMethod, {2});
    Rack().SendFromSurface(S::kPAFLClearMethod, {1});
    ASSERT_EQ(dca.ReceivedWithMethod(0x1196).size(), 1u);
    EXPECT_EQ(dca.ReceivedWithMethod(0x1196)[0].GetLength(), 0);
    EXPECT_TRUE(dca.ReceivedWithMethod(0x1194).empty());

    // No such bus: refused, the link stays.
    Rack().SendFromSurface(S::kPAFLNumberMethod, {10});
    EXPECT_EQ(Rack().Selector().GetPAFLNumber(), 2);
    Rack().SendFromSurface(S::kPAFLClearMethod, {0});
    Rack().SendFromSurface(S::kPAFLClearMethod, {1});
    EXPECT_EQ(dca.ReceivedWithMethod(0x1196).size(), 2u);
}

TEST_F(ChannelSelectorTest, ANewlyLinkedSurfaceIsAnsweredFromTheSelectedChannel)
{
    Build();
    cRecordingNetObject late("Late Surface", S::kNumberOfSelectedChannelParameters);
    Rack().DeliverAll();
    AddListener(Rack().System(), Rack().Selector(), 0x1045, late, 0x1045, true);
    AddListener(Rack().System(), Rack().Selector(), 0x1010, late, 0x1010, true);
    EXPECT_TRUE(late.ReceivedWithMethod(0x1045).empty());
    ASSERT_EQ(late.ReceivedWithMethod(0x1010).size(), 1u);
    EXPECT_EQ(PayloadOf(late.ReceivedWithMethod(0x1010)[0]), std::vector<UBYTE>{0});

    Select(CST_INPUT, 2, 1);
    AddListener(Rack().System(), Rack().Selector(), 0x1033, late, 0x1033, true);
    AddListener(Rack().System(), Rack().Selector(), S::kSelectMethod, late, S::kSelectMethod, true);
    ASSERT_EQ(late.ReceivedWithMethod(0x1033).size(), 1u);
    EXPECT_EQ(late.ReceivedWithMethod(0x1033)[0].GetLength(), 5);
    EXPECT_EQ(PayloadOf(late.ReceivedWithMethod(S::kSelectMethod)[0]), (std::vector<UBYTE>{1, 2, 1}));
}

} // namespace

namespace {

TEST_F(ChannelSelectorTest, ASampleRateConverterSwitchFollowsTheSourceAndItsPartner)
{
    struct sCase
    {
        UBYTE mSelect[3];
        std::vector<UWORD> mSet;
        std::vector<UWORD> mUntouched;
    };
    const sCase cases[] = {
        // Input 2 on expander number 10: numbers 10 and 11, inputs and mixes alike.
        {{CST_INPUT, 3, 2}, {0x1713 + 2, 0x1713 + 3, 0x6143 + 5}, {0x1713 + 6, 0x1693 + 2}},
        // Input 3 on number 11: its partner is 10.
        {{CST_INPUT, 4, 3}, {0x1713 + 2, 0x1713 + 3, 0x6143 + 5}, {0x1713 + 6}},
        // Mix 5 on number 10: the mix's own entry is sent; its pad is left alone.
        {{CST_MONO_AUX, 1, 5}, {0x6143 + 5, 0x1713 + 2, 0x1713 + 3}, {0x6103 + 5, 0x1713 + 6}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "select " << int(c.mSelect[2]));
        mRack.reset();
        Rack().Patch().SetInputSource(2, SOURCE_QSNAKE_1_INPUT, 10);
        Rack().Patch().SetInputSource(3, SOURCE_QSNAKE_1_INPUT, 11);
        Rack().Patch().SetInputSource(6, SOURCE_QSNAKE_1_INPUT, 12);
        Rack().Patch().SetMixExternalSource(5, SOURCE_QSNAKE_1_INPUT, 10);
        Build();
        Select(c.mSelect[0], c.mSelect[1], c.mSelect[2]);
        Rack().SendFromSurface(0x100E, {1});
        for (UWORD parameter : c.mSet)
            EXPECT_EQ(Rack().Selector().GetCache(parameter), 1u) << std::hex << parameter;
        for (UWORD parameter : c.mUntouched)
            EXPECT_EQ(Rack().Selector().GetCache(parameter), 0u) << std::hex << parameter;
        // Passed on to the surface's other links; nothing else is sent to the surface.
        EXPECT_TRUE(Rack().Surface().Received().empty());
    }
}

TEST_F(ChannelSelectorTest, PreampLinksFollowAnExpanderDeviceThatComesAndGoes)
{
    Rack();
    cQSnakeStatusManager qsnake(QSNAKE_LOCATION_RACK);
    Rack().Hardware().mQSnakeStatus = &qsnake;
    Rack().Patch().SetInputSource(12, SOURCE_QSNAKE_1_INPUT, 0);
    cRecordingNetObject& micPre = Rack().AddPeer("StageBox QSnake Analogue Input, Number 01", 8);
    Rack().System().DeliverAll();
    Build();

    // A location that feeds no channel: nothing is requested.
    const ULONG before = gSystemBuilder->GetLinksRequested();
    Rack().Selector().QSnakeDeviceStatusChanging(2, 0);
    Rack().Selector().QSnakeDeviceStatusChanged(2, 0);
    EXPECT_EQ(gSystemBuilder->GetLinksRequested(), before);

    micPre.SetParameter(1, 0x7777);
    Rack().DeliverAll();
    EXPECT_EQ(Rack().Selector().GetCache(0x1493 + 12), 0u);

    Rack().Selector().QSnakeDeviceStatusChanging(0, 0);
    qsnake.SetDeviceConnected(0, true);
    qsnake.SetCard(0, 0, cQSnakeStatusManager::CARD_ANALOGUE_INPUT);
    Rack().Selector().QSnakeDeviceStatusChanged(0, 0);
    Rack().DeliverAll();
    EXPECT_EQ(Rack().Selector().GetCache(0x1493 + 12), 0x7777u);

    Rack().Selector().QSnakeDeviceStatusChanging(0, 0);
    Rack().DeliverAll();
    micPre.SetParameter(1, 0x1111);
    Rack().DeliverAll();
    EXPECT_EQ(Rack().Selector().GetCache(0x1493 + 12), 0x7777u);
}

} // namespace

namespace {

TEST_F(ChannelSelectorTest, AStereoPairIsLinkedThroughItsFirstChannel)
{
    Rack(cChannelSelectorTestRack::SmallConfiguration(), PairedInputs({4}));
    Rack().Patch().SetInputSource(4, SOURCE_LOCAL_INPUT, 10);
    Rack().Patch().SetInputSource(5, SOURCE_LOCAL_INPUT, 11);
    Build();

    struct sCase
    {
        const char* mForm;
        UWORD mParameter;
        UWORD mBase;
    };
    const sCase cases[] = {
        {"Stereo Image Input Channel %02d - Intermediate", 0x01, 0x1113},
        {"Gate, Input Channel %02d - Intermediate", 0x01, 0x2113},
        {"Digital Attenuator Input Channel %02d", 0x00, 0x1593},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mForm);
        Peer(c.mForm, 5).SetParameter(c.mParameter, 0x1234);
        Peer(c.mForm, 6).SetParameter(c.mParameter, 0x5678);
        Rack().DeliverAll();
        EXPECT_EQ(Rack().Selector().GetCache(c.mBase + 4), 0x1234u);
        EXPECT_EQ(Rack().Selector().GetCache(c.mBase + 5), 0u);
    }
    // Only the first mic pre compensates its channel's trim for gain changes.
    Peer("StageBox Analogue Input, Number %02d", 11).SetParameter(5, 0x0100);
    Peer("StageBox Analogue Input, Number %02d", 12).SetParameter(5, 0x0100);
    Rack().DeliverAll();
    EXPECT_EQ(Heard(Peer("Digital Attenuator Input Channel %02d", 5), 0x100).size(), 1u);
    EXPECT_TRUE(Heard(Peer("Digital Attenuator Input Channel %02d", 6), 0x100).empty());
}

} // namespace
