// Proves that the rotary speaker's costliest changes, the drive curve's seven words and the back
// panel's filter band, allocate nothing from their message to the DSP words they queue.

#include "KVNet/Core/Syscall.h"
#include "tests/StageBox/FX/FXTestRack.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FXRotarySpeakerAllocation, DriveAndBackPanelChangesAllocateNothing)
{
    constexpr UBYTE kBackPanelSlot = 4;
    constexpr UBYTE kDriveSlot = 10;
    constexpr UBYTE kDriveBySlot = 11;
    cKVNetTestSystem system;
    cFXTestRack rack(system);
    std::vector<UBYTE> record = cFXTestRack::Record(4, IFX_PROG_ROTATOR);
    cFXTestRack::SetRecordValue(record, kDriveBySlot, 0x8010);
    PostToObject(system, rack.Unit(0), M_ALL_SET_CURRENT_STORE, record);
    ASSERT_TRUE(rack.SettleLoads());
    cKVNetMessage message(2);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = rack.Unit(0).GetHandle();
    message.mSource = INVALID_HANDLE;
    const auto change = [&](UBYTE slot, UWORD value) {
        message.mMethod = UWORD(cFXManagerNetObject::kFirstValueMethod + slot);
        message.SetDataBufferUWORD(value, 0);
        SyscallSendMessage(message);
        system.DeliverAll();
        rack.Tick();
    };
    // The first changes size the buffers the path keeps.
    change(kDriveSlot, IFXStepToOffset(900));
    change(kBackPanelSlot, 0x8010);
    cDSPM5637x& core = rack.CoreOf(0);
    core.ClearWrites();

    cAllocationCounter::Start();
    change(kDriveSlot, IFXStepToOffset(1000));
    change(kBackPanelSlot, 0x8000);
    cAllocationCounter::Stop();

    EXPECT_EQ(cAllocationCounter::Count(), 0);
    EXPECT_EQ(core.GetLastYMemWord(0x800 + 30), 917504u);
    EXPECT_EQ(core.GetLastYMemWord(0x200 + 17), 0u);
    EXPECT_FALSE(core.GetXMemWrites().empty());
}

} // namespace
