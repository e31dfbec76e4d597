// Proves that the heaviest parameter change of each dynamics program allocates nothing from its
// message to the DSP words it queues.

#include "tests/StageBox/FX/FXAllocationRack.h"

#include <gtest/gtest.h>

// Named, so that its helpers stay apart from the other allocation tests' in a unity build.
namespace FXDynamicsAllocation {

struct sDynamicsChange
{
    const char* mName;
    UWORD mProgram;
    UBYTE mSlot;
    UWORD mWarmValue;  // sizes the buffers the path keeps
    UWORD mValue;
    ULONG mWrittenY;   // a word the change must have queued
};

TEST(FXAllocation, DynamicsParameterChangesAllocateNothing)
{
    const sDynamicsChange changes[] = {
        // Twelve filter types, six Qs and six gains, each band recomputed and written.
        {"multiband slope 6 dB", IFX_PROG_MULTIBC_FOUR, 23, IFXStepToOffset(2), IFXStepToOffset(0), 0},
        // The detector words of every band, with two time coefficients each.
        {"multiband detector type", IFX_PROG_MULTIBC_FOUR, 25, IFXStepToOffset(3), IFXStepToOffset(1), 0x50A},
        {"three-band detector type", IFX_PROG_MULTIBC_THREE, 25, IFXStepToOffset(3), IFXStepToOffset(0), 0x549},
        {"de-esser response", IFX_PROG_DEESSER, 5, IFXStepToOffset(3), IFXStepToOffset(20), 0x801},
        {"transient link off", IFX_PROG_TRANSIENT, 12, IFXStepToOffset(1), IFXStepToOffset(0), 0x82B},
    };
    for (const sDynamicsChange& c : changes) {
        SCOPED_TRACE(c.mName);
        cFXAllocationRack rack;
        ASSERT_TRUE(rack.Load(cFXTestRack::Record(4, c.mProgram)));
        rack.Change(c.mSlot, c.mWarmValue);

        EXPECT_EQ(rack.AllocationsOf([&] { rack.Change(c.mSlot, c.mValue); }), 0);
        if (c.mWrittenY != 0)
            EXPECT_TRUE(rack.Core().GetLastYMemWord(c.mWrittenY).has_value());
        else
            EXPECT_FALSE(rack.Core().GetXMemWrites().empty());  // the bands' coefficient mailbox
    }
}

} // namespace FXDynamicsAllocation
