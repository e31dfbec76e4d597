#include "KVNet/Core/MeterNet.h"
#include "KVNet/Core/UnitConversions.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

class cFakeMeterDriver : public cMeterDisplayDriverBase
{
public:
    cFakeMeterDriver(const char* name, SWORD attackStep, SWORD decayStep, bool peakHold, UBYTE peakHoldTime)
        : cMeterDisplayDriverBase(name, attackStep, decayStep, peakHold, peakHoldTime)
    {
    }
    void NewMeterValueLog(SWORD level, SWORD peak) override { mShown.emplace_back(level, peak); }
    void SetDisplayStateToggle(bool state) override { mToggles.push_back(state); }

    cMeterNet& Object() { return *static_cast<cMeterNet*>(GetAudioObject()); }
    SWORD LastLevel() const { return mShown.back().first; }
    SWORD LastPeak() const { return mShown.back().second; }

    std::vector<std::pair<SWORD, SWORD>> mShown;
    std::vector<bool> mToggles;
};

class MeterNetTest : public ::testing::Test
{
protected:
    cFakeMeterDriver& MakeMeter(SWORD attackStep, SWORD decayStep, bool peakHold, UBYTE peakHoldTime)
    {
        mDriver = std::make_unique<cFakeMeterDriver>("Test Meter", attackStep, decayStep, peakHold, peakHoldTime);
        for (UWORD method = 0x1000; method < 0x1007; ++method)
            AddListener(mSystem, mDriver->Object(), method, mListener, method, false);
        return *mDriver;
    }

    void SendLevel(SWORD level, UBYTE reset = 0)
    {
        SendParameterBytes(mSystem, mDriver->Object(), 0x1000, {UBYTE(UWORD(level) >> 8), UBYTE(level & 0xFF), reset});
    }

    cKVNetTestSystem mSystem;
    cRecordingNetObject mListener{"Meter Listener", 8};
    std::unique_ptr<cFakeMeterDriver> mDriver;
};

TEST_F(MeterNetTest, AttackStepRampsUpWithoutOvershootingTheInput)
{
    cFakeMeterDriver& meter = MakeMeter(768, cMeterNet::kInstantDecayStep, false, 0);
    SendLevel(GAIN_OFF);
    EXPECT_EQ(meter.LastLevel(), GAIN_OFF);

    SendLevel(0);
    EXPECT_EQ(meter.LastLevel(), -31999);
    SendLevel(0);
    EXPECT_EQ(meter.LastLevel(), -31231);
    for (int i = 0; i < 40; ++i)
        SendLevel(0);
    EXPECT_EQ(meter.LastLevel(), -511);
    SendLevel(0);
    EXPECT_EQ(meter.LastLevel(), 0);
    SendLevel(0);
    EXPECT_EQ(meter.LastLevel(), 0);
    EXPECT_EQ(meter.LastPeak(), 0) << "with peak hold off the peak is the level";
    EXPECT_EQ(meter.mShown.size(), 45u);
    EXPECT_EQ(PayloadOf(mListener.ReceivedWithMethod(0x1000).back()), (std::vector<UBYTE>{0, 0, 0}))
        << "the received input is passed on, not the shown level";
}

TEST_F(MeterNetTest, FirstLevelIsTakenAsItIsAndDecayFallsByStepOrAtOnce)
{
    cFakeMeterDriver& meter = MakeMeter(768, -384, false, 0);
    SendLevel(0);
    EXPECT_EQ(meter.LastLevel(), 0) << "no ballistics for the first level";
    SendLevel(-1000);
    EXPECT_EQ(meter.LastLevel(), -384);
    SendLevel(-1000);
    EXPECT_EQ(meter.LastLevel(), -768);
    SendLevel(-1000);
    EXPECT_EQ(meter.LastLevel(), -1000);

    meter.Object().SetDecayStep(cMeterNet::kInstantDecayStep);
    SendLevel(-6000);
    EXPECT_EQ(meter.LastLevel(), -6000);
}

