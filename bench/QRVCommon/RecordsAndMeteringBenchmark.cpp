// The shared records' hot paths beside baselines measured in the same run:
// - one metering cycle (the six raw blocks through the metering repeater, every meter of 128
//   inputs and 64 mixes ramped, held and published) against copying the same blocks into an
//   array of one value per parameter (target: within 4 times, and no heap allocation per cycle);
// - meter point and mix number lookups against reading the same answers from an array (target:
//   within 3 times);
// - a name and colour scene store of 128 channels against a memcpy of the record (the ratio is
//   printed).
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_MeteringRepeaterCycle|BM_CopyBlocksIntoParameterArray|BM_GetParamPoint|BM_ParamPointFromArray|BM_GetMixNumber|BM_MixNumberFromArray|BM_NameColourSceneStore|BM_MemcpyNameColourRecord)(/|$)'

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "QRVCommon/MeteringRepeaterBase.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/NameColourManager.h"
#include "bench/support/BenchMain.h"
#include "bench/support/RatioReporter.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/BenchMixerConfiguration.h"
#include "tests/support/AllocationCounter.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr int kCycleVariants = 4;

// Four sets of six blocks with changing levels, so that ramps, holds and indicators all move.
std::vector<std::vector<cKVNetMessage>> MeteringCycles()
{
    std::vector<std::vector<cKVNetMessage>> cycles(kCycleVariants);
    for (int variant = 0; variant < kCycleVariants; ++variant) {
        for (int block = 0; block < cMeteringRepeaterBase::kNumberOfBlocks; ++block) {
            const UWORD length = cMeteringRepeaterBase::kBlockLengths[block];
            cKVNetMessage message(length);
            for (int value = 0; value < length / 2; ++value)
                message.SetDataBufferSWORD(SWORD(-20000 + 1500 * ((value + 7 * variant) % 16)), 2 * value);
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mMethod = UWORD(cMeteringRepeaterBase::kInputBlock1 + block);
            cycles[variant].push_back(message);
        }
    }
    return cycles;
}

void BM_MeteringRepeaterCycle(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    cMeteringRepeaterBase repeater("Bench Metering Repeater", true, cMeteringRepeaterBase::kNumberOfParameters);
    BenchDeliver();
    std::vector<std::vector<cKVNetMessage>> cycles = MeteringCycles();
    int variant = 0;
    long allocations = 0;
    for (auto _ : state) {
        cAllocationCounter::Start();
        for (cKVNetMessage& block : cycles[variant])
            repeater.EntrypointMessage(block);
        cAllocationCounter::Stop();
        allocations += cAllocationCounter::Count();
        variant = (variant + 1) % kCycleVariants;
    }
    state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MeteringRepeaterCycle)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

// The least a cycle can do: every value of the six blocks read into the parameter it feeds.
void BM_CopyBlocksIntoParameterArray(benchmark::State& state)
{
    const std::vector<std::vector<cKVNetMessage>> cycles = MeteringCycles();
    std::array<SWORD, cMeteringRepeaterBase::kNumberOfParameters> parameters{};
    int variant = 0;
    for (auto _ : state) {
        int parameter = 6;
        for (const cKVNetMessage& block : cycles[variant]) {
            const UBYTE* bytes = block.GetDataBufferPointer();
            for (int value = 0; value < block.GetLength() / 2; ++value) {
                parameters[size_t(parameter) % parameters.size()] = SWORD(UWORD(bytes[2 * value] << 8 | bytes[2 * value + 1]));
                ++parameter;
            }
        }
        benchmark::DoNotOptimize(parameters.data());
        benchmark::ClobberMemory();
        variant = (variant + 1) % kCycleVariants;
    }
}
BENCHMARK(BM_CopyBlocksIntoParameterArray)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

struct sLookup
{
    UBYTE mType;
    UBYTE mNumber;
};

std::vector<sLookup> EveryMeterPoint()
{
    std::vector<sLookup> points;
    for (UBYTE type = 1; type <= NUMBER_OF_METER_TYPES; ++type) {
        for (UBYTE number = 0; number < cMeteringUtility::GetMaxNumberWithinType(type); ++number)
            points.push_back({type, number});
    }
    return points;
}

void BM_GetParamPoint(benchmark::State& state)
{
    const std::vector<sLookup> points = EveryMeterPoint();
    for (auto _ : state) {
        ULONG sum = 0;
        for (const sLookup& point : points)
            sum += cMeteringUtility::GetParamPoint(point.mType, point.mNumber);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(points.size()));
}
BENCHMARK(BM_GetParamPoint)->Setup(LeaveBenchEnvironment);

