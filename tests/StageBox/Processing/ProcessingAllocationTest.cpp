// Proves that a trim change allocates nothing from message to coefficient and link. Kept in its own
// executable because the allocation counter replaces the global operator new.

#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/Processing/DigitalAttenuator.h"
#include "StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace {

// A trim message decoded, its coefficient written and one linked object informed, all from
// storage the unit, the processor and the message pools already hold.
TEST(ProcessingAllocation, TrimMessageAllocatesNothing)
{
    cProcessingTestRack rack;
    cDigitalAttenuatorDriver driver("Digital Attenuator Input Channel 01", nullptr, 0, rack.Storage(),
                                    &rack.InputProc(), cFPGAInputProc::GetInputTrimCoefficientAddress(0));
    cDigitalAttenuator& trim = *driver.GetDigitalAttenuator();
    rack.Listen(trim, cDigitalAttenuator::kGainMethod);
    rack.InputProc().ReserveCoefficientWrites(256);

    cKVNetMessage message(2);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = trim.GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = cDigitalAttenuator::kGainMethod;
    auto send = [&](UWORD value) {
        message.SetDataBufferUWORD(value, 0);
        cMessagesPollLocker lock;
        trim.EntrypointMessage(message);
    };
    // The first pass sizes the pools and the processor's record of the address.
    send(0x7000);
    rack.System().DeliverAll();
    rack.InputProc().ClearCoefficientWrites();

    cAllocationCounter::Start();
    for (UWORD value = 0x7000; value < 0x7400; value += 0x40)
        send(value);
    cAllocationCounter::Stop();

    EXPECT_EQ(cAllocationCounter::Count(), 0);
    EXPECT_EQ(rack.InputProc().GetCoefficientWrites().size(), 16u);
    rack.System().DeliverAll();
    EXPECT_EQ(rack.Heard(cDigitalAttenuator::kGainMethod).size(), 17u);
}

} // namespace
