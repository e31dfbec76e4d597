// Proves that the pitch shifter's costliest change, a shift that recomputes both sides' ratios
// and modulation depths, allocates nothing from its message to the DSP words it queues.

#include "KVNet/Core/Syscall.h"
#include "tests/StageBox/FX/FXTestRack.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A linked screen that only counts what reaches it, so that the test itself allocates nothing.
class cPitchShiftCountingScreen : public cNetObject
{
public:
    cPitchShiftCountingScreen()
        : cNetObject("FX Pitch Counting Screen", 1, false, false)
    {
    }
    ~cPitchShiftCountingScreen() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (IsOwnParameter(message.mMethod))
            ++mReceived;
        else
            cNetObject::EntrypointMessage(message);
    }
    int mReceived = 0;
};

TEST(FXPitchShiftAllocation, ShiftChangeAllocatesNothing)
{
    constexpr UBYTE kOctaveLeftSlot = 2;
    cKVNetTestSystem system;
    cFXTestRack rack(system);
    std::vector<UBYTE> record = cFXTestRack::Record(4, IFX_PROG_VOCAL_SHIFT);
    for (UBYTE slot : {0, 1, 3, 4, 5})
        cFXTestRack::SetRecordValue(record, slot, 0x8000);
    PostToObject(system, rack.Unit(0), M_ALL_SET_CURRENT_STORE, record);
    ASSERT_TRUE(rack.SettleLoads());
    cPitchShiftCountingScreen screen;
    AddListener(system, rack.Unit(0), UWORD(cFXManagerNetObject::kFirstValueMethod + kOctaveLeftSlot), screen, 0x1000,
                false);
    cKVNetMessage message(2);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = rack.Unit(0).GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = UWORD(cFXManagerNetObject::kFirstValueMethod + kOctaveLeftSlot);
    const auto change = [&](UWORD octave) {
        message.SetDataBufferUWORD(octave, 0);
        SyscallSendMessage(message);
        system.DeliverAll();
        rack.Tick();
    };
    // The first change sizes the buffers the path keeps.
    change(0x7FF0);
    cDSPM5637x& core = rack.CoreOf(0);
    core.ClearWrites();

    cAllocationCounter::Start();
    change(0x8010);
    cAllocationCounter::Stop();

    EXPECT_EQ(cAllocationCounter::Count(), 0);
    EXPECT_EQ(screen.mReceived, 2);
    EXPECT_EQ(core.GetLastYMemWord(0x200 + 50), 8192u);
}

} // namespace
