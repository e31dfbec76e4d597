// Proves that a parameter change of a running unit allocates nothing from its message to the DSP
// words it queues. Kept in its own executable because the allocation counter replaces the global
// operator new.

#include "tests/StageBox/FX/FXAllocationRack.h"
#include "tests/StageBox/FX/FXCountingScreen.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

namespace {

TEST(FXAllocation, ParameterChangeAllocatesNothing)
{
    constexpr UBYTE kDelayInHPFSlot = 0;
    cFXAllocationRack rack;
    ASSERT_TRUE(rack.Load(cFXTestRack::Record(4, IFX_PROG_TWO_TAP_DELAY)));
    cFXCountingScreen screen;
    AddListener(rack.System(), rack.Rack().Unit(0), cFXManagerNetObject::kFirstValueMethod, screen, 0x1000, false);
    rack.Change(kDelayInHPFSlot, 0x4000);

    EXPECT_EQ(rack.AllocationsOf([&] { rack.Change(kDelayInHPFSlot, 0x5000); }), 0);
    EXPECT_EQ(screen.mReceived, 2);
    ASSERT_FALSE(rack.Core().GetXMemWrites().empty());
    EXPECT_EQ(rack.Core().GetXMemWrites().back(), (cDSPM5637x::sMemoryWrite{0xB00, 0x920 + 5 * 1}));
}

} // namespace
