// Proves that recomputing the mix mixer's gains allocates nothing once the rack is up. Kept in
// its own executable because the allocation counter replaces the global operator new.

#include "tests/StageBox/MixMixerTestRack.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace {

// Every gain of every mix, as after a control group change that touches them all.
void MixMixerAllocationRecalculate(cMixMixer& mixer, GAIN groupLevel)
{
    mixer.SetDCAGroupGain(0, groupLevel);
    for (UBYTE m = 0; m < cMixMixer::kNumberOfMixes; ++m) {
        mixer.SetThisMixsGains(m);
        mixer.SetMixGain(m);
    }
}

TEST(MixMixerAllocation, AFullRecalculationAllocatesNothingInSteadyState)
{
    auto rack = std::make_unique<cMixMixerTestRack>();
    cMixMixer& mixer = rack->Mixer();
    for (UBYTE m = 0; m < 20; ++m) {
        rack->SendGain(UWORD(0x2000 + m), -256);
        rack->Send(UWORD(0x2080 + m), {1});
        rack->Send(UWORD(0xA500 + m), {1});
        rack->SendGain(UWORD(0x4280 + 64 * m + 5), -512);
        rack->SendGain(UWORD(0x4280 + 64 * m + 9), -512);
        rack->SendGain(UWORD(0x8280 + 64 * m + 17), -512);
        rack->SendGain(UWORD(0x8280 + 64 * m + 18), -512);
    }
    rack->Send(0xA280 + 10 * 5 + 0, {1});
    rack->Watch(0x1000 + 0 + 64 * 11);
    rack->Watch(0x1000 + 9 + 64 * 18);
    for (GAIN level : {0, -1024, 0})
        MixMixerAllocationRecalculate(mixer, level);
    rack->mSystem.DeliverAll();
    const ULONG writes = rack->mFPGAMixer->GetNumberOfCoefficientWrites();

    cAllocationCounter::Start();
    MixMixerAllocationRecalculate(mixer, -1024);
    MixMixerAllocationRecalculate(mixer, 0);
    cAllocationCounter::Stop();

    EXPECT_EQ(cAllocationCounter::Count(), 0);
    EXPECT_GT(rack->mFPGAMixer->GetNumberOfCoefficientWrites(), writes) << "the gains did change";
    rack->mSystem.DeliverAll();
    EXPECT_EQ(rack->Sent(0x1000 + 64 * 11).size(), 5u) << "and were sent to linked objects";
    EXPECT_EQ(rack->mSystem.Log().ErrorCount(), 0);
}

} // namespace
