// A remote controller's level and pan moved on the unit, each to its strip screen's value text
// and bar (two parameter changes to the linked screen), against one plain parameter inform with
// one link. The "allocations" counter is per iteration and must stay 0.

#include "IPController/Common/IPCtlrLCDScreenManager.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "bench/support/BenchCounters.h"
#include "bench/support/BenchInformer.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "tests/IPController/ScreenOwner.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <benchmark/benchmark.h>

namespace {

// One strip screen on input 1 with every output linked to the unit's screen object.
struct sScreenBench
{
    sScreenBench()
        : channelMapper("Channel Mapper", 0x150)
        , helpers("Bench Assignment Helper", "", "Metering Repeater", "Surface MIDI Manager", "Surface Scene Manager",
                  sMixerConfigurationSettings{2, 0, 0, 0, 2, 0, MAIN_MIX_MODE_LR, false, 0, 0, 2},
                  sIPStereoConfigurationData())
        , owner(&helpers)
        , screen("Bench Remta LCD Screen Manager 01", owner.Manager())
    {
        unit.SetKeepingReceived(false);
        channelMapper.SetKeepingReceived(false);
        for (cRecordingNetObject* object : {&inputMixer, &nameColours, &meters})
            object->SetKeepingReceived(false);
        for (UWORD parameter = cIPCtlrLCDScreenManager::BORDER_COLOUR;
             parameter <= cIPCtlrLCDScreenManager::SOUTH_PAN_VALUE; ++parameter)
            BenchLink(screen, parameter, unit);
    }

    cKVNetTestSystem system;
    cRecordingNetObject unit{"IP Controller LCD Screen 01", 0x20};
    // The helpers follow the short FX flags of the channel mapper.
    cRecordingNetObject channelMapper;
    // What the controller's own setting manager links the input's gain, name, colour and meter
    // with, so that no link is left waiting while the controller moves.
    cRecordingNetObject inputMixer{"Input Mixer", 0xB000};
    cRecordingNetObject nameColours{"Input Channel Name Colour Manager", 0x100};
    cRecordingNetObject meters{"Metering Repeater", 0x900};
    cSoftControlAssignmentHelpers helpers;
    cScreenOwner owner;
    cIPCtlrLCDScreenManager screen;
};

void MoveController(benchmark::State& state, eIPCtlrContinuousControllerFunction function, UWORD low, UWORD high)
{
    sScreenBench bench;
    bench.screen.ContinuousControllerFunctionChanged(bench.owner.Controller(function, {CST_INPUT, 0}), false);
    bench.system.DeliverAll();
    UWORD value = low;
    cAllocationCounter::Start();
    for (auto _ : state) {
        bench.screen.ContinuousControllerValueChanged(value, true, false);
        bench.system.DeliverAll();
        value = value >= high ? low : UWORD(value + 1);
    }
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
}

void BM_LevelMoveToScreen(benchmark::State& state)
{
    MoveController(state, CCF_INPUT_LEVEL, 0x4500, 0x8A00);
}
BENCHMARK(BM_LevelMoveToScreen)->Setup(LeaveBenchEnvironment);

void BM_PanMoveToScreen(benchmark::State& state)
{
    MoveController(state, CCF_PAN, 0, 74);
}
BENCHMARK(BM_PanMoveToScreen)->Setup(LeaveBenchEnvironment);

// The baseline: one parameter change informed to one linked object.
void BM_PlainInform(benchmark::State& state)
{
    cKVNetTestSystem system;
    cBenchInformer source("Bench Inform Source");
    cRecordingNetObject target("Bench Inform Target", 1);
    target.SetKeepingReceived(false);
    BenchLink(source, PARAMETER_BASE, target);
    UWORD value = 0;
    cAllocationCounter::Start();
    for (auto _ : state) {
        source.Inform(value++);
        system.DeliverAll();
    }
    cAllocationCounter::Stop();
    CountAllocations(state, cAllocationCounter::Count());
}
BENCHMARK(BM_PlainInform)->Setup(LeaveBenchEnvironment);

} // namespace
