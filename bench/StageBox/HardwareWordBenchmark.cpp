// One DSP or FPGA word as the mixers and processing blocks write it: range-checked, queued on its
// chip's ring or its processor's buffer, and drained into the memory image the editor keeps in
// place of the hardware. Compare with BM_HardwareWordBaselineAppend of the same run, the cost of
// appending the same word to a reserved vector.

#include "StageBox/Core/Hardware/DSPM5637x.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/FPGAMixer.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Hardware/USBDriverFDSP.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The logs keep writes in order for tests; a long run forgets them now and then, as a test
// does, so that the steady state is measured.
constexpr ULONG kHardwareWordLogRun = 1 << 16;

void BM_HardwareWordBaselineAppend(benchmark::State& state)
{
    std::vector<sDSPMemoryWrite> words;
    words.reserve(kHardwareWordLogRun);
    ULONG n = 0;
    for (auto _ : state) {
        words.push_back(sDSPMemoryWrite{n & 0xFFFF, n});
        if (++n % kHardwareWordLogRun == 0)
            words.clear();
        benchmark::DoNotOptimize(words.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HardwareWordBaselineAppend)->Setup(LeaveBenchEnvironment);

void BM_DSPWordWrittenQueuedDrained(benchmark::State& state)
{
    cDSPM5637x dsp;
    ULONG n = 0;
    for (auto _ : state) {
        dsp.WriteULONGYMem(n & 0xFFFF, n);
        if (++n % kHardwareWordLogRun == 0)
            dsp.ClearWrites();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DSPWordWrittenQueuedDrained)->Setup(LeaveBenchEnvironment);

void BM_FPGACoefficientWrittenQueuedDrained(benchmark::State& state)
{
    cUSBManager usb;
    cUSBDriverFDSP fdsp(usb);
    cFPGAInputProc input(&fdsp);
    ULONG n = 0;
    for (auto _ : state) {
        input.WriteCoefficientMemory(UWORD(n & 0x3FFF), n);
        if (++n % kHardwareWordLogRun == 0)
            input.ClearCoefficientWrites();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FPGACoefficientWrittenQueuedDrained)->Setup(LeaveBenchEnvironment);

void BM_FPGAMixerCrosspointWrittenQueuedDrained(benchmark::State& state)
{
    // The mixer reads the configuration from the identity, a net object like any other.
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    cRKIdentification identity;
    gRKIdentification = &identity;
    cUSBManager usb;
    cUSBDriverFDSP fdsp(usb);
    cFPGAMixer mixer(&fdsp);
    ULONG n = 0;
    for (auto _ : state) {
        mixer.SetInputMixCoefficient(UBYTE(n & 0x7F), UBYTE(n % 24), n, IMSSI_POST_PEQ);
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
    gRKIdentification = nullptr;
}
BENCHMARK(BM_FPGAMixerCrosspointWrittenQueuedDrained)->Setup(LeaveBenchEnvironment);

} // namespace
