// The Simulator tab's relink to another slot of a Remvo: the link commands that take the old
// slot's simulation away and make the new one's, against as many plain link commands between two
// fixed paths.

#include "KVNet/Core/UnitConversions.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorLinks.h"
#include "bench/support/BenchMain.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
namespace IPCtlrSimulatorBenchmarks {

cControlData::cControlDataInternal& SimulatorRecord()
{
    static cControlData::cControlDataInternal record(nullptr, {}, TOUCH_SCREEN_UNIFIED, nullptr);
    return record;
}

sIPCtlrSimulatedUnit Remvo(UBYTE slot)
{
    sIPCtlrSimulatedUnit unit;
    unit.mKind = IP_CONTROLLER_REMVO;
    unit.mSlot = slot;
    unit.mNamePrefix = "SB Sim Remvo ";
    unit.mControlData = cControlData(&SimulatorRecord());
    return unit;
}

void RelinkTheSimulatorToAnotherRemvoSlot(benchmark::State& state)
{
    std::vector<sParameterLinkingCommand> commands;
    UBYTE slot = 0;
    for (auto _ : state) {
        commands.clear();
        const UBYTE next = UBYTE((slot + 1) % 16);
        AppendIPCtlrLCDScreenLinks(commands, Remvo(slot), 1);
        AppendIPCtlrSoftControlLinks(commands, Remvo(slot), 1);
        AppendIPCtlrLCDScreenLinks(commands, Remvo(next), 0);
        AppendIPCtlrSoftControlLinks(commands, Remvo(next), 0);
        slot = next;
        benchmark::DoNotOptimize(commands.data());
    }
    state.counters["links"] = double(commands.size());
}
BENCHMARK(RelinkTheSimulatorToAnotherRemvoSlot)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMicrosecond);

// A Remvo's relink takes away and makes 8 x 13 screen links and 23 + 23 + 8 + 8 control links.
void PlainLinkCommands(benchmark::State& state)
{
    const int count = int(state.range(0));
    std::vector<sParameterLinkingCommand> commands;
    commands.reserve(size_t(count));
    for (auto _ : state) {
        commands.clear();
        for (int i = 0; i < count; ++i)
            commands.push_back(CreateLinkingCommand("StageBox Remvo Manager 01", UWORD(0x100B + i),
                                                    "Un SB Sim Remvo IP Controller Soft Switch 01", 0x1000, false,
                                                    UBYTE(i & 1), 1));
        benchmark::DoNotOptimize(commands.data());
    }
    state.counters["links"] = count;
}
BENCHMARK(PlainLinkCommands)
    ->Setup(LeaveBenchEnvironment)
    ->Arg(2 * (8 * 13 + 23 + 23 + 8 + 8))
    ->Unit(benchmark::kMicrosecond);

} // namespace IPCtlrSimulatorBenchmarks
} // namespace
