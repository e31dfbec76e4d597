#include "FXRackUnit.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// The dynamics programs as the rack runs them: records and parameter messages to "FX Manager
// 01", the words read back from its core. Named, so that its helpers stay apart from other
// tests' in a unity build.
namespace DynamicsRackTests
{
ULONG DynamicsSigned(SLONG word)
{
    return ULONG(word);
}

UWORD DynamicsStep(int step)
{
    return IFXStepToOffset(step);
}

class DynamicsRackTest : public ::testing::Test, protected cFXRackUnit
{
};

TEST_F(DynamicsRackTest, ProgramsWriteTheirWordsAtLoad)
{
    const sFXLoadCase cases[] = {
        {"MultiBC Four: threshold 18, ratio 20 on band 3, bands out",
         IFX_PROG_MULTIBC_FOUR,
         {{0, DynamicsStep(18)}, {8, DynamicsStep(12)}, {15, DynamicsStep(52)}},
         {{kM + 3, 0}, {kM + 16, 0}, {kM + 63 + 7, DynamicsSigned(-7969177)}, {kM + 18, 0x4000}, {kM + 63 + 18, 0x40C0}}},
        {"MultiBCThree: threshold -46 on band 1, ratio 1.025 on band 3",
         IFX_PROG_MULTIBC_THREE,
         {{1, DynamicsStep(-46)}, {15, DynamicsStep(1)}},
         {{kM + 21 + 3, DynamicsSigned(-3863096)}, {kM + 63 + 7, DynamicsSigned(-204600)}}},
        {"Deesser: reduction and response 5, channel 2 reduction 1",
         IFX_PROG_DEESSER,
         {{0, DynamicsStep(5)}, {1, 0xABE9}, {2, DynamicsStep(5)}, {3, DynamicsStep(1)}, {4, 0xABE9}, {5, DynamicsStep(5)}},
         {{kP + 39, 0x0A3334}, {kP + 49, 0x150000}, {kR + 0, 7474}}},
        {"Transient, linked: pre gain 15, sustain 24",
         IFX_PROG_TRANSIENT,
         {{0, DynamicsStep(15)}, {2, DynamicsStep(24)}, {6, DynamicsStep(-15)}, {12, DynamicsStep(1)}},
         {{kR + 20, 5872025}, {kR + 42, 5872025}, {kR + 18, 1876030}, {kR + 40, 1876030}, {kP + 0, 0x7FFFFF},
          {kP + 16, 0x7FFFFF}}},
    };
    for (const sFXLoadCase& c : cases)
    {
        ExpectLoadWords(c);
    }
}

TEST_F(DynamicsRackTest, BandInSwitchesTheGainWord)
{
    ASSERT_TRUE(Load(IFX_PROG_MULTIBC_FOUR, {{5, DynamicsStep(1)}, {9, DynamicsStep(36)}}));
    EXPECT_EQ(Y(kM + 21 + 16), 0x7FFFFFu);
    Send(5, DynamicsStep(0));
    EXPECT_EQ(Y(kM + 21 + 16), 0u);
    Send(5, DynamicsStep(1));
    EXPECT_EQ(Y(kM + 21 + 16), 0x7FFFFFu);
}

}  // namespace DynamicsRackTests
