#include "tests/StageBox/DCARackTestSystem.h"

#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/FX/FXClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

using tMonitorManagerTestPayloads = cDCARackTestSystem::tPayloads;

constexpr UWORD kMonitorManagerTestBus0 = 0x1000;
constexpr UWORD kMonitorManagerTestBus1 = 0x1001;
constexpr UBYTE kMonitorManagerTestInput = 5;
constexpr UBYTE kMonitorManagerTestSend = 3;
constexpr ULONG kMonitorManagerTestFeedZerodBWord = 529285;

class MonitorManagerTest : public ::testing::Test
{
protected:
    static constexpr int kFXLoadTicks = 20;

    static int64_t SecondPerLookClock()
    {
        static std::atomic<int64_t> now{0};
        return now += 1000;
    }
    ~MonitorManagerTest() override { cFXClock::SetSource(nullptr); }

    MonitorManagerTest()
    {
        // The effects units load their programs at start and clear their own taps and write their
        // memory while they load: let those loads finish, on a clock that runs a second a look,
        // before choosing taps.
        cFXClock::SetSource(SecondPerLookClock);
        mRack.System().Tick(kFXLoadTicks);
        // Input 5 listens on bus 0 and the stereo group 2/3 on bus 1, FX send 3 on bus 0 too.
        mRack.Send(mRack.DCA(), cDCALevelsAndMutes::kPAFLAddModeBaseMethod + 0, {1});
        mRack.Send(mRack.Inputs(), UWORD(cInputMixer::kPAFLStateBase + 10 * kMonitorManagerTestInput + 0), {1});
        mRack.Send(mRack.FXSends(), UWORD(cFXSendMixer::kGainBaseMethod + kMonitorManagerTestSend), {0x80, 0x00});
        mRack.Send(mRack.FXSends(), UWORD(cFXSendMixer::kPAFLStateBaseMethod + 10 * kMonitorManagerTestSend), {1});
        mRack.Send(mRack.Mixes(), UWORD(cMixMixer::kPAFLState + 10 * 2 + 1), {1});
    }

    cMonitorManager& Manager() { return mRack.MonitorManager(); }
    void Choose(UWORD method, const std::vector<UBYTE>& payload) { mRack.Send(Manager(), method, payload); }

    // The listen feeds into the buses: input 5 into PAFL left 0, FX send 3 into bus 0, group 2
    // into PAFL left 1.
    GAIN InputFeed() const { return mRack.Inputs().GetRawGain(kMonitorManagerTestInput, cRackMixerTestSystem::kPAFLLeft); }
    ULONG SendFeed()
    {
        const cDSPM5637x* dsp = mRack.DSPs().GetFxDSP(kMonitorManagerTestSend / 2);
        return dsp->GetLastYMemWord(cFXSendMixerDriver::kPAFL0FeedAddress + 2 * (kMonitorManagerTestSend % 2)).value_or(0);
    }
    GAIN GroupFeed() const { return mRack.Mixes().GetRawGain(2, cRackMixerTestSystem::kPAFLLeft + 2); }

    std::optional<ULONG> InputProcWord(UWORD address) { return mRack.InputProc().GetLastConstantsWord(address); }

    cDCARackTestSystem mRack;
};

