// Proves that the costliest parameter change of the modulation, dimension chorus and dynamic EQ
// programs allocates nothing from its message to the DSP words it queues.

#include "KVNet/Core/Syscall.h"
#include "tests/StageBox/FX/FXTestRack.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

namespace {

TEST(FXAllocation, ModulationChorusAndDynamicEQChangesAllocateNothing)
{
    struct sCase
    {
        const char* mName;
        UWORD mProgram;
        UBYTE mSlot;
        UWORD mFirst;
        UWORD mSecond;
    };
    // The flanger's pre-delay moves its pointers and both shelves; a dynamic EQ band's frequency
    // rewrites the band's words and its filter; a dimension chorus mode writes its row.
    const sCase cases[] = {
        {"Flanger pre-delay", IFX_PROG_FLANGER, 11, IFXStepToOffset(1), IFXStepToOffset(2)},
        {"Phaser offset", IFX_PROG_PHASER, 15, IFXStepToOffset(3), IFXStepToOffset(200)},
        {"Dimension Chorus mode", IFX_PROG_DIMENSION_CHORUS, 0, IFXStepToOffset(1), IFXStepToOffset(4)},
        {"Dynamic EQ 4 band frequency", IFX_PROG_DYNAMIC_EQ_4, 4, 0x8F63, 0xA162},
    };
    cKVNetTestSystem system;
    cFXTestRack rack(system);
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        PostToObject(system, rack.Unit(0), M_ALL_SET_CURRENT_STORE, cFXTestRack::Record(4, c.mProgram));
        ASSERT_TRUE(rack.SettleLoads());
        cKVNetMessage message(2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = rack.Unit(0).GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = UWORD(cFXManagerNetObject::kFirstValueMethod + c.mSlot);
        const auto change = [&](UWORD value) {
            message.SetDataBufferUWORD(value, 0);
            SyscallSendMessage(message);
            system.DeliverAll();
            rack.Tick();
        };
        // The first change sizes the buffers the path keeps.
        change(c.mFirst);
        cDSPM5637x& core = rack.CoreOf(0);
        core.ClearWrites();

        cAllocationCounter::Start();
        change(c.mSecond);
        cAllocationCounter::Stop();

        EXPECT_EQ(cAllocationCounter::Count(), 0);
        EXPECT_FALSE(core.GetYMemWrites().empty());
        EXPECT_EQ(rack.Unit(0).GetIFXProgramState(), PROGRAM_IDLE);
    }
}

} // namespace
