#include "fuzz/StageBox/FXFuzzCases.h"
#include "StageBox/Core/FX/FXGlobalTapTempo.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/FX/FXManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <random>

namespace {

class FXFuzzReplayTest : public ::testing::Test
{
protected:
    void Settle()
    {
        for (int tick = 0; tick < 200 && !mCases.LoadsSettled(); ++tick)
            mCases.Tick();
    }

    cKVNetTestSystem mSystem;
    // The units link to the monitor manager's listen points; a stand-in answers the links.
    cRecordingNetObject mMonitorManager{"Monitor Manager", 2};
    cFXFuzzCases mCases{mSystem, nullptr};
};

// Every program, recalled with values of any kind into units whose partners are loading too,
// then changed by parameters while it loads and once it runs.
TEST_F(FXFuzzReplayTest, RecordsForEveryProgramStayInRangeAndFinishLoading)
{
    std::mt19937 random(16);
    std::uniform_int_distribution<int> byte(0, 255);
    for (UBYTE program = 0; program < 48; ++program) {
        SCOPED_TRACE(int(program));
        std::vector<UBYTE> rest(121);
        for (UBYTE& b : rest)
            b = UBYTE(byte(random));
        std::vector<UBYTE> input = FXFuzzUnitRecordBytes(program, UBYTE(1 + program % 4), program, rest);
        for (int message = 0; message < 12; ++message) {
            const std::vector<UBYTE> value{UBYTE(byte(random)), UBYTE(byte(random))};
            const std::vector<UBYTE> bytes =
                message % 3 == 2 ? FXFuzzTickBytes(UBYTE(1 + message % 8))
                                 : FXFuzzUnitMessageBytes(program, UBYTE(2 + byte(random) % 48), value);
            input.insert(input.end(), bytes.begin(), bytes.end());
        }
        const sFXFuzzOutcome outcome = RunFXFuzzInput(mCases, input.data(), input.size());
        EXPECT_TRUE(outcome.mValuesInRange);
        EXPECT_TRUE(outcome.mQueueDrained);
    }
    Settle();
    EXPECT_TRUE(mCases.LoadsSettled());
    EXPECT_TRUE(mCases.ValuesInRange());
}

TEST_F(FXFuzzReplayTest, ArbitraryInputsHarmNothing)
{
    std::mt19937 random(4242);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int run = 0; run < 150; ++run) {
        std::vector<UBYTE> input(size_t(64 + byte(random) * 2));
        for (UBYTE& b : input)
            b = UBYTE(byte(random));
        const sFXFuzzOutcome outcome = RunFXFuzzInput(mCases, input.data(), input.size());
        ASSERT_TRUE(outcome.mValuesInRange) << "run " << run;
        ASSERT_TRUE(outcome.mQueueDrained) << "run " << run;
    }
    Settle();
    EXPECT_TRUE(mCases.LoadsSettled());
}

} // namespace
