// A layer change on a Remvo whose eight strip screens are linked to the unit's screen objects
// and whose eighteen keys differ between layers: the layer message, the tick that takes the
// changing keys' links, then the tick that rebuilds the keys' and LEDs' controls and the
// controllers and refreshes the screens.
// Against it, as many plain informs as that layer change delivers messages. A second case sends
// two layer changes before the ticks: the controls are still rebuilt once, so it costs about the
// same.
// "messages" counts the messages one iteration delivers.

#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/Common/IPCtlrLCDScreenManager.h"
#include "IPController/Common/IPCtlrManager.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/SoftSettingFactory.h"
#include "Surface/Core/IPControllers/IPCtlrSurfaceManager.h"
#include "Surface/SoftControls/SurfaceSoftControlFactory.h"
#include "bench/support/BenchInformer.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"
#include "tests/IPController/SoftControlFixture.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct sRemvoBench
{
    sRemvoBench()
    {
        const sIPCtlrManagerModel& model = sIPCtlrManagerModel::Of(IP_CONTROLLER_REMVO);
        // The surface's manager, as its holder builds it: keys and LEDs get their controls.
        manager = std::make_unique<cIPCtlrSurfaceManager>("Bench Remvo Manager 01", IP_CONTROLLER_REMVO, 0, storage,
                                                          model.mParameters, *fixture.mHelpers, controlFactory,
                                                          factory, "");
        fixture.Deliver();
        // Every key differs between the layers, so a change rebuilds all eighteen.
        for (UBYTE layer = 0; layer < 6; ++layer)
            for (UWORD key = 0; key < model.mKeys; ++key) {
                const cChannelBasedSoftSetting setting(SF_MUTE, RGB_LED_RED,
                                                       {CST_INPUT, UBYTE(key + (layer % 2) * model.mKeys)});
                cKVNetMessage packed;
                setting.SetLengthAndPackMessage(packed);
                PostToObject(fixture.mSystem, *manager, UWORD(model.mKeySettingsBase + layer * model.mKeys + key),
                             PayloadOf(packed));
            }
        char name[48];
        for (int screen = 0; screen < manager->GetNumberOfLCDScreens(); ++screen) {
            std::snprintf(name, sizeof(name), "IP Controller LCD Screen %02d", screen + 1);
            units.push_back(std::make_unique<cRecordingNetObject>(name, 0x20));
            units.back()->SetKeepingReceived(false);
            for (UWORD parameter = cIPCtlrLCDScreenManager::BORDER_COLOUR;
                 parameter <= cIPCtlrLCDScreenManager::SOUTH_PAN_VALUE; ++parameter)
                BenchLink(*manager->GetLCDScreen(screen), parameter, *units.back());
        }
        for (auto& object : fixture.mObjects)
            object.second->SetKeepingReceived(false);
        PostToObject(fixture.mSystem, *manager, cIPCtlrManager::NUMBER_OF_LAYERS, {6});
        fixture.Tick();
    }

    static constexpr int kMaximumTicks = 4;

    // One iteration: changes layers times, then the ticks until the last one is current; the
    // messages it delivered.
    ULONG ChangeLayer(int changes)
    {
        ULONG delivered = 0;
        // The last change lands on a layer whose keys differ from the current one's; the earlier
        // ones on a layer that is never reached.
        for (int change = 1; change < changes; ++change)
            PostToObject(fixture.mSystem, *manager, cIPCtlrManager::CURRENT_LAYER, {UBYTE((layer + 3) % 6)});
        layer = UBYTE((layer + 1) % 6);
        PostToObject(fixture.mSystem, *manager, cIPCtlrManager::CURRENT_LAYER, {layer});
        // The first tick takes the changing keys' links, the next switches and rebuilds once the
        // links are gone.
        for (int tick = 0; tick < kMaximumTicks && manager->GetCurrentLayer() != layer; ++tick) {
            cKVNetMessage message;
            MakeTickMessage(message);
            SyscallSendMessage(message);
            delivered += fixture.mSystem.DeliverAll();
        }
        return delivered;
    }

    cSoftControlFixture fixture;
    cIPCtlrSurfaceSoftSettingFactory factory;
    cSurfaceIPCtlrSoftControlFactory controlFactory;
    cTemporaryStorageFile file;
    cNonVolatileStorageManager storage{file.Path(), 0x20000, false, true};
    std::unique_ptr<cIPCtlrSurfaceManager> manager;
    std::vector<std::unique_ptr<cRecordingNetObject>> units;
    UBYTE layer = 0;
};

void LayerChanges(benchmark::State& state, int changesPerTick)
{
    sRemvoBench bench;
    ULONG delivered = 0;
    for (auto _ : state)
        delivered += bench.ChangeLayer(changesPerTick);
    state.counters["messages"] = benchmark::Counter(double(delivered), benchmark::Counter::kAvgIterations);
}

void BM_RemvoLayerChange(benchmark::State& state)
{
    LayerChanges(state, 1);
}
BENCHMARK(BM_RemvoLayerChange)->Setup(LeaveBenchEnvironment);

void BM_RemvoTwoLayerChangesInOneTick(benchmark::State& state)
{
    LayerChanges(state, 2);
}
BENCHMARK(BM_RemvoTwoLayerChangesInOneTick)->Setup(LeaveBenchEnvironment);

// The baseline: as many informs to one linked object as a layer change delivers messages.
void BM_PlainInformsOfALayerChange(benchmark::State& state)
{
    ULONG perChange = 0;
    {
        sRemvoBench bench;
        perChange = bench.ChangeLayer(1);
    }
    cKVNetTestSystem system;
    cBenchInformer source("Bench Inform Source");
    cRecordingNetObject target("Bench Inform Target", 1);
    target.SetKeepingReceived(false);
    BenchLink(source, PARAMETER_BASE, target);
    UWORD value = 0;
    ULONG delivered = 0;
    for (auto _ : state) {
        for (ULONG inform = 0; inform < perChange; ++inform)
            source.Inform(value++);
        delivered += system.DeliverAll();
    }
    state.counters["messages"] = benchmark::Counter(double(delivered), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlainInformsOfALayerChange)->Setup(LeaveBenchEnvironment);

} // namespace
