// Proves that the costliest parameter change of the modulation, dimension chorus and dynamic EQ
// programs allocates nothing from its message to the DSP words it queues.

#include "tests/StageBox/FX/FXAllocationRack.h"

#include <gtest/gtest.h>

namespace {

TEST(FXAllocation, ModulationChorusAndDynamicEQChangesAllocateNothing)
{
    struct sCase
    {
        const char* mName;
        UWORD mProgram;
        UBYTE mSlot;
        UWORD mFirst;
        UWORD mSecond;
    };
    // The flanger's pre-delay moves its pointers and both shelves; a dynamic EQ band's frequency
    // rewrites the band's words and its filter; a dimension chorus mode writes its row.
    const sCase cases[] = {
        {"Flanger pre-delay", IFX_PROG_FLANGER, 11, IFXStepToOffset(1), IFXStepToOffset(2)},
        {"Phaser offset", IFX_PROG_PHASER, 15, IFXStepToOffset(3), IFXStepToOffset(200)},
        {"Dimension Chorus mode", IFX_PROG_DIMENSION_CHORUS, 0, IFXStepToOffset(1), IFXStepToOffset(4)},
        {"Dynamic EQ 4 band frequency", IFX_PROG_DYNAMIC_EQ_4, 4, 0x8F63, 0xA162},
    };
    cFXAllocationRack rack;
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        ASSERT_TRUE(rack.Load(cFXTestRack::Record(4, c.mProgram)));
        rack.Change(c.mSlot, c.mFirst);

        EXPECT_EQ(rack.AllocationsOf([&] { rack.Change(c.mSlot, c.mSecond); }), 0);
        EXPECT_FALSE(rack.Core().GetYMemWrites().empty());
        EXPECT_EQ(rack.Rack().Unit(0).GetIFXProgramState(), PROGRAM_IDLE);
    }
}

} // namespace
