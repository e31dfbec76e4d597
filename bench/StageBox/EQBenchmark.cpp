// A parametric EQ band edit from a front end: the intermediate designs the band and sends one
// band set, which both legs of a stereo pair store and write to the processor. Compare with
// BM_InputMixerFaderMove of the same run.

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Processing/ParametricEQDriver.h"
#include "StageBox/Core/Processing/ParametricEqIntermediate.h"
#include "bench/StageBox/BenchRack.h"
#include "bench/support/BenchMain.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_ParametricEQBandEdit(benchmark::State& state)
{
    cBenchRack rack(cBenchRack::BR_MESSAGING_ONLY);
    QTemporaryDir folder;
    cNonVolatileStorageManager storage(folder.filePath("EQ.nvs"), 1 << 16, true, true);
    cFPGAInputProc inputProc;
    std::unique_ptr<cParametricEQDriver> legs[2];
    for (UBYTE c = 0; c < 2; ++c) {
        sParametricEQSetup setup;
        setup.mFPGA = &inputProc;
        setup.mCoefficientBase = cFPGAInputProc::GetPEQCoeffBase(c);
        legs[c] = std::make_unique<cParametricEQDriver>(
            c == 0 ? "Parametric EQ, Input Channel 01" : "Parametric EQ, Input Channel 02", storage, setup);
    }
    sParametricEqIntermediateSetup setup;
    setup.mUnitName = "Parametric EQ, Input Channel 01";
    setup.mSecondUnitName = "Parametric EQ, Input Channel 02";
    cParametricEqIntermediate intermediate("Parametric EQ, Input Channel 01 - Intermediate", setup);
    gRegistryRouter->DeliverQueuedMessages(0);
    inputProc.ReserveCoefficientWrites(1 << 20);

    cKVNetMessage gain(2);
    gain.mConnectionId = LOCAL_CONNECTION_ID;
    gain.mDestination = intermediate.GetHandle();
    gain.mSource = INVALID_HANDLE;
    gain.mMethod = intermediate.BandMethod(cParametricEqIntermediate::BP_GAIN, 2);
    UWORD value = GainToUWORD(768);
    size_t writes = 0;
    for (auto _ : state) {
        value = value == GainToUWORD(768) ? GainToUWORD(-1024) : GainToUWORD(768);
        gain.SetDataBufferUWORD(value, 0);
        SyscallSendMessage(gain);
        gRegistryRouter->DeliverQueuedMessages(0);
        if (inputProc.GetCoefficientWrites().size() > (1 << 19)) {
            writes += inputProc.GetCoefficientWrites().size();
            inputProc.ClearCoefficientWrites();
        }
    }
    writes += inputProc.GetCoefficientWrites().size();
    state.SetItemsProcessed(state.iterations());
    // Ten words (two legs of five) per edit.
    state.counters["words_per_edit"] = double(writes) / double(state.iterations());
    legs[1].reset();
    legs[0].reset();
}

} // namespace

BENCHMARK(BM_ParametricEQBandEdit)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
