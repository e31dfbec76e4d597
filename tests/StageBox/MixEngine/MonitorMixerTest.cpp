#include "tests/StageBox/DCARackTestSystem.h"

#include "KVNet/Core/UnitConversions.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using tMonitorMixerTestPayloads = cDCARackTestSystem::tPayloads;

// 0.23 coefficients: an output's gain runs 24.08 dB below its value.
constexpr ULONG kMonitorMixerTestUnity = 0x7FFFFF;
constexpr ULONG kMonitorMixerTestOutputZerodB = 529285;
constexpr ULONG kMonitorMixerTestOutputMinus10dB = 167374;
constexpr ULONG kMonitorMixerTestMinus6dB = 4204262;
constexpr ULONG kMonitorMixerTestMinus20dB = 838860;
constexpr ULONG kMonitorMixerTestMinus26dB = 420426;

std::vector<UBYTE> MonitorMixerTestGain(GAIN gain)
{
    const UWORD value = GainToUWORD(gain);
    return {UBYTE(value >> 8), UBYTE(value & 0xFF)};
}

class MonitorMixerTest : public ::testing::Test
{
protected:
    cMonitorMixer& Mixer() { return mRack.MonitorMixer(); }
    void Send(UWORD method, const std::vector<UBYTE>& payload) { mRack.Send(Mixer(), method, payload); }
    std::optional<ULONG> Wedge() const { return mRack.MonitorWord(0, cMonitorMixerDriver::kWedgeAddress); }
    std::optional<ULONG> IEM() const { return mRack.MonitorWord(0, cMonitorMixerDriver::kIEMAddress); }
    std::optional<ULONG> Trim(UBYTE core) const { return mRack.MonitorWord(core, cMonitorMixerDriver::kPFLTrimAddress); }
    void ListenToInput(UBYTE input, UBYTE bus, bool on)
    {
        mRack.Send(mRack.Inputs(), UWORD(cInputMixer::kPAFLStateBase + 10 * input + bus), {UBYTE(on ? 1 : 0)});
    }

    cDCARackTestSystem mRack;
};

TEST_F(MonitorMixerTest, TheOutputsTakeTheirGainWhileUnmuted)
{
    EXPECT_EQ(Wedge(), kMonitorMixerTestOutputZerodB) << "written when the mixer is built";
    EXPECT_EQ(IEM(), kMonitorMixerTestOutputZerodB);
    mRack.Watch(Mixer(), cMonitorMixer::kWedgeGainMethod);

    Send(cMonitorMixer::kWedgeGainMethod, MonitorMixerTestGain(-2560));
    EXPECT_EQ(Wedge(), kMonitorMixerTestOutputMinus10dB);
    EXPECT_EQ(mRack.SentBy(Mixer(), cMonitorMixer::kWedgeGainMethod), (tMonitorMixerTestPayloads{{0x76, 0x00}}));
    Send(cMonitorMixer::kWedgeMuteMethod, {1});
    EXPECT_EQ(Wedge(), 0u);
    Send(cMonitorMixer::kWedgeGainMethod, MonitorMixerTestGain(0));
    EXPECT_EQ(Wedge(), 0u) << "a muted output keeps silent";
    Send(cMonitorMixer::kWedgeMuteMethod, {0});
    EXPECT_EQ(Wedge(), kMonitorMixerTestOutputZerodB);
    Send(cMonitorMixer::kWedgeGainMethod, MonitorMixerTestGain(-26624));
    EXPECT_EQ(Wedge(), 0u) << "-104 dB is below the output's floor";

    Send(cMonitorMixer::kIEMGainMethod, MonitorMixerTestGain(-2560));
    Send(cMonitorMixer::kIEMMuteMethod, {1});
    EXPECT_EQ(IEM(), 0u);
    Send(cMonitorMixer::kIEMMuteMethod, {0});
    EXPECT_EQ(IEM(), kMonitorMixerTestOutputMinus10dB);
    EXPECT_EQ(Wedge(), 0u);
}

