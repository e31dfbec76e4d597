// Proves that the automatic mic mixer's gain cycle allocates nothing. Kept in its own executable
// because the allocation counter replaces the global operator new.

#include "KVNet/Core/UnitConversions.h"
#include "tests/StageBox/AutoMicMixer/AutoMicMixerTestRack.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

using namespace AutoMicMixer;

TEST(AutoMicMixerAllocation, GainCycleAllocatesNothing)
{
    cAutoMicMixerTestRack rack;
    cMeteredAutoMicMixer& amm = rack.AMM();
    rack.PostSlotList(SlotsWith(0, {0, 1, 2, 3}));
    rack.PostUBYTE(cAutoMicMixer::kBestMicOnBase, 0);
    rack.InputProc().ReserveCoefficientWrites(rack.InputProc().GetCoefficientWrites().size() + 200000);

    for (UBYTE mode : {UBYTE(1), UBYTE(0)}) {
        SCOPED_TRACE(int(mode));
        // Changes made since the last cycle are taken inside the counted ones.
        rack.PostUBYTE(cAutoMicMixer::kModeMethod, mode);
        rack.PostUWORD(UWORD(cAutoMicMixer::kPriorityBase + 1), GainToUWORD(768));
        rack.PostUBYTE(UWORD(cAutoMicMixer::kSoloBase + 2), 1);
        amm.SetAllLevels(-1280);
        cAllocationCounter::Start();
        for (int cycle = 0; cycle < 200; ++cycle) {
            amm.SetLevel(cycle % 4, SWORD(-1280 - 64 * (cycle % 50)), SWORD(-20000 + 90 * (cycle % 100)));
            cAutoMicMixerTestRack::RunUSBCycle(amm);
            (void)amm.GetOutputGains();
        }
        cAllocationCounter::Stop();
        EXPECT_EQ(cAllocationCounter::Count(), 0);
        rack.PostUBYTE(UWORD(cAutoMicMixer::kSoloBase + 2), 0);
    }
}
