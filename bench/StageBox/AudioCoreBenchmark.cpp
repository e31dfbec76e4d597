// Building the rack's whole audio core from the mixer configuration and tearing it down, against
// the mix engine alone as the bench rack builds it.

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Hardware/StageBoxMacAddressManager.h"
#include "bench/StageBox/BenchRack.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qint64 kRackStorageSize = 0x200000;

// The mix engine alone, as the bench rack builds it: the baseline.
void BM_BenchRackMixEngineBuildAndTearDown(benchmark::State& state)
{
    for (auto _ : state) {
        cBenchRack rack(cBenchRack::BR_ALL_MIXERS);
        benchmark::DoNotOptimize(&rack);
    }
}

// The whole core on the bench rack's configuration, on one storage file, built and torn down.
// The links it queues are counted, not made: the intermediates they wait for are not built yet.
void BM_AudioCoreBuildAndTearDown(benchmark::State& state)
{
    sMessagingRunTimeSettings settings;
    settings.mHeartbeat = false;
    settings.mListen = false;
    settings.mActionTicks = false;
    cMessagingRunTime messaging(settings);
    messaging.Initialise();
    QTemporaryDir folder;
    cRKIdentification identity;
    identity.SetMixerConfiguration(BenchFullConfiguration());
    gRKIdentification = &identity;
    cUSBManager usb;
    cDSPManager dsps;
    cStageBoxSceneSafesOrRecallFilter updateFilter;
    cStageBoxMacAddressManager macAddresses;
    cQSnakeStatusManager rackStatus(QSNAKE_LOCATION_RACK);
    cQSnakeStatusManager slot1(QSNAKE_LOCATION_IO_PORT_1), slot2(QSNAKE_LOCATION_IO_PORT_2),
        slot3(QSNAKE_LOCATION_IO_PORT_3);
    const std::array<cQSnakeStatusManager*, 3> portB = {&slot1, &slot2, &slot3};
    long linksQueued = 0;
    for (auto _ : state) {
        cNonVolatileStorageManager storage(folder.filePath("Rack.nvs"), kRackStorageSize, false, true);
        const UWORD queuedBefore = gSystemBuilder.Load()->GetLinksQueued();
        auto core = std::make_unique<cAudioCoreDM>(usb, dsps, storage, updateFilter, macAddresses, &rackStatus, portB,
                                                   false);
        // The builder's count is a word and the links left waiting pile up over the iterations.
        linksQueued = UWORD(gSystemBuilder.Load()->GetLinksQueued() - queuedBefore);
        gRegistryRouter->MessagesPollLock();
        core.reset();
        gRegistryRouter->MessagesPollUnLock();
        gRegistryRouter->DiscardQueuedMessages();
    }
    state.counters["linksQueued"] = double(linksQueued);
    gRKIdentification = nullptr;
    messaging.Uninitialise();
}

} // namespace

BENCHMARK(BM_BenchRackMixEngineBuildAndTearDown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AudioCoreBuildAndTearDown)->Unit(benchmark::kMillisecond);