TEST_F(MeterNetTest, ResetByteTakesTheLevelRegardlessOfTheSteps)
{
    cFakeMeterDriver& meter = MakeMeter(768, -384, true, 0);
    SendLevel(GAIN_OFF);
    SendLevel(-100, 1);
    EXPECT_EQ(meter.mShown.back(), std::make_pair(SWORD(-100), SWORD(-100)));
    SendLevel(-5000, 0xFF);
    EXPECT_EQ(meter.mShown.back(), std::make_pair(SWORD(-5000), SWORD(-5000))) << "the held peak is reset too";
}

TEST_F(MeterNetTest, PeakIsHeldForTheHoldTimeThenFollowsTheInput)
{
    cFakeMeterDriver& meter = MakeMeter(cMeterNet::kInstantAttackStep, cMeterNet::kInstantDecayStep, true, 3);
    SendLevel(-5000);
    struct sStep
    {
        SWORD mInput;
        SWORD mPeak;
    };
    for (const sStep& s : {sStep{0, 0}, sStep{-1000, 0}, sStep{-2000, 0}, sStep{-3000, -3000}, sStep{-4000, -3000},
                           sStep{-100, -100}, sStep{-200, -100}}) {
        SendLevel(s.mInput);
        EXPECT_EQ(meter.LastLevel(), s.mInput);
        EXPECT_EQ(meter.LastPeak(), s.mPeak) << "input " << s.mInput;
    }
}

TEST_F(MeterNetTest, HoldTimeZeroKeepsThePeakUntilAHigherInput)
{
    cFakeMeterDriver& meter = MakeMeter(cMeterNet::kInstantAttackStep, cMeterNet::kInstantDecayStep, true, 0);
    SendLevel(-5000);
    SendLevel(0);
    for (int i = 0; i < 10; ++i)
        SendLevel(-3000);
    EXPECT_EQ(meter.LastPeak(), 0);
    SendLevel(256);
    EXPECT_EQ(meter.LastPeak(), 256);
}

TEST_F(MeterNetTest, LevelAndPeakWithoutBallisticsAreShownAsTheyAre)
{
    cFakeMeterDriver& meter = MakeMeter(768, -384, false, 0);
    SendParameterBytes(mSystem, meter.Object(), 0x1001, {0xEC, 0x00, 0x01, 0x00});
    EXPECT_EQ(meter.mShown.back(), std::make_pair(SWORD(-5120), SWORD(256)));
    EXPECT_EQ(mListener.ReceivedWithMethod(0x1001).size(), 1u);
    SendLevel(-20000);
    EXPECT_EQ(meter.LastLevel(), -20000) << "only a level message ends the first-value state";
}

TEST_F(MeterNetTest, SettingsMessagesReachTheObjectAndTheDriverAndArePassedOn)
{
    cFakeMeterDriver& meter = MakeMeter(cMeterNet::kInstantAttackStep, cMeterNet::kInstantDecayStep, false, 0);
    SendParameterBytes(mSystem, meter.Object(), 0x1002, {0x83, 0x00}); // +3 dB
    SendParameterBytes(mSystem, meter.Object(), 0x1003, {0x7E, 0x80}); // -1.5 dB
    EXPECT_EQ(meter.GetAttackStep(), 768);
    EXPECT_EQ(meter.GetDecayStep(), -384);

    SendParameterBytes(mSystem, meter.Object(), 0x1004, {2});
    SendParameterBytes(mSystem, meter.Object(), 0x1005, {2});
    EXPECT_EQ(mSystem.Log().CountErrors("Bad conversion to boolean for UBYTE with value 0x2"), 1);
    SendParameterBytes(mSystem, meter.Object(), 0x1006, {1});
    SendParameterBytes(mSystem, meter.Object(), 0x1006, {0});
    EXPECT_EQ(meter.mToggles, (std::vector<bool>{true, false}));

    SendLevel(-3000);
    SendLevel(0);
    EXPECT_EQ(meter.mShown.back(), std::make_pair(SWORD(-2232), SWORD(0))) << "new attack step, peak hold on";
    SendLevel(-3000);
    SendLevel(-3000);
    EXPECT_EQ(meter.mShown.back(), std::make_pair(SWORD(-3000), SWORD(-3000))) << "held for two levels";

    for (UWORD method = 0x1002; method <= 0x1006; ++method)
        EXPECT_EQ(mListener.ReceivedWithMethod(method).size(), method == 0x1006 ? 2u : 1u) << std::hex << method;
}