TEST_F(MonitorManagerTest, AChannelListenPointMutesTheBusAtOnceAndIsWrittenOnTheFourthTick)
{
    ASSERT_EQ(InputFeed(), 0);
    ASSERT_EQ(SendFeed(), kMonitorManagerTestFeedZerodBWord);
    ASSERT_EQ(GroupFeed(), 0);
    mRack.Watch(Manager(), kMonitorManagerTestBus0);
    const cFPGAInputProc& proc = mRack.InputProc();
    mRack.System().Tick(1);
    ASSERT_TRUE(Manager().IsRestingFromTicks()) << "no listen point pending, no ticks";

    Choose(kMonitorManagerTestBus0, {MSP_PEQ, ACT_INPUT_CHANNEL, 9, 9});
    EXPECT_EQ(InputFeed(), GAIN_OFF) << "the normal feed of bus 0 is muted in every mixer at once";
    EXPECT_EQ(SendFeed(), 0u);
    EXPECT_EQ(GroupFeed(), 0) << "bus 1 is not touched";
    EXPECT_EQ(mRack.SentBy(Manager(), kMonitorManagerTestBus0), (tMonitorManagerTestPayloads{{8, 0, 9, 9}}));
    mRack.System().Tick(3);
    EXPECT_FALSE(InputProcWord(proc.GetListenUnitPtr(0)).has_value());
    EXPECT_FALSE(mRack.FPGA().GetListenSource(0).has_value());
    EXPECT_TRUE(Manager().IsListenPointPending(0));

    mRack.System().Tick(1);
    EXPECT_FALSE(Manager().IsListenPointPending(0));
    EXPECT_EQ(InputProcWord(proc.GetListenUnitPtr(0)), 0x210u) << "channel 9: ((9 mod 8) * 32 + 9 div 8) * 16";
    EXPECT_EQ(InputProcWord(proc.GetListenUnitPtr(1)), 0x210u);
    EXPECT_EQ(InputProcWord(proc.GetListenPointPtr(0)), 816u);
    EXPECT_EQ(InputProcWord(proc.GetListenPointPtr(1)), 816u);
    EXPECT_EQ(mRack.FPGA().GetListenSource(0), LST_INPUT_PROCESSOR);
    EXPECT_EQ(mRack.FPGA().GetListenSource(1), LST_INPUT_PROCESSOR);
    EXPECT_FALSE(mRack.FPGA().GetListenSource(2).has_value());

    Choose(kMonitorManagerTestBus0, {MSP_NONE});
    EXPECT_EQ(InputFeed(), 0) << "back to the normal feed";
    EXPECT_EQ(SendFeed(), kMonitorManagerTestFeedZerodBWord);
    EXPECT_FALSE(mRack.FPGA().GetListenSource(0).has_value()) << "the old point is undone at once";
    mRack.System().Tick(4);
    EXPECT_FALSE(mRack.FPGA().GetListenSource(1).has_value());
    mRack.System().Tick(1);
    EXPECT_TRUE(Manager().IsRestingFromTicks());
    // The core's metering repeater asks for the ticks but takes none, and says so on each.
    EXPECT_EQ(mRack.Log().ErrorCount() - mRack.Log().CountErrors("scanned with no ActionTick"), 0);
}

TEST_F(MonitorManagerTest, AnEffectTapOnBus1IsSwitchedOffWhenTheBusGoesBack)
{
    const cDSPM5637x* dsp = mRack.DSPs().GetFxDSP(2);
    Choose(kMonitorManagerTestBus1, {MSP_PT_1 + 1, 5});
    EXPECT_EQ(GroupFeed(), GAIN_OFF);
    EXPECT_EQ(InputFeed(), 0);
    mRack.System().Tick(4);
    EXPECT_EQ(dsp->GetLastYMemWord(0x895), 0x7FFFFFu) << "odd unit 5: base 0x890, Pt 2, bus 1 four further on";

    Choose(kMonitorManagerTestBus1, {MSP_NONE});
    EXPECT_EQ(dsp->GetLastYMemWord(0x895), 0u) << "base + point - 8";
    EXPECT_EQ(GroupFeed(), 0);

    // The effect going away takes its tap off the bus and tells the links.
    Choose(kMonitorManagerTestBus1, {MSP_PT_1, 4});
    mRack.System().Tick(4);
    EXPECT_EQ(mRack.DSPs().GetFxDSP(2)->GetLastYMemWord(0x804), 0x7FFFFFu);
    mRack.Watch(Manager(), kMonitorManagerTestBus1);
    Manager().ClearFXMonitorListen(5, MSP_PT_1, 1);
    Manager().ClearFXMonitorListen(4, eMonitorSourcePoint(MSP_PT_1 + 1), 1);
    EXPECT_TRUE(mRack.SentBy(Manager(), kMonitorManagerTestBus1).empty()) << "not the bus's choice";
    Manager().ClearFXMonitorListen(4, MSP_PT_1, 1);
    EXPECT_EQ(mRack.SentBy(Manager(), kMonitorManagerTestBus1), (tMonitorManagerTestPayloads{{0}}));
    EXPECT_EQ(mRack.DSPs().GetFxDSP(2)->GetLastYMemWord(0x804), 0u);
    EXPECT_EQ(Manager().GetListenPoint(1).mPoint, MSP_NONE);
    EXPECT_EQ(GroupFeed(), 0);
}

