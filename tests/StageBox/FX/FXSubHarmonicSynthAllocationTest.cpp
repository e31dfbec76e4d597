// A sub-harmonic level change (two gains looked up, the polarity and the infra band retuned)
// allocates nothing from its message to the DSP words it queues.

#include "KVNet/Core/Syscall.h"
#include "tests/StageBox/FX/FXTestRack.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

TEST(FXSubHarmonicSynthAllocation, LevelChangeAllocatesNothing)
{
    constexpr UBYTE kInfraLevelSlot = 1;
    cKVNetTestSystem system;
    cFXTestRack rack(system);
    PostToObject(system, rack.Unit(0), M_ALL_SET_CURRENT_STORE,
                 cFXTestRack::Record(4, IFX_PROG_SUB_HARMONIC_SYNTH));
    ASSERT_TRUE(rack.SettleLoads());

    cKVNetMessage message(2);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = rack.Unit(0).GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = UWORD(cFXManagerNetObject::kFirstValueMethod + kInfraLevelSlot);
    const auto change = [&](int step) {
        message.SetDataBufferUWORD(IFXStepToOffset(step), 0);
        SyscallSendMessage(message);
        system.DeliverAll();
        rack.Tick();
    };
    change(10);
    cDSPM5637x& core = rack.CoreOf(0);
    core.ClearWrites();

    cAllocationCounter::Start();
    change(20);
    cAllocationCounter::Stop();

    EXPECT_EQ(cAllocationCounter::Count(), 0);
    EXPECT_EQ(core.GetLastYMemWord(0x800 + 2), 0x7FFFFFu);
}
