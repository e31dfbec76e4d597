// Building and tearing down the rack side through its root, against the audio core alone on the
// same default configuration: what the root adds to every restart of the editor.

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Hardware/StageBoxMacAddressManager.h"
#include "StageBox/Core/Root/RKBox.h"
#include "tests/StageBox/RackTestApplication.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchMessaging.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr qint64 kRackStorageSize = 0x200000;

// The baseline: the audio core and its net objects on the rack's default configuration.
void BM_AudioCoreAloneBuildAndTearDown(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    QTemporaryDir folder;
    cRKIdentification identity;
    gRKIdentification = &identity;
    cUSBManager usb;
    cDSPManager dsps(usb, 0);
    cStageBoxSceneSafesOrRecallFilter updateFilter;
    cStageBoxMacAddressManager macAddresses(usb);
    cQSnakeStatusManager rackStatus(QSNAKE_LOCATION_RACK);
    cQSnakeStatusManager slot1(QSNAKE_LOCATION_IO_PORT_1), slot2(QSNAKE_LOCATION_IO_PORT_2),
        slot3(QSNAKE_LOCATION_IO_PORT_3);
    const std::array<cQSnakeStatusManager*, 3> portB = {&slot1, &slot2, &slot3};
    for (auto _ : state) {
        cNonVolatileStorageManager storage(folder.filePath("Rack.nvs"), kRackStorageSize, false, true);
        auto core = std::make_unique<cAudioCoreDM>(usb, dsps, storage, updateFilter, macAddresses, &rackStatus, portB,
                                                   false);
        core->CreateNetObjects(storage);
        BenchTearDown(core);
    }
    gRKIdentification = nullptr;
    messaging.Uninitialise();
}

// The whole rack side as the editor builds it on every restart: storage, USB manager, identity,
// start-up hardware, DSP manager, audio core, MIDI objects with the MIDI-over-TCP thread and
// clock selectors.
void BM_RackRootBuildAndTearDown(benchmark::State& state)
{
    cMessagingRunTime messaging(BenchMessaging());
    messaging.Initialise();
    QTemporaryDir folder;
    cRackTestApplication application;
    sRKBoxSettings& settings = application.mSettings;
    settings.mDataDirectory = folder.path() + "/Data/";
    settings.mAudioCoreSRAMFilePath = folder.filePath("Rack.nvs");
    settings.mStageBoxScenesDirectory = folder.path() + "/Data/Scenes/StageBox/";
    for (auto _ : state) {
        auto root = std::make_unique<cRKBox>(application);
        benchmark::DoNotOptimize(root->GetBootStatus());
        root->DestroyTCPMIDIServerThread();
        BenchTearDown(root);
    }
    messaging.Uninitialise();
}

} // namespace

BENCHMARK(BM_AudioCoreAloneBuildAndTearDown)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RackRootBuildAndTearDown)->Setup(LeaveBenchEnvironment)->Unit(benchmark::kMillisecond);
