// A mixer configuration change on the rack's whole audio core: the mixers told, the mix channels
// and send source selects rebuilt on their stored blocks and the messages and links that starts
// delivered. The baseline in the same run is the mix engine alone as the bench rack builds it
// (AudioCoreBenchmark.cpp).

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
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMixerConfiguration.h"
#include "bench/support/BenchMessaging.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

constexpr qint64 kConfigurationBenchStorageSize = 0x200000;
// Far more than a build or a change sends with every link it asks for; a handler that keeps
// posting is cut off here.
constexpr ULONG kConfigurationBenchMaximumMessages = 50000000;

// The bench rack's configuration fills all 64 buses: a mono matrix makes room for the aux.
sMixerConfigurationSettings BenchConfigurationWithOneMoreMonoAux()
{
    sMixerConfigurationSettings more = BenchFullConfiguration();
    ++more.mNumberOfMonoAuxes;
    --more.mNumberOfMonoMatrices;
    return more;
}

// The change alternates between the bench rack's configuration and one with a mono aux more, so
// every change rebuilds the buses from the auxes on.
void BM_AudioCoreMixerConfigurationChange(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    QTemporaryDir folder;
    cRKIdentification identity;
    const sMixerConfigurationSettings configurations[2] = {BenchFullConfiguration(),
                                                           BenchConfigurationWithOneMoreMonoAux()};
    identity.SetMixerConfiguration(configurations[0]);
    gRKIdentification = &identity;
    cUSBManager usb;
    cDSPManager dsps;
    cStageBoxSceneSafesOrRecallFilter updateFilter;
    cStageBoxMacAddressManager macAddresses(usb);
    cQSnakeStatusManager rackStatus(QSNAKE_LOCATION_RACK);
    cQSnakeStatusManager slot1(QSNAKE_LOCATION_IO_PORT_1), slot2(QSNAKE_LOCATION_IO_PORT_2),
        slot3(QSNAKE_LOCATION_IO_PORT_3);
    const std::array<cQSnakeStatusManager*, 3> portB = {&slot1, &slot2, &slot3};
    cNonVolatileStorageManager storage(folder.filePath("Rack.nvs"), kConfigurationBenchStorageSize, false, true);
    auto core =
        std::make_unique<cAudioCoreDM>(usb, dsps, storage, updateFilter, macAddresses, &rackStatus, portB, false);
    core->CreateNetObjects(storage);
    gRegistryRouter->DeliverQueuedMessages(kConfigurationBenchMaximumMessages);
    gRegistryRouter->DiscardQueuedMessages();

    size_t next = 1;
    long linkRequests = 0;
    long messages = 0;
    for (auto _ : state) {
        const UWORD queuedBefore = gSystemBuilder.Load()->GetLinksQueued();
        identity.SetMixerConfiguration(configurations[next]);
        // The builder's queue, before it makes any: the links the change asks for. A word that
        // wraps; the difference is right while one change asks for fewer than 65536.
        linkRequests = UWORD(gSystemBuilder.Load()->GetLinksQueued() - queuedBefore);
        messages = long(gRegistryRouter->DeliverQueuedMessages(kConfigurationBenchMaximumMessages));
        state.PauseTiming();
        gRegistryRouter->DiscardQueuedMessages();
        next = 1 - next;
        state.ResumeTiming();
    }
    state.counters["linkRequests"] = double(linkRequests);
    state.counters["messages"] = double(messages);

    BenchTearDown(core);
    gRKIdentification = nullptr;
    messaging.Uninitialise();
}

} // namespace

BENCHMARK(BM_AudioCoreMixerConfigurationChange)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);
