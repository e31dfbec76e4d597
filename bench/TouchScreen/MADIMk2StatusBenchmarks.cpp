// A MADI Mk2 card's status message taken apart into its per-field change signals, every field of
// the eight links changing on each message, against copying the message's 97 bytes in a plain
// loop. Prints the ratio at the end.

#include "TouchScreen/Forms/Setup/Audio/PortBPlusMADIMk2UIStatus.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/TouchScreen/TouchScreenBenchMain.h"
#include "bench/support/BenchMessaging.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {
namespace MADIMk2StatusBenchmarks {

// Two messages that differ in every field, so that each one changes all 96 of them.
std::array<cKVNetMessage, 2> StatusMessages()
{
    std::array<cKVNetMessage, 2> messages{cKVNetMessage(cPortBPlusMADIMk2UIStatus::kStatusLength),
                                          cKVNetMessage(cPortBPlusMADIMk2UIStatus::kStatusLength)};
    for (int offset = 0; offset < cPortBPlusMADIMk2UIStatus::kStatusLength; ++offset) {
        messages[0].SetDataBufferUBYTE(UBYTE(offset % 12 == 1 ? 64 : 1), offset);
        messages[1].SetDataBufferUBYTE(0, offset);
    }
    messages[0].mMethod = cPortBPlusMADIMk2UIStatus::kStatusParam;
    messages[1].mMethod = cPortBPlusMADIMk2UIStatus::kStatusParam;
    return messages;
}

void StatusToSignals(benchmark::State& state)
{
    // On the program's messaging run, which is up before the first benchmark.
    auto status = std::make_unique<cPortBPlusMADIMk2UIStatus>("Bench MADI Mk2 Status", "");
    BenchDeliver();
    long signals = 0;
    const auto count = [&signals](UBYTE) { ++signals; };
    QObject::connect(status.get(), &cPortBPlusMADIMk2UIStatus::StatusChannelCountChanged, count);
    QObject::connect(status.get(), &cPortBPlusMADIMk2UIStatus::StatusSymbolErrorChanged, count);
    QObject::connect(status.get(), &cPortBPlusMADIMk2UIStatus::StatusSignalOKChanged, count);
    QObject::connect(status.get(), &cPortBPlusMADIMk2UIStatus::StatusClockOKChanged, count);
    QObject::connect(status.get(), &cPortBPlusMADIMk2UIStatus::StatusStreamLockChanged, count);
    QObject::connect(status.get(), &cPortBPlusMADIMk2UIStatus::StatusStreamOKChanged, count);
    QObject::connect(status.get(), &cPortBPlusMADIMk2UIStatus::StatusParityErrorChanged, count);
    QObject::connect(status.get(), &cPortBPlusMADIMk2UIStatus::StatusParityInvertedChanged, count);
    QObject::connect(status.get(), &cPortBPlusMADIMk2UIStatus::StatusParityStuckLowChanged, count);
    QObject::connect(status.get(), &cPortBPlusMADIMk2UIStatus::StatusParityStuckHighChanged, count);
    QObject::connect(status.get(), &cPortBPlusMADIMk2UIStatus::StatusValidInvertedChanged, count);
    QObject::connect(status.get(), &cPortBPlusMADIMk2UIStatus::StatusActiveInvertedChanged, count);
    const std::array<cKVNetMessage, 2> messages = StatusMessages();
    size_t next = 0;
    for (auto _ : state) {
        status->SetMADIStatus(messages[next]);
        next ^= 1;
    }
    state.counters["signals per message"] = double(signals) / double(state.iterations());
    BenchTearDown(status);
}

// What the benchmarks run in, made before the first of them runs.
struct sMADIMk2StatusBench : cTouchScreenBench
{
    sMADIMk2StatusBench()
        : cTouchScreenBench(eTouchScreenBench::kPlain)
    {
    }
};

BENCHMARK(StatusToSignals)->Setup(EnterBenchEnvironment<sMADIMk2StatusBench>);

void StatusCopied(benchmark::State& state)
{
    const std::array<cKVNetMessage, 2> messages = StatusMessages();
    std::array<UBYTE, cPortBPlusMADIMk2UIStatus::kStatusLength> copy{};
    size_t next = 0;
    for (auto _ : state) {
        const UBYTE* bytes = messages[next].GetDataBufferPointer();
        for (size_t offset = 0; offset < copy.size(); ++offset)
            copy[offset] = bytes[offset];
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
        next ^= 1;
    }
}
BENCHMARK(StatusCopied)->Setup(EnterBenchEnvironment<sMADIMk2StatusBench>);

} // namespace MADIMk2StatusBenchmarks
} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("Mk2 status to signals / 97 bytes copied", "StatusToSignals", "StatusCopied");
});
