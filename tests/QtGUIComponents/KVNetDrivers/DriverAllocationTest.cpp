#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/UserControlCCDeltaDriver.h"
#include "QtGUIComponents/KVNetDrivers/UserControlCCDriver.h"
#include "tests/QtGUIComponents/support/TestUserControl.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

namespace {

// What the syscall thread runs on every tick and for every value or rotary turn from the network
// takes no memory: the drivers read and write a word and move their control.
TEST(DriverAllocationTest, ReadingWritingAndTurningAllocateNothing)
{
    cKVNetTestSystem system(false);
    cTestUserControl control;
    cQtSignalSlotContinuousControllerDriver fader("Un Allocation Fader", 0x1000, 0xF000, true);
    cUserControlCCDriver linear(&control, "Un Allocation Gain", 0, 1000, false);
    cUserControlCCDeltaDriver small(&control, "Un Allocation Scene", 0, 20, false, true);
    cUserControlCCDeltaDriver large(&control, "Un Allocation Frequency", 0, 65535, false, true);
    cMessagesPollLocker asTheSyscallThread;

    long total = 0;
    cAllocationCounter::Start();
    for (int i = 0; i < 1000; ++i) {
        fader.WriteControllerValue(UWORD(0x1000 + 16 * i));
        total += fader.ReadControllerValue();
        linear.WriteControllerValue(UWORD(i));
        total += linear.ReadControllerValue();
        small.WriteControllerDelta(SWORD(i % 7 - 3));
        large.WriteControllerDelta(SWORD(i % 61 - 30));
        total += large.ReadControllerValue() + small.ReadControllerValue();
    }
    cAllocationCounter::Stop();
    EXPECT_EQ(cAllocationCounter::Count(), 0);
    EXPECT_GT(total, 0);
}

} // namespace