TEST_F(MonitorMixerTest, ThePFLTrimCountsWhileAPreFadeListenIsOnAndTalkbackDimsIt)
{
    Send(cMonitorMixer::kPFLTrimBaseMethod + 0, MonitorMixerTestGain(-1536));
    EXPECT_EQ(Trim(0), kMonitorMixerTestUnity) << "nothing listens before its fader yet";
    ListenToInput(7, 0, true);
    EXPECT_EQ(Trim(0), kMonitorMixerTestMinus6dB);

    Send(cMonitorMixer::kDimPAFLOnTalkbackMethod, {1});
    EXPECT_EQ(Trim(0), kMonitorMixerTestMinus6dB) << "no talkback yet";
    mRack.SetTalkback(true);
    EXPECT_TRUE(Mixer().IsTalkbackActive()) << "talkback follows the channel mapper";
    EXPECT_EQ(Trim(0), kMonitorMixerTestMinus26dB);

    mRack.Send(mRack.DCA(), UWORD(cDCALevelsAndMutes::kInputAFLModeBaseMethod + 0), {1});
    EXPECT_EQ(Trim(0), kMonitorMixerTestMinus20dB) << "after the fader the trim does not count; the dim does";
    mRack.SetTalkback(false);
    EXPECT_EQ(Trim(0), kMonitorMixerTestUnity);

    // Bus 1's trim goes to the second core; an off trim stays off under the dim.
    mRack.Send(mRack.DCA(), UWORD(cDCALevelsAndMutes::kInputAFLModeBaseMethod + 0), {0});
    ListenToInput(8, 1, true);
    Send(cMonitorMixer::kPFLTrimBaseMethod + 1, {0x00, 0x00});
    EXPECT_EQ(Trim(1), 0u);
    mRack.SetTalkback(true);
    EXPECT_EQ(Trim(1), 0u);
    EXPECT_EQ(Trim(0), kMonitorMixerTestMinus26dB);
    EXPECT_EQ(mRack.Log().ErrorCount(), 0);
}

TEST_F(MonitorMixerTest, WedgeAndIEMFollowAListenOnBus0)
{
    mRack.Watch(Mixer(), cMonitorMixer::kWedgeMuteMethod);
    mRack.Watch(Mixer(), cMonitorMixer::kIEMMuteMethod);
    Send(cMonitorMixer::kWedgeMuteMethod, {1});
    mRack.ClearWatched();

    mRack.Send(mRack.Inputs(), UWORD(cInputMixer::kWedgeBase + 7), {1});
    ListenToInput(7, 0, true);
    EXPECT_FALSE(Mixer().GetWedgeMute());
    EXPECT_TRUE(Mixer().GetIEMMute());
    EXPECT_EQ(Wedge(), kMonitorMixerTestOutputZerodB);
    EXPECT_EQ(IEM(), 0u);
    EXPECT_EQ(mRack.SentBy(Mixer(), cMonitorMixer::kWedgeMuteMethod), (tMonitorMixerTestPayloads{{0}}));
    EXPECT_EQ(mRack.SentBy(Mixer(), cMonitorMixer::kIEMMuteMethod), (tMonitorMixerTestPayloads{{1}}));

    mRack.ClearWatched();
    mRack.Send(mRack.Mixes(), UWORD(cMixMixer::kIEMOn + 9), {1});
    mRack.Send(mRack.Mixes(), UWORD(cMixMixer::kPAFLState + 10 * 9 + 0), {1});
    EXPECT_TRUE(Mixer().GetWedgeMute());
    EXPECT_FALSE(Mixer().GetIEMMute());
    EXPECT_EQ(mRack.SentBy(Mixer(), cMonitorMixer::kIEMMuteMethod), (tMonitorMixerTestPayloads{{0}}));
    EXPECT_EQ(mRack.SentBy(Mixer(), cMonitorMixer::kWedgeMuteMethod), (tMonitorMixerTestPayloads{{1}}));

    mRack.ClearWatched();
    mRack.Send(mRack.FXSends(), UWORD(cFXSendMixer::kPAFLStateBaseMethod + 10 * 2 + 0), {1});
    mRack.Send(mRack.FXSends(), UWORD(cFXSendMixer::kWedgeOnBaseMethod + 4), {1});
    mRack.Send(mRack.FXSends(), UWORD(cFXSendMixer::kPAFLStateBaseMethod + 10 * 4 + 1), {1});
    EXPECT_TRUE(mRack.SentBy(Mixer(), cMonitorMixer::kWedgeMuteMethod).empty())
        << "a send with neither switch, and a listen on bus 1, leave the outputs alone";
    EXPECT_TRUE(mRack.SentBy(Mixer(), cMonitorMixer::kIEMMuteMethod).empty());
}

