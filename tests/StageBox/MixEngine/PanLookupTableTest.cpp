#include "StageBox/Core/MixEngine/PanLookupTable.h"

#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

namespace {

struct sPanLawCase
{
    UBYTE mIndex;
    GAIN mLeft;
    GAIN mRight;
};

class PanLawTest : public ::testing::TestWithParam<sPanLawCase>
{
};

TEST_P(PanLawTest, GivesTheTableEntryLeftAndTheMirroredEntryRight)
{
    cPanLookup lookup;
    GAIN left = 1;
    GAIN right = 1;
    lookup.GetPanGains(left, right, GetParam().mIndex);
    EXPECT_EQ(left, GetParam().mLeft);
    EXPECT_EQ(right, GetParam().mRight);
}

// The ends, the centre, and the first and last entry of every row of the law, each also read
// mirrored on the other side.
INSTANTIATE_TEST_SUITE_P(PanLookup, PanLawTest,
                         ::testing::Values(sPanLawCase{0, 0, GAIN_OFF}, sPanLawCase{74, GAIN_OFF, 0},
                                           sPanLawCase{37, -1024, -1024}, sPanLawCase{36, -1024, -1024},
                                           sPanLawCase{35, -984, -1066}, sPanLawCase{14, -255, -2147},
                                           sPanLawCase{15, -283, -2064}, sPanLawCase{29, -750, -1321},
                                           sPanLawCase{30, -788, -1277}, sPanLawCase{1, -5, -8914},
                                           sPanLawCase{73, -8914, -5}));

class BalanceLawTest : public ::testing::TestWithParam<sPanLawCase>
{
};

TEST_P(BalanceLawTest, GivesTheTableEntryLeftAndTheMirroredEntryRight)
{
    cPanLookup lookup;
    GAIN left = 1;
    GAIN right = 1;
    lookup.GetBalanceGains(left, right, GetParam().mIndex);
    EXPECT_EQ(left, GetParam().mLeft);
    EXPECT_EQ(right, GetParam().mRight);
}

INSTANTIATE_TEST_SUITE_P(PanLookup, BalanceLawTest,
                         ::testing::Values(sPanLawCase{37, 0, 0}, sPanLawCase{35, 0, 0}, sPanLawCase{34, 0, -85},
                                           sPanLawCase{0, 0, GAIN_OFF}, sPanLawCase{74, GAIN_OFF, 0},
                                           sPanLawCase{40, -85, 0}, sPanLawCase{20, 0, -1920},
                                           sPanLawCase{19, 0, -2080}, sPanLawCase{5, 0, -7040},
                                           sPanLawCase{4, 0, -7680}, sPanLawCase{1, 0, -10080},
                                           sPanLawCase{60, -3200, 0}));

TEST(PanLookup, IndexBeyondHardRightIsReportedAndLeavesBothGains)
{
    cKVNetTestSystem system;
    cPanLookup lookup;
    GAIN left = 123;
    GAIN right = -456;

    lookup.GetPanGains(left, right, 75);
    lookup.GetBalanceGains(left, right, 255);

    EXPECT_EQ(left, 123);
    EXPECT_EQ(right, -456);
    EXPECT_EQ(system.Log().CountErrors("Value Out of Range = 75"), 1);
    EXPECT_EQ(system.Log().CountErrors("Value Out of Range = 255"), 1);
}

} // namespace
