#include "StageBox/Core/Hardware/DSPM5637x.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/FPGAMixer.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Hardware/USBDriverFDSP.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

namespace {

// Counts frames without keeping them, so that every allocation counted is the drivers'.
class cCountingUSBDevice : public cUSBDevice
{
public:
    bool Write(const UBYTE*, int count) override
    {
        ++mFrames;
        mBytes += count;
        return true;
    }
    int Read(UBYTE* bytes, int count) override
    {
        for (int n = 0; n < count; ++n)
            bytes[n] = 0;
        return count;
    }
    bool Flush() override { return true; }

    long mFrames = 0;
    long mBytes = 0;
};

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
    cCountingUSBDevice device;
    usb.SetDevice(&device);
    cUSBDriverFDSP fdsp(usb);
    cUSBDriverDSP chip(usb, 98);
    cDSPM5637x dsp(&chip, 1);
    cFPGAInputProc input(&fdsp);

    auto round = [&](ULONG seed) {
        for (ULONG n = 0; n < 1000; ++n) {
            dsp.WriteULONGXMem(n, seed);
            input.WriteCoefficientMemory(UWORD(n), seed);
        }
        usb.USBStart();
        (void)dsp.ReadULONGXMem(5);
    };
    round(1);
    const long framesBefore = device.mFrames;
    cAllocationCounter::Start();
    round(2);
    cAllocationCounter::Stop();
    EXPECT_EQ(cAllocationCounter::Count(), 0);
    EXPECT_EQ(device.mFrames - framesBefore, 1000 + 13 + 1) << "one DSP frame per entry, 80 FDSP words per frame, the read";
}

} // namespace