TEST_F(MonitorManagerTest, DynamicsBandsAndMixPointsAreTappedInTheirOwnProcessors)
{
    Choose(kMonitorManagerTestBus1, {MSP_MBC_BAND_1 + 2, 3, 4});
    mRack.System().Tick(4);
    const cFPGADynProc& dyn = mRack.DynProc();
    EXPECT_EQ(dyn.GetLastConstantsWord(dyn.GetListenUnitPtr(2)), 1536u);
    EXPECT_EQ(dyn.GetLastConstantsWord(dyn.GetListenUnitPtr(3)), 2048u);
    EXPECT_EQ(dyn.GetLastConstantsWord(dyn.GetListenPointPtr(2)), 2016u);
    EXPECT_EQ(dyn.GetLastConstantsWord(dyn.GetListenPointPtr(3)), 2016u);
    EXPECT_EQ(mRack.FPGA().GetListenSource(2), LST_DYNAMICS_PROCESSOR);
    EXPECT_EQ(mRack.FPGA().GetListenSource(3), LST_DYNAMICS_PROCESSOR);

    Choose(kMonitorManagerTestBus0, {MSP_COMP, ACT_MIX_CHANNEL, 12, 13});
    mRack.System().Tick(4);
    const cFPGAMixProc& mix = mRack.MixProc();
    EXPECT_EQ(mix.GetLastConstantsWord(mix.GetListenUnitPtr(0)), 2064u);
    EXPECT_EQ(mix.GetLastConstantsWord(mix.GetListenUnitPtr(1)), 2576u);
    EXPECT_EQ(mix.GetLastConstantsWord(mix.GetListenPointPtr(1)), 2256u);
    EXPECT_EQ(mRack.FPGA().GetListenSource(0), LST_MIX_PROCESSOR);

    // Point none keeps the mix channel type of the last choice; the listen stays off all the same.
    Choose(kMonitorManagerTestBus0, {MSP_NONE});
    mRack.System().Tick(4);
    EXPECT_FALSE(mRack.FPGA().GetListenSource(0).has_value());
    EXPECT_FALSE(mRack.FPGA().GetListenSource(1).has_value());
    EXPECT_EQ(mRack.FPGA().GetListenSource(2), LST_DYNAMICS_PROCESSOR) << "bus 1 keeps its band";
}

TEST_F(MonitorManagerTest, ANewLinkIsToldTheChoiceInItsMessageForm)
{
    Choose(kMonitorManagerTestBus0, {MSP_HPF, ACT_INPUT_CHANNEL, 10, 11});
    Choose(kMonitorManagerTestBus1, {MSP_DYN_EQ_BAND_4, 60, 61});
    mRack.Watch(Manager(), kMonitorManagerTestBus0, true);
    mRack.Watch(Manager(), kMonitorManagerTestBus1, true);
    EXPECT_EQ(mRack.SentBy(Manager(), kMonitorManagerTestBus0), (tMonitorManagerTestPayloads{{1, 0, 10, 11}}));
    EXPECT_EQ(mRack.SentBy(Manager(), kMonitorManagerTestBus1), (tMonitorManagerTestPayloads{{23, 60, 61}}));
    Choose(kMonitorManagerTestBus1, {MSP_PT_4, 15});
    Choose(kMonitorManagerTestBus0, {MSP_NONE});
    mRack.ClearSent();
    for (UWORD method : {kMonitorManagerTestBus0, kMonitorManagerTestBus1})
        Manager().UpdateNewObject(LOCAL_CONNECTION_ID, mRack.Listener().GetHandle(), method, method);
    const std::vector<cKVNetMessage> bus0 = mRack.Sent(kMonitorManagerTestBus0);
    const std::vector<cKVNetMessage> bus1 = mRack.Sent(kMonitorManagerTestBus1);
    ASSERT_EQ(bus0.size(), 1u);
    ASSERT_EQ(bus1.size(), 1u);
    EXPECT_EQ(PayloadOf(bus0[0]), (std::vector<UBYTE>{0}));
    EXPECT_EQ(PayloadOf(bus1[0]), (std::vector<UBYTE>{15, 15}));
}

