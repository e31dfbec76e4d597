// The cost of growing inform lists for other units, delivered on the benchmark's thread: a
// surface linking every parameter of a large object once, and other units that keep asking for
// new links on one parameter. Both must stay linear in the number of requests.

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The connection id the requests claim to have come over (the first of them, for links on one
// parameter); the table has no such connection, so what the object sends back to the linked
// objects goes nowhere.
constexpr UWORD kPeerConnection = 7;

class cLinkedObject : public cNetObject
{
public:
    explicit cLinkedObject(UWORD parameters)
        : cNetObject("Linked Object", parameters, false, false)
    {
    }
    ~cLinkedObject() override { Unregister(); }
};

// Queues the requests as they arrive from the peers: word 0 already names the connection. On one
// parameter each connection asks for as many links as it may hold, so that every request is an
// add, none a refusal.
void QueueAddRequests(const cNetObject& object, int count, bool oneParameter)
{
    cKVNetMessage request(INFORM_LIST_PAYLOAD_LENGTH);
    sInformListEntry entry;
    for (int i = 0; i < count; ++i) {
        entry.mConnectionId = UWORD(kPeerConnection + (oneParameter ? i / cNetObject::kMaximumInformEntriesPerConnection : 0));
        entry.mHandle = UWORD(1 + i);
        entry.mSourceMethod = UWORD(PARAMETER_BASE + (oneParameter ? 0 : i));
        entry.mDestinationMethod = entry.mSourceMethod;
        MakeInformListRequest(request, M_OBJECT_ADD_TO_INFORM_LIST, entry.mConnectionId, object.GetHandle(),
                              entry.mHandle, entry);
        // Posted as the connection posts what it receives: the connection id stays.
        gRegistryRouter->PostLocalMessage(request);
    }
}

void RunAdds(benchmark::State& state, bool oneParameter)
{
    const int count = int(state.range(0));
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    for (auto _ : state) {
        state.PauseTiming();
        auto object = std::make_unique<cLinkedObject>(UWORD(oneParameter ? 1 : count));
        QueueAddRequests(*object, count, oneParameter);
        state.ResumeTiming();
        BenchDeliver();
        state.PauseTiming();
        // Timing adds: a refused request would time the refusal instead.
        const int linked = oneParameter ? object->GetNumberOfInformListItems(PARAMETER_BASE) : count;
        if (linked != count) {
            state.SkipWithError("not every request was added");
            break;
        }
        object.reset();
        gRegistryRouter->DiscardQueuedMessages();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}

// One link on each parameter: what a surface asks of an object it shows whole.
void BM_InformListAddsOnEveryParameter(benchmark::State& state)
{
    RunAdds(state, false);
}

// Every request on the same parameter, each for another handle, from as many connections as the
// links need: the list grows to the whole count.
void BM_InformListAddsOnOneParameter(benchmark::State& state)
{
    RunAdds(state, true);
}

} // namespace

BENCHMARK(BM_InformListAddsOnEveryParameter)->Setup(LeaveBenchEnvironment)
    ->RangeMultiplier(4)
    ->Range(625, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_InformListAddsOnOneParameter)->Setup(LeaveBenchEnvironment)
    ->RangeMultiplier(4)
    ->Range(625, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
