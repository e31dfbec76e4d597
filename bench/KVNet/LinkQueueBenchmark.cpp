// Deleting objects while the system builder still holds links for them, as a show recall
// deletes thousands of drivers with thousands of links queued: 5,000 objects taken out with
// a link queued for each of them, beside the same 5,000 taken out with nothing queued, in the
// same iteration. The goal is a ratio within 2 and a few milliseconds in all.

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "bench/support/BenchOnce.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kObjects = 5000;

class cPlainObject : public cNetObject
{
public:
    explicit cPlainObject(const char* name)
        : cNetObject(name, 1, false, false)
    {
    }
    ~cPlainObject() override { Unregister(); }
};

std::vector<std::unique_ptr<cPlainObject>> MakeObjects()
{
    std::vector<std::unique_ptr<cPlainObject>> objects;
    objects.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i)
        objects.push_back(std::make_unique<cPlainObject>(("Driver " + std::to_string(i)).c_str()));
    return objects;
}

// One link from each object to a mixer's parameter. Nothing is delivered meanwhile, so the
// first waits for its lookup's answer and the rest stay queued behind it.
void QueueLinksFor(int count)
{
    for (int i = 0; i < count; ++i) {
        sParameterLinkingCommand command;
        command.SetSourcePath(("Driver " + std::to_string(i)).c_str());
        command.SetDestinationPath("Bench Mixer");
        command.mSourceParam = PARAMETER_BASE;
        command.mDestParam = UWORD(PARAMETER_BASE + i % 64);
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
}

// Deletes the objects under the messages-poll lock, as a recall does; returns the seconds taken.
double TimeDeleting(std::vector<std::unique_ptr<cPlainObject>>& objects)
{
    const auto start = std::chrono::steady_clock::now();
    gRegistryRouter->MessagesPollLock();
    objects.clear();
    gRegistryRouter->MessagesPollUnLock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_DeleteObjectsWithLinksQueued(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    cPlainObject mixer("Bench Mixer");
    double emptySeconds = 0;
    double queuedSeconds = 0;
    bool linksMade = false;
    for (auto _ : state) {
        auto objects = MakeObjects();
        emptySeconds += TimeDeleting(objects);

        objects = MakeObjects();
        QueueLinksFor(kObjects);
        const double seconds = TimeDeleting(objects);
        queuedSeconds += seconds;
        state.SetIterationTime(seconds);
        // The head's lookup is answered and every command goes unmade.
        BenchDeliver();
        linksMade = linksMade || mixer.GetNumberOfInformListItems(PARAMETER_BASE) != 0
            || gSystemBuilder->GetLinksQueued() != 0;
    }
    if (linksMade)
        state.SkipWithError("a link to a deleted object was made or left queued");
    const double iterations = double(state.iterations());
    state.counters["empty_queue_ms"] = 1e3 * emptySeconds / iterations;
    state.counters["queued_ms"] = 1e3 * queuedSeconds / iterations;
    state.counters["ratio"] = emptySeconds > 0 ? queuedSeconds / emptySeconds : 0;
    state.counters["goal_ratio"] = 2;
}

} // namespace

BENCHMARK(BM_DeleteObjectsWithLinksQueued)
    ->Setup(LeaveBenchEnvironment)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(BenchMinTime(0.5));
