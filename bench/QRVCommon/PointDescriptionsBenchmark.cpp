// The patch points' texts after a channel rename beside the baseline, measured in the same run:
// - renaming one input: only the seven points of that strip (its input, virtual, insert A and B
//   targets, its direct out and insert sends) make their texts again; "names read" counts the
//   strip-name lookups per rename, which stay with those points;
// - the same rename followed by making every point's texts again, as a model without per-strip
//   listening would have to.
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_RenameUpdatesTheTextsNamingTheChannel|BM_RenameRegeneratingEveryText)(/|$)'

#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "tests/QRVCommon/TouchScreen/Patching/PointTextTestSource.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>

namespace {

using tManager = cAudioSendReceivePointManager;

// Counts the strip names the points read.
class cCountingTextSource : public cPointTextTestSource
{
public:
    QString GetName(const sChannelStripKey& key) const override
    {
        ++mNamesRead;
        return cPointTextTestSource::GetName(key);
    }
    mutable std::atomic<long> mNamesRead{0};
};

struct sBenchTexts
{
    sBenchTexts()
    {
        messaging.Initialise();
        cProjectUIUtility::Init();
        manager = std::make_unique<tManager>();
    }
    ~sBenchTexts()
    {
        BenchTearDown(manager);
        cProjectUIUtility::CleanUp();
    }

    void RegenerateEveryText() const
    {
        for (ULONG type = 0; type < tManager::NUMBER_OF_AUDIO_TARGET_TYPES; ++type)
            for (unsigned short n = 0; n < tManager::GetNumberOfReceivePoints(eAudioTargetType(type)); ++n)
                manager->GetReceivePoint(eAudioTargetType(type), n)->UpdateAllDescriptions();
        for (ULONG type = 0; type < NUMBER_OF_AUDIO_SOURCE_TYPES; ++type)
            for (unsigned short n = 0; n < tManager::GetNumberOfSendPoints(eAudioSourceType(type)); ++n)
                manager->GetSendPoint(eAudioSourceType(type), n)->UpdateAllDescriptions();
    }

    cMessagingRunTime messaging{BenchMessaging()};
    cCountingTextSource texts;
    std::unique_ptr<tManager> manager;
};

const QString kNames[2] = {QStringLiteral("Kick"), QStringLiteral("Snare")};
const sChannelStripKey kInput5{CST_INPUT, 4};

void BM_RenameUpdatesTheTextsNamingTheChannel(benchmark::State& state)
{
    sBenchTexts bench;
    int which = 0;
    const long before = bench.texts.mNamesRead;
    for (auto _ : state) {
        bench.texts.Rename(kInput5, kNames[which]);
        which ^= 1;
    }
    state.counters["names read"] =
        benchmark::Counter(double(bench.texts.mNamesRead - before), benchmark::Counter::kAvgIterations);
    state.counters["listeners"] = double(bench.texts.ListenerCount(kInput5));
}
BENCHMARK(BM_RenameUpdatesTheTextsNamingTheChannel)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

void BM_RenameRegeneratingEveryText(benchmark::State& state)
{
    sBenchTexts bench;
    int which = 0;
    const long before = bench.texts.mNamesRead;
    for (auto _ : state) {
        bench.texts.Rename(kInput5, kNames[which]);
        bench.RegenerateEveryText();
        which ^= 1;
    }
    state.counters["names read"] =
        benchmark::Counter(double(bench.texts.mNamesRead - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RenameRegeneratingEveryText)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

} // namespace
