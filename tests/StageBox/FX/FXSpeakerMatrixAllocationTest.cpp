// The speaker matrix's heaviest change, turning the crossover on (eight filter bands redesigned
// and written), allocates nothing from its message to the DSP words it queues.

#include "KVNet/Core/Syscall.h"
#include "tests/StageBox/FX/FXTestRack.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

TEST(FXSpeakerMatrixAllocation, CrossoverSwitchAllocatesNothing)
{
    constexpr UBYTE kXoverSlot = 19;
    cKVNetTestSystem system;
    cFXTestRack rack(system);
    std::vector<UBYTE> record = cFXTestRack::Record(4, IFX_PROG_SPKR_MATRIX);
    cFXTestRack::SetRecordValue(record, 2, 0x6000);                 // main high-pass frequency
    cFXTestRack::SetRecordValue(record, 20, IFXStepToOffset(3));    // and shape
    PostToObject(system, rack.Unit(0), M_ALL_SET_CURRENT_STORE, record);
    ASSERT_TRUE(rack.SettleLoads());

    cKVNetMessage message(2);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = rack.Unit(0).GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = UWORD(cFXManagerNetObject::kFirstValueMethod + kXoverSlot);
    const auto change = [&](int step) {
        message.SetDataBufferUWORD(IFXStepToOffset(step), 0);
        SyscallSendMessage(message);
        system.DeliverAll();
        rack.Tick();
    };
    // A first round trip sizes the buffers the path keeps.
    change(1);
    change(0);
    cDSPM5637x& core = rack.CoreOf(0);
    core.ClearWrites();

    cAllocationCounter::Start();
    change(1);
    cAllocationCounter::Stop();

    EXPECT_EQ(cAllocationCounter::Count(), 0);
    // Eight bands, each written after every one of its four fields through the mailbox.
    EXPECT_EQ(core.GetXMemWrites().size(), 8u * 4u * 6u);
    EXPECT_EQ(rack.Unit(0).GetBands().GetBand(1).mQ, 334);
}