void BM_ParamPointFromArray(benchmark::State& state)
{
    const std::vector<sLookup> points = EveryMeterPoint();
    static std::array<std::array<UWORD, 128>, NUMBER_OF_METER_TYPES + 1> table{};
    for (const sLookup& point : points)
        table[point.mType][point.mNumber] = cMeteringUtility::GetParamPoint(point.mType, point.mNumber);
    for (auto _ : state) {
        ULONG sum = 0;
        for (const sLookup& point : points)
            sum += table[point.mType][point.mNumber];
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(points.size()));
}
BENCHMARK(BM_ParamPointFromArray)->Setup(LeaveBenchEnvironment);

// Every bus strip of the full configuration.
std::vector<sChannelStripKey> EveryBusStrip(const sMixerConfigurationSettings& configuration)
{
    std::vector<sChannelStripKey> strips;
    for (ULONG type = CST_MONO_GROUP; type <= CST_STEREO_MATRIX; ++type) {
        if (type == CST_UNUSED)
            continue;
        const UBYTE count = configuration.GetNumberOfChannels(eChannelStripType(type));
        for (UBYTE number = 0; number < count; ++number)
            strips.push_back({eChannelStripType(type), number});
    }
    return strips;
}

void BM_GetMixNumber(benchmark::State& state)
{
    const sMixerConfigurationSettings configuration = BenchFullConfiguration();
    const std::vector<sChannelStripKey> strips = EveryBusStrip(configuration);
    for (auto _ : state) {
        ULONG sum = 0;
        for (const sChannelStripKey& strip : strips)
            sum += configuration.GetNumberOfMixChannel(strip);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(strips.size()));
}
BENCHMARK(BM_GetMixNumber)->Setup(LeaveBenchEnvironment);

void BM_MixNumberFromArray(benchmark::State& state)
{
    const sMixerConfigurationSettings configuration = BenchFullConfiguration();
    const std::vector<sChannelStripKey> strips = EveryBusStrip(configuration);
    static std::array<std::array<UBYTE, 64>, NUMBER_OF_CHANNEL_STRIP_TYPES> table{};
    for (const sChannelStripKey& strip : strips)
        table[strip.mChannelStripType][strip.mChannelStripTypeNumber] = configuration.GetNumberOfMixChannel(strip);
    for (auto _ : state) {
        ULONG sum = 0;
        for (const sChannelStripKey& strip : strips)
            sum += table[strip.mChannelStripType][strip.mChannelStripTypeNumber];
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(strips.size()));
}
BENCHMARK(BM_MixNumberFromArray)->Setup(LeaveBenchEnvironment);

constexpr UBYTE kSceneChannels = 128;
// Version, 9-byte names, colours.
constexpr size_t kNameColourRecordLength = 1 + 10 * kSceneChannels;

void BM_NameColourSceneStore(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    QTemporaryDir folder;
    cNonVolatileStorageManager storage(folder.filePath("Names.nvs"), 8192, true, true);
    cNameColourManager manager("Bench Name Colour Manager", kSceneChannels, LCD_BACKLIGHT_BLUE, "Ch", storage, 1);
    BenchDeliver();
    cKVNetMessage request;
    request.mConnectionId = LOCAL_CONNECTION_ID;
    request.mSource = INVALID_HANDLE;
    request.mMethod = M_ALL_GET_CURRENT_STORE;
    for (auto _ : state) {
        manager.EntrypointMessage(request);
        // The answer went into the queue: taken out again, as its delivery would.
        gRegistryRouter->DiscardQueuedMessages();
    }
}
BENCHMARK(BM_NameColourSceneStore)->Setup(LeaveBenchEnvironment);

void BM_MemcpyNameColourRecord(benchmark::State& state)
{
    std::vector<UBYTE> names(kNameColourRecordLength, 'x');
    std::vector<UBYTE> record(kNameColourRecordLength);
    for (auto _ : state) {
        std::memcpy(record.data(), names.data(), names.size());
        benchmark::DoNotOptimize(record.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyNameColourRecord)->Setup(LeaveBenchEnvironment);

} // namespace

VANTOR_BENCHMARK_REPORT(2, [](cRatioReporter& reporter) {
    reporter.PrintRatio("metering cycle / copying the blocks", "BM_MeteringRepeaterCycle",
                        "BM_CopyBlocksIntoParameterArray");
    reporter.PrintRatio("GetParamPoint / array", "BM_GetParamPoint", "BM_ParamPointFromArray");
    reporter.PrintRatio("GetMixNumber / array", "BM_GetMixNumber", "BM_MixNumberFromArray");
    reporter.PrintRatio("128-channel name colour store / memcpy", "BM_NameColourSceneStore",
                        "BM_MemcpyNameColourRecord");
});
