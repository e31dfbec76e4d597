// The channel selector's two costs: building one (21124 parameters, every link to the
// processing objects of every channel requested, worked off and synchronised until the system
// builder is idle), against the same number of synchronised link requests between two plain
// objects; and one channel selection, from the select message to the last cached value the
// surface is sent.

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "bench/support/BenchMain.h"
#include "tests/StageBox/ChannelMapper/ChannelSelectorTestRack.h"
#include "tests/support/ParameterMessaging.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Answers a synchronised link with a value and otherwise only takes the library messages.
class cPlainLinkObject : public cNetObject
{
public:
    cPlainLinkObject(const char* name, UWORD numberOfParameters)
        : cNetObject(name, numberOfParameters, false, false)
    {
    }
    ~cPlainLinkObject() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (!IsOwnParameter(message.mMethod))
            cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(0x8000, 0);
        AddressMessageTo(connectionId, handle, destinationMethod);
        SyscallSendMessage(mMessage);
    }
};

// The links the last selector build requested; the baseline requests as many.
ULONG gSelectorLinks = 0;

void BM_BuildChannelSelector(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto rack = std::make_unique<cChannelSelectorTestRack>();
        const ULONG before = gSystemBuilder->GetLinksRequested();
        state.ResumeTiming();
        rack->BuildSelector();
        state.PauseTiming();
        gSelectorLinks = gSystemBuilder->GetLinksRequested() - before;
        if (gSystemBuilder->IsBusy())
            state.SkipWithError("the system builder did not finish");
        rack.reset();
        state.ResumeTiming();
    }
    state.counters["links"] = double(gSelectorLinks);
}

void BM_SynchronisedLinksBetweenPlainObjects(benchmark::State& state)
{
    if (gSelectorLinks == 0)
        gSelectorLinks = 14000;
    for (auto _ : state) {
        state.PauseTiming();
        auto system = std::make_unique<cKVNetTestSystem>();
        auto source = std::make_unique<cPlainLinkObject>("Plain Link Source", cChannelSelector::kNumberOfParameters);
        auto destination =
            std::make_unique<cPlainLinkObject>("Plain Link Destination", cChannelSelector::kNumberOfParameters);
        system->DeliverAll();
        state.ResumeTiming();
        for (ULONG link = 0; link < gSelectorLinks; ++link) {
            const UWORD parameter = UWORD(PARAMETER_BASE + link % cChannelSelector::kNumberOfParameters);
            CreateAssignmentsUtility("Plain Link Source", parameter, "Plain Link Destination", parameter, true, 0, 1);
        }
        system->DeliverAll(100000000);
        state.PauseTiming();
        if (gSystemBuilder->IsBusy())
            state.SkipWithError("the system builder did not finish");
        destination.reset();
        source.reset();
        system.reset();
        state.ResumeTiming();
    }
    state.counters["links"] = double(gSelectorLinks);
    state.counters["links/s"] = benchmark::Counter(double(gSelectorLinks), benchmark::Counter::kIsIterationInvariantRate);
}

// Input 1 and mix 5 (with its graphic EQ) selected in turn.
void BM_ChannelSelection(benchmark::State& state)
{
    cChannelSelectorTestRack rack;
    rack.BuildSelector();
    rack.ListenFromSurface();
    const std::vector<UBYTE> selections[2] = {{CST_INPUT, 1, 0}, {CST_MONO_AUX, 0, 4}};
    int turn = 0;
    size_t sent = 0;
    for (auto _ : state) {
        PostToObject(rack.System(), rack.Selector(), cChannelSelector::kSelectMethod, selections[turn],
                     rack.Surface().GetHandle());
        state.PauseTiming();
        sent += rack.Surface().Received().size();
        rack.Surface().ClearReceived();
        turn = 1 - turn;
        state.ResumeTiming();
    }
    state.counters["values"] = benchmark::Counter(double(sent), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_BuildChannelSelector)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SynchronisedLinksBetweenPlainObjects)
    ->Setup(LeaveBenchEnvironment)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_ChannelSelection)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

} // namespace
