#include "KVNet/Core/FaderLookup.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

namespace {

TEST(FaderLaw, BreakpointsAndGivenStretchesAreExact)
{
    const UWORD* law = GetFaderLawTable();
    struct sPoint
    {
        int mPosition;
        UWORD mGain;
    };
    for (const sPoint& p : {sPoint{0, 0}, sPoint{1, 7424}, sPoint{2, 8856}, sPoint{8, 15104}, sPoint{16, 19968},
                            sPoint{31, 22528}, sPoint{124, 30208}, sPoint{157, 31488}, sPoint{196, 32768},
                            sPoint{231, 34048}, sPoint{232, 34167}, sPoint{255, 35328}}) {
        EXPECT_EQ(law[p.mPosition], p.mGain) << "position " << p.mPosition;
    }
    const UWORD low[] = {9898, 10939, 11980, 13021, 14062};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(law[3 + i], low[i]) << "position " << 3 + i;
    const UWORD high[] = {34218, 34268, 34319, 34369, 34420, 34470, 34520, 34571, 34621, 34672, 34722,
                          34773, 34823, 34874, 34924, 34974, 35025, 35075, 35126, 35176, 35227, 35277};
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(law[233 + i], high[i]) << "position " << 233 + i;
}

TEST(FaderLaw, StraightStretchesTruncateAndTheWholeLawRisesStrictly)
{
    const UWORD* law = GetFaderLawTable();
    EXPECT_EQ(law[9], 15712);  // 15104 + 4864 * 1 / 8
    EXPECT_EQ(law[100], 28226); // 22528 + 7680 * 69 / 93 = 22528 + 5698.06
    EXPECT_EQ(law[158], 31520); // 31488 + 1280 * 1 / 39 = 31488 + 32.8
    EXPECT_EQ(law[200], 32914); // 32768 + 1280 * 4 / 35 = 32768 + 146.3
    EXPECT_EQ(law[230], 34011); // 32768 + 1280 * 34 / 35 = 32768 + 1243.4
    for (int i = 1; i < FADER_LAW_TABLE_SIZE; ++i)
        EXPECT_LT(law[i - 1], law[i]) << "position " << i;
}

TEST(FaderLookup, GetIndexFindsTheFirstPositionAtOrAboveAGain)
{
    const cFaderLookup full(FADER_LAW_LAST_POSITION);
    const cFaderLookup to0dB(FADER_LAW_0DB_POSITION);
    struct sCase
    {
        const cFaderLookup* mLookup;
        UWORD mGain;
        UBYTE mPosition;
    };
    for (const sCase& c : {sCase{&full, 32768, 196}, sCase{&full, 32769, 197}, sCase{&full, 0, 0}, sCase{&full, 1, 1},
                           sCase{&full, 7000, 1}, sCase{&full, 7424, 1}, sCase{&full, 7425, 2},
                           sCase{&full, 15712, 9}, sCase{&full, 35277, 254}, sCase{&full, 35278, 255},
                           sCase{&full, 40000, 255}, sCase{&full, 65535, 255}, sCase{&to0dB, 35328, 196},
                           sCase{&to0dB, 32767, 196}, sCase{&to0dB, 32000, 173}, sCase{&to0dB, 0, 0}}) {
        EXPECT_EQ(c.mLookup->GetIndex(c.mGain), c.mPosition)
            << "gain " << c.mGain << " last index " << int(c.mLookup->GetLastIndex());
    }
    // Every position's own gain leads back to it.
    for (int position = 0; position < FADER_LAW_TABLE_SIZE; ++position)
        EXPECT_EQ(full.GetIndex(GetFaderLawTable()[position]), position);
}

TEST(NonLinearLookup, WorksOverAnyTableAndCopiesShareIt)
{
    static const UWORD points[] = {10, 20, 30};
    const cNonLinearLookup lookup(points, 2);
    const cNonLinearLookup copy = lookup;
    EXPECT_EQ(copy.GetTable(), points);
    EXPECT_EQ(copy.GetIndex(5), 0);
    EXPECT_EQ(copy.GetIndex(11), 1);
    EXPECT_EQ(copy.GetIndex(20), 1);
    EXPECT_EQ(copy.GetIndex(29), 2);
    EXPECT_EQ(copy.GetIndex(31), 2);

    const cNonLinearLookup single(points, 0);
    EXPECT_EQ(single.GetIndex(0), 0);
    EXPECT_EQ(single.GetIndex(100), 0);

    cRecordingEventLogger log;
    const cNonLinearLookup empty(nullptr, 5);
    EXPECT_EQ(empty.GetIndex(100), 0);
    EXPECT_EQ(log.CountErrors("Non-linear lookup"), 2);
}

} // namespace
