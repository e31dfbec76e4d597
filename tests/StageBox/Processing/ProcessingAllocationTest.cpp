// Proves that a trim change and an EQ band edit allocate nothing from message to coefficient and link. Kept in its own
// executable because the allocation counter replaces the global operator new.

#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Processing/GraphicEQDriver.h"
#include "StageBox/Core/Processing/GraphicEQUnit.h"
#include "StageBox/Core/Processing/GraphicEqIntermediate.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "StageBox/Core/Processing/ParametricEQDriver.h"
#include "StageBox/Core/Processing/ParametricEqIntermediate.h"
#include "StageBox/Core/Processing/DigitalAttenuator.h"
#include "StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <memory>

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

// A band edit designed by the intermediate, delivered as one band set and written by both legs of
// the pair.
TEST(ProcessingAllocation, ParametricEQBandEditAllocatesNothing)
{
    cProcessingTestRack rack;
    std::unique_ptr<cParametricEQDriver> legs[2];
    for (UBYTE c = 0; c < 2; ++c) {
        sParametricEQSetup setup;
        setup.mFPGA = &rack.InputProc();
        setup.mCoefficientBase = cFPGAInputProc::GetPEQCoeffBase(c);
        legs[c] = std::make_unique<cParametricEQDriver>(
            c == 0 ? "Parametric EQ, Input Channel 01" : "Parametric EQ, Input Channel 02", rack.Storage(), setup);
    }
    sParametricEqIntermediateSetup setup;
    setup.mUnitName = "Parametric EQ, Input Channel 01";
    setup.mSecondUnitName = "Parametric EQ, Input Channel 02";
    cParametricEqIntermediate intermediate("Parametric EQ, Input Channel 01 - Intermediate", setup);
    rack.System().DeliverAll();
    rack.InputProc().ReserveCoefficientWrites(1024);

    cKVNetMessage message(2);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = intermediate.GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = intermediate.BandMethod(cParametricEqIntermediate::BP_GAIN, 1);
    auto send = [&](GAIN gain) {
        message.SetDataBufferUWORD(GainToUWORD(gain), 0);
        {
            cMessagesPollLocker lock;
            intermediate.EntrypointMessage(message);
        }
        gRegistryRouter->DeliverQueuedMessages(0);
    };
    send(256);
    rack.InputProc().ClearCoefficientWrites();

    cAllocationCounter::Start();
    for (GAIN gain = -2048; gain < 2048; gain += 256)
        send(gain);
    cAllocationCounter::Stop();

    EXPECT_EQ(cAllocationCounter::Count(), 0);
    EXPECT_EQ(rack.InputProc().GetCoefficientWrites().size(), 16u * 2 * 5);
    EXPECT_EQ(legs[1]->GetParametricEQ()->GetBand(1).mGain, 1792);
}

// A graphic EQ fader move: the reduction's three sweeps, the changed bells designed, written and
// reported to the intermediate, on the action tick after the move.
TEST(ProcessingAllocation, GraphicEQFaderMoveAllocatesNothing)
{
    cProcessingTestRack rack;
    cGraphicEQDriver driver("Graphic EQ, Mono Group Channel 01 ", &rack.MixProc(), cFPGAMixProc::GetGEQCoeffBase(0),
                            cFPGAMixProc::GetGEQDryBypassParamAddress(0),
                            cFPGAMixProc::GetGEQWetBypassParamAddress(0), rack.Storage(), true);
    cGraphicEqIntermediate intermediate("Graphic EQ, Mix Channel 01 - Intermediate",
                                        "Graphic EQ, Mono Group Channel 01 ", nullptr);
    rack.System().DeliverAll();
    rack.MixProc().ReserveCoefficientWrites(4096);

    cKVNetMessage message(2);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = intermediate.GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = UWORD(cGraphicEqIntermediate::kFirstFaderMethod + 12);
    auto move = [&](GAIN gain) {
        message.SetDataBufferUWORD(GainToUWORD(gain), 0);
        {
            cMessagesPollLocker lock;
            intermediate.EntrypointMessage(message);
        }
        gRegistryRouter->DeliverQueuedMessages(0);
        {
            cMessagesPollLocker lock;
            driver.GetGraphicEQ()->ActionTick();
        }
        gRegistryRouter->DeliverQueuedMessages(0);
    };
    // The first pass sizes the pools and the processor's record of every address it reaches.
    for (GAIN gain = -2048; gain < 2048; gain += 256)
        move(gain);
    rack.MixProc().ClearCoefficientWrites();

    cAllocationCounter::Start();
    for (GAIN gain = -2048; gain < 2048; gain += 256)
        move(gain);
    cAllocationCounter::Stop();

    EXPECT_EQ(cAllocationCounter::Count(), 0);
    EXPECT_GE(rack.MixProc().GetCoefficientWrites().size(), 16u * 5);
    EXPECT_NEAR(driver.GetGraphicEQ()->GetDesignGain(12), 7.0, 0.1);
}

} // namespace