// The manager takes any choice as it came, mutes the bus's feeds and passes it on; what cannot be
// placed the driver leaves alone when the write is due.
TEST_F(MonitorManagerTest, ChoicesThatCannotBePlacedAreKeptAndPassedOnAndTheDriverWritesNothing)
{
    struct sMonitorManagerTestUnplaceable
    {
        std::vector<UBYTE> mPayload;
        const char* mDriverTrace;
    };
    const sMonitorManagerTestUnplaceable cases[] = {
        {{24}, "Unknown Monitor Select Type"},
        {{MSP_PEQ, 1, 9, 9}, nullptr},
        {{MSP_PT_1, 16}, "Effects unit 16 out of range for listen"},
    };
    mRack.Watch(Manager(), kMonitorManagerTestBus0);
    for (const sMonitorManagerTestUnplaceable& choice : cases) {
        const std::string name = testing::PrintToString(choice.mPayload);
        mRack.ClearWatched();
        const int traced = choice.mDriverTrace ? mRack.Log().CountErrors(choice.mDriverTrace) : 0;
        Choose(kMonitorManagerTestBus0, choice.mPayload);
        EXPECT_EQ(mRack.SentBy(Manager(), kMonitorManagerTestBus0), (tMonitorManagerTestPayloads{choice.mPayload})) << name;
        EXPECT_EQ(Manager().GetListenPoint(0).mPoint, eMonitorSourcePoint(choice.mPayload[0])) << name;
        EXPECT_EQ(InputFeed(), GAIN_OFF) << name;
        EXPECT_EQ(SendFeed(), 0u) << name;
        mRack.System().Tick(4);
        EXPECT_FALSE(Manager().IsListenPointPending(0)) << name;
        EXPECT_FALSE(mRack.FPGA().GetListenSource(0).has_value()) << name;
        if (choice.mDriverTrace)
            EXPECT_EQ(mRack.Log().CountErrors(choice.mDriverTrace), traced + 1) << name;
    }
    EXPECT_EQ(Manager().GetListenPoint(0).mEffectUnit, 16);

    // An empty payload reads as no listen point: the normal feeds come back.
    mRack.ClearWatched();
    Choose(kMonitorManagerTestBus0, {});
    EXPECT_EQ(mRack.SentBy(Manager(), kMonitorManagerTestBus0), (tMonitorManagerTestPayloads{{}}));
    EXPECT_EQ(Manager().GetListenPoint(0).mPoint, MSP_NONE);
    EXPECT_EQ(InputFeed(), 0);
    EXPECT_EQ(SendFeed(), kMonitorManagerTestFeedZerodBWord);

    // The driver's own checks.
    cMonitorManagerDriver& driver = mRack.MonitorManagerDriver();
    const size_t fxWrites = mRack.DSPs().GetFxDSP(1)->GetYMemWrites().size();
    driver.NewMonitorSettings(ACT_INPUT_CHANNEL, 1, 1, 0, MSP_PEQ, 2);
    driver.ClearFXMonitorSettings(3, MSP_GATE, 0);
    driver.ClearFXMonitorSettings(3, MSP_PT_1, 2);
    driver.ClearFPGAProcessorListenPoints(2);
    EXPECT_EQ(mRack.Log().CountErrorsExactly("PAFL Number out of range for listen"), 1);
    EXPECT_EQ(mRack.Log().CountErrors("ClearFXMonitorSettings: Bad switch value: 6"), 1);
    EXPECT_EQ(mRack.Log().CountErrorsExactly("PAFLNumber Out of Range"), 2);
    EXPECT_EQ(mRack.DSPs().GetFxDSP(1)->GetYMemWrites().size(), fxWrites) << "no tap is switched for a wrong bus";
}

} // namespace
