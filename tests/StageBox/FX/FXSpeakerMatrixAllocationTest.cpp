// The speaker matrix's heaviest change, turning the crossover on (eight filter bands redesigned
// and written), allocates nothing from its message to the DSP words it queues.

#include "tests/StageBox/FX/FXAllocationRack.h"

#include <gtest/gtest.h>

TEST(FXSpeakerMatrixAllocation, CrossoverSwitchAllocatesNothing)
{
    constexpr UBYTE kXoverSlot = 19;
    cFXAllocationRack rack;
    // The main high-pass frequency and shape.
    ASSERT_TRUE(rack.Load(cFXTestRack::RecordOf(IFX_PROG_SPKR_MATRIX, {{2, 0x6000}, {20, IFXStepToOffset(3)}})));
    // A first round trip sizes the buffers the path keeps.
    rack.Change(kXoverSlot, IFXStepToOffset(1));
    rack.Change(kXoverSlot, IFXStepToOffset(0));

    EXPECT_EQ(rack.AllocationsOf([&] { rack.Change(kXoverSlot, IFXStepToOffset(1)); }), 0);
    // Eight bands, each written after every one of its four fields through the mailbox.
    EXPECT_EQ(rack.Core().GetXMemWrites().size(), 8u * 4u * 6u);
    EXPECT_EQ(rack.Rack().Unit(0).GetBands().GetBand(1).mQ, 334);
}
