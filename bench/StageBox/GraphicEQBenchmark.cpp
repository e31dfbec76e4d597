// The graphic EQ's recalculation after a fader move: the three sweeps of the gain reduction, then
// the changed bells designed, written to the mix processor and reported to the intermediate. One
// unit, then all 64 mixes in one tick; the baseline is designing the 28 bells alone, without the
// reduction, messages or writes. Compare with BM_InputMixerFaderMove of the same run.

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "StageBox/Core/Processing/GraphicEQCalculation.h"
#include "StageBox/Core/Processing/GraphicEQDriver.h"
#include "StageBox/Core/Processing/GraphicEQUnit.h"
#include "StageBox/Core/Processing/GraphicEqIntermediate.h"
#include "bench/StageBox/BenchRack.h"
#include "bench/support/BenchMain.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Mono mixes 1 to count, each a unit and an intermediate, on one mix processor.
class cGraphicEQBenchMixes
{
public:
    explicit cGraphicEQBenchMixes(int count)
        : mStorage(mFolder.filePath("GEQ.nvs"), 1 << 17, true, true)
    {
        for (int m = 0; m < count; ++m) {
            char unit[64];
            char intermediate[64];
            std::snprintf(unit, sizeof unit, "Graphic EQ, Mono Group Channel %02d ", m + 1);
            std::snprintf(intermediate, sizeof intermediate, "Graphic EQ, Mix Channel %02d - Intermediate", m + 1);
            const UBYTE mix = UBYTE(m);
            mDrivers.push_back(std::make_unique<cGraphicEQDriver>(
                unit, &mProcessor, cFPGAMixProc::GetGEQCoeffBase(mix), cFPGAMixProc::GetGEQDryBypassParamAddress(mix),
                cFPGAMixProc::GetGEQWetBypassParamAddress(mix), mStorage, true));
            mIntermediates.push_back(std::make_unique<cGraphicEqIntermediate>(intermediate, unit, nullptr));
        }
        gRegistryRouter->DeliverQueuedMessages(0);
        mProcessor.ReserveCoefficientWrites(1 << 20);
        mFader.mConnectionId = LOCAL_CONNECTION_ID;
        mFader.mSource = INVALID_HANDLE;
    }
    ~cGraphicEQBenchMixes()
    {
        mIntermediates.clear();
        mDrivers.clear();
        gRegistryRouter->DeliverQueuedMessages(0);
    }

    // Moves one fader of every mix to the gain and runs the tick that recalculates them.
    void MoveAndTick(UBYTE band, GAIN gain)
    {
        mFader.SetDataBufferUWORD(GainToUWORD(gain), 0);
        for (const std::unique_ptr<cGraphicEqIntermediate>& intermediate : mIntermediates) {
            mFader.mDestination = intermediate->GetHandle();
            mFader.mMethod = UWORD(cGraphicEqIntermediate::kFirstFaderMethod + band);
            SyscallSendMessage(mFader);
        }
        gRegistryRouter->DeliverQueuedMessages(0);
        {
            cMessagesPollLocker lock;
            for (const std::unique_ptr<cGraphicEQDriver>& driver : mDrivers)
                driver->GetGraphicEQ()->ActionTick();
        }
        gRegistryRouter->DeliverQueuedMessages(0);
        mWrites += mProcessor.GetCoefficientWrites().size();
        mProcessor.ClearCoefficientWrites();
    }
    size_t Writes() const { return mWrites; }

private:
    QTemporaryDir mFolder;
    cNonVolatileStorageManager mStorage;
    cFPGAMixProc mProcessor;
    std::vector<std::unique_ptr<cGraphicEQDriver>> mDrivers;
    std::vector<std::unique_ptr<cGraphicEqIntermediate>> mIntermediates;
    cKVNetMessage mFader{2};
    size_t mWrites = 0;
};

void RunFaderMoves(benchmark::State& state, int mixes)
{
    cBenchRack rack(cBenchRack::BR_MESSAGING_ONLY);
    cGraphicEQBenchMixes bench(mixes);
    GAIN gain = 9 * 256;
    for (auto _ : state) {
        gain = gain == 9 * 256 ? GAIN(-6 * 256) : GAIN(9 * 256);
        bench.MoveAndTick(14, gain);
    }
    state.SetItemsProcessed(state.iterations() * mixes);
    // The moved band and the neighbours whose reduced gain changed, five words each.
    state.counters["words_per_move"] = double(bench.Writes()) / double(state.iterations() * mixes);
}

void BM_GraphicEQFaderMove(benchmark::State& state)
{
    RunFaderMoves(state, 1);
}

void BM_GraphicEQAllMixesInOneTick(benchmark::State& state)
{
    RunFaderMoves(state, 64);
}

void BM_GraphicEQBellsWithoutReduction(benchmark::State& state)
{
    ULONG words[kGraphicEQNumberOfBands][5];
    float gain = 3.5f;
    for (auto _ : state) {
        gain = -gain;
        for (int b = 0; b < kGraphicEQNumberOfBands; ++b)
            GraphicEQBellWords(b, GEQ_BELL_CONSTANT_Q, gain + 0.25f * float(b % 4), words[b]);
        benchmark::DoNotOptimize(words);
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_GraphicEQFaderMove)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraphicEQAllMixesInOneTick)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraphicEQBellsWithoutReduction)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);
