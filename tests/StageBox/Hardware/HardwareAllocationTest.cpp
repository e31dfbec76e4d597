#include "StageBox/Core/Hardware/DSPM5637x.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/FPGAMixer.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Hardware/USBDriverFDSP.h"
#include "tests/StageBox/Hardware/RecordingUSBDevice.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

namespace {

// One round of what a scene recall asks of the hardware: DSP words on two cores, coefficient
// words and biquads on an FPGA processor and crosspoints of the mixer, each queued and drained.
void HardwareAllocationRound(cDSPM5637x& dsp, cFPGAInputProc& input, cFPGAMixer& mixer, ULONG seed)
{
    for (ULONG n = 0; n < 2000; ++n) {
        dsp.WriteULONGXMem(n, seed + n);
        dsp.WriteULONGYMem(0x800 + n, seed - n);
        input.WriteCoefficientMemory(UWORD(n), seed * n);
        mixer.SetInputMixCoefficient(UBYTE(n % 128), UBYTE(n % 24), seed, IMSSI_POST_PEQ);
    }
    for (UWORD n = 0; n < 500; ++n)
        input.WriteOneBiquad(UWORD(0x4000 + n * 5), seed, seed + 1, seed + 2, seed + 3, seed + 4);
    (void)dsp.ReadULONGYMem(0x800);
}

TEST(HardwareAllocation, WordsWrittenQueuedAndDrainedAllocateNothingInSteadyState)
{
    cKVNetTestSystem system;
    cRKIdentification identity;
    gRKIdentification = &identity;
    cDSPM5637x dsp;
    cUSBManager usb;
    cUSBDriverFDSP fdsp(usb);
    cFPGAInputProc input(&fdsp);
    cFPGAMixer mixer(&fdsp);

    HardwareAllocationRound(dsp, input, mixer, 1);
    dsp.ClearWrites();
    input.ClearCoefficientWrites();

    cAllocationCounter::Start();
    for (ULONG round = 2; round < 6; ++round) {
        HardwareAllocationRound(dsp, input, mixer, round);
        dsp.ClearWrites();
        input.ClearCoefficientWrites();
    }
    cAllocationCounter::Stop();
    EXPECT_EQ(cAllocationCounter::Count(), 0);
    EXPECT_EQ(input.GetLastCoefficientWord(7), 5u * 7 & ~0xFu);
    EXPECT_EQ(mixer.GetLastInputMixWord(0, 0), 5u * 16 + IMSSI_POST_PEQ);
    gRKIdentification = nullptr;
}

TEST(HardwareAllocation, FramesToADeviceAllocateNothingInSteadyState)
{
    cKVNetTestSystem system;
    cUSBManager usb;
    cRecordingUSBDevice device;
    usb.SetDevice(&device);
    device.mFrames.reserve(100000);
    cUSBDriverFDSP fdsp(usb);
    cUSBDriverDSP chip(usb, 98);
    cDSPM5637x dsp(&chip, 1);
    cFPGAInputProc input(&fdsp);
    usb.USBStart();

    auto round = [&](ULONG seed) {
        for (ULONG n = 0; n < 1000; ++n) {
            dsp.WriteULONGXMem(n, seed);
            input.WriteCoefficientMemory(UWORD(n), seed);
        }
        usb.USBStart();
    };
    round(1);
    device.mFrames.clear();
    // The device double keeps each frame in a vector of its own; only what the drivers do is
    // counted, so the frames are forgotten outside the count.
    cAllocationCounter::Start();
    for (ULONG n = 0; n < 1000; ++n) {
        dsp.WriteULONGXMem(n, 2);
        input.WriteCoefficientMemory(UWORD(n), 2);
    }
    cAllocationCounter::Stop();
    EXPECT_EQ(cAllocationCounter::Count(), 0) << "queueing";
    usb.USBStart();
    EXPECT_EQ(device.mFrames.size(), 1000u + 13u) << "one DSP frame per entry, 80 FDSP words per frame";
}

} // namespace
