#include "IPController/SoftControls/TapTempoSoftControl.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "tests/IPController/SoftControlFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using tPayloads = std::vector<std::vector<UBYTE>>;

std::int64_t gNow = 0;

std::int64_t TestClock()
{
    return gNow;
}

// The two-tap delay's slots: left delay 5, link 6, right delay 7; parameters from 0x1002.
constexpr UWORD kLeftDelay = 0x1007;
constexpr UWORD kLink = 0x1008;
constexpr UWORD kRightDelay = 0x1009;

class cTapTempoSoftControlTest : public ::testing::Test
{
protected:
    cTapTempoSoftControlTest() { SetTapTempoClock(&TestClock); }
    ~cTapTempoSoftControlTest() override { SetTapTempoClock(nullptr); }

    // Taps the key at each time, in milliseconds of the test clock.
    void TapAt(cSoftControl& key, std::initializer_list<std::int64_t> times)
    {
        for (std::int64_t time : times) {
            gNow = time;
            mRack.Press(key);
            mRack.Release(key);
        }
    }
    void LoadProgram(UWORD program) { mRack.Set("FX Manager 01", 0x1000, {UBYTE(program >> 8), UBYTE(program)}); }

    cSoftControlFixture mRack;
    cSoftControlFactoryBase mFactory;
};

// A global key sends the latest interval from the second tap on; a little over the longest is
// taken as the longest, more starts a new measurement.
TEST_F(cTapTempoSoftControlTest, AGlobalKeySendsTheLatestInterval)
{
    auto key = mRack.Build(mFactory, cTapTempoSoftSetting(RGB_LED_YELLOW, true, 0, true), false);
    TapAt(*key, {10000, 10500, 11000});
    EXPECT_EQ(mRack.Received("FX Global Tap Tempo", 0x1000), (tPayloads{{0x01, 0xF4}, {0x01, 0xF4}}));
    TapAt(*key, {14000});
    EXPECT_EQ(mRack.Received("FX Global Tap Tempo", 0x1000).size(), 3u);
    EXPECT_EQ(mRack.Received("FX Global Tap Tempo", 0x1000).back(), (std::vector<UBYTE>{0x0A, 0x8C})) << "2700";
    TapAt(*key, {17300});
    EXPECT_EQ(mRack.Received("FX Global Tap Tempo", 0x1000).size(), 3u) << "3300 ms is too long";
    // A pause beyond what 16 bits hold is a first tap, not an interval of its low bits.
    TapAt(*key, {17300 + 65536 + 500});
    EXPECT_EQ(mRack.Received("FX Global Tap Tempo", 0x1000).size(), 3u);
}

// On the two-tap delay the tap is coded in offset steps and goes to the key's side, or to the left
// delay while the delays are linked.
TEST_F(cTapTempoSoftControlTest, AnFXUnitKeySetsItsDelayInTheProgramsCoding)
{
    mRack.Set("FX Manager 01", kLink, {0x80, 0x00});
    auto left = mRack.Build(mFactory, cTapTempoSoftSetting(RGB_LED_YELLOW, false, 0, true), false);
    auto right = mRack.Build(mFactory, cTapTempoSoftSetting(RGB_LED_YELLOW, false, 0, false), false, 1);
    TapAt(*left, {1000, 1250});
    EXPECT_TRUE(mRack.Received("FX Manager 01", kLeftDelay).empty()) << "no program with a tap delay yet";
    LoadProgram(6);
    TapAt(*left, {2000, 2250});
    EXPECT_EQ(mRack.Received("FX Manager 01", kLeftDelay), (tPayloads{{0x8F, 0xA0}}));
    TapAt(*right, {3000, 3100});
    EXPECT_EQ(mRack.Received("FX Manager 01", kRightDelay), (tPayloads{{0x86, 0x40}}));
    mRack.Set("FX Manager 01", kLink, {0x80, 0x10});
    mRack.ClearReceived();
    TapAt(*right, {4000, 4100});
    EXPECT_EQ(mRack.Received("FX Manager 01", kLeftDelay), (tPayloads{{0x86, 0x40}}));
    EXPECT_TRUE(mRack.Received("FX Manager 01", kRightDelay).empty());
}

// A new program starts the measurement again.
TEST_F(cTapTempoSoftControlTest, AProgramChangeForgetsThePreviousTap)
{
    auto key = mRack.Build(mFactory, cTapTempoSoftSetting(RGB_LED_YELLOW, false, 0, true), false);
    LoadProgram(6);
    TapAt(*key, {1000});
    LoadProgram(20);
    LoadProgram(6);
    TapAt(*key, {1300});
    EXPECT_TRUE(mRack.Received("FX Manager 01", kLeftDelay).empty());
    TapAt(*key, {1600});
    EXPECT_EQ(mRack.Received("FX Manager 01", kLeftDelay).size(), 1u);
}

// The LED of a left-side key follows the left tap meter only.
TEST_F(cTapTempoSoftControlTest, TheLEDFollowsItsSidesTapMeter)
{
    auto led = mRack.Build(mFactory, cTapTempoSoftSetting(RGB_LED_YELLOW, false, 0, true), true, 7);
    LoadProgram(6);
    mRack.Set("Metering Repeater", 0x17A7, {0x70, 0x00});
    EXPECT_TRUE(mRack.mLEDs.mReports.empty()) << "the right meter";
    mRack.Set("Metering Repeater", 0x17A6, {0x70, 0x00});
    EXPECT_EQ(mRack.mLEDs.mReports, (std::vector<std::pair<UWORD, eRGBLEDColours>>{{7, RGB_LED_YELLOW}}));
    mRack.Set("Metering Repeater", 0x17A6, {0x80, 0x00});
    EXPECT_EQ(mRack.mLEDs.mReports.back().second, RGB_LED_OFF);
}

} // namespace
