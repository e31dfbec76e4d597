// A sub-harmonic level change (two gains looked up, the polarity and the infra band retuned)
// allocates nothing from its message to the DSP words it queues.

#include "tests/StageBox/FX/FXAllocationRack.h"

#include <gtest/gtest.h>

TEST(FXSubHarmonicSynthAllocation, LevelChangeAllocatesNothing)
{
    constexpr UBYTE kInfraLevelSlot = 1;
    cFXAllocationRack rack;
    ASSERT_TRUE(rack.Load(cFXTestRack::Record(4, IFX_PROG_SUB_HARMONIC_SYNTH)));
    rack.Change(kInfraLevelSlot, IFXStepToOffset(10));

    EXPECT_EQ(rack.AllocationsOf([&] { rack.Change(kInfraLevelSlot, IFXStepToOffset(20)); }), 0);
    EXPECT_EQ(rack.Core().GetLastYMemWord(0x800 + 2), 0x7FFFFFu);
}
