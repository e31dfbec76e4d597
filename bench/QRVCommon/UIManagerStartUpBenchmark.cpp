// The UI manager holder's whole start-up (the 48 rows of InitialEnquiryComplete) and tear-down,
// against making and deleting the same number of plain net objects without links. The
// "ratio_to_plain" counter is the start-up and tear-down's time over the plain objects' time.
//
//   build/bench/QRVCommon/QRVCommonBenchmarks
//     --benchmark_filter='^(BM_HolderStartUpAndTearDown)(/|$)'

#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

class cPlainObject : public cNetObject
{
public:
    explicit cPlainObject(const char* name)
        : cNetObject(name, 4, false, false)
    {
    }
    ~cPlainObject() override { Unregister(); }
};

int RegisteredObjects()
{
    cMessagesPollLocker lock;
    int count = 0;
    for (UWORD handle = 0; handle <= cRegistryRouter::kMaximumHandle; ++handle)
        count += gRegistryRouter->GetObject(handle) != nullptr ? 1 : 0;
    return count;
}

void StartAndTearDown()
{
    cUIManagerHolder::Instance()->InitialEnquiryComplete();
    BenchDeliver();
    cUIManagerHolder::DeleteInstance();
    gRegistryRouter->DiscardQueuedMessages();
}

void MakeAndDeletePlain(int count)
{
    std::vector<std::unique_ptr<cPlainObject>> objects;
    objects.reserve(size_t(count));
    char name[64];
    cMessagesPollLocker lock;
    for (int n = 0; n < count; ++n) {
        std::snprintf(name, sizeof(name), "Plain start-up object %d", n);
        objects.push_back(std::make_unique<cPlainObject>(name));
    }
    objects.clear();
}

double SecondsOf(void (*run)(int), int argument, int rounds)
{
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round)
        run(argument);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
}

void BM_HolderStartUpAndTearDown(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    // How many net objects one start-up registers: the plain baseline makes as many.
    const int before = RegisteredObjects();
    cUIManagerHolder::Instance()->InitialEnquiryComplete();
    BenchDeliver();
    const int made = RegisteredObjects() - before;
    cUIManagerHolder::DeleteInstance();
    gRegistryRouter->DiscardQueuedMessages();

    const double plain = SecondsOf(&MakeAndDeletePlain, made, 20);
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        StartAndTearDown();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["net_objects"] = made;
    state.counters["plain_us"] = plain * 1e6;
    state.counters["ratio_to_plain"] = plain > 0.0 ? total / double(state.iterations()) / plain : 0.0;
    std::printf("start-up and tear-down: %d net objects, %.1f us each pass against %.1f us plain: ratio %.1f\n",
                made, total / double(state.iterations()) * 1e6, plain * 1e6,
                plain > 0.0 ? total / double(state.iterations()) / plain : 0.0);
}
BENCHMARK(BM_HolderStartUpAndTearDown)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);

} // namespace
