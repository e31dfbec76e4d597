// Proves that the pitch shifter's costliest change, a shift that recomputes both sides' ratios
// and modulation depths, allocates nothing from its message to the DSP words it queues.

#include "tests/StageBox/FX/FXAllocationRack.h"
#include "tests/StageBox/FX/FXCountingScreen.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

namespace {

TEST(FXPitchShiftAllocation, ShiftChangeAllocatesNothing)
{
    constexpr UBYTE kOctaveLeftSlot = 2;
    cFXAllocationRack rack;
    ASSERT_TRUE(rack.Load(cFXTestRack::RecordOf(IFX_PROG_VOCAL_SHIFT,
                                                {{0, 0x8000}, {1, 0x8000}, {3, 0x8000}, {4, 0x8000}, {5, 0x8000}})));
    cFXCountingScreen screen;
    AddListener(rack.System(), rack.Rack().Unit(0), UWORD(cFXManagerNetObject::kFirstValueMethod + kOctaveLeftSlot),
                screen, 0x1000, false);
    rack.Change(kOctaveLeftSlot, 0x7FF0);

    EXPECT_EQ(rack.AllocationsOf([&] { rack.Change(kOctaveLeftSlot, 0x8010); }), 0);
    EXPECT_EQ(screen.mReceived, 2);
    EXPECT_EQ(rack.Core().GetLastYMemWord(0x200 + 50), 8192u);
}

} // namespace