TEST_F(MonitorMixerTest, ANewLinkIsToldTheStoredValuesAndBadInputIsRefused)
{
    Send(cMonitorMixer::kIEMGainMethod, MonitorMixerTestGain(-2560));
    Send(cMonitorMixer::kPFLTrimBaseMethod + 1, MonitorMixerTestGain(-768));
    Send(cMonitorMixer::kDimPAFLOnTalkbackMethod, {1});
    const UWORD methods[] = {cMonitorMixer::kIEMGainMethod, cMonitorMixer::kIEMMuteMethod,
                             UWORD(cMonitorMixer::kPFLTrimBaseMethod + 1), cMonitorMixer::kDimPAFLOnTalkbackMethod};
    for (UWORD method : methods)
        mRack.Watch(Mixer(), method, true);
    EXPECT_EQ(mRack.SentBy(Mixer(), methods[0]), (tMonitorMixerTestPayloads{{0x76, 0x00}}));
    EXPECT_EQ(mRack.SentBy(Mixer(), methods[1]), (tMonitorMixerTestPayloads{{0}}));
    EXPECT_EQ(mRack.SentBy(Mixer(), methods[2]), (tMonitorMixerTestPayloads{{0x7D, 0x00}}));
    EXPECT_EQ(mRack.SentBy(Mixer(), methods[3]), (tMonitorMixerTestPayloads{{1}}));

    mRack.ClearWatched();
    Send(cMonitorMixer::kIEMGainMethod, {0x70});
    Send(cMonitorMixer::kDimPAFLOnTalkbackMethod, {});
    EXPECT_EQ(mRack.Log().CountErrors("of \"Monitor Mixer\" refused: payload length"), 2);
    EXPECT_EQ(Mixer().GetIEMGain(), -2560);
    EXPECT_TRUE(Mixer().GetDimPAFLOnTalkback());
    EXPECT_TRUE(mRack.SentBy(Mixer(), methods[0]).empty());

    Mixer().PFLTrim(2, 0);
    Mixer().SetPFLTrim(10);
    EXPECT_EQ(mRack.Log().CountErrors("PAFL bus 2 has no PFL trim"), 1);
    EXPECT_EQ(mRack.Log().CountErrors("PAFL bus 10 out of range"), 1);
    Mixer().SetPFLTrim(5);
    EXPECT_EQ(mRack.Log().ErrorCount(), 4) << "buses 2 to 9 exist but have no trim";
}

// The values live in storage; talkback is not stored but follows the channel mapper again.
TEST(MonitorMixerStorageTest, ValuesSurviveARestartAndDamagedStorageGivesTheDefaults)
{
    constexpr qint64 kMonitorMixerTestStorageSize = 0x1000;
    cKVNetTestSystem system;
    cTemporaryStorageFile file;
    cDSPManager dsps;
    sRackMixerTestIdentity identity(cRackMixerTestSystem::StandardConfiguration(), {});
    cTemporaryStorageFile mapperFile;
    cNonVolatileStorageManager mapperStorage(mapperFile.Path(), 0x10000, false, true);
    cStageBoxSceneSafesOrRecallFilter updateFilter;
    cChannelMapper mapper(mapperStorage, nullptr, nullptr, {}, updateFilter);
    std::unique_ptr<cNonVolatileStorageManager> storage;
    std::unique_ptr<cMonitorMixerDriver> driver;
    auto restart = [&]() {
        driver.reset();
        storage.reset();
        storage = std::make_unique<cNonVolatileStorageManager>(file.Path(), kMonitorMixerTestStorageSize, false, true);
        driver = std::make_unique<cMonitorMixerDriver>(dsps.GetMonitorDSP(0), dsps.GetMonitorDSP(1), *storage, nullptr);
        system.DeliverAll();
    };
    restart();
    cMonitorMixer& first = *driver->GetMonitorMixer();
    first.WedgeGain(-2560);
    first.IEMMute(true);
    first.PFLTrim(1, -768);
    first.DimPAFLonTalkBack(true);
    mapper.SetTalkbackAssignState(0, true);
    mapper.TalkbackTalkChanged(0, true);
    system.DeliverAll();
    restart();
    const cMonitorMixer& second = *driver->GetMonitorMixer();
    EXPECT_EQ(second.GetWedgeGain(), -2560);
    EXPECT_TRUE(second.GetIEMMute());
    EXPECT_EQ(second.GetPFLTrim(1), -768);
    EXPECT_TRUE(second.GetDimPAFLOnTalkback());
    EXPECT_TRUE(second.IsTalkbackActive()) << "taken from the channel mapper through the link";
    EXPECT_EQ(dsps.GetMonitorDSP(0)->GetLastYMemWord(cMonitorMixerDriver::kWedgeAddress), kMonitorMixerTestOutputMinus10dB);
    EXPECT_EQ(dsps.GetMonitorDSP(0)->GetLastYMemWord(cMonitorMixerDriver::kIEMAddress), 0u);
    EXPECT_EQ(dsps.GetMonitorDSP(1)->GetLastYMemWord(cMonitorMixerDriver::kPFLTrimAddress), kMonitorMixerTestMinus20dB)
        << "without control groups no pre-fade listen counts; the dim does";

    driver.reset();
    storage.reset();
    QByteArray image = file.Contents();
    ASSERT_GT(image.size(), 2);
    image[0] = char(image[0] ^ 0x01);
    ASSERT_TRUE(file.WriteContents(image));
    restart();
    const cMonitorMixer& third = *driver->GetMonitorMixer();
    EXPECT_EQ(third.GetWedgeGain(), 0);
    EXPECT_FALSE(third.GetIEMMute());
    EXPECT_EQ(third.GetPFLTrim(1), 0);
    EXPECT_FALSE(third.GetDimPAFLOnTalkback());
}

} // namespace
