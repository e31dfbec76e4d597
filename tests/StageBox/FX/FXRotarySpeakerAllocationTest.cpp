// Proves that the rotary speaker's costliest changes, the drive curve's seven words and the back
// panel's filter band, allocate nothing from their message to the DSP words they queue.

#include "tests/StageBox/FX/FXAllocationRack.h"

#include <gtest/gtest.h>

namespace {

TEST(FXRotarySpeakerAllocation, DriveAndBackPanelChangesAllocateNothing)
{
    constexpr UBYTE kBackPanelSlot = 4;
    constexpr UBYTE kDriveSlot = 10;
    constexpr UBYTE kDriveBySlot = 11;
    cFXAllocationRack rack;
    ASSERT_TRUE(rack.Load(cFXTestRack::RecordOf(IFX_PROG_ROTATOR, {{kDriveBySlot, 0x8010}})));
    rack.Change(kDriveSlot, IFXStepToOffset(900));
    rack.Change(kBackPanelSlot, 0x8010);

    EXPECT_EQ(rack.AllocationsOf([&] {
        rack.Change(kDriveSlot, IFXStepToOffset(1000));
        rack.Change(kBackPanelSlot, 0x8000);
    }),
              0);
    EXPECT_EQ(rack.Core().GetLastYMemWord(0x800 + 30), 917504u);
    EXPECT_EQ(rack.Core().GetLastYMemWord(0x200 + 17), 0u);
    EXPECT_FALSE(rack.Core().GetXMemWrites().empty());
}

} // namespace
