// Proves that a parameter change of a running unit allocates nothing from its message to the DSP
// words it queues. Kept in its own executable because the allocation counter replaces the global
// operator new.

#include "KVNet/Core/Syscall.h"
#include "tests/StageBox/FX/FXTestRack.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

namespace {

// A linked screen that only counts what reaches it, so that the test itself allocates nothing.
class cCountingScreen : public cNetObject
{
public:
    cCountingScreen()
        : cNetObject("FX Counting Screen", 1, false, false)
    {
    }
    ~cCountingScreen() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (IsOwnParameter(message.mMethod))
            ++mReceived;
        else
            cNetObject::EntrypointMessage(message);
    }
    int mReceived = 0;
};

TEST(FXAllocation, ParameterChangeAllocatesNothing)
{
    cKVNetTestSystem system;
    cFXTestRack rack(system);
    PostToObject(system, rack.Unit(0), M_ALL_SET_CURRENT_STORE, cFXTestRack::Record(4, IFX_PROG_TWO_TAP_DELAY));
    ASSERT_TRUE(rack.SettleLoads());
    cCountingScreen screen;
    AddListener(system, rack.Unit(0), cFXManagerNetObject::kFirstValueMethod, screen, 0x1000, false);
    cKVNetMessage message(2);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = rack.Unit(0).GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = cFXManagerNetObject::kFirstValueMethod;  // "DelayInHPF"
    const auto change = [&](UWORD frequency) {
        message.SetDataBufferUWORD(frequency, 0);
        SyscallSendMessage(message);
        system.DeliverAll();
        rack.Tick();
    };
    // The first change sizes the buffers the path keeps.
    change(0x4000);
    cDSPM5637x& core = rack.CoreOf(0);
    core.ClearWrites();

    cAllocationCounter::Start();
    change(0x5000);
    cAllocationCounter::Stop();

    EXPECT_EQ(cAllocationCounter::Count(), 0);
    EXPECT_EQ(screen.mReceived, 2);
    ASSERT_FALSE(core.GetXMemWrites().empty());
    EXPECT_EQ(core.GetXMemWrites().back(), (cDSPM5637x::sMemoryWrite{0xB00, 0x920 + 5 * 1}));
}

} // namespace
