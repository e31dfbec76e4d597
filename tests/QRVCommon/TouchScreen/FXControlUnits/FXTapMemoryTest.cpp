#include "QRVCommon/TouchScreen/FXUnits/FXTapMemory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kNone = cFXTapMemory::kNoInterval;

// Presses at the given times within 5 ... 2700 ms, and what each gives.
std::vector<int> Taps(const std::vector<int64_t>& times)
{
    cFXTapMemory memory;
    std::vector<int> posted;
    for (int64_t time : times)
        posted.push_back(memory.Press(time, 5, 2700));
    return posted;
}

TEST(FXTapMemoryTest, EachPressMeasuresFromThePressBefore)
{
    struct sCase
    {
        std::vector<int64_t> mTimes;
        std::vector<int> mPosted;
    };
    const int64_t t0 = 1'700'000'000'000;
    const sCase cases[] = {
        {{t0}, {kNone}},
        {{t0, t0 + 500}, {kNone, 500}},
        // Up to a fifth too long is the maximum; beyond, nothing.
        {{t0, t0 + 3000}, {kNone, 2700}},
        {{t0, t0 + 3240}, {kNone, 2700}},
        {{t0, t0 + 3241}, {kNone, kNone}},
        {{t0, t0 + 3300}, {kNone, kNone}},
        // Too short posts nothing, but the press is the next one's reference.
        {{t0, t0 + 3, t0 + 503}, {kNone, kNone, 500}},
        {{t0, t0 + 70'000, t0 + 70'500}, {kNone, kNone, 500}},
        {{t0, t0 + 5}, {kNone, 5}},
        {{t0, t0 + 4}, {kNone, kNone}},
        // A clock that stands or steps back never gives a tempo.
        {{t0, t0}, {kNone, kNone}},
        {{t0, t0 - 500}, {kNone, kNone}},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(Taps(c.mTimes), c.mPosted) << c.mTimes.size() << " presses, last " << c.mTimes.back() - t0;
}

TEST(FXTapMemoryTest, ZeroLimitsStillRefuseAnIntervalOfNothing)
{
    cFXTapMemory memory;
    memory.Press(1000, 0, 2700);
    EXPECT_EQ(memory.Press(1000, 0, 2700), kNone);
    EXPECT_EQ(memory.Press(999, -10, 2700), kNone);
}

TEST(FXTapMemoryTest, DisarmingMakesTheNextPressAFirstOne)
{
    cFXTapMemory memory;
    memory.Press(0, 5, 2700);
    memory.Disarm();
    EXPECT_FALSE(memory.IsArmed());
    EXPECT_EQ(memory.Press(500, 5, 2700), kNone);
    EXPECT_TRUE(memory.IsArmed());
    EXPECT_EQ(memory.Press(1000, 5, 2700), 500);
}

TEST(FXTapMemoryTest, DelaysReadAsTempoWithinItsLimits)
{
    EXPECT_EQ(cFXTapMemory::MsToBPM(500), 120);
    EXPECT_EQ(cFXTapMemory::MsToBPM(2700), 23) << "22 is below the slowest tempo";
    EXPECT_EQ(cFXTapMemory::MsToBPM(5), 12000);
    EXPECT_EQ(cFXTapMemory::MsToBPM(0), 12000);
    EXPECT_EQ(cFXTapMemory::MsToBPM(-3), 12000);
}

} // namespace