TEST_F(MeterNetTest, StepsSetOnTheObjectAreNotToldToTheDriver)
{
    cFakeMeterDriver& meter = MakeMeter(100, -100, false, 0);
    meter.Object().SetAttackStep(200);
    meter.Object().SetDecayStep(-200);
    EXPECT_EQ(meter.GetAttackStep(), 100);
    EXPECT_EQ(meter.GetDecayStep(), -100);
    SendLevel(0);
    meter.Object().CalculateNewMeterValues(1000);
    EXPECT_EQ(meter.Object().GetLevel(), 200);
    EXPECT_EQ(meter.mShown.size(), 1u);
}

TEST_F(MeterNetTest, AStepOfTheWrongSignNeverWrapsTheLevel)
{
    cFakeMeterDriver& meter = MakeMeter(768, -384, false, 0);
    SendLevel(-100);
    SendParameterBytes(mSystem, meter.Object(), 0x1002, {0x00, 0x00}); // off: an attack of -32767
    SendLevel(0);
    EXPECT_EQ(meter.LastLevel(), -32768);
    SendParameterBytes(mSystem, meter.Object(), 0x1003, {0xFF, 0xFF}); // a decay of +32767
    SendLevel(-32768, 1);
    SendLevel(-32768);
    EXPECT_EQ(meter.LastLevel(), -1);
    SendLevel(-32768);
    EXPECT_EQ(meter.LastLevel(), 32766);
    SendLevel(-32768);
    EXPECT_EQ(meter.LastLevel(), 32767);
}

TEST_F(MeterNetTest, ShortPayloadsAreRefusedAndChangeNothing)
{
    cFakeMeterDriver& meter = MakeMeter(768, -384, true, 5);
    struct sCase
    {
        UWORD mMethod;
        std::initializer_list<UBYTE> mBytes;
        const char* mError;
    };
    const sCase cases[] = {
        {0x1000, {0x00, 0x00}, "Method 0x1000 of \"Test Meter\" refused: payload length 2, expected 3"},
        {0x1001, {0x00, 0x00, 0x00}, "Method 0x1001 of \"Test Meter\" refused: payload length 3, expected 4"},
        {0x1002, {0x83}, "Method 0x1002 of \"Test Meter\" refused: payload length 1, expected 2"},
        {0x1003, {0x7E}, "Method 0x1003 of \"Test Meter\" refused: payload length 1, expected 2"},
        {0x1004, {}, "Method 0x1004 of \"Test Meter\" refused: payload length 0, expected 1"},
        {0x1005, {}, "Method 0x1005 of \"Test Meter\" refused: payload length 0, expected 1"},
        {0x1006, {}, "Method 0x1006 of \"Test Meter\" refused: payload length 0, expected 1"},
    };
    for (const sCase& c : cases) {
        SendParameterBytes(mSystem, meter.Object(), c.mMethod, c.mBytes);
        EXPECT_EQ(mSystem.Log().CountErrors(c.mError), 1) << c.mError;
        EXPECT_TRUE(mListener.ReceivedWithMethod(c.mMethod).empty()) << std::hex << c.mMethod;
    }
    EXPECT_TRUE(meter.mShown.empty());
    EXPECT_TRUE(meter.mToggles.empty());
    EXPECT_EQ(meter.GetAttackStep(), 768);
    EXPECT_EQ(meter.GetDecayStep(), -384);
    EXPECT_EQ(meter.Object().GetLevel(), GAIN_OFF);

    SendLevel(-1000);
    SendLevel(0);
    EXPECT_EQ(meter.mShown.back(), std::make_pair(SWORD(-232), SWORD(0))) << "steps and peak hold untouched";
}

} // namespace
