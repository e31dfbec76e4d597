// The FX units' paths that run per value or per program change, beside their baselines in the
// same run:
// - every FX value format over all 65536 words, against formatting the same words with
//   QString::number;
// - a program change reaching the unit's three signals (unit type, I/O shape and program, with
//   the re-validation of its patching the I/O change brings), against emitting the same three
//   signals to the same receivers (and a change that keeps the I/O shape);
// - a program type equal to the current one: the "allocations" counter counts the whole process
//   per message and reads 0.
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_InterpretEveryFormatOverEveryWord|BM_NumberEveryWordAsOften|BM_ProgramChangeReachingThreeSignals|BM_ProgramChangeOfTheSameIOShape|BM_EmittingThreePlainSignals|BM_UnchangedProgramType)(/|$)'

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "tests/support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr long kWords = 65536;

void BM_InterpretEveryFormatOverEveryWord(benchmark::State& state)
{
    long characters = 0;
    for (auto _ : state) {
        for (ULONG code = 0; code < IFX_NUMBER_OF_PARAM_FORMATS; ++code) {
            const cKVCCFormat* format = sFXCCFormat::GetKVCCFormat(eIFXDSPParamFormat(code));
            for (long word = 0; word < kWords; ++word) {
                const cValueUnitStrings texts = format->InterpretValue(UWORD(word), 1.0);
                characters += texts.mValue.size() + texts.mUnits.size();
            }
        }
    }
    benchmark::DoNotOptimize(characters);
    state.SetItemsProcessed(state.iterations() * kWords * IFX_NUMBER_OF_PARAM_FORMATS);
}
BENCHMARK(BM_InterpretEveryFormatOverEveryWord)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);

void BM_NumberEveryWordAsOften(benchmark::State& state)
{
    long characters = 0;
    for (auto _ : state) {
        for (ULONG code = 0; code < IFX_NUMBER_OF_PARAM_FORMATS; ++code) {
            for (long word = 0; word < kWords; ++word)
                characters += QString::number(word - 32768).size();
        }
    }
    benchmark::DoNotOptimize(characters);
    state.SetItemsProcessed(state.iterations() * kWords * IFX_NUMBER_OF_PARAM_FORMATS);
}
BENCHMARK(BM_NumberEveryWordAsOften)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);

// One unit over its point manager, its program signals counted by three receivers, and the
// program type message the FX manager sends.
struct sBenchUnit
{
    sBenchUnit()
    {
        messaging.Initialise();
        points = std::make_unique<cAudioSendReceivePointManager>();
        cMessagesPollLocker lock;
        unit = std::make_unique<cFXUnit>(0, points.get());
        QObject::connect(unit.get(), &cFXUnit::ExpandedIOTypeChanged, [this] { ++signalCount; });
        QObject::connect(unit.get(), &cFXUnit::EFXUnitTypeChanged, [this] { ++signalCount; });
        QObject::connect(unit.get(), &cFXUnit::IFXDSPProgTypeChanged, [this] { ++signalCount; });
        message.SetLength(2);
        message.mMethod = cFXUnit::kProgramTypeMethod;
    }
    ~sBenchUnit()
    {
        BenchTearDown(unit);
        BenchTearDown(points);
        BenchDeliver();
    }
    void Send(UWORD programType)
    {
        message.SetDataBufferUWORD(programType, 0);
        cMessagesPollLocker lock;
        unit->EntrypointMessage(message);
    }

    cMessagingRunTime messaging{BenchMessaging()};
    std::unique_ptr<cAudioSendReceivePointManager> points;
    std::unique_ptr<cFXUnit> unit;
    cKVNetMessage message;
    long signalCount = 0;
};

void BM_ProgramChangeReachingThreeSignals(benchmark::State& state)
{
    sBenchUnit bench;
    bool speakerMatrix = false;
    for (auto _ : state) {
        speakerMatrix = !speakerMatrix;
        bench.Send(speakerMatrix ? IFX_PROG_SPKR_MATRIX : IFX_PROG_CLASSIC);
    }
    BenchDeliver();
    state.counters["signals"] = benchmark::Counter(double(bench.signalCount), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ProgramChangeReachingThreeSignals)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

// The common change: another unit type of the same I/O shape, two signals and no re-validation.
void BM_ProgramChangeOfTheSameIOShape(benchmark::State& state)
{
    sBenchUnit bench;
    bool rotator = false;
    for (auto _ : state) {
        rotator = !rotator;
        bench.Send(rotator ? IFX_PROG_ROTATOR : IFX_PROG_CLASSIC);
    }
    state.counters["signals"] = benchmark::Counter(double(bench.signalCount), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ProgramChangeOfTheSameIOShape)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void BM_EmittingThreePlainSignals(benchmark::State& state)
{
    sBenchUnit bench;
    cFXUnit* unit = bench.unit.get();
    for (auto _ : state) {
        Q_EMIT unit->ExpandedIOTypeChanged(unit);
        Q_EMIT unit->EFXUnitTypeChanged(unit);
        Q_EMIT unit->IFXDSPProgTypeChanged(unit);
    }
    state.counters["signals"] = benchmark::Counter(double(bench.signalCount), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EmittingThreePlainSignals)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void BM_UnchangedProgramType(benchmark::State& state)
{
    sBenchUnit bench;
    bench.Send(IFX_PROG_ROTATOR);
    BenchDeliver();
    long allocations = 0;
    for (auto _ : state) {
        cAllocationCounter::Start();
        bench.Send(IFX_PROG_ROTATOR);
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
    }
    state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    state.counters["signals"] = benchmark::Counter(double(bench.signalCount), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UnchangedProgramType)->Setup(LeaveBenchEnvironment);

} // namespace
